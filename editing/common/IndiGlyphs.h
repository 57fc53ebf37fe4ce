#pragma once

#include <QPixmap>

// The glyphs of the person window's buttons, which the editors and list
// windows use as well: two images of 16 x 16 side by side (enabled,
// disabled) whose bottom-left pixel is the transparent colour.
enum class TIndiGlyph { Select, Goto, Delete, Add, Edit, Detail, Underline };

QPixmap IndiGlyph(TIndiGlyph Glyph);
