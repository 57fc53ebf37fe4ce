// The components of the multimedia editor and their places.

#include <QAudioOutput>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMediaPlayer>
#include <QScrollArea>
#include <QVBoxLayout>

#include "controls/ColorBitBtn.h"
#include "controls/JpgImg.h"
#include "editing/editors/EditMultimedia.h"
#include "editing/editors/EditMultimediaGlyphs.h"
#include "model/Records.h"
#include "platform/Components.h"
#include "shell/Translate.h"

namespace {
constexpr int ButtonWidth = 94;
constexpr int ButtonHeight = 25;
constexpr int GlyphButtonSize = 25;
// One pixel more than a button is wide, so three buttons stand at 0, 26 and 52 with a one pixel
// gap between them.
constexpr int GlyphButtonStep = 26;
constexpr int MagnifyWidth = 56;
// The picture panel stands at 0 or 40, the sound panel at 40: room for both.
constexpr int ToolAreaWidth = 40 + 3 * GlyphButtonStep + MagnifyWidth;
// The picture area a new dialog opens with.
constexpr int ScrollBoxWidth = 438;
constexpr int ScrollBoxHeight = 274;
constexpr int Margin = 8;
constexpr int Spacing = 6;

// The panels take the dialog's colour; they paint it themselves.
QWidget* Panel(QWidget* W, const char* Name) {
    Named(W, Name)->setAutoFillBackground(true);
    return W;
}

// The button must already have its parent, because QWidget::setParent moves a widget back to (0,
// 0) and would undo the place set here.
void MakeGlyphButton(TVelkColorBitBtn* Button, const char* Name, int Tag, TMediaGlyph Glyph, int Left) {
    Named(Button, Name, Tag)->setGeometry(Left, 0, GlyphButtonSize, GlyphButtonSize);
    Button->SetGlyph(MediaGlyph(Glyph));
    // MediaGlyph's pixmap holds the enabled and the disabled picture side by side; the button has
    // to know there are two.
    Button->SetNumGlyphs(2);
    // Push buttons in a dialog are auto-default otherwise, and Enter would then press the focused
    // tool button instead of OK.
    Button->setAutoDefault(false);
    // A mouse click leaves the focus where it is, for example in the title field, while Tab still
    // reaches the button.
    Button->setFocusPolicy(Qt::TabFocus);
}

std::array<QPixmap, 2> Icons(int Size) {
    // The order must match TMediaImage, whose values index these arrays: 0 is the picture, 1 the
    // sound.
    return {MediaIcon(MediaImagePicture, Size), MediaIcon(MediaImageSound, Size)};
}
} // namespace

// The members are const pointers, so the widgets are created in the initialiser list; those made
// without a parent get their owner later, from setParent, a layout or the scroll area. The icons
// are pixmaps, so the application object must exist before this form does.
TEditMultimediaForm::TEditMultimediaForm(QWidget* Parent)
    : QDialog(Parent), LabelTitle(new QLabel), Edit1(new QLineEdit), Filename(new QLabel),
      Panel1(new QWidget(this)), OK(new TVelkColorBitBtn), Cancel(new TVelkColorBitBtn),
      PanelImage(new QWidget), ZoomIn(new TVelkColorBitBtn), ZoomOut(new TVelkColorBitBtn),
      ZoomFit(new TVelkColorBitBtn), LabelMagnify(new QLabel), PanelSound(new QWidget),
      WavPlay(new TVelkColorBitBtn), WavPause(new TVelkColorBitBtn), WavStop(new TVelkColorBitBtn),
      ScrollBox1(new QScrollArea(this)), Image1(new TJPEGImage), MediaPlayer1(new QMediaPlayer(this)),
      AudioOutput(new QAudioOutput(this)), LargeImages(Icons(32)), SmallImages(Icons(16)) {
    setObjectName("EditMultimediaForm");
    setAutoFillBackground(true);

    // The picture keeps its own size instead of being fitted to the viewport, so a picture larger
    // than the area can be scrolled.
    Named(ScrollBox1, "ScrollBox1")->setWidgetResizable(false);
    // The viewport paints with the Window colour and so follows the dialog's palette.
    ScrollBox1->viewport()->setBackgroundRole(QPalette::Window);
    ScrollBox1->viewport()->setAutoFillBackground(true);
    // The picture is stretched to the size of its widget, so resizing Image1 is enough to scale
    // it.
    Named(Image1, "Image1")->setScaledContents(true);
    ScrollBox1->setWidget(Image1);
    Image1->hide();
    connect(Image1, &TJPEGImage::Progress, this, &TEditMultimediaForm::Image1Progress);

    MediaPlayer1->setObjectName("MediaPlayer1");
    MediaPlayer1->setAudioOutput(AudioOutput);
    // The stopped state is reported both when a sound reaches its end and when stop() ends it, so
    // the one handler covers both cases. Changes to playing or paused are not passed on.
    connect(MediaPlayer1, &QMediaPlayer::playbackStateChanged, this,
            [this](QMediaPlayer::PlaybackState State) {
                if (State == QMediaPlayer::StoppedState)
                    MediaPlayer1Notify();
            });
    connect(MediaPlayer1, &QMediaPlayer::errorOccurred, this, &TEditMultimediaForm::MediaPlayer1Error);

    // Must come before the resize below, which asks Panel1 for its size hint; without its layout
    // the panel has no useful height to give.
    BuildPanel1();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(Margin, Margin, Margin, Margin);
    column->setSpacing(Spacing);
    // The stretch of 1 gives extra height to the picture area, while the panel below keeps its
    // own.
    column->addWidget(ScrollBox1, 1);
    column->addWidget(Panel1);
    // The width is 438 + 2 * 8 = 454; the height adds the picture area, one spacing, the panel and
    // both margins.
    resize(ScrollBoxWidth + 2 * Margin, ScrollBoxHeight + Spacing + Panel1->sizeHint().height() + 2 * Margin);
    EditMultimediaForm = this;
}

void TEditMultimediaForm::BuildPanel1() {
    Panel(Panel1, "Panel1");
    // Ignored lets a long file name be cut off at the label's edge instead of widening the dialog.
    Named(Filename, "Filename")->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    Named(LabelTitle, "LabelTitle", 5310)->setBuddy(Edit1);
    Named(Edit1, "Edit1", 7310);

    // Both tool panels share this one fixed area and overlap in it, so they are not meant to be
    // seen together. The picture panel is 134 wide and at 40 ends exactly at 174, the area's
    // width. The fixed size keeps OK and Cancel in place whichever panel shows.
    auto* tools = new QWidget;
    tools->setFixedSize(ToolAreaWidth, GlyphButtonSize);
    PanelImage->setParent(tools);
    PanelSound->setParent(tools);
    BuildImagePanel();
    BuildSoundPanel();

    for (TVelkColorBitBtn* button : {OK, Cancel}) {
        button->setFixedSize(ButtonWidth, ButtonHeight);
        button->setAutoDefault(false);
    }
    Named(OK, "OK", 3000)->setText(Text(3000));
    OK->SetModalResult(mrOk);
    // With auto-default off on the other buttons, Enter in the title field confirms the dialog.
    OK->setDefault(true);
    Named(Cancel, "Cancel", 3001)->setText(Text(3001));
    Cancel->SetModalResult(mrCancel);
    Cancel->SetCancel(true);

    auto* grid = new QGridLayout(Panel1);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(Spacing);
    grid->addWidget(Filename, 0, 0, 1, 4);
    grid->addWidget(LabelTitle, 1, 0);
    grid->addWidget(Edit1, 1, 1, 1, 3);
    grid->addWidget(tools, 2, 0, 1, 2, Qt::AlignLeft);
    grid->addWidget(OK, 2, 2);
    grid->addWidget(Cancel, 2, 3);
    // The spare width goes to column 1, which widens the title field and pushes OK and Cancel to
    // the right edge.
    grid->setColumnStretch(1, 1);
}

void TEditMultimediaForm::BuildImagePanel() {
    Panel(PanelImage, "PanelImage")->setGeometry(0, 0, 3 * GlyphButtonStep + MagnifyWidth, GlyphButtonSize);
    ZoomIn->setParent(PanelImage);
    ZoomOut->setParent(PanelImage);
    ZoomFit->setParent(PanelImage);
    MakeGlyphButton(ZoomIn, "ZoomIn", 3120, TMediaGlyph::ZoomIn, 0);
    MakeGlyphButton(ZoomOut, "ZoomOut", 3121, TMediaGlyph::ZoomOut, GlyphButtonStep);
    MakeGlyphButton(ZoomFit, "ZoomFit", 3122, TMediaGlyph::ZoomFit, 2 * GlyphButtonStep);
    LabelMagnify->setParent(PanelImage);
    Named(LabelMagnify, "LabelMagnify")->setText("1 : 1");
    // Starts at 3 * 26 + 4 = 82 and is 52 wide, so it ends at 134, the panel's right edge.
    LabelMagnify->setGeometry(3 * GlyphButtonStep + 4, 0, MagnifyWidth - 4, GlyphButtonSize);
    // A child hidden explicitly stays hidden when the dialog is shown, so no tools appear until a
    // medium calls for them.
    PanelImage->hide();
    connect(ZoomIn, &QPushButton::clicked, this, &TEditMultimediaForm::ZoomInClick);
    connect(ZoomOut, &QPushButton::clicked, this, &TEditMultimediaForm::ZoomOutClick);
    connect(ZoomFit, &QPushButton::clicked, this, &TEditMultimediaForm::ZoomFitClick);
}

void TEditMultimediaForm::BuildSoundPanel() {
    Panel(PanelSound, "PanelSound")->setGeometry(40, 0, 3 * GlyphButtonStep, GlyphButtonSize);
    WavPlay->setParent(PanelSound);
    WavPause->setParent(PanelSound);
    WavStop->setParent(PanelSound);
    MakeGlyphButton(WavPlay, "WavPlay", 3130, TMediaGlyph::Play, 0);
    MakeGlyphButton(WavPause, "WavPause", 3131, TMediaGlyph::Pause, GlyphButtonStep);
    MakeGlyphButton(WavStop, "WavStop", 3132, TMediaGlyph::Stop, 2 * GlyphButtonStep);
    // Matches Playing being false at the start: nothing runs that could be paused or stopped.
    WavPause->setEnabled(false);
    WavStop->setEnabled(false);
    PanelSound->hide();
    connect(WavPlay, &QPushButton::clicked, this, &TEditMultimediaForm::WavPlayClick);
    connect(WavPause, &QPushButton::clicked, this, &TEditMultimediaForm::WavPauseClick);
    connect(WavStop, &QPushButton::clicked, this, &TEditMultimediaForm::WavStopClick);
}
