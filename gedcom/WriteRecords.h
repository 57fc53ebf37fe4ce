#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

class TFamily;
class TIndividual;
class TMultimedia;
class TNote;

// The writer's own building blocks, shared by its two source files.

// Appends Tag and Value as one line, continued as WriteGedcomLine describes;
// Tag carries its trailing blank when a value follows.
void WriteTagLine(std::string& Out, int Level, std::string_view Tag, std::string_view Value);
// The same for a value in pieces, which are joined only when the line needs continuing.
void WriteJoinedLine(std::string& Out, int Level, std::string_view Tag, std::initializer_list<std::string_view> Value);
// The same for a number as its decimal digits.
void WriteNumberLine(std::string& Out, int Level, std::string_view Tag, int Value);

void WriteIndividual(std::string& Out, const TIndividual& Indi);
void WriteFamily(std::string& Out, const TFamily& Family);
void WriteNote(std::string& Out, const TNote& Note);
void WriteMultimedia(std::string& Out, const TMultimedia& Object);
