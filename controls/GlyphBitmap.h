#pragma once

#include <QPixmap>

#include <functional>

class QPainter;

// A glyph of the colour buttons drawn in code: two 16 x 16 images side by
// side, enabled and disabled, on a background whose colour (the bottom-left
// pixel) the button takes as transparent. Draw paints one image into a
// 16 x 15 area; Enabled says which.
QPixmap TwoStateGlyph(const std::function<void(QPainter& P, bool Enabled)>& Draw);
