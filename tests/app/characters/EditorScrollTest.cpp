// The editor's long form moves by the wheel, by dragging and by keys: Tab walks its
// widgets into view, Page Up and Page Down scroll it by a viewport.

#include <string>

#include "engine/ui/EventSystem.h"
#include "tests/app/characters/EditorFixture.h"

namespace NoctavisTools::Testing {
namespace {

using Engine::KeyCode;

class EditorScrollTest : public EditorFixture {
protected:
    float Top() { return Must(Scroll().content()).anchoredPosition().y; }
    Engine::Rect View() { return Scroll().element().screenRect(); }
    bool Shown(const Engine::Element& e) {
        const Engine::Rect r = e.screenRect(), v = View();
        return r.y >= v.y - 0.5f && r.yMax() <= v.yMax() + 0.5f;
    }
    Engine::InputField& Input(VyrUI::UIElements::VyrInputField* field) { return Must(Must(field).inputField()); }
};

TEST_F(EditorScrollTest, TabWalksTheFormInOrderAndScrollsEachStopIntoView) {
    StartOnNewCharacter();
    CreateCharacterScene& editor = Editor();
    TapOn(Input(editor.nameInputField()).element());
    ASSERT_TRUE(Input(editor.nameInputField()).isFocused());
    Engine::EventSystem& events = Must(Engine::EventSystem::current());
    // Tab until the field is reached; every stop on the way shows whole in the form's view.
    auto tabTo = [&](Engine::InputField& field) {
        for (int presses = 0; presses < 400 && !field.isFocused(); ++presses) {
            backend().PressKey(KeyCode::Tab);
            Engine::Element* stop = events.currentSelected();
            if (stop && stop->IsChildOf(Must(Scroll().content()))) {
                EXPECT_TRUE(Shown(*stop)) << stop->name << " after " << presses + 1 << " presses";
            }
        }
        return field.isFocused();
    };
    // The identity fields in the sheet's order, the clan dropdown a stop among them.
    for (auto* field :
         {editor.titleInputField(), editor.sectInputField(), editor.ambitionInputField(), editor.desireInputField()})
        EXPECT_TRUE(tabTo(Input(field))) << Input(field).element().name;
    Engine::InputField& total = Input(Must(editor.damageableHealth())._totalValue.get());
    ASSERT_TRUE(tabTo(total)) << "the health total, far below";
    EXPECT_LT(Top(), 0.f);
    backend().TypeText("8");
    EXPECT_EQ(total.text(), "8") << "typing replaces what the field Tab reached held";

    // Shift+Tab goes back one stop, then Tab forth to the same field.
    backend().PressKey(KeyCode::Tab, Engine::MODIFIER_SHIFT);
    Engine::Element* before = events.currentSelected();
    ASSERT_NE(before, nullptr);
    EXPECT_NE(before, &total.element());
    EXPECT_TRUE(Shown(*before));
    backend().PressKey(KeyCode::Tab);
    EXPECT_TRUE(total.isFocused());
}

TEST_F(EditorScrollTest, PageKeysScrollTheFormByItsViewport) {
    StartOnNewCharacter();
    const float page = View().height;
    backend().PressKey(KeyCode::PageDown);
    EXPECT_FLOAT_EQ(Top(), -page);
    backend().PressKey(KeyCode::PageDown);
    EXPECT_FLOAT_EQ(Top(), -2.f * page);
    backend().PressKey(KeyCode::PageUp);
    EXPECT_FLOAT_EQ(Top(), -page);
    Capture("editor_paged");
}

TEST_F(EditorScrollTest, TheWheelAndADragScrollAndADragOverARatingLeavesIt) {
    StartOnNewCharacter();
    const Engine::Vector2 middle = View().center();
    backend().Scroll(middle, {0.f, -3.f});
    const float wheeled = Top();
    EXPECT_LT(wheeled, 0.f);

    // A drag that starts on a rating's dice moves the form, not the rating.
    CharacSlider& strength = Must(Editor().characSlider("STRENGHT"));
    Scroll().ScrollToShow(strength.element(), 200.f);
    backend().RunFrame();
    const float before = Top();
    const Engine::Vector2 from =
        Must(Must(strength._diceCharacteristicSlider.get())._dice3.get()).element().screenRect().center();
    backend().Drag(from, {from.x + 4.f, from.y - 150.f}, 6);
    backend().RunSeconds(1.0);
    EXPECT_LT(Top(), before - 100.f);
    EXPECT_EQ(strength.sliderValue(), 0.f);
    // A tap on it still sets it.
    TapRating(&strength, 3);
    EXPECT_EQ(strength.sliderValue(), 3.f);
}

}  // namespace
}  // namespace NoctavisTools::Testing
