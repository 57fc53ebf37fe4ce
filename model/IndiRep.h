#pragma once

#include <cstdint>
#include <string>

class TIndividual;

// One box or list entry of a person in a chart, in millimetres. The chart that
// made it frees it; while it lives it is listed in its person's Reps.
class TIndiRep {
public:
    explicit TIndiRep(TIndividual* Indi);
    ~TIndiRep();
    TIndiRep(const TIndiRep&) = delete;
    TIndiRep& operator=(const TIndiRep&) = delete;

    std::int32_t page = 0;
    double x = -1.0, y = -1.0, w = -1.0, h = -1.0;
    std::int32_t level = 0;
    std::uint8_t numbered = 0;
    std::string text;
    TIndividual* indi = nullptr; // nothing for a heading entry
    TIndiRep* married_to = nullptr;
    TIndiRep* father = nullptr;
    TIndiRep* mother = nullptr;
};
