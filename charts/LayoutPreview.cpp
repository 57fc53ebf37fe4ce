/*
 * Places and paints the sample couple for the layout editor. Relayout measures the boxes under
 * CurrentLayout, stores the result in Placed and sizes the widget to the sheet; paintEvent then
 * draws from Placed without measuring again. After a change to CurrentLayout, Relayout must
 * therefore run before the picture is right. Positions are in millimetres and become pixels
 * through XFactor and YFactor.
 */
#include "charts/LayoutPreview.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "charts/ChartCursors.h"
#include "charts/SampleCouple.h"
#include "model/IndiRep.h"

TPreviewGeometry PlaceSampleCouple(const QPaintDevice& Device, double XFactor, double YFactor) {
    const TChartLayout& l = CurrentLayout;
    const TSampleCouple& sample = SampleCouple();
    TIndiRep& male = *sample.PreviewMaleRep;
    TIndiRep& female = *sample.PreviewFemaleRep;
    TTextMeasurer measurer(Device);
    const TBoxSize m = MeasurePersonBox(male, measurer, XFactor, YFactor);
    const TBoxSize f = MeasurePersonBox(female, measurer, XFactor, YFactor);
    // The person boxes are placed in the shared sample records themselves; the returned geometry
    // holds only the marriage box and the sheet.
    male.x = l.BackSpaceBLeft;
    male.y = l.BackSpaceBTop;
    male.w = m.W;
    male.h = m.H;
    female.x = male.x + m.W + l.SpaceI;
    female.y = l.BackSpaceBTop;
    female.w = f.W;
    female.h = f.H;

    TPreviewGeometry g;
    g.Marriage = MeasureMarriageBox(*sample.PreviewFamily, measurer, XFactor, YFactor);
    const double rowHeight = std::max(m.H, f.H);
    // Centres the marriage box on the gap. With the man at 10, 40 wide, a gap of 6 and a marriage
    // box 20 wide: 10 + 40 + 3 - 10 = 43, so it runs from 43 to 63 around the gap's middle at 53.
    g.MarriageX = male.x + m.W + l.SpaceI * 0.5 - g.Marriage.W * 0.5;
    g.MarriageY = l.BackSpaceBTop + rowHeight - l.MarriageOverlap;
    g.Sheet.W = female.x + f.W + l.BackSpaceBRight;
    // The lower of row and marriage box decides, as a large overlap can leave the marriage box
    // ending above the row's lower edge.
    g.Sheet.H = std::max(male.y + rowHeight, g.MarriageY + g.Marriage.H) + l.SpaceY + l.BackSpaceBBottom;
    return g;
}

TLayoutPreview::TLayoutPreview(QWidget* Parent) : QWidget(Parent) {
    setObjectName("PaintBox1");
    setCursor(ChartCursor(TCursorId::Finger));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

double TLayoutPreview::XFactor() const {
    // An inch has 25.4 mm, so 96 dpi gives about 3.78 pixels per millimetre.
    return logicalDpiX() / 25.4;
}
double TLayoutPreview::YFactor() const {
    return logicalDpiY() / 25.4;
}

void TLayoutPreview::Relayout() {
    Placed = PlaceSampleCouple(*this, XFactor(), YFactor());
    resize(RoundPixels(Placed.Sheet.W * XFactor()), RoundPixels(Placed.Sheet.H * YFactor()));
    update();
}

void TLayoutPreview::paintEvent(QPaintEvent*) {
    const TChartLayout& l = CurrentLayout;
    const TSampleCouple& sample = SampleCouple();
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(l.PageBackgroundColor);
    DrawFrame(painter, l.PageBackgroundKind, l.PageBackgroundPicture, 0, 0, Placed.Sheet.W, Placed.Sheet.H,
              XFactor(), YFactor());
    DrawPersonBox(*sample.PreviewMaleRep, painter, false, XFactor(), YFactor(), 1.0);
    DrawPersonBox(*sample.PreviewFemaleRep, painter, false, XFactor(), YFactor(), 1.0);
    DrawMarriageBox(*sample.PreviewFamily, painter, Placed.MarriageX, Placed.MarriageY, XFactor(), YFactor(),
                    1.0);
}

void TLayoutPreview::mouseReleaseEvent(QMouseEvent* Event) {
    // Calling an empty std::function throws, hence the test. The point counts from the preview's
    // own corner, however far it is scrolled.
    if (OnMouseUp)
        OnMouseUp(Event->position().toPoint());
}
