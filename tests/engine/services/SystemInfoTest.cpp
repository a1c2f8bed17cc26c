/*
 * Checks how the system language is derived from locale names and environment variables.
 * ParseLanguage maps one name to a language, and systemLanguage applies the same kind of mapping
 * to the first non-empty variable of LC_ALL, LC_MESSAGES and LANG. ScopedEnv sets these for one
 * block at a time and restores them, so the blocks do not affect each other or later tests.
 */
#include "engine/services/Application.h"
#include "engine/services/SystemInfo.h"
#include "tests/engine/services/TempFolder.h"

#include <gtest/gtest.h>

using Engine::SystemInfo;
using Engine::SystemLanguage;

TEST(SystemInfo, ParsesLocaleNames) {
    struct Case {
        const char* locale;
        SystemLanguage expected;
    };
    // The part before the territory, encoding or modifier is compared as a whole and without
    // regard to case. So "FR_fr.utf8" is French, but "frr_DE" is not, although it starts with
    // "fr". ".UTF-8" has no language part at all.
    const Case cases[] = {
        {"fr_FR.UTF-8", SystemLanguage::French},  {"fr_CA", SystemLanguage::French},
        {"fr", SystemLanguage::French},           {"fr_BE@euro", SystemLanguage::French},
        {"FR_fr.utf8", SystemLanguage::French},   {"French_France.1252", SystemLanguage::French},
        {"fr-FR", SystemLanguage::French},        {"en_US.UTF-8", SystemLanguage::English},
        {"en_GB", SystemLanguage::English},       {"de_DE.UTF-8", SystemLanguage::German},
        {"C", SystemLanguage::Unknown},           {"C.UTF-8", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},       {"", SystemLanguage::Unknown},
        {"frr_DE", SystemLanguage::Unknown},      {"xx_YY", SystemLanguage::Unknown},
        {".UTF-8", SystemLanguage::Unknown},
    };
    for (const auto& c : cases) EXPECT_EQ(SystemInfo::ParseLanguage(c.locale), c.expected) << '"' << c.locale << '"';
}

TEST(SystemInfo, ReadsLcAllThenLcMessagesThenLang) {
    {
        // The other variables name English, so French can come from LC_ALL alone.
        ScopedEnv all("LC_ALL", "fr_FR.UTF-8"), messages("LC_MESSAGES", "en_US.UTF-8"), lang("LANG", "en_US");
        EXPECT_EQ(SystemInfo::systemLanguage(), SystemLanguage::French);
    }
    {
        ScopedEnv all("LC_ALL", ""), messages("LC_MESSAGES", "fr_CA"), lang("LANG", "en_US");
        EXPECT_EQ(SystemInfo::systemLanguage(), SystemLanguage::French) << "an empty variable is skipped";
    }
    {
        ScopedEnv all("LC_ALL", nullptr), messages("LC_MESSAGES", nullptr), lang("LANG", "fr_FR.UTF-8");
        EXPECT_EQ(SystemInfo::systemLanguage(), SystemLanguage::French);
    }
    {
        // "C" maps to Unknown, but it still ends the search; LANG is not used as a fallback.
        ScopedEnv all("LC_ALL", "C"), lang("LANG", "fr_FR.UTF-8");
        EXPECT_EQ(SystemInfo::systemLanguage(), SystemLanguage::Unknown) << "LC_ALL wins even when it is C";
    }
    // All three are cleared so that the locale of the machine running the tests cannot show
    // through.
    ScopedEnv all("LC_ALL", nullptr), messages("LC_MESSAGES", nullptr), lang("LANG", nullptr);
    EXPECT_EQ(SystemInfo::systemLanguage(), SystemLanguage::Unknown);
}

TEST(SystemInfo, LanguageNamesForTheLog) {
    EXPECT_EQ(SystemInfo::LanguageName(SystemLanguage::French), "French");
    EXPECT_EQ(SystemInfo::LanguageName(SystemLanguage::English), "English");
    EXPECT_EQ(SystemInfo::LanguageName(SystemLanguage::Unknown), "Unknown");
    EXPECT_EQ(Engine::Application::productName(), "NoctavisTools");
    // Checked just for being non-empty, so a new version number needs no change here.
    EXPECT_FALSE(Engine::Application::version().empty());
}
