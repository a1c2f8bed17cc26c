/*
 * Checks how the catalogue turns names, enumeration values and sheet keys into localized texts. An
 * X-macro list pairs each entry name with its accessor, so the tests can call accessors by index
 * or through a member pointer and compare them with what the lookups return. A log capture placed
 * around the lookups shows that a hit stays silent and a miss writes exactly one error. The two
 * kinds of miss differ: an unhandled enumeration value gives the unknown entry, while an unknown
 * sheet key gives an empty one.
 */
#include "app/data/KeyTypes.h"
#include "app/data/SOKeysLibrary.h"
#include "app/texts/SOUITextLocalizeStringCollection.h"
#include "engine/services/Log.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace NoctavisTools {
namespace {

using Catalogue = SOUITextLocalizeStringCollection;
using Property = const Engine::LocalizedText& (Catalogue::*)() const;

// Pairs the spelling of an entry with the accessor of the same name. Both come from one macro
// argument, so they cannot drift apart.
struct Named {
    const char* name;
    Property property;
};

// Expands the entry list into a table in the order of the list file: an entry written as
// NOCTAVIS_UI_TEXT(about) becomes {"about", &Catalogue::about}. The table is static, so it is
// built on the first call and the returned reference stays valid.
const std::vector<Named>& Properties() {
    static const std::vector<Named> all = {
#define NOCTAVIS_UI_TEXT(name) {#name, &Catalogue::name},
#include "app/texts/UITextEntries.h"
#undef NOCTAVIS_UI_TEXT
    };
    return all;
}

class CatalogueLookupTest : public ::testing::Test {
protected:
    // The single error line a failed lookup writes.
    void ExpectOneError(const Engine::LogCapture& log, const std::string& text) {
        // The size check has to stop the helper before lines[0] is read. An ASSERT only leaves
        // this function, so the calling test still runs on after a failure here.
        const auto lines = log.Lines();
        ASSERT_EQ(lines.size(), 1u) << text;
        EXPECT_EQ(lines[0].level, Engine::LogLevel::Error);
        EXPECT_EQ(lines[0].text, text);
    }
    Catalogue txt;
};

// Walks the macro table and EntryNames() side by side, which also pins their order. The sizes are
// asserted first because the loop indexes both with the same i.
TEST_F(CatalogueLookupTest, EveryPropertyPointsAtItsOwnKeyInTheUiTextTable) {
    const auto names = Catalogue::EntryNames();
    ASSERT_EQ(names.size(), Properties().size());
    std::set<std::string> unique;
    for (size_t i = 0; i < names.size(); ++i) {
        const auto& [name, property] = Properties()[i];
        EXPECT_EQ(names[i], name);
        // The extra parentheses keep the comma inside the braces from being read as a separator of
        // macro arguments.
        EXPECT_EQ((txt.*property)(), (Engine::LocalizedText{"UI Text", name}));
        unique.insert(name);
    }
    // A name listed twice would leave the set smaller than the list.
    EXPECT_EQ(unique.size(), names.size());
}

TEST_F(CatalogueLookupTest, LanguageConstants) {
    // STREQ compares the characters; a plain EXPECT_EQ on C strings would compare pointers. The
    // default language has to read the same as the English constant.
    EXPECT_STREQ(Catalogue::SAVED_LANGUAGE, "SAVED_LANGUAGE");
    EXPECT_STREQ(Catalogue::ENGLISH_LANGUAGE, "English (en)");
    EXPECT_STREQ(Catalogue::FRENCH_LANGUAGE, "French (fr)");
    EXPECT_STREQ(Catalogue::DEFAULT_LANGUAGE, "English (en)");
}

TEST_F(CatalogueLookupTest, EnumerationsNameTheirEntries) {
    using View = BaseView::NoctavisView;
    // Each row holds the text the lookup returned and the accessor it should equal. The accessor
    // often has another name than the enumeration value: V5Roll2D is titled by diceRoller and
    // Option by language.
    const std::vector<std::pair<Engine::LocalizedText, Property>> cases = {
        {txt.GetFontName(FontKey::Default), &Catalogue::fontDefault},
        {txt.GetFontName(FontKey::V5Text), &Catalogue::fontV5Text},
        {txt.GetFontName(FontKey::V5Title), &Catalogue::fontV5Title},
        {txt.GetSceneName(View::Unknown), &Catalogue::unknown},
        {txt.GetSceneName(View::CharacterList), &Catalogue::characterList},
        {txt.GetSceneName(View::CharacterCreation), &Catalogue::characterCreation},
        {txt.GetSceneName(View::V5Roll2D), &Catalogue::diceRoller},
        {txt.GetSceneName(View::Option), &Catalogue::language},
        {txt.GetSceneName(View::ApplicationData), &Catalogue::applicationData},
        {txt.GetSceneName(View::About), &Catalogue::about},
        {txt.GetStrategyName(V5WillPowerStrategy::MaximiseSucess), &Catalogue::v5StratMaximiseSucess},
        {txt.GetStrategyName(V5WillPowerStrategy::SeekCritical), &Catalogue::v5StratSeekCritical},
        {txt.GetStrategyName(V5WillPowerStrategy::AvoidMessy), &Catalogue::v5StratAvoidMessy},
    };
    for (const auto& [found, expected] : cases) EXPECT_EQ(found, (txt.*expected)());
}

// Casts numbers with no case of their own into each enumeration. The message prints the underlying
// number, sign included, so -1 appears as "Case : -1".
TEST_F(CatalogueLookupTest, UnhandledEnumerationValuesLogAndGiveUnknown) {
    {
        // Each block has its own capture, so the check for a single line counts only the lookup
        // made in that block.
        Engine::LogCapture log;
        EXPECT_EQ(txt.GetFontName(static_cast<FontKey>(3)), txt.unknown());
        ExpectOneError(log, "Case : 3 not handled in GetFontName function");
    }
    {
        Engine::LogCapture log;
        EXPECT_EQ(txt.GetSceneName(static_cast<BaseView::NoctavisView>(-1)), txt.unknown());
        ExpectOneError(log, "Case : -1 not handled in GetSceneName function");
    }
    {
        Engine::LogCapture log;
        EXPECT_EQ(txt.GetStrategyName(static_cast<V5WillPowerStrategy>(9)), txt.unknown());
        ExpectOneError(log, "Case : 9 not handled in GetStrategyName function");
    }
}

// The key type picks a family of keys and the key is then matched as spelled, so the spellings in
// this table are the ones callers have to use. CLANS, CLANLESS_TYPE and HUMAN_TYPE all lead to the
// character type family.
TEST_F(CatalogueLookupTest, SheetKeysFindTheirEntries) {
    const struct {
        const char* keyType;
        const char* key;
        Property expected;
    } cases[] = {
        {KeyTypes::ATTRIBUTES_PHYSICAL, "STRENGHT", &Catalogue::attributeStrenght},
        {KeyTypes::ATTRIBUTES_SOCIAL, "COMPOSURE", &Catalogue::attributeComposure},
        {KeyTypes::ATTRIBUTES_MENTAL, "WITS", &Catalogue::attributeWits},
        // The group is only the dispatch: any attribute key works under any group.
        {KeyTypes::ATTRIBUTES_MENTAL, "DEXTERITY", &Catalogue::attributeDexterity},
        {KeyTypes::SKILLS, "INVERSTIGATION", &Catalogue::skillInvestigation},
        {KeyTypes::SKILLS, "MEDECINE", &Catalogue::skillMedecine},
        {KeyTypes::SKILLS, "ANIMAL_KEN", &Catalogue::skillAnimalKen},
        {KeyTypes::DISCIPLINES, "THIN-BLOOD_ALCHEMY", &Catalogue::disciplineThinBloodAlchemy},
        {KeyTypes::DISCIPLINES, "BLOOD_SORCERY", &Catalogue::disciplineBloodSorcery},
        {KeyTypes::CLANS, "BANU_HAQIM", &Catalogue::banuHaqim},
        {KeyTypes::CLANLESS_TYPE, "THIN-BLOOD", &Catalogue::thinBlood},
        {KeyTypes::HUMAN_TYPE, "GHOUL", &Catalogue::ghoul},
        {KeyTypes::CLANS, "CAITIFF", &Catalogue::caitiff},
    };
    // One capture spans all the rows, since none of these lookups may write anything.
    Engine::LogCapture log;
    for (const auto& c : cases) EXPECT_EQ(txt.GetFormKeyType(c.keyType, c.key), (txt.*c.expected)()) << c.key;
    EXPECT_TRUE(log.Lines().empty());
}

// Every key of every list has an entry of its family, and no two keys share one.
TEST_F(CatalogueLookupTest, EveryKeyOfTheKeyListsHasItsOwnEntry) {
    const auto library = SOKeysLibrary::CreateDefault();
    std::set<std::string> entries;
    size_t keyCount = 0;
    Engine::LogCapture log;
    for (const auto& list : library.keys()) {
        for (const auto& key : list->GetKeys()) {
            const auto& entry = txt.GetFormKeyType(list->name(), key);
            EXPECT_FALSE(entry.IsEmpty()) << list->name() << " " << key;
            // Collects the entry's key rather than the sheet key: two sheet keys that led to one
            // entry would add a single element and make the last comparison fail.
            entries.insert(entry.key);
            ++keyCount;
        }
    }
    EXPECT_TRUE(log.Lines().empty());
    // The sum is 66. Adding a key to a default list means changing its term here as well as giving
    // the key an entry.
    EXPECT_EQ(keyCount, 9u + 27u + 12u + 18u);
    EXPECT_EQ(entries.size(), keyCount);
}

// Each miss names the family or the key type that rejected it. Matching is exact: "brujah" fails
// on its case, and THIN_BLOOD fails because the entry is found under THIN-BLOOD, with a hyphen. A
// key of another family fails too, as STRENGHT does under SKILLS.
TEST_F(CatalogueLookupTest, UnknownKeysLogAndGiveNoEntry) {
    const struct {
        const char* keyType;
        const char* key;
        const char* message;
    } cases[] = {
        {KeyTypes::SKILLS, "INVESTIGATION", "Unknown Skill Key : INVESTIGATION"},
        {KeyTypes::SKILLS, "MEDICINE", "Unknown Skill Key : MEDICINE"},
        {KeyTypes::SKILLS, "STRENGHT", "Unknown Skill Key : STRENGHT"},
        {KeyTypes::SKILLS, "", "Unknown Skill Key : "},
        {KeyTypes::CLANS, "THIN_BLOOD", "Unknown CharacterType Key : THIN_BLOOD"},
        {KeyTypes::CLANS, "brujah", "Unknown CharacterType Key : brujah"},
        {KeyTypes::HUMAN_TYPE, "", "Unknown CharacterType Key : "},
        {KeyTypes::ATTRIBUTES_PHYSICAL, "STRENGTH", "Unknown Attribute Key : STRENGTH"},
        {KeyTypes::ATTRIBUTES_SOCIAL, "BRAWL", "Unknown Attribute Key : BRAWL"},
        {KeyTypes::DISCIPLINES, "THIN_BLOOD_ALCHEMY", "Unknown Discipline Key : THIN_BLOOD_ALCHEMY"},
        {KeyTypes::DISCIPLINES, "Auspex", "Unknown Discipline Key : Auspex"},
        // Only the three attribute groups are key types of attribute keys.
        {KeyTypes::ATTRIBUTES, "STRENGHT", "Unknown KeyTypes : ATTRIBUTES"},
        {KeyTypes::ADVANTAGES, "Allies", "Unknown KeyTypes : ADVANTAGES"},
        {KeyTypes::SITUATIONAL, "3", "Unknown KeyTypes : SITUATIONAL"},
        {"skills", "BRAWL", "Unknown KeyTypes : skills"},
        {"", "BRAWL", "Unknown KeyTypes : "},
    };
    for (const auto& c : cases) {
        // The capture is created anew for every row; a shared one would hold two lines by the
        // second row.
        Engine::LogCapture log;
        EXPECT_TRUE(txt.GetFormKeyType(c.keyType, c.key).IsEmpty()) << c.message;
        ExpectOneError(log, c.message);
    }
}

// Calls the four family lookups directly, without the key type dispatch, and then gives two of
// them a key that belongs to the other.
TEST_F(CatalogueLookupTest, FamilyLookupsAreIndependent) {
    Engine::LogCapture log;
    EXPECT_EQ(txt.GetAttribute("RESOLVE"), txt.attributeResolve());
    EXPECT_EQ(txt.GetSkill("TECHNOLOGY"), txt.skillTechnology());
    EXPECT_EQ(txt.GetDiscipline("PROTEAN"), txt.disciplineProtean());
    EXPECT_EQ(txt.GetCharacterType("VENTRUE"), txt.ventrue());
    // This has to come before the two failing lookups below, which write to the same capture.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(txt.GetAttribute("VENTRUE").IsEmpty());
    EXPECT_TRUE(txt.GetCharacterType("RESOLVE").IsEmpty());
    EXPECT_EQ(log.Count("Unknown Attribute Key : VENTRUE"), 1u);
    EXPECT_EQ(log.Count("Unknown CharacterType Key : RESOLVE"), 1u);
}

}  // namespace
}  // namespace NoctavisTools
