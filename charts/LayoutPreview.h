#pragma once

#include <QWidget>
#include <functional>

#include "charts/BoxDrawing.h"

// Where the layout editor's preview puts the sample couple, in millimetres:
// the two person boxes side by side from the outer margins on, SpaceI apart,
// and the marriage box centred under the gap, reaching MarriageOverlap up into
// the couple's row, as in a chart; the sheet ends SpaceY below them, where a
// chart's next generation would begin.
struct TPreviewGeometry {
    double MarriageX = 0, MarriageY = 0;
    TBoxSize Marriage;
    TBoxSize Sheet; // the page behind them, with the outer margins
};

// Measures the sample couple on Device under CurrentLayout, places their
// chart boxes and gives the rest of the geometry.
TPreviewGeometry PlaceSampleCouple(const QPaintDevice& Device, double XFactor, double YFactor);

// The preview of the layout editor: the page background, the sample couple and
// their marriage box, drawn from CurrentLayout at zoom 1.
class TLayoutPreview : public QWidget {
public:
    explicit TLayoutPreview(QWidget* Parent);

    // Measures and places the sample couple again, sizes the sheet and repaints.
    void Relayout();
    const TPreviewGeometry& Geometry() const { return Placed; }
    double XFactor() const;
    double YFactor() const;

    std::function<void(const QPoint& Pixel)> OnMouseUp;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    TPreviewGeometry Placed;
};
