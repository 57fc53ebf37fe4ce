#pragma once

// How a chart is cut into sheets of paper. A box chart is one drawing tiled
// into sheets that overlap by TileOverlap, numbered row by row from 1; a paged
// list (whose total size is exactly the paper's) is never tiled. All lengths
// are millimetres.
struct TPageValues {
    double LeftMargin = 0, TopMargin = 0, RightMargin = 0, BottomMargin = 0;
    double PaperWidth = 0, PaperHeight = 0, PrintWidth = 0, PrintHeight = 0;
};

inline constexpr double TileOverlap = 5.0;

struct TTiling {
    TTiling(double TotalWidth, double TotalHeight, const TPageValues& Page);

    bool IsTiled;
    // At least one sheet each way, whatever the margins.
    int PagesAcross;
    int PagesDown;
    double TiledWidth;
    double TiledHeight;

    // Where the printable area of sheet Page begins, in chart coordinates.
    double PageLeft(int Page) const;
    double PageTop(int Page) const;

private:
    TPageValues Values;
};
