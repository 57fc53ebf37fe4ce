#include <array>

#include "gedcom/LevelStack.h"
#include "gedcom/RecordReaders.h"
#include "model/Records.h"

namespace {

// The event kind of each event tag code: the first kind from 0 to 44 whose
// tag is the code's short tag, else 45 ("MARS" and "ORDI" both give 45).
const std::array<TEventKind, Tag::Count>& EventKinds() {
    static const std::array<TEventKind, Tag::Count> kinds = [] {
        std::array<TEventKind, Tag::Count> k{};
        for (int code = 0; code < Tag::Count; ++code) {
            k[code] = EventKindCount - 1;
            for (int i = 0; i < EventKindCount - 1; ++i)
                if (ShortTag(static_cast<TTagCode>(code)) == EventTags[i]) {
                    k[code] = static_cast<TEventKind>(i);
                    break;
                }
        }
        return k;
    }();
    return kinds;
}

} // namespace

TEvent* ReadEvent(TGedcomLoad& Load) {
    TGedcomLineReader& file = Load.File;
    const TGedcomLine first = ReadFirstLine(file);
    auto* event = new TEvent; // owned by the list the caller appends it to
    event->EventKind = EventKinds()[first.Code];
    if (event->EventKind >= EventKind::FirstAttribute && event->EventKind <= EventKind::LastAttribute)
        event->Description = first.Value;

    TLevelStack levels;
    levels.Enter(first);
    TChangeDate change;
    TGedcomLine line;
    while (ReadLineBelow(file, first.Level, line)) {
        levels.Enter(line);
        if (ReadSharedSubRecord(Load, line, event->IDnotes, event->IDmultimedias, change))
            continue;
        switch (line.Code) {
        case Tag::TYPE:
            event->Description = line.Value;
            break;
        case Tag::DATE:
            StoreChecked(Load, line.Tag, line.Value, [&] {
                // What the date cannot hold ('577 BC') is not dropped without a word.
                if (!event->date.SetGEDstr(line.Value))
                    Load.Report(Severity::Error, "date not kept as written:", line.Tag, line.Value);
            });
            break;
        case Tag::PLAC:
            event->Place.Name = line.Value;
            file.SkipGedcomBlock();
            break;
        case Tag::AGE: {
            TTagCode parent = levels.ParentCode();
            TAge& age = parent == Tag::HUSB ? event->HusbAge : parent == Tag::WIFE ? event->WifeAge : event->Age;
            age.SetGEDstr(line.Value);
            break;
        }
        case Tag::AGNC:
            event->Agency = line.Value;
            break;
        case Tag::CAUS:
            event->Cause = line.Value;
            break;
        case Tag::HUSB:
        case Tag::WIFE:
            break; // only the parents of the ages below them
        default:
            Load.Report(Severity::Error, "Unbekannter Eintrag in Ereignis: ", line.Tag, line.Value);
            file.SkipGedcomBlock();
        }
    }
    ApplyChange(Load, event->Modification, change);
    return event;
}
