/*
 * Checks how persons and families read GEDCOM text, build their display texts and find one
 * another. The table-driven tests feed one setter or field row by row and compare the result. The
 * relation tests link records by pointer, mostly through Marry and AddChild, while the resolution
 * tests start from identifier strings, hash the lists of the shared FamTree and then call XREF to
 * turn the strings into pointers. That order matters, because XREF finds its targets through the
 * hashed lists.
 */
#include "TreeFixture.h"

TEST_F(TreeTest, SetGEDNameSplitsGivenNamesAndSurname) {
    struct Case {
        const char *value, *given, *surname;
    } cases[] = {
        {"Johann /Müller/", "Johann", "Müller"},
        {"Johann /Müller/ jr.", "Johann  jr.", "Müller"},
        {"/Müller/", "", "Müller"},
        {"Johann", "Johann", ""},
        {"Johann /Müller", "Johann Müller", ""},
        {"  Anna  ", "Anna", ""},
        {"", "", ""},
        // Stray slashes belong to the surname, which ends at the last one.
        {"Gerald R/Jr/Ford/", "Gerald R", "Jr/Ford"},
        {"Ursula/Ursula /Werthmanns/Werthmann/", "Ursula", "Ursula /Werthmanns/Werthmann"},
        {"Gerald Rudolph /Ford/ Jr", "Gerald Rudolph  Jr", "Ford"},
        {"A /B/ c /D/ e", "A  e", "B/ c /D"},
    };
    // One person serves for the whole table, so a row that expects an empty string also proves
    // that the value of the row before is overwritten. The surname runs from the first slash to
    // the last; the text on both sides is joined and trimmed at its ends, so "Johann /Müller/ jr."
    // gives "Johann " plus " jr.", with two blanks inside. A single slash marks no surname and is
    // dropped.
    auto* i = FamTree->New<TIndividual>("@I1@");
    for (const auto& c : cases) {
        i->SetGEDName(c.value);
        EXPECT_EQ(i->GivenNames, c.given) << c.value;
        EXPECT_EQ(i->Surname, c.surname) << c.value;
    }
}

TEST_F(TreeTest, SetGEDNameMarksModifiedOnlyOnAChange) {
    auto* i = FamTree->New<TIndividual>("@I1@");
    i->SetGEDName("Johann /Müller/");
    // Clears what the setup may have marked, so the flag checked below can come only from setting
    // the same name again.
    FamTree->Modified = false;
    i->SetGEDName("Johann /Müller/");
    EXPECT_FALSE(FamTree->Modified);
}

TEST_F(TreeTest, ShortGivenNamesKeepTheCallNameWhole) {
    struct Case {
        const char *given, *expected;
    } cases[] = {
        {"Johann _Friedrich_ Wilhelm", "J. Friedrich W."},
        {"Johann Friedrich Wilhelm", "Johann F. W."},
        {"_Karl_ Heinz", "Karl H."},
        {"Fritz", "Fritz"},
        {"_Fritz_", "Fritz"},
        {"_Karl Heinz", " K. H."},
        {"Ödön Ärpäd", "Ödön Ä."},
        {"Anna _Maria Luise_ Sophie", "A. Maria Luise S."},
        {"Jean-Luc  Émile", "Jean-Luc É."},
        {"", ""},
    };
    // The part between underscores stays whole, or the first name if none is marked; the others
    // shrink to initials. "Anna _Maria Luise_ Sophie" therefore keeps two words and gives "A.
    // Maria Luise S.". An initial is a whole UTF-8 letter, as "Ä." from "Ärpäd", not a single
    // byte.
    auto* i = FamTree->New<TIndividual>("@I1@");
    for (const auto& c : cases) {
        i->GivenNames = c.given;
        EXPECT_EQ(i->GetShortGivenNames(), c.expected) << c.given;
    }
}

TEST_F(TreeTest, SexLettersAreReadStrictly) {
    struct Case {
        const char* text;
        TSexCode sex;
    } cases[] = {{"F", Sex::Female},  {"M", Sex::Male},   {"Male", Sex::Male},
                 {"f", Sex::Unknown}, {"", Sex::Unknown}, {"X", Sex::Unknown}};
    // The row "f" follows "Male" on the same person, so its Unknown shows that unreadable text
    // resets the sex instead of keeping the old one.
    auto* i = FamTree->New<TIndividual>("@I1@");
    for (const auto& c : cases) {
        i->SetSexStr(c.text);
        EXPECT_EQ(i->Sex, c.sex) << c.text;
    }
}

TEST_F(TreeTest, DisplayTexts) {
    auto* i = FamTree->New<TIndividual>("@I1@");
    i->GivenNames = "Johann _Friedrich_";
    i->Surname = "Müller";
    // The trailing blank is part of the result even without events; the bracketed dates bring a
    // blank of their own, hence the two blanks before the bracket further down.
    EXPECT_EQ(i->GetDescriptionWithPlaces(), "Müller, Johann Friedrich ");
    EXPECT_EQ(i->GetNameWithDates(), "Müller, Johann Friedrich");
    TEvent* birth = AddEvent(i->Events, EventKind::Birth, 1900, "Berlin");
    birth->date.Dates[0].Day = 5;
    birth->date.Dates[0].Month = 3;
    AddEvent(i->Events, EventKind::Death, 1980);
    EXPECT_EQ(i->GetDescriptionWithPlaces(), "Müller, Johann Friedrich  ( 5.3.1900 Berlin - 1980 )");
    EXPECT_EQ(i->GetNameWithDates(), "Müller, Johann Friedrich (5.3.1900-1980)");
    EXPECT_EQ(i->GetSortName(), "Müller, Johann Friedrich");
    // The full name keeps the underscores around the call name as GivenNames holds them; the plain
    // one strips them.
    EXPECT_EQ(i->GetFullName(), "Johann _Friedrich_ Müller");
    EXPECT_EQ(i->GetPlainFullName(), "Johann Friedrich Müller");
    EXPECT_EQ(i->GetNumberStr(), "0");
    auto* nameless = FamTree->New<TIndividual>("@I2@");
    EXPECT_EQ(nameless->GetSortName(), ", ");
}

TEST_F(TreeTest, ParentsComeFromTheFirstChildOfFamilyOnly) {
    auto* child = FamTree->New<TIndividual>("@I1@");
    EXPECT_EQ(child->GetFather(), nullptr);
    auto* mother = FamTree->New<TIndividual>("@I2@");
    auto* father = FamTree->New<TIndividual>("@I3@");
    // The order counts: the family without a husband comes first, so GetFather gives null although
    // the second family has a father.
    AddChild(Marry(nullptr, mother), child);
    AddChild(Marry(father, nullptr), child);
    EXPECT_EQ(child->GetFather(), nullptr);
    EXPECT_EQ(child->GetMother(), mother);
}

TEST_F(TreeTest, PartnerIsTheOtherSpouse) {
    auto* husband = FamTree->New<TIndividual>("@I1@");
    auto* wife = FamTree->New<TIndividual>("@I2@");
    Marry(husband, wife);
    EXPECT_EQ(husband->GetPartner(0), wife);
    EXPECT_EQ(wife->GetPartner(0), husband);
    // An index past the end or below zero gives null rather than an error.
    EXPECT_EQ(wife->GetPartner(1), nullptr);
    EXPECT_EQ(wife->GetPartner(-1), nullptr);
    // Listed in a family whose spouses are both someone else: the husband.
    auto* other = FamTree->New<TIndividual>("@I3@");
    other->FAMS.Add(husband->FAMS.GetItem(0));
    EXPECT_EQ(other->GetPartner(0), husband);
}

TEST_F(TreeTest, ChildRelationsThroughTheChildOfFamilies) {
    auto* child = FamTree->New<TIndividual>("@I1@");
    auto* f = FamTree->New<TFamily>("@F1@");
    // The relations lie in the family's entry for the child, the father's before the mother's. The
    // child reaches them through its FAMC list, so both sides must be linked.
    f->Children.Add(child, Relation::Adoptive, Relation::Step);
    child->FAMC.Add(f);
    EXPECT_EQ(child->GetFRel(0), Relation::Adoptive);
    EXPECT_EQ(child->GetMRel(0), Relation::Step);
    child->SetMRel(0, Relation::Foster);
    EXPECT_EQ(f->Children.GetMRel(0), Relation::Foster);
    EXPECT_EQ(child->GetFRel(1), Relation::Unknown); // no such family
    f->Children.Remove(child);
    child->SetFRel(0, Relation::Natural); // not among the children: nothing changes
    EXPECT_EQ(child->GetFRel(0), Relation::Unknown);
}

TEST_F(TreeTest, FamilyNamesUseShortGivenNamesAndTheUnknownText) {
    auto* husband = FamTree->New<TIndividual>("@I1@");
    husband->GivenNames = "Johann _Friedrich_";
    husband->Surname = "Müller";
    auto* wife = FamTree->New<TIndividual>("@I2@");
    wife->GivenNames = "Anna";
    wife->Surname = "Schmidt";
    EXPECT_EQ(Marry(husband, wife)->Names(), "J. Friedrich Müller & Anna Schmidt");
    EXPECT_EQ(Marry(husband, nullptr)->Names(), "J. Friedrich Müller & unbekannt");
}

namespace {
// Persons name families and notes, families name persons, and events name media, so the four lists
// are hashed before the first XREF runs.
void HashAll() {
    FamTree->FAMilies.Hash();
    FamTree->INDIviduals.Hash();
    FamTree->NOTEs.Hash();
    FamTree->Multimedias.Hash();
}
void ResolveAll() {
    HashAll();
    for (TIndividual* i : FamTree->INDIviduals)
        i->XREF();
    for (TFamily* f : FamTree->FAMilies)
        f->XREF();
}
} // namespace

TEST_F(TreeTest, ResolutionTurnsIdentifiersIntoLinksAndSkipsUnknownOnes) {
    auto* husband = FamTree->New<TIndividual>("@I1@");
    // "@F9@" and the identifiers with 404 belong to no record; they must leave neither an error
    // nor an empty entry in the lists.
    husband->IDFams = {"@F1@", "@F9@"};
    husband->IDnotes = {"@N1@", "@N404@"};
    auto* child = FamTree->New<TIndividual>("@I2@");
    child->IDFamc = {"@F1@"};
    auto* birth = AddEvent(child->Events, EventKind::Birth, 1900);
    birth->IDnotes = {"@N1@"};
    birth->IDmultimedias = {"@M1@"};
    auto* note = FamTree->New<TNote>("@N1@");
    auto* picture = FamTree->New<TMultimedia>("@M1@");
    auto* f = FamTree->New<TFamily>("@F1@");
    f->IDHusband = "@I1@";
    f->IDWife = "@I404@";
    f->IDChildren = {"@I2@", "@I404@"};
    // Runs parallel to IDChildren: "2" here and "3" below belong to "@I2@" and become Adoptive and
    // Foster. The second entries go with the unknown child and are dropped with it.
    f->GEDChildrenFREL = {"2", "1"};
    f->GEDChildrenMREL = {"3", "1"};
    ResolveAll();

    EXPECT_EQ(f->Husband, husband);
    EXPECT_EQ(f->Wife, nullptr);
    ASSERT_EQ(f->Children.count(), 1);
    EXPECT_EQ(f->Children.GetIndi(0), child);
    EXPECT_EQ(f->Children.GetFRel(0), Relation::Adoptive);
    EXPECT_EQ(f->Children.GetMRel(0), Relation::Foster);
    ASSERT_EQ(husband->FAMS.Count(), 1);
    EXPECT_EQ(child->FAMC.GetItem(0), f);
    EXPECT_EQ(husband->Notes.Count(), 1);
    // Each link counts once: the husband's and the one from the birth event.
    EXPECT_EQ(note->RefCount, 2);
    EXPECT_EQ(picture->RefCount, 1);
    EXPECT_TRUE(husband->IDFams.empty() && husband->IDnotes.empty() && birth->IDnotes.empty());
    EXPECT_EQ(f->IDChildren.size(), 2u); // the family keeps what it read
}

TEST_F(TreeTest, ResolutionDerivesTheMarriageStatusFromEvents) {
    struct Case {
        TMarriageStatus before;
        TEventKind event;
        TMarriageStatus after;
    } cases[] = {
        {MarriageStatus::Unknown, EventKind::Marriage, MarriageStatus::Married},
        {MarriageStatus::NotMarried, EventKind::Marriage, MarriageStatus::NotMarried},
        {MarriageStatus::NotMarried, EventKind::Divorce, MarriageStatus::Married},
        {MarriageStatus::Unknown, EventKind::Death, MarriageStatus::Unknown},
    };
    // A marriage event turns Unknown into Married but respects an explicit NotMarried, while a
    // divorce overrides even that. A death leaves the status alone.
    for (const auto& c : cases) {
        auto* f = FamTree->New<TFamily>("@F1@");
        f->MarriageStatus = c.before;
        AddEvent(f->events, c.event, 1900);
        // Each round has a new family object, so the lists are hashed again before its XREF.
        HashAll();
        f->XREF();
        EXPECT_EQ(f->MarriageStatus, c.after) << int(c.event);
        delete f;
    }
}
