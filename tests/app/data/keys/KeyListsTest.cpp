/*
 * Pins the contents of the default key library and how it answers lookups. The lists are compared
 * as whole vectors, so a changed spelling, a missing key or a different order fails. The other
 * tests cover what callers may rely on: a returned list is theirs to change, an unknown type gives
 * an empty list and one logged error, and with two lists of one type the first is used.
 */
#include "app/data/KeyTypes.h"
#include "app/data/SOCharacteristicData.h"
#include "app/data/SOKeysLibrary.h"
#include "engine/services/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace NoctavisTools {
namespace {

using Keys = std::vector<std::string>;

// Order counts because lists offered to the user follow it. Spelling counts because ratings are
// stored under these strings: "STRENGHT" is the key, and "STRENGTH" would find nothing.
TEST(KeyListsTest, EachListHoldsItsKeysInSheetOrder) {
    const auto library = SOKeysLibrary::CreateDefault();
    const std::map<std::string, Keys> expected = {
        {KeyTypes::ATTRIBUTES_PHYSICAL, {"STRENGHT", "DEXTERITY", "STAMINA"}},
        {KeyTypes::ATTRIBUTES_SOCIAL, {"CHARISMA", "MANIPULATION", "COMPOSURE"}},
        {KeyTypes::ATTRIBUTES_MENTAL, {"INTELLIGENCE", "WITS", "RESOLVE"}},
        {KeyTypes::SKILLS,
         {"ATHLETICS", "BRAWL", "CRAFT", "DRIVE", "FIREARMS", "LARCENY", "MELEE", "STEALTH", "SURVIVAL",
          "ANIMAL_KEN", "ETIQUETTE", "INSIGHT", "INTIMIDATION", "LEADERSHIP", "PERFORMANCE", "PERSUASION",
          "STREETWISE", "SUBTERFUGE", "ACADEMICS", "AWARENESS", "FINANCE", "INVERSTIGATION", "MEDECINE", "OCCULT",
          "POLITICS", "SCIENCE", "TECHNOLOGY"}},
        {KeyTypes::DISCIPLINES,
         {"ANIMALISM", "AUSPEX", "BLOOD_SORCERY", "CELERITY", "DOMINATE", "FORTITUDE", "OBFUSCATE", "OBLIVION",
          "POTENCE", "PRESENCE", "PROTEAN", "THIN-BLOOD_ALCHEMY"}},
        {KeyTypes::HUMAN_TYPE, {"HUMAN", "GHOUL"}},
        {KeyTypes::CLANLESS_TYPE, {"CAITIFF", "THIN-BLOOD"}},
        {KeyTypes::CLANS,
         {"BANU_HAQIM", "BRUJAH", "GANGREL", "HECATA", "LASOMBRA", "MALKAVIAN", "MINISTRY", "NOSFERATU", "RAVNOS",
          "SALUBRI", "TOREADOR", "TREMERE", "TZIMISCE", "VENTRUE"}},
    };
    Engine::LogCapture log;
    for (const auto& [type, keys] : expected) EXPECT_EQ(library.GetKeysOfType(type), keys) << type;
    EXPECT_TRUE(log.Lines().empty());
    // The loop above sees just the types it expects. This count makes a list added to the library
    // fail until it is written down here as well.
    EXPECT_EQ(library.keys().size(), expected.size());
}

TEST(KeyListsTest, EveryCallGivesAFreshList) {
    const auto library = SOKeysLibrary::CreateDefault();
    auto first = library.GetKeysOfType(KeyTypes::SKILLS);
    const auto second = library.GetKeysOfType(KeyTypes::SKILLS);
    ASSERT_EQ(first, second);
    // Removes one key and adds another, so a list shared with the library would show up in the
    // lookup below. The erase needs BRAWL to be present, as erasing end() is undefined.
    first.erase(std::find(first.begin(), first.end(), "BRAWL"));
    first.push_back("HACKED");
    EXPECT_NE(first, second);
    EXPECT_EQ(library.GetKeysOfType(KeyTypes::SKILLS), second);
}

TEST(KeyListsTest, UnknownTypeLogsAndGivesAnEmptyList) {
    const auto library = SOKeysLibrary::CreateDefault();
    // The stat favourite roll's key kinds and near-misses are not list names.
    for (const std::string type : {"ATTRIBUTES", "ADVANTAGES", "SITUATIONAL", "skills", "CLAN", ""}) {
        // A new capture for each type, so the single line counted below belongs to this lookup.
        Engine::LogCapture log;
        EXPECT_TRUE(library.GetKeysOfType(type).empty()) << type;
        ASSERT_EQ(log.Lines().size(), 1u) << type;
        EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Error);
        EXPECT_EQ(log.Lines()[0].text, "No keys for type : " + type);
    }
}

TEST(KeyListsTest, FirstListOfATypeWinsAndNullListsAreSkipped) {
    std::vector<std::unique_ptr<SOKeys>> lists;
    // The null comes first, so the lookup has to pass over it to reach a real list.
    lists.push_back(nullptr);
    lists.push_back(std::make_unique<SOCharacteristicData>("CLANS", Keys{"BRUJAH"}));
    lists.push_back(std::make_unique<SOCharacteristicData>("CLANS", Keys{"VENTRUE"}));
    // The lists are moved in: the library owns them from here on.
    const SOKeysLibrary library(std::move(lists));
    // One key, BRUJAH: the second list is neither merged with the first nor put in its place.
    EXPECT_EQ(library.GetKeysOfType("CLANS"), Keys{"BRUJAH"});
}

}  // namespace
}  // namespace NoctavisTools
