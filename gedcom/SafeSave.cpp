#include "gedcom/SafeSave.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string Reason(const std::string& Path, int Error) {
    return Path + ": " + std::strerror(Error);
}

// Closes the descriptor and removes the temporary file unless the save completed.
class TTemporaryFile {
public:
    ~TTemporaryFile() {
        if (Fd >= 0)
            ::close(Fd);
        if (!Path.empty())
            ::unlink(Path.c_str());
    }
    // Creates a new hidden file beside Target; 0666 lets the umask decide as for any new file.
    int Create(const fs::path& Target) {
        for (int Attempt = 0; Attempt < 100; ++Attempt) {
            std::string Name = "." + Target.filename().string() + ".~tiru" + std::to_string(::getpid()) +
                               "-" + std::to_string(Attempt);
            std::string Candidate = (Target.parent_path() / Name).string();
            Fd = ::open(Candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (Fd >= 0) {
                Path = Candidate;
                return 0;
            }
            if (errno != EEXIST)
                return errno;
        }
        return EEXIST;
    }
    int Write(std::string_view Content) {
        while (!Content.empty()) {
            ssize_t Written = ::write(Fd, Content.data(), Content.size());
            if (Written < 0 && errno == EINTR)
                continue;
            if (Written <= 0)
                return Written < 0 ? errno : ENOSPC;
            Content.remove_prefix(static_cast<std::size_t>(Written));
        }
        return 0;
    }
    int Close() {
        int Result = ::close(Fd);
        Fd = -1;
        return Result == 0 ? 0 : errno;
    }
    // After the rename the file is the target: nothing is left to remove.
    void Released() { Path.clear(); }

    int Fd = -1;
    std::string Path;
};

TFileIdentity::TEntry Entry(const struct stat& Status) {
    return {true,
            static_cast<std::uint64_t>(Status.st_dev),
            static_cast<std::uint64_t>(Status.st_ino),
            static_cast<std::int64_t>(Status.st_size),
            static_cast<std::int64_t>(Status.st_ctim.tv_sec),
            static_cast<std::int64_t>(Status.st_ctim.tv_nsec)};
}

// Makes the rename itself durable; a folder that refuses this loses nothing.
void SyncFolder(const std::string& Folder) {
    int Fd = ::open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (Fd >= 0) {
        ::fsync(Fd);
        ::close(Fd);
    }
}

} // namespace

TSaveResult SaveFileSafely(const std::string& FileName, std::string_view Content) {
    std::error_code Ec;
    std::string Target = FileName;
    if (fs::is_symlink(FileName, Ec)) {
        fs::path Resolved = fs::weakly_canonical(FileName, Ec);
        if (Ec)
            return TSaveResult::Failure(FileName + ": " + Ec.message());
        Target = Resolved.string();
    }
    std::string Folder = fs::path(Target).parent_path().string();
    if (Folder.empty())
        Folder = ".";

    struct stat Old {};
    bool Replacing = ::stat(Target.c_str(), &Old) == 0;
    if (Replacing && S_ISDIR(Old.st_mode))
        return TSaveResult::Failure(Reason(Target, EISDIR));
    // Renaming would replace a file the user may not change; refuse as writing into it would.
    if (Replacing && ::access(Target.c_str(), W_OK) != 0)
        return TSaveResult::Failure(Reason(Target, errno));

    TTemporaryFile Temp;
    if (int Error = Temp.Create(Target))
        return TSaveResult::Failure(Reason(Target, Error));
    if (Replacing) {
        // The new file belongs to whom the old one did, where the system allows it.
        [[maybe_unused]] int Owned = ::fchown(Temp.Fd, Old.st_uid, Old.st_gid);
        ::fchmod(Temp.Fd, Old.st_mode & 07777);
    }
    if (int Error = Temp.Write(Content))
        return TSaveResult::Failure(Reason(Target, Error));
    if (::fsync(Temp.Fd) != 0)
        return TSaveResult::Failure(Reason(Target, errno));
    if (int Error = Temp.Close())
        return TSaveResult::Failure(Reason(Target, Error));
    if (::rename(Temp.Path.c_str(), Target.c_str()) != 0)
        return TSaveResult::Failure(Reason(Target, errno));
    Temp.Released();
    SyncFolder(Folder);
    return {};
}

TFileIdentity IdentifyFile(const std::string& FileName) {
    TFileIdentity Identity;
    struct stat Status {};
    if (::lstat(FileName.c_str(), &Status) != 0)
        return Identity;
    Identity.Name = Entry(Status);
    Identity.IsLink = S_ISLNK(Status.st_mode);
    if (!Identity.IsLink)
        Identity.File = Identity.Name;
    else if (::stat(FileName.c_str(), &Status) == 0)
        Identity.File = Entry(Status);
    return Identity;
}
