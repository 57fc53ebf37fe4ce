#pragma once

#include <QFont>
#include <QString>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "charts/GraphOutput.h"
#include "model/IndiRep.h"

// The paged lists: entries in list order, each one text line or more, dealt out
// over the pages of the page setup below a header (the caption, on every page)
// and above a footer (the page number, when there is more than one page). Each
// list decides which entries exist, how many lines each takes and how it looks;
// this base paginates, draws a page and finds the entry under a point. A text
// that would pass the right margin wraps below itself where it began, so that
// every line stays inside the printable width.
class TGraphList : public TGraphOutput {
public:
    explicit TGraphList(TIndividual* StartIndi) : TGraphOutput(StartIndi) {}
    ~TGraphList() override;

    // Destroys the entries last to first; the next build starts from nothing,
    // its deepest level included.
    void Throw() override;
    // The header, the footer and the entries of currentpage only.
    void Render(QPainter& Canvas, double Scale) override;
    void SelectIndi(TIndividual* Indi, double Scale) override;
    // The person of the first entry on Page whose inside (edges excluded) holds
    // the point; nothing for a heading or beside every entry.
    TIndividual* WhoIsAt(int Page, double X, double Y) const override;
    // Three lines of text.
    double ScrollStep() const override { return 3 * Line; }

    // Sets Entry.h, in lines of LineHeight.
    virtual void CalcSize(TIndiRep& Entry) = 0;
    virtual void RenderIndi(const TIndiRep& Entry, QPainter& Canvas, double Scale) = 0;
    // The text of an entry that wraps at the right margin, and where it begins
    // (mm right of the entry's x); none for an entry that does not wrap. The
    // person's description with its places; none for an entry without one.
    virtual QString WrappingText(const TIndiRep& Entry) const;
    virtual double TextLeft(const TIndiRep&) const { return 0; }

    void RenderHeader(QPainter& Canvas, double Scale);
    void RenderFooter(QPainter& Canvas, double Scale);
    // Deals the entries out over the pages, measuring on Device; every build ends with it.
    void TreeCalcFirst(const QPaintDevice& Device);
    // Whether some entry shows Indi.
    bool inlist(const TIndividual* Indi) const { return Shown.contains(Indi); }

    const std::vector<std::unique_ptr<TIndiRep>>& Entries() const { return indilist; }
    // The entries of Page, in list order; none for a page that does not exist.
    std::span<const std::unique_ptr<TIndiRep>> PageEntries(int Page) const;

    std::int32_t maxlevel = 0; // the deepest level of the list
    double headerspace = 10.0; // mm below the top margin, for the caption
    double footerspace = 5.0;  // mm above the bottom margin, for the page number

protected:
    TIndiRep* Append(std::unique_ptr<TIndiRep> Entry);
    void DestroyLast();
    // The height of one text line of the list font, in mm, as the last
    // pagination measured it.
    double LineHeight() const { return Line; }

    // Millimetres of the list's page at the zoom as pixels of the painter's device.
    int PixelX(double Mm, double Scale) const;
    int PixelY(double Mm, double Scale) const;
    // Draws the wrapping text of Entry in Font, line below line at its TextLeft,
    // broken where the pagination broke it.
    void DrawWrapped(QPainter& Canvas, const QFont& Font, const TIndiRep& Entry, double Scale) const;

private:
    std::vector<std::unique_ptr<TIndiRep>> indilist;
    std::unordered_map<const TIndividual*, int> Shown; // the number of entries of each person
    std::vector<std::size_t> PageStart;                // the first entry of each page, and the end
    // Where the lines after the first begin in the wrapping text, of each entry
    // whose text takes more than one line.
    std::unordered_map<const TIndiRep*, std::vector<int>> Breaks;
    double Line = 0;
};

// The list font: the male last-name font of the chart layout, at its size in
// points times Multiplier, cut toward zero.
int ListFontSize(double Multiplier);
// The list font at that size; at least one point, so that it always exists.
QFont ListFont(double Multiplier);
// Draws Text with its top-left corner at X, Y (pixels) in the list font's colour.
void DrawListText(QPainter& Canvas, const QFont& Font, int X, int Y, const QString& Text);
