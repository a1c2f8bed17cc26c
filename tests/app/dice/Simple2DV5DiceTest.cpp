/*
 * Checks how the 2D V5 dice pick their symbol, symbol scale and colours, for normal and hunger
 * dice alike. The tests build dice under new roots of a headless world, give them a theme, a face
 * value or a selection, and read the image components back. Face values are zero-based, so 9 is
 * the ten and 0 the one. GoogleTest creates the fixture anew for each test, so no die or captured
 * log entry carries over.
 */
#include "app/dice/RollViewTemplates.h"
#include "app/dice/Simple2DV5HungerDice.h"
#include "app/dice/Simple2DV5NormalDice.h"
#include "app/dice/V5ResultsToSprites.h"
#include "app/data/ColorData.h"
#include "app/themes/ThemeExtentions.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "engine/ui/UISystem.h"

#include <gtest/gtest.h>

using namespace NoctavisTools;
using Engine::Color;

namespace {
// A null pointer ends the test with an exception, which GoogleTest reports as a failure, instead
// of being dereferenced.
template <class T>
T& Must(T* object) {
    if (!object) throw std::logic_error("missing");
    return *object;
}

// The list may have any length, and the tests rely on that: they pass one colour, six, three or
// none to reach the different ways of painting.
ColorData Custom(std::vector<Color> colors) {
    return ColorData(std::string(ColorData::CUSTOM_VALUE), std::make_shared<std::vector<Color>>(std::move(colors)));
}

const Color RED{1.f, 0.f, 0.f, 1.f};
const Color GREEN{0.f, 1.f, 0.f, 1.f};
const Color BLUE{0.f, 0.f, 1.f, 1.f};
// One entry for each material property read back below, Color_0 to Color_5.
const std::vector<Color> SIX{RED, GREEN, BLUE, Color::White(), Color::Black(), RED};

class Simple2DV5DiceTest : public ::testing::Test {
protected:
    Simple2DV5NormalDice& Normal() {
        return Must(BuildSimple2DV5NormalDice(world.CreateRoot()).GetComponent<Simple2DV5NormalDice>());
    }
    Simple2DV5HungerDice& Hunger() {
        return Must(BuildSimple2DV5HungerDice(world.CreateRoot()).GetComponent<Simple2DV5HungerDice>());
    }
    // The symbol colours fill two arguments of DiceData, so they are copied while the other three
    // sets are moved.
    static DiceData Colours(ColorData normal, ColorData selected, ColorData hunger, ColorData symbol) {
        return DiceData(std::move(normal), std::move(selected), std::move(hunger), symbol, symbol, false);
    }
    static const Engine::Picture& SymbolOf(const Simple2DV5Dice& dice) { return Must(dice._resultSymbol.get()).picture(); }
    // Reads the x axis only, which stands for the whole scale.
    static float ScaleOf(const Simple2DV5Dice& dice) {
        return Must(dice._resultSymbol.get()).element().localScale().x;
    }

    // Declaration order matters: the backend and the UI system are built from the world, so it
    // must precede them and be destroyed after them. The log capture comes first and thus spans
    // the lifetime of all three.
    Engine::LogCapture log;
    Engine::World world;
    Engine::HeadlessBackend backend{world};
    Engine::UISystem ui{world};
};
}  // namespace

TEST_F(Simple2DV5DiceTest, ClanPicturesReplaceCriticalsAtTheirScales) {
    const Engine::Picture clan = Engine::Picture::Load("pictures/clans/toreador.svg");
    const Engine::Picture teeth = Engine::Picture::Load("pictures/clans/toreador_teeth.svg");
    const auto& symbols = SingletonLibrary::Instance()->sOV5Sprites.v5ResultsToSprites;
    const DiceData colours = DiceData::GetDefaultCustom();

    Simple2DV5NormalDice& normal = Normal();
    normal.Initialize(colours, OverridingSprites(clan, teeth), nullptr, false);
    normal.ApplyVisualResult(9);
    EXPECT_EQ(SymbolOf(normal), clan);
    // 0.75 has an exact float value, so comparing with EXPECT_EQ is sound here.
    EXPECT_EQ(ScaleOf(normal), 0.75f);
    // A plain success after the clan picture must also bring the scale back to 1, or the 0.75
    // would stick to the standard symbol.
    normal.ApplyVisualResult(5);
    EXPECT_EQ(SymbolOf(normal), symbols.GetSprite(DiceV5Results::Sucess));
    EXPECT_EQ(ScaleOf(normal), 1.f);

    Simple2DV5HungerDice& hunger = Hunger();
    hunger.Initialize(colours, OverridingSprites(clan, teeth));
    // The same ten on a hunger die takes the second picture, the teeth, and keeps full size.
    hunger.ApplyVisualResult(9);
    EXPECT_EQ(SymbolOf(hunger), teeth);
    EXPECT_EQ(ScaleOf(hunger), 1.f);

    // Without clan pictures the standard symbols show at full size.
    normal.UpdateTheme(colours, OverridingSprites());
    // The result is applied again after the theme change, so the symbol is chosen with the clan
    // pictures gone.
    normal.ApplyVisualResult(9);
    EXPECT_EQ(SymbolOf(normal), symbols.GetSprite(DiceV5Results::SucessCritical));
    EXPECT_EQ(ScaleOf(normal), 1.f);
    // This die still has its clan pictures, yet a hunger 1 shows the standard bestial symbol: the
    // teeth replace only the critical.
    hunger.ApplyVisualResult(0);
    EXPECT_EQ(SymbolOf(hunger), symbols.GetSprite(DiceV5Results::FailureBestial));
    hunger.ResetDice();
    EXPECT_EQ(SymbolOf(hunger), symbols.GetSprite(DiceV5Results::Unknown));
}

TEST_F(Simple2DV5DiceTest, ASymbolImageWithoutPictureNeverChanges) {
    Simple2DV5NormalDice& normal = Normal();
    // The picture is emptied before any result is applied. Even a 9, which has a symbol of its
    // own, must then leave the image empty.
    Must(normal._resultSymbol.get()).SetPicture(Engine::Picture());
    normal.ApplyVisualResult(9);
    EXPECT_FALSE(SymbolOf(normal).IsValid());
}

TEST_F(Simple2DV5DiceTest, SixColoursPaintThroughTheMaterialAndOneColourTints) {
    Simple2DV5NormalDice& normal = Normal();
    normal.Initialize(Colours(Custom(SIX), Custom({BLUE}), Custom({RED}), Custom({GREEN})), {}, nullptr, false);
    const Engine::Image& body = Must(normal._visualBackground.get());
    // With a material in charge the tint has to be white, because any other tint would be expected
    // to alter the six colours.
    EXPECT_EQ(body.color(), Color::White());
    ASSERT_NE(body.material(), nullptr);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(body.material()->GetColor("Color_" + std::to_string(i)), SIX[static_cast<size_t>(i)]);
    EXPECT_EQ(Must(normal._resultSymbol.get()).color(), GREEN);
    // The symbol has a single colour, so it is tinted directly and needs no material, although the
    // body of the same die has one.
    EXPECT_EQ(Must(normal._resultSymbol.get()).material(), nullptr);

    Simple2DV5HungerDice& hunger = Hunger();
    // The roles are swapped: the body takes the single hunger colour and ignores the six normal
    // ones, while the symbol now gets the material.
    hunger.Initialize(Colours(Custom(SIX), Custom({BLUE}), Custom({RED}), Custom(SIX)), {});
    EXPECT_EQ(Must(hunger._visualBackground.get()).color(), RED);
    EXPECT_EQ(Must(hunger._visualBackground.get()).material(), nullptr);
    EXPECT_EQ(Must(hunger._resultSymbol.get()).color(), Color::White());
    ASSERT_NE(Must(hunger._resultSymbol.get()).material(), nullptr);
}

TEST_F(Simple2DV5DiceTest, SelectionTintsSurviveRecolouring) {
    Simple2DV5NormalDice& normal = Normal();
    normal.Initialize(Colours(Custom({RED}), Custom({BLUE}), Custom({RED}), Custom({GREEN})), {}, nullptr, true);
    const Engine::Image& body = Must(normal._visualBackground.get());
    EXPECT_EQ(body.color(), RED);
    normal.SetSelected(true);
    EXPECT_EQ(body.color(), BLUE);
    // The theme changes while the die is selected, so the body must go from blue to the new
    // selected red and not to the new normal green.
    normal.UpdateTheme(Colours(Custom({GREEN}), Custom({RED}), Custom({RED}), Custom({GREEN})), {});
    EXPECT_EQ(body.color(), RED);  // still selected, in the new selected colour
    normal.SetSelected(false);
    // Deselecting shows the normal colour that arrived during the selection, not the red from
    // Initialize.
    EXPECT_EQ(body.color(), GREEN);
}

TEST_F(Simple2DV5DiceTest, BadColourCountsKeepTheLookAndEmptySetsTakeTheDefaults) {
    Simple2DV5NormalDice& normal = Normal();
    normal.Initialize(Colours(Custom({RED}), Custom({BLUE}), Custom({RED}), Custom({GREEN})), {}, nullptr, false);
    // Three colours: logged, the body keeps its colour.
    normal.UpdateTheme(Colours(Custom({GREEN, GREEN, GREEN}), Custom({BLUE}), Custom({RED}), Custom({GREEN})), {});
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "No material for 3 colors"));
    // Red is the colour from Initialize; the refused green must not show.
    EXPECT_EQ(Must(normal._visualBackground.get()).color(), RED);

    // Empty sets (a hand-edited file) never index an empty list: the default colours apply.
    const DiceData defaults = DiceData::GetDefaultCustom();
    normal.UpdateTheme(Colours(Custom({}), Custom({}), Custom({}), Custom({})), {});
    // Selecting and deselecting reads both empty sets in turn, and each falls back to the first
    // colour of its own default.
    normal.SetSelected(true);
    EXPECT_EQ(Must(normal._visualBackground.get()).color(), ThemeExtentions::GetColors(defaults.selectedDiceColor).front());
    normal.SetSelected(false);
    EXPECT_EQ(Must(normal._visualBackground.get()).color(), ThemeExtentions::GetColors(defaults.normalDiceColor).front());
}
