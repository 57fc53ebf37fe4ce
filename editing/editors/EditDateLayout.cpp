// The components of the date editor and their places.

#include <QCalendarWidget>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "controls/ColorBitBtn.h"
#include "controls/JulianCalendar.h"
#include "editing/editors/EditDate.h"
#include "model/Calendar.h"
#include "platform/Components.h"
#include "platform/TabOrder.h"
#include "shell/Translate.h"

namespace {
// Shared by the Gregorian and Julian pages and by the notes below their calendars, so the two
// pages line up.
constexpr int CalendarWidth = 300;
constexpr int CalendarHeight = 190;
constexpr int ButtonWidth = 94;
constexpr int ButtonHeight = 25;

// Read the same in every language.
const char* const Caption = "Datum eingeben";
// Entry i is month i + 1 in the numbering of HebrewMonthAt. Adar II must stay at index 6, the
// AdarIIPosition of EditDate.cpp, and ShapeHebrewMonths inserts it again under the same name.
const char* const HebrewMonthNames[] = {"Tishri", "Heshvan", "Kislev", "Tevet", "Shevat",
                                        "Adar I", "Adar II", "Nisan",  "Iyyar", "Sivan",
                                        "Tammuz", "Av",      "Elul"};

// Gives the edit back so that a value can be set in the same expression. The range has to come
// first: a new QSpinBox ends at 99 and would cut a year such as 1950 down to that.
QSpinBox* Range(QSpinBox* Edit, int Min, int Max) {
    Edit->setRange(Min, Max);
    return Edit;
}

// The sheets are created without a parent; addTab hands them to the tab widget, which owns them
// from then on. Tag serves both as the number given to Named and as the id of the tab's text.
QWidget* Page(QTabWidget* Pages, QWidget* Sheet, const char* Name, int Tag) {
    Named(Sheet, Name, Tag)->setProperty("tabSheet", true);
    Pages->addTab(Sheet, Text(Tag));
    return Sheet;
}

// The note below a calendar: room for two lines in any language.
void MakeNote(QLabel* Note) {
    Note->setWordWrap(true);
    // The width is fixed so that long text wraps under the calendar and does not widen the dialog.
    // The minimum height comes from the label's own font and keeps the space even when the text
    // takes one line.
    Note->setFixedWidth(CalendarWidth);
    Note->setMinimumHeight(2 * Note->fontMetrics().lineSpacing());
    Note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// Month and year above a calendar.
QHBoxLayout* MonthYearRow(QWidget* Page, const char* MonthLabel, QSpinBox* Month, const char* YearLabel,
                          QSpinBox* Year) {
    // The row has no parent until the caller adds it to the page's layout, which then owns it. The
    // two edits exist already as children of the page; just the labels are made here.
    auto* row = new QHBoxLayout;
    row->addWidget(Named(new QLabel(Page), MonthLabel, 5921));
    row->addWidget(Month);
    row->addSpacing(12);
    row->addWidget(Named(new QLabel(Page), YearLabel, 5920));
    row->addWidget(Year);
    row->addStretch(1);
    return row;
}
} // namespace

// Fields are initialised in the order the class declares them, whatever the order written here.
// Gregorian, Julian and Hebrew must therefore stay declared before the controls that take them as
// parent, or those would receive an unset pointer.
TEditDateForm::TEditDateForm(QWidget* Parent)
    : QDialog(Parent), Typ(new QComboBox(this)), Edit1(new QLineEdit(this)), Edit2Label(new QLabel(this)),
      Edit2(new QLineEdit(this)), Edit3Label(new QLabel(this)), PageControl1(new QTabWidget(this)),
      Gregorian(new QWidget), GregorianCalendar(new QCalendarWidget(Gregorian)),
      GregorianMonthEdit(new QSpinBox(Gregorian)), GregorianYearEdit(new QSpinBox(Gregorian)),
      Label6(new QLabel(Gregorian)), Julian(new QWidget), JulianCalendar(new TJulianCalendar(Julian)),
      JulianMonthEdit(new QSpinBox(Julian)), JulianYearEdit(new QSpinBox(Julian)), Label5(new QLabel(Julian)),
      Hebrew(new QWidget), HebrewDayEdit(new QSpinBox(Hebrew)), HebrewMonthEdit(new QComboBox(Hebrew)),
      HebrewYearEdit(new QSpinBox(Hebrew)), Label10(new QLabel(Hebrew)), OK(new TVelkColorBitBtn(this)),
      Cancel(new TVelkColorBitBtn(this)) {
    setObjectName("EditDateForm");
    setWindowTitle(Caption);
    setWindowFlag(Qt::WindowStaysOnTopHint);

    // The build methods name the controls, set their limits and connect them; the code after them
    // places the finished parts in the dialog.
    BuildDateArea();
    Named(PageControl1, "PageControl1");
    BuildGregorianPage();
    BuildJulianPage();
    BuildHebrewPage();
    BuildButtons();

    auto* column = new QVBoxLayout(this);
    // The dialog follows its size hint and cannot be resized by hand, so it can adjust when
    // TypClick shows or hides Edit2.
    column->setSizeConstraint(QLayout::SetFixedSize); // a fixed dialog border
    auto* kind = new QHBoxLayout;
    kind->addWidget(Typ);
    kind->addStretch(1);
    column->addLayout(kind);
    auto* dates = new QHBoxLayout;
    dates->addWidget(Edit1);
    dates->addWidget(Edit2Label);
    dates->addWidget(Edit2);
    dates->addWidget(Edit3Label);
    dates->addStretch(1);
    column->addLayout(dates);
    column->addWidget(PageControl1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OK);
    buttons->addWidget(Cancel);
    column->addLayout(buttons);
    SetTabOrder({Typ, Edit1, Edit2, PageControl1, GregorianMonthEdit, GregorianYearEdit, GregorianCalendar,
                 JulianMonthEdit, JulianYearEdit, JulianCalendar, HebrewDayEdit, HebrewMonthEdit,
                 HebrewYearEdit, OK, Cancel});

    // The list was empty, so FillTyp leaves the index at -1. Selecting Exact is then a real change
    // and runs TypClick, which sets the labels; Working is still empty, so no date is touched.
    FillTyp();
    Typ->setCurrentIndex(DateKind::Exact);
    const QDate today = QDate::currentDate();
    // Needs the month list and the connections of BuildHebrewPage. Execute leaves the Hebrew page
    // alone for a date without a valid day, so it shows today until a full date has been edited.
    ShowHebrew(GregorianToJdn(today.day(), today.month(), today.year()));
    // Set last, so code that tests the pointer never meets a half-built form.
    EditDateForm = this;
}

void TEditDateForm::BuildDateArea() {
    // As many rows as there are kinds, so the open list needs no scrolling.
    Named(Typ, "Typ")->setMaxVisibleItems(DateKind::Count);
    Typ->setMinimumWidth(180);
    Named(Edit1, "Edit1")->setFixedWidth(100);
    Named(Edit2Label, "Edit2Label");
    Named(Edit2, "Edit2")->setFixedWidth(100);
    Edit2->hide();
    Named(Edit3Label, "Edit3Label");
    // Sends the fields' events through this form's eventFilter, which stores a date when the focus
    // leaves its field.
    Edit1->installEventFilter(this);
    Edit2->installEventFilter(this);
    connect(Typ, &QComboBox::currentIndexChanged, this, &TEditDateForm::TypClick);
}

void TEditDateForm::BuildGregorianPage() {
    Page(PageControl1, Gregorian, "Gregorian", 5930);
    Named(GregorianCalendar, "GregorianCalendar")->setFirstDayOfWeek(Qt::Sunday);
    GregorianCalendar->setFixedSize(CalendarWidth, CalendarHeight);
    GregorianCalendar->setDateRange(QDate(1, 1, 1), QDate(3000, 12, 31)); // what the year spin edit reaches
    GregorianCalendar->setNavigationBarVisible(false);                    // the spin edits turn the pages
    GregorianCalendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    GregorianCalendar->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    GregorianCalendar->setGridVisible(true);
    // Otherwise typing on the calendar would open Qt's own date entry there, beside Edit1 and the
    // spin edits.
    GregorianCalendar->setDateEditEnabled(false);
    // A new QCalendarWidget has today selected, and the edits start from that.
    const QDate today = GregorianCalendar->selectedDate();
    Range(Named(GregorianMonthEdit, "GregorianMonthEdit"), 1, 12)->setValue(today.month());
    // Year 0 lets the edit show a date without a year, though the calendar starts at year 1.
    Range(Named(GregorianYearEdit, "GregorianYearEdit"), 0, 3000)->setValue(today.year());
    MakeNote(Named(Label6, "Label6", 5931));

    auto* column = new QVBoxLayout(Gregorian);
    column->addLayout(MonthYearRow(Gregorian, "GregorianMonthLabel", GregorianMonthEdit, "GregorianYearLabel",
                                   GregorianYearEdit));
    column->addWidget(GregorianCalendar);
    column->addWidget(Label6);
    column->addStretch(1);

    // Connected after the starting values are set, so building the page runs none of the handlers.
    connect(GregorianMonthEdit, &QSpinBox::valueChanged, this, &TEditDateForm::GregorianMonthEditChange);
    connect(GregorianYearEdit, &QSpinBox::valueChanged, this, &TEditDateForm::GregorianYearEditChange);
    connect(GregorianCalendar, &QCalendarWidget::currentPageChanged, this,
            &TEditDateForm::GregorianPageChanged);
    // Qt sends activated for a double click and also for Enter on the selected day.
    connect(GregorianCalendar, &QCalendarWidget::activated, this, &TEditDateForm::GregorianCalendarDblClick);
}

void TEditDateForm::BuildJulianPage() {
    Page(PageControl1, Julian, "Julian", 5932);
    Named(JulianCalendar, "JulianCalendar")->SetStartOfWeek(0);
    JulianCalendar->setFixedSize(CalendarWidth, CalendarHeight);
    // Month and year come from the control itself, so edits and calendar agree from the start;
    // connecting below keeps these first values from resetting its day.
    Range(Named(JulianMonthEdit, "JulianMonthEdit"), 1, 12)->setValue(JulianCalendar->Month());
    Range(Named(JulianYearEdit, "JulianYearEdit"), 0, 3000)->setValue(JulianCalendar->Year());
    MakeNote(Named(Label5, "Label5", 5933));

    auto* column = new QVBoxLayout(Julian);
    column->addLayout(
        MonthYearRow(Julian, "JulianMonthLabel", JulianMonthEdit, "JulianYearLabel", JulianYearEdit));
    column->addWidget(JulianCalendar);
    column->addWidget(Label5);
    column->addStretch(1);

    connect(JulianMonthEdit, &QSpinBox::valueChanged, this, &TEditDateForm::JulianMonthEditChange);
    connect(JulianYearEdit, &QSpinBox::valueChanged, this, &TEditDateForm::JulianYearEditChange);
}

void TEditDateForm::BuildHebrewPage() {
    Page(PageControl1, Hebrew, "Hebrew", 5934);
    // The day edit offers 30 for every month, also for those with 29 days; its range does not
    // follow the month chosen.
    Range(Named(HebrewDayEdit, "HebrewDayEdit"), 1, 30);
    Named(HebrewMonthEdit, "HebrewMonthEdit");
    // Starts in the shape of a leap year with all 13 months. ShapeHebrewMonths tells the two
    // shapes apart by the counts 13 and 12, so any other number of entries would stop it from
    // working.
    for (const char* name : HebrewMonthNames)
        HebrewMonthEdit->addItem(name);
    HebrewMonthEdit->setMaxVisibleItems(13);
    Range(Named(HebrewYearEdit, "HebrewYearEdit"), 0, 7000);
    Named(Label10, "Label10");
    QFont bold = Label10->font();
    bold.setBold(true);
    Label10->setFont(bold);

    auto* grid = new QGridLayout(Hebrew);
    grid->addWidget(Named(new QLabel(Hebrew), "HebrewDayLabel", 5922), 0, 0);
    grid->addWidget(HebrewDayEdit, 0, 1);
    grid->addWidget(Named(new QLabel(Hebrew), "HebrewMonthLabel", 5921), 1, 0);
    grid->addWidget(HebrewMonthEdit, 1, 1);
    grid->addWidget(Named(new QLabel(Hebrew), "HebrewYearLabel", 5920), 2, 0);
    grid->addWidget(HebrewYearEdit, 2, 1);
    grid->addWidget(new QLabel("=", Hebrew), 3, 0, Qt::AlignRight);
    grid->addWidget(Label10, 3, 1);
    // An empty third column and fifth row take the spare space, which keeps the fields together at
    // the top left.
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(4, 1);

    // Day, month and year share one handler, since a change to any of them means converting the
    // whole date again. Connecting after the list is filled spares a run for the first entry.
    connect(HebrewDayEdit, &QSpinBox::valueChanged, this, &TEditDateForm::HebrewEditChange);
    connect(HebrewMonthEdit, &QComboBox::currentIndexChanged, this, &TEditDateForm::HebrewEditChange);
    connect(HebrewYearEdit, &QSpinBox::valueChanged, this, &TEditDateForm::HebrewEditChange);
}

void TEditDateForm::BuildButtons() {
    for (TVelkColorBitBtn* button : {OK, Cancel}) {
        button->setFixedSize(ButtonWidth, ButtonHeight);
        // A focused auto-default button takes over as the default. With this off, OK stays the
        // default even while Cancel has the focus.
        button->setAutoDefault(false);
    }
    Named(OK, "OK")->setText("OK");
    OK->SetModalResult(mrOk);
    OK->setDefault(true);
    Named(Cancel, "Cancel")->setText("Abbruch");
    Cancel->SetModalResult(mrCancel);
    Cancel->SetCancel(true);
    // OKClick stores the two fields and does not itself close the dialog. Execute reads Working
    // after exec has returned, so both are in by then.
    connect(OK, &QPushButton::clicked, this, &TEditDateForm::OKClick);
}
