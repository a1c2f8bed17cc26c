#include "engine/services/Log.h"
#include "engine/services/Storage.h"
#include "tests/engine/services/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

using Engine::LogCapture;
using Engine::LogLevel;
using Engine::Storage;

TEST(Storage, WriteFileAtomicReplacesTheWholeFileAndLeavesNoTemporary) {
    TempFolder folder;
    auto file = folder / "record.json";
    ASSERT_TRUE(Storage::WriteFileAtomic(file, std::string(100000, 'a')));
    ASSERT_TRUE(Storage::WriteFileAtomic(file, "short"));
    EXPECT_EQ(Storage::ReadFile(file), "short");
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"record.json"}));

    std::string binary("a\0b\r\n\xff", 6);
    ASSERT_TRUE(Storage::WriteFileAtomic(file, binary));
    EXPECT_EQ(Storage::ReadFile(file), binary);
    ASSERT_TRUE(Storage::WriteFileAtomic(file, ""));
    EXPECT_EQ(Storage::ReadFile(file), "");
}

TEST(Storage, WriteFileAtomicCreatesMissingFolders) {
    TempFolder folder;
    auto file = folder / "Characters/Deep/record.json";
    ASSERT_TRUE(Storage::WriteFileAtomic(file, "{}"));
    EXPECT_EQ(Storage::ReadFile(file), "{}");
}

TEST(Storage, WriteFileAtomicUnderARegularFileFailsWithOneError) {
    TempFolder folder;
    ASSERT_TRUE(Storage::WriteFileAtomic(folder / "plain", "not a folder"));
    LogCapture log;
    EXPECT_FALSE(Storage::WriteFileAtomic(folder / "plain/record.json", "{}"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_NE(log.Lines()[0].text.find("plain/record.json"), std::string::npos);
    EXPECT_EQ(Storage::ReadFile(folder / "plain"), "not a folder");
}

TEST(Storage, WriteFileAtomicOverAFolderFailsAndKeepsIt) {
    TempFolder folder;
    std::filesystem::create_directories(folder / "Theme/inside");
    LogCapture log;
    EXPECT_FALSE(Storage::WriteFileAtomic(folder / "Theme", "{}"));
    EXPECT_EQ(log.Count("Could not write file"), 1u);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "Theme/inside"));
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"Theme"}));
}

TEST(Storage, WriteFileAtomicInAReadOnlyFolderKeepsTheOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    TempFolder folder;
    auto dir = folder / "locked";
    auto file = dir / "applicationData.json";
    ASSERT_TRUE(Storage::WriteFileAtomic(file, "old"));
    std::filesystem::permissions(dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    LogCapture log;
    EXPECT_FALSE(Storage::WriteFileAtomic(file, "new"));
    EXPECT_EQ(log.Count("Could not write file"), 1u);
    EXPECT_EQ(Storage::ReadFile(file), "old");
}

TEST(Storage, WriteFileAtomicThatRunsOutOfSpaceKeepsTheOldFile) {
    // A file-size limit makes write fail part-way as a full disk does, for root too.
    TempFolder folder;
    auto file = folder / "character.json";
    ASSERT_TRUE(Storage::WriteFileAtomic(file, "old"));
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    LogCapture log;
    bool written = Storage::WriteFileAtomic(file, std::string(100000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(log.Count("Could not write file"), 1u);
    EXPECT_EQ(Storage::ReadFile(file), "old");
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"character.json"})) << "the temporary file is removed";
}

TEST(Storage, WriteFileAtomicWhoseTemporaryCannotBeMadeFails) {
    TempFolder folder;
    LogCapture log;
    EXPECT_FALSE(Storage::WriteFileAtomic(folder / std::string(300, 'n'), "{}"));
    EXPECT_EQ(log.Count("Could not write file"), 1u);
    EXPECT_TRUE(folder.Entries().empty());
}

TEST(Storage, RemoveFileSaysWhetherItRemovedAndFailsWhenTheFileStays) {
    TempFolder folder;
    ASSERT_TRUE(Storage::WriteFileAtomic(folder / "record.json", "{}"));
    std::filesystem::create_directories(folder / "full/inside");
    LogCapture log;
    bool removed = false;
    EXPECT_TRUE(Storage::RemoveFile(folder / "record.json", removed));
    EXPECT_TRUE(removed);
    EXPECT_TRUE(Storage::RemoveFile(folder / "record.json", removed));
    EXPECT_FALSE(removed);
    EXPECT_EQ(log.Count("Could not delete file"), 0u);

    EXPECT_FALSE(Storage::RemoveFile(folder / "full", removed));
    EXPECT_FALSE(removed);
    EXPECT_EQ(log.Count("Could not delete file : " + (folder / "full").string()), 1u);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "full/inside"));
}

TEST(Storage, AReadOnlyStorageWritesAndRemovesNothing) {
    TempFolder folder;
    auto file = folder / "record.json";
    ASSERT_TRUE(Storage::WriteFileAtomic(file, "old"));
    Storage::SetReadOnly(true);
    LogCapture log;
    const bool written = Storage::WriteFileAtomic(file, "new");
    const bool writtenNew = Storage::WriteFileAtomic(folder / "new.json", "new");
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
    EXPECT_EQ(Storage::ReadFile(file), "old");
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"record.json"}));
    EXPECT_TRUE(Storage::WriteFileAtomic(file, "new")) << "writable again once cleared";
}

TEST(Storage, ReadFileGivesNothingForMissingFilesAndFolders) {
    TempFolder folder;
    EXPECT_FALSE(Storage::ReadFile(folder / "missing.json"));
    EXPECT_FALSE(Storage::ReadFile(folder.path()));
}

TEST(Storage, PersistentDataPathFollowsTheEnvironmentAndTheOption) {
    TempFolder folder;
    {
        ScopedEnv data("NOCTAVIS_DATA_DIR", (folder / "from-env").c_str());
        Storage::SetPersistentDataPath({});
        EXPECT_EQ(Storage::persistentDataPath(), folder / "from-env");
        EXPECT_TRUE(std::filesystem::is_directory(folder / "from-env")) << "created on first use";
    }
    {
        ScopedEnv data("NOCTAVIS_DATA_DIR", nullptr);
        ScopedEnv xdg("XDG_DATA_HOME", folder.path().c_str());
        Storage::SetPersistentDataPath({});
        EXPECT_EQ(Storage::persistentDataPath(), folder / "NoctavisTools");
        ScopedEnv xdgUnset("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", (folder / "home").c_str());
        Storage::SetPersistentDataPath({});
        EXPECT_EQ(Storage::persistentDataPath(), folder / "home/.local/share/NoctavisTools");
    }
    Storage::SetPersistentDataPath(folder / "option");
    EXPECT_EQ(Storage::persistentDataPath(), folder / "option");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "option"));
    Storage::SetPersistentDataPath({});
}
