#include "platform/ProgramIcon.h"

#include <QPainter>

namespace {
const QColor Tile(0, 128, 128); // the person window's teal
const QColor Line(255, 255, 255);
const QColor Man(190, 215, 255);
const QColor Woman(255, 200, 210);
const QColor Child(255, 240, 170);
} // namespace

// Drawn on a grid of 16 units, so that the smallest size stays sharp.
QImage ProgramIconImage(int Size) {
    QImage image(Size, Size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(Size / 16.0, Size / 16.0);
    p.setPen(Qt::NoPen);
    p.setBrush(Tile);
    p.drawRoundedRect(QRectF(0, 0, 16, 16), 3, 3);

    QPen lines(Line, 1.2);
    lines.setCapStyle(Qt::FlatCap);
    p.setPen(lines);
    p.drawLine(QPointF(4.5, 5), QPointF(11.5, 5)); // the couple
    p.drawLine(QPointF(8, 5), QPointF(8, 10.5));   // down to their child

    p.setPen(QPen(Line, 0.8));
    auto box = [&p](const QColor& Fill, double X, double Y) {
        p.setBrush(Fill);
        p.drawRoundedRect(QRectF(X, Y, 5, 4), 1, 1);
    };
    box(Man, 1.5, 3);
    box(Woman, 9.5, 3);
    box(Child, 5.5, 10);
    return image;
}

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : ProgramIconSizes)
        icon.addPixmap(QPixmap::fromImage(ProgramIconImage(size)));
    return icon;
}
