#pragma once

#include <cstdint>
#include <string>

using TTextId = std::int32_t;

// The text of a number in the current language; "<id>" when the table lacks it.
std::string GetText(TTextId Id);
