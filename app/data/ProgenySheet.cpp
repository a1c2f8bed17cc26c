/*
 * Reads the web character creator's JSON sheet into a CharacterData record and writes a record
 * back as such a sheet. Import looks values up by path, translates names through the SheetKeyTable
 * rows and tells the ImportReport what was brought in, adjusted or dropped. Export walks the same
 * rows the other way and writes blanks or zeros where the record has no value. MergeRules gives
 * list elements keys by which an export is merged into an original file. The directions must
 * agree: Export writes a discipline rating as that many powers, and Import counts them again.
 */
#include "app/data/ProgenySheet.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "app/data/SheetFields.h"
#include "app/data/SheetKeyTable.h"

namespace NoctavisTools {

namespace {

using VyrSpace::Dictionary;
using VyrSpace::List;
using VyrSpace::Value;
namespace Keys = SheetKeyTable;

// The lower end is 1, so an attribute the record lacks or holds as 0 is exported as 1.
constexpr SheetFields::Range ATTRIBUTE_OUT{1, 5};
constexpr SheetFields::Range TRACK{0, 99};

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes past ASCII have where char is signed.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Backgrounds from merits: "<name> (<text>)" when the merit has a text, equal
// names summed.
void ReadMerits(const List* merits, std::string_view path, CharacterData& record, ImportReport& report) {
    if (!merits) return;
    for (size_t i = 0; i < merits->size(); ++i) {
        const std::string at = std::string(path) + "[" + std::to_string(i) + "]";
        const Dictionary* merit = (*merits)[i].GetDictionary();
        // One malformed element ends the whole import with its position, such as merits[2]; it is
        // not skipped.
        if (!merit) throw SheetShapeError(at, "an object");
        // A merit without a type counts as a merit; any other type is reported as dropped and adds
        // no background.
        const std::string type = SheetFields::Text(*merit, "type").value_or("merit");
        const std::string name = SheetFields::Text(*merit, "name").value_or("");
        if (type != "merit") {
            report.Dropped(at + " (" + name + ")");
            continue;
        }
        const std::string text = SheetFields::Text(*merit, "text").value_or("");
        const std::string key = text.empty() ? name : name + " (" + text + ")";
        const int32_t level = SheetFields::Number(*merit, "level").value_or(0);
        // Import calls this for two lists with the same record, so a name found in both is summed
        // too: 1 in one list and 2 in the other make 3.
        int32_t* known = record.backgrounds.Find(key);
        if (known)
            *known += level;
        else
            record.backgrounds.Set(key, level);
    }
}

Dictionary Power(std::string_view name, int32_t level, std::string_view discipline) {
    Dictionary power;
    power.Set("name", name);
    power.Set("description", "");
    power.Set("summary", "");
    power.Set("dicePool", "");
    power.Set("level", level);
    power.Set("discipline", discipline);
    power.Set("rouseChecks", 0);
    power.Set("amalgamPrerequisites", List{});
    return power;
}

// Gives empty text for a record without a clan and for a clan without a row.
std::string_view ProgenyClan(const std::optional<std::string>& key) {
    const Keys::KeyRow* row = key ? Keys::RowOf(Keys::CLANS, *key) : nullptr;
    return row ? row->progeny : std::string_view{};
}

// Lenient where Import throws: an element that is not an object, a missing key and a value that is
// not text all give empty text. MergeRules relies on this to return a key for every element.
std::string TextOf(const Value& element, std::string_view key) {
    const Dictionary* dictionary = element.GetDictionary();
    const Value* value = dictionary ? dictionary->Find(key) : nullptr;
    return value && value->IsString() ? std::string(value->AsString()) : std::string();
}

}  // namespace

// The order of the tests matters: attributes is checked to be an object before it is read as one.
bool ProgenySheet::IsProgeny(const Dictionary& file) {
    const Value* attributes = file.Find("attributes");
    const Value* predator = file.Find("predatorType");
    return attributes && attributes->IsDictionary() && attributes->AsDictionary().Contains("strength") && predator &&
           predator->IsDictionary();
}

// An empty result means known or absent, and null counts as absent. Otherwise 9 gives "9", other
// text gives that text, and a value that is neither text nor number, such as a list, gives "?".
std::optional<std::string> ProgenySheet::UnknownVersion(const Dictionary& file) {
    const Value* version = file.Find("version");
    if (!version || version->IsNull()) return std::nullopt;
    if (version->IsString()) {
        if (version->AsString() == STRING_VERSION) return std::nullopt;
        return std::string(version->AsString());
    }
    if (version->IsInteger() && version->AsInt64() >= 1 && version->AsInt64() <= CURRENT_VERSION) return std::nullopt;
    return version->IsNumber() ? std::to_string(version->AsInt64()) : std::string("?");
}

// Order matters where a step uses an earlier result: powers are counted before the ratings are
// clamped, both merit lists are summed before their totals are clamped, and a track's maximum is
// read before its damage.
CharacterData ProgenySheet::Import(const Dictionary& file, ImportReport& report) {
    using Part = ImportReport::Part;
    CharacterData record;
    // No colours are read from the file, so the record takes the app's defaults.
    record.characterColor = ColorData::GetAppDefault();
    record.characterDiceColor = DiceData::GetAppDefault();

    record.name = SheetFields::Text(file, "name").value_or("");
    report.BroughtIn(Part::Name);
    // An empty text is still stored but not reported as brought in, unlike the name above, which
    // is reported either way.
    const auto text = [&](std::optional<std::string>& field, std::string_view path, Part part) {
        field = SheetFields::Text(file, path);
        if (field && !field->empty()) report.BroughtIn(part);
    };
    text(record.sect, "sect", Part::Sect);
    text(record.ambition, "ambition", Part::Ambition);
    text(record.desire, "desire", Part::Desire);

    // A recognised clan sets kClan; an unrecognised one leaves it unset and is reported in the
    // file's spelling; an empty one does neither.
    const std::string clan = SheetFields::Text(file, "clan").value_or("");
    const std::string_view clanKey = Keys::OursOf(Keys::CLANS, &Keys::KeyRow::progeny, clan);
    if (!clanKey.empty()) {
        record.kClan = std::string(clanKey);
        report.BroughtIn(Part::Clan);
    } else if (!clan.empty()) {
        report.Adjusted(ImportReport::Change::UnknownClan, "clan", clan);
    }
    // Reported even when the clan above was recognised, since the homebrew name is not stored in
    // the record.
    if (const auto homebrew = SheetFields::Text(file, "homebrewClan.name"); homebrew && !homebrew->empty())
        report.Adjusted(ImportReport::Change::UnknownClan, "homebrewClan.name", *homebrew);

    const std::string predator = SheetFields::Text(file, "predatorType.name").value_or("");
    if (!predator.empty()) {
        record.kPredatorType = Keys::NameToKey(predator);
        report.BroughtIn(Part::PredatorType);
    }

    for (const Keys::KeyRow& row : Keys::ATTRIBUTES)
        record.kAttributes.Append(
            std::string(row.ours),
            SheetFields::Rating(file, "attributes." + std::string(row.progeny), SheetFields::RATING, 0, report));
    report.BroughtIn(Part::Attributes);
    // Each skill holds a table of ratings; the file's single number becomes its SKILL_MAIN entry,
    // the one Export reads back.
    for (const Keys::KeyRow& row : Keys::SKILLS) {
        CharacterData::Ratings entries;
        entries.Append(CharacterData::SKILL_MAIN,
                       SheetFields::Rating(file, "skills." + std::string(row.progeny), SheetFields::RATING, 0, report));
        record.kSkills.Append(std::string(row.ours), std::move(entries));
    }
    report.BroughtIn(Part::Skills);

    // A rating is the number of powers of the discipline; the powers themselves
    // have no place.
    for (const Keys::KeyRow& row : Keys::DISCIPLINES) record.kDisciplines.Append(std::string(row.ours), 0);
    // Keyed by the file's own spelling, so unknown names that differ only in case are counted
    // apart.
    OrderedDictionary<int32_t> unknown;
    if (const List* powers = SheetFields::Array(file, "disciplines")) {
        for (size_t i = 0; i < powers->size(); ++i) {
            const std::string at = "disciplines[" + std::to_string(i) + "]";
            const Dictionary* power = (*powers)[i].GetDictionary();
            if (!power) throw SheetShapeError(at, "an object");
            const std::string discipline = SheetFields::Text(*power, "discipline").value_or("");
            // Listed as dropped even when the power counts towards a rating, since its name and
            // text are not kept.
            report.Dropped(at + " (" + SheetFields::Text(*power, "name").value_or("") + ")");
            const std::string_view ours = Keys::OursOf(Keys::DISCIPLINES, &Keys::KeyRow::progeny, Lower(discipline));
            // Known disciplines were all given a 0 above, so Find returns a rating to raise from
            // the first power on, and three powers end as 3. A null result means an unknown
            // discipline seen for the first time, which starts at 1.
            int32_t* rating = ours.empty() ? unknown.Find(discipline) : record.kDisciplines.Find(ours);
            if (rating)
                ++*rating;
            else
                unknown.Set(discipline, 1);
        }
    }
    // Clamped only after all powers are counted, so a discipline with too many is adjusted once
    // and not for each extra power.
    for (auto& [key, rating] : record.kDisciplines)
        rating = SheetFields::Clamp(rating, SheetFields::RATING, "disciplines." + std::string(key), report);
    for (const auto& [name, rating] : unknown)
        report.Adjusted(ImportReport::Change::UnknownDiscipline, "disciplines", name.str(), std::to_string(rating));
    report.BroughtIn(Part::Disciplines);

    ReadMerits(SheetFields::Array(file, "merits"), "merits", record, report);
    ReadMerits(SheetFields::Array(file, "predatorType.pickedMeritsAndFlaws"), "predatorType.pickedMeritsAndFlaws",
               record, report);
    // Clamps the sum of both lists, so 3 and 4 under one name are clamped as 7. The reported path
    // starts with "merits." even for a background that came from the predator type.
    for (auto& [name, rating] : record.backgrounds)
        rating = SheetFields::Clamp(rating, SheetFields::RATING, "merits." + std::string(name), report);
    if (!record.backgrounds.empty()) report.BroughtIn(Part::Advantages);

    // The total bounds the damage, so it has to be read first: with a maxHealth of 6, superficial
    // and aggravated damage are each read with the range 0 to 6.
    const auto track = [&](std::string_view max, std::string_view superficial, std::string_view aggravated) {
        const int32_t total = SheetFields::Rating(file, max, {1, TRACK.max}, 1, report);
        return DamageableStat(total, SheetFields::Rating(file, superficial, {0, total}, 0, report),
                              SheetFields::Rating(file, aggravated, {0, total}, 0, report));
    };
    record.health = track("maxHealth", "ephemeral.superficialDamage", "ephemeral.aggravatedDamage");
    record.willpower =
        track("willpower", "ephemeral.superficialWillpowerDamage", "ephemeral.aggravatedWillpowerDamage");
    record.humanity = SheetFields::Rating(file, "humanity", SheetFields::HUMANITY, 0, report);
    record.hunger = SheetFields::Rating(file, "ephemeral.hunger", SheetFields::RATING, 0, report);
    report.BroughtIn(Part::Health);
    report.BroughtIn(Part::Willpower);
    report.BroughtIn(Part::Humanity);
    report.BroughtIn(Part::Hunger);

    // Names the paths handled above and those that need no report, such as id. A field that Import
    // starts to read belongs in this list too.
    SheetFields::ReportUnread(file,
                              {"id",
                               "name",
                               "sect",
                               "clan",
                               "clanBane",
                               "homebrewClan.name",
                               "predatorType.name",
                               "predatorType.pickedMeritsAndFlaws",
                               "ambition",
                               "desire",
                               "attributes",
                               "skills",
                               "availableDisciplineNames",
                               "disciplines",
                               "merits",
                               "maxHealth",
                               "willpower",
                               "humanity",
                               "ephemeral.hunger",
                               "ephemeral.superficialDamage",
                               "ephemeral.aggravatedDamage",
                               "ephemeral.superficialWillpowerDamage",
                               "ephemeral.aggravatedWillpowerDamage",
                               "version",
                               "characterVersion"},
                              report);
    // The list above already names clanBane, so it is reported here instead, and only when it
    // differs from the default.
    if (SheetFields::Text(file, "clanBane").value_or("default") != "default") report.Dropped("clanBane");
    return record;
}

// Works from the record alone, so parts it has no value for, such as rituals and notes, go out as
// empty lists, blank texts or zeros.
Dictionary ProgenySheet::Export(const CharacterData& record) {
    const auto text = [](const std::optional<std::string>& field) { return Value(field.value_or("")); };
    // A missing key counts as 0 before the clamp, so it ends at the range's lower end if that is
    // higher.
    const auto rating = [](const CharacterData::Ratings& ratings, std::string_view key, SheetFields::Range range) {
        const int32_t* value = ratings.Find(key);
        return std::clamp(value ? *value : 0, range.min, range.max);
    };

    Dictionary predator;
    predator.Set("name", Keys::PredatorTypeName(record.kPredatorType.value_or("")));
    predator.Set("pickedDiscipline", "");
    predator.Set("pickedSpecialties", List{});
    predator.Set("pickedMeritsAndFlaws", List{});

    Dictionary attributes;
    for (const Keys::KeyRow& row : Keys::ATTRIBUTES)
        attributes.Set(std::string(row.progeny), rating(record.kAttributes, row.ours, ATTRIBUTE_OUT));
    Dictionary skills;
    for (const Keys::KeyRow& row : Keys::SKILLS) {
        // Only the SKILL_MAIN entry is written; a skill the record lacks goes out as 0.
        const CharacterData::Ratings* entries = record.kSkills.Find(row.ours);
        skills.Set(std::string(row.progeny), entries ? rating(*entries, CharacterData::SKILL_MAIN, SheetFields::RATING) : 0);
    }
    List available;
    List powers;
    // Loops by index because PROGENY_POWERS runs parallel to DISCIPLINES: a row added or moved in
    // one must be matched in the other.
    for (size_t d = 0; d < Keys::DISCIPLINES.size(); ++d) {
        const Keys::KeyRow& row = Keys::DISCIPLINES[d];
        const int32_t level = rating(record.kDisciplines, row.ours, SheetFields::RATING);
        if (level == 0) continue;
        available.push_back(row.progeny);
        // Level 1 sits at index 0. A rating of 3 writes powers of levels 1, 2 and 3, which Import
        // counts back to 3. The table needs a name for each level up to the top of
        // SheetFields::RATING.
        for (int32_t l = 1; l <= level; ++l) powers.push_back(Power(Keys::PROGENY_POWERS[d][l - 1], l, row.progeny));
    }
    List merits;
    for (const auto& [name, level] : record.backgrounds) {
        if (level < 1) continue;  // the creator refuses a level of 0
        Dictionary merit;
        // A merit's text stays inside the name, as in "Allies (police)". Import finds no separate
        // text, takes the name whole and gets the same background.
        merit.Set("name", name);
        merit.Set("level", level);
        merit.Set("summary", "");
        merit.Set("excludes", List{});
        merit.Set("type", "merit");
        merits.push_back(std::move(merit));
    }
    Dictionary ephemeral;
    ephemeral.Set("hunger", std::clamp(record.hunger, 0, 5));
    ephemeral.Set("superficialDamage", std::max(record.health.currentSuperficialDamage, 0));
    ephemeral.Set("aggravatedDamage", std::max(record.health.currentAggravatedDamage, 0));
    ephemeral.Set("superficialWillpowerDamage", std::max(record.willpower.currentSuperficialDamage, 0));
    ephemeral.Set("aggravatedWillpowerDamage", std::max(record.willpower.currentAggravatedDamage, 0));
    ephemeral.Set("humanityStains", 0);
    ephemeral.Set("experienceSpent", 0);

    Dictionary file;
    file.Set("id", "");
    file.Set("name", text(record.name));
    file.Set("description", "");
    file.Set("sire", "");
    file.Set("player", "");
    file.Set("chronicle", "");
    file.Set("sect", text(record.sect));
    file.Set("clan", ProgenyClan(record.kClan));
    file.Set("clanBane", "default");
    file.Set("predatorType", std::move(predator));
    file.Set("touchstones", List{});
    file.Set("ambition", text(record.ambition));
    file.Set("desire", text(record.desire));
    file.Set("attributes", std::move(attributes));
    file.Set("skills", std::move(skills));
    file.Set("skillSpecialties", List{});
    file.Set("availableDisciplineNames", std::move(available));
    file.Set("disciplines", std::move(powers));
    file.Set("rituals", List{});
    file.Set("ceremonies", List{});
    file.Set("customDisciplines", Dictionary{});
    file.Set("bloodPotency", 0);
    file.Set("generation", 0);
    file.Set("maxHealth", std::max(record.health.maxValue, 0));
    file.Set("willpower", std::max(record.willpower.maxValue, 0));
    file.Set("experience", 0);
    file.Set("humanity", std::clamp(record.humanity, 0, 10));
    file.Set("merits", std::move(merits));
    file.Set("flaws", List{});
    file.Set("notes", "");
    file.Set("ephemeral", std::move(ephemeral));
    // Raising CURRENT_VERSION changes both this marker and the range UnknownVersion accepts, so
    // the keys written here must fit the new number.
    file.Set("version", CURRENT_VERSION);
    file.Set("characterVersion", 0);
    return file;
}

SheetMerge::Rules ProgenySheet::MergeRules() {
    SheetMerge::Rules rules;
    rules.addMissing = true;  // the creator's schema requires every key
    // Powers by discipline and rank within it: a raised rating adds powers, a lowered one
    // removes the last, and the powers the player chose stay.
    rules.lists["disciplines"] = [](const List& powers) {
        std::vector<std::string> keys;
        std::map<std::string, int> ranks;
        for (const Value& power : powers) {
            // Lowered as in Import, so differing capitals do not split one discipline into two
            // rank counts.
            const std::string discipline = Lower(TextOf(power, "discipline"));
            // Ranks start at 0 and follow the list order, not the level: three powers of one
            // discipline get #0, #1 and #2. After the rating drops to 2 the export has no #2, so
            // the third power is the one without a match.
            keys.push_back(discipline + "#" + std::to_string(ranks[discipline]++));
        }
        return keys;
    };
    // Merits by the background name they give; flaws are not ours.
    rules.lists["merits"] = [](const List& merits) {
        std::vector<std::string> keys;
        for (const Value& merit : merits) {
            const std::string type = TextOf(merit, "type");
            const std::string text = TextOf(merit, "text");
            const std::string name = TextOf(merit, "name");
            // Has to build the same text as ReadMerits: "Allies" with the text "police" gives
            // "Allies (police)", the name Export writes for that background. If the two differed,
            // a merit would not meet its own export.
            keys.push_back(type == "flaw" ? "" : text.empty() ? name : name + " (" + text + ")");
        }
        return keys;
    };
    return rules;
}

}  // namespace NoctavisTools
