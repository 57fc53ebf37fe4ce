#pragma once

class QLineEdit;
class QString;

// A date typed into a field is stored only when all of it reads as a date
// the model holds exactly: a text that is no date ('zzz'), or only in part
// ('32.13.1999', '5.3.', 'etwa 1900'), would store another date than the one
// typed. The field says so and keeps the text for correcting.

// Whether Text reads as no date held exactly; an empty text is the empty
// date, not an error.
bool IsNotADate(const QString& Text);

// Shows on the field whether its text is not a date: a warning colour and a
// hint that says so, both cleared once the text reads as a date again.
void MarkDateField(QLineEdit* Field);
