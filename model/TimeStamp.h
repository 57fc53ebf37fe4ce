#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Creation or change date and time of a record. A new stamp has all fields 0,
// which is a date without parts and the time 0:0:0. Every record has two, in
// eight bytes each: a part of a date or time other than the year that a file
// gives above 255 keeps its low eight bits.
class TTimeStamp {
public:
    static constexpr std::uint8_t NoTime = 255; // value of Hour for a stamp without time

    std::uint16_t Year = 0; // 0: not given
    std::uint8_t Month = 0;
    std::uint8_t Day = 0;
    std::uint8_t Hour = 0;
    std::uint8_t Minute = 0;
    std::uint8_t Second = 0;

    // Reads a GEDCOM date ('5 MAR 1999'); parts the text does not give keep
    // their values, a dual year's second year is dropped. Raises
    // EConvertError for a day that is not a whole number. Does not mark the
    // tree modified.
    void SetGEDdate(std::string_view S);
    // Reads a GEDCOM time ('12:30:45.5', '12:30'); a text without ":" is no
    // time. Raises EConvertError for a part that is not a whole number; the
    // parts read before it keep their new values. Marks the tree modified
    // when the time changes.
    void SetGEDtime(std::string_view S);
    // The date as GEDCOM text, '5 MAR 1999'.
    std::string GetGEDdate() const;
    // The time as GEDCOM text, '9:5:0'; empty for a stamp without time.
    std::string GetGEDtime() const;
    // Sets the stamp to the current local date and time, in whole seconds.
    void NOW();
};
