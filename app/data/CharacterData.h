#pragma once
// One character sheet, stored as one file of the data store.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "app/data/ColorData.h"
#include "app/data/DamageableStat.h"
#include "app/data/DiceData.h"
#include "app/data/FavRollData.h"
#include "app/data/OrderedDictionary.h"
#include "app/data/Ratings.h"
#include "vyrspace/json/Value.h"

namespace NoctavisTools {

class CharacterData {
public:
    static constexpr const char* SKILL_MAIN = "Main";
    static constexpr const char* DATA_TYPE = "Character";
    static constexpr const char* CHARACTER_TYPE = "Kindred";
    static constexpr int32_t CURRENT_SAVE_VERSION = 1;

    using Ratings = NoctavisTools::Ratings;

    int32_t saveVersion = CURRENT_SAVE_VERSION;
    std::optional<std::string> name;
    std::optional<std::string> title;
    std::optional<std::string> kClan;
    std::optional<std::string> sect;
    std::optional<std::string> kPredatorType;
    std::optional<std::string> ambition;
    std::optional<std::string> desire;
    Ratings kAttributes;
    OrderedDictionary<Ratings> kSkills;  // skill key to {"Main": rating, other entries kept as read}
    Ratings kDisciplines;
    Ratings backgrounds;
    DamageableStat health;
    DamageableStat willpower;
    int32_t humanity = 0;
    int32_t hunger = 0;
    std::pair<std::optional<std::string>, int32_t> kResonance;
    FavRollDictionary favRollDatas;
    ColorData characterColor;
    DiceData characterDiceColor;

    CharacterData() = default;
    // Move-only: its copy is deep, unlike a copy of its colour records, so it is asked for by name.
    CharacterData(CharacterData&&) = default;
    CharacterData& operator=(CharacterData&&) = default;

    // Every field, favourite roll and colour list copied: editing the clone never reaches the original.
    CharacterData GetDeepClone() const;

    VyrSpace::Dictionary ToDictionary() const;
    // Missing or null entries take their defaults, except the four rating dictionaries,
    // which must be there; an entry of the wrong shape throws (std::runtime_error or a
    // conversion failure).
    static CharacterData FromDicitionary(const VyrSpace::Dictionary& dictionary);
};

}  // namespace NoctavisTools
