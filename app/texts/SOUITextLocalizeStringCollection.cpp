/*
 * Builds the catalogue of interface texts and resolves enum values and string keys to references
 * into it. One list, UITextEntries.h, is expanded here into names and in the header into the Entry
 * enum and the accessors, so a position means the same text in all of them. Enum lookups are
 * switches that end in NotHandled; string lookups scan a small table through FindKey. The
 * references returned point into this object and last as long as it does; a miss is logged and
 * still yields a valid reference.
 */
#include "app/texts/SOUITextLocalizeStringCollection.h"

#include "app/data/KeyTypes.h"
#include "engine/services/Log.h"

#include <string>

namespace NoctavisTools {

namespace {
// #name turns each identifier of the list into a string, so ENTRY_NAMES[i] is the name of the
// entry whose Entry value is i. The names double as string table keys, so renaming an identifier
// in the list also changes the key that is looked up.
constexpr std::string_view ENTRY_NAMES[] = {
#define NOCTAVIS_UI_TEXT(name) #name,
#include "app/texts/UITextEntries.h"
#undef NOCTAVIS_UI_TEXT
};
}  // namespace

SOUITextLocalizeStringCollection::SOUITextLocalizeStringCollection() {
    // Compares lengths only: the build stops when the two expansions differ in size, while their
    // order agrees because both come from the same list.
    static_assert(std::size(ENTRY_NAMES) == static_cast<std::size_t>(Entry::Count));
    for (std::size_t i = 0; i < _entries.size(); ++i)
        _entries[i] = Engine::LocalizedText{UI_TEXT_TABLE, std::string(ENTRY_NAMES[i])};
}

// The span refers to a static array, so it stays valid after the call.
std::span<const std::string_view> SOUITextLocalizeStringCollection::EntryNames() { return ENTRY_NAMES; }

// Reached when a value matches no case, for instance a number cast to the enum or an enumerator
// added without a case. Passing 42 from GetSceneName logs "Case : 42 not handled in GetSceneName
// function", and the caller gets the unknown() text rather than _noEntry.
const Engine::LocalizedText& SOUITextLocalizeStringCollection::NotHandled(int value, std::string_view function) const {
    Engine::Log::Error("Case : " + std::to_string(value) + " not handled in " + std::string(function) + " function");
    return unknown();
}

const Engine::LocalizedText& SOUITextLocalizeStringCollection::GetFontName(FontKey key) const {
    switch (key) {
        case FontKey::Default: return fontDefault();
        case FontKey::V5Text: return fontV5Text();
        case FontKey::V5Title: return fontV5Title();
    }
    return NotHandled(static_cast<int>(key), "GetFontName");
}

const Engine::LocalizedText& SOUITextLocalizeStringCollection::GetSceneName(BaseView::NoctavisView view) const {
    using View = BaseView::NoctavisView;
    // There is no default label, so compilers that check enum switches can point out a view added
    // without a case. Unknown has its own case and gives unknown() without logging an error.
    switch (view) {
        case View::Unknown: return unknown();
        case View::CharacterList: return characterList();
        case View::CharacterCreation: return characterCreation();
        case View::V5Roll2D: return diceRoller();
        case View::Option: return language();
        case View::ApplicationData: return applicationData();
        case View::About: return about();
    }
    return NotHandled(static_cast<int>(view), "GetSceneName");
}

const Engine::LocalizedText& SOUITextLocalizeStringCollection::GetStrategyName(V5WillPowerStrategy strategy) const {
    switch (strategy) {
        case V5WillPowerStrategy::MaximiseSucess: return v5StratMaximiseSucess();
        case V5WillPowerStrategy::SeekCritical: return v5StratSeekCritical();
        case V5WillPowerStrategy::AvoidMessy: return v5StratAvoidMessy();
    }
    return NotHandled(static_cast<int>(strategy), "GetStrategyName");
}

// Picks the table by family, not by exact type: the three attribute types share one table, and
// clans, human types and clanless types share another. WITS under ATTRIBUTES_PHYSICAL therefore
// still gives attributeWits; whether a key belongs to its type is not checked here. An unknown
// type is logged without looking at the key.
const Engine::LocalizedText& SOUITextLocalizeStringCollection::GetFormKeyType(std::string_view keyType,
                                                                              std::string_view key) const {
    if (keyType == KeyTypes::ATTRIBUTES_PHYSICAL || keyType == KeyTypes::ATTRIBUTES_SOCIAL ||
        keyType == KeyTypes::ATTRIBUTES_MENTAL)
        return GetAttribute(key);
    if (keyType == KeyTypes::SKILLS) return GetSkill(key);
    if (keyType == KeyTypes::DISCIPLINES) return GetDiscipline(key);
    if (keyType == KeyTypes::CLANS || keyType == KeyTypes::HUMAN_TYPE || keyType == KeyTypes::CLANLESS_TYPE)
        return GetCharacterType(key);
    Engine::Log::Error("Unknown KeyTypes : " + std::string(keyType));
    return _noEntry;
}

// Scans the rows in order and stops at the first equal key. On a miss the key is appended directly
// to unknownMessage, which is why the messages passed in end with a space.
const Engine::LocalizedText& SOUITextLocalizeStringCollection::FindKey(std::span<const KeyToEntry> table,
                                                                       std::string_view key,
                                                                       std::string_view unknownMessage) const {
    for (const auto& row : table)
        if (row.key == key) return Of(row.entry);
    Engine::Log::Error(std::string(unknownMessage) + std::string(key));
    return _noEntry;
}

const Engine::LocalizedText& SOUITextLocalizeStringCollection::GetCharacterType(std::string_view key) const {
    // The table is built at compile time and its keys are views of literals, so a successful
    // lookup allocates nothing; only the message for a miss does.
    static constexpr KeyToEntry TABLE[] = {
        {"HUMAN", Entry::human},         {"GHOUL", Entry::ghoul},         {"THIN-BLOOD", Entry::thinBlood},
        {"CAITIFF", Entry::caitiff},     {"BANU_HAQIM", Entry::banuHaqim}, {"BRUJAH", Entry::brujah},
        {"GANGREL", Entry::gangrel},     {"HECATA", Entry::hecata},       {"LASOMBRA", Entry::lasombra},
        {"MALKAVIAN", Entry::malkavian}, {"MINISTRY", Entry::ministry},   {"NOSFERATU", Entry::nosferatu},
        {"RAVNOS", Entry::ravnos},       {"SALUBRI", Entry::salubri},     {"TOREADOR", Entry::toreador},
        {"TREMERE", Entry::tremere},     {"TZIMISCE", Entry::tzimisce},   {"VENTRUE", Entry::ventrue},
    };
    return FindKey(TABLE, key, "Unknown CharacterType Key : ");
}

const Engine::LocalizedText& SOUITextLocalizeStringCollection::GetAttribute(std::string_view key) const {
    // A key is found only in the spelling listed here: STRENGHT gives attributeStrenght, and
    // changing a row's key makes lookups with the present one miss.
    static constexpr KeyToEntry TABLE[] = {
        {"STRENGHT", Entry::attributeStrenght},
        {"DEXTERITY", Entry::attributeDexterity},
        {"STAMINA", Entry::attributeStamina},
        {"CHARISMA", Entry::attributeCharisma},
        {"MANIPULATION", Entry::attributeManipulation},
        {"COMPOSURE", Entry::attributeComposure},
        {"INTELLIGENCE", Entry::attributeIntelligence},
        {"WITS", Entry::attributeWits},
        {"RESOLVE", Entry::attributeResolve},
    };
    return FindKey(TABLE, key, "Unknown Attribute Key : ");
}

const Engine::LocalizedText& SOUITextLocalizeStringCollection::GetSkill(std::string_view key) const {
    // Key and entry name are independent of each other: INVERSTIGATION leads to
    // skillInvestigation, so neither can be derived from the other.
    static constexpr KeyToEntry TABLE[] = {
        {"ATHLETICS", Entry::skillAthletics},
        {"BRAWL", Entry::skillBrawl},
        {"CRAFT", Entry::skillCraft},
        {"DRIVE", Entry::skillDrive},
        {"FIREARMS", Entry::skillFirearms},
        {"LARCENY", Entry::skillLarceny},
        {"MELEE", Entry::skillMelee},
        {"STEALTH", Entry::skillStealth},
        {"SURVIVAL", Entry::skillSurvival},
        {"ANIMAL_KEN", Entry::skillAnimalKen},
        {"ETIQUETTE", Entry::skillEtiquette},
        {"INSIGHT", Entry::skillInsight},
        {"INTIMIDATION", Entry::skillIntimidation},
        {"LEADERSHIP", Entry::skillLeadership},
        {"PERFORMANCE", Entry::skillPerformance},
        {"PERSUASION", Entry::skillPersuasion},
        {"STREETWISE", Entry::skillStreetwise},
        {"SUBTERFUGE", Entry::skillSubterfuge},
        {"ACADEMICS", Entry::skillAcademics},
        {"AWARENESS", Entry::skillAwareness},
        {"FINANCE", Entry::skillFinance},
        {"INVERSTIGATION", Entry::skillInvestigation},
        {"MEDECINE", Entry::skillMedecine},
        {"OCCULT", Entry::skillOccult},
        {"POLITICS", Entry::skillPolitics},
        {"SCIENCE", Entry::skillScience},
        {"TECHNOLOGY", Entry::skillTechnology},
    };
    return FindKey(TABLE, key, "Unknown Skill Key : ");
}

const Engine::LocalizedText& SOUITextLocalizeStringCollection::GetDiscipline(std::string_view key) const {
    // THIN-BLOOD_ALCHEMY holds both a hyphen and an underscore, and both count in the comparison.
    static constexpr KeyToEntry TABLE[] = {
        {"ANIMALISM", Entry::disciplineAnimalism},
        {"AUSPEX", Entry::disciplineAuspex},
        {"BLOOD_SORCERY", Entry::disciplineBloodSorcery},
        {"CELERITY", Entry::disciplineCelerity},
        {"DOMINATE", Entry::disciplineDominate},
        {"FORTITUDE", Entry::disciplineFortitude},
        {"OBFUSCATE", Entry::disciplineObfuscate},
        {"OBLIVION", Entry::disciplineOblivion},
        {"POTENCE", Entry::disciplinePotence},
        {"PRESENCE", Entry::disciplinePresence},
        {"PROTEAN", Entry::disciplineProtean},
        {"THIN-BLOOD_ALCHEMY", Entry::disciplineThinBloodAlchemy},
    };
    return FindKey(TABLE, key, "Unknown Discipline Key : ");
}

}  // namespace NoctavisTools
