/*
 * Checks language choice and text lookup in Localization against the string tables in the strings
 * asset folder. GetString looks a table and key up in the selected locale, or in one passed with
 * the call, and shows the key itself when there is no entry. SetSelectedLocale accepts only
 * offered locales and tells listeners about real changes. The last test is about the start-up
 * operation, which depends on the frame clock.
 */
#include "engine/core/Time.h"
#include "engine/services/AssetPath.h"
#include "engine/services/Localization.h"
#include "engine/services/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::LanguageLocale;
using Engine::Localization;
using Engine::LocalizedText;
using Engine::LogCapture;
using Engine::LogLevel;

namespace {
const LanguageLocale ENGLISH{"English (en)", "en"};
const LanguageLocale FRENCH{"French (fr)", "fr"};

// Each test gets a Localization of its own, so the selected language, tables already read and
// listeners do not carry over between tests.
class LocalizationTest : public ::testing::Test {
protected:
    Localization localization{Engine::AssetPath::Of("strings")};
};
}  // namespace

TEST_F(LocalizationTest, OffersEnglishThenFrenchAndFindsByNameOrCode) {
    EXPECT_EQ(localization.availableLocales(), (std::vector<LanguageLocale>{ENGLISH, FRENCH}));
    EXPECT_EQ(localization.selectedLocale(), ENGLISH);
    ASSERT_NE(localization.FindLocale("French (fr)"), nullptr);
    EXPECT_EQ(*localization.FindLocale("fr"), FRENCH);
    EXPECT_EQ(*localization.FindLocale("English (en)"), ENGLISH);
    // The lookup is exact: a different case finds nothing, and a miss gives a null pointer.
    EXPECT_EQ(localization.FindLocale("french (fr)"), nullptr);
    EXPECT_EQ(localization.FindLocale("de"), nullptr);
}

TEST_F(LocalizationTest, WordingFollowsTheSelectedLanguage) {
    const LocalizedText hello{"Test", "HELLO"};
    EXPECT_EQ(localization.GetString(hello), "Hello");
    EXPECT_EQ(localization.GetString({"Test", "MULTI"}), "First line\nSecond line");
    localization.SetSelectedLocale(FRENCH);
    EXPECT_EQ(localization.GetString(hello), "Bonjour");
    EXPECT_EQ(localization.GetString({"Test", "MULTI"}), "Première ligne\nDeuxième ligne");
    // A locale passed with the call applies to that call alone. French is still selected here.
    EXPECT_EQ(localization.GetString(hello, ENGLISH), "Hello");
}

TEST_F(LocalizationTest, MissingEntryWarnsOnceNamingTableAndKeyAndShowsTheKey) {
    LogCapture log;
    localization.SetSelectedLocale(FRENCH);
    // The key exists only in English. The French lookup does not borrow the English text but shows
    // the key, so the gap stays visible.
    EXPECT_EQ(localization.GetString({"Test", "ONLY_EN"}), "ONLY_EN");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    EXPECT_NE(log.Lines()[0].text.find("Test"), std::string::npos);
    EXPECT_NE(log.Lines()[0].text.find("ONLY_EN"), std::string::npos);

    log.Clear();
    EXPECT_EQ(localization.GetString({}), "") << "an empty handle shows nothing";
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(LocalizationTest, MissingTableIsReportedOnceAndKeysStillShow) {
    LogCapture log;
    EXPECT_EQ(localization.GetString({"No Such Table", "A"}), "A");
    EXPECT_EQ(localization.GetString({"No Such Table", "B"}), "B");
    EXPECT_EQ(log.Count("String table not found"), 1u) << "a table is read once, even when missing";
    // One line reports the table, and one for each of the keys A and B names it again.
    EXPECT_EQ(log.Count("No Such Table"), 3u);
}

TEST_F(LocalizationTest, ListenersHearRealChangesInRegistrationOrder) {
    std::vector<std::string> calls;
    // The token has to be kept in a variable, because dropping it would remove the listener at
    // once.
    auto first = localization.AddSelectedLocaleChangedListener(
        [&](const LanguageLocale& locale) { calls.push_back("first " + locale.code); });
    auto second = localization.AddSelectedLocaleChangedListener([&](const LanguageLocale& locale) {
        // Reads the selection from inside the callback, to show that the new locale is already in
        // place when listeners are called.
        calls.push_back("second " + locale.code + " " + localization.selectedLocale().code);
    });
    localization.SetSelectedLocale(ENGLISH);  // already selected
    localization.SetSelectedLocale(FRENCH);
    localization.SetSelectedLocale(FRENCH);
    localization.SetSelectedLocale(ENGLISH);
    // Of the four calls, two change the language, and each change reaches both listeners, which
    // gives four entries.
    EXPECT_EQ(calls, (std::vector<std::string>{"first fr", "second fr fr", "first en", "second en en"}));
}

TEST_F(LocalizationTest, LocaleNotOfferedIsRefused) {
    LogCapture log;
    int calls = 0;
    auto token = localization.AddSelectedLocaleChangedListener([&](const LanguageLocale&) { ++calls; });
    localization.SetSelectedLocale({"German (de)", "de"});
    // Both halves are known but belong to different locales. A locale must match an offered one as
    // a whole, so this is refused like the German one.
    localization.SetSelectedLocale({"English (en)", "fr"});
    EXPECT_EQ(localization.selectedLocale(), ENGLISH);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(log.Count("Locale not offered"), 2u);
}

TEST_F(LocalizationTest, ListenerMayUnsubscribeDuringTheNotification) {
    std::vector<std::string> calls;
    // Declared ahead of the callbacks, since label's callback resets both tokens while the
    // notification is still running.
    Localization::Subscription label, other;
    label = localization.AddSelectedLocaleChangedListener([&](const LanguageLocale&) {
        calls.push_back("label");
        label.Reset();
        other.Reset();
    });
    other = localization.AddSelectedLocaleChangedListener([&](const LanguageLocale&) { calls.push_back("other"); });
    localization.SetSelectedLocale(FRENCH);
    localization.SetSelectedLocale(ENGLISH);
    // The change to French reaches label, which removes itself and other before other's turn. The
    // change to English then finds nobody.
    EXPECT_EQ(calls, (std::vector<std::string>{"label"}));
}

TEST(LocalizationInitialization, IsDoneOnlyOnceALaterFrameHasBegun) {
    Engine::Time::Reset();
    // The operation compares against the frame it was asked for in, so a frame has to be running
    // before it starts.
    Engine::Time::BeginFrame(0.0, 0.0, 0.f);
    Localization localization(Engine::AssetPath::Of("strings"));
    auto operation = localization.InitializationOperation();
    EXPECT_FALSE(operation.isDone()) << "never in the frame it was started in";
    Engine::Time::BeginFrame(0.016, 0.016, 0.016f);
    EXPECT_TRUE(operation.isDone());
    // Asking again later gives the same, finished operation rather than a new wait.
    EXPECT_TRUE(localization.InitializationOperation().isDone());
    // The clock is shared by the whole program, so it is put back for the tests that follow.
    Engine::Time::Reset();
}
