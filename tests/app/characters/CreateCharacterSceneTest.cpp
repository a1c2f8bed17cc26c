// The character editor on the whole app, through taps, typed text and keys.

#include "tests/app/characters/EditorFixture.h"

namespace NoctavisTools::Testing {
namespace {

class CreateCharacterSceneTest : public EditorFixture {};

TEST_F(CreateCharacterSceneTest, AnUntouchedNewSheetListsItsThreeErrorsInOnePopup) {
    StartOnNewCharacter();
    ASSERT_TRUE(EditorShown());
    EXPECT_FALSE(Editor().isEdit());
    Capture("editor_top_new");
    TapSave();
    ASSERT_NE(TopPopup(), nullptr);
    EXPECT_EQ(PopupTitle(), Wording(txt().formError()));
    EXPECT_EQ(PopupText(), ErrorLines({txt().errorName(), txt().errorTotalLife(), txt().errorTotalWillpower()}));
    Capture("editor_error_popup");
    backend().PressKey(Engine::KeyCode::Escape);
    backend().RunFrames(2);
    EXPECT_EQ(TopPopup(), nullptr);
    EXPECT_TRUE(EditorShown());
    EXPECT_TRUE(Store().GenerateCharacterDataList().empty());
}

}  // namespace
}  // namespace NoctavisTools::Testing
