/*
 * Saves a one-person tree to a real folder and checks the file, its metadata, the returned result
 * and the tree's Modified flag. Failures are provoked through the operating system: a missing
 * folder, a read-only or full tmpfs, an immutable file. Each test works in its own temporary
 * folder, which TearDown unmounts, unlocks and deletes. Tests that need a mount or the immutable
 * flag skip themselves where the system refuses it. The last test follows a file's identity
 * through saving, appending, linking and removal.
 */
#include "WriterFixture.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>

#include <fcntl.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Mounts made by a test stay in a mount namespace of this process only, so
// they vanish with it even when a test dies half-way.
bool PrivateMounts() {
    // The static runs this once per process and remembers the outcome. Unsharing must come first:
    // if it fails, && stops before the second call could change mount propagation for the whole
    // system. Marking everything private then keeps later mounts from spreading back.
    static const bool Done =
        ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return Done;
}

// Reads the flags first and changes a single bit, so the file's other attributes stay. Returns
// false if the file cannot be opened or either call fails; when reading the flags fails, nothing
// is written back.
bool SetImmutable(const fs::path& Path, bool On) {
    int Fd = ::open(Path.c_str(), O_RDONLY);
    if (Fd < 0)
        return false;
    int Flags = 0;
    bool Ok = ::ioctl(Fd, FS_IOC_GETFLAGS, &Flags) == 0;
    Flags = On ? Flags | FS_IMMUTABLE_FL : Flags & ~FS_IMMUTABLE_FL;
    Ok = Ok && ::ioctl(Fd, FS_IOC_SETFLAGS, &Flags) == 0;
    ::close(Fd);
    return Ok;
}

// A sorted set, because directory iteration has no fixed order. Subfolders appear by name only.
std::set<std::string> Names(const fs::path& Folder) {
    std::set<std::string> Result;
    for (const auto& Entry : fs::directory_iterator(Folder))
        Result.insert(Entry.path().filename().string());
    return Result;
}

} // namespace

class WriterSaveTest : public WriterTest {
protected:
    void SetUp() override {
        WriterTest::SetUp();
        // The process id keeps test processes running in parallel out of each other's folders.
        Folder = fs::path(::testing::TempDir()) / ("tiru-save-" + std::to_string(::getpid()));
        fs::create_directories(Folder);
        Target = Folder / "tree.ged";
        auto* Anna = AddPerson("Anna", "Berg", Sex::Female);
        AddEvent(Anna->Events, EventKind::Birth)->Place.Name = "Kiel";
        // Gives a successful save something to clear and a failed one something to keep.
        FamTree->Modified = true;
    }
    // The order matters: a mount hides the real folder and would block its removal, and an
    // immutable file cannot be deleted, so both are undone before remove_all. Clearing the flag
    // simply fails when there is no target, and that result is ignored.
    void TearDown() override {
        if (Mounted)
            ::umount2(Folder.c_str(), MNT_DETACH);
        SetImmutable(Target, false);
        fs::remove_all(Folder);
        WriterTest::TearDown();
    }

    // Uses the same default settings and day as Render, so a saved file can be compared with
    // Render's text byte for byte.
    TSaveResult Save(const fs::path& Path) {
        return WriteGedcomFile(Path.string(), {}, [] { return Today; });
    }

    // The stream is a temporary, so the file is flushed and closed by the end of the statement.
    void WriteOld() { std::ofstream(Target, std::ios::binary) << "old file"; }

    // Call this before writing any file: the mount covers whatever the folder held before.
    bool MountFolder(const char* Options) {
        Mounted = PrivateMounts() && ::mount("tmpfs", Folder.c_str(), "tmpfs", 0, Options) == 0;
        return Mounted;
    }

    // The save failed with the reason the system gave, the old file is as it
    // was, nothing was left beside it and the tree still counts as changed.
    void ExpectFailure(const TSaveResult& Result, int Error, const std::set<std::string>& Before) {
        EXPECT_FALSE(Result.Ok);
        EXPECT_EQ(Result.Message.rfind("could not save: ", 0), 0u) << Result.Message;
        EXPECT_NE(Result.Message.find(std::strerror(Error)), std::string::npos) << Result.Message;
        EXPECT_TRUE(FamTree->Modified);
        EXPECT_EQ(Names(Folder), Before);
        // The content is compared only if an old file was there; the test with a folder in its
        // place has none to read.
        if (Before.count("tree.ged") && fs::is_regular_file(Target)) {
            EXPECT_EQ(ReadBytes(Target), "old file");
        }
    }

    fs::path Folder, Target;
    bool Mounted = false;
};

TEST_F(WriterSaveTest, ReplacesTheFileWholeKeepsItsModeAndOwnerAndClearsModified) {
    WriteOld();
    fs::permissions(Target, fs::perms(0640));
    // Changing the owner normally needs root, so the owner is checked below only if this worked.
    const bool Chowned = ::chown(Target.c_str(), 4321, 4322) == 0; // only where we may
    TSaveResult Result = Save(Target);
    ASSERT_TRUE(Result.Ok) << Result.Message;
    EXPECT_TRUE(Result.Message.empty());
    EXPECT_FALSE(FamTree->Modified);
    EXPECT_EQ(ReadBytes(Target), Render(Target.string()));
    EXPECT_EQ(fs::status(Target).permissions(), fs::perms(0640));
    struct stat New {};
    ASSERT_EQ(::stat(Target.c_str(), &New), 0);
    if (Chowned) {
        EXPECT_EQ(New.st_uid, 4321u);
        EXPECT_EQ(New.st_gid, 4322u);
    }
    // A temporary file left beside the target would show up here.
    EXPECT_EQ(Names(Folder), std::set<std::string>{"tree.ged"});
}

TEST_F(WriterSaveTest, ANewFileGetsTheModeOfAnyNewFile) {
    // A new file asks for 0666, and 0666 without 022 is 0644. The mask belongs to the whole
    // process, so it is restored before an assertion can leave the test.
    mode_t Old = ::umask(022);
    TSaveResult Result = Save(Target);
    ::umask(Old);
    ASSERT_TRUE(Result.Ok) << Result.Message;
    EXPECT_EQ(fs::status(Target).permissions(), fs::perms(0644));
}

TEST_F(WriterSaveTest, ALinkStaysALinkToTheReplacedFile) {
    WriteOld();
    // The link's target is relative and is resolved from the link's own folder.
    fs::create_symlink("tree.ged", Folder / "link.ged");
    ASSERT_TRUE(Save(Folder / "link.ged").Ok);
    EXPECT_TRUE(fs::is_symlink(Folder / "link.ged"));
    EXPECT_NE(ReadBytes(Target).find("1 NAME Anna /Berg/"), std::string::npos);
}

TEST_F(WriterSaveTest, AMissingFolderFailsAndCreatesNothing) {
    ExpectFailure(Save(Folder / "missing" / "tree.ged"), ENOENT, {});
}

TEST_F(WriterSaveTest, AFolderInPlaceOfTheFileFailsAndStaysAsItIs) {
    fs::create_directory(Target);
    ExpectFailure(Save(Target), EISDIR, {"tree.ged"});
    EXPECT_TRUE(fs::is_directory(Target));
}

TEST_F(WriterSaveTest, AReadOnlyFileSystemFailsAndKeepsTheOldFile) {
    if (!MountFolder("size=1m"))
        GTEST_SKIP() << "cannot mount a file system here: " << std::strerror(errno);
    WriteOld();
    // The old file has to be written while the file system is still writable; only then is it
    // remounted read-only.
    ASSERT_EQ(::mount("tmpfs", Folder.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=1m"), 0);
    ExpectFailure(Save(Target), EROFS, {"tree.ged"});
}

TEST_F(WriterSaveTest, AnImmutableFileFailsAndNoTemporaryFileIsLeft) {
    WriteOld();
    // Only the file is locked, not its folder, so new files can still be created beside it and a
    // leftover would be possible.
    if (!SetImmutable(Target, true))
        GTEST_SKIP() << "this file system cannot mark a file immutable";
    ExpectFailure(Save(Target), EPERM, {"tree.ged"});
}

TEST_F(WriterSaveTest, AFullDiskFailsAndKeepsTheOldFile) {
    if (!MountFolder("size=64k"))
        GTEST_SKIP() << "cannot mount a file system here: " << std::strerror(errno);
    WriteOld();
    // Each person takes at least 39 bytes for the INDI and NAME lines, so 2000 of them need over
    // 78,000 bytes, more than the 65,536 available.
    for (int i = 0; i < 2000; ++i)
        AddPerson("Person", "Number " + std::to_string(i), Sex::Male);
    ExpectFailure(Save(Target), ENOSPC, {"tree.ged"});
}

TEST_F(WriterSaveTest, NoOpenTreeIsAnErrorToo) {
    // ExpectFailure cannot be used from here on, as it reads FamTree->Modified.
    SetFamTree(nullptr);
    TSaveResult Result = Save(Target);
    EXPECT_FALSE(Result.Ok);
    EXPECT_EQ(Result.Message, "could not save: no family tree is open");
    EXPECT_FALSE(fs::exists(Target));
}

// The identity a save is checked against: the same while the file is left
// alone, another once it is saved, written to or replaced by a link.
TEST_F(WriterSaveTest, AFileKeepsItsIdentityUntilItIsWrittenOrReplaced) {
    WriteOld();
    const TFileIdentity Read = IdentifyFile(Target);
    EXPECT_TRUE(Read.Name.Exists);
    EXPECT_FALSE(Read.IsLink);
    // For a plain file the name and the file it leads to are the same thing.
    EXPECT_EQ(Read.File, Read.Name);
    EXPECT_EQ(IdentifyFile(Target), Read);
    (void)ReadBytes(Target); // reading changes nothing
    EXPECT_EQ(IdentifyFile(Target), Read);

    ASSERT_TRUE(Save(Target).Ok);
    const TFileIdentity Saved = IdentifyFile(Target);
    EXPECT_NE(Saved, Read);
    std::ofstream(Target, std::ios::binary | std::ios::app) << "more";
    EXPECT_NE(IdentifyFile(Target), Saved);

    fs::rename(Target, Folder / "real.ged");
    fs::create_symlink("real.ged", Target);
    const TFileIdentity Linked = IdentifyFile(Target);
    EXPECT_TRUE(Linked.IsLink);
    EXPECT_EQ(Linked.File, IdentifyFile((Folder / "real.ged").string()).File);
    // Name describes the link itself, File what it points to.
    EXPECT_NE(Linked.Name, Linked.File);

    // Removes only the link; real.ged is still there, yet the name counts as missing and equals a
    // default identity.
    fs::remove(Target);
    EXPECT_FALSE(IdentifyFile(Target).Name.Exists);
    EXPECT_EQ(IdentifyFile(Target), TFileIdentity());
}
