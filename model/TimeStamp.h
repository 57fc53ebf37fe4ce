#pragma once

#include <cstdint>
#include <string>

// Creation or change date and time of a record.
class TTimeStamp {
public:
    static constexpr std::uint16_t NoTime = 255; // value of Hour for a stamp without time

    std::uint16_t Year = 0; // 0: not given
    std::uint16_t Month = 0;
    std::uint16_t Day = 0;
    std::uint16_t Hour = 0;
    std::uint16_t Minute = 0;
    std::uint16_t Second = 0;

    void SetGEDdate(const std::string& S);
    void SetGEDtime(const std::string& S);
};
