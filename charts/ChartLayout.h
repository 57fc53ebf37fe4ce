#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <array>
#include <cstdint>
#include <string>

#include "charts/Metafile.h"

// How person boxes, marriage boxes and the page behind a chart look. Lengths
// are whole millimetres. The layout lives only in memory: every start begins
// with the defaults and nothing stores it.

// A font of the layout: family, size in points and style, with its colour.
struct TChartFont {
    QFont Font;
    QColor Color;
};

// Frame kinds: 0 a colour rectangle, 1 a picture; any other value draws no frame.
namespace FrameKind {
constexpr std::uint8_t Colour = 0, Picture = 1;
}

// The look of the boxes of one sex.
struct TPersonBoxStyle {
    TChartFont FirstnameFont;
    TChartFont LastNameFont;
    TChartFont BirthFont;
    TChartFont DeathFont;
    std::uint8_t BackgroundKind = 0;
    QColor BackgroundColor;
    std::string BackgroundFileName;
    TMyMetafile BackgroundPicture;
    std::int32_t SpaceBTop = 0, SpaceBBottom = 0, SpaceBLeft = 0, SpaceBRight = 0;
};

struct TChartLayout {
    TPersonBoxStyle Male;   // a person whose sex is male
    TPersonBoxStyle Female; // every other person, also one whose sex is not recorded
    TChartFont MarriageFont;
    TChartFont SpareFont; // reset like the others; nothing reads it
    std::int32_t MarriageStyle = 0;
    std::int32_t SpareStyle = 0;
    std::uint8_t MarriageBackgroundKind = 0;
    QColor MarriageBackgroundColor;
    std::string MarriageBackgroundFileName;
    TMyMetafile MarriageBackgroundPicture;
    bool MarriageFixedWidth = false;
    std::int32_t MarriageWidth = 0;
    std::int32_t MarriageSpaceBTop = 0, MarriageSpaceBBottom = 0, MarriageSpaceBLeft = 0,
                 MarriageSpaceBRight = 0;
    std::int32_t NameStyle = 0;  // 0 given names surname, 1 surname, given names, 2 and 3 on two lines
    std::int32_t BirthStyle = 0; // event styles: 0 nothing, 1 date, 2 date and place, 3 on two lines
    std::int32_t DeathStyle = 0;
    std::int32_t BirthSymbol = 0, DeathSymbol = 0, MarriageSymbol = 0; // indexes into the symbol tables
    std::int32_t SpaceI = 0;                                           // least gap between two boxes of a row
    std::int32_t MarriageOverlap = 0; // how far a marriage box reaches up into its partners' row
    std::int32_t SpaceY = 0;          // gap between two generation rows
    std::uint8_t SpareFlag = 0;
    QColor PageBackgroundColor;
    std::uint8_t PageBackgroundKind = 0;
    std::string PageBackgroundFileName;
    TMyMetafile PageBackgroundPicture;
    // The outer margins of a chart; a reset leaves them, only the layout editor sets them.
    std::int32_t BackSpaceBTop = 0, BackSpaceBBottom = 0, BackSpaceBLeft = 0, BackSpaceBRight = 0;
};

extern TChartLayout CurrentLayout;

void SetDefaultFont(TChartFont& Font);
// Writes every default into the layout; the outer margins and the pictures'
// content stay as they are.
void ResetLayout(TChartLayout& Layout);
// Any name gives the defaults: no layout is ever stored.
void LoadLayout(TChartLayout& Layout, const std::string& Name);

// A symbol drawn before an event date: a Windows-1252 character, 0 for none;
// with an empty FontName it is part of the event text, in the event's font.
struct TSymbol {
    const char* FontName;
    std::uint8_t Char;
};

extern const std::array<TSymbol, 3> BirthSymbols;
extern const std::array<TSymbol, 5> DeathSymbols;
extern const std::array<TSymbol, 2> MarriageSymbols;

// The symbol of Index, or no symbol when Index lies outside the table.
template <std::size_t N> TSymbol SymbolAt(const std::array<TSymbol, N>& Table, int Index) {
    return Index >= 0 && Index < static_cast<int>(N) ? Table[Index] : TSymbol{"", 0};
}

// What a symbol shows on this platform: the character as Unicode text, and
// the font family it is drawn in (the family Wingdings stands for, or empty).
QString SymbolText(const TSymbol& Symbol);
QString SymbolFontFamily(const TSymbol& Symbol);
