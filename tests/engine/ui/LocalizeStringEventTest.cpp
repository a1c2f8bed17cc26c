/*
 * Checks that a label bound to a table key shows the wording of the selected locale and swaps it
 * when the locale changes. The fixture writes an English and a French tab-separated table into a
 * temporary folder, builds a Localization over that folder and registers it through a static
 * setter. The tests then bind labels by key, select "fr" and read the label text back.
 */
#include <fstream>

#include "engine/ui/Label.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "tests/engine/services/TempFolder.h"
#include "tests/engine/ui/UITest.h"

namespace Engine::Testing {
namespace {

class LocalizeStringEventTest : public UITest {
protected:
    LocalizeStringEventTest() : localization(folder.path()) {
        std::filesystem::create_directories(folder / "UI");
        std::ofstream(folder / "UI" / "en.txt") << "TITLE\tDice <color=#ff0000>roller</color>\nOK\tOkay\n";
        std::ofstream(folder / "UI" / "fr.txt") << "TITLE\tLanceur de dés\nOK\tD'accord\n";
        // The registered pointer is static, so it outlives a single test; the destructor sets it
        // back to null before the localization member it points to is destroyed.
        LocalizeStringEvent::SetLocalization(&localization);
    }
    ~LocalizeStringEventTest() override { LocalizeStringEvent::SetLocalization(nullptr); }

    LocalizeStringEvent& Bound(const std::string& key, Label*& label) {
        Element& e = Box(Root(), key, {0, 0, 100, 20});
        label = &e.AddComponent<Label>();
        auto& binder = e.AddComponent<LocalizeStringEvent>();
        binder.SetStringReference({"UI", key});
        return binder;
    }

    // Must stay declared before localization: members are initialised in declaration order, and
    // localization is built from folder.path().
    TempFolder folder;
    Localization localization;
};

TEST_F(LocalizeStringEventTest, BoundLabelsFollowLanguageChanges) {
    Label *title = nullptr, *ok = nullptr;
    Bound("TITLE", title);
    Bound("OK", ok);
    EXPECT_EQ(title->text(), "Dice <color=#ff0000>roller</color>") << "rich text, as the table has it";
    localization.SetSelectedLocale(*localization.FindLocale("fr"));
    EXPECT_EQ(title->text(), "Lanceur de dés");
    EXPECT_EQ(ok->text(), "D'accord");
}

TEST_F(LocalizeStringEventTest, DisabledOrDestroyedBindersLeaveTheLabelAlone) {
    Label *title = nullptr, *ok = nullptr;
    LocalizeStringEvent& titleBinder = Bound("TITLE", title);
    LocalizeStringEvent& okBinder = Bound("OK", ok);
    titleBinder.SetEnabled(false);
    title->SetText("typed by hand");
    DestroyImmediate(okBinder);
    localization.SetSelectedLocale(*localization.FindLocale("fr"));
    EXPECT_EQ(title->text(), "typed by hand");
    // Destroying the binder does not clear its label, which keeps the English wording from before
    // the switch.
    EXPECT_EQ(ok->text(), "Okay");

    titleBinder.SetEnabled(true);  // switched on again: shows the wording at once
    EXPECT_EQ(title->text(), "Lanceur de dés");
}

}  // namespace
}  // namespace Engine::Testing
