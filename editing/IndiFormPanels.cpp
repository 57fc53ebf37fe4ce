// The four panes of the person window, stacked from the top: parents, person,
// partnerships, children.

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include <limits>

#include "controls/ColorBitBtn.h"
#include "controls/ColorComCtls.h"
#include "controls/RichEditLine.h"
#include "editing/IndiForm.h"
#include "shell/Translate.h"

namespace {
// A colour given as blue, green, red bytes.
QColor Bgr(quint32 C) {
    // The lowest byte is red, the reverse of the usual RGB notation: 0xFF0064 gives red 100, green
    // 0, blue 255.
    return QColor(C & 0xFF, (C >> 8) & 0xFF, (C >> 16) & 0xFF);
}

const QColor PersonHeading = Bgr(0x808000);
const QColor ParentsHeading = Bgr(0xFF0064);
const QColor ParentsNames = Bgr(0x800032);
// The leading zero bytes are left out from here on: 0x9D is red 157 with no green or blue, 0x8000
// further down is green 128 alone.
const QColor PartnershipsHeading = Bgr(0x9D);
const QColor PartnershipsText = Bgr(0x4E);
const QColor ChildrenHeading = Bgr(0x8000);
const QColor ChildrenNames = Bgr(0x4000);

constexpr int ButtonSize = 23;
constexpr int DayWidth = 150;

// Labels draw with WindowText and lists with Text, so setting both lets one helper serve either.
// Without a colour group, setColor changes all groups, the disabled one included, so the colours
// also hold in the panes that BuildWindow disables.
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

// Gives a widget the object name by which findChild can reach it and, for a Tag above 0, its tag.
// Tag 0 means no tag. Tags repeat within the window (5040 and 3260 both occur in the person pane
// and in the partnerships pane), so a single widget has to be looked up by name. Returning the
// derived type lets callers wrap the constructor call.
template <class T> T* Named(T* W, const char* Name, int Tag = 0) {
    W->setObjectName(Name);
    if (Tag > 0)
        SetTag(W, Tag);
    return W;
}

// A default-constructed QColor is invalid and leaves the label in the palette's own colour; the
// person's event rows use this by passing {}.
QLabel* Label(QWidget* Parent, const char* Name, int Tag, const QColor& Color = {}) {
    auto* l = Named(new QLabel(Parent), Name, Tag);
    if (Color.isValid())
        SetTextColor(l, Color);
    return l;
}

QLineEdit* Edit(QWidget* Parent, const char* Name, int Tag) {
    auto* e = Named(new QLineEdit(Parent), Name, Tag);
    // QLineEdit stops at 32767 characters by default and would cut a longer text.
    e->setMaxLength(std::numeric_limits<int>::max()); // names and places are kept whole
    return e;
}

QListWidget* List(QWidget* Parent, const char* Name, const QColor& Color = {}) {
    auto* l = Named(new QListWidget(Parent), Name);
    if (Color.isValid())
        SetTextColor(l, Color);
    return l;
}

// Fixes only the height; the width follows the caption unless the caller fixes it too, as
// GlyphButton and the relation and status buttons do.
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
    // A plain child widget paints no background of its own; with this the pane fills itself with
    // the Window colour it inherits from the form.
    p->setAutoFillBackground(true);
    return p;
}

// The sheet starts without a parent and joins the form's widget tree through addTab. The order of
// the calls is the order of the tabs. The tab text is empty here.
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

// Stacks buttons that already have a parent. The returned layout has no owner yet, so the caller
// must add it to another layout. The stretch at the end takes the spare height and keeps the
// buttons together at the top.
QVBoxLayout* ButtonColumn(const std::initializer_list<QWidget*>& Buttons) {
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    for (QWidget* b : Buttons)
        column->addWidget(b);
    column->addStretch();
    return column;
}
} // namespace

const QColor TIndiForm::FaceColor(175, 182, 209);

// A square button of 23 x 23: CaptionButton fixes the height, and the width is fixed here. The
// glyph pixmap holds the enabled and the disabled image side by side, hence the count of 2.
TVelkColorBitBtn* TIndiForm::GlyphButton(QWidget* Parent, const char* Name, int Tag, TIndiGlyph Glyph) {
    auto* b = CaptionButton(Parent, Name, Tag, QString());
    b->SetGlyph(IndiGlyph(Glyph));
    b->SetNumGlyphs(2);
    b->setFixedWidth(ButtonSize);
    return b;
}

void TIndiForm::BuildParentsPane(QWidget* Pane) {
    auto* grid = new QGridLayout(Pane);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    // Fills one grid row for a parent: heading, name, select, goto, delete, relation. The name
    // label and the goto button are handed back through the reference parameters into the form's
    // members. The three buttons take consecutive tags, so a FirstTag of 3210 gives 3210, 3211 and
    // 3212.
    auto parent = [&](int Row, const char* Heading, int Tag, QLabel*& Name, const char* NameName,
                      std::array<const char*, 3> Buttons, int FirstTag, TVelkColorBitBtn*& Goto,
                      const char* Relation) {
        QLabel* heading = Label(Pane, Heading, Tag, ParentsHeading);
        SetBold(heading);
        grid->addWidget(heading, Row, 0);
        Name = Label(Pane, NameName, 0, ParentsNames);
        grid->addWidget(Name, Row, 1);
        grid->addWidget(GlyphButton(Pane, Buttons[0], FirstTag, TIndiGlyph::Select), Row, 2);
        Goto = GlyphButton(Pane, Buttons[1], FirstTag + 1, TIndiGlyph::Goto);
        grid->addWidget(Goto, Row, 3);
        grid->addWidget(GlyphButton(Pane, Buttons[2], FirstTag + 2, TIndiGlyph::Delete), Row, 4);
        auto* relation = CaptionButton(Pane, Relation, 0, QString());
        relation->setFixedWidth(110);
        grid->addWidget(relation, Row, 5);
    };
    parent(0, "LabelFather", 5000, Father, "Father",
           {"ButtonSelectFather", "ButtonGotoFather", "ButtonDeleteFather"}, 3210, ButtonGotoFather,
           "FatherRelation");
    parent(1, "LabelMother", 5001, Mother, "Mother",
           {"ButtonSelectMother", "ButtonGotoMother", "ButtonDeleteMother"}, 3220, ButtonGotoMother,
           "MotherRelation");
    // The name column alone takes the spare width, so the buttons of both rows stay aligned at the
    // right whatever the length of the names.
    grid->setColumnStretch(1, 1);

    auto* more = CaptionButton(Pane, "MoreParents", 3233, "-");
    grid->addWidget(more, 0, 6);
    // Row 2 holds this list and its two buttons. All three start hidden, and a grid gives hidden
    // widgets no room, so the pane is only two rows high at first.
    auto* others = List(Pane, "OtherParents", ParentsNames);
    others->setFixedHeight(40);
    others->hide();
    grid->addWidget(others, 2, 0, 1, 5);
    auto* add = GlyphButton(Pane, "AddParents", 3230, TIndiGlyph::Add);
    auto* remove = GlyphButton(Pane, "DeleteParents", 3232, TIndiGlyph::Delete);
    add->hide();
    remove->hide();
    // The list beside them is 40 high and the buttons 23; the alignment keeps them at the top left
    // of their cells.
    grid->addWidget(add, 2, 5, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(remove, 2, 6, Qt::AlignLeft | Qt::AlignTop);
}

// Builds one line of an event grid and returns the event kind with its two edit fields, which the
// caller stores. Object names derive from Spec.Name: "Birth" gives LabelBirth, BirthDay,
// BirthLocation and BirthDetail. InNumber has to differ between all rows of the window, since it
// names the small label between day and location: the person uses 1 to 4, the partnership 5 and 6.
TIndiForm::TPrincipalEvent TIndiForm::BuildEventRow(QGridLayout* Grid, int Row, int InNumber,
                                                    const TEventRow& Spec, const QColor& TextColor) {
    // The grid must have been constructed on its sheet; a layout without a parent widget would
    // give null here and the fields would have no parent.
    QWidget* sheet = Grid->parentWidget();
    const QString name = Spec.Name;
    // The buffer behind qPrintable lives only until the end of the statement, which is enough
    // because the object name is kept as a QString.
    QLabel* label = Label(sheet, qPrintable("Label" + name), Spec.LabelTag, TextColor);
    QLineEdit* day = Edit(sheet, qPrintable(name + "Day"), Spec.DayTag);
    day->setFixedWidth(DayWidth);
    label->setBuddy(day);
    QLineEdit* location = Edit(sheet, qPrintable(name + "Location"), Spec.LocationTag);
    // One slot serves the location fields of all six event rows. The signal comes when Enter is
    // pressed or the focus leaves the field.
    connect(location, &QLineEdit::editingFinished, this, &TIndiForm::LocationExit);
    Grid->addWidget(label, Row, 0);
    Grid->addWidget(day, Row, 1);
    Grid->addWidget(Label(sheet, qPrintable(QString("LabelIn%1").arg(InNumber)), 5049, TextColor), Row, 2);
    Grid->addWidget(location, Row, 3);
    auto* detail = GlyphButton(sheet, qPrintable(name + "Detail"), Spec.DetailTag, TIndiGlyph::Detail);
    detail->setEnabled(false); // opens the event editor, which comes later
    Grid->addWidget(detail, Row, 4);
    return {Spec.Kind, day, location};
}

// Adds a tab with a list and its add, edit and delete buttons, tagged FirstTag, FirstTag + 1 and
// FirstTag + 2 in that order: 3260, 3261 and 3262 for the facts. Only the list is returned; the
// buttons have to be found by their object names. The list's parent is the sheet itself, which
// BuildWindow relies on to disable whole sheets.
QListWidget* TIndiForm::BuildListSheet(TVelkColorPageControl* Pages, const char* SheetName, int SheetTag,
                                       const char* ListName, const std::array<const char*, 3>& ButtonNames,
                                       int FirstTag) {
    TVelkColorTabSheet* sheet = Sheet(Pages, SheetName, SheetTag);
    auto* row = new QHBoxLayout(sheet);
    row->setContentsMargins(4, 4, 4, 4);
    QListWidget* list = List(sheet, ListName);
    row->addWidget(list, 1);
    row->addLayout(ButtonColumn({GlyphButton(sheet, ButtonNames[0], FirstTag, TIndiGlyph::Add),
                                 GlyphButton(sheet, ButtonNames[1], FirstTag + 1, TIndiGlyph::Edit),
                                 GlyphButton(sheet, ButtonNames[2], FirstTag + 2, TIndiGlyph::Delete)}));
    return list;
}

void TIndiForm::BuildPersonPane(QWidget* Pane) {
    auto* column = new QVBoxLayout(Pane);
    column->setContentsMargins(6, 4, 6, 6);
    column->setSpacing(4);
    QLabel* heading = Label(Pane, "LabelPerson", 5010, PersonHeading);
    SetBold(heading);
    column->addWidget(heading);

    auto* names = new QGridLayout;
    names->setHorizontalSpacing(4);
    names->setVerticalSpacing(3);
    // Qt's default Tab order is the order of creation, so the fields are created in the order the
    // user walks through them, and each label after its field because setBuddy needs it.
    Lastname = Edit(Pane, "Lastname", 6011);
    QLabel* lastLabel = Label(Pane, "LabelLastName", 5011);
    lastLabel->setBuddy(Lastname);
    FirstName = Named(new TRichEditLine(Pane), "FirstName", 6012);
    // Everything but caUnderline is forced, so underlining is the one attribute the user can set
    // in the first names.
    FirstName->SetForcedAttributes(caBold | caColor | caFace | caItalic | caSize | caStrikeOut);
    QLabel* firstLabel = Label(Pane, "LabelFirstnames", 5012);
    firstLabel->setBuddy(FirstName);
    ButtonUnderlineName = GlyphButton(Pane, "ButtonUnderlineName", 3202, TIndiGlyph::Underline);
    // Made directly rather than by CaptionButton, which would fix the height at 23; this button is
    // 46 x 46 and spans both name rows.
    Gender = Named(new TVelkColorBitBtn(Pane), "Gender", 3201);
    Gender->SetColor(FaceColor);
    Gender->setFixedSize(46, 46);
    connect(Gender, &QPushButton::clicked, this, &TIndiForm::GenderClick);
    names->addWidget(lastLabel, 0, 0);
    names->addWidget(Lastname, 0, 1, 1, 2);
    names->addWidget(firstLabel, 1, 0);
    names->addWidget(FirstName, 1, 1);
    names->addWidget(ButtonUnderlineName, 1, 2);
    names->addWidget(Gender, 0, 3, 2, 1, Qt::AlignRight | Qt::AlignVCenter);
    names->setColumnStretch(1, 1);
    // The column is 10 pixels wider than the button, which is aligned right, so a gap remains
    // between it and the name fields.
    names->setColumnMinimumWidth(3, 56);
    column->addLayout(names);

    IndiPageControl = Pages(Pane, "IndiPageControl");
    IndiPageControl->setFixedHeight(150);
    TVelkColorTabSheet* dates = Sheet(IndiPageControl, "SheetDates", 5040);
    auto* grid = new QGridLayout(dates);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    // The position in this table decides both the grid row and the index in PersonEvents, so
    // reordering it changes what each index means.
    const TEventRow rows[] = {{"Birth", EventKind::Birth, 5041, 6041, 6051, 3290},
                              {"Christening", EventKind::Christening, 5042, 6042, 6052, 3291},
                              {"Death", EventKind::Death, 5043, 6043, 6053, 3292},
                              {"Burial", EventKind::Burial, 5044, 6044, 6054, 3293}};
    for (int i = 0; i < 4; ++i)
        PersonEvents[i] = BuildEventRow(grid, i, i + 1, rows[i], {});
    grid->setColumnStretch(3, 1);

    IndiEvents = BuildListSheet(IndiPageControl, "SheetFacts", 5050, "IndiEvents",
                                {"IndiAddEvent", "IndiEditEvent", "IndiDeleteEvent"}, 3260);
    // The search runs by object name through the whole form, so it works only after BuildListSheet
    // has put the buttons into it. The names here and below must match those passed above, as the
    // results are used unchecked.
    IndiDeleteEvent = findChild<TVelkColorBitBtn*>("IndiDeleteEvent");
    // Adding and editing go through the event editor, which comes later.
    findChild<TVelkColorBitBtn*>("IndiAddEvent")->setEnabled(false);
    findChild<TVelkColorBitBtn*>("IndiEditEvent")->setEnabled(false);
    // Selection changes made by keyboard or by code arrive here as well as mouse clicks.
    connect(IndiEvents, &QListWidget::itemSelectionChanged, this, &TIndiForm::IndiEventsClick);
    connect(IndiDeleteEvent, &QPushButton::clicked, this, &TIndiForm::IndiDeleteEventClick);
    IndiNotes = BuildListSheet(IndiPageControl, "SheetNotes", 5200, "IndiNotes",
                               {"IndiAddNote", "IndiEditNote", "IndiDeleteNote"}, 3270);
    IndiDocuments = BuildListSheet(IndiPageControl, "SheetMedia", 5300, "IndiDocuments",
                                   {"IndiAddMultimedia", "IndiEditMedia", "IndiDeleteMultimedia"}, 3280);
    column->addWidget(IndiPageControl);
}

// Only the list of partnerships and the event fields are kept in members. The page control, the
// status button and the three lists on its sheets are reachable by object name alone.
void TIndiForm::BuildPartnershipsPane(QWidget* Pane) {
    auto* column = new QVBoxLayout(Pane);
    column->setContentsMargins(6, 4, 6, 6);
    column->setSpacing(3);
    QLabel* heading = Label(Pane, "LabelMarriages", 5020, PartnershipsHeading);
    SetBold(heading);
    column->addWidget(heading);
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    Marriages = List(Pane, "Marriages", PartnershipsText);
    Marriages->setFixedWidth(170);
    row->addWidget(Marriages);
    row->addLayout(ButtonColumn({GlyphButton(Pane, "ButtonAddMarriage", 3240, TIndiGlyph::Add),
                                 GlyphButton(Pane, "ButtonDeleteMarriage", 3242, TIndiGlyph::Delete),
                                 GlyphButton(Pane, "ButtonGotoMarried", 3241, TIndiGlyph::Goto)}));

    TVelkColorPageControl* pages = Pages(Pane, "MarriagePageControl");
    TVelkColorTabSheet* dates = Sheet(pages, "SheetMDates", 5040);
    auto* grid = new QGridLayout(dates);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    // As in the person pane, the position is the index in PartnershipEvents: 0 is the marriage, 1
    // the divorce. The status button follows in grid row 2.
    const TEventRow rows[] = {{"Marriage", EventKind::Marriage, 5045, 6045, 6055, 3294},
                              {"Divorce", EventKind::Divorce, 5046, 6046, 6056, 3295}};
    for (int i = 0; i < 2; ++i)
        PartnershipEvents[i] = BuildEventRow(grid, i, i + 5, rows[i], PartnershipsText);
    grid->addWidget(Label(dates, "LabelMarriageStatus", 5047, PartnershipsText), 2, 0);
    auto* status = CaptionButton(dates, "MarriageStatus", 0, QString());
    status->setFixedWidth(DayWidth);
    grid->addWidget(status, 2, 1);
    grid->setColumnStretch(3, 1);
    // Row 3 is empty and takes the spare height, so the rows above it stay together at the top of
    // the sheet.
    grid->setRowStretch(3, 1);
    BuildListSheet(pages, "SheetMFacts", 5050, "MarriageEvents",
                   {"MarriageAddEvent", "MarriageEditEvent", "MarriageDeleteEvent"}, 3260);
    BuildListSheet(pages, "SheetMNotes", 5200, "MarriageNotes",
                   {"MarriageAddNote", "MarriageEditNote", "MarriageDeleteNote"}, 3270);
    BuildListSheet(pages, "SheetMMedia", 5300, "MarriageDocuments",
                   {"MarriageAddMultimedia", "MarriageEditMedia", "MarriageDeleteMultimedia"}, 3280);
    row->addWidget(pages, 1);
    column->addLayout(row);
    // The height is fixed on the pane, not on the page control as in the person pane, so heading,
    // list and sheets share these 150 pixels.
    Pane->setFixedHeight(150);
}

void TIndiForm::BuildChildrenPane(QWidget* Pane) {
    auto* column = new QVBoxLayout(Pane);
    column->setContentsMargins(6, 4, 6, 6);
    column->setSpacing(3);
    QLabel* heading = Label(Pane, "LabelChildren", 5030, ChildrenHeading);
    SetBold(heading);
    column->addWidget(heading);
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    Children = List(Pane, "Children", ChildrenNames);
    row->addWidget(Children, 1);
    auto* check = CaptionButton(Pane, "VelkColorBitBtn1", 0, "Check");
    // A hidden widget takes no room in a layout, so the column shows three buttons.
    check->hide();
    row->addLayout(ButtonColumn({GlyphButton(Pane, "ButtonAddChild", 3250, TIndiGlyph::Add),
                                 GlyphButton(Pane, "ButtonDeleteChild", 3252, TIndiGlyph::Delete),
                                 GlyphButton(Pane, "ButtonGotoChild", 3251, TIndiGlyph::Goto), check}));
    column->addLayout(row);
    Pane->setFixedHeight(110);
}

// Sets the palette, creates the panes as children of the form, fills them, then disables what is
// not in use and fixes the size. The disabling needs IndiNotes, IndiDocuments and
// ButtonUnderlineName, which BuildPersonPane sets. Enabling a pane again does not enable a button
// that was disabled by itself, such as the detail buttons of the event rows.
void TIndiForm::BuildWindow() {
    QPalette p = palette();
    p.setColor(QPalette::Window, FaceColor);
    p.setColor(QPalette::Button, FaceColor);
    setPalette(p);
    setAutoFillBackground(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QWidget* panes[] = {Pane(this, "Panel1"), Pane(this, "Panel2"), Pane(this, "Panel3"),
                        Pane(this, "Panel4")};
    BuildParentsPane(panes[0]);
    BuildPersonPane(panes[1]);
    BuildPartnershipsPane(panes[2]);
    BuildChildrenPane(panes[3]);
    for (QWidget* pane : panes)
        column->addWidget(pane);
    // Parents, partnerships and children, the notes and media lists and the
    // call-name button come with their operations; until then they stay empty.
    for (QWidget* later :
         {panes[0], panes[2], panes[3], static_cast<QWidget*>(IndiNotes->parentWidget()),
          static_cast<QWidget*>(IndiDocuments->parentWidget()), static_cast<QWidget*>(ButtonUnderlineName)})
        later->setEnabled(false);
    setFixedWidth(620);
    // Must come last: the size hint covers only what the layout holds by now. The height is then
    // fixed, so a caption or font set later does not make the window grow.
    setFixedHeight(sizeHint().height());
}
