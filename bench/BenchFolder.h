#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

// A folder of this benchmark run's own in the temporary folder, made on first
// use and removed when the run ends, so that runs at the same time never
// share a file.
inline const std::filesystem::path& BenchFolder() {
    struct TFolder {
        std::filesystem::path Path;
        TFolder() {
            std::string name = (std::filesystem::temp_directory_path() / "tiru-bench-XXXXXX").string();
            if (!::mkdtemp(name.data()))
                throw std::runtime_error("cannot make a temporary folder: " + name);
            Path = name;
        }
        ~TFolder() {
            std::error_code ignored;
            std::filesystem::remove_all(Path, ignored);
        }
    };
    static const TFolder folder;
    return folder.Path;
}
