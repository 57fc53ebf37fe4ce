/*
 * Paints the two states of a button glyph side by side through a callback, on a magenta ground.
 */
#include "controls/GlyphBitmap.h"

#include <QPainter>

QPixmap TwoStateGlyph(const std::function<void(QPainter& P, bool Enabled)>& Draw) {
    QImage image(32, 16, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    QPainter p(&image);
    for (int i = 0; i < 2; ++i) {
        // The matching restore undoes shift and clip, and any pen or brush Draw has set.
        p.save();
        p.translate(16 * i, 0);
        p.setClipRect(0, 0, 16, 15); // the bottom row stays the transparent colour
        Draw(p, i == 0);
        p.restore();
    }
    p.end();
    return QPixmap::fromImage(image);
}
