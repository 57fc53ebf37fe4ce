/*
 * Fills the list with one entry per person of the open tree in collation order, then has the base
 * deal the entries out over the pages. Without an open tree the list is simply empty, but it is
 * still paginated.
 */
#include "charts/IndiList.h"

#include <QCollator>
#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <numeric>

#include "model/FamTree.h"
#include "model/Individual.h"
#include "model/TextTools.h"
#include "texts/LanguageTexts.h"

// A sort key per person, made once; comparing two keys compares bytes.
void TIndiList::Build(const QPaintDevice& Device) {
    if (FamTree) {
        std::vector<TIndividual*> persons;
        persons.reserve(static_cast<std::size_t>(FamTree->INDIviduals.Count()));
        for (int i = 0; i < FamTree->INDIviduals.Count(); ++i)
            if (TIndividual* p = FamTree->INDIviduals.GetItem(i))
                persons.push_back(p);
        QCollator collator{QLocale()};
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::vector<QCollatorSortKey> keys;
        keys.reserve(persons.size());
        for (const TIndividual* p : persons)
            keys.push_back(collator.sortKey(QString::fromStdString(p->GetSortName())));
        // Positions are sorted instead of persons, so that each position keeps leading to both its
        // key and its person.
        std::vector<std::size_t> order(persons.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return keys[a].compare(keys[b]) < 0; });
        for (std::size_t i : order)
            Append(std::unique_ptr<TIndiRep>(persons[i]->NewRep()));
    }
    TreeCalcFirst(Device);
}

std::string TIndiList::Caption() const {
    return std::string(TrimBlanks(GetText(11004)));
}

void TIndiList::CalcSize(TIndiRep& Entry) {
    Entry.h = LineHeight();
}

void TIndiList::RenderIndi(const TIndiRep& Entry, QPainter& Canvas, double Scale) {
    // ListFont never goes below one point, so without this test a tiny zoom would draw the text
    // larger than its scale.
    if (ListFontSize(Scale) == 0 || !Entry.indi)
        return;
    Canvas.setBackgroundMode(Qt::TransparentMode);
    DrawWrapped(Canvas, ListFont(Scale), Entry, Scale);
}
