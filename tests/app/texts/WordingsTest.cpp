// Wordings as shown: values filled into their marks, and titles punctuated by language.

#include "app/shell/ApplicationManager.h"
#include "app/texts/Wordings.h"
#include "engine/services/AssetPath.h"
#include "engine/services/Localization.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "tests/engine/services/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace NoctavisTools {
namespace {

class WordingsTest : public ::testing::Test {
protected:
    // Builds a temporary strings folder with a small table of marks beside a copy of the real UI
    // texts. The unnamed stream closes at the end of its statement, so the file is complete before
    // a test reads it.
    WordingsTest() {
        std::filesystem::create_directories(_strings.path() / "Fill");
        std::ofstream(_strings.path() / "Fill" / "en.txt") << "TEXT\t{1} before {0}, {0} again, {x} and {2}\n";
        std::filesystem::copy(Engine::AssetPath::Of("strings") / "UI Text", _strings.path() / "UI Text");
        Engine::LocalizeStringEvent::SetLocalization(&_localization);
    }
    // Clears the shared pointer before the members are destroyed, so it never points at a dead
    // Localization.
    ~WordingsTest() override { Engine::LocalizeStringEvent::SetLocalization(nullptr); }

    TempFolder _strings;
    // Has to be declared after _strings, whose path it takes when it is constructed.
    Engine::Localization _localization{_strings.path()};
};

// Once values are given, a numbered mark without one becomes empty, as {2} does with two values.
// With no values at all, the text keeps every mark.
TEST_F(WordingsTest, MarksTakeTheirValuesInAnyOrderAndUnknownMarksStay) {
    const Engine::LocalizedText text{"Fill", "TEXT"};
    EXPECT_EQ(Wording(text, {"a", "b"}), "b before a, a again, {x} and ");
    EXPECT_EQ(Wording(text, {"{1}", "b", "c"}), "b before {1}, {1} again, {x} and c") << "values are not read again";
    EXPECT_EQ(Wording(text), "{1} before {0}, {0} again, {x} and {2}");
}

TEST_F(WordingsTest, ATitleAndItsValueFollowTheLanguagesPunctuation) {
    const auto& txt = ApplicationManager::txt();
    EXPECT_EQ(TitleWithValue(txt.hungerDice(), "3"), "Hunger dice: 3");
    EXPECT_EQ(TitleWithValue(txt.applicationVersion(), "0.1.0"), "Version: 0.1.0");
    _localization.SetSelectedLocale(*_localization.FindLocale("fr"));
    EXPECT_EQ(TitleWithValue(txt.hungerDice(), "3"), "Dés de Soif : 3");
}

}  // namespace
}  // namespace NoctavisTools
