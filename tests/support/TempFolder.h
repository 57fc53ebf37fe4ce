#pragma once

// A folder of its own for one test, so that tests running at the same time,
// from any build, never share a file. It goes with everything in it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

class TTempFolder {
public:
    TTempFolder() {
        std::string name = (std::filesystem::path(::testing::TempDir()) / "tiru-XXXXXX").string();
        if (!::mkdtemp(name.data()))
            ADD_FAILURE() << "cannot make a temporary folder: " << name;
        Folder = name;
    }
    ~TTempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(Folder, ignored);
    }
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    std::filesystem::path operator/(const std::string& Name) const { return Folder / Name; }

private:
    std::filesystem::path Folder;
};
