/*
 * Translates between a character record and the tabletop's actor file, in both directions, with
 * the shared key tables matching the names of each side. IsFoundry has to accept a file before
 * UnknownType may look at it; Import then fills a record and notes in the report what it brought
 * in, changed or left behind. Export builds a whole new file and puts fields the tabletop has no
 * place for under the app's own flag scope, which Import reads last so that they override what the
 * general part gave. MergeRules names the items that the record accounts for.
 */
#include "app/data/FoundrySheet.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <span>

#include "app/data/KeyTypes.h"
#include "app/data/SheetFields.h"
#include "app/data/SheetKeyTable.h"
#include "vyrspace/json/VyrConvert.h"

namespace NoctavisTools {

namespace {

using VyrSpace::Dictionary;
using VyrSpace::List;
using VyrSpace::Value;
namespace Keys = SheetKeyTable;

// Bounds for the maximum of health and willpower; the damage on a track is bounded by that maximum
// instead.
constexpr SheetFields::Range TRACK{1, 99};
constexpr std::array<std::string_view, 3> CHARACTER_TYPES{"vampire", "ghoul", "mortal"};

// The system id and version, from whichever export stamp the file has.
std::pair<std::string, std::string> SystemStamp(const Dictionary& file) {
    // The first stamp with a text id wins, and the version comes from the same stamp: if it is
    // missing there it is "", and no later stamp is asked. Without any id both texts are empty.
    for (const auto& [id, version] : std::array<std::pair<std::string_view, std::string_view>, 3>{
             {{"_stats.exportSource.systemId", "_stats.exportSource.systemVersion"},
              {"_stats.systemId", "_stats.systemVersion"},
              {"flags.exportSource.system", "flags.exportSource.systemVersion"}}}) {
        const Value* idValue = SheetFields::At(file, id);
        if (!idValue || !idValue->IsString()) continue;
        const Value* versionValue = SheetFields::At(file, version);
        return {std::string(idValue->AsString()), versionValue && versionValue->IsString() ? std::string(versionValue->AsString()) : ""};
    }
    return {};
}

int32_t MajorVersion(std::string_view version) {
    // Skips a prefix up to the last dash and reads digits to the first other character:
    // "release-4.0.10" gives 4, while "" or "v5" gives 0.
    if (const size_t dash = version.rfind('-'); dash != std::string_view::npos) version.remove_prefix(dash + 1);
    int32_t major = 0;
    for (char c : version) {
        if (c < '0' || c > '9') break;
        major = major * 10 + (c - '0');
        // Keeps a long run of digits from overflowing: a value of at most 1000 grows to 10009 at
        // most before the loop ends.
        if (major > 1000) break;
    }
    return major;
}

// A stable item id of 16 letters and digits, so that writing the same sheet
// twice gives the same file.
std::string ItemId(std::string_view type, std::string_view name) {
    // Mixes in one byte at a time, relying on unsigned 64-bit wraparound. The "/" keeps type "ab"
    // with name "c" apart from "a" with "bc", and the cast gives the same id whether char is
    // signed or not.
    uint64_t hash = 1469598103934665603ull;
    for (std::string_view part : {type, std::string_view("/"), name})
        for (char c : part) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    static constexpr std::string_view DIGITS = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string id;
    for (int i = 0; i < 16; ++i) {
        id += DIGITS[hash % DIGITS.size()];
        // Dividing alone would bring the hash to zero after at most 11 digits, as 62 to the 11th
        // exceeds 64 bits, and the id would end in a run of "0". The shifted hash and the step
        // number keep it changing for all 16.
        hash = hash / DIGITS.size() + (hash << 7) + static_cast<uint64_t>(i) * 2654435761ull;
    }
    return id;
}

// Lowercases the name and turns its spaces into dashes but leaves the type as it is:
// "predatorType" and "Alley Cat" give "predatorType-alley-cat".
std::string DataItemId(std::string_view type, std::string_view name) {
    std::string id = std::string(type) + "-";
    for (char c : name) id += c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return id;
}

// Wraps the entries particular to one kind of item, passed in as system, in the envelope that all
// exported items share. The id depends on type and name alone, so two items equal in both get the
// same id.
Dictionary Item(std::string_view type, std::string_view name, Dictionary system) {
    system.Set("description", "");
    system.Set("macroid", "");
    system.Set("bonuses", List{});
    Dictionary wod5e;
    wod5e.Set("dataItemId", DataItemId(type, name));
    Dictionary flags;
    flags.Set("wod5e", std::move(wod5e));
    Dictionary item;
    item.Set("_id", ItemId(type, name));
    item.Set("name", name);
    item.Set("type", type);
    item.Set("img", "");
    item.Set("system", std::move(system));
    item.Set("effects", List{});
    item.Set("flags", std::move(flags));
    return item;
}

std::optional<std::string> OursOfPath(std::string_view path) {
    const size_t dot = path.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::string_view kind = path.substr(0, dot), key = path.substr(dot + 1);
    std::string_view ours;
    if (kind == "attributes") ours = Keys::OursOf(Keys::ATTRIBUTES, &Keys::KeyRow::foundry, key);
    if (kind == "skills")
        ours = Keys::OursOf(Keys::SKILLS, &Keys::KeyRow::foundry, key == "animal ken" ? "animalken" : key);
    if (kind == "disciplines") ours = Keys::OursOf(Keys::DISCIPLINES, &Keys::KeyRow::foundry, key);
    if (ours.empty()) return std::nullopt;
    return std::string(ours);
}

// A custom roll as a favourite roll: one attribute, skill and discipline at
// most, the modifier situational.
std::unique_ptr<FavRollData> ReadCustomRoll(const Dictionary& system, const std::string& name, ImportReport& report) {
    const int32_t modifier = SheetFields::Number(system, "modifier").value_or(0);
    const Dictionary* pool = SheetFields::Object(system, "dicepool");
    // With no pool the modifier is the whole roll: 3 reads as 3 fixed dice, and a negative one as
    // 0. Export writes fixed rolls in this same form, an empty pool with the dice as modifier.
    if (!pool || pool->empty()) return std::make_unique<FavFixedRollData>(std::max(modifier, 0));
    std::array<std::optional<std::string>, 3> pieces;  // attribute, skill, discipline
    bool partial = false;
    for (const auto& entry : *pool) {
        const Dictionary* piece = entry.value.GetDictionary();
        const std::string path = piece ? SheetFields::Text(*piece, "path").value_or("") : "";
        const std::optional<std::string> ours = OursOfPath(path);
        // Slot 2 also catches paths of no known kind, but for those ours is empty and the test
        // below skips them before the slot is filled.
        const size_t slot = path.starts_with("attributes.") ? 0 : path.starts_with("skills.") ? 1 : 2;
        // The first piece of each kind wins. A pool of two attributes and a skill keeps the first
        // attribute and the skill, and the roll is reported once as partial, however many pieces
        // were left out.
        if (!ours || pieces[slot]) {
            partial = true;
            continue;
        }
        pieces[slot] = ours;
    }
    if (partial) report.Adjusted(ImportReport::Change::PartialRoll, "items", name);
    return std::make_unique<FavStatRollData>(pieces[0], pieces[1], pieces[2], std::nullopt, std::to_string(modifier));
}

// Computes max - aggravated - superficial / 2, doubled so that it stays in integers until the end.
// With max 5 and aggravated 1, a superficial of 2 gives 6 / 2 = 3, written as an integer, and a
// superficial of 1 gives 7 / 2 = 3.5.
Value Half(int32_t max, int32_t superficial, int32_t aggravated) {
    const int32_t twice = 2 * max - 2 * aggravated - superficial;
    if (twice % 2 == 0) return twice / 2;
    return twice / 2.0;
}

// Negative amounts are written as 0, and "value" is worked out from those same raised amounts so
// that it matches the fields beside it. Import reads the other three and not "value".
Dictionary Track(const DamageableStat& stat) {
    Dictionary track;
    track.Set("max", std::max(stat.maxValue, 0));
    track.Set("superficial", std::max(stat.currentSuperficialDamage, 0));
    track.Set("aggravated", std::max(stat.currentAggravatedDamage, 0));
    track.Set("value", Half(std::max(stat.maxValue, 0), std::max(stat.currentSuperficialDamage, 0),
                            std::max(stat.currentAggravatedDamage, 0)));
    return track;
}

}  // namespace

// Judges by shape only: no export stamp is needed. Passing it guarantees that "type" is a text,
// which UnknownType relies on.
bool FoundrySheet::IsFoundry(const Dictionary& file) {
    const Value* system = file.Find("system");
    const Value* type = file.Find("type");
    return system && system->IsDictionary() && type && type->IsString();
}

std::optional<std::string> FoundrySheet::UnknownVersion(const Dictionary& file) {
    // A file without a stamp passes both tests, as its id is empty and its version counts as 0.
    // With a stamp, the id must be one of the two accepted here; "5.3" then passes and "6.0" does
    // not.
    const auto [id, version] = SystemStamp(file);
    if (!id.empty() && id != "wod5e" && id != "vtm5e") return "the game system '" + id + "' is not the V5 system";
    if (MajorVersion(version) > 5) return "system version " + version + " is newer than this app reads";
    return std::nullopt;
}

std::optional<std::string> FoundrySheet::UnknownType(const Dictionary& file) {
    // Dereferences the entry without a check, so IsFoundry must have returned true for this file
    // first.
    const std::string type(file.Find("type")->AsString());
    if (std::find(CHARACTER_TYPES.begin(), CHARACTER_TYPES.end(), type) != CHARACTER_TYPES.end()) return std::nullopt;
    return "the actor type '" + type + "' is not a vampire, ghoul or mortal";
}

CharacterData FoundrySheet::Import(const Dictionary& file, ImportReport& report) {
    using Part = ImportReport::Part;
    CharacterData record;
    // Defaults for a sheet without our flags; colours stored there replace them further down.
    record.characterColor = ColorData::GetAppDefault();
    record.characterDiceColor = DiceData::GetAppDefault();
    // Takes the place of a missing "system" object, of the file or of an item, so that lookups
    // find nothing and use their fallbacks. It has to outlive the references bound to it.
    const Dictionary empty;
    const Dictionary* systemObject = SheetFields::Object(file, "system");
    const Dictionary& system = systemObject ? *systemObject : empty;
    const std::string type = SheetFields::Text(file, "type").value_or("vampire");

    record.name = SheetFields::Text(file, "name").value_or("");
    report.BroughtIn(Part::Name);
    record.ambition = SheetFields::Text(system, "headers.ambition");
    record.desire = SheetFields::Text(system, "headers.desire");
    if (record.ambition && !record.ambition->empty()) report.BroughtIn(Part::Ambition);
    if (record.desire && !record.desire->empty()) report.BroughtIn(Part::Desire);

    // Older sheets keep the attributes under "abilities".
    const char* attributes = SheetFields::Object(system, "attributes") ? "attributes." : "abilities.";
    // Walks our table and not the file, so the record gets an entry for each attribute in table
    // order, also for those the file lacks. The same holds for skills and disciplines below.
    for (const Keys::KeyRow& row : Keys::ATTRIBUTES)
        record.kAttributes.Append(
            std::string(row.ours),
            SheetFields::Rating(system, attributes + std::string(row.foundry) + ".value", SheetFields::RATING, 0, report));
    report.BroughtIn(Part::Attributes);
    for (const Keys::KeyRow& row : Keys::SKILLS) {
        std::string path = "skills." + std::string(row.foundry) + ".value";
        // The key with a space is tried only when the table's own key is absent from the file.
        if (row.ours == "ANIMAL_KEN" && !SheetFields::At(system, path)) path = "skills.animal ken.value";
        CharacterData::Ratings entries;
        entries.Append(CharacterData::SKILL_MAIN, SheetFields::Rating(system, path, SheetFields::RATING, 0, report));
        record.kSkills.Append(std::string(row.ours), std::move(entries));
    }
    report.BroughtIn(Part::Skills);
    for (const Keys::KeyRow& row : Keys::DISCIPLINES)
        record.kDisciplines.Append(
            std::string(row.ours),
            SheetFields::Rating(system, "disciplines." + std::string(row.foundry) + ".value", SheetFields::RATING, 0, report));
    if (const Dictionary* disciplines = SheetFields::Object(system, "disciplines")) {
        for (const auto& entry : *disciplines) {
            // The rows above took the listed disciplines; what remains has no key in the record.
            // Only a rating other than 0 is a loss worth a note. It has to be noted here, because
            // "system.disciplines" is among the paths passed to ReportUnread as accounted for.
            if (!Keys::OursOf(Keys::DISCIPLINES, &Keys::KeyRow::foundry, entry.key).empty()) continue;
            const int32_t rating = SheetFields::Number(system, "disciplines." + std::string(entry.key) + ".value").value_or(0);
            if (rating != 0)
                report.Adjusted(ImportReport::Change::UnknownDiscipline, "system.disciplines", std::string(entry.key),
                                std::to_string(rating));
        }
    }
    report.BroughtIn(Part::Disciplines);

    const auto track = [&](std::string_view name) {
        const std::string at(name);
        // Read first because it is the upper bound for both kinds of damage: with a maximum of 5,
        // each is read against the range 0 to 5.
        const int32_t max = SheetFields::Rating(system, at + ".max", TRACK, 1, report);
        return DamageableStat(max, SheetFields::Rating(system, at + ".superficial", {0, max}, 0, report),
                              SheetFields::Rating(system, at + ".aggravated", {0, max}, 0, report));
    };
    record.health = track("health");
    record.willpower = track("willpower");
    record.humanity = SheetFields::Rating(system, "humanity.value", SheetFields::HUMANITY, 0, report);
    record.hunger = SheetFields::Rating(system, "hunger.value", SheetFields::RATING, 0, report);
    for (Part part : {Part::Health, Part::Willpower, Part::Humanity, Part::Hunger}) report.BroughtIn(part);

    // The record has no actor type of its own: ghouls and mortals are told apart by special clan
    // values, which Export turns back into the type.
    if (type == "ghoul") record.kClan = std::string(Keys::GHOUL);
    if (type == "mortal") record.kClan = std::string(Keys::HUMAN);
    std::optional<std::string> clanName = SheetFields::Text(system, "clan.value");  // before items held it
    std::optional<std::string> predatorName = SheetFields::Text(system, "headers.predator");
    std::optional<std::string> resonanceName = SheetFields::Text(system, "blood.resonance");
    const List* items = SheetFields::Array(file, "items");
    for (size_t i = 0; items && i < items->size(); ++i) {
        const std::string at = "items[" + std::to_string(i) + "]";
        const Dictionary* item = (*items)[i].GetDictionary();
        // An item that is not an object stops the whole import with its position, such as
        // "items[3]", while an item of an unhandled kind is only reported as dropped.
        if (!item) throw SheetShapeError(at, "an object");
        const std::string itemType = SheetFields::Text(*item, "type").value_or("");
        const std::string name = SheetFields::Text(*item, "name").value_or("");
        const Dictionary* itemSystemObject = SheetFields::Object(*item, "system");
        const Dictionary& itemSystem = itemSystemObject ? *itemSystemObject : empty;
        // A feature that doesn't say what it is counts as a background; MergeRules makes the same
        // choice, and the two have to agree.
        const std::string featureType = SheetFields::Text(itemSystem, "featuretype").value_or("background");
        // A clan item counts only while no clan name is known, so "clan.value" goes first. Once
        // there is one, a clan item falls through to the last branch and is reported as dropped.
        // Predator and resonance items, by contrast, replace an earlier name.
        if (itemType == "clan" && (!clanName || clanName->empty())) {
            clanName = name;
        } else if (itemType == "predatorType") {
            predatorName = name;
        } else if (itemType == "resonance") {
            resonanceName = name;
        } else if (itemType == "feature" && (featureType == "background" || featureType == "merit")) {
            const int32_t points = SheetFields::Number(itemSystem, "points").value_or(0);
            // Features of the same name add up: 2 points and 1 point under one name make 3. Limits
            // are applied after the loop, to the sum and not to each item.
            if (int32_t* known = record.backgrounds.Find(name))
                *known += points;
            else
                record.backgrounds.Set(name, points);
        } else if (itemType == "customRoll" && !name.empty()) {
            record.favRollDatas.Set(name, ReadCustomRoll(itemSystem, name, report));
            report.BroughtIn(Part::FavouriteRolls);
        } else {
            // Also reached by a custom roll without a name, since the name is the key a roll is
            // held under. The text reads like "items[3] (power: Some Name)".
            report.Dropped(at + " (" + itemType + (name.empty() ? "" : ": " + name) + ")");
        }
    }
    // Ghouls and mortals already have their clan value from the type, so a clan name in their file
    // must not replace it. An unlisted clan is reported and leaves the clan unset.
    if (clanName && !clanName->empty() && type == "vampire") {
        const std::string_view key = Keys::ClanKey(*clanName);
        if (key.empty())
            report.Adjusted(ImportReport::Change::UnknownClan, "clan", *clanName);
        else
            record.kClan = std::string(key);
    }
    if (record.kClan) report.BroughtIn(Part::Clan);
    if (predatorName && !predatorName->empty()) {
        record.kPredatorType = Keys::NameToKey(*predatorName);
        report.BroughtIn(Part::PredatorType);
    }
    if (resonanceName && !resonanceName->empty()) {
        record.kResonance.first = Keys::NameToKey(*resonanceName);
        report.BroughtIn(Part::Resonance);
    }
    for (auto& [name, rating] : record.backgrounds)
        rating = SheetFields::Clamp(rating, SheetFields::RATING, "items." + std::string(name), report);
    if (!record.backgrounds.empty()) report.BroughtIn(Part::Advantages);

    // Our own fields, when the sheet was written by this app.
    if (const Dictionary* ours = SheetFields::Object(file, "flags." + std::string(FLAG_SCOPE))) {
        // Title, sect and the resonance value are kept nowhere else in the file. This runs after
        // the items, whose resonance gave only the first half of the pair.
        record.title = SheetFields::Text(*ours, "title");
        record.sect = SheetFields::Text(*ours, "sect");
        record.kResonance.second = SheetFields::Number(*ours, "resonanceValue").value_or(0);
        if (const Dictionary* color = SheetFields::Object(*ours, "characterColor"))
            record.characterColor = ColorData::FromDicitionary(*color);
        if (const Dictionary* dice = SheetFields::Object(*ours, "characterDiceColor"))
            record.characterDiceColor = DiceData::FromDicitionary(*dice);
        if (const Value* rolls = ours->Find("favRollDatas"); rolls && rolls->IsDictionary()) {
            // Replaces the rolls read from the items as a whole. The stored form is the fuller
            // one: a custom roll item has no place for an advantage, for example. Without a
            // dictionary here the rolls from the items stand.
            record.favRollDatas = FavRollDataExtentions::FromValue(rolls);
            report.BroughtIn(Part::FavouriteRolls);
        }
        if (record.title) report.BroughtIn(Part::Title);
        if (record.sect) report.BroughtIn(Part::Sect);
        report.BroughtIn(Part::Colours);
    }

    // The actor's envelope and what the tabletop rebuilds or keeps for other game
    // lines are no loss.
    SheetFields::ReportUnread(file,
                              {"name",
                               "type",
                               "img",
                               "items",
                               "folder",
                               "flags",
                               "_stats",
                               "ownership",
                               "prototypeToken",
                               "sort",
                               "_id",
                               "system.locked",
                               "system.group",
                               "system.hasSkillAttributeData",
                               "system.headers.ambition",
                               "system.headers.desire",
                               "system.headers.predator",
                               "system.headers.domitor",
                               "system.headers.creedfields",
                               "system.headers.cellname",
                               "system.derivedXP",
                               "system.health",
                               "system.willpower",
                               "system.attributes.*.value",
                               "system.attributes.*.active",
                               "system.abilities.*.value",
                               "system.abilities.*.active",
                               "system.skills.*.value",
                               "system.skills.*.active",
                               "system.skills.*.macroid",
                               "system.disciplines",
                               "system.selectedDiscipline",
                               "system.selectedDisciplinePower",
                               "system.hunger",
                               "system.humanity.value",
                               "system.blood.generation",
                               "system.blood.resonance",
                               "system.clan.value",
                               "system.settings",
                               "system.bonuses",
                               "system.crinosHealth",
                               "system.balance",
                               "system.rage",
                               "system.renown",
                               "system.forms",
                               "system.gifts",
                               "system.talismans",
                               "system.frenzyActive",
                               "system.lostTheWolf",
                               "system.activeForm",
                               "system.selectedGift",
                               "system.selectedGiftType",
                               "system.despair",
                               "system.desperation",
                               "system.danger",
                               "system.edges",
                               "system.selectedEdge",
                               "system.selectedEdgePerk",
                               "system.exp.max"},
                              report);
    return record;
}

Dictionary FoundrySheet::Export(const CharacterData& record) {
    // A rating the record lacks is written as 0, and others are brought into the range that Import
    // uses for them.
    const auto rating = [](const CharacterData::Ratings& ratings, std::string_view key) {
        const int32_t* value = ratings.Find(key);
        return std::clamp(value ? *value : 0, SheetFields::RATING.min, SheetFields::RATING.max);
    };
    const std::string clan = record.kClan.value_or("");
    // Undoes Import's mapping of the type to a clan value. Any other clan, and none at all, is
    // written as a vampire.
    const char* type = clan == Keys::GHOUL ? "ghoul" : clan == Keys::HUMAN ? "mortal" : "vampire";

    Dictionary headers;
    headers.Set("ambition", record.ambition.value_or(""));
    headers.Set("desire", record.desire.value_or(""));
    Dictionary attributes;
    for (const Keys::KeyRow& row : Keys::ATTRIBUTES) {
        Dictionary entry;
        entry.Set("value", rating(record.kAttributes, row.ours));
        attributes.Set(std::string(row.foundry), std::move(entry));
    }
    Dictionary skills;
    // Each skill holds a small set of ratings, of which only the main one has a place in the file.
    for (const Keys::KeyRow& row : Keys::SKILLS) {
        const CharacterData::Ratings* entries = record.kSkills.Find(row.ours);
        Dictionary entry;
        entry.Set("value", entries ? rating(*entries, CharacterData::SKILL_MAIN) : 0);
        entry.Set("bonuses", List{});
        skills.Set(std::string(row.foundry), std::move(entry));
    }
    Dictionary disciplines;
    for (const Keys::KeyRow& row : Keys::DISCIPLINES) {
        const int32_t value = rating(record.kDisciplines, row.ours);
        Dictionary entry;
        entry.Set("value", value);
        entry.Set("visible", value > 0);
        disciplines.Set(std::string(row.foundry), std::move(entry));
    }
    Dictionary hunger;
    hunger.Set("value", std::clamp(record.hunger, 0, 5));
    hunger.Set("max", 5);
    Dictionary humanity;
    humanity.Set("value", std::clamp(record.humanity, 0, 10));
    humanity.Set("stains", 0);

    Dictionary system;
    system.Set("headers", std::move(headers));
    system.Set("health", Track(record.health));
    system.Set("willpower", Track(record.willpower));
    system.Set("attributes", std::move(attributes));
    system.Set("skills", std::move(skills));
    system.Set("disciplines", std::move(disciplines));
    system.Set("hunger", std::move(hunger));
    system.Set("humanity", std::move(humanity));

    List items;
    // No item is written when the clan has no row in the table, or when its row has no name on the
    // tabletop's side.
    const Keys::KeyRow* clanRow = Keys::RowOf(Keys::CLANS, clan);
    const std::string_view clanName = clanRow ? clanRow->foundry : std::string_view{};
    if (!clanName.empty()) {
        Dictionary clanSystem;
        clanSystem.Set("bane", "");
        items.push_back(Item("clan", clanName, std::move(clanSystem)));
    }
    if (record.kPredatorType && !record.kPredatorType->empty()) {
        // A predator type without a listed name is written under its key, so the item is not lost.
        // Resonance below is written under its key too.
        const std::string_view listed = Keys::PredatorTypeName(*record.kPredatorType);
        Dictionary predatorSystem;
        predatorSystem.Set("dicepool", Dictionary{});
        items.push_back(Item("predatorType", listed.empty() ? std::string_view(*record.kPredatorType) : listed,
                             std::move(predatorSystem)));
    }
    if (record.kResonance.first && !record.kResonance.first->empty())
        items.push_back(Item("resonance", *record.kResonance.first, Dictionary{}));
    // The record does not tell merits from backgrounds, as Import adds both to the same set; all
    // of them go out as backgrounds.
    for (const auto& [name, points] : record.backgrounds) {
        Dictionary featureSystem;
        featureSystem.Set("featuretype", "background");
        featureSystem.Set("points", points);
        items.push_back(Item("feature", name, std::move(featureSystem)));
    }
    for (const auto& [name, roll] : record.favRollDatas) {
        Dictionary rollSystem;
        Dictionary pool;
        int32_t modifier = 0;
        // A fixed roll has an empty pool and its dice as modifier, the form ReadCustomRoll turns
        // back into a fixed roll. A null roll fails both casts and leaves an empty pool with
        // modifier 0.
        if (const auto* fixed = dynamic_cast<const FavFixedRollData*>(roll.get())) modifier = fixed->nbDices;
        if (const auto* stat = dynamic_cast<const FavStatRollData*>(roll.get())) {
            struct Kind {
                const char* kind;
                std::string_view prefix;
                std::span<const Keys::KeyRow> rows;
            };
            // The three kinds of piece that ReadCustomRoll can read back. An advantage is left out
            // of the pool and survives only in the copy of the rolls under our flags.
            for (const Kind& kind : {Kind{KeyTypes::ATTRIBUTES, "attributes", Keys::ATTRIBUTES},
                                     Kind{KeyTypes::SKILLS, "skills", Keys::SKILLS},
                                     Kind{KeyTypes::DISCIPLINES, "disciplines", Keys::DISCIPLINES}}) {
                const auto key = stat->stats.Get(kind.kind);
                const Keys::KeyRow* row = key ? Keys::RowOf(kind.rows, *key) : nullptr;
                // A piece that is unset, or whose key is not in the table, adds nothing to the
                // pool; the rest of the roll is still written.
                if (!row) continue;
                Dictionary path;
                path.Set("path", std::string(kind.prefix) + "." + std::string(row->foundry));
                // The pool's key is made from the roll's name and the piece's kind, so a repeated
                // export gives the same one. ReadCustomRoll ignores these keys and looks only at
                // "path".
                pool.Set(ItemId(name, kind.prefix).substr(0, 8), std::move(path));
            }
            if (const auto situational = stat->stats.Get(KeyTypes::SITUATIONAL))
                modifier = VyrSpace::VyrConvert::ToInt32(Value(*situational), 0);
        }
        rollSystem.Set("dicepool", std::move(pool));
        rollSystem.Set("modifier", modifier);
        items.push_back(Item("customRoll", name, std::move(rollSystem)));
    }

    // Names here must match those Import looks up under the same scope. An unset title or sect is
    // stored as an empty Value, not as "", and the rolls go in complete, next to the reduced form
    // in the items.
    Dictionary ours;
    ours.Set("saveVersion", record.saveVersion);
    ours.Set("title", record.title ? Value(*record.title) : Value());
    ours.Set("sect", record.sect ? Value(*record.sect) : Value());
    ours.Set("resonanceValue", record.kResonance.second);
    ours.Set("characterColor", record.characterColor.ToDictionary());
    ours.Set("characterDiceColor", record.characterDiceColor.ToDictionary());
    ours.Set("favRollDatas", FavRollDataExtentions::ToDictionary(record.favRollDatas));
    Dictionary flags;
    flags.Set(std::string(FLAG_SCOPE), std::move(ours));

    // Import's version check finds this id and version through SystemStamp, at the
    // "_stats.systemId" pair of paths.
    Dictionary stats;
    stats.Set("coreVersion", CORE_VERSION);
    stats.Set("systemId", SYSTEM_ID);
    stats.Set("systemVersion", SYSTEM_VERSION);
    Dictionary ownership;
    ownership.Set("default", 0);

    Dictionary file;
    file.Set("name", record.name.value_or(""));
    file.Set("type", type);
    file.Set("img", "icons/svg/mystery-man.svg");
    file.Set("system", std::move(system));
    file.Set("items", std::move(items));
    file.Set("effects", List{});
    file.Set("folder", Value());
    file.Set("flags", std::move(flags));
    file.Set("_stats", std::move(stats));
    file.Set("ownership", std::move(ownership));
    return file;
}

SheetMerge::Rules FoundrySheet::MergeRules() {
    SheetMerge::Rules rules;
    // Items by kind and name, for the kinds our record holds; powers, flaws and the rest stay.
    rules.lists["items"] = [](const List& items) {
        // One key for each item, at the same index, so an item that is not ours, or not even an
        // object, still pushes an empty key; skipping it would shift the keys after it.
        std::vector<std::string> keys;
        for (const Value& item : items) {
            const Dictionary* dictionary = item.GetDictionary();
            const Value* type = dictionary ? dictionary->Find("type") : nullptr;
            const Value* name = dictionary ? dictionary->Find("name") : nullptr;
            std::string key;
            if (type && type->IsString() && name && name->IsString()) {
                const std::string kind(type->AsString());
                const Value* feature = SheetFields::At(*dictionary, "system.featuretype");
                // Sorts features as Import does: a missing or non-text kind, "background" and
                // "merit" are ours, and a flaw is not.
                const bool background = !feature || !feature->IsString() || feature->AsString() == "background" ||
                                        feature->AsString() == "merit";
                // These are the kinds Import reads and Export writes; a kind added there belongs
                // here as well. A background named "Allies" gets the key "feature/Allies", and
                // since the id is not part of it, items match even when their ids differ.
                if (kind == "clan" || kind == "predatorType" || kind == "resonance" || kind == "customRoll" ||
                    (kind == "feature" && background))
                    key = kind + "/" + std::string(name->AsString());
            }
            keys.push_back(std::move(key));
        }
        return keys;
    };
    return rules;
}

}  // namespace NoctavisTools
