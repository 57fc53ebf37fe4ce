#pragma once

// Paged lists built on an A4 page with 10 mm margins, measured on the chart
// tests' device, and drawn onto images of the page.

#include <QImage>
#include <QPainter>
#include <QStringList>
#include <memory>

#include "ChartTestSupport.h"
#include "charts/GraphList.h"
#include "model/IndiRep.h"
#include "model/Individual.h"

namespace ListTest {

using namespace ChartTest;

inline void SetPage(TGraphOutput& List, double Width = 210, double Height = 297, double Margin = 10) {
    List.leftmargin = List.rightmargin = List.topmargin = List.bottommargin = Margin;
    List.pagewidth = Width;
    List.pageheight = Height;
    List.printwidth = Width - 2 * Margin;
    List.printheight = Height - 2 * Margin;
    List.xfactor = List.yfactor = Factor();
}

template <class T> std::unique_ptr<T> Built(std::unique_ptr<T> List) {
    SetPage(*List);
    List->Build(Device());
    return List;
}

// Page of the list as the screen shows it at Zoom, on white.
inline QImage RenderPage(TGraphList& List, int Page, double Zoom = 1.0) {
    QImage image(qRound(List.pagewidth * List.xfactor * Zoom), qRound(List.pageheight * List.yfactor * Zoom),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    List.currentpage = Page;
    List.Render(painter, Zoom);
    return image;
}

// Whether the image holds a pixel that is not white inside the rectangle (mm).
inline bool InkIn(const QImage& Image, double Factor, double Left, double Top, double Right, double Bottom) {
    for (int y = qRound(Top * Factor); y < qRound(Bottom * Factor) && y < Image.height(); ++y)
        for (int x = qRound(Left * Factor); x < qRound(Right * Factor) && x < Image.width(); ++x)
            if (Image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

// The entries as short lines: the number or level, then the given name; a
// partner line with "+", a heading in brackets.
inline QStringList Lines(const TGraphList& List) {
    QStringList lines;
    for (const auto& e : List.Entries()) {
        if (!e->indi)
            lines << "[" + QString::fromStdString(e->text) + "]";
        else if (!e->text.empty())
            lines << QString::fromStdString(e->text + " " + e->indi->GivenNames);
        else if (e->numbered)
            lines << QString("%1 %2").arg(e->level + 1).arg(QString::fromStdString(e->indi->GivenNames));
        else
            lines << "+ " + QString::fromStdString(e->indi->GivenNames);
    }
    return lines;
}

} // namespace ListTest
