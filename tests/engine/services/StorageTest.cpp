/*
 * Runs Storage against a real file system: atomic writes, removal, clean-up of temporary files,
 * reads and the choice of the data folder. Each case works in its own TempFolder, and what a write
 * left behind is checked through FileText, which bypasses Storage. A LogCapture is made after the
 * setup writes, so its counts cover just the calls under test. The umask, the file-size limit, the
 * read-only flag and the data path belong to the whole process, so a case that changes one here
 * restores or clears it before the next case runs.
 */
#include "engine/services/Log.h"
#include "engine/services/Storage.h"
#include "tests/engine/services/NonRootRun.h"
#include "tests/engine/services/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>

using Engine::LogCapture;
using Engine::LogLevel;
using Engine::Storage;

TEST(Storage, WriteFileAtomicReplacesTheWholeFileAndLeavesNoTemporary) {
    TempFolder folder;
    auto file = folder / "record.json";
    ASSERT_TRUE(Storage::WriteFileAtomic(file, std::string(100000, 'a')));
    // Long content goes first: a write in place without truncation would leave 99,995 letters
    // after "short".
    ASSERT_TRUE(Storage::WriteFileAtomic(file, "short"));
    EXPECT_EQ(FileText(file), "short");
    // Entries lists hidden names too, so a forgotten temporary file with a leading dot would show
    // here.
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"record.json"}));

    // The explicit length of 6 keeps the bytes after the NUL; without it the string would end at
    // "a".
    std::string binary("a\0b\r\n\xff", 6);
    ASSERT_TRUE(Storage::WriteFileAtomic(file, binary));
    EXPECT_EQ(FileText(file), binary);
    // Empty content must still give a file. FileText returns no value for a file it cannot open,
    // so comparing with "" tells an empty file from a lost one.
    ASSERT_TRUE(Storage::WriteFileAtomic(file, ""));
    EXPECT_EQ(FileText(file), "");
}

// The mask drops the file type bits and keeps the permission, set-id and sticky bits. EXPECT is
// used because ASSERT needs a function that returns void; if stat fails, the zeroed struct makes
// the result 0.
mode_t ModeOf(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

TEST(Storage, WriteFileAtomicKeepsTheModeOfTheFileItReplaces) {
    RUN_AS_NON_ROOT();
    TempFolder folder;
    // The umask is fixed so that the modes expected below do not depend on the shell that started
    // the tests.
    const mode_t previousMask = ::umask(022);
    // 0444 is the telling case: the owner may not open such a file for writing, yet it can be
    // replaced, because that needs rights on the folder alone. Each mode gets its own file, named
    // in decimal, so 0600 gives "mode-384".
    for (mode_t mode : {0600, 0640, 0444, 0604, 0700}) {
        auto file = folder / ("mode-" + std::to_string(mode));
        ASSERT_TRUE(Storage::WriteFileAtomic(file, "old"));
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);
        EXPECT_TRUE(Storage::WriteFileAtomic(file, "new")) << std::oct << mode;
        EXPECT_EQ(FileText(file), "new");
        EXPECT_EQ(ModeOf(file), mode) << std::oct << mode;
    }
    // A new file is made 0644 less the umask, whatever file was written before it.
    EXPECT_TRUE(Storage::WriteFileAtomic(folder / "fresh", "{}"));
    EXPECT_EQ(ModeOf(folder / "fresh"), 0644u);
    ::umask(077);
    // 0644 with the bits of 077 taken away leaves 0600.
    EXPECT_TRUE(Storage::WriteFileAtomic(folder / "private", "{}"));
    EXPECT_EQ(ModeOf(folder / "private"), 0600u);
    ::umask(previousMask);
}

TEST(Storage, WriteFileAtomicCreatesMissingFolders) {
    TempFolder folder;
    // Two levels are missing, so making just the direct parent would not be enough.
    auto file = folder / "Characters/Deep/record.json";
    ASSERT_TRUE(Storage::WriteFileAtomic(file, "{}"));
    EXPECT_EQ(FileText(file), "{}");
}

TEST(Storage, WriteFileAtomicUnderARegularFileFailsWithOneError) {
    TempFolder folder;
    ASSERT_TRUE(Storage::WriteFileAtomic(folder / "plain", "not a folder"));
    LogCapture log;
    EXPECT_FALSE(Storage::WriteFileAtomic(folder / "plain/record.json", "{}"));
    // The whole log is counted, not just matching lines, so a failed folder creation followed by a
    // second complaint about the write would fail here.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_NE(log.Lines()[0].text.find("plain/record.json"), std::string::npos);
    EXPECT_EQ(FileText(folder / "plain"), "not a folder");
}

TEST(Storage, WriteFileAtomicOverAFolderFailsAndKeepsIt) {
    TempFolder folder;
    // The inner folder makes Theme non-empty, so a folder that was emptied or swapped for a file
    // would be noticed.
    std::filesystem::create_directories(folder / "Theme/inside");
    LogCapture log;
    EXPECT_FALSE(Storage::WriteFileAtomic(folder / "Theme", "{}"));
    EXPECT_EQ(log.Count("Could not write file"), 1u);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "Theme/inside"));
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"Theme"}));
}

TEST(Storage, WriteFileAtomicInAReadOnlyFolderKeepsTheOldFile) {
    RUN_AS_NON_ROOT();  // root writes into read-only folders
    TempFolder folder;
    auto dir = folder / "locked";
    auto file = dir / "applicationData.json";
    ASSERT_TRUE(Storage::WriteFileAtomic(file, "old"));
    // Read and search rights still let FileText reach the file, but no entry can be created or
    // renamed in the folder. TempFolder's destructor gives the owner's rights back so that the
    // folder can be deleted.
    std::filesystem::permissions(dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    LogCapture log;
    EXPECT_FALSE(Storage::WriteFileAtomic(file, "new"));
    EXPECT_EQ(log.Count("Could not write file"), 1u);
    EXPECT_EQ(FileText(file), "old");
}

TEST(Storage, WriteFileAtomicThatRunsOutOfSpaceKeepsTheOldFile) {
    // A file-size limit makes write fail part-way as a full disk does, for root too.
    TempFolder folder;
    auto file = folder / "character.json";
    ASSERT_TRUE(Storage::WriteFileAtomic(file, "old"));
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    // By default SIGXFSZ ends the process. Ignored, it lets the write fail with an error that
    // Storage can handle.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    // Just the soft limit is lowered. The hard limit stays, so the old value can be set again
    // without privileges.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    LogCapture log;
    // The result is kept and the limit lifted before any expectation runs, because the limit would
    // also hold for files the test program itself writes, such as redirected output.
    bool written = Storage::WriteFileAtomic(file, std::string(100000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(log.Count("Could not write file"), 1u);
    EXPECT_EQ(FileText(file), "old");
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"character.json"})) << "the temporary file is removed";
}

TEST(Storage, WriteFileAtomicUnderANameTooLongFailsAndLeavesNothing) {
    TempFolder folder;
    LogCapture log;
    // Common Linux file systems take names of up to 255 bytes, so 256 is the first length refused.
    EXPECT_FALSE(Storage::WriteFileAtomic(folder / std::string(256, 'n'), "{}"));
    EXPECT_EQ(log.Count("Could not write file"), 1u);
    EXPECT_TRUE(folder.Entries().empty());
}

// The temporary name does not grow with the target's, so a file under the longest name
// the file system takes can be replaced like any other.
TEST(Storage, WriteFileAtomicReplacesAFileWithTheLongestName) {
    TempFolder folder;
    // 250 letters and the 5 of ".json" make exactly 255.
    const std::string name = std::string(250, 'n') + ".json";
    ASSERT_TRUE(Storage::WriteFileAtomic(folder / name, "old"));
    EXPECT_TRUE(Storage::WriteFileAtomic(folder / name, "new"));
    EXPECT_EQ(FileText(folder / name), "new");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{name});
}

// RemoveFile gives two answers: the return value says whether the path is now free of the file,
// and the flag says whether this call deleted something.
TEST(Storage, RemoveFileSaysWhetherItRemovedAndFailsWhenTheFileStays) {
    TempFolder folder;
    ASSERT_TRUE(Storage::WriteFileAtomic(folder / "record.json", "{}"));
    std::filesystem::create_directories(folder / "full/inside");
    LogCapture log;
    bool removed = false;
    EXPECT_TRUE(Storage::RemoveFile(folder / "record.json", removed));
    EXPECT_TRUE(removed);
    // The flag still holds true from the call before, so the false below proves that RemoveFile
    // sets it even when there was nothing to delete.
    EXPECT_TRUE(Storage::RemoveFile(folder / "record.json", removed));
    EXPECT_FALSE(removed);
    EXPECT_EQ(log.Count("Could not delete file"), 0u);

    // The folder is not empty, so it can be neither deleted as a single entry nor, as the last
    // check shows, cleared recursively.
    EXPECT_FALSE(Storage::RemoveFile(folder / "full", removed));
    EXPECT_FALSE(removed);
    EXPECT_EQ(log.Count("Could not delete file : " + (folder / "full").string()), 1u);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "full/inside"));
}

TEST(Storage, AReadOnlyStorageWritesAndRemovesNothing) {
    TempFolder folder;
    auto file = folder / "record.json";
    ASSERT_TRUE(Storage::WriteFileAtomic(file, "old"));
    // The flag is shared by all users of Storage. No ASSERT stands between setting and clearing
    // it, since an early return would leave later tests unable to write.
    Storage::SetReadOnly(true);
    LogCapture log;
    const bool written = Storage::WriteFileAtomic(file, "new");
    const bool writtenNew = Storage::WriteFileAtomic(folder / "new.json", "new");
    // Both flags start as true, so a call that left them alone would be caught.
    bool removed = true;
    const bool removedOld = Storage::RemoveFile(file, removed);
    bool removedMissing = true;
    const bool missingIsFine = Storage::RemoveFile(folder / "missing.json", removedMissing);
    Storage::SetReadOnly(false);

    EXPECT_FALSE(written);
    EXPECT_FALSE(writtenNew);
    EXPECT_EQ(log.Count("Could not write file"), 2u);
    EXPECT_FALSE(removedOld);
    EXPECT_FALSE(removed);
    EXPECT_EQ(log.Count("Could not delete file : " + file.string()), 1u);
    EXPECT_TRUE(missingIsFine) << "nothing to delete is no failure";
    EXPECT_FALSE(removedMissing);
    EXPECT_EQ(FileText(file), "old");
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"record.json"}));
    EXPECT_TRUE(Storage::WriteFileAtomic(file, "new")) << "writable again once cleared";
}

TEST(Storage, RemoveTemporaryFilesTakesOnlyWhatAnInterruptedWriteLeaves) {
    TempFolder folder;
    // 4294967295 is the largest unsigned 32-bit number, so a match that read the digits into a
    // signed int would miss this name.
    const std::vector<std::string> ours = {".noctavis-123-0.tmp", ".noctavis-4194304-4294967295.tmp"};
    // Near misses, and entries of another kind under our pattern.
    const std::vector<std::string> others = {
        "record.json", ".noctavis-123-0.tmp~", "noctavis-123-0.tmp", ".noctavis-123.tmp", ".noctavis--0.tmp",
        ".noctavis-12a-0.tmp", ".noctavis-123-0-1.tmp", ".noctavis-123-.tmp", ".noctavis-.tmp", ".Ann.json.tmp-12-3",
        ".noctavis-1-2.TMP"};
    for (const auto& name : ours) ASSERT_TRUE(Storage::WriteFileAtomic(folder / name, "part"));
    for (const auto& name : others) ASSERT_TRUE(Storage::WriteFileAtomic(folder / name, "keep"));
    // These two names fit the pattern, so the kind of entry must decide. The link leads to a
    // regular file, so a check that follows links would wrongly take it.
    std::filesystem::create_directory(folder / ".noctavis-7-7.tmp");
    std::filesystem::create_symlink(folder / "record.json", folder / ".noctavis-8-8.tmp");

    LogCapture log;
    Storage::RemoveTemporaryFiles(folder.path());
    std::vector<std::string> kept = others;
    // Entries returns sorted names, so the expected list has to be sorted as well.
    kept.insert(kept.end(), {".noctavis-7-7.tmp", ".noctavis-8-8.tmp"});
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(folder.Entries(), kept);
    ASSERT_EQ(log.Lines().size(), ours.size());
    const LogLevel info = LogLevel::Info;
    for (const auto& name : ours)
        EXPECT_EQ(log.Count("Removed temporary file of an interrupted write : " + (folder / name).string(), &info), 1u);
    EXPECT_EQ(FileText(folder / "record.json"), "keep");
}

TEST(Storage, RemoveTemporaryFilesTakesWhatAKilledWriteLeft) {
    TempFolder folder;
    ASSERT_TRUE(Storage::WriteFileAtomic(folder / "record.json", "old"));
    // A file-size limit with its signal left to kill stops the child inside the write,
    // as a kill during a save would.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The limits are changed in the child alone and vanish with it, so the parent has nothing
        // to restore.
        rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // SIGXFSZ dumps core by default; a limit of zero keeps core files out of the working
        // folder.
        rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        // An ignored signal stays ignored across fork, so the default is set explicitly.
        std::signal(SIGXFSZ, SIG_DFL);
        Storage::WriteFileAtomic(folder / "record.json", std::string(100000, 'x'));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child that survived the write would reach _exit(0) and fail here, instead of letting the
    // test pass without an interrupted write.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(folder.Entries().size(), 2u) << "the killed write left its temporary file";

    LogCapture log;
    Storage::RemoveTemporaryFiles(folder.path());
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"record.json"});
    EXPECT_EQ(log.Count("Removed temporary file of an interrupted write : "), 1u);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(FileText(folder / "record.json"), "old");
    // A folder that does not exist is passed over without a log line: the count stays at 1.
    Storage::RemoveTemporaryFiles(folder / "missing");
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(Storage, ReadFileReadsWholeFilesIntoOneBuffer) {
    TempFolder folder;
    const std::string big(300000, 'b'), binary("a\0b\r\n\xff", 6);
    ASSERT_TRUE(Storage::WriteFileAtomic(folder / "big", big));
    ASSERT_TRUE(Storage::WriteFileAtomic(folder / "binary", binary));
    ASSERT_TRUE(Storage::WriteFileAtomic(folder / "empty", ""));
    std::string buffer;
    // One buffer serves all four reads: 300,000 bytes, then 6, then none, then 300,000 again. A
    // tail kept from a longer file would break the comparison. The first pair fixes the element
    // type for the braced ones after it.
    for (const auto& [name, expected] : {std::pair{"big", big}, {"binary", binary}, {"empty", std::string()}, {"big", big}}) {
        const auto read = Storage::ReadFile(folder / name, buffer);
        EXPECT_EQ(read.status, Storage::ReadStatus::Read) << name;
        EXPECT_EQ(buffer, expected) << name;
    }
}

TEST(Storage, ReadFileFindsNoRegularFileAsMissing) {
    TempFolder folder;
    ASSERT_TRUE(Storage::WriteFileAtomic(folder / "plain", "text"));
    std::filesystem::create_directory(folder / "folder");
    std::filesystem::create_symlink(folder / "gone", folder / "dangling");
    // Opening a pipe for reading normally blocks until a writer comes, so a ReadFile that did so
    // would hang here.
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);  // never waited on
    // Starts filled, so the first pass shows that a failed read clears the buffer.
    std::string buffer = "left over";
    // "plain/below" fails differently from "missing", since its parent is not a folder, but must
    // count as missing too.
    for (const char* name : {"missing", "folder", "dangling", "pipe", "plain/below"}) {
        const auto read = Storage::ReadFile(folder / name, buffer);
        EXPECT_EQ(read.status, Storage::ReadStatus::Missing) << name;
        EXPECT_TRUE(buffer.empty()) << name;
    }
}

// A file that is there but cannot be read must never pass for a missing one: a caller
// would take defaults and write them over it.
TEST(Storage, ReadFileTellsAFileThatCannotBeReadFromAMissingOne) {
    RUN_AS_NON_ROOT();
    TempFolder folder;
    ASSERT_TRUE(Storage::WriteFileAtomic(folder / "locked", "secret"));
    ASSERT_EQ(::chmod((folder / "locked").c_str(), 0), 0);
    ASSERT_TRUE(Storage::WriteFileAtomic(folder / "shut/inside", "secret"));
    // Without search rights on the folder, no name in it can be looked up. Whether "shut/missing"
    // exists is therefore unknown, and it has to be reported as unreadable.
    ASSERT_EQ(::chmod((folder / "shut").c_str(), 0), 0);
    std::string buffer;
    for (const char* name : {"locked", "shut/inside", "shut/missing"}) {
        const auto read = Storage::ReadFile(folder / name, buffer);
        EXPECT_EQ(read.status, Storage::ReadStatus::Unreadable) << name;
        EXPECT_EQ(read.reason, "cannot open it: Permission denied") << name;
        EXPECT_TRUE(buffer.empty());
    }
    EXPECT_EQ(Storage::ReadFile(folder / "missing", buffer).status, Storage::ReadStatus::Missing);
}

TEST(Storage, ReadFileRefusesFilesOverTheLimitWithoutReadingThem) {
    TempFolder folder;
    ASSERT_TRUE(Storage::WriteFileAtomic(folder / "ten", "0123456789"));
    std::string buffer;
    // The limit is inclusive: 10 bytes pass a limit of 10 and fail one of 9.
    EXPECT_EQ(Storage::ReadFile(folder / "ten", buffer, 10).status, Storage::ReadStatus::Read);
    EXPECT_EQ(buffer, "0123456789");
    auto read = Storage::ReadFile(folder / "ten", buffer, 9);
    EXPECT_EQ(read.status, Storage::ReadStatus::Unreadable);
    EXPECT_EQ(read.reason, "it holds 10 bytes, over the limit of 9");
    EXPECT_TRUE(buffer.empty());
    // 64 GB of nothing: reading it would need the memory, refusing it needs none.
    {
        std::ofstream(folder / "huge");
        // Growing the file by resizing normally leaves a hole that takes almost no disk space. The
        // 64-bit operand is needed because 64 << 30 is 68,719,476,736, too large for an int.
        std::filesystem::resize_file(folder / "huge", uint64_t{64} << 30);
    }
    read = Storage::ReadFile(folder / "huge", buffer, 16 << 20);
    EXPECT_EQ(read.status, Storage::ReadStatus::Unreadable);
    EXPECT_EQ(read.reason, "it holds 68719476736 bytes, over the limit of 16777216");
    // The capacity shows what was allocated even when the buffer is empty; it must stay under 1
    // MiB.
    EXPECT_LT(buffer.capacity(), size_t{1} << 20);
}

TEST(Storage, PersistentDataPathFollowsTheEnvironmentAndTheOption) {
    TempFolder folder;
    {
        ScopedEnv data("NOCTAVIS_DATA_DIR", (folder / "from-env").c_str());
        // An empty path drops the path set by option, so the environment decides. It is passed
        // again after each change of the variables.
        Storage::SetPersistentDataPath({});
        EXPECT_EQ(Storage::persistentDataPath(), folder / "from-env");
        EXPECT_TRUE(std::filesystem::is_directory(folder / "from-env")) << "created on first use";
    }
    {
        // Cleared because it would win over the variables tested below if the machine running the
        // tests has it set.
        ScopedEnv data("NOCTAVIS_DATA_DIR", nullptr);
        ScopedEnv xdg("XDG_DATA_HOME", folder.path().c_str());
        Storage::SetPersistentDataPath({});
        EXPECT_EQ(Storage::persistentDataPath(), folder / "NoctavisTools");
        // Destructors run in reverse order: this one puts back the test's XDG_DATA_HOME, then the
        // earlier one restores the original value.
        ScopedEnv xdgUnset("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", (folder / "home").c_str());
        Storage::SetPersistentDataPath({});
        EXPECT_EQ(Storage::persistentDataPath(), folder / "home/.local/share/NoctavisTools");
    }
    // A path given by option is used as it stands, with no product folder added.
    Storage::SetPersistentDataPath(folder / "option");
    EXPECT_EQ(Storage::persistentDataPath(), folder / "option");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "option"));
    // Clears the option so that later tests are not sent to a folder that is about to be deleted.
    Storage::SetPersistentDataPath({});
}
