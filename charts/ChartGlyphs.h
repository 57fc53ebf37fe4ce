#pragma once

#include <QPixmap>

// The glyphs of the chart window's buttons, drawn in code (enabled and
// disabled side by side).
enum class TChartGlyph {
    PageSetup,
    Print,
    ZoomIn,
    ZoomOut,
    ZoomFit,
    Borders,
    FirstPage,
    PrevPage,
    NextPage,
    LastPage,
    Layout
};

QPixmap ChartGlyph(TChartGlyph Glyph);
