/*
 * Arranges a family as boxes in generation rows, parents at Gen - 1 and children at Gen + 1, and
 * then has the rows balanced. Add checks the limits and calls AddAncestors or AddDescendants,
 * which call Add again for the relatives and hand back the person's first box. NewBox counts the
 * boxes, and what the limits refuse is kept in two flags for Notice.
 */
#include "charts/AncDescTree.h"

#include "charts/ChartTexts.h"
#include "model/Family.h"
#include "model/Individual.h"
#include "model/TextTools.h"
#include "texts/LanguageTexts.h"

void TAncDescTree::Build(const QPaintDevice& Device) {
    // A second Build must not inherit counts or flags. Boxes already in the rows are not removed
    // here; the benchmark calls Throw first.
    OnLine.clear();
    Made = 0;
    GenerationsCut = false;
    TooManyBoxes = false;
    if (startindi)
        Add(0, startindi, mode);
    Balance(Device);
}

std::unique_ptr<TIndiRep> TAncDescTree::NewBox(TIndividual* Indi) {
    if (Made >= MaxBoxes) {
        TooManyBoxes = true;
        return nullptr;
    }
    ++Made;
    return std::unique_ptr<TIndiRep>(Indi->NewRep());
}

TIndiRep* TAncDescTree::Add(int Gen, TIndividual* Indi, std::uint8_t Mode) {
    if (Gen < MinGeneration || Gen > MaxGeneration) {
        GenerationsCut = true;
        return nullptr;
    }
    if (Made >= MaxBoxes) {
        TooManyBoxes = true;
        return nullptr;
    }
    // OnLine holds the persons whose relatives are being added right now. Someone who turns up
    // among their own ancestors gets a plain box, which ends the recursion.
    const bool loop = !OnLine.insert(Indi).second;
    if (loop)
        Mode = BoxOnly;
    UseGeneration(Gen);
    TIndiRep* result = nullptr;
    // Mode 2 passes 0 upwards and 1 downwards, so ancestors bring no side branches; mode 3 stops
    // after one generation each way.
    if ((Mode == 0 || Mode == 2 || Mode == 3) && !intree(Indi))
        AddAncestors(Gen, Indi, Mode == 3 ? BoxOnly : 0, result);
    if (Mode == 1 || Mode == 2 || Mode == 3)
        AddDescendants(Gen, Indi, Mode == 3 ? BoxOnly : 1, result);
    if (!result)
        if (auto box = NewBox(Indi))
            result = AppendToRow(Gen, std::move(box));
    // Only the call that inserted the person may erase them, or the outer call would lose its loop
    // check.
    if (!loop)
        OnLine.erase(Indi);
    return result;
}

// The father's whole line comes before the person's box, the mother's after
// it, so each ancestor row reads father's side, then mother's side.
void TAncDescTree::AddAncestors(int Gen, TIndividual* Indi, std::uint8_t ParentMode, TIndiRep*& Result) {
    for (TFamily* family : Indi->FAMC) {
        std::unique_ptr<TIndiRep> made = NewBox(Indi);
        if (!made)
            return;
        // With two parent families the person gets two boxes, and the caller receives the first.
        if (!Result)
            Result = made.get();
        if (family->Husband)
            made->father = Add(Gen - 1, family->Husband, ParentMode);
        TIndiRep* box = AppendToRow(Gen, std::move(made));
        if (family->Wife)
            box->mother = Add(Gen - 1, family->Wife, ParentMode);
        // The parents come from separate calls, so they can be joined only here; a refused one
        // leaves the other's link null.
        if (box->mother)
            box->mother->married_to = box->father;
        if (box->father)
            box->father->married_to = box->mother;
    }
}

// Each own family gets its own couple, the husband's box left of the wife's,
// and its children hang from that couple, each child's family before the next child.
void TAncDescTree::AddDescendants(int Gen, TIndividual* Indi, std::uint8_t ChildMode, TIndiRep*& Result) {
    for (int i = 0; i < Indi->FAMS.Count(); ++i) {
        TFamily* family = Indi->FAMS.GetItem(i);
        const bool husband = family->Husband == Indi;
        TIndiRep* box = nullptr;
        if (husband) {
            // The first family reuses a box made with the ancestors; later ones get a new box, so
            // a man with two families appears twice.
            if (i == 0 && Result) {
                box = Result;
            } else {
                std::unique_ptr<TIndiRep> made = NewBox(Indi);
                if (!made)
                    return;
                box = AppendToRow(Gen, std::move(made));
                if (!Result)
                    Result = box;
            }
            if (family->Wife)
                if (std::unique_ptr<TIndiRep> wife = NewBox(family->Wife)) {
                    box->married_to = wife.get();
                    wife->married_to = box;
                    AppendToRow(Gen, std::move(wife));
                }
        } else {
            std::unique_ptr<TIndiRep> made;
            if (i == 0 && Result) {
                box = Result;
            } else {
                made = NewBox(Indi);
                if (!made)
                    return;
                box = made.get();
            }
            if (family->Husband)
                if (std::unique_ptr<TIndiRep> man = NewBox(family->Husband)) {
                    box->married_to = man.get();
                    man->married_to = box;
                    AppendToRow(Gen, std::move(man));
                }
            if (made)
                AppendToRow(Gen, std::move(made));
            if (!Result)
                Result = box;
        }
        for (int c = 0; c < family->Children.count(); ++c) {
            TIndividual* child = family->Children.GetIndi(c);
            if (!child)
                continue;
            TIndiRep* k = Add(Gen + 1, child, ChildMode);
            if (!k)
                continue;
            // Without a partner box, because the partner is unknown or the box limit was reached,
            // the child is linked to one parent only.
            k->father = husband ? box : box->married_to;
            k->mother = husband ? box->married_to : box;
        }
    }
}

std::string TAncDescTree::Caption() const {
    if (mode > 3)
        return "?";
    const std::string name = startindi ? startindi->GetSortName() : std::string();
    // Mode 1 puts texts 10002 and 10003 around the name.
    return std::string(TrimBlanks(GetText(10000 + 2 * mode) + " " + name + " " + GetText(10001 + 2 * mode)));
}

std::string TAncDescTree::Notice() const {
    // Stays empty for a complete chart; if both limits were hit, the generations line comes first.
    std::string notice;
    for (auto [left, text] :
         {std::pair{GenerationsCut, TextGenerationsCut}, {TooManyBoxes, TextTooManyBoxes}})
        if (left)
            notice += (notice.empty() ? "" : "\n") + GetText(text);
    return notice;
}
