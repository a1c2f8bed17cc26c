/*
 * Builds the vocabulary's key lists and finds them by list type. CreateDefault wraps each literal
 * list in an SOCharacteristicData named after its type, and GetKeysOfType compares the requested
 * type with that name, so the name is the only link between the two. The order of the keys inside
 * a list is passed on to callers unchanged.
 */
#include "app/data/SOKeysLibrary.h"

#include "app/data/KeyTypes.h"
#include "app/data/SOCharacteristicData.h"
#include "engine/services/Log.h"

#include <utility>

namespace NoctavisTools {

// Takes ownership of the lists. They are held by unique_ptr, so a library can be moved but not
// copied.
SOKeysLibrary::SOKeysLibrary(std::vector<std::unique_ptr<SOKeys>> keys) : _keys(std::move(keys)) {}

SOKeysLibrary SOKeysLibrary::CreateDefault() {
    std::vector<std::unique_ptr<SOKeys>> lists;
    auto add = [&lists](const char* type, std::vector<std::string> keys) {
        lists.push_back(std::make_unique<SOCharacteristicData>(type, std::move(keys)));
    };
    add(KeyTypes::ATTRIBUTES_PHYSICAL, {"STRENGHT", "DEXTERITY", "STAMINA"});
    add(KeyTypes::ATTRIBUTES_SOCIAL, {"CHARISMA", "MANIPULATION", "COMPOSURE"});
    add(KeyTypes::ATTRIBUTES_MENTAL, {"INTELLIGENCE", "WITS", "RESOLVE"});
    add(KeyTypes::SKILLS, {
        // physical
        "ATHLETICS", "BRAWL", "CRAFT", "DRIVE", "FIREARMS", "LARCENY", "MELEE", "STEALTH", "SURVIVAL",
        // social
        "ANIMAL_KEN", "ETIQUETTE", "INSIGHT", "INTIMIDATION", "LEADERSHIP", "PERFORMANCE", "PERSUASION",
        "STREETWISE", "SUBTERFUGE",
        // mental
        "ACADEMICS", "AWARENESS", "FINANCE", "INVERSTIGATION", "MEDECINE", "OCCULT", "POLITICS", "SCIENCE",
        "TECHNOLOGY",
    });
    add(KeyTypes::DISCIPLINES, {"ANIMALISM", "AUSPEX", "BLOOD_SORCERY", "CELERITY", "DOMINATE", "FORTITUDE",
                                "OBFUSCATE", "OBLIVION", "POTENCE", "PRESENCE", "PROTEAN", "THIN-BLOOD_ALCHEMY"});
    // SOClanSprite::CreateDefault builds picture file names from the keys of this list and the
    // next two, so a key added to one of them also needs its symbol and teeth pictures.
    add(KeyTypes::HUMAN_TYPE, {"HUMAN", "GHOUL"});
    add(KeyTypes::CLANLESS_TYPE, {"CAITIFF", "THIN-BLOOD"});
    add(KeyTypes::CLANS, {"BANU_HAQIM", "BRUJAH", "GANGREL", "HECATA", "LASOMBRA", "MALKAVIAN", "MINISTRY",
                          "NOSFERATU", "RAVNOS", "SALUBRI", "TOREADOR", "TREMERE", "TZIMISCE", "VENTRUE"});
    return SOKeysLibrary(std::move(lists));
}

std::vector<std::string> SOKeysLibrary::GetKeysOfType(std::string_view type) const {
    // Empty pointers are skipped, since the constructor accepts them as they come.
    for (const auto& list : _keys)
        if (list && list->name() == type) return list->GetKeys();
    Engine::Log::Error("No keys for type : " + std::string(type));
    return {};
}

}  // namespace NoctavisTools
