#pragma once

#include "support/TempFolder.h"
#include "texts/LanguageTexts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

// A test that changes the language: starts in German with an empty folder of
// its own as LanguageFolder and leaves German and no folder behind.
class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        Folder = Temp / "languages";
        std::filesystem::create_directories(Folder);
        LanguageFolder = Folder;
        Reset();
    }

    void TearDown() override {
        Reset();
        LanguageFolder.clear();
        std::filesystem::remove_all(Folder);
    }

    // Writes the bytes of a file in the language folder.
    void WriteFile(const std::string& Name, const std::string& Bytes) const {
        std::ofstream(Folder / Name, std::ios::binary) << Bytes;
    }

    std::filesystem::path Folder;

private:
    TTempFolder Temp;

    static void Reset() {
        SetLanguage(LanguageGerman);
        LanguageStamp = 0;
        LanguageFileName.clear();
    }
};
