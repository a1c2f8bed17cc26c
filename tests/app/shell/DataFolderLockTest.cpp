// One running copy per data folder: a second copy on the same folder loads and writes
// nothing, says why in the player's language, on screen and on the console, and quits.

#include <chrono>
#include <map>
#include <thread>
#include <vector>

#include "engine/services/FolderLock.h"
#include "engine/ui/Label.h"
#include "tests/app/shell/AppFixture.h"
#include "tests/app/shell/AppProcess.h"
#include "tests/engine/services/NonRootRun.h"
#include "vyrui/Popup/VyrPopupBase.h"
#include "vyrui/Popup/VyrPopupManager.h"

namespace NoctavisTools::Testing {
namespace {

using Texts = SOUITextLocalizeStringCollection;
using VyrUI::Popup::VyrPopupBase;
using VyrUI::Popup::VyrPopupManager;

// Every entry under a folder with its content, to see that nothing changed.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
    // Keyed by the path relative to the folder, so the order in which the directory is walked does
    // not matter and two snapshots compare with ==.
    std::map<std::string, std::string> entries;
    // Folders get an entry too, so a new empty folder shows up as a change. Only names and
    // contents count, not times or permissions.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        entries[std::filesystem::relative(entry.path(), folder).string()] =
            entry.is_regular_file() ? FileText(entry.path()).value_or("<unreadable>") : "<folder>";
    return entries;
}

class DataFolderLockTest : public AppFixture {
protected:
    // A French device, so the wording checked below has to come from the device's language.
    DataFolderLockTest() : AppFixture("fr_FR.UTF-8") {}
};

TEST_F(DataFolderLockTest, ASecondCopyLoadsAndWritesNothingAndSaysWhyBeforeQuitting) {
    // Taken before Build(), so the app finds the folder already held, and kept in scope to the end
    // of the test.
    Engine::FolderLock other(Engine::Storage::persistentDataPath());
    ASSERT_EQ(other.state(), Engine::FolderLock::State::Held);
    // Taken after the lock, so anything the lock itself puts in the folder is on both sides of the
    // final comparison.
    const auto before = Snapshot(Engine::Storage::persistentDataPath());
    Build();
    ASSERT_TRUE(manager().dataFolderInUse());
    EXPECT_EQ(manager().gameDataManager, nullptr);
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "Data folder in use by another running copy : " +
                                                           Engine::Storage::persistentDataPath().string()));
    // The popup is waited for, then two more frames give a view the chance to open before the test
    // checks that none did.
    ASSERT_TRUE(backend().RunUntil([] { return VyrPopupManager::currentlyShownPopupNumber() == 1; }, 20));
    backend().RunFrames(2);
    EXPECT_EQ(selection().activeView(), nullptr) << "no view opens over a folder in use";

    const auto popups = Engine::FindObjectsOfType<VyrPopupBase>();
    ASSERT_EQ(popups.size(), 1u);
    VyrPopupBase& popup = *popups[0];
    const Texts& texts = ApplicationManager::txt();
    EXPECT_EQ(Must(popup._titleText.get()).text(), Wording(texts.dataFolderInUseTitle()));
    EXPECT_EQ(Must(popup._mainText.get()).text(), Wording(texts.dataFolderInUse()));
    EXPECT_EQ(localization().selectedLocale().name, Texts::FRENCH_LANGUAGE);
    // False before the tap and true one frame after it: the app waits for the player's answer
    // instead of quitting by itself.
    EXPECT_FALSE(manager().world().quitRequested());
    TapOn(Must(popup.GetButton(0)).element());
    backend().RunFrame();
    EXPECT_TRUE(manager().world().quitRequested());
    // Compared last, so that the popup and the request to quit are covered as well.
    EXPECT_EQ(Snapshot(Engine::Storage::persistentDataPath()), before);
}

TEST_F(DataFolderLockTest, TheFirstCopyHoldsTheFolderWhileItRuns) {
    Build();
    EXPECT_FALSE(manager().dataFolderInUse());
    EXPECT_NE(manager().gameDataManager, nullptr);
    // A temporary lock that lives for this one statement: it reports the app's hold without
    // keeping anything for the check after Close().
    EXPECT_EQ(Engine::FolderLock(Engine::Storage::persistentDataPath()).state(), Engine::FolderLock::State::InUse);
    Close();
    EXPECT_EQ(Engine::FolderLock(Engine::Storage::persistentDataPath()).state(), Engine::FolderLock::State::Held);
}

// ---- two real processes of the app ----

bool WaitFor(const std::function<bool()>& condition) {
    // The condition is tested before each sleep, so one already true costs no delay. 1000 rounds
    // of 20 ms give up after about 20 seconds, plus the time the condition itself takes.
    for (int i = 0; i < 1000; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

TEST(DataFolderLockProcessTest, ASecondRunningAppOnTheSameFolderSaysSoAndChangesNothing) {
    RUN_AS_NON_ROOT();
    TempFolder data, config, home, logs;
    // These replace variables of the same name inherited from the test's own environment, so the
    // device language and the folders do not depend on who runs the test.
    const std::map<std::string, std::string> env = {{"HOME", home.path().string()},
                                                    {"NOCTAVIS_CONFIG_DIR", config.path().string()},
                                                    {"LC_ALL", "en_GB.UTF-8"}, {"NOCTAVIS_HEADLESS", "1"}};
    const std::vector<std::string> args = {"--headless", "--data-dir", data.path().string()};
    const std::filesystem::path characters = data / GameDataManager::CHARACTER_FOLDER;

    // The large frame count keeps the first copy alive while the others start. The other runs
    // leave it out, as they have to end by themselves for Wait() to return.
    std::vector<std::string> longRun = args;
    longRun.insert(longRun.end(), {"--frames", "1000000"});
    AppProcess first(longRun, env, logs / "first");
    ASSERT_TRUE(first.started());
    // Loaded once its last folder is read; from then on it writes nothing by itself.
    ASSERT_TRUE(WaitFor([&] {
        // The log is read afresh at each poll because the process is still writing it; a file that
        // cannot be read yet counts as empty.
        return FileText(logs / "first").value_or("").find("Reading files from : " + characters.string()) !=
               std::string::npos;
    }));
    // Tried from the test's own process, so the hold seen here is the first copy's. It is checked
    // before the snapshot that the refused copies are measured against.
    ASSERT_EQ(Engine::FolderLock(data.path()).state(), Engine::FolderLock::State::InUse);
    const auto before = Snapshot(data.path());

    Engine::Localization localization(Engine::AssetPath::Of("strings"));
    const Texts texts;
    // Builds the expected message from the app's own string files, so a reworded text does not
    // break the test. The language must be one that FindLocale knows, since its result is
    // dereferenced at once.
    auto wording = [&](const char* language) {
        return localization.GetString(texts.dataFolderInUse(), *localization.FindLocale(language));
    };
    {
        AppProcess second(args, env, logs / "second");
        ASSERT_TRUE(second.started());
        // 3 is the exit code of a refused start. A crash could not be mistaken for it, as Wait()
        // returns 128 or more for a process ended by a signal.
        EXPECT_EQ(second.Wait(), 3);
        const std::string errors = FileText(logs / "second").value_or("");
        EXPECT_NE(errors.find(wording(Texts::ENGLISH_LANGUAGE) + "\n"), std::string::npos) << errors;
        EXPECT_NE(errors.find("Data folder in use by another running copy : " + data.path().string()),
                  std::string::npos);
    }
    {
        // The player's language: the saved choice, here French on an English device.
        ASSERT_TRUE(Engine::Storage::WriteFileAtomic(config / Engine::PlayerPrefs::FILE_NAME,
                                                     "NoctavisTools preferences 1\ns\tSAVED_LANGUAGE\tFrench (fr)\n"));
        // The environment still says en_GB, so French wording can only come from the preference
        // just written. The English run had to come first, because both use the same config
        // folder.
        AppProcess french(args, env, logs / "french");
        EXPECT_EQ(french.Wait(), 3);
        const std::string errors = FileText(logs / "french").value_or("");
        EXPECT_NE(errors.find(wording(Texts::FRENCH_LANGUAGE) + "\n"), std::string::npos) << errors;
    }
    // Covers both refused copies. The preference file went to the config folder, so it does not
    // count as a change here.
    EXPECT_EQ(Snapshot(data.path()), before);

    // Killed, the first copy leaves the folder free for the next one.
    first.Kill();
    // Returns only once the process is gone, so the next copy cannot start while the lock is still
    // held. The result, 128 + 9 = 137 for SIGKILL, is not checked.
    first.Wait();
    AppProcess next(args, env, logs / "next");
    EXPECT_EQ(next.Wait(), 0) << FileText(logs / "next").value_or("");
}

}  // namespace
}  // namespace NoctavisTools::Testing
