/*
 * Paints the small pictures on the chart window's buttons with vector calls. ChartGlyph gives
 * TwoStateGlyph a callback that runs Draw for the state asked for; Draw picks the colours of that
 * state and then paints the shape, with helpers for the parts that glyphs share. Pen and brush
 * carry over from step to step, so the order of calls decides how a shape looks.
 */
#include "charts/ChartGlyphs.h"

#include <QPainter>

#include "controls/GlyphBitmap.h"

namespace {
// Sets only the brush, so the outline takes the caller's pen. The half coordinates put a line of
// width 1 on the middle of a pixel, which keeps it sharp under antialiasing.
void Sheet(QPainter& P) {
    P.setBrush(Qt::white);
    P.drawPolygon(QPolygonF({{3.5, 0.5}, {10.5, 0.5}, {12.5, 2.5}, {12.5, 14.5}, {3.5, 14.5}}));
}

// Leaves its thick round pen and the lens brush set, so a caller must choose its own pen before it
// draws the sign inside the lens.
void Magnifier(QPainter& P, const QColor& Ink) {
    P.setPen(QPen(Ink, 1.5));
    P.setBrush(QColor(235, 245, 255));
    P.drawEllipse(QRectF(1.5, 1.5, 9, 9));
    P.setPen(QPen(Ink, 3, Qt::SolidLine, Qt::RoundCap));
    P.drawLine(QPointF(10, 10), QPointF(14, 14));
}

// A triangle pointing left or right, with a bar at its tip for first and last.
void Arrow(QPainter& P, const QColor& Ink, bool Right, bool Bar) {
    P.setPen(Qt::NoPen);
    P.setBrush(Ink);
    const double tip = Right ? 11 : 4, back = Right ? 5 : 10;
    P.drawPolygon(QPolygonF({{back, 3}, {tip, 7.5}, {back, 12}}));
    if (Bar)
        P.drawRect(QRectF(Right ? 11 : 2, 3, 2, 9));
}

void Draw(QPainter& P, TChartGlyph Glyph, bool Enabled) {
    // When disabled, every colour passed through here becomes the same grey; the plain Qt::white
    // fills bypass it and stay white.
    auto c = [Enabled](QColor Colour) { return Enabled ? Colour : QColor(128, 128, 128); };
    const QColor ink = c(QColor(30, 30, 30)), blue = c(QColor(0, 90, 180));
    P.setRenderHint(QPainter::Antialiasing);
    P.setPen(QPen(ink, 1));
    switch (Glyph) {
    case TChartGlyph::PageSetup:
        Sheet(P);
        P.setPen(QPen(blue, 1, Qt::DotLine));
        P.drawRect(QRectF(5.5, 3.5, 5, 9));
        break;
    case TChartGlyph::Print:
        P.setBrush(c(QColor(200, 200, 200)));
        P.drawRect(QRectF(1.5, 6.5, 13, 6));
        // The white sheets come after the grey body because the lower one (y 10.5 to 14.5) covers
        // part of it (y 6.5 to 12.5).
        P.setBrush(Qt::white);
        P.drawRect(QRectF(4.5, 1.5, 7, 5));
        P.drawRect(QRectF(4.5, 10.5, 7, 4));
        break;
    case TChartGlyph::ZoomIn:
    case TChartGlyph::ZoomOut:
        Magnifier(P, ink);
        P.setPen(QPen(blue, 1.5));
        P.drawLine(QPointF(4, 6), QPointF(8, 6));
        if (Glyph == TChartGlyph::ZoomIn)
            P.drawLine(QPointF(6, 4), QPointF(6, 8));
        break;
    case TChartGlyph::ZoomFit:
        Magnifier(P, ink);
        P.setPen(QPen(blue, 1));
        P.setBrush(Qt::NoBrush);
        P.drawRect(QRectF(4, 4, 4, 4));
        break;
    case TChartGlyph::Borders:
        Sheet(P);
        P.setPen(QPen(c(Qt::red), 1, Qt::DotLine));
        P.drawLine(QPointF(5.5, 0.5), QPointF(5.5, 14.5));
        P.drawLine(QPointF(10.5, 0.5), QPointF(10.5, 14.5));
        break;
    case TChartGlyph::FirstPage:
    case TChartGlyph::LastPage:
        Arrow(P, blue, Glyph == TChartGlyph::LastPage, true);
        break;
    case TChartGlyph::PrevPage:
    case TChartGlyph::NextPage:
        Arrow(P, blue, Glyph == TChartGlyph::NextPage, false);
        break;
    case TChartGlyph::Layout: // a couple's boxes, coloured, and the line to their child
        P.setBrush(c(QColor(170, 200, 255)));
        P.drawRect(QRectF(0.5, 1.5, 6, 4));
        P.setBrush(c(QColor(255, 190, 200)));
        P.drawRect(QRectF(8.5, 1.5, 6, 4));
        P.drawLine(QPointF(7.5, 5.5), QPointF(7.5, 9.5));
        P.setBrush(Qt::white);
        P.drawRect(QRectF(4.5, 9.5, 6, 4));
        break;
    }
}
} // namespace

QPixmap ChartGlyph(TChartGlyph Glyph) {
    return TwoStateGlyph([Glyph](QPainter& P, bool Enabled) { Draw(P, Glyph, Enabled); });
}
