/*
 * Reduces one value of a record to a 64-bit print, chosen by the place whose kept lines stand for
 * that value. Each overload picks the fields the place covers and passes them to Fingerprint,
 * single-byte values as one-character views. Nothing is stored here: a print is useful only when
 * compared with one made earlier by the same overload for the same place, so changing the fields
 * that go into one changes what counts as an edit.
 */
#include "model/KeptValues.h"

#include <string>

#include "model/Family.h"
#include "model/Individual.h"
#include "model/Records.h"

namespace {

// The view points at the caller's byte, not a copy, so it must be used up while that byte still
// exists.
std::string_view Byte(const unsigned char& Value) {
    return {reinterpret_cast<const char*>(&Value), 1};
}

std::uint64_t AgeFingerprint(const TAge& Age) {
    const std::string Text = Age.GetGEDstr();
    return Fingerprint({Text});
}

// Chains the lines: the bytes of the print so far are hashed together with the next line, so order
// counts. An empty list returns Seed unchanged.
std::uint64_t LinesFingerprint(const TStringList& Lines, std::uint64_t Seed) {
    std::uint64_t H = Seed;
    for (const std::string& Line : Lines) {
        const std::string Prior(reinterpret_cast<const char*>(&H), sizeof H);
        H = Fingerprint({Prior, Line});
    }
    return H;
}

} // namespace

std::uint64_t ValueFingerprint(const TIndividual& Indi, TKeptPlace Place) {
    if (Place == TKeptPlace::Sex)
        return Fingerprint({Byte(Indi.Sex)});
    return Fingerprint({Indi.GivenNames, Indi.Surname});
}

std::uint64_t ValueFingerprint(const TEvent& Event, TKeptPlace Place) {
    const bool Attribute =
        Event.EventKind >= EventKind::FirstAttribute && Event.EventKind <= EventKind::LastAttribute;
    switch (Place) {
    case TKeptPlace::EventLine:
        // Only an attribute has its description in this print. For other kinds a changed
        // description alters the Type print and leaves this one alone.
        return Fingerprint({Byte(Event.EventKind), Attribute ? std::string_view(Event.Description) : ""});
    case TKeptPlace::Type:
        return Fingerprint({Event.Description});
    case TKeptPlace::Date:
        return Fingerprint(Event.date);
    case TKeptPlace::Place:
        return Fingerprint({Event.Place.Name});
    case TKeptPlace::Age:
        return AgeFingerprint(Event.Age);
    case TKeptPlace::HusbandAge:
        return AgeFingerprint(Event.HusbAge);
    case TKeptPlace::WifeAge:
        return AgeFingerprint(Event.WifeAge);
    case TKeptPlace::Agency:
        return Fingerprint({Event.Agency});
    default:
        return Fingerprint({Event.Cause});
    }
}

std::uint64_t ValueFingerprint(const TFamily& Family, TKeptPlace Place, std::string_view ChildId) {
    if (Place == TKeptPlace::MarriageStatus)
        return Fingerprint({Byte(Family.MarriageStatus)});
    // ChildId may be a link key: an identifier followed by a line feed and 2 means the second link
    // to that child, whose relation may differ from the first.
    const TLinkKey Link = SplitLinkKey(ChildId);
    const int i = Family.Children.IndexOfNth(Link.Id, Link.Nth);
    if (i < 0)
        return Fingerprint({"no such child"});
    return RelationFingerprint(Place == TKeptPlace::ChildFatherRelation ? Family.Children.GetFRel(i)
                                                                        : Family.Children.GetMRel(i));
}

std::uint64_t RelationFingerprint(std::uint8_t Relation) {
    return Fingerprint({Byte(Relation)});
}

std::uint64_t ValueFingerprint(const TMultimedia& Object, TKeptPlace) {
    return Fingerprint({Object.Form, Object.Title, Object.FileName});
}

std::uint64_t ValueFingerprint(const TSubmitter& Submitter, TKeptPlace Place) {
    if (Place == TKeptPlace::SubmitterName)
        return Fingerprint({Submitter.Name});
    return LinesFingerprint(Submitter.Phone, LinesFingerprint(Submitter.Address, Fingerprint({"contact"})));
}
