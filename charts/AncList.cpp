/*
 * Builds the ancestor table breadth first in one flat list: the entries of one generation are read
 * to append the next, with a heading entry that has no person between them. While Build runs,
 * ChildOf parallels the entries and leads from each parent back to the start person, which lets
 * OnOwnLine detect loops. Build also sets the flags that Notice turns into text, so Notice is
 * meaningful only afterwards. The last entry's number fixes the column shared by TextLeft and
 * RenderIndi.
 */
#include "charts/AncList.h"

#include <QPainter>

#include "charts/ListTexts.h"
#include "charts/TextMeasurer.h"
#include "model/Individual.h"
#include "model/TextTools.h"
#include "texts/LanguageTexts.h"

namespace {
constexpr double NumberGap = 2.0; // mm between a number and its person
constexpr int HeadingLines = 3;
constexpr double HeadingSize = 1.5;
constexpr TTextId GenerationWordBase = 9005; // + G for generation G's parents
} // namespace

// Doubles the decimal text from its last digit on, with the mother's extra one as the first carry,
// so the number may outgrow any integer type. For the mother of 57: 2 * 7 + 1 = 15 writes 5 and
// carries 1, 2 * 5 + 1 = 11 writes 1 and carries 1, giving 115. Child must hold digits only.
std::string ParentNumber(std::string_view Child, bool Mother) {
    std::string doubled(Child.size(), '0');
    int carry = Mother ? 1 : 0;
    for (std::size_t i = Child.size(); i-- > 0;) {
        const int digit = 2 * (Child[i] - '0') + carry;
        doubled[i] = static_cast<char>('0' + digit % 10);
        carry = digit / 10;
    }
    return carry ? '1' + doubled : doubled;
}

// A generation without a word of its own takes the word of the nearest
// younger one with a word, and counts how far back it lies.
std::string AncestorHeading(int G) {
    // G 8 starts with i = 3 at the word for 5 and gives that word with (4); if it is empty, the
    // word for 4 is used with (5).
    int i = G > 5 ? G - 5 : 0;
    std::string text = GetText(GenerationWordBase + G - i);
    while (text.empty() && i < G) {
        ++i;
        text = GetText(GenerationWordBase + G - i);
    }
    return i == 0 ? text : text + " (" + std::to_string(i + 1) + ")";
}

bool TAncList::OnOwnLine(std::size_t Index) const {
    const TIndividual* person = Entries()[Index]->indi;
    // A child is appended before its parents, so each step leads to a smaller index and the walk
    // ends at -1.
    for (std::int64_t k = ChildOf[Index]; k >= 0; k = ChildOf[k])
        if (Entries()[k]->indi == person)
            return true;
    return false;
}

void TAncList::Build(const QPaintDevice& Device) {
    Loop = GenerationsCut = TooManyEntries = false;
    ChildOf.clear();
    // Entries and ChildOf must grow together, since both are read by the same index.
    auto append = [this](TIndividual* Person, int Level, std::string Text, std::int64_t Child) {
        TIndiRep* e = Append(std::unique_ptr<TIndiRep>(Person ? Person->NewRep() : new TIndiRep(nullptr)));
        e->level = Level;
        e->text = std::move(Text);
        ChildOf.push_back(Child);
    };
    if (startindi) {
        append(startindi, 1, "1", -1);
        std::size_t first = 0; // the first entry of generation g
        bool more = true;
        for (int g = 1; more; ++g) {
            more = false;
            // Taken before the heading is appended: generation g fills first to end - 1, its
            // heading stands at end, and the parents start at end + 1. For g = 1 these are 0, 1
            // and 2.
            const std::size_t end = Entries().size();
            append(nullptr, g, AncestorHeading(g), -1);
            for (std::size_t j = first; j < end && !TooManyEntries; ++j) {
                const TIndiRep& e = *Entries()[j];
                TIndividual* father = e.indi ? e.indi->GetFather() : nullptr;
                TIndividual* mother = e.indi ? e.indi->GetMother() : nullptr;
                if (!father && !mother)
                    continue;
                // Tested only for a person with parents, so a flag is set only when something is
                // left out.
                if (OnOwnLine(j)) {
                    Loop = true;
                    continue;
                }
                if (g == MaxGenerations) {
                    GenerationsCut = true;
                    continue;
                }
                for (auto [parent, isMother] : {std::pair{father, false}, {mother, true}}) {
                    if (!parent)
                        continue;
                    if (Entries().size() >= MaxEntries) {
                        TooManyEntries = true;
                        break;
                    }
                    append(parent, g + 1, ParentNumber(e.text, isMother), static_cast<std::int64_t>(j));
                    more = true;
                }
            }
            more = more && !TooManyEntries;
            first = end + 1;
        }
        // The heading is appended before it is known whether parents follow.
        if (!Entries().back()->indi) // the heading of the generation that found no parents
            DestroyLast();
    }
    ChildOf.clear();
    // The width comes in device pixels, so xfactor must be set before Build: 30 pixels at 10 per
    // mm give 3 mm plus the gap. It is computed before TreeCalcFirst so that TextLeft is already
    // right during layout.
    NumberColumn = NumberGap;
    if (!Entries().empty())
        NumberColumn +=
            TTextMeasurer(Device).Width(ListFont(1.0), QString::fromStdString(Entries().back()->text)) /
            xfactor;
    TreeCalcFirst(Device);
}

std::string TAncList::Caption() const {
    const std::string name = startindi ? startindi->GetPlainFullName() : std::string();
    return std::string(TrimBlanks(GetText(11000) + " " + name + " " + GetText(11001)));
}

std::string TAncList::Notice() const {
    std::string notice;
    for (auto [left, text] : {std::pair{Loop, TextOwnAncestor},
                              {GenerationsCut, TextTableGenerationsCut},
                              {TooManyEntries, TextTooManyEntries}})
        if (left)
            notice += (notice.empty() ? "" : "\n") + GetText(text);
    return notice;
}

void TAncList::CalcSize(TIndiRep& Entry) {
    Entry.h = LineHeight() * (Entry.indi ? 1 : HeadingLines);
}

// Every number ends where the highest, the last one, ends.
void TAncList::RenderIndi(const TIndiRep& Entry, QPainter& Canvas, double Scale) {
    if (ListFontSize(Scale) == 0)
        return;
    const QFont font = ListFont(Scale);
    TTextMeasurer measure(*Canvas.device());
    Canvas.setBackgroundMode(Qt::TransparentMode);
    const QString text = QString::fromStdString(Entry.text);
    if (Entry.indi) {
        DrawListText(Canvas, font,
                     PixelX(Entry.x + NumberColumn - NumberGap, Scale) - measure.Width(font, text),
                     PixelY(Entry.y, Scale), text);
        DrawWrapped(Canvas, font, Entry, Scale);
    } else {
        const QFont heading = ListFont(Scale * HeadingSize);
        // Centres the larger heading font in the entry's three lines.
        DrawListText(Canvas, heading, PixelX(Entry.x + NumberColumn, Scale),
                     PixelY(Entry.y + Entry.h / 2, Scale) - measure.LineHeight(heading) / 2, text);
    }
}
