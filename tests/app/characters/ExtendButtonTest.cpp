// The two-state extend button: taps through the event system flip its state, its
// picture and the element it controls, and tell its owner.

#include <vector>

#include "app/characters/ExtendButton.h"
#include "engine/ui/Image.h"
#include "tests/app/characters/SheetWidgetsFixture.h"

namespace NoctavisTools::Testing {
namespace {

class ExtendButtonTest : public SheetWidgetsFixture {
protected:
    ExtendButtonTest() : button(Make<ExtendButton>(BuildExtendButton)), part(column->AddChild("Part")) {}
    const std::string& Shown() { return Must(button._extendButtonImage).picture().path(); }

    ExtendButton& button;
    Engine::Element& part;
    std::vector<bool> told;
};

TEST_F(ExtendButtonTest, TapsFlipTheStateThePictureAndThePart) {
    ASSERT_NE(button._extendSprite.path(), button._shrinkSprite.path());
    button.SetControlledTransform(&part);
    button.Initialize(false, [this](bool state) { told.push_back(state); });
    EXPECT_FALSE(button.extended());
    EXPECT_EQ(Shown(), button._shrinkSprite.path());
    EXPECT_FALSE(part.activeSelf());

    for (bool expected : {true, false, true}) {
        Tap(button);
        EXPECT_EQ(button.extended(), expected);
        EXPECT_EQ(Shown(), expected ? button._extendSprite.path() : button._shrinkSprite.path());
        EXPECT_EQ(part.activeSelf(), expected);
    }
    EXPECT_EQ(told, (std::vector<bool>{true, false, true}));
}

TEST_F(ExtendButtonTest, SettingTheStateTellsNobody) {
    button.Initialize(true, [this](bool state) { told.push_back(state); });
    EXPECT_EQ(Shown(), button._extendSprite.path());
    button.SetExtendedState(false);
    EXPECT_FALSE(button.extended());
    EXPECT_TRUE(told.empty());
    // Without a controlled element only the picture changes.
    EXPECT_TRUE(part.activeSelf());
}

TEST_F(ExtendButtonTest, InitialisedTwiceAClickCountsOnce) {
    button.Initialize(false, [this](bool state) { told.push_back(state); });
    button.Initialize(false, [this](bool state) { told.push_back(!state); });
    Tap(button);
    EXPECT_EQ(told, (std::vector<bool>{false})) << "the second callback alone, once";
    // Without a callback a tap still flips the state.
    button.Initialize(false, {});
    Tap(button);
    EXPECT_TRUE(button.extended());
}

}  // namespace
}  // namespace NoctavisTools::Testing
