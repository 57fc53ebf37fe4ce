// The four panes of the person window, stacked from the top: parents, person,
// partnerships, children.

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QVBoxLayout>

#include <limits>

#include "controls/ColorBitBtn.h"
#include "controls/ColorComCtls.h"
#include "controls/RichEditLine.h"
#include "editing/common/DateField.h"
#include "editing/common/RecordItems.h"
#include "editing/person/IndiForm.h"
#include "platform/Components.h"
#include "shell/Translate.h"

namespace {
// A colour given as blue, green, red bytes.
QColor Bgr(quint32 C) {
    // The lowest byte is red: 0xFF0064 gives red 0x64, green 0 and blue 0xFF, and a short value
    // such as 0x9D is a pure red.
    return QColor(C & 0xFF, (C >> 8) & 0xFF, (C >> 16) & 0xFF);
}

const QColor PersonHeading = Bgr(0x808000);
const QColor ParentsHeading = Bgr(0xFF0064);
const QColor ParentsNames = Bgr(0x800032);
// The same value as PartnershipsHeadingColor, which heads the dialog for choosing a partner;
// ChildrenHeading likewise equals ChildrenHeadingColor. Change them together to keep the dialogs
// in the colours of their panes.
const QColor PartnershipsHeading = Bgr(0x9D);
const QColor PartnershipsText = Bgr(0x4E);
const QColor ChildrenHeading = Bgr(0x8000);
const QColor ChildrenNames = Bgr(0x4000);

// Height of the buttons, and width too for those with a glyph. Other sizes here build on it, such
// as the height of OtherParents.
constexpr int ButtonSize = 23;
// Also the width of the MarriageStatus button, which stands in the same grid column as the day
// edits.
constexpr int DayWidth = 150;

// Sets two roles because the widgets differ: labels draw with WindowText, lists and line edits
// with Text. The rest of the palette is kept by changing a copy.
void SetTextColor(QWidget* W, const QColor& C) {
    QPalette p = W->palette();
    p.setColor(QPalette::WindowText, C);
    p.setColor(QPalette::Text, C);
    W->setPalette(p);
}

void SetBold(QWidget* W) {
    QFont f = W->font();
    f.setBold(true);
    W->setFont(f);
}

// A default QColor is invalid and means that the label keeps the colour it inherits. No text is
// set here, merely name and tag.
QLabel* Label(QWidget* Parent, const char* Name, int Tag, const QColor& Color = {}) {
    auto* l = Named(new QLabel(Parent), Name, Tag);
    if (Color.isValid())
        SetTextColor(l, Color);
    return l;
}

QLineEdit* Edit(QWidget* Parent, const char* Name, int Tag) {
    auto* e = Named(new QLineEdit(Parent), Name, Tag);
    // The default limit of QLineEdit is 32767 characters, beyond which text is cut off.
    e->setMaxLength(std::numeric_limits<int>::max()); // names and places are kept whole
    return e;
}

QListWidget* List(QWidget* Parent, const char* Name, const QColor& Color = {}) {
    auto* l = Named(new QListWidget(Parent), Name);
    if (Color.isValid())
        SetTextColor(l, Color);
    return l;
}

// Base of the captioned and the glyph buttons alike; the height is fixed here, the width is left
// to the caller.
TVelkColorBitBtn* CaptionButton(QWidget* Parent, const char* Name, int Tag, const QString& Caption) {
    auto* b = Named(new TVelkColorBitBtn(Parent), Name, Tag);
    b->SetColor(TIndiForm::FaceColor);
    b->setText(Caption);
    b->setFixedHeight(ButtonSize);
    return b;
}

QFrame* Pane(QWidget* Parent, const char* Name) {
    auto* p = Named(new QFrame(Parent), Name);
    p->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // Child widgets do not paint their own background by default; with this the pane fills itself
    // from the window colour of the palette.
    p->setAutoFillBackground(true);
    return p;
}

// The sheet is created without a parent, and addTab makes it a child of the page control. The tab
// gets an empty caption at this point.
TVelkColorTabSheet* Sheet(TVelkColorPageControl* Pages, const char* Name, int Tag) {
    auto* s = Named(new TVelkColorTabSheet, Name, Tag);
    s->SetColor(TIndiForm::FaceColor);
    Pages->addTab(s, QString());
    return s;
}

TVelkColorPageControl* Pages(QWidget* Parent, const char* Name) {
    auto* p = Named(new TVelkColorPageControl(Parent), Name);
    p->SetColor(TIndiForm::FaceColor);
    return p;
}

// The buttons already have their parent; the column just arranges them. The stretch at the end
// keeps them together at the top when the list beside them is higher.
QVBoxLayout* ButtonColumn(const std::initializer_list<QWidget*>& Buttons) {
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    for (QWidget* b : Buttons)
        column->addWidget(b);
    column->addStretch();
    return column;
}
} // namespace

// Shared by the window, its buttons and sheets, and also handed to the note, media and event
// editors opened from here.
const QColor TIndiForm::FaceColor(175, 182, 209);

TVelkColorBitBtn* TIndiForm::GlyphButton(QWidget* Parent, const char* Name, int Tag, TIndiGlyph Glyph) {
    auto* b = CaptionButton(Parent, Name, Tag, QString());
    b->SetGlyph(IndiGlyph(Glyph));
    b->SetNumGlyphs(2);
    // As wide as CaptionButton made it high, so the button is square, 23 by 23.
    b->setFixedWidth(ButtonSize);
    return b;
}

// A pane's column of rows, headed by its bold title.
QVBoxLayout* TIndiForm::PaneColumn(QWidget* Pane, const char* HeadingName, int Tag, const QColor& Color,
                                   int Spacing) {
    // Passing the pane installs the layout on it, so a pane can go through here just once. The
    // heading takes the first row; callers append theirs below it.
    auto* column = new QVBoxLayout(Pane);
    column->setContentsMargins(6, 4, 6, 6);
    column->setSpacing(Spacing);
    QLabel* heading = Label(Pane, HeadingName, Tag, Color);
    SetBold(heading);
    column->addWidget(heading);
    return column;
}

// Builds the father's or the mother's row from one pattern. The returned record is what
// ConnectFamilyPanes later connects, and its IsFather tells the shared handlers which parent is
// meant.
TIndiForm::TParentRow TIndiForm::BuildParentRow(QGridLayout* Grid, int Row, bool IsFather) {
    // Works because the grid was installed on the pane when it was created; a grid not yet
    // installed would give null here.
    QWidget* pane = Grid->parentWidget();
    const QString who = IsFather ? "Father" : "Mother";
    // The three buttons count up from here: 3210 to 3212 for the father, 3220 to 3222 for the
    // mother.
    const int firstTag = IsFather ? 3210 : 3220;
    // The pointer from qPrintable lasts until the end of the statement, so it is used directly in
    // the call and not kept in a variable.
    QLabel* heading = Label(pane, qPrintable("Label" + who), IsFather ? 5000 : 5001, ParentsHeading);
    SetBold(heading);
    TParentRow row;
    row.IsFather = IsFather;
    row.Name = Label(pane, qPrintable(who), 0, ParentsNames);
    row.Name->installEventFilter(this); // a double click goes to the parent
    row.Select = GlyphButton(pane, qPrintable("ButtonSelect" + who), firstTag, TIndiGlyph::Select);
    row.Goto = GlyphButton(pane, qPrintable("ButtonGoto" + who), firstTag + 1, TIndiGlyph::Goto);
    row.Delete = GlyphButton(pane, qPrintable("ButtonDelete" + who), firstTag + 2, TIndiGlyph::Delete);
    row.Relation = CaptionButton(pane, qPrintable(who + "Relation"), 0, QString());
    row.Relation->setFixedWidth(110);
    // The order of the names matters, because an item's place in the list decides its number: the
    // first gets the base, the fifth the base plus 4.
    row.RelationMenu =
        IsFather ? BuildChoiceMenu("FatherRelationMenu",
                                   {"unbekannt1", "lei1", "adoptiert1", "Pflegevater1", "Stief1"},
                                   FatherRelationTextBase)
                 : BuildChoiceMenu("MotherRelationMenu",
                                   {"unbekannt2", "MenuItem1", "MenuItem2", "Pflegemutter1", "MenuItem3"},
                                   MotherRelationTextBase);
    // Fills columns 0 to 5 in the order of the list. BuildParentsPane counts on this: it stretches
    // column 1, the name, and puts its own widgets into columns 6 and 7.
    int column = 0;
    for (QWidget* w :
         std::initializer_list<QWidget*>{heading, row.Name, row.Select, row.Goto, row.Delete, row.Relation})
        Grid->addWidget(w, Row, column++);
    return row;
}

// The items' captions are the texts of their numbers, from FirstTag on.
QMenu* TIndiForm::BuildChoiceMenu(const char* Name, std::initializer_list<const char*> ItemNames,
                                  int FirstTag) {
    auto* menu = Named(new QMenu(this), Name);
    int tag = FirstTag;
    for (const char* item : ItemNames) {
        QAction* action = menu->addAction(Text(tag));
        action->setObjectName(item);
        // The number does double duty, as the caption's text and as the choice itself.
        // MarriageStatusMenuClick subtracts the base again, so the third item, tagged base plus 2,
        // gives status 2; inserting an item in the middle would shift the meaning of those after
        // it.
        SetTag(action, tag++);
    }
    return menu;
}

// The captions are fixed, in every language.
void TIndiForm::BuildEditMenu(QListWidget* List, const char* Name,
                              const std::array<const char*, 3>& ItemNames,
                              const std::array<const char*, 3>& Captions,
                              const std::array<void (TIndiForm::*)(), 3>& Handlers) {
    auto* menu = Named(new QMenu(this), Name);
    // The three arrays run in parallel: entry i of each describes the same item.
    for (int i = 0; i < 3; ++i) {
        QAction* action = menu->addAction(QString::fromUtf8(Captions[i]));
        action->setObjectName(ItemNames[i]);
        // The handlers take no arguments, so the checked flag that triggered() carries is dropped.
        connect(action, &QAction::triggered, this, Handlers[i]);
    }
    // With this policy the list emits customContextMenuRequested instead of handling the request
    // itself; without it the menu would not open.
    List->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scrolling widget reports the position relative to its viewport, so the viewport does the
    // conversion to the screen. The menu is the context object, which ends the connection if the
    // menu is destroyed.
    connect(List, &QWidget::customContextMenuRequested, menu,
            [List, menu](const QPoint& At) { menu->popup(List->viewport()->mapToGlobal(At)); });
}

void TIndiForm::BuildParentsPane(QWidget* Pane) {
    auto* grid = new QGridLayout(Pane);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    // ConnectFamilyPanes captures references to these two entries, so the array must not be filled
    // anew or reordered once the signals are connected.
    ParentRows = {BuildParentRow(grid, 0, true), BuildParentRow(grid, 1, false)};
    // The column of the parents' names takes the width that the buttons leave.
    grid->setColumnStretch(1, 1);

    // Further parent families take the place of the button that offers them.
    MoreParents = CaptionButton(Pane, "MoreParents", 3233, "-");
    // Shares its place with the list added below, which covers rows 0 and 1 of the same column;
    // the two are meant to be shown in turn.
    grid->addWidget(MoreParents, 0, 6, Qt::AlignTop);
    OtherParents = List(Pane, "OtherParents", ParentsNames);
    // As high as the two parent rows: two buttons of 23 and the vertical spacing of 2 make 48.
    OtherParents->setFixedHeight(2 * ButtonSize + 2);
    OtherParents->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // it hid the second line
    FitOtherParents();
    grid->addWidget(OtherParents, 0, 6, 2, 1);
    // Add stands beside the father's row and Delete beside the mother's, both to the right of the
    // list. They start hidden together with it, leaving MoreParents in view.
    AddParents = GlyphButton(Pane, "AddParents", 3230, TIndiGlyph::Add);
    DeleteParents = GlyphButton(Pane, "DeleteParents", 3232, TIndiGlyph::Delete);
    grid->addWidget(AddParents, 0, 7);
    grid->addWidget(DeleteParents, 1, 7);
    for (QWidget* w : std::initializer_list<QWidget*>{OtherParents, AddParents, DeleteParents})
        w->hide();
}

// Builds label, day, place and detail button for one principal event and returns its kind with the
// two edits. ShowMarriage and MarriagesClick go through such records to show and store events, and
// DropAreaOf to recognise the place edits.
TIndiForm::TPrincipalEvent TIndiForm::BuildEventRow(QGridLayout* Grid, int Row, int InNumber,
                                                    const TEventRow& Spec, const QColor& TextColor) {
    QWidget* sheet = Grid->parentWidget();
    const QString name = Spec.Name;
    QLabel* label = Label(sheet, qPrintable("Label" + name), Spec.LabelTag, TextColor);
    QLineEdit* day = Edit(sheet, qPrintable(name + "Day"), Spec.DayTag);
    day->setFixedWidth(DayWidth);
    // textChanged, unlike textEdited, also comes when the program sets the text, so the marking is
    // not limited to what the user types.
    connect(day, &QLineEdit::textChanged, day, [day] { MarkDateField(day); });
    // Lets a shortcut in the label's caption move the focus to the day edit.
    label->setBuddy(day);
    QLineEdit* location = Edit(sheet, qPrintable(name + "Location"), Spec.LocationTag);
    // Comes when the user leaves the edit or presses Enter, not at each letter.
    connect(location, &QLineEdit::editingFinished, this, &TIndiForm::LocationExit);
    Grid->addWidget(label, Row, 0);
    Grid->addWidget(day, Row, 1);
    // The labels between day and place share tag 5049, so the number in the name is what tells
    // them apart.
    Grid->addWidget(Label(sheet, qPrintable(QString("LabelIn%1").arg(InNumber)), 5049, TextColor), Row, 2);
    Grid->addWidget(location, Row, 3);
    auto* detail = GlyphButton(sheet, qPrintable(name + "Detail"), Spec.DetailTag, TIndiGlyph::Detail);
    // The kind is copied into the function because Spec refers to an array local to the caller,
    // which is gone when the button is clicked.
    connect(detail, &QPushButton::clicked, this, [this, kind = Spec.Kind] { EditFirstEvent(kind); });
    Grid->addWidget(detail, Row, 4);
    return {Spec.Kind, day, location};
}

// Makes a sheet with a list and its add, edit and delete buttons. Just the list is returned;
// callers find the buttons by name afterwards.
QListWidget* TIndiForm::BuildListSheet(TVelkColorPageControl* Pages, const char* SheetName, int SheetTag,
                                       const char* ListName, const std::array<const char*, 3>& ButtonNames,
                                       int FirstTag) {
    TVelkColorTabSheet* sheet = Sheet(Pages, SheetName, SheetTag);
    auto* row = new QHBoxLayout(sheet);
    row->setContentsMargins(4, 4, 4, 4);
    QListWidget* list = List(sheet, ListName);
    row->addWidget(list, 1);
    // The buttons are created in the order written, as a braced list guarantees, and take FirstTag
    // and the two numbers after it: 3260, 3261 and 3262 for events. Both page controls pass the
    // same first numbers, so the names and not the tags identify a button.
    row->addLayout(ButtonColumn({GlyphButton(sheet, ButtonNames[0], FirstTag, TIndiGlyph::Add),
                                 GlyphButton(sheet, ButtonNames[1], FirstTag + 1, TIndiGlyph::Edit),
                                 GlyphButton(sheet, ButtonNames[2], FirstTag + 2, TIndiGlyph::Delete)}));
    return list;
}

// Builds the names and gender at the top and the page control with dates, events, notes and media
// below. The partnerships pane repeats the pattern of its sheets.
void TIndiForm::BuildPersonPane(QWidget* Pane) {
    QVBoxLayout* column = PaneColumn(Pane, "LabelPerson", 5010, PersonHeading, 4);

    auto* names = new QGridLayout;
    names->setHorizontalSpacing(4);
    names->setVerticalSpacing(3);
    Lastname = Edit(Pane, "Lastname", 6011);
    QLabel* lastLabel = Label(Pane, "LabelLastName", 5011);
    lastLabel->setBuddy(Lastname);
    FirstName = Named(new TRichEditLine(Pane), "FirstName", 6012);
    // Underlining is not among these attributes; it has its own button beside the edit.
    FirstName->SetForcedAttributes(caBold | caColor | caFace | caItalic | caSize | caStrikeOut);
    QLabel* firstLabel = Label(Pane, "LabelFirstnames", 5012);
    firstLabel->setBuddy(FirstName);
    ButtonUnderlineName = GlyphButton(Pane, "ButtonUnderlineName", 3202, TIndiGlyph::Underline);
    Gender = Named(new TVelkColorBitBtn(Pane), "Gender", 3201);
    Gender->SetColor(FaceColor);
    // Twice the height of a normal button, since it spans the two name rows.
    Gender->setFixedSize(46, 46);
    connect(Gender, &QPushButton::clicked, this, &TIndiForm::GenderClick);
    names->addWidget(lastLabel, 0, 0);
    names->addWidget(Lastname, 0, 1, 1, 2);
    names->addWidget(firstLabel, 1, 0);
    names->addWidget(FirstName, 1, 1);
    names->addWidget(ButtonUnderlineName, 1, 2);
    names->addWidget(Gender, 0, 3, 2, 1, Qt::AlignRight | Qt::AlignVCenter);
    names->setColumnStretch(1, 1);
    // Ten more than the width of the gender button, which is aligned to the right, so a gap stays
    // between it and the names.
    names->setColumnMinimumWidth(3, 56);
    column->addLayout(names);

    IndiPageControl = Pages(Pane, "IndiPageControl");
    IndiPageControl->setFixedHeight(150);
    TVelkColorTabSheet* dates = Sheet(IndiPageControl, "SheetDates", 5040);
    auto* grid = new QGridLayout(dates);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    // The order of the rows is the order in PersonEvents and on the sheet. The names are prefixes:
    // "Birth" yields LabelBirth, BirthDay, BirthLocation and BirthDetail.
    const TEventRow rows[] = {{"Birth", EventKind::Birth, 5041, 6041, 6051, 3290},
                              {"Christening", EventKind::Christening, 5042, 6042, 6052, 3291},
                              {"Death", EventKind::Death, 5043, 6043, 6053, 3292},
                              {"Burial", EventKind::Burial, 5044, 6044, 6054, 3293}};
    // The rows are numbered from 1, giving LabelIn1 to LabelIn4; the partnership's rows go on with
    // 5 and 6. The empty colour leaves these labels in the inherited one.
    for (int i = 0; i < 4; ++i)
        PersonEvents[i] = BuildEventRow(grid, i, i + 1, rows[i], {});
    grid->setColumnStretch(3, 1);

    IndiEvents = BuildListSheet(IndiPageControl, "SheetFacts", 5050, "IndiEvents",
                                {"IndiAddEvent", "IndiEditEvent", "IndiDeleteEvent"}, 3260);
    // Kept as members because they are switched on and off later, whereas the add button is needed
    // once, for its connection below.
    IndiEditEvent = findChild<TVelkColorBitBtn*>("IndiEditEvent");
    IndiDeleteEvent = findChild<TVelkColorBitBtn*>("IndiDeleteEvent");
    connect(IndiEvents, &QListWidget::itemSelectionChanged, this, &TIndiForm::IndiEventsClick);
    connect(IndiEvents, &QListWidget::itemDoubleClicked, this, &TIndiForm::IndiEventsDblClick);
    // The button and the double click on a line share one handler, which therefore has to work
    // from the selected line.
    connect(IndiEditEvent, &QPushButton::clicked, this, &TIndiForm::IndiEventsDblClick);
    connect(findChild<TVelkColorBitBtn*>("IndiAddEvent"), &QPushButton::clicked, this,
            &TIndiForm::IndiAddEventClick);
    connect(IndiDeleteEvent, &QPushButton::clicked, this, &TIndiForm::IndiDeleteEventClick);
    // The notes and media sheets are not connected here; ConnectLinkPages does that for both page
    // controls.
    IndiNotes = BuildListSheet(IndiPageControl, "SheetNotes", 5200, "IndiNotes",
                               {"IndiAddNote", "IndiEditNote", "IndiDeleteNote"}, 3270);
    IndiDocuments = BuildListSheet(IndiPageControl, "SheetMedia", 5300, "IndiDocuments",
                                   {"IndiAddMultimedia", "IndiEditMedia", "IndiDeleteMultimedia"}, 3280);
    column->addWidget(IndiPageControl);
}

void TIndiForm::BuildPartnershipsPane(QWidget* Pane) {
    QVBoxLayout* column = PaneColumn(Pane, "LabelMarriages", 5020, PartnershipsHeading, 3);
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    // Fixed in width, so that the page control beside it gets the rest of the row.
    Marriages = List(Pane, "Marriages", PartnershipsText);
    Marriages->setFixedWidth(250);
    ShowLinesWhole(Marriages);
    row->addWidget(Marriages);
    ButtonAddMarriage = GlyphButton(Pane, "ButtonAddMarriage", 3240, TIndiGlyph::Add);
    ButtonDeleteMarriage = GlyphButton(Pane, "ButtonDeleteMarriage", 3242, TIndiGlyph::Delete);
    ButtonGotoMarried = GlyphButton(Pane, "ButtonGotoMarried", 3241, TIndiGlyph::Goto);
    row->addLayout(ButtonColumn({ButtonAddMarriage, ButtonDeleteMarriage, ButtonGotoMarried}));
    // The handlers are those of the buttons, so a command from the menu does the same as the
    // button, including its tests for a missing selection.
    BuildEditMenu(Marriages, "MenuEditMarriages",
                  {"MenuGotoMarried", "MenuAddMarriage", "MenuDeleteMarriage"},
                  {"zum Partner wechseln", "Partner hinzufügen", "Partner löschen"},
                  {&TIndiForm::ButtonGotoMarriedClick, &TIndiForm::ButtonAddMarriageClick,
                   &TIndiForm::ButtonDeleteMarriageClick});

    TVelkColorPageControl* pages = MarriagePageControl = Pages(Pane, "MarriagePageControl");
    // Kept as a member because ShowMarriage goes back to this sheet when no partnership is
    // selected.
    TVelkColorTabSheet* dates = SheetMDates = Sheet(pages, "SheetMDates", 5040);
    auto* grid = new QGridLayout(dates);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    const TEventRow rows[] = {{"Marriage", EventKind::Marriage, 5045, 6045, 6055, 3294},
                              {"Divorce", EventKind::Divorce, 5046, 6046, 6056, 3295}};
    // Starts at 5 to follow the person's four rows. The names LabelIn5 and LabelIn6 that result
    // are looked up below, so a fifth row for the person would mean changing both places.
    for (int i = 0; i < 2; ++i)
        PartnershipEvents[i] = BuildEventRow(grid, i, i + 5, rows[i], PartnershipsText);
    QLabel* statusLabel = Label(dates, "LabelMarriageStatus", 5047, PartnershipsText);
    grid->addWidget(statusLabel, 2, 0);
    // Has no caption yet: ShowMarriage sets it from the partnership's status, and
    // MarriageStatusMenuClick from the chosen item.
    MarriageStatus = CaptionButton(dates, "MarriageStatus", 0, QString());
    MarriageStatus->setFixedWidth(DayWidth);
    grid->addWidget(MarriageStatus, 2, 1);
    // The item order has to follow the values of TMarriageStatus, since the handler casts the
    // item's offset from the base to that type.
    MarriageStatusMenu = BuildChoiceMenu(
        "MarriageStatusMenu", {"unbekannt3", "verheiratet1", "unverheiratet1"}, MarriageStatusTextBase);
    grid->setColumnStretch(3, 1);
    // Row 3 is empty and takes the spare height, which keeps the three rows above together at the
    // top.
    grid->setRowStretch(3, 1);
    // ShowMarriage enables and disables these with the selection. They are found by name, so both
    // event rows must have been built by now; a wrong name would put a null into the list, which
    // that loop follows without a test.
    MarriageLabels = {findChild<QLabel*>("LabelMarriage"),
                      findChild<QLabel*>("LabelDivorce"),
                      findChild<QLabel*>("LabelIn5"),
                      findChild<QLabel*>("LabelIn6"),
                      statusLabel,
                      findChild<QWidget*>("MarriageDetail"),
                      findChild<QWidget*>("DivorceDetail")};
    MarriageEvents = BuildListSheet(pages, "SheetMFacts", 5050, "MarriageEvents",
                                    {"MarriageAddEvent", "MarriageEditEvent", "MarriageDeleteEvent"}, 3260);
    // MarriageEventsClick enables these two according to the selected line, and FillMarriageLists
    // disables them after a refill.
    MarriageEditEvent = findChild<TVelkColorBitBtn*>("MarriageEditEvent");
    MarriageDeleteEvent = findChild<TVelkColorBitBtn*>("MarriageDeleteEvent");
    // The names here must keep the prefix "Marriage", from which ConnectLinkPages puts together
    // the names of the add buttons.
    MarriageNotes = BuildListSheet(pages, "SheetMNotes", 5200, "MarriageNotes",
                                   {"MarriageAddNote", "MarriageEditNote", "MarriageDeleteNote"}, 3270);
    MarriageDocuments =
        BuildListSheet(pages, "SheetMMedia", 5300, "MarriageDocuments",
                       {"MarriageAddMultimedia", "MarriageEditMedia", "MarriageDeleteMultimedia"}, 3280);
    row->addWidget(pages, 1);
    column->addLayout(row);
    // Fixes the height of the whole pane, heading included, unlike the person pane, where the page
    // control alone is fixed.
    Pane->setFixedHeight(150);
}

// Lays out the children's list with its buttons and a context menu that calls the same handlers.
// The signals of the list and of the visible buttons are connected later, in ConnectFamilyPanes.
void TIndiForm::BuildChildrenPane(QWidget* Pane) {
    QVBoxLayout* column = PaneColumn(Pane, "LabelChildren", 5030, ChildrenHeading, 3);
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    Children = List(Pane, "Children", ChildrenNames);
    row->addWidget(Children, 1);
    auto* check = CaptionButton(Pane, "VelkColorBitBtn1", 0, "Check");
    check->hide();
    connect(check, &QPushButton::clicked, this, &TIndiForm::VelkColorBitBtn1Click);
    ButtonAddChild = GlyphButton(Pane, "ButtonAddChild", 3250, TIndiGlyph::Add);
    ButtonDeleteChild = GlyphButton(Pane, "ButtonDeleteChild", 3252, TIndiGlyph::Delete);
    ButtonGotoChild = GlyphButton(Pane, "ButtonGotoChild", 3251, TIndiGlyph::Goto);
    row->addLayout(ButtonColumn({ButtonAddChild, ButtonDeleteChild, ButtonGotoChild, check}));
    BuildEditMenu(Children, "MenuEditChildren", {"MenuGotoChild", "MenuAddChild", "MenuDeleteChild"},
                  {"zum Kind wechseln", "Kind hinzufügen", "Kind löschen"},
                  {&TIndiForm::ButtonGotoChildClick, &TIndiForm::ButtonAddChildClick,
                   &TIndiForm::ButtonDeleteChildClick});
    column->addLayout(row);
    Pane->setFixedHeight(110);
}

// Builds the window in a fixed order: colours, panes, connections, drops, and the size at the end.
// The later steps use members and object names that the pane builders set, so they cannot be moved
// ahead of them.
void TIndiForm::BuildWindow() {
    // Set on the window before the panes exist; they inherit these colours unless they set their
    // own.
    QPalette p = palette();
    p.setColor(QPalette::Window, FaceColor);
    p.setColor(QPalette::Button, FaceColor);
    setPalette(p);
    setAutoFillBackground(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The order of the array is the order from top to bottom. The names count too, as SetUpDrops
    // and DropAreaOf look for Panel2 and Panel3.
    QWidget* panes[] = {Pane(this, "Panel1"), Pane(this, "Panel2"), Pane(this, "Panel3"),
                        Pane(this, "Panel4")};
    BuildParentsPane(panes[0]);
    BuildPersonPane(panes[1]);
    BuildPartnershipsPane(panes[2]);
    BuildChildrenPane(panes[3]);
    for (QWidget* pane : panes)
        column->addWidget(pane);
    // From here on the panes are complete, so the steps that connect and register widgets find
    // them.
    ConnectFamilyPanes();
    ConnectLinkPages();
    SetUpDrops();
    SetUpEditingAids();
    setFixedWidth(700);
    // Taken last, when the layout knows the contents of the panes; a size hint asked for earlier
    // would be too small.
    setFixedHeight(sizeHint().height());
}

// The lists' selections are changed by the fills with their signals blocked,
// so these handlers see only the user's clicks and keys.
void TIndiForm::ConnectFamilyPanes() {
    for (const TParentRow& row : ParentRows) {
        // The reference captured is to the entry in ParentRows itself, not to the loop variable,
        // so it stays good as long as the array does.
        connect(row.Select, &QPushButton::clicked, this, [this, &row] { SelectParentClick(row); });
        connect(row.Goto, &QPushButton::clicked, this, [this, &row] { GotoParentClick(row); });
        connect(row.Delete, &QPushButton::clicked, this, [this, &row] { DeleteParentClick(row); });
        connect(row.Relation, &QPushButton::clicked, this, [this, &row] { RelationClick(row); });
        connect(row.RelationMenu, &QMenu::triggered, this,
                [this, &row](QAction* Item) { RelationMenuClick(row, Item); });
    }
    connect(MoreParents, &QPushButton::clicked, this, &TIndiForm::MoreParentsClick);
    connect(OtherParents, &QListWidget::itemSelectionChanged, this, &TIndiForm::OtherParentsClick);
    connect(AddParents, &QPushButton::clicked, this, &TIndiForm::AddParentsClick);
    connect(DeleteParents, &QPushButton::clicked, this, &TIndiForm::DeleteParentsClick);

    // On a change of line MarriagesClick first stores the dates typed for the partnership shown
    // before. FillMarriages blocks this signal and calls ShowMarriage itself, which skips that
    // storing.
    connect(Marriages, &QListWidget::itemSelectionChanged, this, &TIndiForm::MarriagesClick);
    connect(Marriages, &QListWidget::itemDoubleClicked, this, &TIndiForm::ButtonGotoMarriedClick);
    connect(ButtonGotoMarried, &QPushButton::clicked, this, &TIndiForm::ButtonGotoMarriedClick);
    connect(ButtonAddMarriage, &QPushButton::clicked, this, &TIndiForm::ButtonAddMarriageClick);
    connect(ButtonDeleteMarriage, &QPushButton::clicked, this, &TIndiForm::ButtonDeleteMarriageClick);
    connect(MarriageStatus, &QPushButton::clicked, this, &TIndiForm::MarriageStatusClick);
    connect(MarriageStatusMenu, &QMenu::triggered, this, &TIndiForm::MarriageStatusMenuClick);
    // Sets the edit and delete buttons for the selected event; the other sheets of this page
    // control have their own handler, LinkListsClick.
    connect(MarriageEvents, &QListWidget::itemSelectionChanged, this, &TIndiForm::MarriageEventsClick);
    connect(MarriageDeleteEvent, &QPushButton::clicked, this, &TIndiForm::MarriageDeleteEventClick);
    connect(MarriageEvents, &QListWidget::itemDoubleClicked, this, &TIndiForm::MarriageEventsDblClick);
    connect(MarriageEditEvent, &QPushButton::clicked, this, &TIndiForm::MarriageEventsDblClick);
    // The add button is not kept as a member, so it is looked up by name for this one connection.
    connect(findChild<TVelkColorBitBtn*>("MarriageAddEvent"), &QPushButton::clicked, this,
            &TIndiForm::MarriageAddEventClick);

    // Affects the delete button alone; the button for going to a child is set by FillChildren,
    // according to whether there are children.
    connect(Children, &QListWidget::itemSelectionChanged, this, &TIndiForm::ChildrenClick);
    connect(Children, &QListWidget::itemDoubleClicked, this, &TIndiForm::ButtonGotoChildClick);
    connect(ButtonGotoChild, &QPushButton::clicked, this, &TIndiForm::ButtonGotoChildClick);
    connect(ButtonAddChild, &QPushButton::clicked, this, &TIndiForm::ButtonAddChildClick);
    connect(ButtonDeleteChild, &QPushButton::clicked, this, &TIndiForm::ButtonDeleteChildClick);
}
