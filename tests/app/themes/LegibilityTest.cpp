// The legibility rule: text on a coloured card, row or button keeps 4.5:1 against what is
// behind it, read back from the pixels of the popups' parts and the roll screen's buttons in
// every built-in theme; popups fit a phone's width and letter their parts in the theme's fonts.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/dice/Simple2DDiceScene.h"
#include "app/themes/Legibility.h"
#include "engine/draw/Canvas.h"
#include "engine/services/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "tests/app/shell/AppFixture.h"
#include "vyrui/Popup/LocalizedVyrPopupManager.h"
#include "vyrui/Popup/VyrButton.h"
#include "vyrui/Popup/VyrPopupDropDownValue.h"

namespace NoctavisTools::Testing {
namespace {

using Engine::Color;
using Police = ThemeData::ThemeDataPolice;
using Skin = VyrUI::Popup::VyrPopupBase::Skin;
using ButtonType = VyrUI::Popup::VyrButtonData::ButtonType;

TEST(LegibilityTest, ContrastFollowsWcagAndTheRuleSwapsOnlyWhatFallsShort) {
    EXPECT_NEAR(ContrastRatio(Color::Black(), Color::White()), 21.0, 1e-3);
    EXPECT_NEAR(ContrastRatio(Color::White(), Color::Black()), 21.0, 1e-3);
    EXPECT_NEAR(ContrastRatio({0.466f, 0.466f, 0.466f, 1.f}, Color::White()), 4.5, 0.05);  // #777
    const Color darkRed{157.f / 255.f, 41.f / 255.f, 38.f / 255.f, 1.f};  // a dimmed red row
    const Color red{253.f / 255.f, 66.f / 255.f, 61.f / 255.f, 1.f};
    const Color lightBlue{146.f / 255.f, 184.f / 255.f, 1.f, 1.f};
    const Color mustard{164.f / 255.f, 138.f / 255.f, 33.f / 255.f, 1.f};
    const Color nearBlack{26.f / 255.f, 26.f / 255.f, 26.f / 255.f, 1.f};
    const Color grey{233.f / 255.f, 233.f / 255.f, 233.f / 255.f, 1.f};
    struct Case {
        Color text;
        std::vector<Color> behind;
        Color shown;
    };
    for (const Case& c : {Case{Color::Black(), {darkRed}, Color::White()},  // 2.6:1 → white
                          Case{Color::Black(), {red}, Color::Black()},      // passes as it is
                          Case{Color::White(), {lightBlue}, Color::Black()},
                          Case{grey, {mustard}, Color::Black()},
                          Case{grey, {nearBlack}, grey},
                          Case{grey, {}, grey},
                          // Neither passes against both: the one whose weakest contrast is the stronger.
                          Case{Color::Black(), {mustard, nearBlack}, Color::White()}}) {
        const Color shown = LegibleTextColor(c.text, c.behind);
        EXPECT_EQ(shown, c.shown) << c.text.r << " on " << (c.behind.empty() ? -1.f : c.behind[0].r);
    }
}

// What a label's text shows on screen, in a frame drawn at `scale` pixels a unit (so that
// stems cover whole pixels). Backgrounds change from top to bottom only. In each row of the
// text's lines (centred in the label), what is behind the text is read just beside the
// label on what it is drawn on (its parent), or at its own edges where the label fills its
// parent: of those points, the one that differs most from the label's colour (the others
// may fall on letters). The text colour is the pixel that stands out most from its row.
// The weakest contrast of that colour against the rows that hold ink.
float ShownContrast(const Engine::Canvas& frame, const Engine::Label& label, float scale) {
    const Engine::Rect logical = label.element().screenRect();
    const Engine::Rect parent = Must(label.element().parent()).screenRect();
    const float lines = std::min(label.layout().Measure(logical.width).y, logical.height);
    const float top = logical.center().y - lines / 2.f;
    auto px = [scale](float units) { return static_cast<int>(std::lround(units * scale)); };
    std::vector<int> beside{px(logical.x) + 1, px(logical.xMax() - 2.f)};
    if (logical.x - 2.f >= parent.x + 2.f) beside.push_back(px(logical.x - 2.f));
    if (logical.xMax() + 2.f <= parent.xMax() - 2.f) beside.push_back(px(logical.xMax() + 2.f));
    std::vector<std::pair<int, Color>> rows;  // each row of the text and what is behind it
    for (int y = px(top); y < px(top + lines); ++y) {
        Color behind = frame.ColorAt(beside.front(), y);
        for (int x : beside)
            if (ContrastRatio(frame.ColorAt(x, y), label.color()) > ContrastRatio(behind, label.color()))
                behind = frame.ColorAt(x, y);
        rows.emplace_back(y, behind);
    }
    Color text;
    float strongest = 0.f;
    std::vector<Color> inkRows;
    for (const auto& [y, behind] : rows) {
        float rowStrongest = 1.f;
        for (int x = px(logical.x); x < px(logical.xMax()); ++x) {
            const Color c = frame.ColorAt(x, y);
            const auto contrast = static_cast<float>(ContrastRatio(c, behind));
            rowStrongest = std::max(rowStrongest, contrast);
            if (contrast > strongest) strongest = contrast, text = c;
        }
        if (rowStrongest > 1.5f) inkRows.push_back(behind);
    }
    if (inkRows.empty()) return 0.f;
    float weakest = 21.f;
    for (const Color& behind : inkRows) weakest = std::min(weakest, static_cast<float>(ContrastRatio(text, behind)));
    return weakest;
}

const char* const THEMES[] = {"RedAndBlack.json", "RedAndBlackLight.json", "WhiteAndBlack.json",
                              "BlueAndYellow.json"};

class LegibilityScreenTest : public AppFixture {
protected:
    LegibilityScreenTest() { _screenSize = {360.f, 640.f}; }

    // The app on a phone screen of three pixels a unit.
    void StartOnAPhone() {
        Start();
        backend().SetScreenSize(_screenSize.x, _screenSize.y, SCALE);
        backend().RunFrame();
    }
    static constexpr float SCALE = 3.f;

    void UseTheme(const char* file) {
        auto theme = Must(manager().gameDataManager.get()).GetThemeData(file);
        ASSERT_TRUE(manager().gameDataManager->SetApplicationTheme(*theme, false));
        backend().RunFrame();
    }
    Engine::Canvas Frame() {
        backend().CaptureFrame();
        return Engine::Canvas(backend().frame());
    }
    // Expects the label's text legible on screen, and lettered in the theme's font of that role.
    void ExpectLegible(const Engine::Canvas& frame, const Engine::Label& label, Police police, const std::string& what) {
        EXPECT_GE(ShownContrast(frame, label, SCALE), MINIMUM_TEXT_CONTRAST - 0.1) << what << " \"" << label.text() << "\"";
        EXPECT_EQ(label.style().fontFamily, activeTheme().GetFont(police).family) << what;
    }
    static VyrUI::Popup::Localized::LocalizedVyrPopupManager& Popups() {
        return Must(VyrUI::Popup::Localized::LocalizedVyrPopupManager::Instance());
    }
    static VyrUI::Popup::VyrButtonDataPtr Answer(ButtonType type, const char* caption) {
        return std::make_shared<VyrUI::Popup::VyrButtonData>(type, caption, nullptr, false, false);
    }
    static const Engine::Label& Caption(const VyrUI::Popup::VyrPopupBase& popup, int index) {
        const Engine::Element& button = Must(popup.GetButton(index)).element();
        return Must(Must(button.GetComponent<VyrUI::Popup::VyrButton>())._text.get());
    }
    void ExpectOnScreenWithItsMargin(const VyrUI::Popup::VyrPopupBase& popup, const std::string& what) {
        const Engine::Rect card = popup.element().screenRect();
        EXPECT_GE(card.x, 12.f - 0.5f) << what;
        EXPECT_LE(card.xMax(), _screenSize.x - 12.f + 0.5f) << what;
        EXPECT_GE(card.y, 0.f) << what;
        EXPECT_LE(card.yMax(), _screenSize.y) << what;
    }
};

TEST_F(LegibilityScreenTest, EveryPopupPartIsLegibleInEveryThemeAndSkin) {
    StartOnAPhone();
    for (const char* file : THEMES) {
        UseTheme(file);
        for (Skin skin : {Skin::Default, Skin::Success, Skin::Warning, Skin::Error}) {
            const std::string what = std::string(file) + " skin " + std::to_string(static_cast<int>(skin));
            auto& popup = Must(Popups().ShowInfoPopup(
                skin, std::string("Delete theme"), std::string("Delete this theme? This cannot be undone."),
                {Answer(ButtonType::Confirm, "Yes"), Answer(ButtonType::Info, "More"),
                 Answer(ButtonType::Cancel, "No")}));
            backend().RunFrame();
            const Engine::Canvas frame = Frame();
            ExpectOnScreenWithItsMargin(popup, what);
            ExpectLegible(frame, Must(popup._titleText.get()), Police::Title, what + " title");
            ExpectLegible(frame, Must(popup._mainText.get()), Police::MainFont, what + " text");
            for (int i = 0; i < 3; ++i) ExpectLegible(frame, Caption(popup, i), Police::MainFont, what + " answer");
            popup.Close();
            backend().RunFrame();
        }

        // A choice popup: an unselected and a selected line.
        const std::vector<VyrUI::Popup::VyrPopupOption> options{
            {"Strength", VyrUI::VyrObject(std::string("STRENGHT"))},
            {"Dexterity", VyrUI::VyrObject(std::string("DEXTERITY"))}};
        auto& dropdown = Must(Popups().ShowDropdownPopup(Skin::Default, std::string("Attribute"), std::string("Select"),
                                                         options, options[1].second,
                                                         {Answer(ButtonType::Confirm, "Confirm")}));
        backend().RunFrame();
        const Engine::Canvas frame = Frame();
        ExpectOnScreenWithItsMargin(dropdown, file);
        for (int i = 0; i < 2; ++i) {
            auto& line = dynamic_cast<VyrUI::Popup::VyrPopupDropdownValueText&>(Must(dropdown.GetLine(i)));
            EXPECT_EQ(line.selected(), i == 1);
            ExpectLegible(frame, Must(line._text.get()), Police::MainFont, std::string(file) + " line " + std::to_string(i));
        }
        dropdown.Close();
        backend().RunFrame();
    }
}

TEST_F(LegibilityScreenTest, TheRollScreensButtonsAreLegibleInEveryTheme) {
    StartOnAPhone();
    auto& scene = Must(dynamic_cast<Simple2DDiceScene*>(&activeView()));
    // A hunger 10 and a normal 10 among failures: a messy critical, with strategies offered.
    std::vector<int> values{9, 9, 2, 2, 2};
    size_t next = 0;
    Engine::ScopedRandomSource random([&](int min, int) { return next < values.size() ? values[next++] : min; });
    TapOn(Must(scene._rollDices.get()).element());
    ASSERT_TRUE(backend().RunUntil([&] { return scene.showingAResult(); }, 300));
    // A die picked: the roll button says it rerolls it, and the clear control shows.
    for (Simple2DV5Dice* die : scene.sceneDices())
        if (dynamic_cast<Simple2DV5NormalDice*>(die)) {
            TapOn(die->element());
            break;
        }
    ASSERT_EQ(scene.CountSelectedDices(), 1);
    backend().RunSeconds(0.2);  // the roll button's fade back from its locked look
    for (const char* file : THEMES) {
        UseTheme(file);
        const Engine::Canvas frame = Frame();
        const Engine::Label& roll = Must(Must(scene._rollDices.get()).element().GetComponentInChildren<Engine::Label>());
        ExpectLegible(frame, roll, Police::MainFont, std::string(file) + " roll");
        const Engine::Element& clear = Must(scene._clearSelection.get()).element();
        ASSERT_TRUE(clear.activeInHierarchy());
        ExpectLegible(frame, Must(clear.GetComponentInChildren<Engine::Label>()), Police::MainFont,
                      std::string(file) + " clear");
        int strategies = 0;
        for (auto s : {V5WillPowerStrategy::MaximiseSucess, V5WillPowerStrategy::SeekCritical,
                       V5WillPowerStrategy::AvoidMessy}) {
            const RectangularStrategyView& button = Must(scene.strategyButton(s));
            if (!button.element().activeInHierarchy()) continue;
            ++strategies;
            ExpectLegible(frame, Must(button._title.get()), Police::MainFont, std::string(file) + " strategy");
        }
        EXPECT_GT(strategies, 0) << file;
        const Engine::Element& tab = Find("Screen/Views/Simple2DDiceScene/OptionPanel/Tabs/LocalizedTabView/Title");
        ExpectLegible(frame, Must(tab.GetComponent<Engine::Label>()), Police::MainFont, std::string(file) + " tab");
    }
}

}  // namespace
}  // namespace NoctavisTools::Testing
