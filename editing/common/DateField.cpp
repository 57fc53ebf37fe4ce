/*
 * Judges date text by the model's exact reader and shows the result on the edit field.
 */
#include "editing/common/DateField.h"

#include <QLineEdit>

#include "model/Date.h"
#include "shell/Translate.h"

bool IsNotADate(const QString& Text) {
    TDate date;
    return !ReadDisplayDateExactly(Text.toStdString(), date);
}

void MarkDateField(QLineEdit* Field) {
    const bool wrong = IsNotADate(Field->text());
    // The property remembers the last state, unset counting as false, so the style sheet is
    // replaced only when the result flips.
    if (wrong != Field->property("notADate").toBool()) {
        Field->setProperty("notADate", wrong);
        Field->setStyleSheet(wrong ? "QLineEdit { background: #ffd0d0; }" : QString());
    }
    Field->setToolTip(QString());
    TranslateComponent(Field); // the field's own hint, when it has one
    if (wrong)
        Field->setToolTip(Text(8530).arg(Field->text()));
}
