#pragma once

#include "texts/LanguageTexts.h"

// The texts of the charts that compose no window of their own: the notices a
// chart build leaves and the messages about frame and background pictures.
inline constexpr TTextId TextGenerationsCut = 10090;
inline constexpr TTextId TextTooManyBoxes = 10091;
inline constexpr TTextId TextNoMetafile = 10093;
inline constexpr TTextId TextBrokenMetafile = 10094;
inline constexpr TTextId TextPictureUnreadable = 10095;
inline constexpr TTextId TextNoPrinter = 10096;
inline constexpr TTextId TextMarginsTooWide = 10097;
