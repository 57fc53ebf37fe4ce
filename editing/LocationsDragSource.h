#pragma once

#include <QMimeData>
#include <QString>

// What a list box dragged from another window carries: its Tag says what the
// dragged entry is, and the text is the entry itself.
enum class TDragSourceTag { None = 0, Place = 1 };

// The format that holds the tag, beside the entry as plain text.
inline const QString DragSourceTagFormat = QStringLiteral("application/x-tiru-drag-source-tag");

inline QMimeData* NewDragSourceMimeData(TDragSourceTag Tag, const QString& Entry) {
    auto* data = new QMimeData;
    data->setText(Entry);
    data->setData(DragSourceTagFormat, QByteArray::number(static_cast<int>(Tag)));
    return data;
}

// None for data that no list box of the program made.
inline TDragSourceTag DragSourceTagOf(const QMimeData* Data) {
    if (!Data || !Data->hasFormat(DragSourceTagFormat))
        return TDragSourceTag::None;
    return static_cast<TDragSourceTag>(Data->data(DragSourceTagFormat).toInt());
}
