/*
 * Edits the global chart layout in place while the dialog is open. Showing the form saves a copy
 * of CurrentLayout and loads the controls from it; from then on each change is written straight to
 * CurrentLayout and the preview is laid out again. OK therefore has nothing to store and only asks
 * for the charts to be redrawn, while reject puts the saved copy back. The Updating flag keeps the
 * handlers quiet while the controls are being loaded.
 */
#include "charts/LayoutForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <utility>

#include "charts/LayoutPreview.h"
#include "charts/LayoutTexts.h"
#include "charts/SampleCouple.h"
#include "charts/SaveLayoutForm.h"
#include "model/IndiRep.h"
#include "platform/Dialogs.h"
#include "platform/FontDialogs.h"
#include "shell/MainWindowInterface.h"

TLayoutForm* LayoutForm = nullptr;

namespace {
// Frames and page backgrounds are metafile pictures.
const QString PictureFilter = "Metadatei (*.wmf *.emf *.svg)|*.wmf;*.emf;*.svg";

QString Text(TTextId Id) {
    return QString::fromStdString(GetText(Id));
}
} // namespace

TLayoutForm::~TLayoutForm() {
    // Only the form the global pointer names may clear it; another instance leaves it alone.
    if (LayoutForm == this)
        LayoutForm = nullptr;
}

void TLayoutForm::ConnectHandlers() {
    TChartLayout& l = CurrentLayout;
    for (QComboBox* combo :
         {NameStyle, BirthStyle, DeathStyle, MarriageStyle, BirthSymbol, DeathSymbol, MarriageSymbol})
        connect(combo, &QComboBox::currentIndexChanged, this, &TLayoutForm::LayoutChange);
    // These two must be editable boxes: one that is not has no line edit to connect to.
    ConnectTypedChoice(MarriageStyle);
    ConnectTypedChoice(MarriageSymbol);

    for (QSpinBox* margin : {Male.SpaceBTop, Male.SpaceBBottom, Male.SpaceBLeft, Male.SpaceBRight,
                             Female.SpaceBTop, Female.SpaceBBottom, Female.SpaceBLeft, Female.SpaceBRight,
                             MarriageSpaceBTop, MarriageSpaceBBottom, MarriageSpaceBLeft, MarriageSpaceBRight,
                             BackSpaceBTop, BackSpaceBBottom, BackSpaceBLeft, BackSpaceBRight})
        connect(margin, &QSpinBox::valueChanged, this, &TLayoutForm::SpaceChange);
    const std::pair<QSpinBox*, std::int32_t*> single[] = {{SpaceI, &l.SpaceI},
                                                          {SpaceY, &l.SpaceY},
                                                          {MarriageOverlap, &l.MarriageOverlap},
                                                          {MarriageWidth, &l.MarriageWidth}};
    // The handler copies the pointer, which leads into CurrentLayout, so it outlives the local
    // table it came from.
    for (const auto& [edit, target] : single)
        connect(edit, &QSpinBox::valueChanged, this, [this, field = target](int Value) {
            if (Updating)
                return;
            *field = Value;
            Repaint();
        });
    connect(MarriageFixedWidth, &QCheckBox::toggled, this, [this](bool Checked) {
        if (Updating)
            return;
        CurrentLayout.MarriageFixedWidth = Checked;
        MarriageWidth->setEnabled(Checked);
        Repaint();
    });

    // The handlers made from here on keep references to fields of CurrentLayout. They stay valid
    // because reject assigns the saved values into the same object and does not replace it.
    ConnectBox(Male, l.Male);
    ConnectBox(Female, l.Female);
    ConnectFont(MarriageFontButton, l.MarriageFont);
    ConnectFrame(MarriageBackgroundColorButton, MarriageBackgroundMetaButton, l.MarriageBackgroundKind,
                 l.MarriageBackgroundColor, l.MarriageBackgroundFileName, l.MarriageBackgroundPicture);
    ConnectFrame(PageBackgroundColorButton, PageBackgroundMetaButton, l.PageBackgroundKind,
                 l.PageBackgroundColor, l.PageBackgroundFileName, l.PageBackgroundPicture);

    connect(AddLayoutToList, &QPushButton::clicked, this, &TLayoutForm::AddLayoutToListClick);
    connect(OKButton, &QPushButton::clicked, this, &TLayoutForm::OKButtonClick);
    PaintBox1->OnMouseUp = [this](const QPoint& Pixel) { PaintBox1MouseUp(Pixel); };
    ScrollBox1->viewport()->installEventFilter(this);
}

void TLayoutForm::ConnectBox(const TBoxControls& C, TPersonBoxStyle& S) {
    ConnectFrame(C.BackgroundColorButton, C.BackgroundMetaButton, S.BackgroundKind, S.BackgroundColor,
                 S.BackgroundFileName, S.BackgroundPicture);
    ConnectFont(C.FirstnameFontButton, S.FirstnameFont);
    ConnectFont(C.LastNameFontButton, S.LastNameFont);
    ConnectFont(C.BirthFontButton, S.BirthFont);
    ConnectFont(C.DeathFontButton, S.DeathFont);
}

void TLayoutForm::ConnectFrame(QPushButton* ColourButton, QPushButton* PictureButton, std::uint8_t& Kind,
                               QColor& Colour, std::string& FileName, TMyMetafile& Picture) {
    connect(ColourButton, &QPushButton::clicked, this, [this, &Kind, &Colour] {
        // A cancelled dialog gives no colour and leaves the frame as it was. A chosen one switches
        // the kind but keeps the file name and the picture.
        if (const std::optional<QColor> chosen = Dialogs::ChooseColour(this, Colour)) {
            Colour = *chosen;
            Kind = FrameKind::Colour;
            Repaint();
        }
    });
    connect(PictureButton, &QPushButton::clicked, this,
            [this, &Kind, &FileName, &Picture] { LoadPicture(Kind, FileName, Picture); });
}

void TLayoutForm::ConnectFont(QPushButton* Button, TChartFont& Font) {
    connect(Button, &QPushButton::clicked, this, [this, &Font] {
        if (const auto chosen = Dialogs::ChooseFont(this, Font.Font, Font.Color, Text(TextFontColour))) {
            Font.Font = chosen->Font;
            Font.Color = chosen->Colour;
            Repaint();
        }
    });
}

// A typed text selects the item it names when the typing ends; any other text
// selects nothing, and the box shows its choice again.
void TLayoutForm::ConnectTypedChoice(QComboBox* Combo) {
    // Without this, pressing Enter would add the typed text as a new item, and the layout would
    // store an index beyond the given choices.
    Combo->setInsertPolicy(QComboBox::NoInsert);
    connect(Combo->lineEdit(), &QLineEdit::editingFinished, Combo, [Combo] {
        // The match takes the whole text without regard to case. Selecting the item raises the
        // index signal, which is how the choice gets into the layout.
        const int item = Combo->findText(Combo->currentText(), Qt::MatchFixedString);
        if (item >= 0)
            Combo->setCurrentIndex(item);
        Combo->setEditText(Combo->itemText(Combo->currentIndex()));
    });
}

void TLayoutForm::showEvent(QShowEvent* Event) {
    // This copy is what reject writes back, so it has to be made before the user can change
    // anything.
    Saved = CurrentLayout;
    FormShow();
    QDialog::showEvent(Event);
}

void TLayoutForm::FormShow() {
    const TChartLayout& l = CurrentLayout;
    // Setting a control raises its change signal, and the handlers store whole groups of controls
    // at once. Without the flag, setting NameStyle would copy the old index of BirthStyle into the
    // layout before the next line reads it from there.
    Updating = true;
    NameStyle->setCurrentIndex(l.NameStyle);
    BirthStyle->setCurrentIndex(l.BirthStyle);
    DeathStyle->setCurrentIndex(l.DeathStyle);
    BirthSymbol->setCurrentIndex(l.BirthSymbol);
    DeathSymbol->setCurrentIndex(l.DeathSymbol);
    MarriageSymbol->setCurrentIndex(l.MarriageSymbol);
    for (const auto& [c, s] :
         {std::pair<const TBoxControls&, const TPersonBoxStyle&>{Male, l.Male}, {Female, l.Female}}) {
        c.SpaceBTop->setValue(s.SpaceBTop);
        c.SpaceBBottom->setValue(s.SpaceBBottom);
        c.SpaceBLeft->setValue(s.SpaceBLeft);
        c.SpaceBRight->setValue(s.SpaceBRight);
    }
    MarriageSpaceBTop->setValue(l.MarriageSpaceBTop);
    MarriageSpaceBBottom->setValue(l.MarriageSpaceBBottom);
    MarriageSpaceBLeft->setValue(l.MarriageSpaceBLeft);
    MarriageSpaceBRight->setValue(l.MarriageSpaceBRight);
    // The outer margins are loaded too: a margin edit stores all sixteen, and
    // must not copy a value the layout never held.
    BackSpaceBTop->setValue(l.BackSpaceBTop);
    BackSpaceBBottom->setValue(l.BackSpaceBBottom);
    BackSpaceBLeft->setValue(l.BackSpaceBLeft);
    BackSpaceBRight->setValue(l.BackSpaceBRight);
    MarriageStyle->setCurrentIndex(l.MarriageStyle);
    MarriageOverlap->setValue(l.MarriageOverlap);
    MarriageFixedWidth->setChecked(l.MarriageFixedWidth);
    // The toggled handler returns early during loading, so the width box has to be enabled or
    // disabled here as well.
    MarriageWidth->setEnabled(l.MarriageFixedWidth);
    MarriageWidth->setValue(l.MarriageWidth);
    SpaceI->setValue(l.SpaceI);
    SpaceY->setValue(l.SpaceY);
    Updating = false;
    // Each showing starts on the content panel, whatever part was clicked last time.
    SelectedPart = PartContent;
    ShowPartPanel();
    Repaint();
}

void TLayoutForm::ShowPartPanel() {
    Panels->setCurrentIndex(SelectedPart);
}

void TLayoutForm::LayoutChange() {
    if (Updating)
        return;
    TChartLayout& l = CurrentLayout;
    // A typed text that is none of the items selects nothing: the field keeps its choice.
    const std::pair<const QComboBox*, std::int32_t*> choices[] = {
        {NameStyle, &l.NameStyle},          {BirthStyle, &l.BirthStyle},   {DeathStyle, &l.DeathStyle},
        {MarriageStyle, &l.MarriageStyle},  {BirthSymbol, &l.BirthSymbol}, {DeathSymbol, &l.DeathSymbol},
        {MarriageSymbol, &l.MarriageSymbol}};
    // All seven boxes are read whichever one changed. An index of -1 means no choice and must not
    // reach the layout.
    for (auto [combo, field] : choices)
        if (combo->currentIndex() >= 0)
            *field = combo->currentIndex();
    Repaint();
}

void TLayoutForm::SpaceChange() {
    if (Updating)
        return;
    TChartLayout& l = CurrentLayout;
    const std::pair<const QSpinBox*, std::int32_t*> margins[] = {
        {Male.SpaceBTop, &l.Male.SpaceBTop},         {Male.SpaceBBottom, &l.Male.SpaceBBottom},
        {Male.SpaceBLeft, &l.Male.SpaceBLeft},       {Male.SpaceBRight, &l.Male.SpaceBRight},
        {Female.SpaceBTop, &l.Female.SpaceBTop},     {Female.SpaceBBottom, &l.Female.SpaceBBottom},
        {Female.SpaceBLeft, &l.Female.SpaceBLeft},   {Female.SpaceBRight, &l.Female.SpaceBRight},
        {MarriageSpaceBTop, &l.MarriageSpaceBTop},   {MarriageSpaceBBottom, &l.MarriageSpaceBBottom},
        {MarriageSpaceBLeft, &l.MarriageSpaceBLeft}, {MarriageSpaceBRight, &l.MarriageSpaceBRight},
        {BackSpaceBTop, &l.BackSpaceBTop},           {BackSpaceBBottom, &l.BackSpaceBBottom},
        {BackSpaceBLeft, &l.BackSpaceBLeft},         {BackSpaceBRight, &l.BackSpaceBRight}};
    // An edit that is empty in the middle of typing has no number to offer, so its field keeps the
    // last value while the other margins are stored.
    for (auto [edit, field] : margins)
        if (!edit->cleanText().isEmpty())
            *field = edit->value();
    Repaint();
}

// A picture that cannot be read is reported and changes nothing: the frame
// keeps its kind, its file name and its picture.
void TLayoutForm::LoadPicture(std::uint8_t& Kind, std::string& FileName, TMyMetafile& Picture) {
    const QString chosen = Dialogs::GetOpenFileName(this, PictureFilter, OpenTreeFile());
    // An empty name means that the dialog was cancelled.
    if (chosen.isEmpty())
        return;
    QString error;
    if (!Picture.LoadFromFile(chosen.toStdString(), error)) {
        Dialogs::ShowMessage(this, "Error", error);
        return;
    }
    FileName = chosen.toStdString();
    Kind = FrameKind::Picture;
    Repaint();
}

void TLayoutForm::AddLayoutToListClick() {
    if (SaveLayoutForm)
        SaveLayoutForm->exec();
}

// Finds the part of the preview under a point given in the units of the sample boxes. Edges count
// as inside, and a point in none of the boxes belongs to the background.
TLayoutForm::TPart TLayoutForm::PartAt(double X, double Y) const {
    const auto inside = [X, Y](double Left, double Top, double W, double H) {
        return X >= Left && X <= Left + W && Y >= Top && Y <= Top + H;
    };
    const TSampleCouple& sample = SampleCouple();
    const TIndiRep& male = *sample.PreviewMaleRep;
    const TIndiRep& female = *sample.PreviewFemaleRep;
    const TPreviewGeometry& g = PaintBox1->Geometry();
    // Later tests override earlier ones, so where boxes overlap the marriage box wins over the
    // woman's and hers over the man's. A point inside both the man's box and the marriage box
    // gives PartMarriage.
    TPart part = PartBackground;
    if (inside(male.x, male.y, male.w, male.h))
        part = PartMale;
    if (inside(female.x, female.y, female.w, female.h))
        part = PartFemale;
    if (inside(g.MarriageX, g.MarriageY, g.Marriage.W, g.Marriage.H))
        part = PartMarriage;
    return part;
}

void TLayoutForm::PaintBox1MouseUp(const QPoint& Pixel) {
    // Pixels are divided by the preview's factors to match the sample boxes: at a factor of 4,
    // pixel 200 is tested as 50.
    SelectedPart = PartAt(Pixel.x() / PaintBox1->XFactor(), Pixel.y() / PaintBox1->YFactor());
    ShowPartPanel();
}

// A click on the white beyond the sheet shows the content panel.
bool TLayoutForm::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == ScrollBox1->viewport() && Event->type() == QEvent::MouseButtonRelease) {
        SelectedPart = PartContent;
        ShowPartPanel();
    }
    // The click is only observed here; the base class still decides whether the event goes on to
    // the viewport.
    return QDialog::eventFilter(Watched, Event);
}

void TLayoutForm::OKButtonClick() {
    // The dialog is closed first, then the charts are redrawn from CurrentLayout, which already
    // holds every edit.
    accept();
    if (MainWindowServices)
        MainWindowServices->RedrawCharts();
}

// Runs for Escape and for closing the window as well as for a cancel button, since QDialog sends
// these through reject; each of them undoes all edits since the form was shown.
void TLayoutForm::reject() {
    CurrentLayout = Saved;
    QDialog::reject();
}

void TLayoutForm::Repaint() {
    // A change of margin or font can alter the size of the boxes, so the preview is laid out again
    // and not merely painted again.
    PaintBox1->Relayout();
}
