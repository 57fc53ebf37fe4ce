#pragma once

#include "texts/LanguageTexts.h"

// The texts of the layout editor that follow the language.
inline constexpr TTextId TextLayoutsNotStored = 10120;
inline constexpr TTextId TextFontColour = 10121;
