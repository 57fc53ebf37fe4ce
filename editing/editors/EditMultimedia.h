#pragma once

#include <QColor>
#include <QDialog>
#include <QPixmap>
#include <QString>

#include <array>
#include <memory>

class QAudioOutput;
class QLabel;
class QLineEdit;
class QMediaPlayer;
class QScrollArea;
class TJPEGImage;
class TMultimedia;
class TVelkColorBitBtn;

// The form of a medium's file: its extension without the dot, upper case in
// the letters a to z only, "JPG" read as "JPEG" and "TIF" as "TIFF"; empty
// without an extension.
QString MediaFormOfFile(const QString& FileName);
// The name without its folders; both '/' and '\' end a folder, since files
// named on Windows travel in GEDCOM files.
QString FileNameWithoutPath(const QString& FileName);
// Where a medium's file lies: a name relative to a folder is taken relative
// to the open family tree file's folder, as GEDCOM files name their pictures.
QString MediaFilePath(const QString& FileName);

// The icons of every media list view, by medium kind.
enum TMediaImage { MediaImagePicture = 0, MediaImageSound = 1 };

// The multimedia editor: shows one medium's picture (a Windows bitmap or a
// JPEG picture) with zoom, or plays its sound (WAV), and edits its title; a
// new medium first gets its file chosen. Works on a working copy and writes
// form, file name and title back only on OK. Created once at start and kept:
// the picture, the sound and the zoom stay from the last use until the next
// medium loads.
class TEditMultimediaForm : public QDialog {
    Q_OBJECT
public:
    explicit TEditMultimediaForm(QWidget* Parent = nullptr);
    ~TEditMultimediaForm() override;

    // Edits Medium modally under the caption "of OwnerName" on the background
    // Color. Gives mrOk (1) when confirmed; mrCancel (2) when cancelled or when
    // no file is chosen for a medium without one, the dialog then not shown and
    // the medium unchanged. The medium's RefCount stays as it is; opening and
    // cancelling leave the tree's Modified flag as it was.
    int Execute(TMultimedia* Medium, const QString& OwnerName, const QColor& Color);

    // Loads and shows the working medium's file.
    void LoadMedium();
    // Applies Zoom to the picture, its scale label and the zoom buttons.
    void UpdateZoom();

    void ZoomInClick();
    void ZoomOutClick();
    void ZoomFitClick();
    void WavPlayClick();
    void WavPauseClick();
    void WavStopClick();
    void MediaPlayer1Notify();
    // The sound cannot be played (a file the player cannot decode, no way to
    // play it here): the user is told why, and the buttons stand as stopped.
    void MediaPlayer1Error();
    void Image1Progress();

    void reject() override; // the close box and Escape are Cancel
    void done(int Result) override;

    // The medium while the dialog runs; nothing before and after.
    const TMultimedia* WorkingMedium() const { return Working.get(); }
    double Zoom = 1; // the picture's scale, 1 = 1 : 1; always a power of two
    bool IsPlaying() const { return Playing; }

    QLabel* const LabelTitle;
    QLineEdit* const Edit1; // the title
    QLabel* const Filename; // the medium's file name as it was when the dialog opened
    QWidget* const Panel1;
    TVelkColorBitBtn* const OK;
    TVelkColorBitBtn* const Cancel;
    QWidget* const PanelImage;
    TVelkColorBitBtn* const ZoomIn;
    TVelkColorBitBtn* const ZoomOut;
    TVelkColorBitBtn* const ZoomFit;
    QLabel* const LabelMagnify;
    QWidget* const PanelSound;
    TVelkColorBitBtn* const WavPlay;
    TVelkColorBitBtn* const WavPause;
    TVelkColorBitBtn* const WavStop;
    QScrollArea* const ScrollBox1;
    TJPEGImage* const Image1;
    QMediaPlayer* const MediaPlayer1;
    QAudioOutput* const AudioOutput;
    // Icons of the media list views, by TMediaImage: 32 by 32 and 16 by 16 pixels.
    const std::array<QPixmap, 2> LargeImages;
    const std::array<QPixmap, 2> SmallImages;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void BuildPanel1();
    void BuildImagePanel();
    void BuildSoundPanel();
    void FormShow();
    void SetColors(const QColor& Color);
    // Shows the file at Path by the working medium's form; raises what loading raises.
    void ShowFile(const QString& Path);
    void ShowPicture(int PanelLeft);
    void FixTitle();
    void ShowStopped();
    void TellSoundProblem();
    QSize PictureSize() const;

    std::unique_ptr<TMultimedia> Working;
    bool Playing = false;
    QString SoundProblem; // why the sound loaded last cannot be played; empty while it can
};

// The multimedia editor while it exists.
extern TEditMultimediaForm* EditMultimediaForm;

// A new medium, chosen and titled in the multimedia editor (OwnerName and
// Color as Execute takes them). It joins the open tree only when the user
// confirms it; the medium kept, else nothing, the tree then as it was.
// Linking it is the caller's affair.
TMultimedia* NewMediumIfKept(const QString& OwnerName, const QColor& Color);
