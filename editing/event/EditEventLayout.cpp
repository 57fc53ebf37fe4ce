/*
 * Creates the event editor's controls and arranges them as a heading row, three tabbed sheets and
 * a bottom row of buttons. BuildWindow makes the sheets before their contents, because each
 * control takes its sheet as parent, then leaves the dates to BuildDatesSheet and the placing of
 * both lists to BuildListSheet. No signal is connected and no event is read here; the constructor
 * does that once these pointers are set.
 */
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

#include "controls/ColorBitBtn.h"
#include "controls/ColorComCtls.h"
#include "editing/common/IndiGlyphs.h"
#include "editing/event/EditEvent.h"
#include "platform/Components.h"
#include "shell/Translate.h"

namespace {
QLineEdit* Edit(QWidget* Parent, const char* Name) {
    auto* e = Named(new QLineEdit(Parent), Name);
    // QLineEdit's default limit of 32767 characters would cut a longer text when it is shown, and
    // closing the editor would store the cut text.
    e->setMaxLength(std::numeric_limits<int>::max()); // places and causes are kept whole
    return e;
}

QLabel* Label(QWidget* Parent, const char* Name, int Tag, QWidget* Buddy) {
    auto* l = Named(new QLabel(Parent), Name, Tag);
    // The buddy takes the focus when the label's shortcut is pressed, so the field has to exist
    // before its label.
    l->setBuddy(Buddy);
    return l;
}

QSpinBox* AgeField(QWidget* Parent, const char* Name) {
    auto* s = Named(new QSpinBox(Parent), Name);
    // A spin box stops at 99 by default, which would turn an age of 340 days into 99.
    s->setRange(0, 999);
    return s;
}
} // namespace

// Must run before anything else in the constructor touches a control: until then the control
// pointers hold no value.
void TEditEventForm::BuildWindow() {
    setObjectName("EditEventForm");
    SetTag(this, 5401);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);

    Panel1 = Named(new QFrame(this), "Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setAutoFillBackground(true);
    auto* head = new QHBoxLayout(Panel1);
    Panel1Label = Named(new QLabel(Panel1), "Panel1Label", 5401);
    EventCode = Named(new QComboBox(Panel1), "EventCode");
    EventCode->setMaxVisibleItems(11);
    EventType = Edit(Panel1, "EventType");
    head->addWidget(Panel1Label);
    head->addWidget(EventCode, 1);
    head->addWidget(EventType, 1);
    column->addWidget(Panel1);

    PageControl = Named(new TVelkColorPageControl(this), "PageControl");
    // The loop goes over the addresses of the three members, so each new sheet is stored in its
    // own member as well as added as a tab.
    for (auto [sheet, name, tag] :
         {std::tuple{&SheetDates, "SheetDates", 5040}, std::tuple{&SheetNotes, "SheetNotes", 5200},
          std::tuple{&SheetMedia, "SheetMedia", 5300}}) {
        *sheet = Named(new TVelkColorTabSheet, name, tag);
        PageControl->addTab(*sheet, QString());
    }
    BuildDatesSheet();
    Notes = Named(new QListWidget(SheetNotes), "Notes");
    ButtonAddNote = GlyphButton(SheetNotes, "ButtonAddNote", TIndiGlyph::Add, 3270);
    ButtonEditNote = GlyphButton(SheetNotes, "ButtonEditNote", TIndiGlyph::Edit, 3271);
    ButtonDeleteNote = GlyphButton(SheetNotes, "ButtonDeleteNote", TIndiGlyph::Delete, 3272);
    BuildListSheet(SheetNotes, Notes, ButtonAddNote, ButtonEditNote, ButtonDeleteNote);
    Documents = Named(new QListWidget(SheetMedia), "Documents");
    Documents->setViewMode(QListView::ListMode);
    AddMultimedia = GlyphButton(SheetMedia, "AddMultimedia", TIndiGlyph::Add, 3280);
    ButtonEditMedia = GlyphButton(SheetMedia, "ButtonEditMedia", TIndiGlyph::Edit, 3281);
    DeleteMultimedia = GlyphButton(SheetMedia, "DeleteMultimedia", TIndiGlyph::Delete, 3282);
    BuildListSheet(SheetMedia, Documents, AddMultimedia, ButtonEditMedia, DeleteMultimedia);
    column->addWidget(PageControl, 1);

    auto* buttons = new QHBoxLayout;
    ButtonGotoPerson = GlyphButton(this, "ButtonGotoPerson", TIndiGlyph::Goto, 3200);
    OK = Named(new TVelkColorBitBtn(this), "OK", 3000);
    OK->setText(Text(3000)); // a captioned button: an empty caption would stay empty
    OK->setDefault(true);
    buttons->addWidget(ButtonGotoPerson);
    buttons->addStretch(1);
    buttons->addWidget(OK);
    column->addLayout(buttons);
    setMinimumWidth(420);
}

void TEditEventForm::BuildDatesSheet() {
    auto* grid = new QGridLayout(SheetDates);
    grid->setContentsMargins(6, 6, 6, 6);
    Date = Edit(SheetDates, "Date");
    LabelDate = Label(SheetDates, "LabelDate", 5410, Date);
    DateEditButton = GlyphButton(SheetDates, "DateEditButton", TIndiGlyph::Detail, 3150);
    Location = Edit(SheetDates, "Location");
    LabelLocation = Label(SheetDates, "LabelLocation", 5101, Location);
    Agency = Edit(SheetDates, "Agency");
    LabelAgency = Label(SheetDates, "LabelAgency", 5420, Agency);
    Cause = Edit(SheetDates, "Cause");
    LabelCause = Label(SheetDates, "LabelCause", 5430, Cause);
    AgeQualifier = Named(new QComboBox(SheetDates), "AgeQualifier");
    // The entries must exist now, since setItemText does nothing for an index that is missing and
    // ShowAge selects one of the three.
    AgeQualifier->addItems({QString(), QString(), QString()}); // texted with the language
    LabelAge = Label(SheetDates, "LabelAge", 5440, AgeQualifier);
    AgeYears = AgeField(SheetDates, "AgeYears");
    AgeMonths = AgeField(SheetDates, "AgeMonths");
    AgeDays = AgeField(SheetDates, "AgeDays");

    grid->addWidget(LabelDate, 0, 0);
    // The date spans columns 1 to 4 and its button takes column 5; the fields below span 1 to 5,
    // so the right edges line up.
    grid->addWidget(Date, 0, 1, 1, 4);
    grid->addWidget(DateEditButton, 0, 5);
    int row = 1;
    for (auto [label, edit] : {std::pair<QLabel*, QLineEdit*>{LabelLocation, Location},
                               {LabelAgency, Agency},
                               {LabelCause, Cause}}) {
        // Three fields fill rows 1 to 3, which leaves row at 4 for the age and makes row 5 the
        // stretching one.
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row++, 1, 1, 5);
    }
    grid->addWidget(LabelAge, row, 0);
    grid->addWidget(AgeQualifier, row, 1);
    grid->addWidget(AgeYears, row, 2);
    grid->addWidget(AgeMonths, row, 3);
    grid->addWidget(AgeDays, row, 4);
    // This empty row takes the spare height and keeps the fields together at the top.
    grid->setRowStretch(row + 1, 1);
    grid->setColumnStretch(1, 1);
}

// Only arranges controls that BuildWindow has already made. Inside it Edit is the button passed in
// and hides the function of that name above.
void TEditEventForm::BuildListSheet(TVelkColorTabSheet* Sheet, QWidget* List, TVelkColorBitBtn* Add,
                                    TVelkColorBitBtn* Edit, TVelkColorBitBtn* Delete) {
    auto* row = new QHBoxLayout(Sheet);
    row->setContentsMargins(4, 4, 4, 4);
    row->addWidget(List, 1);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    for (QWidget* b : {Add, Edit, Delete})
        column->addWidget(b);
    // The list takes the spare width, and this stretch keeps the three buttons at the top beside
    // it.
    column->addStretch(1);
    row->addLayout(column);
}
