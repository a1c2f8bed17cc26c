/*
 * Builds a strategy button in a headless world, applies a strategy with a callback and taps it as
 * a user would. One test uses the default table and also hides the button; the other uses a table
 * that lacks the strategy. A frame is run after applying and before the first tap, and the
 * callback's result lands in a fixture field that the tests read.
 */
#include "app/dice/RectangularStrategyView.h"
#include "app/dice/RollViewTemplates.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "engine/ui/UISystem.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

using namespace NoctavisTools;
using S = V5WillPowerStrategy;

namespace {
class RectangularStrategyViewTest : public ::testing::Test {
protected:
    // The view keeps the pointer it is given, so the table must outlive its use by the view. A
    // missing component throws because a function returning a reference cannot use ASSERT, and
    // gtest reports the exception as a failure.
    RectangularStrategyView& Make(const SOV5WillPowerStrategyToRectangleStrategyViewDatas* table) {
        Engine::Element& screen = world.CreateRoot("Screen");
        screen.Stretch();
        auto* view = BuildRectangularStrategyView(screen).GetComponent<RectangularStrategyView>();
        if (!view) throw std::logic_error("no strategy button");
        view->_sOV5WillPowerToData = table;
        return *view;
    }
    void TapOn(const Engine::Element& element) {
        const Engine::Rect r = element.screenRect();
        backend.Tap({r.x + r.width / 2.f, r.y + r.height / 2.f});
    }
    // A missing label reads as an empty string, so the comparison fails with a message instead of
    // dereferencing null.
    static std::string Title(const RectangularStrategyView& view) { return view._title ? view._title->text() : ""; }
    static Engine::Picture Icon(const RectangularStrategyView& view) {
        return view._image ? view._image->picture() : Engine::Picture();
    }

    Engine::LogCapture log;
    // The world is declared before the backend and the UI system because both are constructed from
    // it; members are destroyed in reverse order, so it also outlives them.
    Engine::World world;
    Engine::HeadlessBackend backend{world};
    Engine::UISystem ui{world};
    std::optional<S> clicked;
};
}  // namespace

TEST_F(RectangularStrategyViewTest, ShowsTheIconAndNameAndReportsItsStrategy) {
    auto& view = Make(&SOV5WillPowerStrategyToRectangleStrategyViewDatas::Default());
    view.ApplyStrategy(S::AvoidMessy, [this](S s) { clicked = s; });
    backend.RunFrame();
    EXPECT_EQ(Title(view), "Avoid a messy critical");
    EXPECT_EQ(Icon(view), Engine::Picture::Load("pictures/strategies/avoid_messy.svg"));
    TapOn(view.element());
    EXPECT_EQ(clicked, S::AvoidMessy);
    view.SetVisibility(false);
    // Without this reset the value from the first tap would remain and the check below would fail
    // even if the hidden button ignored the tap.
    clicked.reset();
    TapOn(view.element());
    EXPECT_FALSE(clicked);
}

TEST_F(RectangularStrategyViewTest, AStrategyMissingFromTheTableStillReportsItself) {
    // Only SeekCritical is filled in, so looking up AvoidMessy has to miss.
    const SOV5WillPowerStrategyToRectangleStrategyViewDatas table{
        {{S::SeekCritical, Engine::Picture::Load("pictures/strategies/seek_critical.svg")}}};
    auto& view = Make(&table);
    view.ApplyStrategy(S::AvoidMessy, [this](S s) { clicked = s; });
    backend.RunFrame();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Not filled strategy : AvoidMessy !"));
    EXPECT_EQ(Title(view), "More successes");  // the fallback pair's name, no icon
    EXPECT_FALSE(Icon(view).IsValid());
    TapOn(view.element());
    // The callback gets the strategy that was asked for, although the title shown is the
    // fallback's.
    EXPECT_EQ(clicked, S::AvoidMessy);
}
