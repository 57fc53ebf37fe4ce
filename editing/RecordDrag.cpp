/*
 * Carries list entries between this program's windows, as text with a tag and, for notes and
 * media, a number standing for the record. No pointer is put into the drag data: NewRecordMimeData
 * enters the record in a table and writes its number, and a drop looks the number up again. A drop
 * is accepted only with this run's token, the expected tag, a known number and a record still in
 * the tree.
 */
#include "editing/RecordDrag.h"

#include <QUuid>

#include <cstdint>
#include <unordered_map>

#include "model/FamTree.h"
#include "model/TreeNotice.h"

namespace {
const QString RecordFormat = QStringLiteral("application/x-tiru-record");

// The records dragged so far, by the number their drag carries; a record
// leaves when it goes, and all of them with the tree.
class TDraggedRecords {
public:
    std::uint64_t Enter(TRecord* Record) {
        // Numbers start at 1 and are not used again, so old drag data cannot lead to a later
        // record at the same address. A record dragged twice has two numbers.
        const std::uint64_t serial = ++LastSerial;
        Records[serial] = Record;
        return serial;
    }
    TRecord* Find(std::uint64_t Serial) const {
        auto it = Records.find(Serial);
        return it == Records.end() ? nullptr : it->second;
    }

private:
    std::uint64_t LastSerial = 0;
    std::unordered_map<std::uint64_t, TRecord*> Records;
    TTreeWatch Watch{{.RecordGoing =
                          [this](const TRecord& Going) {
                              std::erase_if(Records,
                                            [&](const auto& Entry) { return Entry.second == &Going; });
                          },
                      .TreeGoing = [this] { Records.clear(); }}};
};

TDraggedRecords& Dragged() {
    static TDraggedRecords records;
    return records;
}

QByteArray TaggedToken(TDragSourceTag Tag) {
    // The token and the tag are joined by a colon, so a medium's data ends in ":3".
    return DragProcessToken() + ':' + QByteArray::number(static_cast<int>(Tag));
}

template <class T, class List>
T* DroppedRecord(const QMimeData* Data, TDragSourceTag Tag, const List& InTree) {
    // The tag is checked before the number is read, so a note dropped where a medium is expected
    // gives null.
    if (!FamTree || DragSourceTagOf(Data) != Tag || !Data->hasFormat(RecordFormat))
        return nullptr;
    bool number = false;
    const std::uint64_t serial = Data->data(RecordFormat).toULongLong(&number);
    if (!number)
        return nullptr;
    // The number was handed out for a record of this tag only; the tree's
    // list confirms it is still there.
    TRecord* record = Dragged().Find(serial);
    // Returning the list's own pointer also gives the right type without a cast.
    for (T* candidate : InTree)
        if (candidate == record)
            return candidate;
    return nullptr;
}
} // namespace

QByteArray DragProcessToken() {
    // Made once on first use and then kept, so that all drags of one run agree.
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
    const qsizetype colon = value.lastIndexOf(':');
    if (colon < 0 || value.left(colon) != DragProcessToken())
        return TDragSourceTag::None;
    const int tag = value.mid(colon + 1).toInt();
    // toInt gives 0 for text that is no number, which falls outside the range and becomes None.
    return tag >= 1 && tag <= 3 ? static_cast<TDragSourceTag>(tag) : TDragSourceTag::None;
}

QMimeData* NewRecordMimeData(TDragSourceTag Tag, TRecord* Record, const QString& Entry) {
    QMimeData* data = NewDragSourceMimeData(Tag, Entry);
    // The number is handed out when the drag data is made, whether or not a drop follows.
    data->setData(RecordFormat, QByteArray::number(static_cast<qulonglong>(Dragged().Enter(Record))));
    return data;
}

TNote* DroppedNote(const QMimeData* Data) {
    // The tree is tested here as well because FamTree->NOTEs is evaluated before DroppedRecord can
    // make its own test.
    return FamTree ? DroppedRecord<TNote>(Data, TDragSourceTag::Note, FamTree->NOTEs) : nullptr;
}

TMultimedia* DroppedMedium(const QMimeData* Data) {
    return FamTree ? DroppedRecord<TMultimedia>(Data, TDragSourceTag::Medium, FamTree->Multimedias) : nullptr;
}
