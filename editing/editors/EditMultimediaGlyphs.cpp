/*
 * Paints the multimedia editor's button glyphs and list icons with QPainter, so no image files are
 * needed. MediaGlyph hands Draw to TwoStateGlyph as a callback that is told which state to paint,
 * while MediaIcon paints straight into a transparent pixmap. Both work in small fixed coordinates
 * of about 16 units, and MediaIcon scales these to the wanted size.
 */
#include "editing/editors/EditMultimediaGlyphs.h"

#include <QPainter>
#include <QPainterPath>

#include "controls/GlyphBitmap.h"
#include "editing/editors/EditMultimedia.h"

namespace {

// A magnifying glass; the sign inside is drawn by the caller.
void Magnifier(QPainter& P, const QColor& Rim) {
    // The lens spans 1.5 to 10.5 both ways, so its centre is (6, 6); the signs Draw adds run from
    // 4 to 8 to sit in the middle.
    P.setPen(QPen(Rim, 1.5));
    P.setBrush(QColor(235, 245, 255));
    P.drawEllipse(QRectF(1.5, 1.5, 9, 9));
    P.setPen(QPen(Rim, 3, Qt::SolidLine, Qt::RoundCap));
    P.drawLine(QPointF(10, 10), QPointF(14, 14));
}

void Draw(QPainter& P, TMediaGlyph Glyph, bool Enabled) {
    // Disabled glyphs turn one grey whatever their colour. The lens fill does not pass through
    // here and stays pale, so a grey sign still shows on it.
    auto c = [Enabled](QColor Color) { return Enabled ? Color : QColor(128, 128, 128); };
    P.setRenderHint(QPainter::Antialiasing);
    const QColor ink = c(QColor(30, 30, 30));
    switch (Glyph) {
    case TMediaGlyph::ZoomIn:
    case TMediaGlyph::ZoomOut:
        Magnifier(P, ink);
        P.setPen(QPen(c(QColor(0, 90, 180)), 1.5));
        P.drawLine(QPointF(4, 6), QPointF(8, 6));
        if (Glyph == TMediaGlyph::ZoomIn)
            P.drawLine(QPointF(6, 4), QPointF(6, 8));
        break;
    case TMediaGlyph::ZoomFit:
        Magnifier(P, ink);
        P.setPen(QPen(c(QColor(0, 90, 180)), 1));
        P.setBrush(Qt::NoBrush);
        P.drawRect(QRectF(4, 4, 4, 4));
        break;
    case TMediaGlyph::Play:
        P.setPen(Qt::NoPen);
        P.setBrush(c(QColor(0, 140, 0)));
        P.drawPolygon(QPolygonF({{4, 2}, {13, 7.5}, {4, 13}}));
        break;
    case TMediaGlyph::Pause:
        P.setPen(Qt::NoPen);
        P.setBrush(c(QColor(0, 70, 160)));
        P.drawRect(QRectF(4, 2.5, 3, 10));
        P.drawRect(QRectF(9, 2.5, 3, 10));
        break;
    case TMediaGlyph::Stop:
        P.setPen(Qt::NoPen);
        P.setBrush(c(QColor(190, 0, 0)));
        P.drawRect(QRectF(3.5, 3, 9, 9));
        break;
    }
}

// A framed landscape: sky, a hill and the sun.
void DrawPictureIcon(QPainter& P) {
    P.setPen(QPen(QColor(60, 60, 60), 1));
    P.setBrush(QColor(170, 210, 250));
    P.drawRect(QRectF(1.5, 3.5, 13, 10));
    P.setPen(Qt::NoPen);
    P.setBrush(QColor(250, 200, 0));
    P.drawEllipse(QRectF(9.5, 5, 3, 3));
    P.setBrush(QColor(60, 150, 60));
    QPainterPath hill;
    hill.moveTo(2, 13);
    // Both control points lie at y = 7, yet the curve peaks at y = 8.5, three quarters of the way
    // from 13 to 7.
    hill.cubicTo(5, 7, 8, 7, 14, 13);
    hill.closeSubpath();
    P.drawPath(hill);
}

// A loudspeaker sending out two waves.
void DrawSoundIcon(QPainter& P) {
    P.setPen(QPen(QColor(40, 40, 40), 1));
    P.setBrush(QColor(90, 90, 110));
    P.drawPolygon(QPolygonF({{1.5, 6}, {4.5, 6}, {8.5, 2.5}, {8.5, 13.5}, {4.5, 10}, {1.5, 10}}));
    P.setBrush(Qt::NoBrush);
    P.setPen(QPen(QColor(0, 90, 180), 1.2, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree from three o'clock: start -60, span 120 gives
    // a wave open towards the speaker.
    P.drawArc(QRectF(7, 5, 4, 6), -60 * 16, 120 * 16);
    P.drawArc(QRectF(6, 2.5, 8, 11), -60 * 16, 120 * 16);
}

} // namespace

QPixmap MediaGlyph(TMediaGlyph Glyph) {
    return TwoStateGlyph([Glyph](QPainter& P, bool Enabled) { Draw(P, Glyph, Enabled); });
}

QPixmap MediaIcon(int Image, int Size) {
    QPixmap icon(Size, Size);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    // Pen widths scale along with the shapes: Size 32 doubles everything. Dividing by 16.0 keeps
    // fractions, so 24 gives 1.5 and not 1.
    p.scale(Size / 16.0, Size / 16.0);
    if (Image == MediaImageSound)
        DrawSoundIcon(p);
    else
        DrawPictureIcon(p);
    return icon;
}
