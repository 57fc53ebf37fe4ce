#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

// The inputs that once stopped a fuzz target, kept with the sources. A test
// over them fails when there are none, so that it never passes on nothing.
inline std::vector<std::filesystem::path> FuzzFindings() {
    const std::filesystem::path Dir = std::filesystem::path(TIRU_FIXTURES) / "fuzz";
    std::vector<std::filesystem::path> Files;
    if (std::filesystem::is_directory(Dir))
        for (const auto& Entry : std::filesystem::directory_iterator(Dir))
            Files.push_back(Entry.path());
    if (Files.empty())
        ADD_FAILURE() << "no fuzz findings in " << Dir;
    std::sort(Files.begin(), Files.end());
    return Files;
}
