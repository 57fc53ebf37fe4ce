/*
 * Turns memo text into string lists and back, and writes record fields only on a real change, so
 * storing an unedited memo does not mark the tree modified.
 */
#include "editing/common/MemoLines.h"

#include <QPlainTextEdit>
#include <QStringList>

#include "model/Modified.h"

TStringList MemoLines(const QPlainTextEdit* Memo) {
    QStringList parts = Memo->toPlainText().split('\n');
    // Even empty text splits into one empty part, so last() has something to read; "a\n" gives "a"
    // and "", and the empty part goes.
    if (parts.last().isEmpty())
        parts.removeLast();
    TStringList lines;
    lines.reserve(parts.size());
    for (const QString& part : parts)
        lines.push_back(part.toStdString());
    return lines;
}

void SetMemoLines(QPlainTextEdit* Memo, const TStringList& Lines) {
    QStringList parts;
    for (const std::string& line : Lines)
        parts << QString::fromStdString(line);
    QString text = parts.join('\n');
    // Joining puts breaks only between lines: "a" and "" become "a\n", which would read back as
    // "a" alone without one more break.
    if (!Lines.empty() && Lines.back().empty())
        text += '\n';
    Memo->setPlainText(text);
}

namespace {
template <class T> void Store(T& Field, const T& Value) {
    if (Field == Value)
        return;
    Field = Value;
    SetModified();
}
} // namespace

void StoreChanged(std::string& Field, const std::string& Value) {
    Store(Field, Value);
}

void StoreChanged(TStringList& Field, const TStringList& Value) {
    Store(Field, Value);
}
