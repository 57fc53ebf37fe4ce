/*
 * Finds a font's entry by linear search and a text's width by hash, measuring only on a miss.
 */
#include "charts/TextMeasurer.h"

int TTextMeasurer::Width(const QFont& Font, const QString& Text) {
    TFontEntry& entry = Entry(Font);
    auto it = entry.Widths.constFind(Text);
    if (it != entry.Widths.constEnd())
        return *it;
    const int width = entry.Metrics.horizontalAdvance(Text);
    entry.Widths.insert(Text, width);
    return width;
}

TTextMeasurer::TFontEntry& TTextMeasurer::Entry(const QFont& Font) {
    for (TFontEntry& entry : Fonts)
        if (entry.Font == Font)
            return entry;
    // Adding an entry may move the others, so a reference from an earlier call ends here.
    Fonts.push_back({Font, QFontMetrics(Font, Device), {}});
    return Fonts.back();
}
