#pragma once

// Where the real GEDCOM files of other programs lie, for GoogleTest and Qt
// Test alike, and whether a missing one (or a missing part of the test run,
// a print queue or an audio device) must fail (in CI) or may skip.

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

// In a Qt test function: what it needs is missing, Why. In CI, where the
// scripts install and the test run starts everything, that fails the test;
// elsewhere it skips.
#define QSKIP_OR_FAIL_IN_CI(Why)                                                                             \
    do {                                                                                                     \
        if (RunningInCi())                                                                                   \
            QFAIL(Why);                                                                                      \
        QSKIP(Why);                                                                                          \
    } while (false)
