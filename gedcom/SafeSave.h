#pragma once

#include <string>
#include <string_view>

// The outcome of a save: on failure a message the caller can show as it stands.
struct TSaveResult {
    bool Ok = true;
    std::string Message; // "could not save: <reason>" when not Ok

    explicit operator bool() const { return Ok; }
    static TSaveResult Failure(const std::string& Reason) { return {false, "could not save: " + Reason}; }
};

// Replaces the file with Content without ever destroying the old one: the
// bytes go to a temporary file in the same folder, are flushed to the disk and
// only then renamed over the old file. On any failure the old file stays as it
// was and no temporary file is left behind. A symbolic link is followed, so the
// file it points to is replaced; a replaced file keeps its permission bits and,
// where the system allows it, its owner.
TSaveResult SaveFileSafely(const std::string& FileName, std::string_view Content);
