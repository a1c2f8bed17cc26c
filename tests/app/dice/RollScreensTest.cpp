// Paints the roll view in two typical states and checks what shows. With
// NOCTAVIS_SCREENS_DIR set, the frames are also written there as PNG files.

#include "tests/app/dice/RollViewFixture.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "app/dice/CharacterOptionView.h"
#include "app/themes/ApplicationThemeData.h"
#include "engine/draw/Canvas.h"

using namespace NoctavisTools;

namespace {
// Each test starts the view, scripts a roll and captures the settled frame, then judges the
// painting by how many distinct colours an element's rectangle holds. That catches a missing icon
// or picture without comparing against stored images.
class RollScreensTest : public RollViewFixture {
protected:
    // The frame is captured whether or not a folder is set, as the tests read their pixels from
    // the returned buffer. A failed PNG write is an EXPECT, so the colour checks still run after
    // it.
    Engine::PixelBuffer Capture(const char* name) {
        backend.CaptureFrame();
        Engine::PixelBuffer frame = backend.frame();
        if (const char* folder = std::getenv("NOCTAVIS_SCREENS_DIR")) {
            std::filesystem::create_directories(folder);
            EXPECT_TRUE(Engine::WritePng(frame, std::filesystem::path(folder) / name));
        }
        return frame;
    }
    // Distinct colours inside an element's rectangle (a plain panel has one or two).
    static size_t Colours(const Engine::PixelBuffer& frame, const Engine::Element& element) {
        const Engine::Rect r = element.screenRect();
        std::vector<uint32_t> seen;
        // Stepping by two on both axes looks at one pixel in four, so the count is a lower bound
        // of the colours present.
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); y += 2)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); x += 2) {
                // An element may reach past the frame's edge; those points are skipped to keep the
                // read below inside the buffer.
                if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) continue;
                uint32_t pixel = 0;
                // Rows are stride bytes apart, which may be more than width * 4, and a pixel takes
                // four bytes.
                std::memcpy(&pixel, frame.data + static_cast<ptrdiff_t>(y) * frame.stride + x * 4, sizeof pixel);
                if (std::find(seen.begin(), seen.end(), pixel) == seen.end()) seen.push_back(pixel);
            }
        return seen.size();
    }
};
}  // namespace

TEST_F(RollScreensTest, MessyCriticalWithItsStrategies) {
    StartView();
    SetPool(5, 2);
    ScriptDice({9, 6, 9, 2, 7});  // H10 H7 N10 N3 N8: a messy pair (4), the 7 and the 8
    TapRoll();
    backend.RunFrame();
    const Engine::PixelBuffer frame = Capture("roll_messy_critical.png");
    // The pair of tens counts 4, the 7 and the 8 one each, which makes 6; the 3 adds nothing. The
    // pair is messy because one of its tens is on a hunger die.
    EXPECT_EQ(Reading(), "6 successes · Messy critical");
    for (auto strategy : {V5WillPowerStrategy::MaximiseSucess, V5WillPowerStrategy::SeekCritical,
                          V5WillPowerStrategy::AvoidMessy})
        EXPECT_GT(Colours(frame, Must(scene->strategyButton(strategy)).element()), 8u);  // icon and name painted
    for (Simple2DV5Dice* dice : scene->sceneDices()) EXPECT_GT(Colours(frame, dice->element()), 8u);
}

TEST_F(RollScreensTest, CharacterTabWithClanDice) {
    auto anna = AddCharacter("Anna");
    // Strength 3 here and Brawl 3 below add up to the six dice that are scripted and counted
    // later.
    anna->kAttributes.Set("STRENGHT", 3);
    CharacterData::Ratings brawl;
    brawl.Set(CharacterData::SKILL_MAIN, 3);
    anna->kSkills.Set("BRAWL", std::move(brawl));
    anna->characterDiceColor.useClanDice = DiceData::USE_CLAN_DICE_YES;
    StartView();
    Tap(Must(panel().addTab()));
    auto& view = Must(dynamic_cast<CharacterOptionView*>(panel().activeView()));
    Must(view._characterStatSelection).SetAttribute("STRENGHT");
    Must(view._characterStatSelection).SetSkill("BRAWL");
    view.UpdateValues();
    ScriptDice({9, 3, 9, 9, 5, 1});  // H10 H4 N10 N10 N6 N2
    TapRoll();
    backend.RunFrame();
    const Engine::PixelBuffer frame = Capture("roll_character_clan_dice.png");
    ASSERT_EQ(scene->sceneDices().size(), 6u);
    // Index 2 is the first normal die, after two hunger dice, and its scripted 9 shows a 10, hence
    // the clan's critical picture.
    EXPECT_EQ(Must(scene->sceneDices()[2]->_resultSymbol.get()).picture(), view.overridingSprites().ovverideCrit);
    EXPECT_GT(Colours(frame, scene->sceneDices()[2]->element()), 8u);
    EXPECT_GT(Colours(frame, Must(view._characterStatSelection).element()), 8u);  // the five fields painted
}

TEST_F(RollScreensTest, SixColourDiceFromTheSettings) {
    using Theme = ApplicationThemeData;
    // The colours are stored before StartView, so the view is built with them already in the
    // settings.
    ASSERT_TRUE(store().SetApplicationDefaultDiceColor(
        DiceData(Theme::PRIDE.GetClone(), Theme::YELLOW.GetClone(), Theme::RED.GetClone(), Theme::BLACK.GetClone(),
                 Theme::PRIDE.GetClone(), false),
        false));
    StartView();
    SetPool(8, 2);
    ScriptDice({0, 9, 9, 5, 6, 1, 2, 8});
    TapRoll();
    Tap(Must(NormalDice().at(3)));  // one die selected: its bands under the selected tint
    backend.RunFrame();
    const Engine::PixelBuffer frame = Capture("roll_six_colour_dice.png");
    // This is a different die from the one tapped, so the body is checked without the selected
    // tint.
    const Simple2DV5NormalDice& normal = Must(NormalDice().at(0));
    const Engine::Image& body = Must(normal._visualBackground.get());
    ASSERT_NE(body.material(), nullptr);
    EXPECT_EQ(body.material()->GetColor("Color_5"), Theme::PRIDE_COLORS.back());
    EXPECT_GT(Colours(frame, normal.element()), 12u);
}
