#pragma once

#include <cstdint>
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

// What tells the file at a name from one that another program put in its
// place since: the entry the name holds (a symbolic link is an entry of its
// own) and the file it leads to, each by device, inode, size and change time.
// A save writes a new file, so the identity is taken again after every save.
struct TFileIdentity {
    struct TEntry {
        bool Exists = false;
        std::uint64_t Device = 0;
        std::uint64_t Inode = 0;
        std::int64_t Size = 0;
        std::int64_t ChangeSeconds = 0;
        std::int64_t ChangeNanoseconds = 0;
        bool operator==(const TEntry&) const = default;
    };
    TEntry Name; // what the name holds
    TEntry File; // the file it leads to: the same as Name unless Name is a symbolic link
    bool IsLink = false;

    bool operator==(const TFileIdentity&) const = default;
};

// The identity of what is at FileName now; nothing Exists where nothing is.
TFileIdentity IdentifyFile(const std::string& FileName);
