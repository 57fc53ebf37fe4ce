/*
 * Shared helpers of the reader tests. LoadLines builds the text and loads it; the other functions
 * then look into the results the load leaves in the globals FamTree and ImportReport. Person and
 * Family take zero-based positions in the open tree, so they need a loaded tree that has such an
 * entry.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "gedcom/GedcomReader.h"
#include "gedcom/ImportReport.h"
#include "model/FamTree.h"

// Loads GEDCOM text with lines given one per element, ended by LF.
inline void LoadLines(const std::vector<std::string>& Lines) {
    std::string text;
    for (const auto& line : Lines)
        text += line + "\n";
    ReadGedcomBytes(text);
}

inline std::vector<std::string> ReportTexts() {
    std::vector<std::string> lines;
    for (int i = 0; i < ImportReport.Count(); ++i)
        lines.emplace_back(ImportReport.Line(i).Text);
    return lines;
}

// Text and severity must match in the same entry, and the text must match whole.
inline bool Reported(const std::string& Text, TReportSeverity Sev) {
    for (int i = 0; i < ImportReport.Count(); ++i)
        if (ImportReport.Line(i).Text == Text && ImportReport.Line(i).Severity == Sev)
            return true;
    return false;
}

inline std::filesystem::path Fixture(const std::string& Name) {
    return std::filesystem::path(TIRU_FIXTURES) / "gedcom" / Name;
}

inline TIndividual* Person(int i) {
    return FamTree->INDIviduals.GetItem(i);
}
inline TFamily* Family(int i) {
    return FamTree->FAMilies.GetItem(i);
}

// Every test starts from no tree and leaves none behind.
class ReaderTest : public ::testing::Test {
protected:
    // The tree is global and would otherwise still be open when the next test begins.
    void TearDown() override { SetFamTree(nullptr); }
};
