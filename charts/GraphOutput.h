#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "charts/ChartTiling.h"

class QPaintDevice;
class QPainter;
class TIndividual;

// The base of every chart and list generator: it turns the family tree, seen
// from a start person, into boxes or entries placed in millimetres, measured
// on a device, and draws them on any painter at any zoom. A generator owns its
// boxes; the start person, the selected person and the devices are not its own.
class TGraphOutput {
public:
    explicit TGraphOutput(TIndividual* StartIndi) : startindi(StartIndi) {}
    virtual ~TGraphOutput() = default;
    TGraphOutput(const TGraphOutput&) = delete;
    TGraphOutput& operator=(const TGraphOutput&) = delete;

    // Builds every box under the page values, the factors and the current
    // chart layout, measuring the texts on Device; Throw comes first.
    virtual void Build(const QPaintDevice& Device) = 0;
    virtual void Throw() = 0;
    // The title in the current language.
    virtual std::string Caption() const = 0;
    // Draws what meets the clip rectangle at the zoom Scale.
    virtual void Render(QPainter& Canvas, double Scale) = 0;
    virtual void SelectIndi(TIndividual* Indi, double Scale) = 0;
    // The person whose box on Page holds the point (mm), nothing when none.
    virtual TIndividual* WhoIsAt(int Page, double X, double Y) const = 0;
    // What the last build had to leave out, for the user; empty when nothing.
    virtual std::string Notice() const { return {}; }
    // Where Render puts ink, in mm: a tiled chart prints only the sheets that
    // meet some of it. None for a paged list, which prints every page.
    virtual std::vector<TChartArea> DrawnAreas() const { return {}; }
    // How far one notch of the mouse wheel scrolls, in mm at zoom 1.
    virtual double ScrollStep() const = 0;

    double totalwidth = 0.0;  // mm
    double totalheight = 0.0; // mm
    std::int32_t pages = 0;
    TIndividual* selectedindi = nullptr; // not owned
    TIndividual* startindi = nullptr;    // not owned
    // The page values, in mm, copied from the page setup before every build.
    double topmargin = 0, bottommargin = 0, leftmargin = 0, rightmargin = 0;
    double pagewidth = 0, pageheight = 0, printwidth = 0, printheight = 0;
    // Pixels per millimetre of the device measured on or drawn on, at zoom 1.
    double xfactor = 1.0, yfactor = 1.0;
    // The area to draw, in mm.
    double clipleft = 0, clipright = 0, cliptop = 0, clipbottom = 0;
    std::int32_t currentpage = 1;
};
