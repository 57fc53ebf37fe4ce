#pragma once

#include <QPixmap>

// The pictures of the main window's tool buttons, drawn rather than shipped:
// each bitmap holds two 16 x 16 images, normal and disabled, on a background
// whose colour (the bottom-left pixel) the button takes as transparent.
enum class TToolGlyph { NewFile, OpenFile, Save, NewPerson, EditPerson, Notes };

QPixmap ToolGlyph(TToolGlyph Glyph);
