/*
 * Reads a JPEG file into memory and shows it decoded in a label. SetFileName and the setters built
 * on SetOption all end in Decode, which hands the kept bytes and the options to DecodeJPEG and
 * turns its percentages into Progress signals. The picture is replaced only once decoding has
 * succeeded, whereas an option that made it fail keeps its new value.
 */
#include "controls/JpgImg.h"

#include <QDir>
#include <QFile>
#include <QPixmap>

#include <algorithm>

namespace {
QByteArray ReadFile(const QString& FileName) {
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(QString("Cannot open file \"%1\". %2")
                              .arg(QDir::toNativeSeparators(FileName), file.errorString())
                              .toStdString());
    // Read with a bound: devices and pipes tell no size.
    QByteArray bytes = file.read(MaxJPEGFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        throw EFOpenError(QString("Cannot read file \"%1\". %2")
                              .arg(QDir::toNativeSeparators(FileName), file.errorString())
                              .toStdString());
    // The read asked for one byte more than the limit, so a longer file is noticed here without
    // being read whole.
    if (bytes.size() > MaxJPEGFileSize)
        throw EJPEGException(QString("The file \"%1\" is too large for a picture: more than %2 MB.")
                                 .arg(QDir::toNativeSeparators(FileName))
                                 .arg(MaxJPEGFileSize / (1024 * 1024))
                                 .toStdString());
    return bytes;
}
} // namespace

TJPEGImage::TJPEGImage(QWidget* Parent) : QLabel(Parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

template <typename T> void TJPEGImage::SetOption(T& Option, T Value) {
    Option = Value;
    Decode();
}

void TJPEGImage::SetNumOfColors(TNumOfColors Value) {
    SetOption(Options.NumOfColors, Value);
}
void TJPEGImage::SetDCTMethod(TDCTMethod Value) {
    SetOption(Options.DCTMethod, Value);
}
void TJPEGImage::SetDither(TDither Value) {
    SetOption(Options.Dither, Value);
}
void TJPEGImage::SetFastProcessing(bool Value) {
    SetOption(Options.FastProcessing, Value);
}
void TJPEGImage::SetGrayScale(bool Value) {
    SetOption(Options.GrayScale, Value);
}
void TJPEGImage::SetNoSmooth(bool Value) {
    SetOption(Options.NoSmooth, Value);
}
void TJPEGImage::SetOnePass(bool Value) {
    SetOption(Options.OnePass, Value);
}

void TJPEGImage::SetProgressStep(int Percent) {
    // Zero must not get through, since StepProgress divides by Step.
    Step = std::clamp(Percent, 1, 100);
}

void TJPEGImage::SetFileName(const QString& FileName) {
    Name = FileName;
    if (FileName.isEmpty())
        Data.reset();
    else
        Data = ReadFile(FileName);
    Decode();
}

void TJPEGImage::Decode() {
    // An empty file is a different case: Data then holds zero bytes, and DecodeJPEG throws.
    if (!Data) {
        Shown = QImage();
        clear();
        return;
    }
    StepsMade = 0;
    Shown = DecodeJPEG(*Data, Options, [this](int Percent) { StepProgress(Percent); });
    setPixmap(QPixmap::fromImage(Shown));
}

// Once for every step passed, so that a handler counting steps reaches the
// end also when the rows of a small picture jump over some of them.
void TJPEGImage::StepProgress(int Percent) {
    // With a step of 10, a jump from 8 to 35 percent emits three times, as 35 / 10 is 3. An
    // exception from a handler travels through here into DecodeJPEG, which stops and rethrows it.
    while (StepsMade < Percent / Step) {
        ++StepsMade;
        emit Progress();
    }
}
