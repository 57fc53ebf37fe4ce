/*
 * Places the boxes of a tree in rows, one per generation, and draws and finds them from the
 * positions it stored. Boxes are appended to their rows first; Balance then gives each a size and
 * a first place, and alternates centring parents over children with pushing neighbours apart, both
 * of which move boxes to the right only. The rows own the boxes, while the child index holds plain
 * pointers to them and is dropped when a box is added.
 */
#include "charts/GraphTree.h"

#include <QPainter>
#include <QPointF>
#include <algorithm>
#include <array>

#include "charts/BoxDrawing.h"
#include "model/Individual.h"

TGraphTree::~TGraphTree() {
    TGraphTree::Throw();
}

void TGraphTree::Throw() {
    for (auto& row : genlists)
        while (!row.empty())
            row.pop_back(); // last to first
    LowestGenerationOf.clear();
    ChildIndex.clear();
    Boxes = 0;
    maxgen = 0;
    mingen = 0;
}

void TGraphTree::UseGeneration(int Gen) {
    mingen = std::min(mingen, Gen);
    maxgen = std::max(maxgen, Gen);
}

TIndiRep* TGraphTree::AppendToRow(int Gen, std::unique_ptr<TIndiRep> Box) {
    TIndiRep* box = Box.get();
    // The raw pointer stays good when the row grows, because growth moves the owners and not the
    // boxes. Gen becomes an array index without a check, so it must lie within MinGeneration and
    // MaxGeneration.
    RowAt(Gen).push_back(std::move(Box));
    ++Boxes;
    ChildIndex.clear();
    if (box->indi) {
        auto [it, added] = LowestGenerationOf.try_emplace(box->indi, Gen);
        if (!added)
            it->second = std::min(it->second, Gen);
    }
    return box;
}

bool TGraphTree::intree(const TIndividual* Indi) const {
    auto it = LowestGenerationOf.find(Indi);
    // The smallest generation answers for all boxes of a person: if it is not below maxgen, none
    // is. With maxgen 2, boxes in rows 0 and 2 count, a lone box in row 2 does not.
    return it != LowestGenerationOf.end() && it->second < maxgen;
}

void TGraphTree::TreeCalcFirst(const QPaintDevice& Device) {
    const TChartLayout& l = CurrentLayout;
    totalwidth = 0;
    TTextMeasurer measurer(Device);
    const double rowHeight = GenerationHeight(measurer, xfactor, yfactor);
    RowStep = rowHeight;
    for (int g = mingen; g <= maxgen; ++g) {
        // The top row starts at the margins whatever its number: with mingen -2, row 0 begins two
        // row heights further down.
        const double y = rowHeight * (g - mingen) + (l.BackSpaceBTop + topmargin);
        double x = l.BackSpaceBLeft + leftmargin;
        for (auto& box : RowAt(g)) {
            const TBoxSize size = MeasurePersonBox(*box, measurer, xfactor, yfactor);
            box->x = x;
            box->y = y;
            box->w = size.W;
            box->h = size.H;
            box->page = 1;
            totalwidth = std::max(totalwidth, x + size.W + l.BackSpaceBRight);
            x = x + size.W + l.SpaceI;
        }
    }
    totalheight = rowHeight * (maxgen - mingen + 1) + (topmargin + bottommargin) - l.SpaceY +
                  l.BackSpaceBBottom + l.BackSpaceBTop;
    totalwidth = totalwidth + rightmargin;
    pages = 1;
}

void TGraphTree::RemoveRowOverlaps(int Gen) {
    auto& row = RowAt(Gen);
    if (row.empty())
        return;
    const double spaceI = CurrentLayout.SpaceI;
    // The first box never moves; a later one that begins before the limit is pushed to it, and its
    // new right edge sets the next limit. With a gap of 5, a box 40 wide at 0 sends a neighbour at
    // 30 to 45, while one at 60 stays.
    double limit = row.front()->x + row.front()->w + spaceI;
    for (std::size_t i = 1; i < row.size(); ++i) {
        TIndiRep& box = *row[i];
        if (box.x < limit)
            box.x = limit;
        limit = box.x + box.w + spaceI;
    }
}

void TGraphTree::RemoveOverlaps() {
    for (int g = mingen; g <= maxgen; ++g)
        RemoveRowOverlaps(g);
}

void TGraphTree::IndexChildren() {
    ChildIndex.assign(static_cast<std::size_t>(maxgen - mingen), {});
    std::unordered_map<const TIndiRep*, int> position;
    std::vector<std::pair<int, TIndiRep*>> links; // the position of the parent box, the child's box
    for (int g = mingen; g < maxgen; ++g) {
        const auto& row = RowAt(g);
        position.clear();
        for (std::size_t i = 0; i < row.size(); ++i)
            position.emplace(row[i].get(), static_cast<int>(i));
        links.clear();
        auto link = [&](const TIndiRep* Parent, TIndiRep* Child) {
            if (auto it = position.find(Parent); it != position.end())
                links.emplace_back(it->second, Child);
        };
        for (const auto& child : RowAt(g + 1)) {
            link(child->father, child.get());
            // A box that is both father and mother would otherwise list the child twice.
            if (child->mother != child->father)
                link(child->mother, child.get());
        }
        // Grouped by parent box, in the order of the parents' row.
        TChildIndex& index = ChildIndex[g - mingen];
        // Counts go in one slot late, so that the running sum turns them into beginnings. Three
        // parents with 2, 0 and 1 children give 0 2 0 1, then 0 2 2 3: the middle one has the
        // empty range from 2 to 2.
        index.Start.assign(row.size() + 1, 0);
        for (const auto& [parent, child] : links)
            ++index.Start[parent + 1];
        for (std::size_t i = 1; i <= row.size(); ++i)
            index.Start[i] += index.Start[i - 1];
        index.Children.resize(links.size());
        std::vector<int> next(index.Start.begin(), index.Start.end() - 1);
        for (const auto& [parent, child] : links)
            index.Children[next[parent]++] = child;
    }
}

void TGraphTree::BalanceGeneration(int Gen) {
    if (Gen < mingen || Gen >= maxgen)
        return;
    if (ChildIndex.empty())
        IndexChildren();
    const TChildIndex& index = ChildIndex[Gen - mingen];
    const auto& row = RowAt(Gen);
    for (std::size_t i = 0; i < row.size(); ++i) {
        TIndiRep& b = *row[i];
        TIndiRep* p = b.married_to;
        // A woman's couple is balanced through her husband's box (sex text "M").
        if (p && !(b.indi && b.indi->Sex == Sex::Male))
            continue;
        // A couple is centred on the middle of the gap between its boxes, whichever stands left:
        // one from 10 to 50 and one beginning at 60 give 55.
        double centre;
        if (!p)
            centre = b.x + b.w / 2;
        else if (p->x > b.x)
            centre = (b.x + b.w + p->x) / 2;
        else
            centre = (p->x + p->w + b.x) / 2;
        const int first = index.Start[i], last = index.Start[i + 1];
        if (first == last)
            continue;
        double minX = 1e200, maxX = -1e200;
        for (int k = first; k < last; ++k) {
            minX = std::min(minX, index.Children[k]->x);
            maxX = std::max(maxX, index.Children[k]->x + index.Children[k]->w);
        }
        const double d = (minX + maxX) / 2 - centre;
        // Whichever side lies too far left moves right. With the centre at 55, children spanning
        // 20 to 60 (middle 40) move by 15; children with their middle at 70 make the parents move
        // by 15 instead. An offset of up to 1 mm is left alone.
        if (d < -1.0) {
            for (int k = first; k < last; ++k)
                index.Children[k]->x -= d;
        } else if (d > 1.0) {
            b.x += d;
            if (p)
                p->x += d;
        }
    }
}

void TGraphTree::Balance(const QPaintDevice& Device) {
    TreeCalcFirst(Device);
    if (maxgen > mingen) {
        IndexChildren();
        // Balancing a generation moves boxes of its own row and the next only,
        // and every other row is already free of overlaps, so pushing those two
        // apart is all a full overlap pass would do.
        for (int pass = 0; pass < 100; ++pass)
            for (int g = maxgen - 1; g >= mingen; --g) {
                BalanceGeneration(g);
                RemoveRowOverlaps(g);
                RemoveRowOverlaps(g + 1);
            }
    }
    const double rightMargins = CurrentLayout.BackSpaceBRight + rightmargin;
    // The passes may have moved boxes beyond the width of the first placement, so it is widened to
    // hold them.
    for (int g = mingen; g <= maxgen; ++g)
        for (const auto& box : RowAt(g))
            totalwidth = std::max(totalwidth, box->x + box->w + rightMargins);
}

namespace {
// The connector from a child's box up to a parent's box, in mm: from the top
// centre of the child to the level Middle, across, and up to the parent's
// bottom centre.
std::array<QPointF, 4> Elbow(const TIndiRep& Child, const TIndiRep& Parent, double Middle) {
    const double c = Child.x + Child.w / 2, cp = Parent.x + Parent.w / 2;
    return {QPointF(c, Child.y), QPointF(c, Middle), QPointF(cp, Middle), QPointF(cp, Parent.y + Parent.h)};
}
} // namespace

double TGraphTree::RowBottom(int Gen) const {
    double bottom = 0;
    for (const auto& box : Row(Gen))
        bottom = std::max(bottom, box->y + box->h);
    return bottom;
}

double TGraphTree::ConnectorLevel(int Gen) const {
    // The boxes of a row share one top edge, so the first stands for all. With that edge at 60 and
    // the lowest bottom above at 50 the lines cross at 55; the top row has no row above and gets
    // 0.
    return Row(Gen).empty() || Gen <= mingen ? 0 : (Row(Gen).front()->y + RowBottom(Gen - 1)) / 2;
}

void TGraphTree::Render(QPainter& Canvas, double Scale) {
    const double fx = Scale * xfactor, fy = Scale * yfactor;
    // From the bottom row up, so that a parent's box is painted after the lines that reach it from
    // the row below.
    for (int g = maxgen; g >= mingen; --g) {
        const double middle = ConnectorLevel(g);
        auto connect = [&](const TIndiRep& Child, const TIndiRep& Parent) {
            QPoint line[4];
            const auto elbow = Elbow(Child, Parent, middle);
            for (int i = 0; i < 4; ++i)
                line[i] = QPoint(RoundPixels(elbow[i].x() * fx), RoundPixels(elbow[i].y() * fy));
            Canvas.drawPolyline(line, 4);
        };
        for (const auto& box : RowAt(g)) {
            const TIndiRep& b = *box;
            if (!(b.x > clipright || b.x + b.w < clipleft || b.y > clipbottom || b.y + b.h < cliptop))
                DrawPersonBox(b, Canvas, false, xfactor, yfactor, Scale);
            // Connectors skip the clip test, since a line can cross the area while its box lies
            // outside.
            if (b.father)
                connect(b, *b.father);
            if (b.mother)
                connect(b, *b.mother);
        }
    }
}

std::vector<TChartArea> TGraphTree::DrawnAreas() const {
    std::vector<TChartArea> areas;
    areas.reserve(static_cast<std::size_t>(Boxes) * 4);
    for (int g = mingen; g <= maxgen; ++g) {
        const double middle = ConnectorLevel(g);
        for (const auto& box : Row(g)) {
            areas.push_back({box->x, box->y, box->x + box->w, box->y + box->h});
            for (const TIndiRep* parent : {box->father, box->mother}) {
                if (!parent)
                    continue;
                const auto elbow = Elbow(*box, *parent, middle);
                // Each stroke gives a rectangle without width or without height; the parent may
                // stand on either side of the child, hence the minimum and maximum.
                for (int i = 0; i < 3; ++i)
                    areas.push_back(
                        {std::min(elbow[i].x(), elbow[i + 1].x()), std::min(elbow[i].y(), elbow[i + 1].y()),
                         std::max(elbow[i].x(), elbow[i + 1].x()), std::max(elbow[i].y(), elbow[i + 1].y())});
            }
        }
    }
    return areas;
}

void TGraphTree::SelectIndi(TIndividual* Indi, double) {
    selectedindi = Indi;
}

TIndividual* TGraphTree::WhoIsAt(int Page, double X, double Y) const {
    // Edges count as inside. Where boxes touch, the upper row wins, then the earlier box in the
    // row.
    for (int g = mingen; g <= maxgen; ++g)
        for (const auto& box : Row(g))
            if (box->page == Page && box->x <= X && X <= box->x + box->w && box->y <= Y &&
                Y <= box->y + box->h)
                return box->indi;
    return nullptr;
}
