#pragma once

#include <QImage>

#include "controls/ColorBitBtn.h"

// What a predefined button kind brings with it.
struct TBitBtnKindInfo {
    const char* Caption;
    int ModalResult;
    bool Default;
    bool Cancel;
};

const TBitBtnKindInfo& KindInfo(TBitBtnKind Kind);

// The glyph of a kind: two images of 18 x 18 side by side (up, disabled) on a
// transparent ground. Drawn on first use and kept, for all buttons, until the
// program ends; bkCustom has none.
const QImage& KindGlyph(TBitBtnKind Kind);
