#pragma once

#include <span>
#include <vector>

// How a chart is cut into sheets of paper. A box chart is one drawing tiled
// into sheets that overlap by TileOverlap; a paged list (whose total size is
// exactly the paper's) is never tiled. Sheets are numbered row by row from 1,
// counting only those that are printed. All lengths are millimetres.
struct TPageValues {
    double LeftMargin = 0, TopMargin = 0, RightMargin = 0, BottomMargin = 0;
    double PaperWidth = 0, PaperHeight = 0, PrintWidth = 0, PrintHeight = 0;
};

inline constexpr double TileOverlap = 5.0;

// A part of a chart that ink lands on: a box, or a line as a rectangle
// without width or height.
struct TChartArea {
    double Left, Top, Right, Bottom;
};

struct TTiling {
    TTiling() : TTiling(0, 0, {}) {}
    // Every sheet of the grid is printed.
    TTiling(double TotalWidth, double TotalHeight, const TPageValues& Page);
    // Only the sheets whose printable area meets one of Drawn, and at least one.
    TTiling(double TotalWidth, double TotalHeight, const TPageValues& Page,
            std::span<const TChartArea> Drawn);

    bool IsTiled;
    // The grid of sheets: at least one each way, whatever the margins.
    int PagesAcross;
    int PagesDown;
    double TiledWidth;
    double TiledHeight;

    // The sheets that are printed.
    int SheetCount() const { return static_cast<int>(Sheets.size()); }
    // Where the printable area of printed sheet Page begins, in chart coordinates.
    double PageLeft(int Page) const;
    double PageTop(int Page) const;
    // Where the printable areas of a column and a row of the grid (from 0) begin.
    double ColumnLeft(int Column) const {
        return Values.LeftMargin + Column * (Values.PrintWidth - TileOverlap);
    }
    double RowTop(int Row) const { return Values.TopMargin + Row * (Values.PrintHeight - TileOverlap); }

private:
    // The grid cell of a printed sheet (row by row from 0); out of range gives the first.
    int Cell(int Page) const;

    TPageValues Values;
    std::vector<int> Sheets; // the grid cells that are printed, in order
};
