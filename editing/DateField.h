#pragma once

class QLineEdit;
class QString;

// A date typed into a field: a text in which the display reader finds no
// date at all ('zzz') is never stored, for it would store an empty date. The
// field says so and keeps the text for correcting.

// Whether Text reads as no date; an empty text is the empty date, not an error.
bool IsNotADate(const QString& Text);

// Shows on the field whether its text is not a date: a warning colour and a
// hint that says so, both cleared once the text reads as a date again.
void MarkDateField(QLineEdit* Field);
