/*
 * Labels drags with a token of this process and a tag number, and reads the tag back only when the
 * token matches. TDragSourceListBox builds the data in mimeData: a place travels as its text,
 * while a note or medium goes through NewRecordMimeData, which adds the record's number to the
 * same tagged data.
 */
#include "editing/drag/DragSource.h"

#include <QUuid>

#include "editing/common/RecordItems.h"
#include "editing/drag/RecordDrag.h"
#include "platform/Components.h"

namespace {
QByteArray TaggedToken(TDragSourceTag Tag) {
    return DragProcessToken() + ':' + QByteArray::number(static_cast<int>(Tag));
}
} // namespace

QByteArray DragProcessToken() {
    static const QByteArray token = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    return token;
}

QMimeData* NewDragSourceMimeData(TDragSourceTag Tag, const QString& Entry) {
    auto* data = new QMimeData;
    data->setText(Entry);
    data->setData(DragSourceTagFormat, TaggedToken(Tag));
    return data;
}

TDragSourceTag DragSourceTagOf(const QMimeData* Data) {
    if (!Data || !Data->hasFormat(DragSourceTagFormat))
        return TDragSourceTag::None;
    const QByteArray value = Data->data(DragSourceTagFormat);
    // The tag follows the last colon, so a note's value is the token, a colon and 2.
    const qsizetype colon = value.lastIndexOf(':');
    if (colon < 0 || value.left(colon) != DragProcessToken())
        return TDragSourceTag::None;
    const int tag = value.mid(colon + 1).toInt();
    // Text that is no number reads as 0 and so becomes None; a new tag needs this range widened.
    return tag >= 1 && tag <= 3 ? static_cast<TDragSourceTag>(tag) : TDragSourceTag::None;
}

TDragSourceListBox::TDragSourceListBox(TDragSourceTag Tag, QWidget* Parent) : QListWidget(Parent), Tag(Tag) {
    SetTag(this, static_cast<int>(Tag));
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
}

QMimeData* TDragSourceListBox::mimeData(const QList<QListWidgetItem*>& Items) const {
    if (Items.isEmpty())
        return nullptr;
    if (Tag == TDragSourceTag::Place)
        return NewDragSourceMimeData(Tag, Items.first()->text());
    return NewRecordMimeData(Tag, ItemRecord<TRecord>(Items.first()), Items.first()->text());
}
