/*
 * Paints the button pictures in code, in colour and in grey, and puts them on buttons of one fixed
 * size. GlyphButton gets its picture from IndiGlyph, which passes Draw as a callback to
 * TwoStateGlyph. Draw picks the shape and is told only whether it paints the enabled state, so a
 * new glyph needs just its enum value and a case there.
 */
#include "editing/common/IndiGlyphs.h"

#include <QPainter>
#include <QPainterPath>

#include "controls/ColorBitBtn.h"
#include "controls/GlyphBitmap.h"
#include "platform/Components.h"

namespace {
// Coordinates are pixels of one image. No shape may cover the bottom-left pixel (0, 15), whose
// colour is taken as the transparent one; the body of Select comes nearest, with its corner at (1,
// 14).
void Draw(QPainter& P, TIndiGlyph Glyph, bool Enabled) {
    // Every colour passes through c, which turns a disabled glyph into one flat grey.
    auto c = [Enabled](QColor Color) { return Enabled ? Color : QColor(128, 128, 128); };
    switch (Glyph) {
    case TIndiGlyph::Select: {
        P.setPen(Qt::NoPen);
        P.setBrush(c(QColor(0, 100, 120)));
        P.drawEllipse(QRectF(3, 1, 6, 6));
        QPainterPath body;
        body.moveTo(1, 14);
        body.cubicTo(1, 7, 11, 7, 11, 14);
        body.closeSubpath();
        P.drawPath(body);
        P.setPen(QPen(c(QColor(0, 120, 0)), 2));
        P.drawLine(QPointF(10, 10), QPointF(12, 13));
        P.drawLine(QPointF(12, 13), QPointF(15, 6));
        break;
    }
    case TIndiGlyph::Goto:
        P.setPen(Qt::NoPen);
        P.setBrush(c(QColor(0, 90, 180)));
        P.drawPolygon(QPolygonF({{1, 5}, {8, 5}, {8, 1.5}, {15, 7.5}, {8, 13.5}, {8, 10}, {1, 10}}));
        break;
    case TIndiGlyph::Delete:
        P.setPen(QPen(c(QColor(200, 0, 0)), 2.5, Qt::SolidLine, Qt::RoundCap));
        P.drawLine(QPointF(3, 3), QPointF(12, 12));
        P.drawLine(QPointF(12, 3), QPointF(3, 12));
        break;
    case TIndiGlyph::Add:
        P.setPen(QPen(c(QColor(0, 140, 0)), 3));
        P.drawLine(QPointF(7.5, 2), QPointF(7.5, 13));
        P.drawLine(QPointF(2, 7.5), QPointF(13, 7.5));
        break;
    case TIndiGlyph::Edit:
        P.setPen(QPen(c(QColor(40, 40, 40)), 1));
        P.setBrush(c(QColor(230, 180, 40)));
        P.drawPolygon(QPolygonF({{2, 13}, {3, 10}, {11, 2}, {13, 4}, {5, 12}}));
        break;
    case TIndiGlyph::Detail:
        P.setPen(Qt::NoPen);
        P.setBrush(c(QColor(30, 30, 30)));
        // Dots 2.5 wide start 4.5 apart, which leaves gaps of 2.
        for (double x : {2.0, 6.5, 11.0})
            P.drawEllipse(QRectF(x, 9, 2.5, 2.5));
        break;
    case TIndiGlyph::Underline: {
        QFont font = P.font();
        font.setPixelSize(12);
        font.setBold(true);
        P.setFont(font);
        P.setPen(c(QColor(20, 20, 20)));
        // The letter is centred in the upper 12 pixels, which leaves room for the line at y 13.
        P.drawText(QRectF(0, 0, 16, 12), Qt::AlignCenter, "U");
        P.setPen(QPen(c(QColor(0, 0, 160)), 1.5));
        P.drawLine(QPointF(3, 13), QPointF(13, 13));
        break;
    }
    }
}
} // namespace

QPixmap IndiGlyph(TIndiGlyph Glyph) {
    return TwoStateGlyph([Glyph](QPainter& P, bool Enabled) { Draw(P, Glyph, Enabled); });
}

TVelkColorBitBtn* GlyphButton(QWidget* Parent, const char* Name, TIndiGlyph Glyph, int Tag) {
    auto* button = Named(new TVelkColorBitBtn(Parent), Name, Tag);
    button->SetGlyph(IndiGlyph(Glyph));
    button->setFixedSize(25, 25);
    return button;
}
