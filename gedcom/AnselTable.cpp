#include "gedcom/CharacterSets.h"

// ANSEL (ANSI Z39.47) as GEDCOM 5.5 uses it, for the bytes 0xA1 to 0xFE;
// the bytes not listed are undefined.

const std::array<TAnselCharacter, 128>& AnselTable() {
    static const std::array<TAnselCharacter, 128> Table = [] {
        std::array<TAnselCharacter, 128> T{};
        struct {
            unsigned char Byte;
            char32_t CodePoint;
            bool Combining;
        } const Entries[] = {
            {0xA1, 0x0141, false}, // capital L with stroke
            {0xA2, 0x00D8, false}, // capital O with stroke
            {0xA3, 0x0110, false}, // capital D with stroke
            {0xA4, 0x00DE, false}, // capital thorn
            {0xA5, 0x00C6, false}, // capital AE
            {0xA6, 0x0152, false}, // capital ligature OE
            {0xA7, 0x02B9, false}, // modifier prime (soft sign)
            {0xA8, 0x00B7, false}, // middle dot
            {0xA9, 0x266D, false}, // music flat sign
            {0xAA, 0x00AE, false}, // registered sign
            {0xAB, 0x00B1, false}, // plus-minus sign
            {0xAC, 0x01A0, false}, // capital O with horn
            {0xAD, 0x01AF, false}, // capital U with horn
            {0xAE, 0x02BC, false}, // alif (modifier apostrophe)
            {0xB0, 0x02BB, false}, // ayn (modifier turned comma)
            {0xB1, 0x0142, false}, // small l with stroke
            {0xB2, 0x00F8, false}, // small o with stroke
            {0xB3, 0x0111, false}, // small d with stroke
            {0xB4, 0x00FE, false}, // small thorn
            {0xB5, 0x00E6, false}, // small ae
            {0xB6, 0x0153, false}, // small ligature oe
            {0xB7, 0x02BA, false}, // modifier double prime (hard sign)
            {0xB8, 0x0131, false}, // small dotless i
            {0xB9, 0x00A3, false}, // pound sign
            {0xBA, 0x00F0, false}, // small eth
            {0xBC, 0x01A1, false}, // small o with horn
            {0xBD, 0x01B0, false}, // small u with horn
            {0xBE, 0x25A1, false}, // empty box (GEDCOM addition)
            {0xBF, 0x25A0, false}, // black box (GEDCOM addition)
            {0xC0, 0x00B0, false}, // degree sign
            {0xC1, 0x2113, false}, // script small l
            {0xC2, 0x2117, false}, // sound recording copyright
            {0xC3, 0x00A9, false}, // copyright sign
            {0xC4, 0x266F, false}, // music sharp sign
            {0xC5, 0x00BF, false}, // inverted question mark
            {0xC6, 0x00A1, false}, // inverted exclamation mark
            {0xC7, 0x00DF, false}, // sharp s (MARC 21)
            {0xC8, 0x20AC, false}, // euro sign (MARC 21)
            {0xCD, 0x0065, false}, // midline e (GEDCOM addition), shown as e
            {0xCE, 0x006F, false}, // midline o (GEDCOM addition), shown as o
            {0xCF, 0x00DF, false}, // sharp s (GEDCOM addition)
            {0xE0, 0x0309, true},  // hook above
            {0xE1, 0x0300, true},  // grave
            {0xE2, 0x0301, true},  // acute
            {0xE3, 0x0302, true},  // circumflex
            {0xE4, 0x0303, true},  // tilde
            {0xE5, 0x0304, true},  // macron
            {0xE6, 0x0306, true},  // breve
            {0xE7, 0x0307, true},  // dot above
            {0xE8, 0x0308, true},  // diaeresis (umlaut)
            {0xE9, 0x030C, true},  // caron (hacek)
            {0xEA, 0x030A, true},  // ring above
            {0xEB, 0xFE20,
             true}, // ligature, left half (with 0xEC over two letters: U+0361 double inverted breve)
            {0xEC, 0xFE21, true}, // ligature, right half
            {0xED, 0x0315, true}, // comma above right (high comma, off centre)
            {0xEE, 0x030B, true}, // double acute
            {0xEF, 0x0310, true}, // candrabindu
            {0xF0, 0x0327, true}, // cedilla
            {0xF1, 0x0328, true}, // ogonek (right hook)
            {0xF2, 0x0323, true}, // dot below
            {0xF3, 0x0324, true}, // diaeresis below (double dot below)
            {0xF4, 0x0325, true}, // ring below
            {0xF5, 0x0333, true}, // double low line (double underscore)
            {0xF6, 0x0332, true}, // low line (underscore)
            {0xF7, 0x0326, true}, // comma below (left hook)
            {0xF8, 0x031C, true}, // left half ring below (right cedilla)
            {0xF9, 0x032E, true}, // breve below (upadhmaniya)
            {0xFA, 0xFE22, true}, // double tilde, left half (with 0xFB over two letters: U+0360 double tilde)
            {0xFB, 0xFE23, true}, // double tilde, right half
            {0xFC, 0x0338, true}, // slash through the letter (GEDCOM addition)
            {0xFE, 0x0313, true}, // comma above (high comma, centred)
        };
        for (const auto& E : Entries)
            T[E.Byte - 0x80] = {E.CodePoint, E.Combining};
        return T;
    }();
    return Table;
}
