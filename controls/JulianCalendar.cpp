/*
 * Shows one month of the Julian calendar as a grid and lets mouse and keyboard choose a day. The
 * public setters go through SetDateElement, which stores the number, and UpdateCalendar, which
 * finds Offset from the weekday of day 1 and puts the current cell on the day. Input goes the
 * other way: FocusCell moves the current cell and Click hands the number read from it to SetDay.
 * CellText turns cells into days through Offset, so a change of year, month or first weekday must
 * be followed by UpdateCalendar.
 */
#include "controls/JulianCalendar.h"

#include <QDate>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <array>

#include "model/Calendar.h"

namespace {
constexpr std::array<int, 13> MonthLengths = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int DesignCellSize = 30;
} // namespace

TJulianCalendar::TJulianCalendar(QWidget* Owner) : QFrame(Owner) {
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    TakeCurrentDate();
    UpdateCalendar();
}

// Today's Gregorian numbers always name a Julian date too, because each Gregorian leap year is
// divisible by 4; the day needs no shortening here.
void TJulianCalendar::TakeCurrentDate() {
    const QDate today = QDate::currentDate();
    CurYear = today.year();
    CurMonth = today.month();
    CurDay = today.day();
}

bool TJulianCalendar::IsLeapYear(int Year) {
    return Year % 4 == 0;
}

int TJulianCalendar::DaysPerMonth(int Year, int Month) {
    return MonthLengths.at(Month) + (Month == 2 && IsLeapYear(Year) ? 1 : 0);
}

void TJulianCalendar::SetYear(int Value) {
    SetDateElement(1, Value);
}
void TJulianCalendar::SetMonth(int Value) {
    SetDateElement(2, Value);
}
void TJulianCalendar::SetDay(int Value) {
    SetDateElement(3, Value);
}

void TJulianCalendar::ShowNoDay() {
    NoDayShown = true;
    update();
}

void TJulianCalendar::SetDateElement(int Index, int Value) {
    if (Value <= 0)
        return;
    switch (Index) {
    case 1:
        if (Value == CurYear)
            return;
        CurYear = Value;
        break;
    case 2:
        if (Value > 12 || Value == CurMonth)
            return;
        CurMonth = Value;
        break;
    default:
        // The day is checked against the month now shown, so a caller setting a whole date sets
        // year and month first.
        if (Value > DaysThisMonth() || Value == CurDay)
            return;
        CurDay = Value;
    }
    // 29 February does not carry into a common year, nor the 31st into a short month.
    CurDay = std::min(CurDay, DaysThisMonth());
    FollowsToday = false;
    UpdateCalendar();
    emit Changed();
}

void TJulianCalendar::SetStartOfWeek(int Weekday) {
    if (Weekday == FirstWeekday || Weekday < 0 || Weekday > 6)
        return;
    FirstWeekday = Weekday;
    UpdateCalendar();
}

void TJulianCalendar::SetUseCurrentDate(bool On) {
    if (On == FollowsToday)
        return;
    FollowsToday = On;
    if (On) {
        TakeCurrentDate();
        UpdateCalendar();
    }
}

void TJulianCalendar::UpdateCalendar() {
    Updating = true;
    NoDayShown = false;
    const int firstWeekday = JdnDayOfWeek(JulianToJdn(1, CurMonth, CurYear)); // 1 Sunday .. 7 Saturday
    // Offset is the day number that column 0 of row 1 would hold, from -5 to 1. With weeks
    // starting on Sunday, a month beginning on Wednesday (4) gives 2 - 4 = -2, and column 3 shows
    // 3 - 2 = 1.
    Offset = 2 - (firstWeekday - FirstWeekday + 7) % 7;
    if (Offset == 2)
        Offset = -5; // day 1 ends the first row rather than standing before it
    // The reverse of the sum in CellText: day 15 with Offset -2 is cell 17, so column 3, row 3.
    // Updating is still set here, which lets the move pass in a read-only control.
    const int cell = CurDay - Offset;
    MoveCurrent(cell % 7, cell / 7 + 1);
    update();
    Updating = false;
}

QString TJulianCalendar::CellText(int Col, int Row) const {
    if (Row == 0) {
        const int weekday = (FirstWeekday + Col) % 7; // 0 Sunday
        return QLocale::system().dayName(weekday == 0 ? 7 : weekday, QLocale::ShortFormat);
    }
    const int day = Col + Offset + (Row - 1) * 7;
    return day >= 1 && day <= DaysThisMonth() ? QString::number(day) : QString();
}

bool TJulianCalendar::SelectCell(int Col, int Row) const {
    if (Col < 0 || Col >= ColCount || Row < 1 || Row >= RowCount)
        return false;
    if (ReadOnlyFlag && !Updating)
        return false;
    return !CellText(Col, Row).isEmpty();
}

void TJulianCalendar::MoveCurrent(int Col, int Row) {
    if (!SelectCell(Col, Row))
        return;
    CurCol = Col;
    CurRow = Row;
    update();
}

// When the move is refused, Click still runs on the old cell: Clicked is sent, but SetDay gets the
// present day and changes nothing.
void TJulianCalendar::FocusCell(int Col, int Row) {
    NoDayShown = false;
    MoveCurrent(Col, Row);
    Click();
}

void TJulianCalendar::Click() {
    // Sent before the date changes, so a slot still reads the old day.
    emit Clicked();
    const QString text = CellText(CurCol, CurRow);
    if (!text.isEmpty())
        SetDay(text.toInt());
}

// The seven columns and rows share the control's inner area.
int TJulianCalendar::ColWidth() const {
    // Six lines lie between seven cells; an inner width of 216 gives (216 - 6) / 7 = 30. Pixels
    // left over by the division stay free at the right edge.
    return (contentsRect().width() - 6 * LineWidth) / ColCount;
}
int TJulianCalendar::RowHeight() const {
    return (contentsRect().height() - 6 * LineWidth) / RowCount;
}

QRect TJulianCalendar::CellRect(int Col, int Row) const {
    const QRect inner = contentsRect();
    return {inner.left() + Col * (ColWidth() + LineWidth), inner.top() + Row * (RowHeight() + LineWidth),
            ColWidth(), RowHeight()};
}

QSize TJulianCalendar::sizeHint() const {
    const int frame = 2 * frameWidth();
    return {ColCount * DesignCellSize + 6 * LineWidth + frame,
            RowCount * (DesignCellSize - 8) + 6 * LineWidth + frame};
}

void TJulianCalendar::DrawCell(QPainter& Painter, int Col, int Row, const QRect& Rect) const {
    const bool current = !NoDayShown && Row == CurRow && Col == CurCol;
    if (Row == 0)
        Painter.fillRect(Rect, palette().button());
    else if (current)
        Painter.fillRect(Rect, palette().highlight());
    const QPalette::ColorRole textRole = Row == 0  ? QPalette::ButtonText
                                         : current ? QPalette::HighlightedText
                                                   : QPalette::Text;
    Painter.setPen(palette().color(textRole));
    // The clip keeps a long weekday name inside its cell; restore lifts it before the focus
    // outline and the next cell.
    Painter.save();
    Painter.setClipRect(Rect);
    Painter.drawText(Rect, Qt::AlignCenter, CellText(Col, Row));
    Painter.restore();
    if (current && hasFocus()) {
        Painter.setPen(QPen(palette().color(QPalette::HighlightedText), 1, Qt::DotLine));
        Painter.drawRect(Rect.adjusted(1, 1, -2, -2));
    }
}

void TJulianCalendar::paintEvent(QPaintEvent* Event) {
    QFrame::paintEvent(Event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    const QRect inner = contentsRect();
    for (int c = 1; c < ColCount; ++c) {
        const int x = CellRect(c, 0).left() - LineWidth;
        painter.drawLine(x, inner.top(), x, inner.bottom());
    }
    for (int r = 1; r < RowCount; ++r) {
        const int y = CellRect(0, r).top() - LineWidth;
        painter.drawLine(inner.left(), y, inner.right(), y);
    }
    for (int r = 0; r < RowCount; ++r)
        for (int c = 0; c < ColCount; ++c)
            DrawCell(painter, c, r, CellRect(c, r));
}

void TJulianCalendar::mousePressEvent(QMouseEvent* Event) {
    if (Event->button() != Qt::LeftButton)
        return QFrame::mousePressEvent(Event);
    for (int r = 1; r < RowCount; ++r)
        for (int c = 0; c < ColCount; ++c)
            if (CellRect(c, r).contains(Event->position().toPoint()))
                return FocusCell(c, r);
}

void TJulianCalendar::mouseDoubleClickEvent(QMouseEvent* Event) {
    // Qt sends this event in place of the second press, so the press is handled here to move the
    // current cell before DoubleClicked.
    mousePressEvent(Event);
    if (Event->button() == Qt::LeftButton)
        emit DoubleClicked();
}

void TJulianCalendar::keyPressEvent(QKeyEvent* Event) {
    int col = CurCol;
    int row = CurRow;
    switch (Event->key()) {
    case Qt::Key_Left:
        --col;
        break;
    case Qt::Key_Right:
        ++col;
        break;
    case Qt::Key_Up:
        --row;
        break;
    case Qt::Key_Down:
        ++row;
        break;
    case Qt::Key_Home:
        col = 0;
        break;
    case Qt::Key_End:
        col = ColCount - 1;
        break;
    default:
        return QFrame::keyPressEvent(Event);
    }
    // Left from column 0 or Down from row 6 gives a cell SelectCell refuses, as does an empty one:
    // the keys never wrap or turn the month.
    FocusCell(col, row);
}
