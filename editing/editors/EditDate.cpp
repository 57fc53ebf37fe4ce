/*
 * Runs the date editor: Execute parses a display text into Working, shows it in the fields and on
 * the calendar pages, and turns Working back into text when the dialog closes. The kind list, the
 * two date fields and a day activated in the Gregorian calendar write to Working; the Julian and
 * Hebrew pages leave it alone. The spin edits and the Gregorian calendar drive one another, so
 * signal blockers and MovingGregorian keep a change from coming back to its source. Working is
 * empty outside Execute, so handlers test it before writing.
 */
#include "editing/editors/EditDate.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

#include "controls/ColorBitBtn.h"
#include "controls/JulianCalendar.h"
#include "model/Calendar.h"
#include "shell/Translate.h"
#include "texts/LanguageTexts.h"

TEditDateForm* EditDateForm = nullptr;

namespace {

// The callers pass parts of a day from the Gregorian calendar, whose years end at 3000, so the
// cast cuts nothing off.
std::uint16_t DatePart(int Value) {
    return static_cast<std::uint16_t>(Value);
}

// The year, then month and day in front as far as they are given.
QString DotDateText(const TDateTriple& Date) {
    // Year 0 means no year, and the text is then empty even if a month is set. Month 5 of 1890
    // without a day gives "5.1890"; a day without a month is left out.
    if (Date.Year == 0)
        return {};
    QString text = QString::number(Date.Year);
    if (Date.Month != 0) {
        text = QString::number(Date.Month) + '.' + text;
        if (Date.Day != 0)
            text = QString::number(Date.Day) + '.' + text;
    }
    return text;
}

QString DotDateText(int Day, int Month, int Year) {
    return QString("%1.%2.%3").arg(Day).arg(Month).arg(Year);
}

// The entry of a date kind in the kind list, in the current language.
QString KindEntry(int Kind) {
    // Texts base + 1, base + 2 and base + 3 are the words before, between and after the dates. If
    // the first two were "from" and "to", a two-date kind would read "from ... to ...". Kind
    // indexes the tables unchecked, so it must be a valid kind.
    const int base = DateWordBaseIds[Kind];
    if (Kind == DateKind::Exact)
        return Text(base);
    const QString before = Text(base + 1);
    QString entry = before.isEmpty() ? "..." : before + " ...";
    if (DateTypeHasSecondDate[Kind] && !Text(base + 2).isEmpty())
        entry += " " + Text(base + 2) + " ...";
    if (!Text(base + 3).isEmpty())
        entry += " " + Text(base + 3);
    return entry.trimmed();
}

// The month list has 13 entries in a Hebrew leap year and lacks Adar II (7) otherwise.
constexpr int AdarIIPosition = 6;

// Month numbers count from 1 and keep 7 for Adar II even in a common year. Position 6 is therefore
// month 7 in a list of 13 and month 8 in a list of 12. No selection (-1) gives 0.
int HebrewMonthAt(int Position, bool ThirteenEntries) {
    if (Position < 0)
        return 0;
    return ThirteenEntries || Position < AdarIIPosition ? Position + 1 : Position + 2;
}

// The inverse of HebrewMonthAt: month 8 sits at position 7 in a leap year and 6 otherwise, and
// month 0 gives -1, no selection.
int HebrewMonthPosition(int Month, bool LeapYear) {
    return LeapYear || Month <= AdarIIPosition ? Month - 1 : Month - 2;
}

} // namespace

TEditDateForm::~TEditDateForm() {
    if (EditDateForm == this)
        EditDateForm = nullptr;
}

int TEditDateForm::Execute(const QString& DateText) {
    const TDate shown = ReadDisplayDate(DateText.toStdString());
    Working = shown;
    const TDateTriple& first = shown.Dates[0];
    // Changed values run the change handlers, which turn the calendars and select day 1. The day
    // must therefore be set after year and month.
    GregorianYearEdit->setValue(first.Year);
    JulianYearEdit->setValue(first.Year);
    GregorianMonthEdit->setValue(first.Month != 0 ? first.Month : 1);
    JulianMonthEdit->setValue(first.Month != 0 ? first.Month : 1);
    // A day such as 30.2.1900 fails here. Without a real day nothing is converted: the Julian page
    // shows the same month and year numbers, and the Hebrew page keeps what it had.
    if (first.Day != 0 && QDate(first.Year, first.Month, first.Day).isValid()) {
        SetGregorianDay(first.Day);
        const int jdn = GregorianToJdn(first.Day, first.Month, first.Year);
        int day = 0, month = 0, year = 0;
        // The Julian day can lie in another month and year: 1.1.2000 becomes 19.12.1999. SetDay
        // comes last because the two edits reset the day to 1.
        JdnToJulian(jdn, day, month, year);
        JulianYearEdit->setValue(year);
        JulianMonthEdit->setValue(month);
        JulianCalendar->SetDay(day);
        ShowHebrew(jdn);
    } else {
        SetGregorianDay(1);
        JulianCalendar->SetDay(1);
        if (first.Day != 0) { // a day the month lacks, kept as typed, is on no page
            JulianCalendar->ShowNoDay();
            ShowNoGregorianDay();
        }
    }
    Edit1->setText(DotDateText(first));
    Edit2->setText(DotDateText(shown.Dates[1]));
    {
        // An index that is already right sends no signal, so the signal is blocked and TypClick
        // called by hand: it runs exactly once either way.
        const QSignalBlocker quiet(Typ);
        Typ->setCurrentIndex(shown.DateType);
    }
    TypClick();

    const int result = exec();
    ResultText = QString::fromStdString(Working->GetStr());
    Working.reset();
    return result;
}

void TEditDateForm::reject() {
    // QDialog::reject would end the dialog with 0, not mrCancel.
    done(mrCancel);
}

void TEditDateForm::showEvent(QShowEvent* Event) {
    FormShow();
    QDialog::showEvent(Event);
}

void TEditDateForm::FormShow() {
    TranslateForm(this);
    FillTyp();
    Edit2Label->clear();
    Edit3Label->clear();
}

void TEditDateForm::FillTyp() {
    // Clearing and refilling moves the index to -1 and then 0. Unblocked, TypClick would write
    // kind 0 into Working.
    const QSignalBlocker quiet(Typ);
    const int selected = Typ->currentIndex();
    Typ->clear();
    for (int kind = 0; kind < DateKind::Count; ++kind)
        Typ->addItem(KindEntry(kind));
    Typ->setCurrentIndex(selected);
}

void TEditDateForm::TypClick() {
    const int kind = Typ->currentIndex();
    if (kind < 0)
        return;
    if (Working)
        Working->DateType = static_cast<TDateType>(kind);
    const int base = DateWordBaseIds[kind];
    const bool twoDates = DateTypeHasSecondDate[kind];
    // With one date Edit2 is hidden, so Edit2Label follows Edit1 directly and takes the closing
    // word. The hidden field keeps its text, which is back if the user returns to a two-date kind.
    Edit2Label->setText(Text(twoDates ? base + 2 : base + 3));
    Edit3Label->setText(twoDates ? Text(base + 3) : QString());
    Edit2->setVisible(twoDates);
}

bool TEditDateForm::eventFilter(QObject* Watched, QEvent* Event) {
    // Leaving a date field for another control; not when the whole window loses the focus.
    if (Event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(Event)->reason();
        // A popup, such as the field's own context menu, does not end the typing either.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (Watched == Edit1)
                Edit1Exit();
            else if (Watched == Edit2)
                Edit2Exit();
        }
    }
    return QDialog::eventFilter(Watched, Event);
}

void TEditDateForm::Edit1Exit() {
    std::uint16_t day = 0, month = 0, year = 0;
    ParseDotDate(Edit1->text().toStdString(), day, month, year);
    if (Working)
        Working->Dates[0] = {day, month, year};
    // Year and month go first, since ShowGregorianDay measures the day against the month then
    // shown.
    GregorianYearEdit->setValue(year);
    GregorianMonthEdit->setValue(month != 0 ? month : 1);
    if (day != 0)
        ShowGregorianDay(day);
}

void TEditDateForm::Edit2Exit() {
    std::uint16_t day = 0, month = 0, year = 0;
    ParseDotDate(Edit2->text().toStdString(), day, month, year);
    if (Working)
        Working->Dates[1] = {day, month, year};
}

void TEditDateForm::OKClick() {
    // Enter can press the default button while the focus stays in a field. No focus-out has stored
    // that text then, so both fields are read again.
    Edit1Exit();
    Edit2Exit();
}

void TEditDateForm::SetGregorianDate(int Year, int Month, int Day) {
    const QDate date(Year, Month, Day);
    if (!date.isValid() || date < GregorianCalendar->minimumDate() || date > GregorianCalendar->maximumDate())
        return;
    // Selecting a day can turn the page. The flag makes GregorianPageChanged ignore that, or it
    // would write the page back into the spin edits while their own handler is still running.
    MovingGregorian = true;
    GregorianCalendar->setSelectedDate(date);
    MovingGregorian = false;
}

void TEditDateForm::ShowGregorianDay(int Day) {
    if (Day > QDate(GregorianCalendar->yearShown(), GregorianCalendar->monthShown(), 1).daysInMonth())
        ShowNoGregorianDay();
    else if (Day != 0)
        SetGregorianDay(Day);
}

// The calendar always selects a day: one far off the page shows none on it.
void TEditDateForm::ShowNoGregorianDay() {
    // Selecting the minimum date leaves the page, so the page is noted first and turned back
    // afterwards.
    const int year = GregorianCalendar->yearShown(), month = GregorianCalendar->monthShown();
    MovingGregorian = true;
    GregorianCalendar->setSelectedDate(GregorianCalendar->minimumDate());
    GregorianCalendar->setCurrentPage(year, month);
    MovingGregorian = false;
}

void TEditDateForm::SetGregorianDay(int Day) {
    SetGregorianDate(GregorianCalendar->yearShown(), GregorianCalendar->monthShown(), Day);
}

void TEditDateForm::GregorianMonthEditChange() {
    // Day 1 exists in every month; keeping the 31st when going from March to February would give
    // an invalid date, which SetGregorianDate ignores.
    SetGregorianDay(1);
    SetGregorianDate(GregorianCalendar->yearShown(), GregorianMonthEdit->value(), 1);
}

void TEditDateForm::GregorianYearEditChange() {
    // Year 0 is allowed in the edit but is no valid QDate. The page then stays, with its first day
    // selected.
    SetGregorianDay(1);
    SetGregorianDate(GregorianYearEdit->value(), GregorianCalendar->monthShown(), 1);
}

// The calendar turns its page itself too, for a day of the next or last
// month or from the keyboard: the spin edits follow it then.
void TEditDateForm::GregorianPageChanged(int Year, int Month) {
    if (MovingGregorian)
        return;
    // Unblocked, the handlers would select day 1 in place of the day the user just chose.
    const QSignalBlocker quietYear(GregorianYearEdit);
    const QSignalBlocker quietMonth(GregorianMonthEdit);
    GregorianYearEdit->setValue(Year);
    GregorianMonthEdit->setValue(Month);
}

void TEditDateForm::GregorianCalendarDblClick() {
    const QDate date = GregorianCalendar->selectedDate();
    if (Working)
        Working->Dates[0] = {DatePart(date.day()), DatePart(date.month()), DatePart(date.year())};
    // The field must follow Working, because OKClick parses Edit1 again and would otherwise bring
    // the old text back.
    Edit1->setText(DotDateText(date.day(), date.month(), date.year()));
}

void TEditDateForm::JulianMonthEditChange() {
    JulianCalendar->SetDay(1);
    JulianCalendar->SetMonth(JulianMonthEdit->value());
}

void TEditDateForm::JulianYearEditChange() {
    JulianCalendar->SetDay(1);
    JulianCalendar->SetYear(JulianYearEdit->value());
}

void TEditDateForm::ShapeHebrewMonths(bool LeapYear) {
    // Inserting or removing an entry can move the selection and so re-enter HebrewEditChange. The
    // index may be off afterwards; both callers set it again.
    const QSignalBlocker quiet(HebrewMonthEdit);
    if (LeapYear && HebrewMonthEdit->count() == 12)
        HebrewMonthEdit->insertItem(AdarIIPosition, "Adar II");
    else if (!LeapYear && HebrewMonthEdit->count() == 13)
        HebrewMonthEdit->removeItem(AdarIIPosition);
}

void TEditDateForm::ShowHebrew(int Jdn) {
    int day = 0, month = 0, year = 0;
    JdnToHebrew(Jdn, day, month, year);
    {
        // Blocked so that no half-set mixture of old and new parts is converted; the one call at
        // the end does it. The year precedes the month because it decides the length of the list.
        const QSignalBlocker quietYear(HebrewYearEdit);
        const QSignalBlocker quietMonth(HebrewMonthEdit);
        const QSignalBlocker quietDay(HebrewDayEdit);
        HebrewYearEdit->setValue(year);
        ShapeHebrewMonths(IsHebrewLeapYear(year));
        HebrewMonthEdit->setCurrentIndex(HebrewMonthPosition(month, IsHebrewLeapYear(year)));
        HebrewDayEdit->setValue(day);
    }
    HebrewEditChange();
}

// The month chosen stays chosen when a new year has another number of months;
// Adar II becomes Adar in a common year.
void TEditDateForm::HebrewEditChange() {
    // The month is read before the list changes shape, as a position means something only together
    // with the list's length. From 5784, a leap year, to 5785, Nisan stays month 8 and moves from
    // position 7 to 6.
    int month = HebrewMonthAt(HebrewMonthEdit->currentIndex(), HebrewMonthEdit->count() == 13);
    const int year = HebrewYearEdit->value();
    const bool leapYear = IsHebrewLeapYear(year);
    if (!leapYear && month == AdarIIPosition + 1)
        month = AdarIIPosition;
    ShapeHebrewMonths(leapYear);
    if (month != 0) {
        const QSignalBlocker quiet(HebrewMonthEdit);
        HebrewMonthEdit->setCurrentIndex(HebrewMonthPosition(month, leapYear));
    }
    int day = 0, gregorianMonth = 0, gregorianYear = 0;
    JdnToGregorian(HebrewToJdn(HebrewDayEdit->value(), month, year), day, gregorianMonth, gregorianYear);
    Label10->setText(DotDateText(day, gregorianMonth, gregorianYear));
}
