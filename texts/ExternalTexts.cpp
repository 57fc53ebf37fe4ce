#include "texts/LanguageTexts.h"

#include "texts/IniFile.h"
#include "texts/TextIndex.h"

#include <algorithm>
#include <charconv>
#include <memory>

namespace {

// The texts of the loaded language file; the index refers to Texts.
struct TExternalTable {
    std::vector<std::string> Texts;
    TTextIndex Index;
};

std::unique_ptr<const TExternalTable> ExternalTexts; // nullptr while no language file is loaded

// A key of [Customizer]: an optional sign and decimal digits in the range of the ids.
TTextId ParseTextId(const std::string& Key) {
    const char* First = Key.data();
    const char* Last = First + Key.size();
    if (Last - First > 1 && *First == '+' && First[1] != '-') // from_chars takes no plus sign
        ++First;
    TTextId Id = 0;
    auto [End, Error] = std::from_chars(First, Last, Id, 10);
    if (Error != std::errc() || End != Last)
        throw ELanguageFileError(Key);
    return Id;
}

std::unique_ptr<const TExternalTable> LoadExternalTable(const std::filesystem::path& FileName) {
    auto Lines = TIniFile(FileName).ReadSectionValues("Customizer");
    auto Table = std::make_unique<TExternalTable>();
    Table->Texts.reserve(Lines.size()); // no reallocation: the entries refer to the texts
    std::vector<TTextEntry> Entries;
    for (auto& [Key, Value] : Lines) {
        TTextId Id = ParseTextId(Key);
        Entries.push_back({Id, Table->Texts.emplace_back(std::move(Value))});
    }
    Table->Index = TTextIndex(Entries);
    return Table;
}

// A language file is named relative to the folder, as if its name were appended to it.
std::filesystem::path LanguageFilePath(const std::string& FileName) {
    return LanguageFolder / std::filesystem::path(FileName).relative_path();
}

bool IsLanguageFile(const std::filesystem::directory_entry& Entry) {
    std::error_code Error;
    return SameIniName(Entry.path().extension().string(), ".lng") && Entry.is_regular_file(Error);
}

} // namespace

ELanguageFileError::ELanguageFileError(const std::string& Key)
    : std::runtime_error("'" + Key + "' is not a valid integer value") {}

std::string GetExternalText(TTextId Id) {
    if (ExternalTexts)
        if (auto Stored = ExternalTexts->Index.Find(Id))
            return ShownText(*Stored);
    return GetBuiltinText(LanguageEnglish, Id);
}

void SetLanguage(TLanguageId Language, const std::string& FileName) {
    if (Language > LanguageExternal)
        throw std::invalid_argument("no language " + std::to_string(Language));
    if (Language != LanguageExternal) {
        ExternalTexts.reset();
        CurrentLanguage = Language;
        return;
    }
    // Loaded completely before anything changes, so that a faulty file leaves
    // the language that was current intact.
    ExternalTexts = LoadExternalTable(LanguageFilePath(FileName));
    CurrentLanguage = LanguageExternal;
    LanguageFileName = FileName;
}

std::string ApplyStartLanguage(const TStartLanguageSettings& Settings) {
    auto Stored = std::find(LanguageNames.begin(), LanguageNames.end(), Settings.Language);
    TLanguageId Language = Stored != LanguageNames.end()
                               ? static_cast<TLanguageId>(Stored - LanguageNames.begin())
                           : Settings.LocaleIsGerman ? LanguageGerman
                                                     : LanguageEnglish;
    std::string Error;
    try {
        SetLanguage(Language, Settings.LanguageFile);
    } catch (const ELanguageFileError& E) {
        Error = E.what();
        Language = LanguageEnglish;
        SetLanguage(Language);
    }
    LanguageStamp = Language + 1;
    return Error;
}

std::vector<TLanguageFileInfo> FindLanguageFiles() {
    std::vector<TLanguageFileInfo> Files;
    std::error_code Error;
    std::filesystem::path Folder = LanguageFolder.empty() ? "." : LanguageFolder;
    for (std::filesystem::directory_iterator It(Folder, Error), End; !Error && It != End;
         It.increment(Error)) {
        if (!IsLanguageFile(*It))
            continue;
        TIniFile Ini(It->path());
        Files.push_back({It->path().filename().string(), Ini.ReadString("Customizer", "1", ""),
                         Ini.ReadString("Flag", "Pixels", "")});
    }
    std::sort(Files.begin(), Files.end(),
              [](const auto& A, const auto& B) { return A.FileName < B.FileName; });
    return Files;
}
