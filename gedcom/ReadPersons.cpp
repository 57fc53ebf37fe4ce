#include <algorithm>

#include "gedcom/RecordReaders.h"
#include "model/FamTree.h"
#include "model/KeptValues.h"
#include "model/TextTools.h"

namespace {

bool IsUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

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
    auto* picture = FamTree->New<TMultimedia>(id); // owned by the tree
    std::size_t blank = Value.find(' ');
    std::string_view file = blank == std::string_view::npos ? Value : Value.substr(blank + 1);
    picture->FileName = file.substr(0, LengthWithoutLast(file, 4));
    picture->Form = UpperAscii(file.substr(LengthWithoutLast(file, 3)));
    Person.IDMultimedias.push_back(std::move(id));
    return picture;
}

// Whether the writer's 'given /surname/' is the name value as the file wrote it.
bool IsNameWrittenAs(const TIndividual& Person, std::string_view Value) {
    const std::string_view given = Person.GivenNames, surname = Person.Surname;
    return Value.size() == given.size() + surname.size() + 3 && Value.starts_with(given) &&
           Value.substr(given.size(), 2) == " /" &&
           Value.substr(given.size() + 2, surname.size()) == surname && Value.back() == '/';
}

// The text after the surname ('Taff /Wallace/ II'), which the given names
// take in: a save puts it back after the surname, also once the name is changed.
void KeepNameSuffix(TIndividual& Person, std::string_view Value) {
    const std::size_t first = Value.find('/');
    const std::size_t last = Value.rfind('/');
    if (first == std::string_view::npos || last == first)
        return;
    const std::string_view suffix = Value.substr(last + 1);
    if (TrimBlanks(suffix).empty())
        return;
    Person.KeptLines().Add({TKeptPlace::NameSuffix, false, 0, {}, suffix});
    FamTree->Kept.Any = true;
}

} // namespace

void ReadIndividual(TGedcomLoad& Load) {
    TGedcomLineReader& file = Load.File;
    const TGedcomLine first = ReadFirstLine(file);
    auto* person = FamTree->New<TIndividual>(first.Value); // owned by the tree
    Load.Pending.PersonKeys.emplace_back(first.Value, person);
    TChangeDate change;
    TMultimedia* lastPicture = nullptr;
    TValueLines name, sex;
    Load.PersonEvents.clear();
    TGedcomLine line;
    while (ReadLineBelow(file, first.Level, line)) {
        if (ReadSharedSubRecord(Load, line, *person, person->IDnotes, person->IDMultimedias, change))
            continue;
        switch (line.Code) {
        case Tag::NAME:
            // The first name is the person's, as GEDCOM means it; others are kept.
            if (name.Count > 0) {
                Load.Keep(*person, TKeptPlace::LaterNames, file.SkipGedcomBlock());
                break;
            }
            person->SetGEDName(line.Value);
            KeepNameSuffix(*person, line.Value);
            name.Add(file.SkipGedcomBlock(), line.Value);
            break;
        case Tag::SEX:
            person->SetSexStr(std::string(line.Value));
            sex.Add(file.FinishReadBlock(), line.Value);
            break;
        case Tag::FAMC:
        case Tag::FAMS: {
            const bool child = line.Code == Tag::FAMC;
            const TPendingLinks::TIdentifier id = Load.Pending.Keep(line.Value);
            Load.Pending.FamilyLinks.push_back({person, id, child});
            if (const TBlockRange block = file.SkipGedcomBlock(); block.HasSubLines()) {
                const std::string_view family = Load.Pending.Id(id);
                const int nth = NthLink(
                    Load.Pending.FamilyLinks, Load.Pending.FamilyLinks.size() - 1,
                    [&](const auto& Earlier) { return Earlier.Person == person; },
                    [&](const auto& Earlier) {
                        return Earlier.AsChild == child && Load.Pending.Id(Earlier.Family) == family;
                    });
                Load.Keep(*person, child ? TKeptPlace::FamilyChild : TKeptPlace::FamilySpouse, block,
                          LinkKey(family, nth), true);
            }
            break;
        }
        case Tag::uCREAT:
        case Tag::uMODIF:
            // Read, but not written from the model: the lines stay as they are.
            if (line.Code == Tag::uCREAT)
                StoreChecked(Load, line.Tag, line.Value, [&] { person->Creation.SetGEDdate(line.Value); });
            else
                change.Date = line.Value;
            Load.Keep(*person, TKeptPlace::Record, file.FinishReadBlock());
            break;
        case Tag::AUDIO:
        case Tag::DOC:
        case Tag::PHOTO:
            // What stands below the picture's line stays below the person's
            // link to it, where a save writes it again: in the object itself
            // it would be read as the object's own lines.
            lastPicture = ReadPicture(Load, *person, line.Value);
            Load.Keep(*person, TKeptPlace::ObjectLink, file.FinishReadBlock(), lastPicture->XRef, true);
            break;
        case Tag::uTITRE:
            if (lastPicture) {
                lastPicture->Title = line.Value;
                Load.Keep(*person, TKeptPlace::ObjectLink, file.FinishReadBlock(), lastPicture->XRef, true);
            } else {
                Load.Keep(*person, TKeptPlace::Record, file.FinishReadBlock());
            }
            break;
        default:
            if (IsEventTagCode(line.Code)) {
                TEvent* event = ReadEvent(Load);
                Load.PersonEvents.push_back(event);
                if (!event->IDnotes.empty() || !event->IDmultimedias.empty())
                    Load.Pending.PersonEventsWithLinks.push_back(event);
            } else {
                Load.Report(Severity::Error, "INDI Tag unknown:", line.Tag, line.Value);
                Load.Keep(*person, TKeptPlace::Record, file.SkipGedcomBlock());
            }
        }
    }
    if (!person->IDnotes.empty() || !person->IDMultimedias.empty())
        Load.Pending.PersonsWithLinks.push_back(person);
    person->Events.Reserve(static_cast<int>(Load.PersonEvents.size()));
    for (TEvent* event : Load.PersonEvents)
        person->Events.Add(event);
    ApplyChange(Load, person->Modification, change);
    name.KeepIn(
        Load, *person, TKeptPlace::Name, [&] { return IsNameWrittenAs(*person, name.FirstValue); },
        [&] { return ValueFingerprint(*person, TKeptPlace::Name); });
    sex.KeepIn(
        Load, *person, TKeptPlace::Sex,
        [&] {
            const std::string_view v = sex.FirstValue;
            return (person->Sex == Sex::Female && v == "F") || (person->Sex == Sex::Male && v == "M");
        },
        [&] { return ValueFingerprint(*person, TKeptPlace::Sex); });
}
