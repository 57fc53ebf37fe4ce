#include "editing/drag/RecordDrag.h"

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

template <class T, class List>
T* DroppedRecord(const QMimeData* Data, TDragSourceTag Tag, const List& InTree) {
    if (!FamTree || DragSourceTagOf(Data) != Tag || !Data->hasFormat(RecordFormat))
        return nullptr;
    bool number = false;
    const std::uint64_t serial = Data->data(RecordFormat).toULongLong(&number);
    if (!number)
        return nullptr;
    // The number was handed out for a record of this tag only; the tree's
    // list confirms it is still there.
    TRecord* record = Dragged().Find(serial);
    for (T* candidate : InTree)
        if (candidate == record)
            return candidate;
    return nullptr;
}
} // namespace

QMimeData* NewRecordMimeData(TDragSourceTag Tag, TRecord* Record, const QString& Entry) {
    QMimeData* data = NewDragSourceMimeData(Tag, Entry);
    data->setData(RecordFormat, QByteArray::number(static_cast<qulonglong>(Dragged().Enter(Record))));
    return data;
}

TNote* DroppedNote(const QMimeData* Data) {
    return FamTree ? DroppedRecord<TNote>(Data, TDragSourceTag::Note, FamTree->NOTEs) : nullptr;
}

TMultimedia* DroppedMedium(const QMimeData* Data) {
    return FamTree ? DroppedRecord<TMultimedia>(Data, TDragSourceTag::Medium, FamTree->Multimedias) : nullptr;
}
