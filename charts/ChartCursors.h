#pragma once

class QCursor;

// The program's own pointers of the chart windows and the layout preview:
// slot 1 the open hand, 2 the grabbing hand, 3 the pointing finger.
enum class TCursorId { Hand = 1, Hand2 = 2, Finger = 3 };

// Makes the three pointers; the main window does it once at its creation.
void LoadChartCursors();
// The pointer of a slot (the arrow until the pointers are made).
const QCursor& ChartCursor(TCursorId Id);
