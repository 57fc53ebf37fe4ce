#pragma once

#include <cstdint>

// Number of ancestry walks in progress (ancestry tests and nested birth-year
// estimates). The walks stop descending when it is high; it is back at 0 after
// every call. Only the person filter thread runs them, one at a time.
extern std::int32_t AncestryDepth;
