#pragma once

#include <QPixmap>

class QWidget;
class TVelkColorBitBtn;

// The glyphs of the person window's buttons, which the editors and list
// windows use as well: two images of 16 x 16 side by side (enabled,
// disabled) whose bottom-left pixel is the transparent colour.
enum class TIndiGlyph { Select, Goto, Delete, Add, Edit, Detail, Underline };

QPixmap IndiGlyph(TIndiGlyph Glyph);

// A button of 25 x 25 that shows Glyph and no caption; Tag is its text number
// (0: none).
TVelkColorBitBtn* GlyphButton(QWidget* Parent, const char* Name, TIndiGlyph Glyph, int Tag = 0);
