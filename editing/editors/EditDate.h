#pragma once

#include <QDialog>
#include <QString>

#include <optional>

#include "model/Date.h"

class QCalendarWidget;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTabWidget;
class TJulianCalendar;
class TVelkColorBitBtn;

// The date editor: edits one date in its display form, its kind and one or two
// day.month.year dates, with a Gregorian month calendar to pick the day and
// two pages that show the same day in the Julian and the Hebrew calendar.
// Those two pages only convert; the result is always Gregorian. Created once
// at start and kept; the calendar pages keep what they show between uses,
// except what Execute sets.
class TEditDateForm : public QDialog {
    Q_OBJECT
public:
    explicit TEditDateForm(QWidget* Parent = nullptr);
    ~TEditDateForm() override;

    // Edits the display date DateText modally. Gives mrOk (1) for OK and
    // mrCancel (2) otherwise; ResultText then holds the edited date's display
    // text, which callers use on mrOk only. Opening and closing the dialog
    // leave the family tree's Modified flag as it was.
    int Execute(const QString& DateText);
    QString ResultText;

    QComboBox* const Typ; // the date kind 0..9, in the order of DateKind
    QLineEdit* const Edit1;
    QLabel* const Edit2Label; // the word between the two dates
    QLineEdit* const Edit2;   // visible for the two-date kinds only
    QLabel* const Edit3Label; // a word after the dates
    QTabWidget* const PageControl1;
    QWidget* const Gregorian;
    QCalendarWidget* const GregorianCalendar;
    QSpinBox* const GregorianMonthEdit; // 1..12
    QSpinBox* const GregorianYearEdit;  // 0..3000
    QLabel* const Label6;
    QWidget* const Julian;
    TJulianCalendar* const JulianCalendar;
    QSpinBox* const JulianMonthEdit; // 1..12
    QSpinBox* const JulianYearEdit;  // 0..3000
    QLabel* const Label5;
    QWidget* const Hebrew;
    QSpinBox* const HebrewDayEdit;    // 1..30
    QComboBox* const HebrewMonthEdit; // 13 months in a leap year, 12 without Adar II otherwise
    QSpinBox* const HebrewYearEdit;   // 0..7000
    QLabel* const Label10;            // the Gregorian date of the Hebrew date shown
    TVelkColorBitBtn* const OK;
    TVelkColorBitBtn* const Cancel;

    // The date while the dialog runs; nothing before and after.
    const std::optional<TDate>& WorkingDate() const { return Working; }

    void TypClick();
    void Edit1Exit();
    void Edit2Exit();
    void OKClick();
    void GregorianCalendarDblClick();
    void GregorianMonthEditChange();
    void GregorianYearEditChange();
    void JulianMonthEditChange();
    void JulianYearEditChange();
    void HebrewEditChange();

    void reject() override; // closing the window or Escape is Cancel

protected:
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void BuildDateArea();
    void BuildGregorianPage();
    void BuildJulianPage();
    void BuildHebrewPage();
    void BuildButtons();
    void FormShow();
    void FillTyp();
    // Shows the day in the Gregorian view; a date it cannot show changes nothing.
    void SetGregorianDate(int Year, int Month, int Day);
    void SetGregorianDay(int Day);
    // Shows a day of the month on the page; one the month lacks shows as none.
    void ShowGregorianDay(int Day);
    void ShowNoGregorianDay();
    void GregorianPageChanged(int Year, int Month);
    // The Hebrew page shows the Hebrew date of a day number.
    void ShowHebrew(int Jdn);
    void ShapeHebrewMonths(bool LeapYear);

    std::optional<TDate> Working;
    bool MovingGregorian = false; // while the dialog itself moves the Gregorian calendar
};

// The date editor while it exists.
extern TEditDateForm* EditDateForm;
