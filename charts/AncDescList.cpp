/*
 * Turns a person's relatives into one flat sequence of entries and draws each as a level number
 * beside wrapped text. Build has Add walk the relatives depth first with a stack of its own,
 * appending entries in reading order and raising maxlevel, before TreeCalcFirst lays them out.
 * Indent depends on maxlevel, so horizontal positions are final only once the walk is complete.
 * RenderIndi and TextLeft both build on Indent, which keeps numbers and text aligned.
 */
#include "charts/AncDescList.h"

#include <QPainter>
#include <algorithm>
#include <vector>

#include "model/Family.h"
#include "model/Individual.h"
#include "model/TextTools.h"
#include "texts/LanguageTexts.h"

namespace {
constexpr double NumberWidth = 5.0;     // mm from a line's number to its text
constexpr double MaxIndent = 10.0;      // mm per level
constexpr double IndentShare = 1.0 / 3; // of the printable width, for the indents of the deepest level

// A person whose relatives are being listed, and how far that has come.
struct TFrame {
    TIndividual* Indi;
    int Level;
    int Next = 0;   // mode 0: the next parent (2 per parent family, husband first); mode 1: the family
    int Child = -1; // mode 1: the next child of the family; -1 before its partner line
};
} // namespace

void TAncDescList::Build(const QPaintDevice& Device) {
    if (startindi)
        Add(0, startindi, mode);
    TreeCalcFirst(Device);
}

void TAncDescList::Add(int Level, TIndividual* Indi, std::uint8_t Mode) {
    std::vector<TFrame> walk;
    auto list = [&](int L, TIndividual* Person) {
        // Asked before the new entry is appended, so that the answer concerns earlier lines only.
        const bool again = inlist(Person);
        maxlevel = std::max(maxlevel, L);
        TIndiRep* e = Append(std::unique_ptr<TIndiRep>(Person->NewRep()));
        e->level = L;
        e->numbered = 1;
        if (!again && (Mode == 0 || Mode == 1))
            walk.push_back({Person, L});
    };
    list(Level, Indi);
    while (!walk.empty()) {
        // f refers into the vector, and a push_back inside list can invalidate it. Changes to the
        // frame are therefore made before list is called, and next is a copy.
        TFrame& f = walk.back();
        const int next = f.Level + 1;
        if (Mode == 0) {
            if (f.Next >= 2 * f.Indi->FAMC.Count()) {
                walk.pop_back();
                continue;
            }
            // Next 3 means family 1 and, being odd, its wife.
            const TFamily* family = f.Indi->FAMC.GetItem(f.Next / 2);
            TIndividual* parent = !family ? nullptr : f.Next % 2 == 0 ? family->Husband : family->Wife;
            ++f.Next;
            if (parent)
                list(next, parent); // f may move now
            continue;
        }
        if (f.Next >= f.Indi->FAMS.Count()) {
            walk.pop_back();
            continue;
        }
        const TFamily* family = f.Indi->FAMS.GetItem(f.Next);
        // Child becomes 0 even without a partner, so the next pass goes on to the children. The
        // partner bypasses list and so gets no frame: the partner's other families are not
        // followed.
        if (f.Child < 0) {
            f.Child = 0;
            if (TIndividual* partner = f.Indi->GetPartner(f.Next)) {
                TIndiRep* e = Append(std::unique_ptr<TIndiRep>(partner->NewRep()));
                e->level = f.Level;
                e->numbered = 0;
            }
            continue;
        }
        // A null family counts as one without children.
        if (!family || f.Child >= family->Children.count()) {
            ++f.Next;
            f.Child = -1;
            continue;
        }
        if (TIndividual* child = family->Children.GetIndi(f.Child++))
            list(next, child);
    }
}

std::string TAncDescList::Caption() const {
    if (mode > 1)
        return "?";
    const std::string name = !startindi  ? std::string()
                             : mode == 0 ? startindi->GetSortName()
                                         : startindi->GetPlainFullName();
    // Mode 0 takes texts 11000 and 11001, mode 1 takes 11002 and 11003. Trimming removes the
    // blanks an empty part leaves at the ends.
    return std::string(TrimBlanks(GetText(11000 + 2 * mode) + " " + name + " " + GetText(11001 + 2 * mode)));
}

void TAncDescList::CalcSize(TIndiRep& Entry) {
    Entry.h = LineHeight();
}

double TAncDescList::Indent() const {
    // With 180 mm and 12 levels the indent is 60 / 12 = 5 mm; with 3 levels, 20 mm is cut to 10.
    // Level 0 alone would divide by zero.
    return maxlevel > 0 ? std::clamp(printwidth * IndentShare / maxlevel, 0.0, MaxIndent) : MaxIndent;
}

QString TAncDescList::WrappingText(const TIndiRep& Entry) const {
    if (!Entry.indi)
        return {};
    const QString description = QString::fromStdString(Entry.indi->GetDescriptionWithPlaces());
    return Entry.numbered ? description : "+ " + description;
}

double TAncDescList::TextLeft(const TIndiRep& Entry) const {
    return Entry.level * Indent() + NumberWidth;
}

void TAncDescList::RenderIndi(const TIndiRep& Entry, QPainter& Canvas, double Scale) {
    if (ListFontSize(Scale) == 0 || !Entry.indi)
        return;
    const QFont font = ListFont(Scale);
    Canvas.setBackgroundMode(Qt::OpaqueMode);
    Canvas.setBackground(Qt::white);
    if (Entry.numbered)
        DrawListText(Canvas, font, PixelX(Entry.x + Entry.level * Indent(), Scale), PixelY(Entry.y, Scale),
                     QString::number(Entry.level + 1));
    DrawWrapped(Canvas, font, Entry, Scale);
}
