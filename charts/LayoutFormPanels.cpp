// The layout editor's window: the left column, the preview and the five
// settings panels, with the fixed German captions they have in every language.

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QVBoxLayout>

#include "charts/LayoutForm.h"
#include "charts/LayoutPreview.h"
#include "charts/SampleCouple.h"
#include "platform/Components.h"

namespace {
// The spin edits show this until FormShow fills them from the layout.
QSpinBox* Spin(const QString& Name, int Min, int Max, int Shown = 1) {
    auto* spin = Named(new QSpinBox, Name);
    // The range comes before the value because a spin box clips whatever it is given to the range
    // in force, and a new one starts at 0 to 99. The clipping also applies to later values: 600
    // put into a box that ends at 500 becomes 500.
    spin->setRange(Min, Max);
    spin->setValue(Shown);
    return spin;
}

QComboBox* Combo(const QString& Name, const QStringList& Items, bool Editable = false) {
    auto* combo = Named(new QComboBox, Name);
    combo->addItems(Items);
    combo->setEditable(Editable);
    // Filling an empty combo box selects its first item. Index -1 takes that back, so no style
    // appears chosen before the layout's own value is put in.
    combo->setCurrentIndex(-1);
    return combo;
}

QLabel* Heading(const QString& Text) {
    // The label has no parent yet; the layout that takes it in passes it to the panel, which then
    // deletes it.
    auto* label = new QLabel(Text);
    // A widget's font can't be changed in place, so a copy is made bold and set again.
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

QWidget* Panel(const QString& Name, QLayout* Content) {
    auto* panel = Named(new QWidget, Name);
    // Setting the layout makes the panel the parent of every widget already placed in it. The
    // builders can therefore create their controls without a parent and still leak none once the
    // panel is in the stack.
    panel->setLayout(Content);
    return panel;
}

QGroupBox* FrameGroup(QPushButton* Colour, QPushButton* Picture) {
    auto* group = new QGroupBox("Rahmen");
    auto* row = new QHBoxLayout(group);
    row->addWidget(Colour);
    row->addWidget(Picture);
    return group;
}

// The four margins where they lie: top, left, right, bottom.
QGroupBox* MarginGroup(QSpinBox* Top, QSpinBox* Left, QSpinBox* Right, QSpinBox* Bottom) {
    // The parameters run top, left, right, bottom, while the builders create their boxes top,
    // bottom, left, right. All four have the same type, so the compiler accepts a swapped pair and
    // the margins would merely appear in the wrong places.
    auto* group = new QGroupBox("Rahmenabstand (mm)");
    auto* grid = new QGridLayout(group);
    grid->addWidget(Top, 0, 1);
    grid->addWidget(Left, 1, 0);
    grid->addWidget(Right, 1, 2);
    grid->addWidget(Bottom, 2, 1);
    return group;
}

QLabel* Unit() {
    // A new label for each call, since a widget can sit in only one place in a layout.
    return new QLabel("mm");
}

// In these three lists an item's position is the index its combo box reports, so "Stern (*)" is 1.
// Inserting or reordering items changes the number behind every item that moves.
const QStringList BirthSymbolItems = {"ohne Symbol", "Stern (*)", "Stern (*,Wingdings 172)"};
const QStringList DeathSymbolItems = {"ohne Symbol", "Kreuz (134)", "Kreuz (Wingdings, U)",
                                      "Kreuz (Wingdings, V)", "Kreuz (Wingdings, W)"};
const QStringList MarriageSymbolItems = {"ohne Symbol", "Kreuz (x)"};
} // namespace

// Builds the page that must be added to the stack first: pages are numbered in the order they are
// added, and index 0 matches PartContent. It assigns the fields that ConnectHandlers and FormShow
// rely on, so it has to run before them.
void TLayoutForm::BuildContentPanel() {
    NameStyle = Combo("NameStyle", {"Vorname(n) + Nachname auf 1 Zeile", "Nachname, Vorname(n) auf 1 Zeile",
                                    "Nachname auf der 1.Zeile, Vorname(n) auf der 2.",
                                    "Vorname(n) auf der 1.Zeile, Nachname auf der 2."});
    BirthStyle = Combo("BirthStyle", {"ohne Geburtsdaten", "Geburtsdatum", "Geburtsdatum und Ort",
                                      "Geburtsdatum und Ort auf 2 Zeilen"});
    BirthSymbol = Combo("BirthSymbol", BirthSymbolItems);
    DeathStyle = Combo("DeathStyle", {"ohne Sterbedaten", "Sterbedatum", "Sterbedatum und Ort",
                                      "Sterbedatum und Ort auf 2 Zeilen"});
    DeathSymbol = Combo("DeathSymbol", DeathSymbolItems);
    SpaceI = Spin("SpaceI", 0, 100, 3);
    SpaceY = Spin("SpaceY", 0, 100, 30);

    auto* spaces = new QGroupBox("Abstände");
    auto* spaceGrid = new QGridLayout(spaces);
    spaceGrid->addWidget(new QLabel("Mindestabstand zw. 2 Personen:"), 0, 0);
    spaceGrid->addWidget(SpaceI, 0, 1);
    spaceGrid->addWidget(Unit(), 0, 2);
    spaceGrid->addWidget(new QLabel("Abstand zw. 2 Generationen:"), 1, 0);
    spaceGrid->addWidget(SpaceY, 1, 1);
    spaceGrid->addWidget(Unit(), 1, 2);

    // Offered, not yet in use: shown disabled.
    auto* arrangement = Named(new QGroupBox("Anordnung"), "RadioGroup2");
    auto* arrangementItems = new QVBoxLayout(arrangement);
    // Radio buttons with the same parent exclude each other, so the group box alone makes these
    // two a choice; neither is checked at first.
    arrangementItems->addWidget(new QRadioButton("nahe Verwandte zusammmen"));
    arrangementItems->addWidget(new QRadioButton("Überschneidungen minimieren"));
    // Disabling the group box disables both radio buttons in it.
    arrangement->setEnabled(false);
    auto* boldLine = Named(new QCheckBox("direkte Erblinie fett"), "CheckBox1");
    boldLine->setChecked(true);
    boldLine->setEnabled(false);
    auto* sameWidth = Named(new QCheckBox("alle Rahmen gleich breit:"), "CheckBox2");
    sameWidth->setEnabled(false);

    auto* grid = new QGridLayout;
    grid->addWidget(Heading("Inhalt"), 0, 0, 1, 2);
    grid->addWidget(new QLabel("Name:"), 1, 0);
    grid->addWidget(NameStyle, 1, 1);
    grid->addWidget(new QLabel("Geburt:"), 2, 0);
    grid->addWidget(BirthStyle, 2, 1);
    grid->addWidget(BirthSymbol, 3, 1);
    grid->addWidget(new QLabel("Tod:"), 4, 0);
    grid->addWidget(DeathStyle, 4, 1);
    grid->addWidget(DeathSymbol, 5, 1);
    grid->addWidget(spaces, 6, 0, 1, 2);
    grid->addWidget(arrangement, 7, 0, 1, 2);
    grid->addWidget(boldLine, 8, 0, 1, 2);
    grid->addWidget(sameWidth, 9, 0, 1, 2);
    // Row 10 is empty and takes all the spare height, which keeps rows 0 to 9 together at the top.
    // A row added to the panel has to move this number along.
    grid->setRowStretch(10, 1);
    Panels->addWidget(Panel("PanelContent", grid));
}

// Builds the page of one sex and stores its controls in C, which is the form's own Male or Female.
// Sex is the prefix of the object names: "Male" gives "MaleSpaceBTop". The panel is already in the
// stack when it is returned, so a caller must not add it again. The trailing underscore in
// Heading_ keeps the Heading function callable inside.
QWidget* TLayoutForm::BuildBoxPanel(const char* Name, const char* Heading_, const char* Sex,
                                    TBoxControls& C) {
    // Two plain C strings can't be joined with +; as a QString the prefix can.
    const QString sex = Sex;
    C.BackgroundColorButton = Named(new QPushButton("Farbe"), sex + "BackgroundColorButton");
    C.BackgroundMetaButton = Named(new QPushButton("Bild"), sex + "BackgroundMetaButton");
    C.SpaceBTop = Spin(sex + "SpaceBTop", 0, 100);
    C.SpaceBBottom = Spin(sex + "SpaceBBottom", 0, 100);
    C.SpaceBLeft = Spin(sex + "SpaceBLeft", 0, 100);
    C.SpaceBRight = Spin(sex + "SpaceBRight", 0, 100);
    C.FirstnameFontButton = Named(new QPushButton("Vorname"), sex + "FirstnameFontButton");
    // The women's button has always been spelt with a small n.
    C.LastNameFontButton = Named(new QPushButton("Nachname"),
                                 sex + (sex == "Female" ? "LastnameFontButton" : "LastNameFontButton"));
    C.BirthFontButton = Named(new QPushButton("Geburt"), sex + "BirthFontButton");
    C.DeathFontButton = Named(new QPushButton("Tod"), sex + "DeathFontButton");

    auto* fonts = new QGroupBox("Schriftarten");
    auto* fontGrid = new QGridLayout(fonts);
    fontGrid->addWidget(C.FirstnameFontButton, 0, 0);
    fontGrid->addWidget(C.LastNameFontButton, 0, 1);
    fontGrid->addWidget(C.BirthFontButton, 1, 0);
    fontGrid->addWidget(C.DeathFontButton, 1, 1);

    auto* column = new QVBoxLayout;
    column->addWidget(Heading(Heading_));
    column->addWidget(FrameGroup(C.BackgroundColorButton, C.BackgroundMetaButton));
    column->addWidget(MarginGroup(C.SpaceBTop, C.SpaceBLeft, C.SpaceBRight, C.SpaceBBottom));
    column->addWidget(fonts);
    // The stretch at the end takes the spare height and keeps the groups at the top.
    column->addStretch(1);
    QWidget* panel = Panel(Name, column);
    Panels->addWidget(panel);
    return panel;
}

void TLayoutForm::BuildMarriagePanel() {
    MarriageBackgroundColorButton = Named(new QPushButton("Farbe"), "MarriageBackgroundColorButton");
    MarriageBackgroundMetaButton = Named(new QPushButton("Bild"), "MarriageBackgroundMetaButton");
    MarriageSpaceBTop = Spin("MarriageSpaceBTop", 0, 100);
    MarriageSpaceBBottom = Spin("MarriageSpaceBBottom", 0, 100);
    MarriageSpaceBLeft = Spin("MarriageSpaceBLeft", 0, 100);
    MarriageSpaceBRight = Spin("MarriageSpaceBRight", 0, 100);
    MarriageFontButton = Named(new QPushButton("Hochzeit"), "MarriageFontButton");
    MarriageFixedWidth = Named(new QCheckBox("alle Rahmen gleich breit:"), "MarriageFixedWidth");
    // Starts at 0 and not at the usual 1, and reaches 1000 where the other marriage boxes end at
    // 100.
    MarriageWidth = Spin("MarriageWidth", 0, 1000, 0);
    MarriageOverlap = Spin("MarriageOverlap", 0, 100);
    // This combo box and MarriageSymbol are the two built editable, so their text can be typed as
    // well as picked and need not match an item of the list.
    MarriageStyle = Combo(
        "MarriageStyle",
        {"ohne", "Hochzeitsdatum", "Hochzeitsdatum und Ort", "Hochzeitsdatum und Ort auf 2 Zeilen"}, true);
    MarriageSymbol = Combo("MarriageSymbol", MarriageSymbolItems, true);

    auto* grid = new QGridLayout;
    grid->addWidget(Heading("Hochzeit"), 0, 0, 1, 3);
    grid->addWidget(FrameGroup(MarriageBackgroundColorButton, MarriageBackgroundMetaButton), 1, 0, 1, 3);
    // Spans all three columns, like the other groups; the columns matter only for rows 4 and 5,
    // where a number stands beside its caption.
    grid->addWidget(
        MarginGroup(MarriageSpaceBTop, MarriageSpaceBLeft, MarriageSpaceBRight, MarriageSpaceBBottom), 2, 0,
        1, 3);
    grid->addWidget(MarriageFontButton, 3, 0, 1, 3);
    grid->addWidget(MarriageFixedWidth, 4, 0, 1, 2);
    grid->addWidget(MarriageWidth, 4, 2);
    grid->addWidget(new QLabel("Ehe-Rahmen überschneidet Personen"), 5, 0);
    grid->addWidget(MarriageOverlap, 5, 1);
    grid->addWidget(Unit(), 5, 2);
    grid->addWidget(MarriageStyle, 6, 0, 1, 3);
    grid->addWidget(MarriageSymbol, 7, 0, 1, 3);
    grid->setRowStretch(8, 1);
    Panels->addWidget(Panel("PanelMarriage", grid));
}

// Builds the last page, index 4, which matches PartBackground. It has no fonts and no style, only
// the frame buttons and the margins of the sheet.
void TLayoutForm::BuildBackgroundPanel() {
    PageBackgroundColorButton = Named(new QPushButton("Farbe"), "PageBackgroundColorButton");
    PageBackgroundMetaButton = Named(new QPushButton("Bild"), "PageBackgroundMetaButton");
    BackSpaceBTop = Spin("BackSpaceBTop", 0, 500);
    BackSpaceBBottom = Spin("BackSpaceBBottom", 0, 500);
    BackSpaceBLeft = Spin("BackSpaceBLeft", 0, 100);
    BackSpaceBRight = Spin("BackSpaceBRight", 0, 100);

    auto* column = new QVBoxLayout;
    column->addWidget(Heading("Hintergrund"));
    column->addWidget(FrameGroup(PageBackgroundColorButton, PageBackgroundMetaButton));
    column->addWidget(MarginGroup(BackSpaceBTop, BackSpaceBLeft, BackSpaceBRight, BackSpaceBBottom));
    column->addStretch(1);
    Panels->addWidget(Panel("PanelBackground", column));
}

// Builds the window from the inside out: the stack and the preview exist from the initialiser list
// on, then the five pages fill the stack, then the layouts join everything, and last the handlers
// are connected. The initialisers follow the order of the fields in the class, which is the order
// C++ runs them in.
TLayoutForm::TLayoutForm(QWidget* Parent)
    : QDialog(Parent), LayoutList(Named(new QListWidget, "LayoutList")),
      AddLayoutToList(Named(new QPushButton("Layout speichern"), "AddLayoutToList")),
      OKButton(Named(new QPushButton("OK"), "OKButton")), ScrollBox1(Named(new QScrollArea, "ScrollBox1")),
      PaintBox1(new TLayoutPreview(nullptr)), StatusBar1(Named(new QStatusBar, "StatusBar1")),
      Panels(Named(new QStackedWidget, "Panels")) {
    setObjectName("LayoutForm");
    setWindowTitle("Layout");
    setModal(false);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    SampleCouple(); // the preview shows it, and every tree chart measures its rows on it
    LayoutList->setSortingEnabled(true);

    ScrollBox1->setBackgroundRole(QPalette::Base);
    // The Base colour is fixed to white here, so the area around the preview stays white under a
    // dark desktop theme too.
    QPalette white = ScrollBox1->palette();
    white.setColor(QPalette::Base, Qt::white);
    ScrollBox1->setPalette(white);
    // The scroll area becomes the preview's parent and deletes it, which is why the preview is
    // created with a null parent.
    ScrollBox1->setWidget(PaintBox1);
    ScrollBox1->setMinimumSize(260, 220);

    BuildContentPanel();
    // The order of these calls is the page order and has to stay that of TPart: content 0, men 1,
    // women 2, marriage 3, background 4.
    BuildBoxPanel("PanelMale", "Männer", "Male", Male);
    BuildBoxPanel("PanelFemale", "Frauen", "Female", Female);
    BuildMarriagePanel();
    BuildBackgroundPanel();
    // A stack's size hint covers its largest page, so this must wait until all five are added. The
    // fixed width keeps the preview from changing size when another page is shown.
    Panels->setFixedWidth(Panels->sizeHint().width());

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel("verfügbare Layouts:"));
    left->addWidget(LayoutList, 1);
    left->addWidget(AddLayoutToList);
    left->addWidget(OKButton);
    // The list is as wide as the save button below it needs, plus 20 pixels, so it follows the
    // caption and the font.
    LayoutList->setFixedWidth(AddLayoutToList->sizeHint().width() + 20);
    auto* preview = new QVBoxLayout;
    preview->addWidget(new QLabel("Vorschau:"));
    preview->addWidget(ScrollBox1, 1);
    auto* row = new QHBoxLayout;
    row->addLayout(left);
    row->addLayout(preview, 1);
    row->addWidget(Panels);
    auto* window = new QVBoxLayout(this);
    // Without outer margins the status bar reaches the window's edges; the body widget's own
    // layout still keeps its usual margins around the rest.
    window->setContentsMargins(0, 0, 0, 0);
    auto* body = new QWidget;
    body->setLayout(row);
    window->addWidget(body, 1);
    window->addWidget(StatusBar1);

    resize(1000, 470);
    OKButton->setDefault(true); // once it is in the window, so that it is the window's default
    // All controls must exist by now, as they are what gets connected. Coming last also means that
    // the start values set while building reach no handler.
    ConnectHandlers();
    LayoutForm = this;
}
