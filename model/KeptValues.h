#pragma once

#include <cstdint>
#include <string_view>

#include "model/KeptLines.h"

class TEvent;
class TFamily;
class TIndividual;
class TMultimedia;
class TSubmitter;

// The fingerprint of the value of a record that the kept lines of a value
// place stand for: while it is what it was after the load, the lines still
// say what the model says.
std::uint64_t ValueFingerprint(const TIndividual& Indi, TKeptPlace Place);
std::uint64_t ValueFingerprint(const TEvent& Event, TKeptPlace Place);
// For the child relations: the relation of the child whose identifier is ChildId.
std::uint64_t ValueFingerprint(const TFamily& Family, TKeptPlace Place, std::string_view ChildId = {});
std::uint64_t RelationFingerprint(std::uint8_t Relation);
std::uint64_t ValueFingerprint(const TMultimedia& Object, TKeptPlace Place);
std::uint64_t ValueFingerprint(const TSubmitter& Submitter, TKeptPlace Place);
