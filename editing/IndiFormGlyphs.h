#pragma once

#include <QPixmap>

// The glyphs of the person window's buttons: two images of 16 x 16 side by
// side (enabled, disabled) whose bottom-left pixel is the transparent colour.
enum class TIndiGlyph { Select, Goto, Delete, Add, Edit, Detail, Underline };

QPixmap IndiGlyph(TIndiGlyph Glyph);
