#pragma once

#include <QPixmap>

// The pictures of the multimedia editor, drawn in code: the glyphs of its six
// buttons (enabled and disabled side by side) and the two icons of the media
// list views.
enum class TMediaGlyph { ZoomIn, ZoomOut, ZoomFit, Play, Pause, Stop };

QPixmap MediaGlyph(TMediaGlyph Glyph);
// The picture (MediaImagePicture) or sound (MediaImageSound) icon, Size pixels square.
QPixmap MediaIcon(int Image, int Size);
