#pragma once

#include <array>
#include <cstdint>
#include <fstream>
#include <string>

// Synthetic family trees as GEDCOM text, the same for the same size and seed
// on every machine: persons with names, sex, birth and death, families with
// husband, wife, children and a marriage, inline notes and note records.
// Optionally every record carries a change date, as most real files do: the
// reader keeps those lines, and a save writes them back.
// Person 2k and 2k+1 are the couple of family k; the children of family k
// are the persons 3k+2 to 3k+4.
namespace TreeGenerator {

// A small generator of our own: the standard distributions differ between
// libraries, and the files must not.
class TRandom {
public:
    explicit TRandom(std::uint64_t Seed) : State(Seed * 0x9E3779B97F4A7C15ull + 1) {}
    std::uint32_t Next(std::uint32_t Bound) {
        State ^= State << 13;
        State ^= State >> 7;
        State ^= State << 17;
        return static_cast<std::uint32_t>(State % Bound);
    }

private:
    std::uint64_t State;
};

inline constexpr std::array<const char*, 16> MaleNames = {
    "Johann", "Friedrich", "Karl", "Heinrich", "Wilhelm", "Hans",  "Peter", "Jürgen",
    "Otto",   "Ernst",     "Paul", "Hermann",  "Georg",   "Fritz", "Max",   "Walter"};
inline constexpr std::array<const char*, 16> FemaleNames = {
    "Anna", "Maria",  "Elisabeth", "Margarethe", "Katharina", "Sophie", "Dorothea", "Louise",
    "Emma", "Bertha", "Martha",    "Frieda",     "Helene",    "Käthe",  "Ida",      "Clara"};
inline constexpr std::array<const char*, 16> Surnames = {
    "Berg",   "Müller", "Schmidt",  "Schneider", "Fischer", "Weber", "Meyer",    "Wagner",
    "Becker", "Schulz", "Hoffmann", "Koch",      "Richter", "Wolf",  "Schröder", "Neumann"};
inline constexpr std::array<const char*, 12> Places = {"Hamburg",  "Kiel",    "Lübeck",   "Bremen",
                                                       "Hannover", "Rostock", "Schwerin", "Flensburg",
                                                       "Husum",    "Eutin",   "Plön",     "Itzehoe"};
inline constexpr std::array<const char*, 12> Months = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                       "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

inline void AppendDate(std::string& Out, TRandom& R, int Year) {
    Out += "2 DATE ";
    Out += std::to_string(1 + R.Next(28));
    Out += ' ';
    Out += Months[R.Next(12)];
    Out += ' ';
    Out += std::to_string(Year);
    Out += '\n';
}

inline void AppendEvent(std::string& Out, TRandom& R, const char* Tag, int Year) {
    Out += "1 ";
    Out += Tag;
    Out += '\n';
    AppendDate(Out, R, Year);
    Out += "2 PLAC ";
    Out += Places[R.Next(Places.size())];
    Out += '\n';
}

// Whether the records carry a change date ("1 CHAN / 2 DATE / 3 TIME").
enum class TChanges { None, OnEveryRecord };

// The GEDCOM text of a tree of Persons persons (about 220 bytes each, 40 more
// with change dates).
inline std::string Generate(int Persons, std::uint64_t Seed = 1, TChanges Changes = TChanges::None) {
    TRandom r(Seed);
    const int families = Persons / 2;
    const int notes = Persons / 20;
    std::string out;
    out.reserve(static_cast<std::size_t>(Persons) * 480 + 200);
    const auto change = [&] {
        if (Changes == TChanges::OnEveryRecord) {
            out += "1 CHAN\n";
            AppendDate(out, r, 2000 + static_cast<int>(r.Next(25)));
            out += "3 TIME 12:34:56\n";
        }
    };
    out += "0 HEAD\n1 SOUR TREEGEN\n2 VERS 1.0\n1 CHAR UTF-8\n1 GEDC\n2 VERS 5.5\n";
    for (int i = 0; i < Persons; ++i) {
        const bool male = i % 2 == 0;
        const int born = 1600 + (i / 7) % 300;
        out += "0 @I" + std::to_string(i) + "@ INDI\n";
        out += "1 NAME ";
        out += male ? MaleNames[r.Next(MaleNames.size())] : FemaleNames[r.Next(FemaleNames.size())];
        out += " /";
        out += Surnames[r.Next(Surnames.size())];
        out += "/\n1 SEX ";
        out += male ? "M\n" : "F\n";
        AppendEvent(out, r, "BIRT", born);
        if (r.Next(4) != 0)
            AppendEvent(out, r, "DEAT", born + 20 + static_cast<int>(r.Next(70)));
        if (i >= 2 && (i - 2) / 3 < families)
            out += "1 FAMC @F" + std::to_string((i - 2) / 3) + "@\n";
        if (i / 2 < families)
            out += "1 FAMS @F" + std::to_string(i / 2) + "@\n";
        if (i % 10 == 3)
            out += "1 NOTE Lebte in " + std::string(Places[r.Next(Places.size())]) +
                   ".\n2 CONT Zweite Zeile der Notiz\n2 CONC , fortgesetzt.\n";
        if (i % 20 == 7 && notes > 0)
            out += "1 NOTE @N" + std::to_string(r.Next(static_cast<std::uint32_t>(notes))) + "@\n";
        change();
    }
    for (int f = 0; f < families; ++f) {
        out += "0 @F" + std::to_string(f) + "@ FAM\n";
        out += "1 HUSB @I" + std::to_string(2 * f) + "@\n";
        out += "1 WIFE @I" + std::to_string(2 * f + 1) + "@\n";
        for (int c = 3 * f + 2; c <= 3 * f + 4 && c < Persons; ++c)
            out += "1 CHIL @I" + std::to_string(c) + "@\n";
        AppendEvent(out, r, "MARR", 1620 + (f / 4) % 300);
        change();
    }
    for (int n = 0; n < notes; ++n) {
        out += "0 @N" + std::to_string(n) + "@ NOTE Notiz " + std::to_string(n) +
               "\n1 CONT aus dem Kirchenbuch\n1 CONT von " + Places[r.Next(Places.size())] + "\n";
        change();
    }
    out += "0 TRLR\n";
    return out;
}

inline void WriteFile(const std::string& FileName, int Persons, std::uint64_t Seed = 1,
                      TChanges Changes = TChanges::None) {
    std::ofstream(FileName, std::ios::binary) << Generate(Persons, Seed, Changes);
}

} // namespace TreeGenerator
