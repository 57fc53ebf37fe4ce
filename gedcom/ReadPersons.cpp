/*
 * Reads one person record into a new person and collects what must wait until other records are
 * known. Family links are queued as identifiers, events are gathered in the load's shared list,
 * and the change date is held back to the end. The tags for pictures make multimedia objects right
 * away, numbered by the same counter as inline objects. After the last line the events move to the
 * person's own list.
 */
#include <algorithm>

#include "gedcom/RecordReaders.h"
#include "model/FamTree.h"

namespace {

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The byte length of S without its last N characters (0 when it has fewer).
std::size_t LengthWithoutLast(std::string_view S, int N) {
    std::size_t end = S.size();
    for (int i = 0; i < N && end > 0; ++i) {
        --end;
        // Steps back over the trailing bytes of a multi-byte character, so it counts as one: for
        // 'aé' (3 bytes) and N = 1, end goes from 3 to 2 to 1.
        while (end > 0 && IsUtf8Continuation(S[end]))
            --end;
    }
    return end;
}

std::string UpperAscii(std::string_view S) {
    std::string r(S);
    // Bytes from 0x80 up pass unchanged, which keeps UTF-8 text whole.
    std::transform(r.begin(), r.end(), r.begin(), [](char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; });
    return r;
}

// A picture of the older own tags: '1 PHOTO C:\Bilder\anna.jpg' gives the
// file name 'C:\Bilder\anna' and the form 'JPG'.
TMultimedia* ReadPicture(TGedcomLoad& Load, TIndividual& Person, std::string_view Value) {
    std::string id = "PHOTO" + std::to_string(Load.InlineObjectCounter++);
    auto* picture = new TMultimedia(id); // owned by the tree
    // Text up to the first blank is dropped; without a blank the whole value is the file.
    std::size_t blank = Value.find(' ');
    std::string_view file = blank == std::string_view::npos ? Value : Value.substr(blank + 1);
    // Both cuts stop at 0 when the text is too short, so substr stays in range.
    picture->FileName = file.substr(0, LengthWithoutLast(file, 4));
    picture->Form = UpperAscii(file.substr(LengthWithoutLast(file, 3)));
    Person.IDMultimedias.push_back(std::move(id));
    return picture;
}

} // namespace

void ReadIndividual(TGedcomLoad& Load) {
    TGedcomLineReader& file = Load.File;
    const TGedcomLine first = ReadFirstLine(file);
    auto* person = new TIndividual(first.Value); // owned by the tree
    Load.Pending.PersonKeys.emplace_back(first.Value, person);
    TChangeDate change;
    TMultimedia* lastPicture = nullptr;
    // Events left from the previous person go, while the vector keeps its memory for this one.
    Load.PersonEvents.clear();
    TGedcomLine line;
    while (ReadLineBelow(file, first.Level, line)) {
        if (ReadSharedSubRecord(Load, line, person->IDnotes, person->IDMultimedias, change))
            continue;
        switch (line.Code) {
        case Tag::NAME:
            person->SetGEDName(line.Value);
            file.SkipGedcomBlock();
            break;
        case Tag::SEX:
            person->SetSexStr(std::string(line.Value));
            break;
        case Tag::FAMC:
        case Tag::FAMS:
            Load.Pending.FamilyLinks.push_back({person, Load.Pending.Keep(line.Value), line.Code == Tag::FAMC});
            file.SkipGedcomBlock();
            break;
        case Tag::uCREAT:
            StoreChecked(Load, line.Tag, line.Value, [&] { person->Creation.SetGEDdate(line.Value); });
            break;
        case Tag::uMODIF:
            // Shares the pending change with CHAN: the later line sets the date, but a CHAN
            // replaces the time as well.
            change.Date = line.Value;
            break;
        case Tag::AUDIO:
        case Tag::DOC:
        case Tag::PHOTO:
            lastPicture = ReadPicture(Load, *person, line.Value);
            break;
        case Tag::uTITRE:
            if (lastPicture)
                lastPicture->Title = line.Value;
            break;
        default:
            if (IsEventTagCode(line.Code)) {
                TEvent* event = ReadEvent(Load);
                Load.PersonEvents.push_back(event);
                if (!event->IDnotes.empty() || !event->IDmultimedias.empty())
                    Load.Pending.PersonEventsWithLinks.push_back(event);
            } else {
                Load.Report(Severity::Error, "INDI Tag unknown:", line.Tag, line.Value);
                file.SkipGedcomBlock();
            }
        }
    }
    // Checked after the loop, as notes, objects and pictures can be added up to the last line.
    if (!person->IDnotes.empty() || !person->IDMultimedias.empty())
        Load.Pending.PersonsWithLinks.push_back(person);
    person->Events.Reserve(static_cast<int>(Load.PersonEvents.size()));
    for (TEvent* event : Load.PersonEvents)
        person->Events.Add(event);
    ApplyChange(Load, person->Modification, change);
}
