// noctavis --import and --export: what they store and write, their messages and exit codes.

#include "app/shell/SheetCommandLine.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <sstream>

#include "app/data/SheetValidator.h"
#include "engine/services/FolderLock.h"
#include "tests/app/data/ExchangeFixture.h"
#include "tests/app/data/StoreFixture.h"

namespace NoctavisTools {
namespace {

// Calls the command line inside the test process on the fixture's data folder, with string streams
// in place of the console. The last test starts the real program instead, to cover the exit code
// as a shell sees it.
class SheetCommandLineTest : public StoreFixture {
protected:
    // Takes the arguments by value because it puts the data folder in front of them. Both streams
    // are emptied first, so the messages checked after a call come from that call alone.
    int Run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--data-dir", Path("").string()});
        _out.str("");
        _err.str("");
        return SheetCommandLine::Run(args, _out, _err);
    }
    std::string Fixture(const char* name) const { return ExchangeFile(name).string(); }

    std::ostringstream _out;
    std::ostringstream _err;
};

TEST_F(SheetCommandLineTest, UsageErrorsSayWhatIsWrongAndExitWith2) {
    // Each entry pairs the arguments with a part of the message expected for them. They cover
    // missing values, an unknown format or option, and options that do not go together.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--import"}, "--import needs at least one file"},
        {{"--export", "Ann"}, "--export needs --format and --out"},
        {{"--export", "Ann", "--format", "pdf", "--out", "x.pdf"},
         "--format is noctavis, progeny or foundry, not 'pdf'"},
        {{"--export", "Ann", "--format"}, "--format needs a value"},
        {{"--import", "a.json", "--export", "Ann"}, "give either --import or --export"},
        {{"--import", "a.json", "--out", "b.json"}, "--format and --out go with --export"},
        {{"--import", "a.json", "--fast"}, "unknown option '--fast'"},
    };
    for (const auto& [args, message] : cases) {
        SCOPED_TRACE(message);
        EXPECT_EQ(Run(args), SheetCommandLine::USAGE_ERROR);
        // Looks for the message as a part of the error output, so other text around it does not
        // matter, and prints the whole output on failure.
        EXPECT_NE(_err.str().find(message), std::string::npos) << _err.str();
    }
    EXPECT_EQ(Tree(), std::vector<std::string>{});  // nothing made in the data folder
}

TEST_F(SheetCommandLineTest, ImportAddsEveryGoodFileAndNamesEachRefusedOne) {
    Put("notes.txt", "shopping: milk");
    // The unreadable file stands between two good ones, to show that a refusal does not stop the
    // files after it. One refusal is still enough to make the whole run return FAILED.
    EXPECT_EQ(Run({"--import", Fixture("progeny_v3.json"), Path("notes.txt").string(), Fixture("foundry_thin.json")}),
              SheetCommandLine::FAILED);
    EXPECT_NE(_out.str().find("Imported progeny sheet 'Ash' from " + Fixture("progeny_v3.json") + " as Ash.json"),
              std::string::npos);
    // A value above the range is lowered and reported, here a strength of 7 stored as 5, while the
    // sheet itself is still imported.
    EXPECT_NE(_out.str().find("adjusted: attributes.strength 7 became 5"), std::string::npos);
    EXPECT_NE(_out.str().find("dropped (no place in the sheet): touchstones"), std::string::npos);
    EXPECT_NE(_err.str().find("import refused: " + Path("notes.txt").string() + ": not JSON"), std::string::npos);
    EXPECT_TRUE(Exists("Characters/Ash.json"));
    EXPECT_TRUE(Exists("Characters/Rosa.json"));
    // Reading the folder back through the store shows that both files load as characters, not
    // merely that they exist.
    EXPECT_EQ(Load()->GenerateCharacterDataList().size(), 2u);

    EXPECT_EQ(Run({"--import", Fixture("noctavis_full.json")}), SheetCommandLine::OK);
    EXPECT_TRUE(Exists("Characters/Ann.json"));
}

TEST_F(SheetCommandLineTest, ExportFindsTheSheetByFileNameOrNameAndWritesAValidFile) {
    // The same file is given twice on purpose: both sheets are named Margaux Vey, and the second
    // gets the file name Margaux Vey2.json. The exports below rely on that pair.
    ASSERT_EQ(Run({"--import", Fixture("progeny_v8.json"), Fixture("progeny_v8.json"), Fixture("foundry_pre5.json")}),
              SheetCommandLine::OK);
    for (const char* format : {"noctavis", "progeny", "foundry"}) {
        SCOPED_TRACE(format);
        EXPECT_EQ(Run({"--export", "Old Marek", "--format", format, "--out", Path("out.json").string()}),
                  SheetCommandLine::OK)
            << _err.str();
        // An empty list of problems means the written file is valid for its format. The same
        // out.json is written again in each round, so each check reads the latest export.
        EXPECT_EQ(SheetValidator::Problems(Get("out.json"), *SheetFormats::FromName(format)),
                  std::vector<std::string>{});
    }
    // Only a file name matches here, since both sheets carry the name Margaux Vey. The next call
    // shows that the extension may be given or left out.
    EXPECT_EQ(Run({"--export", "Margaux Vey2", "--format", "progeny", "--out", Path("m2.json").string()}),
              SheetCommandLine::OK);
    EXPECT_EQ(Run({"--export", "Margaux Vey2.json", "--format", "progeny", "--out", Path("m2.json").string()}),
              SheetCommandLine::OK);
    EXPECT_EQ(Run({"--export", "Margaux Vey", "--format", "progeny", "--out", Path("m.json").string()}),
              SheetCommandLine::OK);  // the file name Margaux Vey.json comes before the shared name

    EXPECT_EQ(Run({"--export", "Nobody", "--format", "progeny", "--out", Path("n.json").string()}),
              SheetCommandLine::FAILED);
    EXPECT_NE(_err.str().find("no sheet named 'Nobody'"), std::string::npos);
    // The lookup fails before anything is written, so no empty output file is left behind.
    EXPECT_FALSE(Exists("n.json"));
    EXPECT_EQ(Run({"--export", "Old Marek", "--format", "progeny", "--out", Path("missing/dir/x.json").string()}),
              SheetCommandLine::OK);  // folders are made, as for every atomic write
}

TEST_F(SheetCommandLineTest, TwoSheetsOfOneNameAreToldApartByFileName) {
    // The files are a.json and b.json, so "Twin" matches no file name and the search falls back to
    // the sheet names, where it finds two. The command refuses to choose and lists both files.
    Put("Characters/a.json", CharacterFile("Twin"));
    Put("Characters/b.json", CharacterFile("Twin"));
    EXPECT_EQ(Run({"--export", "Twin", "--format", "foundry", "--out", Path("t.json").string()}),
              SheetCommandLine::FAILED);
    EXPECT_NE(_err.str().find("several sheets are named 'Twin'; give one of their file names: a.json b.json"),
              std::string::npos);
}

TEST_F(SheetCommandLineTest, ADataFolderHeldByARunningCopyIsLeftAloneWithExitCode3) {
    // The lock is held until the end of the test, so the command finds the folder taken. The state
    // is asserted next, because without a held lock the import would simply succeed.
    const Engine::FolderLock held(Path(""));
    ASSERT_EQ(held.state(), Engine::FolderLock::State::Held);
    EXPECT_EQ(Run({"--import", Fixture("progeny_v8.json")}), SheetCommandLine::FOLDER_IN_USE);
    EXPECT_NE(_err.str().find("is used by a running copy"), std::string::npos);
    // The import gives up before it creates the characters folder, so the running copy's data is
    // not touched.
    EXPECT_FALSE(Exists("Characters"));
}

TEST_F(SheetCommandLineTest, TheProgramPassesTheExitCodeOn) {
    // The paths are put in single quotes for the shell, so spaces in them do not split an
    // argument. The second file does not exist, which makes the run fail although the first sheet
    // is imported, and its message is discarded with the error output.
    const std::string command = std::string("'") + NOCTAVIS_APP_PROGRAM + "' --data-dir '" + Path("").string() +
                                "' --import '" + Fixture("foundry_current.json") + "' '" + Path("none.json").string() +
                                "' 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_TRUE(pipe);
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    // The output is read to its end before this call, so the program cannot block on a full pipe.
    // pclose waits for the program and returns a wait status, from which WEXITSTATUS takes the
    // exit code.
    const int status = ::pclose(pipe);
    EXPECT_EQ(WEXITSTATUS(status), SheetCommandLine::FAILED);
    EXPECT_NE(output.find("Imported foundry sheet 'Margaux Vey'"), std::string::npos);
    EXPECT_TRUE(Exists("Characters/Margaux Vey.json"));
}

}  // namespace
}  // namespace NoctavisTools
