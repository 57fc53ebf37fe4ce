/*
 * Writes the model's records as GEDCOM lines, each record opening with a level-0 line of its
 * identifier and tag and its fields following in a fixed order. Except for sources, a record may
 * carry kept lines, filed by place and key. A kept value is written instead of the field it stands
 * for, while other kept blocks are added below the line or record they belong to. Lines kept for a
 * link are found by the linked identifier and its count among equal links, so lists are walked in
 * order. Individuals and families pass their events to WriteEvent.
 */
#include "gedcom/WriteRecords.h"

#include <algorithm>
#include <array>
#include <optional>

#include "model/Family.h"
#include "model/Individual.h"
#include "model/Records.h"

namespace {

// An event of no kind, or of a kind the table lacks, is kept as an "other
// event": the placeholder tag of kind 0 would not read back at all.
// The tag comes with its blank, as the line of an attribute with a value needs it.
std::string_view EventTagWithBlank(TEventKind Kind) {
    // Built by the first call and kept from then on, so the views handed out stay valid.
    static const std::array<std::string, EventKindCount> Tags = [] {
        std::array<std::string, EventKindCount> WithBlank;
        for (std::size_t i = 0; i < WithBlank.size(); ++i)
            WithBlank[i] = std::string(EventTags[i]) + ' ';
        return WithBlank;
    }();
    return Tags[Kind == 0 || Kind >= EventKindCount ? EventKind::Other : Kind];
}

// An age takes two lines, "2 HUSB" and below it "3 AGE 25" when Level is 2. Without an age neither
// is written, so no bare spouse line is left behind.
void WriteSpouseAge(TGedcomText& Out, int Level, std::string_view Spouse, const TAge& Age) {
    std::string Text = Age.GetGEDstr();
    if (Text.empty())
        return;
    WriteTagLine(Out, Level, Spouse, {});
    WriteTagLine(Out, Level + 1, "AGE ", Text);
}

// The relation of a child to a parent, written only when it is not natural.
void WriteRelation(TGedcomText& Out, std::string_view Tag, TRelationCode Relation) {
    // The whole code is compared, but just its low seven bits are written: 130 goes out as 2.
    if (Relation != Relation::Natural)
        WriteNumberLine(Out, 2, Tag, Relation & 127);
}

// Kept in the writer's loop over records: called there, the wait for each
// linked record's identifier no longer overlaps the work around it, which
// made a save of the generated tree a sixth slower.
template <class List>
[[gnu::always_inline]] inline void WriteLinksWithKept(TGedcomText& Out, int Level, std::string_view Tag,
                                                      const List& Records, const TKeptLines* Kept,
                                                      TKeptPlace Place) {
    const auto First = Records.begin();
    for (auto Link = First; Link != Records.end(); ++Link) {
        WriteTagLine(Out, Level, Tag, (*Link)->XRef);
        // The count covers the equal links before this one, so in a list A, B, A the last link
        // gets the key of A with 2 and finds its own lines rather than those of the first. Without
        // kept lines this counting is saved.
        if (Kept)
            WriteKeptBlocksOf(Out, Level + 1, *Kept, Place,
                              LinkKey((*Link)->XRef, 1 + std::count(First, Link, *Link)));
    }
}

// 'given /surname/', with a suffix that the file wrote after the surname put
// back there when the given names still end in it.
void WriteName(TGedcomText& Out, const TIndividual& Indi) {
    const std::optional<TKeptBlock> Suffix =
        Indi.Kept ? Indi.Kept->Find(TKeptPlace::NameSuffix) : std::nullopt;
    const std::string_view Given = Indi.GivenNames;
    if (Suffix) {
        // Blanks at the end are ignored for the comparison, but one in front of the suffix counts.
        // With " Jr." kept, the given names "Hans Jr." and the surname "Meier" give "Hans /Meier/
        // Jr.".
        std::string_view End = Suffix->Lines;
        while (!End.empty() && End.back() == ' ')
            End.remove_suffix(1);
        // Given names that consist of nothing but the suffix, or no longer end in it, are written
        // whole by the line at the end.
        if (!End.empty() && Given.size() > End.size() && Given.ends_with(End)) {
            std::string_view Before = Given.substr(0, Given.size() - End.size());
            while (!Before.empty() && Before.back() == ' ')
                Before.remove_suffix(1);
            WriteJoinedLine(Out, 1, "NAME ", {Before, " /", Indi.Surname, "/", Suffix->Lines});
            return;
        }
    }
    WriteJoinedLine(Out, 1, "NAME ", {Given, " /", Indi.Surname, "/"});
}

} // namespace

void WriteKeptBlocksOf(TGedcomText& Out, int Level, const TKeptLines& Kept, TKeptPlace Place,
                       std::string_view Key) {
    // Every block that matches both place and key is written, in the order ForEach visits them; no
    // match writes nothing.
    Kept.ForEach([&](const TKeptBlock& Block) {
        if (Block.Place == Place && Block.Key == Key)
            WriteKeptLines(Out, Level, Block.Lines);
    });
}

bool WriteKeptValueOf(TGedcomText& Out, int Level, const TKeptLines& Kept, TKeptPlace Place,
                      std::string_view Key) {
    const std::optional<TKeptBlock> Block = Kept.Find(Place, Key);
    // The result tells the caller to leave out its own value. It depends on the block being there,
    // not on what its Lines hold.
    if (Block)
        WriteKeptLines(Out, Level, Block->Lines);
    return Block.has_value();
}

void WriteEvent(TGedcomText& Out, int Level, const TEvent& Event) {
    const TKeptLines* Kept = Event.Kept.get();
    // An attribute's value is its description, on the attribute's own line
    // ('1 OCCU Schmied') as other programs read it; an event's is its "TYPE".
    const bool Attribute =
        Event.EventKind >= EventKind::FirstAttribute && Event.EventKind <= EventKind::LastAttribute;
    // A kept line replaces the event's own line alone; the lines below it are still written from
    // the fields.
    if (!WriteKeptValue(Out, Level, Kept, TKeptPlace::EventLine)) {
        const std::string_view Tag = EventTagWithBlank(Event.EventKind);
        if (Attribute && !Event.Description.empty())
            WriteTagLine(Out, Level, Tag, Event.Description);
        else
            WriteTagLine(Out, Level, Tag.substr(0, Tag.size() - 1), {});
    }
    auto WriteGiven = [&Out, Kept, Level](TKeptPlace Place, std::string_view Tag, std::string_view Value) {
        // The kept lines must be tried first, as the call also writes them: they go out even when
        // the field is empty. An empty field without them gives no line.
        if (!WriteKeptValue(Out, Level + 1, Kept, Place) && !Value.empty())
            WriteTagLine(Out, Level + 1, Tag, Value);
    };
    // An attribute passes an empty text here, since its description already stands on its own line
    // and would otherwise appear twice.
    WriteGiven(TKeptPlace::Type, "TYPE ",
               Attribute ? std::string_view() : std::string_view(Event.Description));
    WriteGiven(TKeptPlace::Date, "DATE ", Event.date.GetGEDstr());
    WriteGiven(TKeptPlace::Place, "PLAC ", Event.Place.Name);
    WriteGiven(TKeptPlace::Cause, "CAUS ", Event.Cause);
    WriteGiven(TKeptPlace::Age, "AGE ", Event.Age.GetGEDstr());
    WriteGiven(TKeptPlace::Agency, "AGNC ", Event.Agency);
    if (!WriteKeptValue(Out, Level + 1, Kept, TKeptPlace::HusbandAge))
        WriteSpouseAge(Out, Level + 1, "HUSB", Event.HusbAge);
    if (!WriteKeptValue(Out, Level + 1, Kept, TKeptPlace::WifeAge))
        WriteSpouseAge(Out, Level + 1, "WIFE", Event.WifeAge);
    WriteLinksWithKept(Out, Level + 1, "OBJE ", Event.multimedias, Kept, TKeptPlace::ObjectLink);
    WriteLinksWithKept(Out, Level + 1, "NOTE ", Event.notes, Kept, TKeptPlace::NoteLink);
    WriteKeptBlocks(Out, Level + 1, Kept, TKeptPlace::Record);
}

void WriteIndividual(TGedcomText& Out, const TIndividual& Indi) {
    const TKeptLines* Kept = Indi.Kept.get();
    WriteJoinedLine(Out, 0, Indi.XRef, {" INDI"});
    if (!WriteKeptValue(Out, 1, Kept, TKeptPlace::Name))
        WriteName(Out, Indi);
    WriteKeptBlocks(Out, 1, Kept, TKeptPlace::LaterNames);
    if (!WriteKeptValue(Out, 1, Kept, TKeptPlace::Sex))
        if (std::string Sex = Indi.GetSexStr(); Sex != "-")
            WriteTagLine(Out, 1, "SEX ", Sex);
    WriteLinksWithKept(Out, 1, "FAMC ", Indi.FAMC, Kept, TKeptPlace::FamilyChild);
    WriteLinksWithKept(Out, 1, "FAMS ", Indi.FAMS, Kept, TKeptPlace::FamilySpouse);
    WriteLinksWithKept(Out, 1, "NOTE ", Indi.Notes, Kept, TKeptPlace::NoteLink);
    WriteLinksWithKept(Out, 1, "OBJE ", Indi.Multimedias, Kept, TKeptPlace::ObjectLink);
    for (const TEvent* Event : Indi.Events)
        WriteEvent(Out, 1, *Event);
    WriteKeptBlocks(Out, 1, Kept, TKeptPlace::Record);
}

void WriteFamily(TGedcomText& Out, const TFamily& Family) {
    const TKeptLines* Kept = Family.Kept.get();
    WriteJoinedLine(Out, 0, Family.XRef, {" FAM"});
    if (Family.Husband) {
        WriteTagLine(Out, 1, "HUSB ", Family.Husband->XRef);
        // The husband's present identifier is the key, so lines kept under another person's
        // identifier are not attached to him. The wife is handled the same way.
        WriteKeptBlocks(Out, 2, Kept, TKeptPlace::Husband, Family.Husband->XRef);
    }
    if (Family.Wife) {
        WriteTagLine(Out, 1, "WIFE ", Family.Wife->XRef);
        WriteKeptBlocks(Out, 2, Kept, TKeptPlace::Wife, Family.Wife->XRef);
    }
    if (!WriteKeptValue(Out, 1, Kept, TKeptPlace::MarriageStatus) &&
        Family.MarriageStatus != MarriageStatus::Unknown)
        WriteNumberLine(Out, 1, "_MSTAT ", Family.MarriageStatus);
    for (int i = 0; i < Family.Children.count(); ++i) {
        const TIndividual* Indi = Family.Children.GetIndi(i);
        WriteTagLine(Out, 1, "CHIL ", Indi->XRef);
        int Nth = 1;
        // Counts the earlier entries of the same child, so a child listed twice gets 1 and then 2
        // and each entry finds its own kept lines. Without kept lines the loop does not run and
        // the key stays empty.
        for (int k = 0; Kept && k < i; ++k)
            Nth += Family.Children.GetIndi(k) == Indi;
        const std::string Child = Kept ? LinkKey(Indi->XRef, Nth) : std::string();
        // Each relation is decided on its own: a kept line for the father replaces his number and
        // leaves the mother's as it is.
        if (!WriteKeptValue(Out, 2, Kept, TKeptPlace::ChildFatherRelation, Child))
            WriteRelation(Out, "_FREL ", Family.Children.GetFRel(i));
        if (!WriteKeptValue(Out, 2, Kept, TKeptPlace::ChildMotherRelation, Child))
            WriteRelation(Out, "_MREL ", Family.Children.GetMRel(i));
        WriteKeptBlocks(Out, 2, Kept, TKeptPlace::Child, Child);
    }
    for (const TEvent* Event : Family.events)
        WriteEvent(Out, 1, *Event);
    WriteLinksWithKept(Out, 1, "NOTE ", Family.notes, Kept, TKeptPlace::NoteLink);
    WriteLinksWithKept(Out, 1, "OBJE ", Family.multimedias, Kept, TKeptPlace::ObjectLink);
    WriteKeptBlocks(Out, 1, Kept, TKeptPlace::Record);
}

void WriteNote(TGedcomText& Out, const TNote& Note) {
    WriteJoinedLine(Out, 0, Note.XRef, {" NOTE"});
    // The level-0 line carries no text, so the first line of the note goes to a "CONT" line like
    // the rest.
    for (const std::string& Line : Note.Text)
        WriteTagLine(Out, 1, "CONT ", Line);
    WriteKeptBlocks(Out, 1, Note.Kept.get(), TKeptPlace::Record);
}

void WriteMultimedia(TGedcomText& Out, const TMultimedia& Object) {
    const TKeptLines* Kept = Object.Kept.get();
    WriteJoinedLine(Out, 0, Object.XRef, {" OBJE"});
    // One kept block stands for form, title and file name together: either it is written or all
    // three fields are.
    if (!WriteKeptValue(Out, 1, Kept, TKeptPlace::ObjectFile)) {
        WriteTagLine(Out, 1, "FORM ", Object.Form);
        WriteTagLine(Out, 1, "TITL ", Object.Title);
        WriteTagLine(Out, 1, "FILE ", Object.FileName);
    }
    WriteKeptBlocks(Out, 1, Kept, TKeptPlace::Record);
}

void WriteSubmitter(TGedcomText& Out, const TSubmitter& Submitter) {
    const TKeptLines* Kept = Submitter.Kept.get();
    WriteJoinedLine(Out, 0, Submitter.XRef, {" SUBM"});
    if (!WriteKeptValue(Out, 1, Kept, TKeptPlace::SubmitterName))
        WriteTagLine(Out, 1, "NAME ", Submitter.Name);
    // Address and telephone numbers share one kept block, so with it neither field is written.
    if (!WriteKeptValue(Out, 1, Kept, TKeptPlace::SubmitterContact)) {
        WriteTextLines(Out, 1, "ADDR ", Submitter.Address);
        for (const std::string& Phone : Submitter.Phone)
            WriteTagLine(Out, 1, "PHON ", Phone);
    }
    // A submitter's notes are linked with "COMM", though their kept lines are filed under the same
    // place as other note links.
    WriteLinksWithKept(Out, 1, "COMM ", Submitter.Notes, Kept, TKeptPlace::NoteLink);
    WriteKeptBlocks(Out, 1, Kept, TKeptPlace::Record);
}

void WriteSource(TGedcomText& Out, const TSource& Source, std::string_view RepositoryXRef) {
    WriteJoinedLine(Out, 0, Source.XRef, {" SOUR"});
    WriteTextLines(Out, 1, "AUTH ", Source.Author);
    WriteTextLines(Out, 1, "TITL ", Source.Title);
    if (!Source.Abbreviation.empty())
        WriteTagLine(Out, 1, "ABBR ", Source.Abbreviation);
    WriteTextLines(Out, 1, "PUBL ", Source.PublicationFacts);
    WriteTextLines(Out, 1, "TEXT ", Source.Text);
    // The repository is not taken from Source but named by the caller; an empty identifier leaves
    // the line out.
    if (!RepositoryXRef.empty())
        WriteTagLine(Out, 1, "REPO ", RepositoryXRef);
}
