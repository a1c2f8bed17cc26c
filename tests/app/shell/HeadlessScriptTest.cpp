// The headless run's input script: what it reads, what it refuses, and a replay that
// drives the real app and writes its frame.

#include <filesystem>

#include "app/shell/HeadlessScript.h"
#include "engine/draw/Canvas.h"
#include "tests/app/shell/AppFixture.h"

namespace NoctavisTools::Testing {
namespace {

using Kind = HeadlessScript::Step::Kind;

TEST(HeadlessScriptTest, ReadsEveryStepKind) {
    std::string error;
    // Seven lines for five steps: the comment and the empty line yield none. The tap line ends in
    // CR LF, and its second number has a fraction.
    const auto script = HeadlessScript::Parse(
        "# open the panel\n\ntap 34 32.5\r\nkey 27\ntext  Nosferatu <b>\nwait 12\npng shots/a b.png\n", error);
    ASSERT_TRUE(script) << error;
    const auto& steps = script->steps();
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[0].kind, Kind::Tap);
    EXPECT_FLOAT_EQ(steps[0].x, 34.f);
    EXPECT_FLOAT_EQ(steps[0].y, 32.5f);
    EXPECT_EQ(steps[1].kind, Kind::Key);
    EXPECT_EQ(steps[1].number, 27);
    EXPECT_EQ(steps[2].kind, Kind::Text);
    // Both spaces after the step's name are dropped, while the one inside the text stays, as it
    // does in the file name below.
    EXPECT_EQ(steps[2].text, "Nosferatu <b>");
    EXPECT_EQ(steps[3].kind, Kind::Wait);
    EXPECT_EQ(steps[3].number, 12);
    EXPECT_EQ(steps[4].kind, Kind::Png);
    EXPECT_EQ(steps[4].text, "shots/a b.png");
}

TEST(HeadlessScriptTest, RefusesBadLinesNamingTheFirst) {
    struct Case {
        const char* source;
        const char* error;
    };
    const Case cases[] = {
        {"tap 10\n", "line 1: tap needs two numbers, X and Y"},
        {"wait 2\ntap 1 2 3\n", "line 2: tap needs two numbers, X and Y"},
        {"key Escape\n", "line 1: key needs one key code"},
        {"key -1\n", "line 1: key needs one key code"},
        {"wait -3\n", "line 1: wait needs a frame count from 0 to 100000"},
        {"wait 100001\n", "line 1: wait needs a frame count from 0 to 100000"},
        {"png\n", "line 1: png needs a file name"},
        {"\n\nswipe 1 2\n", "line 3: unknown step 'swipe'"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so a message left by the previous one cannot pass for this one's.
        std::string error;
        EXPECT_FALSE(HeadlessScript::Parse(c.source, error)) << c.source;
        EXPECT_EQ(error, c.error) << c.source;
    }
}

class HeadlessReplayTest : public AppFixture {
protected:
    TempFolder _shots;
};

TEST_F(HeadlessReplayTest, ReplayTapsTheAppAndWritesTheFrame) {
    Start();
    const auto shot = (_shots.path() / "panel.png").string();
    std::string error;
    // The wait lets the panel finish sliding before the frame is written.
    const auto script = HeadlessScript::Parse("tap 34 32\nwait 30\npng " + shot + "\n", error);
    ASSERT_TRUE(script) << error;
    // The steps have all been played when Run returns, so the panel and the file can be checked at
    // once, without running more frames.
    EXPECT_TRUE(script->Run(backend()));
    EXPECT_TRUE(sidePanel().opened());
    const auto canvas = Engine::Canvas::ReadPng(shot);
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->width(), 540);
    EXPECT_EQ(canvas->height(), 960);

    // A frame that cannot be written is reported.
    const auto unwritable = HeadlessScript::Parse("png " + (_shots.path() / "no-such-folder" / "x.png").string(), error);
    // Parsing succeeds because the file name is not tried until the step runs; the failure then
    // comes from the folder that does not exist.
    ASSERT_TRUE(unwritable);
    EXPECT_FALSE(unwritable->Run(backend()));
}

}  // namespace
}  // namespace NoctavisTools::Testing
