#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "gedcom/GedcomWriter.h"
#include "model/FamTree.h"

// The day the writer tests save on.
constexpr TDateTriple Today{15, 12, 2026};

// The open tree as the writer saves it under FileName, on Today.
inline std::string Render(const std::string& FileName = "test.ged") {
    return RenderGedcomFile(*FamTree, FileName, TWriterSettings{}, Today);
}

inline std::string ReadBytes(const std::filesystem::path& Path) {
    std::ifstream In(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

// Every writer test gets a fresh open tree, released with its records afterwards.
class WriterTest : public ::testing::Test {
protected:
    void SetUp() override { SetFamTree(std::make_unique<TFamTree>()); }
    void TearDown() override { SetFamTree(nullptr); }

    static std::string Fixture(const std::string& Name) {
        return ReadBytes(std::filesystem::path(TIRU_FIXTURES) / "writer" / Name);
    }

    static TIndividual* AddPerson(const std::string& Given, const std::string& Surname, TSexCode Sex) {
        auto* Indi = FamTree->New<TIndividual>("NEW");
        Indi->GivenNames = Given;
        Indi->Surname = Surname;
        Indi->Sex = Sex;
        return Indi;
    }

    static TEvent* AddEvent(TEvents& Events, TEventKind Kind) {
        auto* Event = new TEvent;
        Event->EventKind = Kind;
        Events.Add(Event);
        return Event;
    }

    static TNote* AddNote(std::initializer_list<std::string> Lines) {
        auto* Note = FamTree->New<TNote>("NEW");
        Note->Text.assign(Lines);
        return Note;
    }
};
