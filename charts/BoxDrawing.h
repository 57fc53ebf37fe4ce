#pragma once

#include <QString>
#include <cmath>
#include <string>

#include "charts/ChartLayout.h"
#include "charts/TextMeasurer.h"

class QPainter;
class TFamily;
class TIndiRep;

// The drawing primitives of every chart, all taking their look from
// CurrentLayout. Geometry is in millimetres; XFactor and YFactor are the
// device's pixels per millimetre. Measuring takes a measurer of the device the
// texts will be drawn on, drawing a painter on it; nothing keeps either.

// A length in pixels, rounded to the nearest integer with halves to the even one.
inline int RoundPixels(double Pixels) {
    return static_cast<int>(std::lrint(Pixels));
}

// The font at the zoom: its size in points times the zoom, cut toward zero
// (at least one point, so that a font always exists).
QFont ScaledFont(const TChartFont& Font, double Zoom);

struct TBoxSize {
    double W = 0, H = 0;
};
struct TPixelSize {
    int W = 0, H = 0;
};

void DrawFrame(QPainter& Canvas, std::uint8_t Kind, const TMyMetafile& Picture, double X, double Y, double W,
               double H, double XFactor, double YFactor);

TPixelSize MeasureEventText(TTextMeasurer& Measurer, const TChartFont& Font, const TSymbol& Symbol,
                            const std::string& Date, const std::string& Place, int Style);
// Draws the text centred on CenterX from line Y on, and moves Y below it.
void DrawEventText(QPainter& Canvas, const TChartFont& Font, const TSymbol& Symbol, const std::string& Date,
                   const std::string& Place, int Style, int& Y, int CenterX, double Zoom);

// The size of the box of Rep's person; it depends only on the layout, the
// person's sex and the device, never on what the texts say.
TBoxSize MeasurePersonBox(const TIndiRep& Rep, TTextMeasurer& Measurer, double XFactor, double YFactor);
void DrawPersonBox(const TIndiRep& Rep, QPainter& Canvas, bool Selected, double XFactor, double YFactor,
                   double Zoom);

TBoxSize MeasureMarriageBox(const TFamily& Family, TTextMeasurer& Measurer, double XFactor, double YFactor);
// Draws the box with its top-left corner at X, Y (mm at zoom 1), placed and
// sized by the zoom like every other drawing.
void DrawMarriageBox(const TFamily& Family, QPainter& Canvas, double X, double Y, double XFactor,
                     double YFactor, double Zoom);

// From the top of one generation row to the top of the next, in mm: measured on
// the sample couple, so the same for every row.
double GenerationHeight(TTextMeasurer& Measurer, double XFactor, double YFactor);
