#include "gedcom/WriteRecords.h"

#include <array>

#include "model/Family.h"
#include "model/Individual.h"
#include "model/Records.h"

namespace {

// An event of no kind, or of a kind the table lacks, is kept as an "other
// event": the placeholder tag of kind 0 would not read back at all.
// The tag comes with its blank, as the line of an attribute with a value needs it.
std::string_view EventTagWithBlank(TEventKind Kind) {
    static const std::array<std::string, EventKindCount> Tags = [] {
        std::array<std::string, EventKindCount> WithBlank;
        for (std::size_t i = 0; i < WithBlank.size(); ++i)
            WithBlank[i] = std::string(EventTags[i]) + ' ';
        return WithBlank;
    }();
    return Tags[Kind == 0 || Kind >= EventKindCount ? EventKind::Other : Kind];
}

template <class List>
void WriteLinks(TGedcomText& Out, int Level, std::string_view Tag, const List& Records) {
    for (const auto* Record : Records)
        WriteTagLine(Out, Level, Tag, Record->XRef);
}

void WriteSpouseAge(TGedcomText& Out, int Level, std::string_view Spouse, const TAge& Age) {
    std::string Text = Age.GetGEDstr();
    if (Text.empty())
        return;
    WriteTagLine(Out, Level, Spouse, {});
    WriteTagLine(Out, Level + 1, "AGE ", Text);
}

// The relation of a child to a parent, written only when it is not natural.
void WriteRelation(TGedcomText& Out, std::string_view Tag, TRelationCode Relation) {
    if (Relation != Relation::Natural)
        WriteNumberLine(Out, 2, Tag, Relation & 127);
}

} // namespace

void WriteEvent(TGedcomText& Out, int Level, const TEvent& Event) {
    // An attribute's value is its description, on the attribute's own line
    // ('1 OCCU Schmied') as other programs read it; an event's is its "TYPE".
    const bool Attribute =
        Event.EventKind >= EventKind::FirstAttribute && Event.EventKind <= EventKind::LastAttribute;
    const std::string_view Tag = EventTagWithBlank(Event.EventKind);
    if (Attribute && !Event.Description.empty())
        WriteTagLine(Out, Level, Tag, Event.Description);
    else
        WriteTagLine(Out, Level, Tag.substr(0, Tag.size() - 1), {});
    auto WriteGiven = [&Out, Level](std::string_view Tag, std::string_view Value) {
        if (!Value.empty())
            WriteTagLine(Out, Level + 1, Tag, Value);
    };
    if (!Attribute)
        WriteGiven("TYPE ", Event.Description);
    WriteGiven("DATE ", Event.date.GetGEDstr());
    WriteGiven("PLAC ", Event.Place.Name);
    WriteGiven("CAUS ", Event.Cause);
    WriteGiven("AGE ", Event.Age.GetGEDstr());
    WriteGiven("AGNC ", Event.Agency);
    WriteSpouseAge(Out, Level + 1, "HUSB", Event.HusbAge);
    WriteSpouseAge(Out, Level + 1, "WIFE", Event.WifeAge);
    WriteLinks(Out, Level + 1, "OBJE ", Event.multimedias);
    WriteLinks(Out, Level + 1, "NOTE ", Event.notes);
}

void WriteIndividual(TGedcomText& Out, const TIndividual& Indi) {
    WriteJoinedLine(Out, 0, Indi.XRef, {" INDI"});
    WriteJoinedLine(Out, 1, "NAME ", {Indi.GivenNames, " /", Indi.Surname, "/"});
    if (std::string Sex = Indi.GetSexStr(); Sex != "-")
        WriteTagLine(Out, 1, "SEX ", Sex);
    WriteLinks(Out, 1, "FAMC ", Indi.FAMC);
    WriteLinks(Out, 1, "FAMS ", Indi.FAMS);
    WriteLinks(Out, 1, "NOTE ", Indi.Notes);
    WriteLinks(Out, 1, "OBJE ", Indi.Multimedias);
    for (const TEvent* Event : Indi.Events)
        WriteEvent(Out, 1, *Event);
}

void WriteFamily(TGedcomText& Out, const TFamily& Family) {
    WriteJoinedLine(Out, 0, Family.XRef, {" FAM"});
    if (Family.Husband)
        WriteTagLine(Out, 1, "HUSB ", Family.Husband->XRef);
    if (Family.Wife)
        WriteTagLine(Out, 1, "WIFE ", Family.Wife->XRef);
    if (Family.MarriageStatus != MarriageStatus::Unknown)
        WriteNumberLine(Out, 1, "_MSTAT ", Family.MarriageStatus);
    for (int i = 0; i < Family.Children.count(); ++i) {
        WriteTagLine(Out, 1, "CHIL ", Family.Children.GetIndi(i)->XRef);
        WriteRelation(Out, "_FREL ", Family.Children.GetFRel(i));
        WriteRelation(Out, "_MREL ", Family.Children.GetMRel(i));
    }
    for (const TEvent* Event : Family.events)
        WriteEvent(Out, 1, *Event);
    WriteLinks(Out, 1, "NOTE ", Family.notes);
    WriteLinks(Out, 1, "OBJE ", Family.multimedias);
}

void WriteNote(TGedcomText& Out, const TNote& Note) {
    WriteJoinedLine(Out, 0, Note.XRef, {" NOTE"});
    for (const std::string& Line : Note.Text)
        WriteTagLine(Out, 1, "CONT ", Line);
}

void WriteMultimedia(TGedcomText& Out, const TMultimedia& Object) {
    WriteJoinedLine(Out, 0, Object.XRef, {" OBJE"});
    WriteTagLine(Out, 1, "FORM ", Object.Form);
    WriteTagLine(Out, 1, "TITL ", Object.Title);
    WriteTagLine(Out, 1, "FILE ", Object.FileName);
}
