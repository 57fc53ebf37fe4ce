#include "charts/ChartTiling.h"

#include <algorithm>

namespace {
// The steps that the excess over one paper needs, rounded up (a part below
// 0.00001 of a step is dropped); none when the step is not positive.
int Steps(double Excess, double Step) {
    if (Step <= 0)
        return 0;
    return std::max(0, static_cast<int>(Excess / Step + 0.99999));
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
}

double TTiling::PageLeft(int Page) const {
    if (!IsTiled)
        return Values.LeftMargin;
    return Values.LeftMargin + ((Page - 1) % PagesAcross) * (Values.PrintWidth - TileOverlap);
}

double TTiling::PageTop(int Page) const {
    if (!IsTiled)
        return Values.TopMargin;
    return Values.TopMargin + ((Page - 1) / PagesAcross) * (Values.PrintHeight - TileOverlap);
}
