#pragma once

#include <QFrame>

// A month calendar that reckons in the Julian calendar: seven columns and seven
// rows, the first row naming the weekdays, the others holding the days of one
// month, with the chosen day as the current cell. The date is held as plain
// numbers, so every Julian date can be shown, 29 February 1900 included.
class TJulianCalendar : public QFrame {
    Q_OBJECT
public:
    explicit TJulianCalendar(QWidget* Owner = nullptr);

    static constexpr int ColCount = 7;
    static constexpr int RowCount = 7; // row 0 names the weekdays

    int Year() const { return CurYear; }
    int Month() const { return CurMonth; }
    int Day() const { return CurDay; }
    // Each ignores a value below 1, a month above 12, a day beyond the shown
    // month and a value equal to the present one; otherwise it stops following
    // the computer's date, shows the new date and signals Changed. A new year
    // or month keeps the day, shortened to the month's length when it is longer.
    void SetYear(int Value);
    void SetMonth(int Value);
    void SetDay(int Value);
    // Shows the month without a current day, for a date the month lacks;
    // any new date or click shows the day again.
    void ShowNoDay();
    bool ShowsNoDay() const { return NoDayShown; }

    bool ReadOnly() const { return ReadOnlyFlag; }
    void SetReadOnly(bool On) { ReadOnlyFlag = On; }
    // The weekday of the first column, 0 Sunday .. 6 Saturday.
    int StartOfWeek() const { return FirstWeekday; }
    void SetStartOfWeek(int Weekday);
    // Becoming true takes the computer's date (its numbers as they are); no Changed.
    bool UseCurrentDate() const { return FollowsToday; }
    void SetUseCurrentDate(bool On);

    // Every fourth year, the century years too.
    static bool IsLeapYear(int Year);
    static int DaysPerMonth(int Year, int Month);
    int DaysThisMonth() const { return DaysPerMonth(CurYear, CurMonth); }

    // The day shown in a cell is Col + MonthOffset + (Row - 1) * 7.
    int MonthOffset() const { return Offset; }
    // The current cell.
    int Col() const { return CurCol; }
    int Row() const { return CurRow; }
    // The weekday's short name in the system's locale in row 0, the day's
    // number in the others, empty outside the month.
    QString CellText(int Col, int Row) const;
    QRect CellRect(int Col, int Row) const;
    int GridLineWidth() const { return LineWidth; }

    // Recomputes where the month begins and moves the current cell to the day.
    void UpdateCalendar();

    QSize sizeHint() const override;

signals:
    void Changed();
    void Clicked();
    void DoubleClicked();

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void SetDateElement(int Index, int Value);
    void TakeCurrentDate();
    void DrawCell(QPainter& Painter, int Col, int Row, const QRect& Rect) const;
    // Whether the cell may become the current one.
    bool SelectCell(int Col, int Row) const;
    // Makes the cell current when SelectCell allows it.
    void MoveCurrent(int Col, int Row);
    // What a mouse press or a cursor key does: a new current cell, then Click.
    void FocusCell(int Col, int Row);
    // The current cell's day becomes the date.
    void Click();
    int ColWidth() const;
    int RowHeight() const;

    int CurYear = 1;
    int CurMonth = 1;
    int CurDay = 1;
    int Offset = 0;
    int CurCol = 0;
    int CurRow = 1;
    bool ReadOnlyFlag = false;
    int FirstWeekday = 0;
    bool Updating = false; // while the control moves its own current cell
    bool FollowsToday = true;
    bool NoDayShown = false;
    int LineWidth = 1;
};
