#pragma once

#include <array>
#include <cstdint>

// Event kinds 0..45: 1 other event, 2-23 person events, 24-36 person
// attributes, 37-45 family events. The kind's name is text 9100 + kind.
using TEventKind = std::uint8_t;
constexpr int EventKindCount = 46;
extern const std::array<const char*, EventKindCount> EventTags;

namespace EventKind {
constexpr TEventKind Other = 1;
constexpr TEventKind Birth = 4;
constexpr TEventKind Burial = 6;
constexpr TEventKind Christening = 10;
constexpr TEventKind Cremation = 13;
constexpr TEventKind Death = 14;
constexpr TEventKind Retirement = 22;
constexpr TEventKind FirstAttribute = 24;
constexpr TEventKind LastAttribute = 36;
constexpr TEventKind Annulment = 37;
constexpr TEventKind Divorce = 38;
constexpr TEventKind Marriage = 44;
} // namespace EventKind

// The kinds whose events show and edit a cause: death, retirement, annulment.
bool IsCauseEventKind(TEventKind Kind);

constexpr int EventNameTextBase = 9100;

// Relation of a child to its father (texts 8130 + code) and mother (8140 + code).
using TRelationCode = std::uint8_t;
namespace Relation {
constexpr TRelationCode Unknown = 0, Natural = 1, Adoptive = 2, Foster = 3, Step = 4;
}
constexpr int FatherRelationTextBase = 8130;
constexpr int MotherRelationTextBase = 8140;

// Marriage status of a family (texts 8120 + code).
using TMarriageStatus = std::uint8_t;
namespace MarriageStatus {
constexpr TMarriageStatus Unknown = 0, Married = 1, NotMarried = 2;
}
constexpr int MarriageStatusTextBase = 8120;

// Sex of a person: "F", "M", "-".
using TSexCode = std::uint8_t;
namespace Sex {
constexpr TSexCode Female = 0, Male = 1, Unknown = 2;
}
