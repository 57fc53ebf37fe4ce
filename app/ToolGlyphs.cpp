/*
 * Paints the small toolbar pictures with QPainter calls instead of loading them. ToolGlyph hands
 * TwoStateGlyph a callback, and the callback's Enabled flag reaches Draw, which turns it into the
 * colours for one image. Draw selects the shapes by glyph and leaves the figure shared by the two
 * person glyphs to DrawPerson. Nothing is kept between calls, so a picture depends only on the
 * glyph asked for.
 */
#include "app/ToolGlyphs.h"

#include <QPainter>
#include <QPainterPath>

#include "controls/GlyphBitmap.h"

namespace {
// Sets the brush but draws with the caller's pen, so the outline pen must be in place before the
// call.
void DrawPerson(QPainter& P, const QColor& C) {
    P.setBrush(C);
    P.drawEllipse(QRectF(4.5, 1.5, 6, 6));
    QPainterPath body;
    body.moveTo(2, 15);
    // The control points at y 8 lift the curve only to (15 + 3 * 8 + 3 * 8 + 15) / 8 = 9.75, so
    // the shoulders stay below the head, which ends at 7.5.
    body.cubicTo(2, 8, 13, 8, 13, 15);
    body.closeSubpath();
    P.drawPath(body);
}

void Draw(QPainter& P, TToolGlyph Glyph, bool Enabled) {
    // Disabled, a glyph keeps its outlines in grey and its areas white, as
    // greyed pictures are drawn: grey areas too would leave a solid square.
    auto c = [Enabled](QColor color) { return Enabled ? color : QColor(128, 128, 128); };
    auto fill = [Enabled](QColor color) { return Enabled ? color : QColor(Qt::white); };
    P.setPen(QPen(c(QColor(40, 40, 40)), 1));
    switch (Glyph) {
    case TToolGlyph::NewFile:
        P.setBrush(fill(Qt::white));
        P.drawPolygon(QPolygonF({{3.5, 0.5}, {10.5, 0.5}, {13.5, 3.5}, {13.5, 14.5}, {3.5, 14.5}}));
        P.drawLine(QPointF(10.5, 0.5), QPointF(10.5, 3.5));
        P.drawLine(QPointF(10.5, 3.5), QPointF(13.5, 3.5));
        break;
    case TToolGlyph::OpenFile:
        P.setBrush(fill(QColor(230, 190, 80)));
        P.drawPolygon(
            QPolygonF({{0.5, 3.5}, {5.5, 3.5}, {7.5, 5.5}, {14.5, 5.5}, {14.5, 13.5}, {0.5, 13.5}}));
        break;
    case TToolGlyph::Save:
        P.setBrush(fill(QColor(60, 90, 170)));
        P.drawRect(QRectF(1.5, 1.5, 12, 12));
        // Painted after the body because later shapes cover earlier ones; the two white areas
        // would vanish under it otherwise.
        P.setBrush(fill(Qt::white));
        P.drawRect(QRectF(4.5, 1.5, 6, 4));
        P.drawRect(QRectF(3.5, 8.5, 8, 5));
        break;
    case TToolGlyph::NewPerson:
        DrawPerson(P, fill(QColor(0, 128, 128)));
        // The thicker pen comes after DrawPerson, or the person's outline would take its colour
        // and width too.
        P.setPen(QPen(c(QColor(0, 140, 0)), 2));
        P.drawLine(QPointF(13, 1), QPointF(13, 7));
        P.drawLine(QPointF(10, 4), QPointF(16, 4));
        break;
    case TToolGlyph::EditPerson:
        DrawPerson(P, fill(QColor(0, 128, 128)));
        P.setPen(QPen(c(QColor(160, 60, 0)), 2));
        P.drawLine(QPointF(10, 9), QPointF(15, 2));
        break;
    case TToolGlyph::Notes:
        P.setBrush(fill(QColor(255, 250, 170)));
        P.drawRect(QRectF(2.5, 1.5, 11, 13));
        for (double y : {4.5, 7.5, 10.5})
            P.drawLine(QPointF(4.5, y), QPointF(11.5, y));
        break;
    }
}
} // namespace

QPixmap ToolGlyph(TToolGlyph Glyph) {
    return TwoStateGlyph([Glyph](QPainter& P, bool Enabled) { Draw(P, Glyph, Enabled); });
}
