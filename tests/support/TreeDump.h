#pragma once

// A family tree as text, for comparing two trees: the tree read from a file
// and the tree read back after it was written. For the tests and the fuzz
// target of the writer.

#include <sstream>
#include <string>

#include "model/FamTree.h"
#include "model/Family.h"
#include "model/Individual.h"
#include "model/Records.h"
#include "model/Vocabulary.h"

// Everything of a tree that a file carries, with records named by their list
// positions instead of identifiers: persons with their names, families,
// events with their dates and places, notes, media and the submitter. Time
// stamps are not written, and a file's sources and citations are read back as
// kept lines, not as records: all three are left out. A missing submitter is
// the unknown one the file names.
class TTreeDump {
public:
    explicit TTreeDump(const TFamTree& Tree) : Tree(Tree) {}

    std::string Text() {
        const TSubmitter* Submitter = Tree.FileSubmitter;
        Out << "SUBM " << (Submitter ? Submitter->Name : "unknown");
        if (Submitter) {
            Lines(Submitter->Address);
            for (const std::string& Phone : Submitter->Phone)
                Out << " PHON " << Phone;
        }
        for (const TIndividual* Indi : Tree.INDIviduals) {
            Out << "\nINDI " << Indi->GivenNames << '/' << Indi->Surname << '/' << Indi->GetSexStr();
            Links(" FAMC", Tree.FAMilies, Indi->FAMC);
            Links(" FAMS", Tree.FAMilies, Indi->FAMS);
            Links(" NOTE", Tree.NOTEs, Indi->Notes);
            Links(" OBJE", Tree.Multimedias, Indi->Multimedias);
            Events(Indi->Events);
        }
        for (const TFamily* Family : Tree.FAMilies) {
            Out << "\nFAM " << Index(Tree.INDIviduals, Family->Husband) << ' '
                << Index(Tree.INDIviduals, Family->Wife) << ' ' << int(Family->MarriageStatus);
            for (int i = 0; i < Family->Children.count(); ++i)
                Out << " CHIL " << Index(Tree.INDIviduals, Family->Children.GetIndi(i)) << ':'
                    << int(Family->Children.GetFRel(i)) << ':' << int(Family->Children.GetMRel(i));
            Links(" NOTE", Tree.NOTEs, Family->notes);
            Links(" OBJE", Tree.Multimedias, Family->multimedias);
            Events(Family->events);
        }
        for (const TNote* Note : Tree.NOTEs) {
            Out << "\nNOTE";
            Lines(Note->Text);
        }
        for (const TMultimedia* Object : Tree.Multimedias)
            Out << "\nOBJE " << Object->Form << '|' << Object->Title << '|' << Object->FileName;
        return Out.str();
    }

private:
    template <class List, class Item> static int Index(const List& Records, const Item* Record) {
        return Records.IndexOf(Record);
    }
    template <class List> void Links(const char* Tag, const List& All, const List& Linked) {
        for (const auto* Record : Linked)
            Out << Tag << ' ' << Index(All, Record);
    }
    void Lines(const TStringList& Text) {
        for (const std::string& Line : Text)
            Out << " |" << Line;
    }
    void Events(const TEvents& List) {
        for (const TEvent* E : List) {
            const TDate& D = E->date;
            Out << "\n  " << EventTags[E->EventKind] << " date=" << D.GetGEDstr() << " (" << int(D.DateType);
            for (const TDateTriple& T : D.Dates)
                Out << ' ' << T.Day << '.' << T.Month << '.' << T.Year;
            Out << ") plac=" << E->Place.Name << " desc=" << E->Description << " caus=" << E->Cause
                << " agnc=" << E->Agency << " age=" << E->Age.GetGEDstr()
                << " husb=" << E->HusbAge.GetGEDstr() << " wife=" << E->WifeAge.GetGEDstr();
            Links(" NOTE", Tree.NOTEs, E->notes);
            Links(" OBJE", Tree.Multimedias, E->multimedias);
        }
    }

    const TFamTree& Tree;
    std::ostringstream Out;
};

// The text of TTreeDump.
inline std::string DumpTree(const TFamTree& Tree) {
    return TTreeDump(Tree).Text();
}
