/*
 * Checks that preferences reach the disk with every change and come back after a reload, and that
 * a file which cannot be understood or read is not lost. PlayerPrefs is static and works on one
 * folder at a time; setting the folder drops the loaded values, which the tests use to imitate a
 * restart. A bad file is moved aside under another name, and where that fails it blocks writing
 * instead. The last test covers how the folder is chosen from the environment.
 */
#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/Storage.h"
#include "tests/engine/services/NonRootRun.h"
#include "tests/engine/services/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using Engine::LogCapture;
using Engine::LogLevel;
using Engine::PlayerPrefs;

namespace {
// Points the static PlayerPrefs at a temporary folder for each test and clears that choice
// afterwards, so a test does not touch the user's own preferences.
class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::SetFolder(folder.path()); }
    void TearDown() override { PlayerPrefs::SetFolder({}); }
    // Drops what was loaded, as a new start of the app would.
    void Reload() { PlayerPrefs::SetFolder(folder.path()); }
    std::filesystem::path file() const { return folder / PlayerPrefs::FILE_NAME; }

    TempFolder folder;
};
}  // namespace

TEST_F(PlayerPrefsTest, ValuesSurviveAReload) {
    EXPECT_FALSE(PlayerPrefs::HasKey("SAVED_LANGUAGE"));
    EXPECT_EQ(PlayerPrefs::GetInt("USE_SOUND", 1), 1);
    PlayerPrefs::SetString("SAVED_LANGUAGE", "French (fr)");
    PlayerPrefs::SetInt("USE_SOUND", 0);
    // The smallest int, written as a subtraction because 2147483648 does not fit an int before the
    // minus sign is applied.
    PlayerPrefs::SetInt("NEGATIVE", -2147483647 - 1);
    // Tabs part the fields of a line and newlines end it, so both have to be escaped in keys and
    // values, and so does the backslash.
    PlayerPrefs::SetString("ODD\tKEY", "two\nlines \\ and\ttabs");
    PlayerPrefs::SetString("EMPTY", "");
    PlayerPrefs::SetString("GONE", "x");
    PlayerPrefs::DeleteKey("GONE");

    Reload();
    EXPECT_EQ(PlayerPrefs::GetString("SAVED_LANGUAGE"), "French (fr)");
    EXPECT_EQ(PlayerPrefs::GetInt("USE_SOUND", 1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("NEGATIVE"), -2147483647 - 1);
    EXPECT_EQ(PlayerPrefs::GetString("ODD\tKEY"), "two\nlines \\ and\ttabs");
    // An empty string is a stored value, not a missing one.
    EXPECT_TRUE(PlayerPrefs::HasKey("EMPTY"));
    EXPECT_FALSE(PlayerPrefs::HasKey("GONE"));
    // A value of the other type reads as the fallback.
    EXPECT_EQ(PlayerPrefs::GetInt("SAVED_LANGUAGE", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetString("USE_SOUND", "none"), "none");
}

TEST_F(PlayerPrefsTest, EveryChangeIsOnDiskAtOnceWithNoTemporaryFileLeft) {
    PlayerPrefs::SetInt("USE_SOUND", 1);
    auto before = FileText(file());
    ASSERT_TRUE(before);
    PlayerPrefs::SetInt("USE_SOUND", 0);
    auto after = FileText(file());
    ASSERT_TRUE(after);
    EXPECT_NE(*before, *after);
    // The preferences file is the only entry, so whatever file was used for writing must be gone
    // by the time the call returns.
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{PlayerPrefs::FILE_NAME}));
}

TEST_F(PlayerPrefsTest, DamagedFileIsKeptAsideAndReported) {
    const std::string damaged = "NoctavisTools preferences 1\ni\tUSE_SOUND\tnot a number\n";
    ASSERT_TRUE(Engine::Storage::WriteFileAtomic(file(), damaged));
    LogCapture log;
    Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("USE_SOUND"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Damaged preferences file"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "line 2"));

    // Writing after the damage starts a new file under the usual name and leaves the one set aside
    // alone.
    PlayerPrefs::SetString("SAVED_LANGUAGE", "English (en)");
    auto entries = folder.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0], PlayerPrefs::FILE_NAME);
    EXPECT_TRUE(entries[1].starts_with("preferences.txt.damaged-")) << entries[1];
    EXPECT_EQ(FileText(folder / entries[1]), damaged) << "the damaged content is kept as it was";
    Reload();
    EXPECT_EQ(PlayerPrefs::GetString("SAVED_LANGUAGE"), "English (en)");
}

TEST_F(PlayerPrefsTest, FileOfAnotherKindIsNotOverwritten) {
    ASSERT_TRUE(Engine::Storage::WriteFileAtomic(file(), "{\"some\": \"json\"}"));
    LogCapture log;
    Reload();
    PlayerPrefs::SetInt("USE_SOUND", 1);
    // The new preferences file and the foreign one kept aside.
    EXPECT_EQ(folder.Entries().size(), 2u);
    EXPECT_EQ(log.Count("Damaged preferences file kept as"), 1u);
}

TEST_F(PlayerPrefsTest, AFileThatCannotBeReadIsMovedAsideOrNeverWrittenOver) {
    RUN_AS_NON_ROOT();
    const std::string saved = "NoctavisTools preferences 1\ns\tSAVED_LANGUAGE\tFrench (fr)\n";
    ASSERT_TRUE(Engine::Storage::WriteFileAtomic(file(), saved));
    // Mode 0 stops the owner from opening the file, but renaming it needs rights on the folder
    // only, so it can still be moved aside.
    ASSERT_EQ(::chmod(file().c_str(), 0), 0);
    {
        LogCapture log;
        Reload();
        EXPECT_FALSE(PlayerPrefs::HasKey("SAVED_LANGUAGE"));
        EXPECT_EQ(log.Count("Could not read the preferences file : " + file().string() +
                            " (cannot open it: Permission denied)"),
                  1u);
        EXPECT_EQ(log.Count("Damaged preferences file kept as"), 1u);
        PlayerPrefs::SetInt("USE_SOUND", 1);
        const auto entries = folder.Entries();
        ASSERT_EQ(entries.size(), 2u);
        // The mode moved along with the file, so reading has to be allowed again before the
        // content can be compared.
        ASSERT_EQ(::chmod((folder / entries[1]).c_str(), 0600), 0);
        EXPECT_EQ(FileText(folder / entries[1]), saved);
        // Clears the file kept aside, so the second half starts from a single preferences file and
        // can check that no other appears.
        std::filesystem::remove(folder / entries[1]);
    }
    // Where it cannot be moved either, it is never replaced for the rest of the run,
    // even once the folder can be written again.
    ASSERT_TRUE(Engine::Storage::WriteFileAtomic(file(), saved));
    ASSERT_EQ(::chmod(file().c_str(), 0), 0);
    // Without write permission on the folder the rename fails too, which leaves the unreadable
    // file in its place.
    ASSERT_EQ(::chmod(folder.path().c_str(), 0500), 0);
    LogCapture log;
    Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("SAVED_LANGUAGE"));
    EXPECT_EQ(log.Count("Could not move the damaged preferences file aside"), 1u);
    // The folder can be written again, so only PlayerPrefs remembering the failed move now
    // protects the file.
    ASSERT_EQ(::chmod(folder.path().c_str(), 0700), 0);
    PlayerPrefs::SetInt("USE_SOUND", 0);
    PlayerPrefs::SetString("SAVED_LANGUAGE", "English (en)");
    // One refusal for each of the two Set calls above.
    EXPECT_EQ(log.Count("Could not write file : " + file().string() + " (it holds preferences that could not be read)"),
              2u);
    ASSERT_EQ(::chmod(file().c_str(), 0600), 0);
    EXPECT_EQ(FileText(file()), saved);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{PlayerPrefs::FILE_NAME});
}

TEST(PlayerPrefsFolder, FollowsTheEnvironment) {
    // Clears any folder set by a call, as that would win over the environment.
    PlayerPrefs::SetFolder({});
    {
        ScopedEnv forced("NOCTAVIS_CONFIG_DIR", "/tmp/forced-config");
        ScopedEnv xdg("XDG_CONFIG_HOME", "/tmp/xdg");
        EXPECT_EQ(PlayerPrefs::folder(), "/tmp/forced-config");
    }
    // Unset for the rest of the test, so that the variables of lower rank get their turn.
    ScopedEnv forced("NOCTAVIS_CONFIG_DIR", nullptr);
    {
        ScopedEnv xdg("XDG_CONFIG_HOME", "/tmp/xdg");
        EXPECT_EQ(PlayerPrefs::folder(), "/tmp/xdg/NoctavisTools");
    }
    ScopedEnv home("HOME", "/home/player");
    // Unset, empty and relative values all count as no value, and the folder falls back to .config
    // under HOME.
    for (const char* ignored : {static_cast<const char*>(nullptr), "", "relative/config"}) {
        ScopedEnv xdg("XDG_CONFIG_HOME", ignored);
        EXPECT_EQ(PlayerPrefs::folder(), "/home/player/.config/NoctavisTools");
    }
    // HOME is still set here, so this shows that a folder given by a call comes first.
    PlayerPrefs::SetFolder("/tmp/set-by-call");
    EXPECT_EQ(PlayerPrefs::folder(), "/tmp/set-by-call");
    PlayerPrefs::SetFolder({});
}
