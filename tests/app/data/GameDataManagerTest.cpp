// The data store on real files: loading, numbering, every change and its file.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/data/GameDataManager.h"
#include "tests/app/data/RollAccess.h"
#include "tests/app/data/StoreFixture.h"
#include "tests/engine/services/NonRootRun.h"
#include "vyrspace/json/VyrJson.h"

namespace NoctavisTools {
namespace {

using Engine::LogLevel;

// Paths given to the helpers of StoreFixture are relative to the test's data folder, and
// ErrorCount without an argument counts every logged error.
class GameDataManagerTest : public StoreFixture {};

// The tree is compared whole, so a settings or theme file written on a first start would fail
// here. The defaults exist in memory only until something is saved.
TEST_F(GameDataManagerTest, FirstStartMakesTheFoldersAndWritesNothing) {
    const auto store = Load();
    EXPECT_EQ(Tree(), (std::vector<std::string>{"Application", "Characters", "Theme"}));
    const auto themes = store->GenerateThemeDataList();
    // The four built-in themes come first in the list, so later tests expect five once one user
    // theme has loaded.
    ASSERT_EQ(themes.size(), 4u);
    EXPECT_EQ(themes[0]->name, "RedAndBlack");
    EXPECT_EQ(themes[3]->name, "BlueAndYellow");
    EXPECT_EQ(store->GetApplicationTheme(), "RedAndBlack.json");
    EXPECT_TRUE(store->GenerateCharacterDataList().empty());
    EXPECT_TRUE(_log.Contains(LogLevel::Info, "Reading files from : " + Path("Theme").string() + "/"));
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(GameDataManagerTest, SettingsNamingAMissingThemeAreRepairedAndWritten) {
    Put("Application/applicationData.json", SettingsFile("Gone.json"));
    std::vector<std::string> activated;
    GameDataManager store;
    // The listener is set before loading because the active theme is announced during the load.
    // The single entry expected below shows that the missing theme is not announced before its
    // replacement.
    store.SetActiveThemeListener([&](const std::shared_ptr<ThemeData>& theme) { activated.push_back(theme->name); });
    store.InitializeDataFromFile();
    EXPECT_EQ(store.GetApplicationTheme(), "RedAndBlack.json");
    // The repair must reach the file and not just the memory, or the next start would meet the
    // missing theme again.
    EXPECT_NE(Get("Application/applicationData.json").find(R"("activeTheme":"RedAndBlack.json")"), std::string::npos);
    EXPECT_EQ(activated, std::vector<std::string>{"RedAndBlack"});
    EXPECT_TRUE(_log.Contains("ApplicationData applicationData updated with path : " + Path("Application").string() +
                              "/applicationData.json"));
}

TEST_F(GameDataManagerTest, StoredSettingsAndTheirThemeLoad) {
    Put("Theme/Mine.json", ThemeFile("Mine"));
    Put("Application/applicationData.json", SettingsFile("Mine.json"));
    // The text is kept to show that settings in good order are not written again by a load. Only a
    // repair, as in the test above, writes at this point.
    const std::string before = Get("Application/applicationData.json");
    std::vector<std::string> activated;
    GameDataManager store;
    store.SetActiveThemeListener([&](const std::shared_ptr<ThemeData>& theme) { activated.push_back(theme->name); });
    store.InitializeDataFromFile();
    EXPECT_EQ(store.GetApplicationTheme(), "Mine.json");
    EXPECT_EQ(activated, std::vector<std::string>{"Mine"});
    // User themes are listed after the built-in ones, so the last entry is the stored one.
    EXPECT_EQ(store.GenerateThemeDataList().back()->name, "Mine");
    EXPECT_EQ(Get("Application/applicationData.json"), before);
}

// Each decoy fails for its own reason: wrong extension, blank content, another record type, a
// folder named like a record, and a theme file under a built-in name. None of them may log an
// error.
TEST_F(GameDataManagerTest, LoadingSkipsWhatIsNotOursQuietly) {
    Put("Characters/Ann.json", CharacterFile("Ann"));
    Put("Characters/Ann.txt", CharacterFile("Text"));
    Put("Characters/Blank.json", " \n\t");
    Put("Characters/Theme.json", ThemeFile("NotACharacter"));
    Put("Characters/Sub.json/Inner.json", CharacterFile("Inner"));
    // The file takes the name of a built-in theme. The built-in must win, which the font and
    // colour checks below confirm.
    Put("Theme/RedAndBlack.json", ThemeFile("Impostor"));
    Put("Theme/Mine.json", ThemeFile("Mine"));
    const auto store = Load();
    const auto characters = store->GenerateCharacterDataList();
    ASSERT_EQ(characters.size(), 1u);
    EXPECT_EQ(characters[0]->name, "Ann");
    // Four built-in themes and Mine make five; the file under the built-in name adds no entry.
    ASSERT_EQ(store->GenerateThemeDataList().size(), 5u);
    EXPECT_EQ(store->GetThemeData("RedAndBlack")->mainFont, FontKey::V5Text);
    EXPECT_EQ(store->GetThemeData("RedAndBlack")->primaryColor, ThemeData::RedAndBlackTheme().primaryColor);
    EXPECT_EQ(ErrorCount(), 0u);
}

// Files are read one after another into one buffer: a short or blank file after a large
// one reads as itself, a file larger than the buffer reads whole, and a pipe named like
// a record is passed over instead of blocking the load.
TEST_F(GameDataManagerTest, EachFileReadsAsItselfWhateverCameBefore) {
    // The letters A to F set the order of the files, so the blank and the short one come after the
    // large one and would show any bytes left over from it.
    const std::string longName(300 * 1024, 'x');
    Put("Characters/A Big.json", CharacterFile(longName));
    Put("Characters/B Blank.json", "");
    Put("Characters/C Short.json", CharacterFile("Bo"));
    // The closing brace is missing, so this file must give the only error of the test. Bytes of an
    // earlier file must not be parsed as its tail.
    Put("Characters/D Cut.json", R"({"dataType":"Character")");
    // Opening a pipe for reading waits until something opens it for writing. Nothing here does, so
    // a load that opened it would hang the test.
    ASSERT_EQ(::mkfifo(Path("Characters/E Pipe.json").c_str(), 0600), 0);
    Put("Characters/F Last.json", CharacterFile("Ann"));

    const auto store = Load();
    const auto characters = store->GenerateCharacterDataList();
    ASSERT_EQ(characters.size(), 3u);
    EXPECT_EQ(characters[0]->name, longName);
    EXPECT_EQ(characters[1]->name, "Bo");
    EXPECT_EQ(characters[2]->name, "Ann");
    // The blank file and the pipe are passed over without an error, which leaves the cut file
    // alone in the count.
    EXPECT_EQ(ErrorCount(), 1u);
    EXPECT_EQ(ErrorCount(Path("Characters/D Cut.json").string()), 1u);
}

// A damaged file must log one error with its path, stay byte for byte as it was and not stop the
// load of the files around it.
TEST_F(GameDataManagerTest, AnUnreadableFileIsSkippedAndKeptWhileTheOthersLoad) {
    const std::vector<std::pair<std::string, std::string>> damaged = {
        {"Characters/Cut.json", R"({"saveVersion":1,"dataType":"Character","characterType":"Kind)"},
        {"Characters/List.json", "[1,2,3]"},
        // Read as null at its place, the bad escape would lose the name at the next save.
        {"Characters/Escape.json", CharacterFile(R"(Ann\u00zzie)")},
        {"Theme/Escape.json", ThemeFile(R"(Dusk\uD83)")},
        {"Characters/Shape.json",
         R"({"dataType":"Character","characterType":"Kindred","name":"S","kAttributes":"none"})"},
        {"Characters/Rating.json",
         R"({"dataType":"Character","characterType":"Kindred","name":"R","kAttributes":{"WITS":"lots"}})"},
        // Defaults in place of the missing ratings would be saved over the sheet.
        {"Characters/NoRatings.json", R"({"dataType":"Character","characterType":"Kindred","name":"N"})"},
        {"Characters/NullRatings.json",
         R"({"dataType":"Character","characterType":"Kindred","name":"N","kAttributes":null,"kSkills":null,)"
         R"("kDisciplines":{},"backgrounds":{}})"},
        {"Characters/StatRoll.json",
         R"({"dataType":"Character","characterType":"Kindred","name":"S","kAttributes":{},"kSkills":{},)"
         R"("kDisciplines":{},"backgrounds":{},"favRollDatas":{"Punch":{"favRollType":"CharacterStats"}}})"},
        {"Theme/BadColour.json",
         R"({"dataType":"Theme","applicationThemeType":"AppTheme","name":"B","errors":["a","b","c","d"]})"},
    };
    for (const auto& [file, text] : damaged) Put(file, text);
    // Ann and Zed stand before and after the damaged characters by name, so a load that gave up at
    // the first bad file would lose Zed.
    Put("Characters/Ann.json", CharacterFile("Ann"));
    Put("Characters/Zed.json", CharacterFile("Zed"));
    Put("Theme/Mine.json", ThemeFile("Mine"));

    const auto store = Load();
    const auto characters = store->GenerateCharacterDataList();
    ASSERT_EQ(characters.size(), 2u);
    EXPECT_EQ(characters[0]->name, "Ann");
    EXPECT_EQ(characters[1]->name, "Zed");
    // The four built-in themes and Mine; the two damaged theme files add nothing.
    EXPECT_EQ(store->GenerateThemeDataList().size(), 5u);
    for (const auto& [file, text] : damaged) {
        EXPECT_EQ(ErrorCount(Path(file).string()), 1u) << file;
        // Loading must not repair or rewrite a file it could not read, since its text may still be
        // of use to its owner.
        EXPECT_EQ(Get(file), text) << file;
    }
    // The damaged names stay taken: a new character never writes over one.
    ASSERT_TRUE(store->AddKindredData(NewCharacter("Cut"), true));
    EXPECT_TRUE(Exists("Characters/Cut2.json"));
}

// A record file over 16 MB is skipped unread, with its size in the error; one of
// exactly 16 MB still loads.
TEST_F(GameDataManagerTest, RecordFilesOverSixteenMegabytesAreSkippedUnread) {
    // 16 * 1024 * 1024 is 16777216, so LIMIT + 1 gives the 16777217 bytes expected in the messages
    // below.
    constexpr size_t LIMIT = 16 * 1024 * 1024;
    // Padding leaves the JSON valid, so the size alone decides between the file at the limit and
    // the ones a byte over it.
    auto padded = [](std::string text, size_t size) {
        text.resize(size, ' ');  // white space after the root value is not read
        return text;
    };
    Put("Characters/Edge.json", padded(CharacterFile("Edge"), LIMIT));
    Put("Characters/Over.json", padded(CharacterFile("Over"), LIMIT + 1));
    Put("Application/applicationData.json", padded(SettingsFile("RedAndBlack.json"), LIMIT + 1));
    Put("Theme/Huge.json", "");
    // Growing an empty file this way gives it a size of 1073741824 bytes without writing them,
    // which keeps the test quick and light on disk space.
    std::filesystem::resize_file(Path("Theme/Huge.json"), uint64_t{1} << 30);  // sparse

    const auto store = Load();
    ASSERT_EQ(store->GenerateCharacterDataList().size(), 1u);
    EXPECT_EQ(store->GenerateCharacterDataList()[0]->name, "Edge");
    EXPECT_EQ(store->GenerateThemeDataList().size(), 4u);
    EXPECT_EQ(
        ErrorCount(Path("Characters/Over.json").string() + " (it holds 16777217 bytes, over the limit of 16777216)"),
        1u);
    EXPECT_EQ(ErrorCount(Path("Theme/Huge.json").string() + " (it holds 1073741824 bytes, over the limit of 16777216)"),
              1u);
    EXPECT_EQ(std::filesystem::file_size(Path("Characters/Over.json")), LIMIT + 1);
    EXPECT_EQ(std::filesystem::file_size(Path("Theme/Huge.json")), uint64_t{1} << 30);
    // The settings are kept aside whole, as any settings that cannot be read.
    EXPECT_EQ(ErrorCount("it holds 16777217 bytes"), 2u);
    // The name of the kept file ends in a suffix that the test does not know, so it is found by
    // its prefix. Its full size shows that it was moved and not cut.
    bool keptAside = false;
    for (const auto& name : Tree())
        if (name.starts_with("Application/applicationData.json.damaged-"))
            keptAside = std::filesystem::file_size(Path(name)) == LIMIT + 1;
    EXPECT_TRUE(keptAside);
    EXPECT_EQ(ErrorCount(), 3u);
}

// Null is accepted where a default loses nothing: the theme, the character and the settings below
// all load.
TEST_F(GameDataManagerTest, NullValuesThatWouldCrashAReaderTakeDefaults) {
    Put("Theme/NoName.json", R"({"dataType":"Theme","applicationThemeType":"AppTheme","name":null})");
    // The ratings are empty dictionaries and not null, because null ratings make the whole file
    // unreadable, as AnUnreadableFileIsSkippedAndKeptWhileTheOthersLoad shows.
    Put("Characters/Nulls.json",
        R"({"dataType":"Character","characterType":"Kindred","name":null,"kAttributes":{},"kSkills":{},)"
        R"("kDisciplines":{},"backgrounds":{},"health":null,)"
        R"("characterColor":{"colorName":"CUSTOM","colors":null},"favRollDatas":{"x":null}})");
    Put("Application/applicationData.json",
        R"({"dataType":"Application","applicationType":"NoctavisTools","activeTheme":null})");
    const auto store = Load();
    // The theme with a null name counts as the fifth, so it is loaded and not skipped.
    EXPECT_EQ(store->GenerateThemeDataList().size(), 5u);
    EXPECT_EQ(store->GetApplicationTheme(), "RedAndBlack.json");
    ASSERT_EQ(store->GenerateCharacterDataList().size(), 1u);
    // The null list has become an empty one that can be dereferenced, so readers of the colours
    // need no null check.
    EXPECT_TRUE(store->GenerateCharacterDataList()[0]->characterColor.colors->empty());
    EXPECT_FALSE(Exists("Application/applicationData.json.damaged"));
}

TEST_F(GameDataManagerTest, DamagedSettingsAreMovedAsideBeforeDefaultsAreWritten) {
    // The text is valid JSON with a number where the dice colour belongs, so it is the reading of
    // the record that fails and not the parsing.
    const std::string damaged = R"({"dataType":"Application","applicationType":"NoctavisTools","defaultDiceColor":7})";
    Put("Application/applicationData.json", damaged);
    const auto store = Load();
    std::vector<std::string> kept;
    for (const auto& name : Tree())
        if (name.starts_with("Application/applicationData.json.damaged-")) kept.push_back(name);
    // Exactly one file is kept aside, and it still holds the damaged text unchanged.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(Get(kept[0]), damaged);
    // The error names the kept file, so that its owner can find it.
    EXPECT_EQ(ErrorCount(Path(kept[0]).string()), 1u);
    EXPECT_EQ(store->GetApplicationDiceData().normalDiceColor.colorName, "White");

    // The first save after the damage is the critical moment: it must make a new settings file and
    // leave the kept one alone.
    ASSERT_TRUE(store->SetUsePlayerDiceSlider(true, true));
    EXPECT_EQ(Get(kept[0]), damaged);
    EXPECT_NE(Get("Application/applicationData.json").find(R"("usePlayerDiceSlider":true)"), std::string::npos);
}

// Settings that are there but cannot be read must not pass for missing ones, which
// the next save would replace with defaults.
TEST_F(GameDataManagerTest, SettingsThatCannotBeReadAreMovedAside) {
    // Permission bits do not hold root back, so as root the file would still be readable and the
    // test would prove nothing.
    RUN_AS_NON_ROOT();
    Put("Theme/Mine.json", ThemeFile("Mine"));
    const std::string saved = SettingsFile("Mine.json");
    Put("Application/applicationData.json", saved);
    // Mode 0 is set after the file is written, so the load finds a file that exists but cannot be
    // opened.
    ASSERT_EQ(::chmod(Path("Application/applicationData.json").c_str(), 0), 0);
    const auto store = Load();
    // The theme Mine has loaded, but the choice of it sits in the unreadable settings, so the
    // default theme is active.
    EXPECT_EQ(store->GetApplicationTheme(), "RedAndBlack.json");
    std::string kept;
    // Renaming a file needs write access to its folder and none to the file itself, which is why
    // an unreadable file can still be moved aside.
    for (const auto& name : Tree())
        if (name.starts_with("Application/applicationData.json.damaged-")) kept = name;
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(ErrorCount("Could not read file : " + Path("Application/applicationData.json").string() +
                         " (cannot open it: Permission denied); default settings used, the file was kept as : " +
                         Path(kept).string()),
              1u);
    ASSERT_TRUE(store->SetUsePlayerDiceSlider(true, true));
    // The rename kept mode 0, so the test has to restore access before it can compare the text.
    ASSERT_EQ(::chmod(Path(kept).c_str(), 0600), 0);
    EXPECT_EQ(Get(kept), saved);
    // The save after the move must succeed without adding an error to the one from loading.
    EXPECT_EQ(ErrorCount(), 1u);
}

// Where they cannot even be moved aside, no settings write happens for the rest of the
// run, even once the folder can be written again.
TEST_F(GameDataManagerTest, SettingsThatCannotBeReadOrMovedAreNeverWrittenOver) {
    RUN_AS_NON_ROOT();
    const std::string saved = SettingsFile("Gone.json");  // would be repaired and written
    Put("Application/applicationData.json", saved);
    // The two modes block different steps: 0 on the file stops the reading, and 0500 on the folder
    // stops the rename that would move it aside.
    ASSERT_EQ(::chmod(Path("Application/applicationData.json").c_str(), 0), 0);
    ASSERT_EQ(::chmod(Path("Application").c_str(), 0500), 0);
    const auto store = Load();
    EXPECT_EQ(ErrorCount("it could not be moved aside (Permission denied) and will not be written over"), 1u);
    // The folder can be written again from here, so the file system no longer stands in the way
    // and the refusals below come from the store itself.
    ASSERT_EQ(::chmod(Path("Application").c_str(), 0700), 0);
    // Three different kinds of settings change are tried. Each must return false and log the same
    // error once, which gives the count of three.
    EXPECT_FALSE(store->SetUsePlayerDiceSlider(true, true));
    EXPECT_FALSE(store->AddOrEditFavRollData("Six", std::make_unique<FavFixedRollData>(6), false, true));
    EXPECT_FALSE(store->SetApplicationTheme(*store->GetThemeData("BlueAndYellow"), true));
    EXPECT_EQ(ErrorCount("Could not write file : " + Path("Application/applicationData.json").string() +
                         " (it holds settings that could not be read)"),
              3u);
    EXPECT_FALSE(_log.Contains("updated with path"));
    // Access is restored only to read the file back; the saved text must be intact.
    ASSERT_EQ(::chmod(Path("Application/applicationData.json").c_str(), 0600), 0);
    EXPECT_EQ(Get("Application/applicationData.json"), saved);
    // The whole tree is compared to show that the refused writes left neither a moved copy nor a
    // temporary file.
    EXPECT_EQ(Tree(),
              (std::vector<std::string>{"Application", "Application/applicationData.json", "Characters", "Theme"}));
}

// A record file that cannot be read is skipped with one error, kept, and keeps its name.
TEST_F(GameDataManagerTest, ARecordFileThatCannotBeReadIsSkippedAndKept) {
    // Root would read the file in spite of its mode, and nothing would be skipped.
    RUN_AS_NON_ROOT();
    Put("Characters/Ann.json", CharacterFile("Ann"));
    ASSERT_EQ(::chmod(Path("Characters/Ann.json").c_str(), 0), 0);
    const auto store = Load();
    EXPECT_TRUE(store->GenerateCharacterDataList().empty());
    EXPECT_EQ(ErrorCount("Could not read file : " + Path("Characters/Ann.json").string() +
                         " (cannot open it: Permission denied), file skipped"),
              1u);
    // The skipped record is in no list, yet its file name still counts as taken, so the new Ann
    // goes to Ann2.json.
    ASSERT_TRUE(store->AddKindredData(NewCharacter("Ann"), true));
    EXPECT_TRUE(Exists("Characters/Ann2.json"));
    // The mode is restored so that the test can read the file and see that the new character did
    // not touch it.
    ASSERT_EQ(::chmod(Path("Characters/Ann.json").c_str(), 0600), 0);
    EXPECT_EQ(Get("Characters/Ann.json"), CharacterFile("Ann"));
}

// Well-formed JSON with a foreign data type is treated like damaged settings. It is moved aside at
// loading, and no settings file takes its place until something is saved.
TEST_F(GameDataManagerTest, SettingsOfAnotherKindAreKeptToo) {
    Put("Application/applicationData.json", R"({"dataType":"Something","applicationType":"Else"})");
    const auto store = Load();
    EXPECT_FALSE(Exists("Application/applicationData.json"));
    const auto tree = Tree();
    EXPECT_EQ(std::count_if(tree.begin(), tree.end(),
                            [](const std::string& n) { return n.find(".damaged-") != std::string::npos; }),
              1);
}

// The numbers skip both files on disk and records in memory. The Anns become Ann, Ann3 and Ann4,
// since Ann2.json stands in the folder although it is no character.
TEST_F(GameDataManagerTest, CharactersAreNumberedPastStoredAndListedNames) {
    Put("Characters/Ann2.json", R"({"dataType":"Other"})");
    const auto store = Load();
    ASSERT_TRUE(store->AddKindredData(NewCharacter("Ann"), true));
    ASSERT_TRUE(store->AddKindredData(NewCharacter("Ann"), true));
    // This one stays in memory: Ann4.json is its key in the store, but no file of that name may
    // appear.
    ASSERT_TRUE(store->AddKindredData(NewCharacter("Ann"), false));
    // Nothing in this name can be used in a file name, so the record falls back to Character.json.
    ASSERT_TRUE(store->AddKindredData(NewCharacter("?!"), true));
    EXPECT_TRUE(Exists("Characters/Ann.json"));
    EXPECT_TRUE(Exists("Characters/Ann3.json"));
    EXPECT_FALSE(Exists("Characters/Ann4.json"));
    EXPECT_TRUE(Exists("Characters/Character.json"));
    EXPECT_EQ(Get("Characters/Ann2.json"), R"({"dataType":"Other"})");
    EXPECT_NE(store->GetCharacterData("Ann4.json"), nullptr);
    // The number belongs to the file name only; the character keeps the name it was given.
    EXPECT_EQ(store->GetCharacterData("Ann4.json")->name, "Ann");
    EXPECT_TRUE(_log.Contains(LogLevel::Info,
                              "Kindred Ann3 written with path : " + Path("Characters").string() + "/Ann3.json"));
    // The file must hold exactly the serialized form of the record in the store.
    EXPECT_EQ(Get("Characters/Ann.json"),
              VyrSpace::VyrJson::Serialize(store->GetCharacterData("Ann.json")->ToDictionary(), false));
}

// Whatever stands under a name in the folder takes it: a folder, a dangling link, a pipe.
TEST_F(GameDataManagerTest, NumberingCountsEveryEntryOfTheFolderAsTaken) {
    // This call also makes the Characters folder. Theme is made by hand below because the links
    // need their parent folders before the store has loaded.
    std::filesystem::create_directories(Path("Characters/Ann.json/inside"));
    std::filesystem::create_directories(Path("Theme"));
    // The target does not exist. A check that follows links would report the name as free, so the
    // entry itself has to be looked at.
    std::filesystem::create_symlink(Path("Characters/Gone.json"), Path("Characters/Ann2.json"));
    ASSERT_EQ(::mkfifo(Path("Characters/Ann3.json").c_str(), 0600), 0);
    // The same is tried for themes, with a link that leads to a folder.
    std::filesystem::create_directory_symlink(Path("Characters/Ann.json"), Path("Theme/Mine.json"));
    const auto store = Load();
    EXPECT_TRUE(store->GenerateCharacterDataList().empty());
    ASSERT_TRUE(store->AddKindredData(NewCharacter("Ann"), true));
    // A folder, a link and a pipe hold Ann, Ann2 and Ann3, so the new character gets the fourth
    // name.
    EXPECT_NE(store->GetCharacterData("Ann4.json"), nullptr);
    EXPECT_TRUE(std::filesystem::is_regular_file(Path("Characters/Ann4.json")));
    auto mine = std::make_shared<ThemeData>(ThemeData::BlueAndYellowTheme());
    mine->name = "Mine";
    ASSERT_TRUE(store->AddThemeData(mine, true));
    // Mine.json is a link in the way, so numbering moves on to Mine2.json.
    EXPECT_TRUE(std::filesystem::is_regular_file(Path("Theme/Mine2.json")));
    // Nothing that stood in the way was touched.
    EXPECT_TRUE(std::filesystem::is_directory(Path("Characters/Ann.json/inside")));
    // is_symlink looks at the link itself, so it holds even though the target is missing. A link
    // replaced by a regular file would fail here.
    EXPECT_TRUE(std::filesystem::is_symlink(Path("Characters/Ann2.json")));
    EXPECT_TRUE(std::filesystem::is_fifo(Path("Characters/Ann3.json")));
    EXPECT_TRUE(std::filesystem::is_symlink(Path("Theme/Mine.json")));
    EXPECT_EQ(ErrorCount(), 0u);
}

// New names get a space for a tab or a line break; files stored under such names keep
// loading and saving under their own names.
TEST_F(GameDataManagerTest, WhiteSpaceInNamesBecomesASpaceAndStoredNamesStay) {
    // The file name holds a real tab, while the raw string holds a backslash and a t, which the
    // JSON parser turns into a tab.
    Put("Characters/Old\tTab.json", CharacterFile(R"(Old\tTab)"));
    Put("Theme/Dusk\nNight.json", ThemeFile(R"(Dusk\nNight)"));
    const auto store = Load();
    const auto old = store->GetCharacterData("Old\tTab.json");
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->name, "Old\tTab");
    old->title = "Kept";
    // A stored record is saved under the key it was loaded with. Cleaning its name again would
    // write a second file and leave the old one stale.
    ASSERT_TRUE(store->EditKindredData(*old, true));
    EXPECT_NE(Get("Characters/Old\tTab.json").find(R"("title":"Kept")"), std::string::npos);
    EXPECT_TRUE(store->ExistThemeWithFileName("Dusk\nNight.json"));

    // The name is cleaned before it is compared, so this becomes Old Tab.json and does not clash
    // with the stored file that has a tab.
    ASSERT_TRUE(store->AddKindredData(NewCharacter("Old\tTab"), true));
    ASSERT_TRUE(store->AddKindredData(NewCharacter("Ann\nMarie\t"), true));
    // The trailing tab of the second name becomes a space before the extension. In the sorted tree
    // a tab comes before a space, hence the order of the two Old files.
    EXPECT_EQ(Tree(), (std::vector<std::string>{"Application", "Characters", "Characters/Ann Marie .json",
                                                "Characters/Old\tTab.json", "Characters/Old Tab.json", "Theme",
                                                "Theme/Dusk\nNight.json"}));
}

// Names up to the file system's limit, made by an older numbering or by hand, load and save.
TEST_F(GameDataManagerTest, AFileUnderTheLongestNameLoadsAndSavesAgain) {
    // 250 letters and the five of the extension make 255 bytes, the usual limit for one file name.
    // A temporary name made by adding to it could not be created.
    const std::string file = "Characters/" + std::string(250, 'L') + ".json";
    Put(file, CharacterFile("Long"));
    const auto store = Load();
    ASSERT_EQ(store->GenerateCharacterDataList().size(), 1u);
    const auto character = store->GenerateCharacterDataList()[0];
    character->title = "Saved";
    ASSERT_TRUE(store->EditKindredData(*character, true));
    EXPECT_NE(Get(file).find(R"("title":"Saved")"), std::string::npos);
    EXPECT_EQ(ErrorCount(), 0u);
}

// Only names that start with .noctavis- and end with .tmp are removed, in all three folders. Other
// hidden files may belong to the user.
TEST_F(GameDataManagerTest, LoadingRemovesTheTemporaryFilesOfInterruptedWritesOnly) {
    Put("Characters/Ann.json", CharacterFile("Ann"));
    Put("Characters/.noctavis-41-0.tmp", CharacterFile("An"));
    Put("Theme/.noctavis-41-1.tmp", ThemeFile("Mi"));
    Put("Application/.noctavis-41-2.tmp", SettingsFile("RedAndBl"));
    // The extension makes this a record and not a temporary file, so it stays and is loaded as the
    // second character.
    Put("Characters/.noctavis-41-0.tmp.json", CharacterFile("Hidden"));
    Put("Characters/.hidden", "a user's own file");
    const auto store = Load();
    EXPECT_EQ(Tree(), (std::vector<std::string>{"Application", "Characters", "Characters/.hidden",
                                                "Characters/.noctavis-41-0.tmp.json", "Characters/Ann.json", "Theme"}));
    const LogLevel info = LogLevel::Info;
    for (const char* file :
         {"Characters/.noctavis-41-0.tmp", "Theme/.noctavis-41-1.tmp", "Application/.noctavis-41-2.tmp"})
        EXPECT_EQ(_log.Count("Removed temporary file of an interrupted write : " + Path(file).string(), &info), 1u)
            << file;
    // The total shows that no removal was logged beyond the three checked in the loop.
    EXPECT_EQ(_log.Count("Removed temporary file"), 3u);
    EXPECT_EQ(store->GenerateCharacterDataList().size(), 2u);
    EXPECT_EQ(ErrorCount(), 0u);
}

// The names try path separators, parent folders, an embedded zero byte, excess length and
// characters outside ASCII. Each must still give a record, stored directly in Characters.
TEST_F(GameDataManagerTest, HostileNamesStayInsideTheirFolder) {
    const auto store = Load();
    // The explicit length 4 keeps the zero byte, which would otherwise end the string. The literal
    // before evil is split because the e would be read as one more digit of the hex escape.
    for (const std::string& name :
         {std::string("../x"), std::string("a/b"), std::string("NUL\0", 4), std::string(300, 'n'),
          std::string("\xE2\x80\x8F"
                      "evil\xE2\x80\xAEgpj.exe"),
          std::string("/etc/passwd"), std::string(".."), std::string("~")})
        ASSERT_TRUE(store->AddKindredData(NewCharacter(name), true)) << name;
    for (const std::string& entry : Tree()) {
        EXPECT_TRUE(entry == "Application" || entry == "Characters" || entry == "Theme" ||
                    entry.starts_with("Characters/"))
            << entry;
        // A second slash would mean a file in a subfolder. For an entry without any slash, npos +
        // 1 wraps to 0 and the second search finds nothing again.
        EXPECT_EQ(entry.find('/', entry.find('/') + 1), std::string::npos) << entry;
    }
    // This is where the first name would land if its dots were taken as a path.
    EXPECT_FALSE(std::filesystem::exists(Path("../x.json")));
    EXPECT_EQ(store->GenerateCharacterDataList().size(), 8u);
    // A second store reads the folder from scratch, which shows that all eight files have names
    // that the loader accepts and that none overwrote another.
    const auto reloaded = Load();
    EXPECT_EQ(reloaded->GenerateCharacterDataList().size(), 8u);
}

// Deferred characters are read at the first call that needs them, once: a sheet added
// before then is numbered past the stored ones and listed after them.
TEST_F(GameDataManagerTest, DeferredCharactersAreReadAtTheFirstCallThatNeedsThem) {
    Put("Characters/Ann.json", CharacterFile("Ann"));
    const std::string reading = "Reading files from : " + GameDataManager::GetCharacterDirectory();
    GameDataManager store;
    // The three calls take the place of InitializeDataFromFile: themes and settings are read at
    // once, while the characters are only marked for later.
    store.InitializeThemesDataFromFile();
    store.InitializeApplicationDataFromFile();
    store.DeferCharactersLoad();
    // Without this check a store that ignored the deferral and read everything at once would pass
    // the rest of the test.
    EXPECT_FALSE(_log.Contains(reading));

    const auto added = NewCharacter("Ann");
    // Numbering has to know the stored names, so this call sets off the reading and finds Ann
    // taken.
    ASSERT_TRUE(store.AddKindredData(added, true));
    EXPECT_TRUE(Exists("Characters/Ann2.json"));
    // The characters are already in, so this call must neither read the folder again nor replace
    // the list. The single log line at the end depends on it.
    store.LoadDeferredCharacters();
    const auto characters = store.GenerateCharacterDataList();
    ASSERT_EQ(characters.size(), 2u);
    EXPECT_EQ(store.GetCharacterFileName(*characters[0]), "Ann.json");
    // The pointers are compared, not the contents.
    EXPECT_EQ(characters[1], added);  // the very record, still the one edits find
    EXPECT_EQ(_log.Count(reading), 1u);
}

// A record is found by being the very object the store holds, not by its name, so a renamed
// character is still edited and deleted under its first file name.
TEST_F(GameDataManagerTest, EditAndDeleteFindTheRecordItself) {
    const auto store = Load();
    auto ann = NewCharacter("Ann");
    ASSERT_TRUE(store->AddKindredData(ann, true));
    ann->title = "Prince";
    // The new name does not move the file: the edit below goes to Ann.json, and the log names that
    // key.
    ann->name = "Renamed";
    ASSERT_TRUE(store->EditKindredData(*ann, true));
    EXPECT_NE(Get("Characters/Ann.json").find(R"("title":"Prince")"), std::string::npos);
    EXPECT_TRUE(_log.Contains("Kindred Ann.json updated with path : " + Path("Characters").string() + "/Ann.json"));

    // An equal name on another object is not enough: both calls must fail with their own error and
    // leave the stored record as it is.
    const auto copy = NewCharacter("Renamed");
    EXPECT_FALSE(store->EditKindredData(*copy, true));
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "Could not find character 'Renamed' to edit !"));
    EXPECT_FALSE(store->DeleteKindredData(*copy, true));
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "Could not find character 'Renamed' to delete !"));

    ASSERT_TRUE(store->DeleteKindredData(*ann, true));
    EXPECT_FALSE(Exists("Characters/Ann.json"));
    EXPECT_TRUE(_log.Contains("Kindred Ann.json removed at path : " + Path("Characters").string() + "/Ann.json"));
    EXPECT_TRUE(store->GenerateCharacterDataList().empty());
}

TEST_F(GameDataManagerTest, DeletingInMemoryOnlyLeavesTheFileForTheNextStart) {
    Put("Characters/Ann.json", CharacterFile("Ann"));
    const auto store = Load();
    // With false the record leaves the list but its file stays, so the new store loaded below
    // finds it again.
    ASSERT_TRUE(store->DeleteKindredData(*store->GetCharacterData("Ann.json"), false));
    EXPECT_TRUE(store->GenerateCharacterDataList().empty());
    EXPECT_EQ(Load()->GenerateCharacterDataList().size(), 1u);
}

// Adding, editing and deleting each refuse a built-in theme with a message of their own, and no
// file may appear for it.
TEST_F(GameDataManagerTest, BuiltInThemesAreRefused) {
    const auto store = Load();
    // The edit and the delete get the store's own object, so they are refused for being built in
    // and not for being unknown.
    const auto builtIn = store->GetThemeData("RedAndBlack");
    EXPECT_FALSE(store->AddThemeData(std::make_shared<ThemeData>(ThemeData::RedAndBlackTheme()), true));
    EXPECT_FALSE(store->EditThemeData(*builtIn, true));
    EXPECT_FALSE(store->DeleteThemeData(*builtIn, true));
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "Can't Add default Theme ! "));
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "Can't Edit default Theme ! "));
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "Can't Delete default Theme ! "));
    EXPECT_EQ(store->GenerateThemeDataList().size(), 4u);
    EXPECT_FALSE(Exists("Theme/RedAndBlack.json"));
}

TEST_F(GameDataManagerTest, UserThemesAreAddedEditedThroughCopiesAndDeleted) {
    const auto store = Load();
    auto mine = std::make_shared<ThemeData>(ThemeData::BlueAndYellowTheme());
    mine->name = "Mine";
    ASSERT_TRUE(store->AddThemeData(mine, true));
    EXPECT_TRUE(_log.Contains("Theme Mine written with path : " + Path("Theme").string() + "/Mine.json"));
    // The same object cannot be added twice. A different theme of the same name is numbered
    // instead, as FailedAddTest shows.
    EXPECT_FALSE(store->AddThemeData(mine, true));
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "Mine alread exist ! Use Edit instead."));

    std::vector<std::string> activated;
    // The listener is set after the load and the adding, so it records only the activations made
    // below.
    store->SetActiveThemeListener([&](const std::shared_ptr<ThemeData>& theme) { activated.push_back(theme->name); });
    ASSERT_TRUE(store->SetApplicationTheme(*mine, true));
    EXPECT_EQ(store->GetApplicationTheme(), "Mine.json");

    // A theme is edited through a clone, unlike a character, which is changed in place. The store
    // copies the values back into its own record, so the pointer held here sees the new colour.
    ThemeData copy = mine->GetClone();
    // These values have exact binary forms, so they are written as 0.5 and 0.25 without rounding
    // digits and the text can be searched for.
    copy.primaryColor = Engine::Color{0.5f, 0.25f, 1.f, 1.f};
    ASSERT_TRUE(store->EditThemeData(copy, true));
    EXPECT_EQ(mine->primaryColor, copy.primaryColor);
    EXPECT_NE(Get("Theme/Mine.json").find(R"("primaryColor":[0.5,0.25,1,1])"), std::string::npos);
    EXPECT_TRUE(_log.Contains("Theme Mine.json updated with path : " + Path("Theme").string() + "/Mine.json"));
    // The first entry comes from choosing the theme and the second from editing it while active,
    // since whatever shows it must be told to repaint.
    EXPECT_EQ(activated, (std::vector<std::string>{"Mine", "Mine"}));

    ThemeData stranger = ThemeData::BlueAndYellowTheme();
    stranger.name = "Stranger";
    EXPECT_FALSE(store->EditThemeData(stranger, true));
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "Could not find theme 'Stranger' to edit !"));

    // Another theme is made active first, so the deletion does not take away the theme in use.
    ASSERT_TRUE(store->SetApplicationTheme(*store->GetThemeData("RedAndBlack"), true));
    ASSERT_TRUE(store->DeleteThemeData(*mine, true));
    EXPECT_FALSE(Exists("Theme/Mine.json"));
    EXPECT_TRUE(_log.Contains("Theme Mine.json removed at path : " + Path("Theme").string() + "/Mine.json"));
    EXPECT_FALSE(store->ExistThemeWithName("Mine"));
    // The file name takes the extension here, while ExistThemeData below finds the same theme by
    // its bare name.
    EXPECT_TRUE(store->ExistThemeWithFileName("RedAndBlack.json"));
    EXPECT_TRUE(store->ExistThemeData("RedAndBlack"));
}

TEST_F(GameDataManagerTest, FavouriteRollsOfTheSettings) {
    const auto store = Load();
    // The two flags are allowEdit and the write to disk, in that order.
    ASSERT_TRUE(store->AddOrEditFavRollData("Six", std::make_unique<FavFixedRollData>(6), false, true));
    const std::string written = Get("Application/applicationData.json");
    EXPECT_NE(written.find(R"("Six":{"saveVersion":1,"favRollType":"Dices","nbDices":6})"), std::string::npos);

    // With allowEdit false a taken name is refused even though writing is asked for, and the file
    // must keep the roll of six dice.
    EXPECT_FALSE(store->AddOrEditFavRollData("Six", std::make_unique<FavFixedRollData>(2), false, true));
    EXPECT_TRUE(_log.Contains(LogLevel::Error,
                              "A FavRollData with name 'Six'already exist ! if the ovveride is "
                              "intentional, set 'allowEdit' field to true."));
    EXPECT_EQ(Get("Application/applicationData.json"), written);

    // The clone is deep: changing its roll must not reach the store, so a second clone still has
    // six dice.
    auto clone = store->GetFavRollDatasClone();
    RollAs<FavFixedRollData>(clone, "Six").nbDices = 1;
    const FavRollDictionary again = store->GetFavRollDatasClone();
    EXPECT_EQ(RollAs<FavFixedRollData>(again, "Six").nbDices, 6);

    // The file is removed so that its return can be seen. A failed deletion reports the missing
    // name and still writes the settings.
    std::filesystem::remove(Path("Application/applicationData.json"));
    EXPECT_FALSE(store->DeleteFavRollData("Absent", true));
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "No FavRollData with name 'Absent'"));
    EXPECT_TRUE(Exists("Application/applicationData.json"));
}

TEST_F(GameDataManagerTest, AFailedWriteIsReportedAndNotLoggedAsDone) {
    const auto store = Load();
    // A regular file where the folder should be: every write below it fails.
    std::filesystem::remove_all(Path("Characters"));
    Put("Characters", "not a folder");
    // The log is cleared so that only the lines of the failing call are judged, not those from
    // loading.
    _log.Clear();
    // The result, the log and the error must agree: false is returned, no success line appears,
    // and the error names the folder.
    EXPECT_FALSE(store->AddKindredData(NewCharacter("Ann"), true));
    EXPECT_FALSE(_log.Contains("written with path"));
    EXPECT_TRUE(_log.Contains(LogLevel::Error, Path("Characters").string()));

    // The same is done to the settings, which are written by another call into another folder.
    std::filesystem::remove_all(Path("Application"));
    Put("Application", "not a folder");
    _log.Clear();
    EXPECT_FALSE(store->SetUsePlayerDiceSlider(false, true));
    EXPECT_FALSE(_log.Contains("updated with path"));
    EXPECT_TRUE(_log.Contains(LogLevel::Error, Path("Application").string()));
    // The file that stands in the way must not be replaced by the folder the store wanted.
    EXPECT_EQ(Get("Application"), "not a folder");
}

// One kind of record for the failing add. Each call of add makes a new object named Ann, since
// numbering is at stake and not the refusal of a record added twice.
struct FailedAdd {
    const char* kind;
    const char* folder;
    std::function<bool(GameDataManager&, bool writeOnDisk)> add;  // adds a record named Ann
    std::function<size_t(const GameDataManager&)> count;
    const char* logged;  // the success line of the retry
};

// GoogleTest finds this function by its name and prints the kind where it would otherwise print
// the bytes of the struct.
void PrintTo(const FailedAdd& add, std::ostream* out) { *out << add.kind; }

class FailedAddTest : public StoreFixture, public ::testing::WithParamInterface<FailedAdd> {};

// A good add takes Ann.json, then a failing one tries Ann2.json. If that left its record behind,
// the retry would become Ann3, which the last check rules out.
TEST_P(FailedAddTest, LeavesNoRecordAndNoFileAndARetryTakesTheSameName) {
    const FailedAdd& kind = GetParam();
    const auto store = Load();
    // The count starts at 0 for characters and at 4 for themes, so the checks below are relative
    // to it.
    const size_t before = kind.count(*store);
    ASSERT_TRUE(kind.add(*store, true));
    const std::vector<std::string> tree = Tree();

    SetReadOnly(true);
    _log.Clear();
    EXPECT_FALSE(kind.add(*store, true));
    // Only the first add counts. The record whose write failed must not stay in memory, where it
    // would keep its name taken.
    EXPECT_EQ(kind.count(*store), before + 1);
    // The unchanged tree also rules out a temporary file left behind by the failed write.
    EXPECT_EQ(Tree(), tree);
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "Could not write file : " + Path(kind.folder).string() + "/Ann2.json"));
    EXPECT_FALSE(_log.Contains("written with path"));

    SetReadOnly(false);
    ASSERT_TRUE(kind.add(*store, true));
    EXPECT_TRUE(_log.Contains(LogLevel::Info, std::string(kind.logged) + Path(kind.folder).string() + "/Ann2.json"));
    EXPECT_EQ(kind.count(*store), before + 2);
    EXPECT_TRUE(Exists(std::string(kind.folder) + "/Ann2.json"));
    EXPECT_FALSE(Exists(std::string(kind.folder) + "/Ann3.json"));
}

// The last argument names the cases after their kind, so reports show Character and Theme instead
// of numbers.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FailedAddTest,
    ::testing::Values(FailedAdd{"Character", "Characters",
                                [](GameDataManager& store, bool write) {
                                    return store.AddKindredData(StoreFixture::NewCharacter("Ann"), write);
                                },
                                [](const GameDataManager& store) { return store.GenerateCharacterDataList().size(); },
                                "Kindred Ann2 written with path : "},
                      FailedAdd{"Theme", "Theme",
                                [](GameDataManager& store, bool write) {
                                    // A built-in theme is refused as it is, so a copy gets a name
                                    // of its own before it is added.
                                    auto theme = std::make_shared<ThemeData>(ThemeData::BlueAndYellowTheme());
                                    theme->name = "Ann";
                                    return store.AddThemeData(theme, write);
                                },
                                [](const GameDataManager& store) { return store.GenerateThemeDataList().size(); },
                                "Theme Ann2 written with path : "}),
    [](const auto& test) { return std::string(test.param.kind); });

// Unlike a failed add, a failed edit or delete leaves the record in the store, so the caller can
// simply try again.
TEST_F(GameDataManagerTest, AFailedEditOrDeleteKeepsTheFileAndTheRecord) {
    const auto store = Load();
    auto ann = NewCharacter("Ann");
    ASSERT_TRUE(store->AddKindredData(ann, true));
    const std::string written = Get("Characters/Ann.json");

    SetReadOnly(true);
    _log.Clear();
    // The caller changes the shared record itself before saving, so a failed save has nothing to
    // undo and the new title stays in memory.
    ann->title = "Prince";
    EXPECT_FALSE(store->EditKindredData(*ann, true));
    EXPECT_EQ(Get("Characters/Ann.json"), written);
    EXPECT_FALSE(_log.Contains("updated with path"));
    EXPECT_FALSE(store->DeleteKindredData(*ann, true));
    EXPECT_EQ(Get("Characters/Ann.json"), written);
    // The file could not be removed, so the record stays too. Dropping it from the list would
    // bring it back at the next start.
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "Could not delete file : " + Path("Characters").string() + "/Ann.json"));
    EXPECT_FALSE(_log.Contains("removed at path"));
    // Still listed under its key, with the caller's change, so a later save can write it.
    EXPECT_EQ(store->GetCharacterData("Ann.json"), ann);
    EXPECT_EQ(store->GenerateCharacterDataList().size(), 1u);
    EXPECT_EQ(ann->title, "Prince");

    SetReadOnly(false);
    // The second try writes the title set before the failure, without a new change.
    ASSERT_TRUE(store->EditKindredData(*ann, true));
    EXPECT_NE(Get("Characters/Ann.json").find(R"("title":"Prince")"), std::string::npos);
    ASSERT_TRUE(store->DeleteKindredData(*ann, true));
    EXPECT_FALSE(Exists("Characters/Ann.json"));
    EXPECT_TRUE(store->GenerateCharacterDataList().empty());
}

TEST_F(GameDataManagerTest, AFailedThemeDeleteKeepsTheTheme) {
    Put("Theme/Mine.json", ThemeFile("Mine"));
    const auto store = Load();
    SetReadOnly(true);
    // The file is still there after the refused deletion, so the theme must stay in the list as
    // well.
    EXPECT_FALSE(store->DeleteThemeData(*store->GetThemeData("Mine"), true));
    EXPECT_TRUE(store->ExistThemeWithName("Mine"));
    EXPECT_EQ(Get("Theme/Mine.json"), ThemeFile("Mine"));
}

TEST_F(GameDataManagerTest, WritesReplaceFilesWholeAndLeaveNoTemporaryFiles) {
    const auto store = Load();
    auto ann = NewCharacter("Ann");
    // The long text is written first and the short one over it. A write in place that did not cut
    // the file would leave the tail of the 5000 letters behind the new JSON.
    ann->desire = std::string(5000, 'd');
    ASSERT_TRUE(store->AddKindredData(ann, true));
    ann->desire = "short";
    ASSERT_TRUE(store->EditKindredData(*ann, true));
    EXPECT_EQ(Get("Characters/Ann.json"), VyrSpace::VyrJson::Serialize(ann->ToDictionary(), false));
    // The exact tree shows that neither the first write nor the replacement left a temporary file.
    EXPECT_EQ(Tree(), (std::vector<std::string>{"Application", "Characters", "Characters/Ann.json", "Theme"}));
}

}  // namespace
}  // namespace NoctavisTools
