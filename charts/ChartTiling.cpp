#include "charts/ChartTiling.h"

#include <algorithm>
#include <numeric>

namespace {
// The steps that the excess over one paper needs, rounded up (a part below
// 0.00001 of a step is dropped); none when the step is not positive.
int Steps(double Excess, double Step) {
    if (Step <= 0)
        return 0;
    return std::max(0, static_cast<int>(Excess / Step + 0.99999));
}

// The first and last of Count sheets whose own part of the chart meets the
// span Low to High: sheet i starts at First + i * Step and is Step +
// TileOverlap long, and all of it but the overlap it shares with sheet i - 1
// is its own, so that the own parts lie side by side. An empty range when
// none does.
std::pair<int, int> SheetsMeeting(double Low, double High, double First, double Step, int Count) {
    auto ownStart = [&](int i) { return i == 0 ? First : First + i * Step + TileOverlap; };
    auto ownEnd = [&](int i) { return First + (i + 1) * Step + TileOverlap; };
    int from = 0, to = Count - 1;
    while (from < Count - 1 && ownEnd(from) < Low)
        ++from;
    while (to > 0 && ownStart(to) >= High)
        --to;
    if (ownEnd(from) < Low || (from == 0 ? ownStart(0) > High : ownStart(from) >= High))
        return {0, -1};
    return {from, to};
}
} // namespace

TTiling::TTiling(double TotalWidth, double TotalHeight, const TPageValues& Page) : Values(Page) {
    IsTiled = TotalWidth != Page.PaperWidth || TotalHeight != Page.PaperHeight;
    const int nx = Steps(TotalWidth - Page.PaperWidth, Page.PrintWidth - TileOverlap);
    const int ny = Steps(TotalHeight - Page.PaperHeight, Page.PrintHeight - TileOverlap);
    PagesAcross = 1 + nx;
    PagesDown = 1 + ny;
    TiledWidth = Page.PaperWidth + nx * (Page.PrintWidth - TileOverlap);
    TiledHeight = Page.PaperHeight + ny * (Page.PrintHeight - TileOverlap);
    Sheets.resize(static_cast<std::size_t>(IsTiled ? PagesAcross * PagesDown : 1));
    std::iota(Sheets.begin(), Sheets.end(), 0);
}

// A sheet on which nothing would be drawn is not printed: a wide chart of
// few rows leaves most of a grid empty. Nor is one that would show only what
// its neighbour shows in the strip they overlap by.
TTiling::TTiling(double TotalWidth, double TotalHeight, const TPageValues& Page,
                 std::span<const TChartArea> Drawn)
    : TTiling(TotalWidth, TotalHeight, Page) {
    if (!IsTiled)
        return;
    const double stepX = ColumnLeft(1) - ColumnLeft(0), stepY = RowTop(1) - RowTop(0);
    std::vector<bool> used(Sheets.size(), false);
    for (const TChartArea& a : Drawn) {
        const auto [left, right] = SheetsMeeting(a.Left, a.Right, Page.LeftMargin, stepX, PagesAcross);
        const auto [top, bottom] = SheetsMeeting(a.Top, a.Bottom, Page.TopMargin, stepY, PagesDown);
        for (int row = top; row <= bottom; ++row)
            for (int column = left; column <= right; ++column)
                used[static_cast<std::size_t>(row * PagesAcross + column)] = true;
    }
    Sheets.clear();
    for (std::size_t cell = 0; cell < used.size(); ++cell)
        if (used[cell])
            Sheets.push_back(static_cast<int>(cell));
    if (Sheets.empty())
        Sheets.push_back(0);
}

int TTiling::Cell(int Page) const {
    return Page >= 1 && Page <= SheetCount() ? Sheets[static_cast<std::size_t>(Page - 1)] : 0;
}

double TTiling::PageLeft(int Page) const {
    return IsTiled ? ColumnLeft(Cell(Page) % PagesAcross) : Values.LeftMargin;
}

double TTiling::PageTop(int Page) const {
    return IsTiled ? RowTop(Cell(Page) / PagesAcross) : Values.TopMargin;
}
