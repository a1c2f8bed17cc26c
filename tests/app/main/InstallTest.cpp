// The installed tree: `cmake --install` into a fresh prefix gives a program that runs
// from any working folder on the assets installed beside it, with the desktop entry,
// the icons and the AppStream data that desktops and software centres read.

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/draw/Canvas.h"
#include "engine/services/Application.h"
#include "tests/engine/services/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// Copied into a string so that it can be joined with literals; the installed files' names and the
// ids inside them are all checked against this one value.
const std::string APP_ID(Engine::Application::id());

// The status keeps its -1 when the command could not be started or did not exit normally, so it
// never passes for a successful 0.
struct Outcome {
    int status = -1;
    std::string output;  // what it wrote on stdout
};

// Runs the text through the shell and collects stdout only; callers that want error messages in
// the output add 2>&1 themselves. The output is read to its end before the pipe is closed, so the
// command can finish writing. Lines longer than the buffer arrive in pieces and are joined again.
Outcome RunCommand(const std::string& command) {
    Outcome outcome;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return outcome;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) outcome.output += buffer;
    const int status = ::pclose(pipe);
    // The value from pclose is a wait status, not an exit code: an exit with 3 has to be unpacked
    // to give 3, and an end by signal becomes -1.
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

// The path in single quotes for the shell (temporary folders have no quote in their names).
std::string Quoted(const std::filesystem::path& path) {
    std::string quoted(1, '\'');
    quoted.append(path.string()).push_back('\'');
    return quoted;
}

// The shell's own lookup answers through its exit status, so the path it prints is thrown away.
// The name goes into the command unquoted and must be a plain word.
bool OnPath(const std::string& tool) { return RunCommand("command -v " + tool + " >/dev/null").status == 0; }

class InstallTest : public testing::Test {
protected:
    // Runs before each test of the fixture, so each gets its own installed tree and may alter it.
    // A failed install is a fatal failure here, which keeps the test body from running on a
    // partial tree.
    void SetUp() override {
        const Outcome install = RunCommand(Quoted(NOCTAVIS_CMAKE) + " --install " + Quoted(NOCTAVIS_BUILD_DIR) +
                                           " --prefix " + Quoted(_prefix.path()) + " 2>&1");
        ASSERT_EQ(install.status, 0) << install.output;
    }

    std::filesystem::path Installed(const std::string& relative) const { return _prefix / relative; }

    TempFolder _prefix;
};

// The menu button's picture is swapped in the installed tree for a filled square: a
// capture showing the square proves the program read the installed assets, not the
// source tree's (which it could otherwise fall back on).
TEST_F(InstallTest, TheInstalledProgramRunsFromAnotherFolderOnTheAssetsInstalledBesideIt) {
    const auto menu = Installed("share/noctavis/pictures/icons/menu.svg");
    // Confirms that the install put the picture there; otherwise the write below would create the
    // file and hide that it was missing.
    ASSERT_TRUE(std::filesystem::exists(menu));
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the program is started.
    std::ofstream(menu) << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 48 48">)"
                        << R"(<rect width="48" height="48" fill="#fff"/></svg>)";
    TempFolder work;
    // The relative data and png paths resolve in the new working folder because of the cd.
    // Unsetting NOCTAVIS_ASSETS stops an inherited value from choosing the assets, and the config
    // folder is set inside the temporary one.
    const Outcome run = RunCommand("cd " + Quoted(work.path()) + " && env -u NOCTAVIS_ASSETS NOCTAVIS_CONFIG_DIR=" +
                                   Quoted(work / "config") + " " + Quoted(Installed("bin/noctavis")) +
                                   " --headless --size 360x640 --frames 30 --data-dir data --png shot.png 2>&1");
    ASSERT_EQ(run.status, 0) << run.output;
    // A run can log errors and still exit with 0, so the joined output is searched as well.
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;

    const auto shot = Engine::Canvas::ReadPng(work / "shot.png");
    ASSERT_TRUE(shot) << "the capture is written in the working folder";
    ASSERT_EQ(shot->width(), 360);
    ASSERT_EQ(shot->height(), 640);
    std::set<uint32_t> colours;
    // Samples one pixel in four each way, 90 by 160 points, which is enough to tell a drawn screen
    // from a blank one without reading every pixel.
    for (int y = 0; y < 640; y += 4)
        for (int x = 0; x < 360; x += 4) colours.insert(shot->PixelAt(x, y));
    EXPECT_GT(colours.size(), 20u) << "a whole screen is painted, not a blank frame";
    EXPECT_TRUE(std::filesystem::is_directory(work / "data" / "Characters"))
        << "--data-dir is read from the working folder";

    // The menu picture sits in the top bar's left corner, centred about (34, 32).
    const uint32_t square = shot->PixelAt(34, 32);
    // Compares a block of 17 by 17 pixels with its centre. One flat colour is what the filled
    // square gives, whatever tint the program applies to it.
    for (int y = 24; y <= 40; ++y)
        for (int x = 26; x <= 42; ++x) ASSERT_EQ(shot->PixelAt(x, y), square) << x << ", " << y;
    // Without this, a bar painted in a single colour with no picture at all would also pass the
    // block check.
    EXPECT_NE(shot->PixelAt(4, 32), square) << "the top bar around the picture";
}

TEST_F(InstallTest, InstallsTheDesktopEntryTheIconsAndTheAppStreamDataUnderOneId) {
    const auto programRights = std::filesystem::status(Installed("bin/noctavis")).permissions();
    // Masks out the owner's execute bit; any other permissions are left open.
    EXPECT_NE(programRights & std::filesystem::perms::owner_exec, std::filesystem::perms::none);
    for (const char* table : {"strings/UI Text/en.txt", "strings/UI Text/fr.txt", "pictures/dice/normal.svg"})
        EXPECT_TRUE(std::filesystem::is_regular_file(Installed("share/noctavis") / table)) << table;
    // Material used only by tests and notes for developers must stay out of the installed tree.
    for (const char* testOnly : {"strings/Test", "pictures/test", "pictures/README.md"})
        EXPECT_FALSE(std::filesystem::exists(Installed("share/noctavis") / testOnly)) << testOnly;

    const auto entry = FileText(Installed("share/applications/" + APP_ID + ".desktop"));
    ASSERT_TRUE(entry);
    // The line break is part of each text, so the value has to end there: "Exec=noctavis" followed
    // by an argument would not match.
    for (const std::string& line :
         std::vector<std::string>{"Exec=noctavis\n", "Icon=" + APP_ID + "\n", "StartupWMClass=" + APP_ID + "\n"})
        EXPECT_NE(entry->find(line), std::string::npos) << line;

    EXPECT_TRUE(std::filesystem::is_regular_file(Installed("share/icons/hicolor/scalable/apps/" + APP_ID + ".svg")));
    for (const int size : {48, 128, 256}) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const auto icon =
            Engine::Canvas::ReadPng(Installed("share/icons/hicolor/" + folder + "/apps/" + APP_ID + ".png"));
        // Fatal for the whole test, since the size and pixel checks below need a decoded picture.
        ASSERT_TRUE(icon) << folder;
        EXPECT_EQ(icon->width(), size);
        EXPECT_EQ(icon->height(), size);
        // Alpha 0 at the first pixel and 1 at the middle, (24, 24) for the 48 pixel icon, tell a
        // drawn icon on a clear ground from an empty or fully filled one.
        EXPECT_EQ(icon->ColorAt(0, 0).a, 0.f) << folder << ": the corners stay clear";
        EXPECT_EQ(icon->ColorAt(size / 2, size / 2).a, 1.f) << folder << ": the die is drawn";
    }

    const auto metainfo = FileText(Installed("share/metainfo/" + APP_ID + ".metainfo.xml"));
    ASSERT_TRUE(metainfo);
    // Some parts are deliberately cut short: the release tag stops after its version, so other
    // attributes may follow, and the image part starts at the slash, so any address may come
    // before it.
    for (const std::string& part : std::vector<std::string>{
             "<id>" + APP_ID + "</id>", "<launchable type=\"desktop-id\">" + APP_ID + ".desktop</launchable>",
          "<release version=\"" + std::string(Engine::Application::version()) + "\"", "<project_license>",
          "/roll_messy_critical.png</image>"})
        EXPECT_NE(metainfo->find(part), std::string::npos) << part;
}

TEST_F(InstallTest, TheDesktopEntryAndTheAppStreamDataPassTheirValidators) {
    // Both tools are needed, so the absence of either skips the whole test, including the half
    // that could have run.
    if (!OnPath("desktop-file-validate") || !OnPath("appstreamcli"))
        GTEST_SKIP() << "desktop-file-validate or appstreamcli is missing (scripts/setup.sh installs them)";
    const Outcome desktop =
        RunCommand("desktop-file-validate " + Quoted(Installed("share/applications/" + APP_ID + ".desktop")) + " 2>&1");
    EXPECT_EQ(desktop.status, 0) << desktop.output;
    // The validator can print warnings and still exit with 0, so empty output is required too.
    EXPECT_EQ(desktop.output, "") << "no warning either";
    // The --no-net option keeps the result independent of a connection: links in the data are not
    // fetched.
    const Outcome appstream =
        RunCommand("appstreamcli validate --no-net " + Quoted(Installed("share/metainfo/" + APP_ID + ".metainfo.xml")) +
                   " 2>&1");
    EXPECT_EQ(appstream.status, 0) << appstream.output;
    // Warnings are marked "W:" in the report; looking for the mark makes them fail the test even
    // when the exit status is 0.
    EXPECT_EQ(appstream.output.find("W:"), std::string::npos) << appstream.output;
}

// Uses no fixture, so nothing is installed: the program is run straight from the path in
// NOCTAVIS_APP_PROGRAM.
TEST(ProgramVersion, VersionPrintsTheNameAndVersionAndTheHelpOffersIt) {
    const Outcome version = RunCommand(Quoted(NOCTAVIS_APP_PROGRAM) + " --version");
    EXPECT_EQ(version.status, 0);
    // An exact match, so any extra line on stdout fails. Stderr is not captured here.
    EXPECT_EQ(version.output, "NoctavisTools " + std::string(Engine::Application::version()) + "\n");
    const Outcome help = RunCommand(Quoted(NOCTAVIS_APP_PROGRAM) + " --help");
    EXPECT_EQ(help.status, 0);
    // The spaces are part of the match, which ties the option to its column in the help text.
    EXPECT_NE(help.output.find("  --version        print the version\n"), std::string::npos) << help.output;
}

}  // namespace
