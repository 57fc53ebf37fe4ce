#pragma once

// The real GEDCOM files of other programs that the tests read. Where they are
// missing, a test skips on a developer's machine but fails in CI (CI=true), so
// that a green CI run always means the files were read.

#include <gtest/gtest.h>

#include "support/SharedGedcomFolder.h"

// Declares Path as the shared file (or folder) Name, or ends the test when it
// is not there: a skip outside CI, a failure in CI.
#define SHARED_GEDCOM_PATH(Path, Name)                                                                       \
    const std::filesystem::path Path = SharedGedcomFolder() / (Name);                                        \
    if (!std::filesystem::exists(Path)) {                                                                    \
        if (RunningInCi())                                                                                   \
            FAIL() << "the shared GEDCOM file is missing in CI: " << Path;                                   \
        GTEST_SKIP() << "the shared GEDCOM files are not here: " << Path;                                    \
    }
