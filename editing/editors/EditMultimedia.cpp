/*
 * Edits the title of one medium while showing its picture or playing its sound. Execute copies
 * form and file name into a temporary record, Working, asks for a file if there is none, loads it
 * and runs the dialog; the caller's record changes on OK alone. LoadMedium wraps ShowFile in the
 * progress window and turns its exceptions into messages. Pictures are scaled through Zoom, which
 * UpdateZoom turns into size, label and button states. For sounds, Playing and SoundProblem carry
 * the state between the buttons and the player's notifications.
 */
#include "editing/editors/EditMultimedia.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMediaPlayer>
#include <QProgressBar>
#include <QScrollArea>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "controls/ColorBitBtn.h"
#include "controls/JpgImg.h"
#include "editing/common/LinkedRecords.h"
#include "model/FamTree.h"
#include "model/FreeRecords.h"
#include "model/Modified.h"
#include "model/Records.h"
#include "platform/Dialogs.h"
#include "shell/MainWindowInterface.h"
#include "shell/ProgressForm.h"
#include "shell/Translate.h"
#include "texts/LanguageTexts.h"

TEditMultimediaForm* EditMultimediaForm = nullptr;

namespace {

// Read the same in every language.
const char* const LoadingCaption = "Loading...";
const char* const NotFoundText = "File not found:";
const char* const ErrorCaption = "Error";

constexpr int SoundNotPlayedText = 11160;
constexpr int ProgressPerStep = 10;
// The width limits apply to the picture as shown, in pixels. The zoom limits are 16 : 1 and 1 :
// 16, both powers of two like the steps between them, so comparing with them is exact.
constexpr int MaxShownWidthToZoomIn = 1000;
constexpr int MinShownWidthToZoomOut = 50;
constexpr double MaxZoom = 16;
constexpr double MinZoom = 0.0625;

// Halves to the even neighbour, as every scaled length of the program.
int RoundEven(double Value) {
    // nearbyint follows the current rounding mode, by default halves to even: 2.5 gives 2 and 3.5
    // gives 4, where std::round would give 3 and 4.
    return static_cast<int>(std::nearbyint(Value));
}

void ShowProgress() {
    // The progress window is optional; loading goes on without it.
    if (!ProgressForm)
        return;
    ProgressForm->ProgressBar->setMaximum(100);
    ProgressForm->Position(0);
    ProgressForm->Show();
    ProgressForm->setWindowTitle(LoadingCaption);
}

void HideProgress() {
    if (ProgressForm)
        ProgressForm->Hide();
}

QString FromStd(const std::string& S) {
    return QString::fromStdString(S);
}

} // namespace

QString MediaFormOfFile(const QString& FileName) {
    // The path goes first, so a dot in a folder name is not taken for the start of an extension.
    const QString name = FileNameWithoutPath(FileName);
    const qsizetype dot = name.lastIndexOf('.');
    if (dot < 0)
        return {};
    // Only the last extension counts: "anna.old.jpg" gives "JPEG". A name ending in a dot gives an
    // empty form, as does one without a dot.
    QString form = name.mid(dot + 1);
    // Only a to z are raised. QString::toUpper would change other letters too and can even
    // lengthen the text, as "ß" becomes "SS".
    for (QChar& c : form)
        if (c >= 'a' && c <= 'z')
            c = QChar(c.unicode() - 'a' + 'A');
    if (form == "JPG")
        return "JPEG";
    if (form == "TIF")
        return "TIFF";
    return form;
}

QString FileNameWithoutPath(const QString& FileName) {
    // Both separators count on every platform, so a path written on Windows is cut correctly
    // elsewhere. With neither, the search gives -1 and mid(0) returns the whole name.
    const qsizetype slash = std::max(FileName.lastIndexOf('/'), FileName.lastIndexOf('\\'));
    return FileName.mid(slash + 1);
}

QString MediaFilePath(const QString& FileName) {
    // A relative name is meant from the folder of the open tree: with the tree
    // "/trees/family.ged", "img/anna.jpg" becomes "/trees/img/anna.jpg". Absolute and empty names
    // come back unchanged, as do relative ones while the tree has no file name.
    if (FileName.isEmpty() || QDir::isAbsolutePath(FileName) || !MainWindowServices)
        return FileName;
    const QString treeFile = MainWindowServices->CurrentFileName();
    if (treeFile.isEmpty())
        return FileName;
    return QFileInfo(treeFile).dir().filePath(FileName);
}

TEditMultimediaForm::~TEditMultimediaForm() {
    if (EditMultimediaForm == this)
        EditMultimediaForm = nullptr;
}

TMultimedia* NewMediumIfKept(const QString& OwnerName, const QColor& Color) {
    // The test is false if there is no form to show or the user does not confirm; 1 is mrOk.
    return NewRecordIfKept<TMultimedia>([&](TMultimedia* New) {
        return EditMultimediaForm && EditMultimediaForm->Execute(New, OwnerName, Color) == 1;
    });
}

int TEditMultimediaForm::Execute(TMultimedia* Medium, const QString& OwnerName, const QColor& Color) {
    Filename->setText(FromStd(Medium->FileName));
    Working = std::make_unique<TMultimedia>("NEW");
    Working->Form = Medium->Form;
    Working->FileName = Medium->FileName;
    // Text 8110 stands in for a missing title. FixTitle recognises it by comparing the text, so
    // both must use the same id.
    Edit1->setText(Medium->Title.empty() ? Text(8110) : FromStd(Medium->Title));
    setWindowTitle(Text(8202) + " " + OwnerName);
    SetColors(Color);

    // Stays Cancel if the user chooses no file; the dialog is then not shown at all.
    int result = mrCancel;
    if (Working->FileName.empty()) {
        const QString chosen = Dialogs::GetOpenFileName(this, FromStd(MediaFileFilter()), OpenTreeFile());
        if (!chosen.isEmpty()) {
            Working->Form = MediaFormOfFile(chosen).toStdString();
            Working->FileName = chosen.toStdString();
        }
    }
    if (!Working->FileName.empty()) {
        LoadMedium();
        result = exec();
    }
    if (result == mrOk) {
        const std::string title = Edit1->text().toStdString();
        // OK without a change leaves the tree unmodified. An untitled medium does count as changed
        // once FixTitle has put the file's name in the title field.
        if (Medium->Form != Working->Form || Medium->FileName != Working->FileName || Medium->Title != title)
            SetModified();
        Medium->Form = Working->Form;
        Medium->FileName = Working->FileName;
        Medium->Title = title;
    }
    // release gives up ownership first, so the record is not deleted a second time by the
    // unique_ptr.
    FreeRecord(Working.release());
    return result;
}

void TEditMultimediaForm::reject() {
    // Goes through done, so Escape and closing the window also stop a sound, and gives mrCancel
    // where QDialog::reject would give 0.
    done(mrCancel);
}

// A sound does not play on once its dialog has closed: nothing could stop it then.
void TEditMultimediaForm::done(int Result) {
    if (Playing)
        WavStopClick();
    QDialog::done(Result);
}

void TEditMultimediaForm::showEvent(QShowEvent* Event) {
    FormShow();
    QDialog::showEvent(Event);
}

// The caption is the caller's and the form has no text of its own, so the
// texts leave it standing.
void TEditMultimediaForm::FormShow() {
    TranslateForm(this);
    Edit1->setFocus(); // the title is what the user types here
}

void TEditMultimediaForm::SetColors(const QColor& Color) {
    // The scroll box paints its background through its viewport, so that gets the colour itself.
    for (QWidget* w : {static_cast<QWidget*>(this), Panel1, PanelImage, PanelSound, ScrollBox1->viewport()}) {
        QPalette colours = w->palette();
        colours.setColor(QPalette::Window, Color);
        w->setPalette(colours);
    }
    for (TVelkColorBitBtn* b : {ZoomIn, ZoomOut, ZoomFit, WavPlay, WavPause, WavStop})
        b->SetColor(Color);
}

void TEditMultimediaForm::LoadMedium() {
    // The form is used again for other media; hiding all of this first keeps the last one from
    // showing if loading stops early.
    Image1->hide();
    PanelImage->hide();
    PanelSound->hide();
    if (!Working || Working->FileName.empty())
        return;
    ShowProgress();
    const QString path = MediaFilePath(FromStd(Working->FileName));
    if (!QFileInfo(path).isFile()) {
        // The progress window is hidden before the message on each failing path, so it does not
        // stand there while the user reads.
        HideProgress();
        Dialogs::ShowMessage(this, ErrorCaption, NotFoundText);
        return;
    }
    // A file that is there but cannot be read is told like a missing one,
    // with the reason; the title and the rest stay editable all the same.
    try {
        ShowFile(path);
    } catch (const std::exception& Error) {
        Image1->hide();
        PanelImage->hide();
        HideProgress();
        Dialogs::ShowMessage(this, ErrorCaption, QString::fromUtf8(Error.what()));
        return;
    }
    HideProgress();
}

void TEditMultimediaForm::ShowFile(const QString& Path) {
    const std::string& form = Working->Form;
    // Working->Form picks the branch, not the file's content. A form not named here, such as TIFF,
    // shows neither picture nor sound panel and raises no error.
    if (form == "BMP") {
        QImage bitmap;
        if (!bitmap.load(Path, "BMP"))
            throw std::runtime_error("Bitmap image is not valid: " +
                                     QDir::toNativeSeparators(Path).toStdString());
        Image1->setPixmap(QPixmap::fromImage(bitmap));
        ShowPicture(0);
    } else if (form == "JPEG") {
        Image1->LoadFromFile(Path);
        ShowPicture(40);
    } else if (form == "WAV") {
        // Cleared before setSource, because a new file may fail at once and MediaPlayer1Error
        // stays silent while an older problem is still noted.
        SoundProblem.clear();
        MediaPlayer1->setSource(QUrl::fromLocalFile(Path));
        FixTitle();
        PanelSound->move(40, PanelSound->y());
        PanelSound->show();
    }
}

void TEditMultimediaForm::ShowPicture(int PanelLeft) {
    FixTitle();
    // Measures the pixmap, so the caller must have loaded it into Image1 already.
    ZoomFitClick();
    PanelImage->move(PanelLeft, PanelImage->y());
    PanelImage->show();
    Image1->show();
}

// A medium without a title is called by its file's name.
void TEditMultimediaForm::FixTitle() {
    if (Edit1->text() == Text(8110))
        Edit1->setText(FileNameWithoutPath(FromStd(Working->FileName)));
}

void TEditMultimediaForm::Image1Progress() {
    // The number of steps is not known beforehand, so the bar is held at 100 if more than ten
    // arrive.
    if (ProgressForm)
        ProgressForm->Position(std::min(ProgressForm->ProgressBar->value() + ProgressPerStep, 100));
}

QSize TEditMultimediaForm::PictureSize() const {
    return Image1->pixmap().size();
}

void TEditMultimediaForm::UpdateZoom() {
    // Zoom 4 reads "4 : 1" and zoom 0.25 reads "1 : 4".
    LabelMagnify->setText(Zoom >= 1 ? QString("%1 : 1").arg(RoundEven(Zoom))
                                    : QString("1 : %1").arg(RoundEven(1 / Zoom)));
    const QSize picture = PictureSize();
    const int width = RoundEven(picture.width() * Zoom);
    Image1->resize(width, RoundEven(picture.height() * Zoom));
    // The present width is tested, not the next one: a picture 600 wide may still go to 1200, and
    // ZoomIn is disabled after that. ZoomInClick and ZoomOutClick check nothing themselves and
    // rely on these states.
    ZoomIn->setEnabled(width < MaxShownWidthToZoomIn && Zoom < MaxZoom);
    ZoomOut->setEnabled(width > MinShownWidthToZoomOut && Zoom > MinZoom);
}

void TEditMultimediaForm::ZoomInClick() {
    Zoom *= 2;
    UpdateZoom();
}

void TEditMultimediaForm::ZoomOutClick() {
    Zoom *= 0.5;
    UpdateZoom();
}

// The largest power of two at which the whole picture shows without
// scrolling; the box is measured inside its frame, where the picture lies.
void TEditMultimediaForm::ZoomFitClick() {
    layout()->activate(); // the box has its size before the dialog is first shown
    Zoom = 1;
    const QSize picture = PictureSize();
    const QSize box = ScrollBox1->contentsRect().size();
    // With an empty box the halving would run until Zoom reached 0, by which UpdateZoom then
    // divides. An empty picture or box keeps zoom 1.
    if (!picture.isEmpty() && !box.isEmpty()) {
        // A picture of 1600 x 1200 in a box of 500 x 400 is halved twice, to 400 x 300 at 0.25.
        // One of 100 x 80 skips this loop and is doubled twice by the next, to 400 x 320 at 4.
        while (picture.width() * Zoom > box.width() || picture.height() * Zoom > box.height())
            Zoom *= 0.5;
        while (picture.width() * Zoom * 2 < box.width() && picture.height() * Zoom * 2 < box.height())
            Zoom *= 2;
    }
    UpdateZoom();
}

void TEditMultimediaForm::WavPlayClick() {
    // Tells the problem kept from the earlier failure, so SoundProblem must not be cleared before
    // this point.
    if (MediaPlayer1->mediaStatus() == QMediaPlayer::InvalidMedia) { // nothing to try again
        TellSoundProblem();
        return;
    }
    SoundProblem.clear();
    MediaPlayer1->play(); // from the start after a stop, on from where a pause left
    Playing = true;
    WavPause->setEnabled(true);
    WavStop->setEnabled(true);
    WavPlay->setEnabled(false);
}

void TEditMultimediaForm::WavPauseClick() {
    // Playing stays true during a pause, so closing the dialog still stops the player.
    MediaPlayer1->pause();
    WavPlay->setEnabled(true);
    WavPause->setEnabled(false);
}

void TEditMultimediaForm::WavStopClick() {
    MediaPlayer1->stop();
    MediaPlayer1->setPosition(0);
    ShowStopped();
}

void TEditMultimediaForm::ShowStopped() {
    Playing = false;
    WavPause->setEnabled(false);
    WavStop->setEnabled(false);
    WavPlay->setEnabled(true);
}

// One failure can make the player report several errors: the user hears of
// the first.
void TEditMultimediaForm::MediaPlayer1Error() {
    const bool first = SoundProblem.isEmpty();
    if (first) {
        // The text also marks that the user has been told, so it must not stay empty: the error
        // number steps in if the player gives no words. It is set before the message opens, since
        // further errors may arrive while that is on the screen.
        SoundProblem = MediaPlayer1->errorString();
        if (SoundProblem.isEmpty())
            SoundProblem = QString("error %1").arg(MediaPlayer1->error());
    }
    MediaPlayer1->stop();
    ShowStopped();
    if (first)
        TellSoundProblem();
}

void TEditMultimediaForm::TellSoundProblem() {
    const QString file = FileNameWithoutPath(MediaPlayer1->source().toLocalFile());
    Dialogs::ShowMessage(this, ErrorCaption, Text(SoundNotPlayedText).arg(file) + "\n" + SoundProblem);
}

// The player has stopped by itself: at the end of the sound, or on a new file.
void TEditMultimediaForm::MediaPlayer1Notify() {
    // A position inside the sound leaves the buttons alone: paused at 3000 of 10000 ms, Play and
    // Stop stay enabled as WavPauseClick left them.
    const qint64 position = MediaPlayer1->position();
    if (position == 0 || position == MediaPlayer1->duration())
        ShowStopped();
}
