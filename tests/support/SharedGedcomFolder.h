#pragma once

// Where the real GEDCOM files of other programs lie, for GoogleTest and Qt
// Test alike, and whether a missing one must fail (in CI) or may skip.

#include <cstdlib>
#include <filesystem>
#include <string_view>

// The folder: TIRU_SHARED_GEDCOM from the environment when set, else the one
// the build was configured with.
inline std::filesystem::path SharedGedcomFolder() {
    if (const char* folder = std::getenv("TIRU_SHARED_GEDCOM"); folder && *folder)
        return folder;
    return TIRU_SHARED_GEDCOM;
}

inline bool RunningInCi() {
    const char* ci = std::getenv("CI");
    return ci && std::string_view(ci) == "true";
}
