#include <array>

#include "gedcom/RecordReaders.h"
#include "model/KeptValues.h"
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

// Whether the writer writes a line of the code's short tag with that tag:
// not so "ORDI", whose kind is that of "MARS".
const std::array<bool, Tag::Count>& WrittenWithItsTag() {
    static const std::array<bool, Tag::Count> written = [] {
        std::array<bool, Tag::Count> w{};
        for (int code = 0; code < Tag::Count; ++code)
            w[code] = ShortTag(static_cast<TTagCode>(code)) == EventTags[EventKinds()[code]];
        return w;
    }();
    return written;
}

bool IsAttribute(TEventKind Kind) {
    return Kind >= EventKind::FirstAttribute && Kind <= EventKind::LastAttribute;
}

// The lines of the file that gave each value of an event.
struct TEventLines {
    TValueLines Head, Type, Date, Place, Age, Agency, Cause, HusbAge, WifeAge;
    bool DateHeld = true;      // the model holds the date the text gives
    bool DateAsWritten = true; // and the writer writes that text
};

// A spouse's age below "HUSB" or "WIFE"; other lines there stay with the
// line's kept lines.
void ReadSpouseAge(TGedcomLoad& Load, TAge& Age, std::int32_t SpouseLevel) {
    TGedcomLine line;
    while (ReadLineBelow(Load.File, SpouseLevel, line)) {
        if (line.Code == Tag::AGE) {
            Age.SetGEDstr(line.Value);
            Load.File.FinishReadBlock();
        } else {
            Load.Report(Severity::Error, "Unbekannter Eintrag in Ereignis: ", line.Tag, line.Value);
            Load.File.SkipGedcomBlock();
        }
    }
}

void KeepEventLines(TGedcomLoad& Load, TEvent& Event, const TGedcomLine& First, const TEventLines& Lines) {
    const bool attribute = IsAttribute(Event.EventKind);
    auto keep = [&](const TValueLines& Value, TKeptPlace Place, auto WrittenAsRead, bool NotHeld = false) {
        Value.KeepIn(
            Load, Event, Place, WrittenAsRead, [&] { return ValueFingerprint(Event, Place); }, NotHeld);
    };
    auto asRead = [] { return true; };
    // The writer writes the kind's short tag, and an attribute's description
    // as its value, which the file may have given in its "TYPE".
    keep(Lines.Head, TKeptPlace::EventLine, [&] {
        const std::string_view value = Lines.Head.FirstValue;
        // A long tag ('BIRTH') is longer than the short one of its code.
        return WrittenWithItsTag()[First.Code] && First.Tag.size() == ShortTag(First.Code).size() &&
               (attribute ? Lines.Type.Count == 0 && value == Event.Description : value.empty());
    });
    keep(Lines.Type, TKeptPlace::Type, [attribute] { return !attribute; });
    keep(
        Lines.Date, TKeptPlace::Date, [&] { return Lines.DateAsWritten; }, !Lines.DateHeld);
    keep(Lines.Place, TKeptPlace::Place, asRead);
    keep(Lines.Age, TKeptPlace::Age, [&] { return Lines.Age.FirstValue == Event.Age.GetGEDstr(); });
    keep(Lines.Agency, TKeptPlace::Agency, asRead);
    keep(Lines.Cause, TKeptPlace::Cause, asRead);
    keep(Lines.HusbAge, TKeptPlace::HusbandAge, NeverAsRead);
    keep(Lines.WifeAge, TKeptPlace::WifeAge, NeverAsRead);
}

} // namespace

TEvent* ReadEvent(TGedcomLoad& Load) {
    TGedcomLineReader& file = Load.File;
    const TGedcomLine first = ReadFirstLine(file);
    auto* event = new TEvent; // owned by the list the caller appends it to
    event->EventKind = EventKinds()[first.Code];
    if (IsAttribute(event->EventKind))
        event->Description = first.Value;

    TEventLines lines;
    lines.Head.Add(file.LineRange(), first.Value);
    TChangeDate change;
    TGedcomLine line;
    while (ReadLineBelow(file, first.Level, line)) {
        if (ReadSharedSubRecord(Load, line, *event, event->IDnotes, event->IDmultimedias, change))
            continue;
        const std::string_view value = line.Value;
        switch (line.Code) {
        case Tag::TYPE:
            event->Description = value;
            lines.Type.Add(file.FinishReadBlock(), value);
            break;
        case Tag::DATE:
            lines.DateHeld = false;
            lines.DateAsWritten = false;
            StoreChecked(Load, line.Tag, value,
                         [&] { lines.DateHeld = event->date.SetGEDstr(value, &lines.DateAsWritten); });
            // What the date cannot hold ('577 BC', '1731/32') stays as its text, with a word.
            if (!lines.DateHeld)
                Load.Report(Severity::Warning, "date kept as its text:", line.Tag, value);
            lines.Date.Add(file.FinishReadBlock(), value);
            break;
        case Tag::PLAC:
            event->Place.Name = value;
            lines.Place.Add(file.SkipGedcomBlock(), value);
            break;
        case Tag::AGE:
            event->Age.SetGEDstr(value);
            lines.Age.Add(file.FinishReadBlock(), value);
            break;
        case Tag::AGNC:
            event->Agency = value;
            lines.Agency.Add(file.FinishReadBlock(), value);
            break;
        case Tag::CAUS:
            event->Cause = value;
            lines.Cause.Add(file.FinishReadBlock(), value);
            break;
        case Tag::HUSB:
        case Tag::WIFE: {
            const bool husband = line.Code == Tag::HUSB;
            const TBlockRange head = file.LineRange();
            ReadSpouseAge(Load, husband ? event->HusbAge : event->WifeAge, line.Level);
            (husband ? lines.HusbAge : lines.WifeAge).Add(Load.BlockOf(head), {});
            break;
        }
        default:
            Load.Report(Severity::Error, "Unbekannter Eintrag in Ereignis: ", line.Tag, value);
            Load.Keep(*event, TKeptPlace::Record, file.SkipGedcomBlock());
        }
    }
    ApplyChange(Load, event->Modification, change);
    KeepEventLines(Load, *event, first, lines);
    return event;
}
