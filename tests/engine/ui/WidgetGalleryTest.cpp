/*
 * Builds the whole widget gallery on a phone-shaped screen and uses it as a person would, tapping
 * a button, typing into a field and opening a dropdown. The fixture runs the world until it is
 * idle and keeps the frame count, so the test can also check that the gallery settles.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/WidgetGallery.h"
#include "tests/engine/ui/UITest.h"

namespace Engine::Testing {
namespace {

class WidgetGalleryTest : public UITest {
protected:
    WidgetGalleryTest() {
        // Replaces the base fixture's 200×200 screen before the gallery is built.
        backend.SetScreenSize(540.f, 960.f);
        gallery = &WidgetGallery::Build(world);
        frames = backend.RunUntilIdle();
    }
    template <class T>
    T& Find(const std::string& elementName) {
        // Returns the first match by element name. A miss records a test failure and throws, as
        // there is no object to return a reference to.
        for (T* t : gallery->GetComponentsInChildren<T>())
            if (t->element().name == elementName) return *t;
        ADD_FAILURE() << "no " << elementName;
        throw std::runtime_error("missing");
    }
    static Vector2 Centre(const Element& e) { return e.screenRect().center(); }

    Element* gallery = nullptr;
    int frames = 0;
};

TEST_F(WidgetGalleryTest, SettlesAndAnswersTapsAndTyping) {
    EXPECT_LT(frames, 20) << "the gallery comes to rest";
    auto& roll = Find<Button>("Roll the dice");
    // The counter label is found by position, as the second child of the button's parent, so
    // reordering that row breaks this lookup.
    Label* count = roll.element().parent()->GetChild(1)->GetComponent<Label>();
    ASSERT_NE(count, nullptr);
    Tap(Centre(roll.element()));
    Tap(Centre(roll.element()));
    EXPECT_EQ(count->text(), "Rolled <color=#e0414f>2</color> times");

    InputField* name = nullptr;
    // Picks a field by its being empty; if several are, the last one found is used.
    for (InputField* f : gallery->GetComponentsInChildren<InputField>())
        if (f->text().empty()) name = f;
    ASSERT_NE(name, nullptr);
    Tap(Centre(name->element()));
    backend.TypeText("Theo Bell");
    backend.PressKey(KeyCode::Return);
    EXPECT_EQ(name->text(), "Theo Bell");

    auto& dropdown = Find<Dropdown>("Dropdown");
    Tap(Centre(dropdown.element()));
    EXPECT_TRUE(dropdown.IsExpanded());
    backend.PressKey(KeyCode::Escape);
    EXPECT_FALSE(dropdown.IsExpanded());
}

}  // namespace
}  // namespace Engine::Testing
