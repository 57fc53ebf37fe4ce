/*
 * Holds the caption, modal result and flags of each button kind in a table and draws the glyphs of
 * the kinds with vector shapes. KindGlyph has MakeKindGlyph build a glyph once per kind: it draws
 * the symbol, recolours two copies with Silhouette and joins them with the original into one
 * strip. Table and cache are both indexed by the enum value.
 */
#include "controls/ColorBitBtnKinds.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace {

// DrawKindSymbol uses fixed coordinates for a square of 18; another side would not scale the
// symbols.
constexpr int GlyphSide = 18;
constexpr int KindCount = bkAll + 1;

// The rows follow the order of TBitBtnKind: bkClose is 6 and finds "&Close". KindCount relies on
// bkAll being the last enumerator; a new kind without its row here would get a null caption.
const std::array<TBitBtnKindInfo, KindCount> Kinds = {{
    {"", mrNone, false, false},
    {"OK", mrOk, true, false},
    {"Cancel", mrCancel, false, true},
    {"&Help", mrNone, false, false},
    {"&Yes", mrYes, true, false},
    {"&No", mrNo, false, true},
    {"&Close", mrNone, false, false},
    {"Abort", mrAbort, false, false},
    {"&Retry", mrRetry, false, false},
    {"&Ignore", mrIgnore, false, false},
    {"&All", mrAll, false, false},
}};

const QColor Green(0, 128, 0);
const QColor Red(192, 0, 0);
const QColor Blue(0, 0, 192);

QPen Stroke(const QColor& Color, qreal Width = 2.5) {
    return QPen(Color, Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void DrawCheck(QPainter& P, qreal Dx = 0) {
    P.setPen(Stroke(Green));
    const QPointF Points[] = {{3.5 + Dx, 9.5}, {7 + Dx, 13}, {14.5 + Dx, 4.5}};
    P.drawPolyline(Points, 3);
}

void DrawArrowHead(QPainter& P, QPointF Tip, QPointF Left, QPointF Right, const QColor& Color) {
    P.setPen(Qt::NoPen);
    P.setBrush(Color);
    const QPointF Points[] = {Tip, Left, Right};
    P.drawPolygon(Points, 3);
}

// The up image of each kind, drawn on an 18 x 18 transparent ground.
void DrawKindSymbol(QPainter& P, TBitBtnKind Kind) {
    switch (Kind) {
    case bkOK:
    case bkYes:
        DrawCheck(P);
        break;
    case bkAll:
        // Shifted by 2 either way, the checks span x from 1.5 to 16.5 and, with half the pen width
        // of 2.5 added, still fit into 18.
        DrawCheck(P, -2);
        DrawCheck(P, 2);
        break;
    case bkCancel:
        P.setPen(Stroke(Red));
        P.drawLine(QPointF(4.5, 4.5), QPointF(13.5, 13.5));
        P.drawLine(QPointF(13.5, 4.5), QPointF(4.5, 13.5));
        break;
    case bkNo:
        P.setPen(Stroke(Red, 2));
        P.drawEllipse(QPointF(9, 9), 6, 6);
        P.drawLine(QPointF(5, 13), QPointF(13, 5));
        break;
    case bkHelp: {
        P.setPen(Stroke(Blue, 2.2));
        QPainterPath Hook;
        // Angles are in degrees and negative sweeps run clockwise: from 160 by -250 the arc ends
        // at -90, the lowest point (9, 9), from which the stem goes straight down.
        Hook.arcMoveTo(QRectF(5.5, 2, 7, 7), 160);
        Hook.arcTo(QRectF(5.5, 2, 7, 7), 160, -250);
        Hook.lineTo(9, 11.5);
        P.drawPath(Hook);
        P.setPen(Qt::NoPen);
        P.setBrush(Blue);
        P.drawEllipse(QPointF(9, 15), 1.4, 1.4);
        break;
    }
    case bkClose:
        P.setPen(QPen(QColor(96, 48, 0), 1));
        P.setBrush(QColor(224, 176, 96));
        P.drawRect(QRectF(4.5, 1.5, 9, 15));
        P.setBrush(QColor(96, 48, 0));
        P.drawEllipse(QPointF(11, 9.5), 1, 1);
        break;
    case bkAbort: {
        P.setPen(Qt::NoPen);
        P.setBrush(Red);
        QPolygonF Octagon;
        for (QPointF Corner : {QPointF(6, 2), QPointF(12, 2), QPointF(16, 6), QPointF(16, 12),
                               QPointF(12, 16), QPointF(6, 16), QPointF(2, 12), QPointF(2, 6)})
            Octagon << Corner;
        P.drawPolygon(Octagon);
        P.fillRect(QRectF(5, 8, 8, 2), Qt::white);
        break;
    }
    case bkRetry:
        P.setPen(Stroke(Green, 2));
        // drawArc counts in sixteenths of a degree. From the top it runs 270 degrees anticlockwise
        // to the right side, leaving the upper right quarter open for the arrow head.
        P.drawArc(QRectF(3.5, 3.5, 11, 11), 90 * 16, 270 * 16);
        DrawArrowHead(P, QPointF(12.5, 3.5), QPointF(8, 0.5), QPointF(8, 6.5), Green);
        break;
    case bkIgnore: {
        P.fillRect(QRectF(8, 9, 2, 7), Red);
        P.setPen(Stroke(Blue, 2));
        QPainterPath Jump(QPointF(2.5, 14));
        Jump.quadTo(QPointF(9, -1), QPointF(14, 11));
        P.setBrush(Qt::NoBrush);
        P.drawPath(Jump);
        DrawArrowHead(P, QPointF(15.5, 15.5), QPointF(11.5, 11.5), QPointF(16.5, 10), Blue);
        break;
    }
    case bkCustom:
        break;
    }
}

// The same shape in one colour, keeping the coverage of every pixel.
QImage Silhouette(const QImage& Image, const QColor& Color) {
    // In this format the colour is not multiplied by alpha, so it can be replaced outright: a
    // green edge pixel with alpha 128 becomes white with alpha 128, and an empty pixel stays
    // invisible.
    QImage Result = Image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < Result.height(); ++y) {
        auto* Line = reinterpret_cast<QRgb*>(Result.scanLine(y));
        for (int x = 0; x < Result.width(); ++x)
            Line[x] = qRgba(Color.red(), Color.green(), Color.blue(), qAlpha(Line[x]));
    }
    return Result;
}

QImage MakeKindGlyph(TBitBtnKind Kind) {
    QImage Up(GlyphSide, GlyphSide, QImage::Format_ARGB32_Premultiplied);
    Up.fill(Qt::transparent);
    {
        QPainter P(&Up);
        P.setRenderHint(QPainter::Antialiasing);
        DrawKindSymbol(P, Kind);
    }
    // The disabled image: the shape in grey with a white shadow, as disabled captions are drawn.
    QImage Glyph(2 * GlyphSide, GlyphSide, QImage::Format_ARGB32_Premultiplied);
    Glyph.fill(Qt::transparent);
    QPainter P(&Glyph);
    P.drawImage(0, 0, Up);
    // The shadow goes first, so that the grey shape covers all but its lower right rim.
    P.drawImage(GlyphSide + 1, 1, Silhouette(Up, Qt::white));
    P.drawImage(GlyphSide, 0, Silhouette(Up, QColor(0x80, 0x80, 0x80)));
    return Glyph;
}

} // namespace

const TBitBtnKindInfo& KindInfo(TBitBtnKind Kind) {
    return Kinds[Kind];
}

const QImage& KindGlyph(TBitBtnKind Kind) {
    // Shared by all buttons; QImage needs no running application to be freed at exit.
    static std::array<QImage, KindCount> Cache;
    // bkCustom keeps a null image. The returned reference stays valid, as the array never moves.
    QImage& Glyph = Cache[Kind];
    if (Glyph.isNull() && Kind != bkCustom)
        Glyph = MakeKindGlyph(Kind);
    return Glyph;
}
