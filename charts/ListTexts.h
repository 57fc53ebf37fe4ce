#pragma once

#include "texts/LanguageTexts.h"

// The notices an ancestor table's build leaves.
inline constexpr TTextId TextOwnAncestor = 11090;
inline constexpr TTextId TextTableGenerationsCut = 11091;
inline constexpr TTextId TextTooManyEntries = 11092;
