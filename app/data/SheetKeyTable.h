#pragma once
// Our keys against the web creator's and the tabletop's, row by row, in the
// order of our key lists, so that an imported sheet lists its ratings as the
// editor would.

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace NoctavisTools::SheetKeyTable {

struct KeyRow {
    std::string_view ours;
    std::string_view progeny;
    std::string_view foundry;
};

inline constexpr std::array<KeyRow, 9> ATTRIBUTES{{
    {"STRENGHT", "strength", "strength"},
    {"DEXTERITY", "dexterity", "dexterity"},
    {"STAMINA", "stamina", "stamina"},
    {"CHARISMA", "charisma", "charisma"},
    {"MANIPULATION", "manipulation", "manipulation"},
    {"COMPOSURE", "composure", "composure"},
    {"INTELLIGENCE", "intelligence", "intelligence"},
    {"WITS", "wits", "wits"},
    {"RESOLVE", "resolve", "resolve"},
}};

inline constexpr std::array<KeyRow, 27> SKILLS{{
    {"ATHLETICS", "athletics", "athletics"},
    {"BRAWL", "brawl", "brawl"},
    {"CRAFT", "craft", "craft"},
    {"DRIVE", "drive", "drive"},
    {"FIREARMS", "firearms", "firearms"},
    {"LARCENY", "larceny", "larceny"},
    {"MELEE", "melee", "melee"},
    {"STEALTH", "stealth", "stealth"},
    {"SURVIVAL", "survival", "survival"},
    {"ANIMAL_KEN", "animal ken", "animalken"},
    {"ETIQUETTE", "etiquette", "etiquette"},
    {"INSIGHT", "insight", "insight"},
    {"INTIMIDATION", "intimidation", "intimidation"},
    {"LEADERSHIP", "leadership", "leadership"},
    {"PERFORMANCE", "performance", "performance"},
    {"PERSUASION", "persuasion", "persuasion"},
    {"STREETWISE", "streetwise", "streetwise"},
    {"SUBTERFUGE", "subterfuge", "subterfuge"},
    {"ACADEMICS", "academics", "academics"},
    {"AWARENESS", "awareness", "awareness"},
    {"FINANCE", "finance", "finance"},
    {"INVERSTIGATION", "investigation", "investigation"},
    {"MEDECINE", "medicine", "medicine"},
    {"OCCULT", "occult", "occult"},
    {"POLITICS", "politics", "politics"},
    {"SCIENCE", "science", "science"},
    {"TECHNOLOGY", "technology", "technology"},
}};

inline constexpr std::array<KeyRow, 12> DISCIPLINES{{
    {"ANIMALISM", "animalism", "animalism"},
    {"AUSPEX", "auspex", "auspex"},
    {"BLOOD_SORCERY", "blood sorcery", "sorcery"},
    {"CELERITY", "celerity", "celerity"},
    {"DOMINATE", "dominate", "dominate"},
    {"FORTITUDE", "fortitude", "fortitude"},
    {"OBFUSCATE", "obfuscate", "obfuscate"},
    {"OBLIVION", "oblivion", "oblivion"},
    {"POTENCE", "potence", "potence"},
    {"PRESENCE", "presence", "presence"},
    {"PROTEAN", "protean", "protean"},
    {"THIN-BLOOD_ALCHEMY", "thin-blood alchemy", "alchemy"},
}};

// The web creator's clan names are exact; the tabletop's are free text matched
// by ClanName.
inline constexpr std::array<KeyRow, 16> CLANS{{
    {"BANU_HAQIM", "Banu Haqim", "Banu Haqim"},
    {"BRUJAH", "Brujah", "Brujah"},
    {"CAITIFF", "Caitiff", "Caitiff"},
    {"GANGREL", "Gangrel", "Gangrel"},
    {"HECATA", "Hecata", "Hecata"},
    {"LASOMBRA", "Lasombra", "Lasombra"},
    {"MALKAVIAN", "Malkavian", "Malkavian"},
    {"MINISTRY", "Ministry", "Ministry"},
    {"NOSFERATU", "Nosferatu", "Nosferatu"},
    {"RAVNOS", "Ravnos", "Ravnos"},
    {"SALUBRI", "Salubri", "Salubri"},
    {"THIN-BLOOD", "Thin-blood", "Thin-blood"},
    {"TOREADOR", "Toreador", "Toreador"},
    {"TREMERE", "Tremere", "Tremere"},
    {"TZIMISCE", "Tzimisce", "Tzimisce"},
    {"VENTRUE", "Ventrue", "Ventrue"},
}};

inline constexpr std::string_view HUMAN = "HUMAN";
inline constexpr std::string_view GHOUL = "GHOUL";

inline constexpr std::array<std::string_view, 17> PREDATOR_TYPES{
    "Alleycat", "Extortionist", "Roadside Killer", "Montero",     "Cleaver",     "Consensualist",
    "Osiris",   "Scene Queen",  "Siren",           "Sandman",     "Grim Reaper", "Graverobber",
    "Pursuer",  "Trapdoor",     "Bagger",          "Blood Leech", "Farmer"};

// One power per level without prerequisites, per discipline in DISCIPLINES
// order: the web creator counts a rating from powers, so a rating N is written
// as levels 1 to N.
inline constexpr std::array<std::array<std::string_view, 5>, 12> PROGENY_POWERS{{
    {"Bond Famulus", "Feral Whispers", "Animal Succulence", "Subsume the Spirit", "Animal Dominion"},
    {"Heightened Senses", "Premonition", "Scry the Soul", "Spirit's Touch", "Clairvoyance"},
    {"Corrosive Vitae", "Extinguish Vitae", "Blood of Potency", "Theft of Vitae", "Baal's Caress"},
    {"Cat's Grace", "Fleetness", "Blink", "Blurred Momentum", "Lightning Strike"},
    {"Cloud Memory", "Mesmerize", "Forgetful Mind", "Rationalize", "Mass Manipulation"},
    {"Resilience", "Toughness", "Defy Bane", "Draught of Endurance", "Flesh of Marble"},
    {"Cloak of Shadows", "Unseen Passage", "Ghost in the Machine", "Vanish", "Cloak the Gathering"},
    {"Shadow Cloak", "Shadow Cast", "Aura of Decay", "Necrotic Plague", "Skuld Fulfilled"},
    {"Lethal Body", "Prowess", "Brutal Feed", "Draught of Might", "Earthshock"},
    {"Awe", "Lingering Kiss", "Dread Gaze", "Suffuse the Edifice", "Majesty"},
    {"Eyes of the Beast", "Feral Weapons", "Earth Meld", "Metamorphosis", "Mist Form"},
    {"Far Reach", "Envelop", "Defractionate", "Airborne Momentum", "Flowering Amaranth"},
}};

// Upper case, spaces as "_": "Roadside Killer" gives ROADSIDE_KILLER.
std::string NameToKey(std::string_view name);
// The listed web-creator predator type of a key, or "" when it has none.
std::string_view PredatorTypeName(std::string_view key);
// Our clan key of a free-text clan name (case, a leading "The " and the
// separators " ", "-", "_" ignored), or "" when the name is no clan of ours.
std::string_view ClanKey(std::string_view name);
// Our key of a web-creator or tabletop key (the column chosen by member); ""
// when absent.
template <size_t N>
std::string_view OursOf(const std::array<KeyRow, N>& rows, std::string_view KeyRow::*member, std::string_view key) {
    for (const KeyRow& row : rows)
        if (row.*member == key) return row.ours;
    return {};
}

// The row of one of our keys, or nullptr.
inline const KeyRow* RowOf(std::span<const KeyRow> rows, std::string_view ours) {
    for (const KeyRow& row : rows)
        if (row.ours == ours) return &row;
    return nullptr;
}

}  // namespace NoctavisTools::SheetKeyTable
