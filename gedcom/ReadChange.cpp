/*
 * Reads the sub-records that several kinds of record have in common (notes, objects, source
 * citations and change dates) and ties them to the record passed in. The loops that read events,
 * persons and families offer a line to ReadSharedSubRecord first and turn to their own tags only
 * when it returns false. A change date is merely collected into a TChangeDate on the way; those
 * loops hand it to ApplyChange after their last line.
 */
#include "gedcom/RecordReaders.h"
#include "model/Records.h"
#include "model/TimeStamp.h"

TChangeDate ReadChange(TGedcomLoad& Load) {
    TGedcomLineReader& file = Load.File;
    const TGedcomLine first = ReadFirstLine(file);
    TChangeDate change;
    TGedcomLine line;
    while (ReadLineBelow(file, first.Level, line)) {
        if (line.Code == Tag::DATE) {
            change.Date = line.Value;
        } else if (line.Code == Tag::TIME) {
            change.Time = line.Value;
        } else {
            Load.Report(Severity::Warning, "CHANge Tag unknown:", line.Tag, line.Value);
            file.SkipGedcomBlock();
        }
    }
    return change;
}

void ApplyChange(TGedcomLoad& Load, TTimeStamp& Stamp, const TChangeDate& Change) {
    StoreChecked(Load, "DATE", Change.Date, [&] { Stamp.SetGEDdate(Change.Date); });
    StoreChecked(Load, "TIME", Change.Time, [&] { Stamp.SetGEDtime(Change.Time); });
}

void ReadSourceCitation(TGedcomLoad& Load, TRecord& Owner) {
    Load.Keep(Owner, TKeptPlace::Record, Load.File.SkipGedcomBlock());
}

bool ReadSharedSubRecord(TGedcomLoad& Load, const TGedcomLine& Line, TRecord& Owner, TUnresolvedTexts& Notes,
                         TUnresolvedTexts& Objects, TChangeDate& Change) {
    switch (Line.Code) {
    case Tag::NOTE:
        // A note without text gives no identifier, and then nothing is linked.
        if (std::optional<std::string> id = ReadNote(Load, &Owner, {Notes.begin(), Notes.end()}))
            Notes.push_back(std::move(*id));
        return true;
    case Tag::OBJE:
        Objects.push_back(ReadMultimedia(Load, &Owner, {Objects.begin(), Objects.end()}));
        return true;
    case Tag::SOUR:
        ReadSourceCitation(Load, Owner);
        return true;
    case Tag::CHAN: {
        // The model holds the change date, but the writer writes none of
        // its own: the file's lines stay as they are.
        const TBlockRange head = Load.File.LineRange();
        // The range of the "CHAN" line is taken before this call, which moves the reader past it.
        Change = ReadChange(Load);
        Load.Keep(Owner, TKeptPlace::Record, Load.BlockOf(head));
        return true;
    }
    default:
        return false;
    }
}
