/*
 * Checks where the program's texts come from: a language file, a built-in language, or English
 * where the file has nothing to say. SetLanguage reads a file from the language folder and sets
 * CurrentLanguage and LanguageFileName, and GetText and GetExternalText then answer by number.
 * ApplyStartLanguage makes that choice from stored settings, and FindLanguageFiles lists the files
 * there are to choose from. All of this is global state, so a test that goes through several cases
 * selects a known language before each one.
 */
#include "LanguageState.h"

namespace {

const std::string Flag(135, 'D');

// Has a line for each rule of reading. 5002 and 05002 are the same number, and the first of the
// three lines wins; +5003 is 5003. Quotes keep the blanks inside them, and a lone minus sign
// stands for an empty text. The carriage returns must not end up in the values.
const std::string ValidFile = "; a language of our own\r\n"
                              "[Customizer]\r\n"
                              "1=Klingon\r\n"
                              "1000=tlhegh\r\n"
                              "1003=-\r\n"
                              "  5000 =  spaced text  \r\n"
                              "5001=\"  quoted  \"\r\n"
                              "5002=first\r\n"
                              "5002=second\r\n"
                              "05002=padded\r\n"
                              "+5003=plus\r\n"
                              "[Flag]\r\n"
                              "Pixels=" +
                              Flag + "\r\n";

using ExternalLanguage = LanguageTest;

TEST_F(ExternalLanguage, FileTextsComeFirstThenEnglish) {
    WriteFile("kl.lng", ValidFile);
    SetLanguage(LanguageExternal, "kl.lng");
    EXPECT_EQ(CurrentLanguage, LanguageExternal);
    EXPECT_EQ(LanguageFileName, "kl.lng");
    // A number that neither the file nor English knows comes back in angle brackets, as 8002 does.
    constexpr std::pair<TTextId, const char*> Cases[] = {
        {1, "Klingon"},
        {1000, "tlhegh"},
        {1002, "&Open"}, // English
        {1003, ""},
        {5000, "spaced text"},
        {5001, "  quoted  "},
        {5002, "first"},
        {5003, "plus"},
        {999999, "EOS"},
        {7011, "Last Name (at Birth)"},
        {8002, "<8002>"},
    };
    for (auto [Id, Expected] : Cases) {
        EXPECT_EQ(GetText(Id), Expected) << "id " << Id;
        // While a file is in use both calls look there first. They differ under a built-in
        // language, where GetExternalText answers in English.
        EXPECT_EQ(GetExternalText(Id), Expected) << "id " << Id;
    }
}

TEST_F(ExternalLanguage, EmptyValueCountsAsAbsent) {
    // 1003 has no value and falls back to English, while the minus sign of 1004 asks for an empty
    // text.
    WriteFile("e.lng", "[Customizer]\n1003=\n1004=-\n");
    SetLanguage(LanguageExternal, "e.lng");
    EXPECT_EQ(GetText(1003), "&Save");
    EXPECT_EQ(GetText(1004), "");
}

TEST_F(ExternalLanguage, UnreadableFileOrMissingSectionGivesEnglish) {
    WriteFile("nosection.lng", "[Flag]\nPixels=" + Flag + "\n1999=stray\n");
    std::filesystem::create_directory(Folder / "folder.lng");
    // None of these names gives a text: no such file, a file without the Customizer section, a
    // folder, an empty name, and a path that leads out of the language folder. No call raises, and
    // the name is kept as it was given.
    for (const char* Name : {"missing.lng", "nosection.lng", "folder.lng", "", "../elsewhere.lng"}) {
        SetLanguage(LanguageExternal, Name);
        EXPECT_EQ(CurrentLanguage, LanguageExternal) << Name;
        EXPECT_EQ(LanguageFileName, Name);
        EXPECT_EQ(GetText(1), "english") << Name;
        EXPECT_EQ(GetText(1999), "<1999>") << Name;
        EXPECT_EQ(GetText(1002), "&Open") << Name;
    }
}

TEST_F(ExternalLanguage, SectionNamesIgnoreCase) {
    WriteFile("c.lng", "[CUSTOMIZER]\n1000=upper\n");
    SetLanguage(LanguageExternal, "c.lng");
    EXPECT_EQ(GetText(1000), "upper");
}

TEST_F(ExternalLanguage, AbsoluteFileNameStaysInTheFolder) {
    WriteFile("kl.lng", ValidFile);
    // The slash does not lead to the root of the file system; the name is still looked up in the
    // language folder.
    SetLanguage(LanguageExternal, "/kl.lng");
    EXPECT_EQ(GetText(1000), "tlhegh");
}

TEST_F(ExternalLanguage, EightBitFileIsWindows1252AndByteOrderMarkMeansUtf8) {
    // The literal is split before the e, which would otherwise be read as one more hexadecimal
    // digit of \xDF.
    WriteFile("ansi.lng", "[Customizer]\n1000=Gr\xF6\xDF"
                          "e \x80\x81\n");
    WriteFile("utf8.lng", "\xEF\xBB\xBF[Customizer]\n1000=Größe €\n");
    SetLanguage(LanguageExternal, "ansi.lng");
    EXPECT_EQ(GetText(1000), "Größe €\u0081");
    SetLanguage(LanguageExternal, "utf8.lng");
    EXPECT_EQ(GetText(1000), "Größe €");
}

TEST_F(ExternalLanguage, BuiltinLanguageReleasesTheFile) {
    WriteFile("kl.lng", ValidFile + "[Customizer]\n");
    SetLanguage(LanguageExternal, "kl.lng");
    SetLanguage(LanguageGerman);
    EXPECT_EQ(CurrentLanguage, LanguageGerman);
    EXPECT_EQ(GetText(1), "deutsch");
    // The file is no longer asked, and English has no text 1999 either.
    EXPECT_EQ(GetExternalText(1999), "<1999>");
    // The file called this text Klingon, so the English word shows that its texts are gone.
    EXPECT_EQ(GetExternalText(1), "english");
}

TEST_F(ExternalLanguage, KeyThatIsNoWholeNumberRaisesAndChangesNothing) {
    WriteFile("kl.lng", ValidFile);
    // The last key has digits only but is too large for a text number. Hexadecimal forms, inner
    // blanks and a sign without digits directly after it are refused as well.
    for (const char* Key : {"abc", "10x", "1.5", "0x10", "$3E8", "1 000", "+-1", "-", "99999999999"}) {
        // A good line stands before the faulty one: a loader that stored texts while still reading
        // would leave "before" behind for 1000.
        WriteFile("bad.lng", std::string("[Customizer]\n1000=before\n") + Key + "=text\n1002=after\n");
        for (TLanguageId Before : {LanguageGerman, LanguageExternal}) {
            SetLanguage(LanguageExternal, "kl.lng");
            // In the German round this drops the texts of kl.lng but keeps its name; in the other
            // round the file stays in use. The failed call must preserve both states.
            SetLanguage(Before, "kl.lng");
            std::string Message;
            try {
                SetLanguage(LanguageExternal, "bad.lng");
            } catch (const ELanguageFileError& E) {
                Message = E.what();
            }
            EXPECT_EQ(Message, "'" + std::string(Key) + "' is not a valid integer value");
            EXPECT_EQ(CurrentLanguage, Before) << Key;
            EXPECT_EQ(LanguageFileName, "kl.lng");
            // The German text or the file's own must still be there, and for GetExternalText the
            // English text or the file's.
            EXPECT_EQ(GetText(1000), Before == LanguageGerman ? "&Datei" : "tlhegh") << Key;
            EXPECT_EQ(GetExternalText(1000), Before == LanguageGerman ? "&File" : "tlhegh") << Key;
        }
    }
}

TEST_F(ExternalLanguage, NegativeKeysAreNumbers) {
    WriteFile("n.lng", "[Customizer]\n-7=minus\n");
    SetLanguage(LanguageExternal, "n.lng");
    EXPECT_EQ(GetText(-7), "minus");
}

TEST_F(ExternalLanguage, NoSuchLanguage) {
    EXPECT_THROW(SetLanguage(3), std::invalid_argument);
    // The refused call leaves the language with which the test began.
    EXPECT_EQ(CurrentLanguage, LanguageGerman);
}

using StartLanguage = LanguageTest;

TEST_F(StartLanguage, StoredChoiceWinsOverTheLocale) {
    struct TCase {
        TStartLanguageSettings Settings;
        TLanguageId Language;
        std::int32_t Stamp;
    };
    // The last setting decides only where the stored name is empty or unknown: true gives German,
    // false English. "English" with a capital is unknown, so with true it ends in German. The
    // stamp follows the language chosen: 1 for German, 2 for English, 3 for a file.
    const TCase Cases[] = {
        {{"english", "", true}, LanguageEnglish, 2},
        {{"deutsch", "", false}, LanguageGerman, 1},
        {{"", "", true}, LanguageGerman, 1},
        {{"", "", false}, LanguageEnglish, 2},
        {{"English", "", true}, LanguageGerman, 1}, // names compare exactly
        {{"français", "", false}, LanguageEnglish, 2},
        {{"<extern>", "missing.lng", true}, LanguageExternal, 3},
    };
    for (const auto& Case : Cases) {
        // Every round starts from German, so that a result of English or of a file cannot be left
        // over from the round before.
        SetLanguage(LanguageGerman);
        // The result is the error message, and an empty one means that the choice was applied. A
        // missing file is no error.
        EXPECT_EQ(ApplyStartLanguage(Case.Settings), "");
        EXPECT_EQ(CurrentLanguage, Case.Language) << Case.Settings.Language;
        EXPECT_EQ(LanguageStamp, Case.Stamp) << Case.Settings.Language;
    }
    EXPECT_EQ(GetText(1002), "&Open"); // the missing file gives English
}

TEST_F(StartLanguage, StoredLanguageFile) {
    WriteFile("kl.lng", ValidFile);
    EXPECT_EQ(ApplyStartLanguage({"<extern>", "kl.lng", true}), "");
    EXPECT_EQ(CurrentLanguage, LanguageExternal);
    EXPECT_EQ(LanguageFileName, "kl.lng");
    EXPECT_EQ(LanguageStamp, 3);
    EXPECT_EQ(GetText(1000), "tlhegh");
}

TEST_F(StartLanguage, FaultyLanguageFileFallsBackToEnglish) {
    WriteFile("bad.lng", "[Customizer]\n1000=x\nzwei=y\n");
    // The faulty key comes back as a message and not as an exception, so a start with a bad file
    // still goes on, in English.
    EXPECT_EQ(ApplyStartLanguage({"<extern>", "bad.lng", true}), "'zwei' is not a valid integer value");
    EXPECT_EQ(CurrentLanguage, LanguageEnglish);
    EXPECT_EQ(LanguageStamp, 2);
    // 1000=x was good and stood before the faulty line, yet nothing of the file is kept.
    EXPECT_EQ(GetText(1000), "&File");
}

using LanguageFiles = LanguageTest;

TEST_F(LanguageFiles, ListsEveryLanguageFileWithNameAndFlag) {
    WriteFile("kl.lng", ValidFile);
    // The extension counts in capitals too. This file has no text 1, which is where the name of a
    // language stands, and no flag.
    WriteFile("NONAME.LNG", "[Customizer]\n2=two\n");
    WriteFile("notes.txt", ValidFile);
    // The name is lng with no dot before it, so there is no extension and the file is not listed;
    // nor is the folder made next, although its name ends in .lng.
    WriteFile("lng", ValidFile);
    std::filesystem::create_directory(Folder / "folder.lng");
    auto Files = FindLanguageFiles();
    ASSERT_EQ(Files.size(), 2u);
    // Capitals come before small letters in this order, so N stands before k. An order that
    // ignores case would put kl.lng first.
    EXPECT_EQ(Files[0].FileName, "NONAME.LNG");
    // A file without a name or flag is still listed, with empty strings in their place.
    EXPECT_EQ(Files[0].Name, "");
    EXPECT_EQ(Files[0].FlagPixels, "");
    EXPECT_EQ(Files[1].FileName, "kl.lng");
    EXPECT_EQ(Files[1].Name, "Klingon");
    EXPECT_EQ(Files[1].FlagPixels, Flag);
}

TEST_F(LanguageFiles, MissingFolderListsNothing) {
    LanguageFolder = Folder / "absent";
    // A folder that does not exist gives an empty list and raises nothing.
    EXPECT_TRUE(FindLanguageFiles().empty());
}

} // namespace
