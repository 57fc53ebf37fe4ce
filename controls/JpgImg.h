#pragma once

#include <QByteArray>
#include <QImage>
#include <QLabel>
#include <QString>

#include <optional>
#include <stdexcept>

#include "controls/JpgDecode.h"

// A file that cannot be opened for reading.
class EFOpenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Files larger than this are not read: no picture we show needs as much (see
// MaxJPEGPixels), and a wrong file must not fill the memory.
inline constexpr qint64 MaxJPEGFileSize = 256 * 1024 * 1024;

// The picture control that shows a JPEG file. It keeps the file's bytes, so
// that a change of a decoding option decodes them again without reading the
// file. As a label it stretches the picture over itself with
// setScaledContents(true) and otherwise places it by its alignment (top left
// at first). Every failure leaves the picture shown as it was.
class TJPEGImage : public QLabel {
    Q_OBJECT
public:
    explicit TJPEGImage(QWidget* Parent = nullptr);

    // Each of these setters stores the option and decodes again, raising what
    // Decode raises.
    TNumOfColors NumOfColors() const { return Options.NumOfColors; }
    void SetNumOfColors(TNumOfColors Value);
    TDCTMethod DCTMethod() const { return Options.DCTMethod; }
    void SetDCTMethod(TDCTMethod Value);
    TDither Dither() const { return Options.Dither; }
    void SetDither(TDither Value);
    bool FastProcessing() const { return Options.FastProcessing; }
    void SetFastProcessing(bool Value);
    bool GrayScale() const { return Options.GrayScale; }
    void SetGrayScale(bool Value);
    bool NoSmooth() const { return Options.NoSmooth; }
    void SetNoSmooth(bool Value);
    bool OnePass() const { return Options.OnePass; }
    void SetOnePass(bool Value);

    // The percent step of Progress(), 1 to 100 (values outside are brought in); initially 10.
    int ProgressStep() const { return Step; }
    void SetProgressStep(int Percent);

    QString FileName() const { return Name; }
    // Reads the whole file and decodes it; an empty name empties the picture.
    // A file that cannot be opened raises EFOpenError, one larger than
    // MaxJPEGFileSize EJPEGException; the name is taken all the same, the
    // bytes kept are the previous file's.
    void SetFileName(const QString& FileName);
    void LoadFromFile(const QString& FileName) { SetFileName(FileName); }

    // Decodes the file's bytes into the picture, or empties it without a
    // file. Raises EJPEGException (and whatever a Progress() handler throws)
    // with the picture unchanged.
    void Decode();
    // The picture as decoded: indexed when its colours are reduced.
    const QImage& Picture() const { return Shown; }

signals:
    // Another ProgressStep percent of a decoding is done: 100 / ProgressStep
    // times for every whole decoding.
    void Progress();

private:
    template <typename T> void SetOption(T& Option, T Value);
    void StepProgress(int Percent);

    TJPEGOptions Options;
    std::optional<QByteArray> Data; // the file's bytes; none without a file
    QString Name;
    int Step = 10;
    int StepsMade = 0; // of the running decoding
    QImage Shown;
};
