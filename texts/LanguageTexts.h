#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Every text the user interface shows comes from a numbered text table in the
// current language: two built-in tables (German, English) and, optionally, a
// third one loaded from a language file (*.lng) in the program's folder.

using TTextId = std::int32_t;

// 0 German, 1 English, 2 the loaded language file.
using TLanguageId = std::uint8_t;
inline constexpr TLanguageId LanguageGerman = 0;
inline constexpr TLanguageId LanguageEnglish = 1;
inline constexpr TLanguageId LanguageExternal = 2;

// Window messages sent to a window before and after its texts are applied.
inline constexpr int LanguageChanging = 1000;
inline constexpr int LanguageChanged = 2000;

// One entry of a built-in text table; the stored text "-" stands for the empty text.
struct TTextEntry {
    TTextId Id;
    std::string_view Text;
};

// The names of the three languages, as the registry value `Language` stores them.
inline constexpr std::array<std::string_view, 3> LanguageNames = {"deutsch", "english", "<extern>"};

// The flags of the built-in languages: 9 rows of 15 pixels, top row first, one
// hexadecimal digit (a standard colour) per pixel, as in a language file's [Flag].
inline constexpr std::array<std::string_view, 2> LanguageFlags = {
    "000000000000000"
    "000000000000000"
    "000000000000000"
    "999999999999999"
    "999999999999999"
    "999999999999999"
    "BBBBBBBBBBBBBBB"
    "BBBBBBBBBBBBBBB"
    "BBBBBBBBBBBBBBB",
    "CCF9FCF9FCF9FCC"
    "CCCF9FF9FF9FCCC"
    "CCCCF9F9F9FCCCC"
    "FFFFFF999FFFFFF"
    "999999999999999"
    "FFFFFF999FFFFFF"
    "CCCCF9F9F9FCCCC"
    "CCCF9FF9FF9FCCC"
    "CCF9FCF9FCF9FCC",
};

// For date kind k the display words are the texts DateWordBaseIds[k] + 1 (before
// the first date), + 2 (between the two dates) and + 3 (after the date).
inline constexpr std::array<TTextId, 10> DateWordBaseIds = {8000, 8010, 8020, 8030, 8040,
                                                            8050, 8060, 8070, 8080, 8090};
// Only "between .. and" (3) and "from .. to" (9) have a second date.
inline constexpr std::array<bool, 10> DateTypeHasSecondDate = {false, false, false, true,  false,
                                                               false, false, false, false, true};

extern TLanguageId CurrentLanguage; // initially German
// Changes with every language choice; dialogs compare it with their own tag to
// decide whether to rebuild the texts they compose themselves.
extern std::int32_t LanguageStamp;
extern std::string LanguageFileName; // the loaded language file, without folder
// Where language files lie: the program's own folder, set by the program at start.
extern std::filesystem::path LanguageFolder;

// The built-in table of Lang (German for 0, English otherwise), in table order.
const std::vector<TTextEntry>& BuiltinTexts(TLanguageId Lang);

// The text of a number in the current language: "" for a stored "-", "<id>" when
// the table lacks it; the language file falls back to the English table.
std::string GetText(TTextId Id);
std::string GetBuiltinText(TLanguageId Lang, TTextId Id);
std::string GetExternalText(TTextId Id);

// The filters of the family tree file dialogs and of the multimedia file dialog.
std::string GedFileFilter();
std::string MediaFileFilter();

// "0".."9" give 0..9, "A".."F" 10..15, any other character 0.
int HexDigitValue(char C);

// A key of a language file's [Customizer] section that is not a whole number.
class ELanguageFileError : public std::runtime_error {
public:
    explicit ELanguageFileError(const std::string& Key); // the message quotes the key
};

// Makes Language current; for LanguageExternal it first loads FileName from
// LanguageFolder. Any choice releases a language file loaded before. A file that
// cannot be read or lacks [Customizer] gives the English texts. Raises
// ELanguageFileError for a key that is not a whole number and then changes nothing.
void SetLanguage(TLanguageId Language, const std::string& FileName = {});

// What the program start knows about the language: the stored choice (registry
// values `Language` and `LanguageFile`) and the user's locale.
struct TStartLanguageSettings {
    std::string Language; // empty when nothing is stored
    std::string LanguageFile;
    bool LocaleIsGerman = false;
};

// Chooses the start language: the stored one when it names a language, else
// German for a German locale and English for any other; sets LanguageStamp to
// the language + 1. A stored language file that raises ELanguageFileError gives
// English; its message is returned then, an empty string otherwise.
std::string ApplyStartLanguage(const TStartLanguageSettings& Settings);

// A language file as the settings dialog lists it.
struct TLanguageFileInfo {
    std::string FileName;   // without folder
    std::string Name;       // [Customizer] key 1, empty when missing
    std::string FlagPixels; // [Flag] Pixels, empty when missing
};

// Every *.lng file in LanguageFolder, by file name.
std::vector<TLanguageFileInfo> FindLanguageFiles();
