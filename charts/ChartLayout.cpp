/*
 * Holds the shared chart layout, fills a layout with defaults and turns event symbols into
 * drawable text. ResetLayout writes the defaults through small helpers, and LoadLayout does the
 * same for whatever name it gets. The layout's symbol fields are indexes into the tables here;
 * SymbolText gives an entry's characters and SymbolFontFamily its font, and both tell the cases
 * apart by whether FontName is empty.
 */
#include "charts/ChartLayout.h"

#include <QFontDatabase>
#include <QRawFont>

#include "texts/Windows1252.h"

TChartLayout CurrentLayout;

// The layout stores positions in these tables, so reordering one changes which symbol a layout
// shows; the default index 1 means '*' here.
const std::array<TSymbol, 3> BirthSymbols = {{{"", 0}, {"", '*'}, {"Wingdings", 172}}};
const std::array<TSymbol, 5> DeathSymbols = {
    {{"", 0}, {"", 134}, {"Wingdings", 'U'}, {"Wingdings", 'V'}, {"Wingdings", 'W'}}};
const std::array<TSymbol, 2> MarriageSymbols = {{{"", 0}, {"", 'x'}}};

namespace {
const QString SymbolFamily = "DejaVu Sans";

bool SymbolFontHas(char32_t CodePoint) {
    QRawFont raw = QRawFont::fromFont(QFont(SymbolFamily));
    return raw.isValid() && raw.supportsCharacter(CodePoint);
}

// A picture loaded earlier stays in memory, but the kind Colour keeps it from being drawn.
void SetFrameDefaults(std::uint8_t& Kind, QColor& Colour, std::string& FileName) {
    Kind = FrameKind::Colour;
    Colour = Qt::white;
    FileName.clear();
}

void ResetBoxStyle(TPersonBoxStyle& S) {
    SetFrameDefaults(S.BackgroundKind, S.BackgroundColor, S.BackgroundFileName);
    S.SpaceBTop = S.SpaceBBottom = S.SpaceBLeft = S.SpaceBRight = 1;
}
} // namespace

void SetDefaultFont(TChartFont& Font) {
    Font.Font = QFont("Arial", 9);
    Font.Color = Qt::black;
}

void ResetLayout(TChartLayout& L) {
    SetFrameDefaults(L.PageBackgroundKind, L.PageBackgroundColor, L.PageBackgroundFileName);
    L.SpaceI = 3;
    L.SpaceY = 3;
    L.MarriageOverlap = 1;
    L.MarriageFixedWidth = false;
    L.MarriageWidth = 10;
    L.SpareFlag = 1;
    L.NameStyle = 3;
    for (TPersonBoxStyle* s : {&L.Male, &L.Female}) {
        SetDefaultFont(s->FirstnameFont);
        SetDefaultFont(s->LastNameFont);
        SetDefaultFont(s->BirthFont);
        SetDefaultFont(s->DeathFont);
    }
    L.BirthStyle = 2;
    L.BirthSymbol = 1;
    L.DeathStyle = 2;
    L.DeathSymbol = 1;
    L.MarriageStyle = 2;
    L.MarriageSymbol = 1;
    SetDefaultFont(L.MarriageFont);
    L.SpareStyle = 2;
    SetDefaultFont(L.SpareFont);
    ResetBoxStyle(L.Male);
    ResetBoxStyle(L.Female);
    SetFrameDefaults(L.MarriageBackgroundKind, L.MarriageBackgroundColor, L.MarriageBackgroundFileName);
    L.MarriageSpaceBTop = L.MarriageSpaceBBottom = L.MarriageSpaceBLeft = L.MarriageSpaceBRight = 0;
}

void LoadLayout(TChartLayout& Layout, const std::string&) {
    ResetLayout(Layout);
}

QString SymbolText(const TSymbol& S) {
    if (S.Char == 0)
        return {};
    if (S.FontName[0] == '\0') {
        const char c = static_cast<char>(S.Char);
        return QString::fromStdString(Windows1252ToUtf8(std::string_view(&c, 1)));
    }
    // The Wingdings characters the layout offers, as the Unicode symbols they show.
    char32_t cp = 0;
    switch (S.Char) {
    case 172:
        cp = U'\u2736'; // six-pointed black star
        break;
    case 'U':
        cp = U'\u271D'; // Latin cross
        break;
    case 'V':
        cp = U'\u271E'; // shadowed white Latin cross
        break;
    case 'W':
        // The font found may lack this character; the Latin cross then takes its place, so 'W'
        // looks like 'U'.
        cp = SymbolFontHas(U'\U0001F548') ? U'\U0001F548' : U'\u271D'; // Celtic cross
        break;
    // Other characters of a named font give no text, so a new table entry also needs a case here.
    default:
        return {};
    }
    // A code point above U+FFFF, such as U+1F548, becomes two QChars, so the result can have
    // length 2.
    return QString::fromUcs4(&cp, 1);
}

QString SymbolFontFamily(const TSymbol& S) {
    return S.FontName[0] == '\0' ? QString() : SymbolFamily;
}
