// Popups over the app: stacking, answers by tap, keypad Enter, Return and Escape, the shared
// background, answers that fire once, popups outliving the view that opened them, and
// the themed look of a skin.

#include <algorithm>
#include <vector>

#include "app/themes/ThemePopups.h"
#include "engine/draw/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/app/shell/AppFixture.h"
#include "tests/engine/ui/UITest.h"
#include "vyrui/Popup/VyrPopupManager.h"

namespace NoctavisTools::Testing {
namespace {

using VyrUI::Popup::VyrButtonData;
using VyrUI::Popup::VyrButtonDataList;
using VyrUI::Popup::VyrPopupBase;
using VyrUI::Popup::VyrPopupManager;
using Skin = VyrPopupBase::Skin;
using Type = VyrButtonData::ButtonType;
using View = BaseView::NoctavisView;

class PopupTest : public AppFixture {
protected:
    PopupTest() { Start(); }

    VyrPopupManager& popups() { return Must(VyrPopupManager::Instance()); }
    // A popup with an "ok" (Enter) and a "no" (Escape) answer that record their name.
    VyrPopupBase& Ask(const std::string& name, Skin skin = Skin::Default) {
        auto answer = [this, name](const char* what) {
            return [this, name, what](const VyrUI::VyrObject&) { _answers.push_back(name + ":" + what); };
        };
        const VyrButtonDataList buttons{
            std::make_shared<VyrButtonData>(Type::Confirm, "ok", answer("ok"), true, false),
            std::make_shared<VyrButtonData>(Type::Cancel, "no", answer("no"), false, true),
        };
        VyrPopupBase* popup = popups().ShowInfoPopup(skin, name, "Sure?", buttons);
        backend().RunFrames(2);
        return Must(popup);
    }
    bool BackgroundShown() { return Must(popups()._popupBackground.get()).element().activeInHierarchy(); }
    void TapAnswer(VyrPopupBase& popup, int index) {
        TapOn(Must(popup.GetButton(index)).element());
        backend().RunFrame();
    }

    std::vector<std::string> _answers;
};

TEST_F(PopupTest, PopupsStackAndKeysAnswerTheTopOneOnly) {
    EXPECT_FALSE(BackgroundShown());
    Ask("first");
    Ask("second");
    EXPECT_EQ(VyrPopupManager::currentlyShownPopupNumber(), 2);
    EXPECT_TRUE(BackgroundShown());

    backend().PressKey(Engine::KeyCode::Escape);
    backend().RunFrame();
    EXPECT_EQ(_answers, std::vector<std::string>{"second:no"});
    EXPECT_FALSE(sidePanel().targetOpenedState());  // the Escape was the popup's
    EXPECT_EQ(VyrPopupManager::currentlyShownPopupNumber(), 1);
    EXPECT_TRUE(BackgroundShown());

    backend().PressKey(Engine::KeyCode::Return);  // the main keyboard's Return answers as keypad Enter does
    backend().RunFrame();
    EXPECT_EQ(_answers, (std::vector<std::string>{"second:no", "first:ok"}));
    EXPECT_EQ(VyrPopupManager::currentlyShownPopupNumber(), 0);
    EXPECT_FALSE(BackgroundShown());
    EXPECT_FALSE(sidePanel().targetOpenedState());
    // Escape while no popup shows reaches the side panel, which opens.
    backend().PressKey(Engine::KeyCode::Escape);
    EXPECT_TRUE(sidePanel().targetOpenedState());
}

TEST_F(PopupTest, AnAnswerFiresOnce) {
    VyrPopupBase& popup = Ask("only");
    const Engine::Vector2 ok = Must(popup.GetButton(0)).element().screenRect().center();
    // A tap and keypad Enter in the same frame, then another tap where the button was.
    backend().QueuePointerDown(ok);
    backend().QueueKeyDown(Engine::KeyCode::KeypadEnter);
    backend().RunFrame();
    backend().QueuePointerUp(ok);
    backend().QueueKeyUp(Engine::KeyCode::KeypadEnter);
    backend().RunFrame();
    backend().Tap(ok);
    backend().PressKey(Engine::KeyCode::KeypadEnter);
    backend().RunFrames(2);
    EXPECT_EQ(_answers, std::vector<std::string>{"only:ok"});
    EXPECT_EQ(VyrPopupManager::currentlyShownPopupNumber(), 0);
}

TEST_F(PopupTest, TapAnswersAndTheBackgroundBlocksTheScreenBelow) {
    VyrPopupBase& popup = Ask("tap");
    // The menu button under the background does not react.
    TapOn(Find("Screen/TopBarSlot/TopBar/Menu"));
    backend().RunSeconds(SLIDE + 0.05);
    EXPECT_FALSE(sidePanel().targetOpenedState());
    TapAnswer(popup, 1);
    EXPECT_EQ(_answers, std::vector<std::string>{"tap:no"});
    EXPECT_FALSE(BackgroundShown());
}

TEST_F(PopupTest, APopupAnsweredAfterItsViewIsGoneReachesNothing) {
    BaseView& view = activeView();
    int reached = 0;
    const VyrButtonDataList buttons{std::make_shared<VyrButtonData>(
        Type::Confirm, "ok", view.Guard([&reached](const VyrUI::VyrObject&) { ++reached; }), true, false)};
    VyrPopupBase* popup = popups().ShowInfoPopup(Skin::Warning, "Leave?", std::nullopt, buttons);
    ASSERT_NE(popup, nullptr);
    backend().RunFrame();
    selection().SetActiveScene(View::About);
    backend().RunFrame();
    TapAnswer(*popup, 0);
    EXPECT_EQ(reached, 0);
    EXPECT_EQ(VyrPopupManager::currentlyShownPopupNumber(), 0);
    EXPECT_EQ(activeView().noctavisView(), View::About);
}

TEST_F(PopupTest, SkinsPaintTheTitleBandAndBackgroundInTheirThemeSlot) {
    struct Case {
        Skin skin;
        ThemeData::ThemeDataColor slot;
    };
    const Case cases[] = {
        {Skin::Default, ThemeData::ThemeDataColor::neutral},
        {Skin::Success, ThemeData::ThemeDataColor::success},
        {Skin::Warning, ThemeData::ThemeDataColor::warning},
        {Skin::Error, ThemeData::ThemeDataColor::errors},
    };
    for (const Case& c : cases) {
        VyrPopupBase& popup = Ask("skin", c.skin);
        const Engine::Color expected = activeTheme().GetColor(c.slot);
        auto* themed = dynamic_cast<ThemeVyrPopupText*>(&popup);
        ASSERT_NE(themed, nullptr);
        const auto* band = Must(themed->_titleBackgroundThemeColorTest.get()).GetComponent<Engine::Image>();
        const auto* background = Must(themed->_backgroundColors.get()).GetComponent<Engine::Image>();
        EXPECT_EQ(Must(Must(band).material()).GetColor("Color_0"), expected);
        EXPECT_EQ(Must(Must(background).material()).GetColor("Color_0"), expected);
        EXPECT_EQ(Must(popup._topPanel.get()).color(), Engine::Color::White());
        TapAnswer(popup, 0);
    }
    // A skin outside the four only whitens the top band.
    VyrPopupBase& odd = Ask("odd", Skin::Success);
    odd.ApplySyte(static_cast<Skin>(9));
    auto& themed = dynamic_cast<ThemeVyrPopupText&>(odd);
    const auto* band = Must(themed._titleBackgroundThemeColorTest.get()).GetComponent<Engine::Image>();
    EXPECT_EQ(Must(Must(band).material()).GetColor("Color_0"), activeTheme().success);
}

TEST_F(PopupTest, TitleBandRunsEdgeToEdgeInTheSkinColourWithNoWhiteStrip) {
    VyrPopupBase& popup = Ask("band", Skin::Warning);
    const Engine::Rect card = popup.element().screenRect();
    // The white top panel is the band's own picture, not a strip of its own.
    EXPECT_EQ(&Must(popup._topPanel.get()).element(),
              &Must(dynamic_cast<ThemeVyrPopupText&>(popup)._titleBackgroundThemeColorTest.get()).element());
    backend().CaptureFrame();
    const Engine::Canvas canvas(backend().frame());
    auto at = [&](float x, float y) { return canvas.ColorAt(static_cast<int>(x), static_cast<int>(y)); };
    const Engine::Color warning = activeTheme().warning;
    // Both ends and a point clear of the centred title.
    for (const float x : {card.x + 2.f, card.x + card.width * 0.2f, card.xMax() - 3.f}) {
        // Lit from the top by a paler shade, never white; then the skin's colour itself.
        const Engine::Color top = at(x, card.y + 2.f);
        EXPECT_LT(std::min({top.r, top.g, top.b}), 0.8f) << x;
        EXPECT_TRUE(Engine::Testing::NearColor(at(x, card.y + 36.f), warning, 3.f / 255.f)) << x;
    }
    TapAnswer(popup, 0);
}

}  // namespace
}  // namespace NoctavisTools::Testing
