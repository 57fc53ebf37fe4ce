/*
 * Paints the symbol for a sex code on a transparent pixmap: an arrowed ring for male, a ring with
 * a cross below for female, and a gray question mark for any other value.
 */
#include "app/SexSymbols.h"

#include <QPainter>

QPixmap SexSymbol(TSexCode Sex) {
    QPixmap pixmap(31, 33);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor color = Sex == Sex::Male     ? QColor(0, 70, 170)
                         : Sex == Sex::Female ? QColor(190, 0, 60)
                                              : Qt::gray;
    p.setPen(QPen(color, 3, Qt::SolidLine, Qt::RoundCap));
    if (Sex == Sex::Male) {
        p.drawEllipse(QRectF(4, 11, 16, 16));
        // The ring's centre is (12, 19) and its radius 8, so the shaft starts at its upper right
        // edge.
        p.drawLine(QPointF(17, 14), QPointF(27, 4));
        p.drawLine(QPointF(19, 4), QPointF(27, 4));
        p.drawLine(QPointF(27, 4), QPointF(27, 12));
    } else if (Sex == Sex::Female) {
        p.drawEllipse(QRectF(7, 3, 17, 17));
        // The ring spans y 3 to 20, so the stem starts where it ends.
        p.drawLine(QPointF(15.5, 20), QPointF(15.5, 31));
        p.drawLine(QPointF(10, 26), QPointF(21, 26));
    } else {
        QFont font = p.font();
        font.setPixelSize(26);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRect(0, 0, 31, 33), Qt::AlignCenter, "?");
    }
    return pixmap;
}
