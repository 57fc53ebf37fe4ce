#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QString>
#include <vector>

class QPaintDevice;

// Measures texts in whole pixels on one device, as they will be drawn there.
// It keeps each font's metrics and the widths it has measured, so that a
// chart of thousands of boxes shapes each name and place only once.
class TTextMeasurer {
public:
    explicit TTextMeasurer(const QPaintDevice& Device) : Device(&Device) {}

    int Width(const QFont& Font, const QString& Text);
    // Every line is as high as an "X" of its font, whatever the line holds.
    int LineHeight(const QFont& Font) { return Entry(Font).Metrics.height(); }

private:
    struct TFontEntry {
        QFont Font;
        QFontMetrics Metrics;
        QHash<QString, int> Widths;
    };
    TFontEntry& Entry(const QFont& Font);

    const QPaintDevice* Device; // not owned; outlives the measurer
    std::vector<TFontEntry> Fonts;
};
