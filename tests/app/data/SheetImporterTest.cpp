// Import of the three formats from their fixture files, the import report, and
// refusals.

#include "app/data/SheetImporter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "tests/app/data/ExchangeFixture.h"
#include "tests/engine/services/TempFolder.h"

namespace NoctavisTools {
namespace {

using Change = ImportReport::Change;

// What one fixture must read as. The ratings are a selection and are looked up one by one, but the
// backgrounds are the complete set, so an unexpected extra one fails.
struct Expected {
    const char* file;
    SheetFormat format;
    const char* name;
    // Empty means that the sheet must have no clan, either because the file gives none or because
    // it is not one of ours, as with progeny_v3.
    std::optional<std::string> clan;
    std::optional<std::string> predator;
    std::map<std::string, int32_t> ratings;  // attributes, skills ("Main") and disciplines, by our key
    std::map<std::string, int32_t> backgrounds;
    // Listed as maximum, superficial, aggravated: {5, 1, 0} is five boxes with one point of
    // superficial damage.
    DamageableStat health;
    DamageableStat willpower;
    int32_t humanity;
    int32_t hunger;
};

// Lets the table name a rating by key alone. The lists are searched in turn and the first hit
// wins, so this relies on a key not occurring in two of them.
int32_t RatingOf(const CharacterData& record, const std::string& key) {
    if (const int32_t* attribute = record.kAttributes.Find(key)) return *attribute;
    if (const int32_t* discipline = record.kDisciplines.Find(key)) return *discipline;
    if (const auto* skill = record.kSkills.Find(key)) {
        const int32_t* main = skill->Find(CharacterData::SKILL_MAIN);
        // A skill entry without a main rating gives -1, which no row expects, so it fails the
        // comparison.
        return main ? *main : -1;
    }
    // Without this a mistyped key in the table would be reported just as a wrong rating of -1. The
    // failure names the key, and the test still goes on to the next one.
    ADD_FAILURE() << "no rating " << key;
    return -1;
}

// One row per fixture. Zeros are listed on purpose, as with CELERITY in progeny_v8: the key must
// be present with 0, because RatingOf fails on an absent one. The 5 for STRENGHT in progeny_v3 is
// the 7 of the file after clamping.
const Expected CASES[] = {
    {"progeny_v8.json",
     SheetFormat::Progeny,
     "Margaux Vey",
     "TOREADOR",
     "SIREN",
     {{"CHARISMA", 4},
      {"STRENGHT", 1},
      {"ANIMAL_KEN", 0},
      {"PERFORMANCE", 3},
      {"PRESENCE", 2},
      {"AUSPEX", 1},
      {"CELERITY", 0}},
     {{"Resources", 2}, {"Herd", 1}},
     {5, 1, 0},
     {4, 1, 0},
     7,
     2},
    {"progeny_unversioned.json",
     SheetFormat::Progeny,
     "\xC3\x89lodie Marchand",
     "BRUJAH",
     "ROADSIDE_KILLER",
     {{"STRENGHT", 4}, {"PRESENCE", 2}},
     {{"Resources", 2}, {"Herd", 1}},
     {5, 0, 0},
     {4, 0, 0},
     7,
     0},
    {"progeny_string_version.json",
     SheetFormat::Progeny,
     "Jonas Vey",
     "VENTRUE",
     "ROADSIDE_KILLER",
     {{"DOMINATE", 1}, {"PRESENCE", 0}, {"INVERSTIGATION", 0}},
     {{"Resources", 2}, {"Herd", 1}},
     {5, 0, 0},
     {4, 0, 0},
     7,
     0},
    {"progeny_v3.json",
     SheetFormat::Progeny,
     "Ash",
     std::nullopt,
     "SIREN",
     {{"STRENGHT", 5}, {"PRESENCE", 2}},
     {{"Resources", 2}, {"Herd", 2}, {"Allies (Gang)", 2}},
     {5, 1, 0},
     {4, 1, 0},
     7,
     2},
    {"foundry_current.json",
     SheetFormat::Foundry,
     "Margaux Vey",
     "TOREADOR",
     "SIREN",
     {{"CHARISMA", 4}, {"ETIQUETTE", 3}, {"BRAWL", 0}, {"PRESENCE", 2}, {"AUSPEX", 1}},
     {{"Resources", 2}},
     {5, 1, 0},
     {4, 1, 0},
     7,
     2},
    {"foundry_template.json",
     SheetFormat::Foundry,
     "Samir Haddad",
     "MINISTRY",
     "SIREN",
     {{"PRESENCE", 2}, {"DEXTERITY", 3}},
     {{"Resources", 2}},
     {5, 1, 0},
     {4, 1, 0},
     7,
     2},
    {"foundry_pre5.json",
     SheetFormat::Foundry,
     "Old Marek",
     "GANGREL",
     "ALLEYCAT",
     {{"STRENGHT", 3}, {"ANIMAL_KEN", 2}, {"BRAWL", 3}, {"PROTEAN", 2}},
     {},
     {8, 0, 1},
     {5, 2, 0},
     6,
     3},
    // Ratings are whole numbers: 2.5 rounds to 2 as the records round.
    {"foundry_thin.json",
     SheetFormat::Foundry,
     "Rosa",
     "GHOUL",
     std::nullopt,
     {{"WITS", 2}, {"DRIVE", 3}, {"POTENCE", 1}},
     {{"Contacts", 1}},
     {6, 0, 0},
     {4, 0, 0},
     8,
     0},
    {"noctavis_full.json",
     SheetFormat::Noctavis,
     "Ann",
     "TOREADOR",
     std::nullopt,
     {{"STRENGHT", 2}, {"BRAWL", 3}, {"PRESENCE", 3}},
     {{"Herd", 2}},
     {7, 1, 0},
     {5, 0, 2},
     7,
     1},
};

TEST(SheetImporterTest, EachFormatAndVersionReadsIntoTheExpectedSheet) {
    for (const Expected& expected : CASES) {
        SCOPED_TRACE(expected.file);
        const SheetImporter::Result result = SheetImporter::ReadFile(ExchangeFile(expected.file));
        // Stops the whole test, not just this row, since everything below dereferences the record.
        ASSERT_TRUE(result.ok()) << SheetImporter::Describe(result);
        const CharacterData& record = *result.record;
        EXPECT_EQ(result.format, expected.format);
        EXPECT_EQ(record.name, expected.name);
        // Both sides are optionals, so a missing clan equals just a missing clan and an empty
        // string would fail.
        EXPECT_EQ(record.kClan, expected.clan);
        EXPECT_EQ(record.kPredatorType, expected.predator);
        for (const auto& [key, rating] : expected.ratings) EXPECT_EQ(RatingOf(record, key), rating) << key;
        // Copied into a standard map so that the whole set is compared in one step, whatever order
        // the record keeps it in.
        std::map<std::string, int32_t> backgrounds;
        for (const auto& [name, rating] : record.backgrounds) backgrounds[std::string(name)] = rating;
        EXPECT_EQ(backgrounds, expected.backgrounds);
        EXPECT_EQ(record.health.maxValue, expected.health.maxValue);
        EXPECT_EQ(record.health.currentSuperficialDamage, expected.health.currentSuperficialDamage);
        EXPECT_EQ(record.health.currentAggravatedDamage, expected.health.currentAggravatedDamage);
        EXPECT_EQ(record.willpower.maxValue, expected.willpower.maxValue);
        EXPECT_EQ(record.willpower.currentSuperficialDamage, expected.willpower.currentSuperficialDamage);
        EXPECT_EQ(record.willpower.currentAggravatedDamage, expected.willpower.currentAggravatedDamage);
        EXPECT_EQ(record.humanity, expected.humanity);
        EXPECT_EQ(record.hunger, expected.hunger);
        // A foreign sheet lists every key of our lists, as the editor writes them.
        if (expected.format != SheetFormat::Noctavis) {
            // Keys the file does not mention must still be there, so the sizes are those of our
            // full lists: 9 attributes, 27 skills and 12 disciplines. Our own format is left out
            // of this check, as is the kept original text.
            EXPECT_EQ(record.kAttributes.size(), 9u);
            EXPECT_EQ(record.kSkills.size(), 27u);
            EXPECT_EQ(record.kDisciplines.size(), 12u);
            EXPECT_FALSE(result.original.empty());
        }
    }
}

// The whole entry has to match, including the name in brackets: "items[3] (power: Awe)" is found,
// "items[3]" is not.
bool HasDropped(const ImportReport& report, std::string_view path) {
    const auto& dropped = report.dropped();
    return std::find(dropped.begin(), dropped.end(), path) != dropped.end();
}

// The oldest creator fixture is used because it has something for both lists: values we have no
// place for, and values that were changed to fit.
TEST(SheetImporterTest, TheWebCreatorReportListsWhatWasDroppedAndAdjusted) {
    const SheetImporter::Result result = SheetImporter::ReadFile(ExchangeFile("progeny_v3.json"));
    ASSERT_TRUE(result.ok()) << SheetImporter::Describe(result);
    const ImportReport& report = result.report;
    // A power such as Awe is reported as dropped although the discipline's rating is imported,
    // because the sheet keeps the rating and not the single power. List entries carry their index
    // and, in brackets, their name.
    for (const char* path : {"description", "touchstones", "skillSpecialties", "bloodPotency", "generation", "flaws",
                             "predatorType.pickedDiscipline", "predatorType.pickedMeritsAndFlaws[1] (Obvious Predator)",
                             "disciplines[0] (Awe)"})
        EXPECT_TRUE(HasDropped(report, path)) << path;
    // Values that carry nothing are no loss.
    for (const char* path : {"sire", "rituals", "notes", "ephemeral.humanityStains", "id", "version", "homebrewClan"})
        EXPECT_FALSE(HasDropped(report, path)) << path;
    // An adjustment reads as kind, path, value in the file, value in the sheet. Strength 7 became
    // 5, and the unknown clan became nothing. Vectors are compared, so the order in which the
    // importer reports them counts, and an extra adjustment fails.
    const std::vector<ImportReport::Adjustment> expected{
        {Change::UnknownClan, "homebrewClan.name", "Baali", ""},
        {Change::Clamped, "attributes.strength", "7", "5"},
        {Change::UnknownDiscipline, "disciplines", "Abyss Mysticism", "1"},
    };
    EXPECT_EQ(report.adjusted(), expected);
    // Asks for this one part and does not fix the rest of the list.
    EXPECT_NE(std::find(report.broughtIn().begin(), report.broughtIn().end(), ImportReport::Part::Advantages),
              report.broughtIn().end());
}

TEST(SheetImporterTest, TheTabletopReportListsDroppedItemsAndKeepsCustomRolls) {
    const SheetImporter::Result result = SheetImporter::ReadFile(ExchangeFile("foundry_current.json"));
    ASSERT_TRUE(result.ok()) << SheetImporter::Describe(result);
    // Again the power is listed while its rating is kept: the same fixture reads with PRESENCE 2
    // in the table above.
    for (const char* path : {"system.headers.concept", "system.headers.touchstones", "system.headers.generation",
                             "system.skills.performance.bonuses", "system.blood.potency", "items[3] (power: Awe)"})
        EXPECT_TRUE(HasDropped(result.report, path)) << path;
    // These are no loss to report. The health value, for one, can be derived from the maximum and
    // the damage, which are both imported.
    for (const char* path : {"system.health.value", "system.attributes.strength.active", "img", "_stats"})
        EXPECT_FALSE(HasDropped(result.report, path)) << path;
    const auto* roll = result.record->favRollDatas.Find("Seduce");
    // Both this check and the one on the cast have to be fatal, because the results are
    // dereferenced right after them.
    ASSERT_TRUE(roll);
    // The favourites hold different kinds of roll behind a common base type. The cast yields null
    // unless the custom roll was imported as a roll made of stats.
    const auto* stat = dynamic_cast<const FavStatRollData*>(roll->get());
    ASSERT_TRUE(stat);
    // Tells three states apart: "(absent)" when the roll has no such piece, an empty optional when
    // the piece is there without a value, and otherwise the value. Contains has to be asked first,
    // as Get alone would not show the first state clearly.
    const auto piece = [&](const char* kind) {
        if (!stat->stats.Contains(kind)) return std::optional<std::string>("(absent)");
        const auto value = stat->stats.Get(kind);
        return value ? std::optional<std::string>(*value) : std::nullopt;
    };
    EXPECT_EQ(piece("ATTRIBUTES"), "CHARISMA");
    EXPECT_EQ(piece("SKILLS"), "PERSUASION");
    // The bonus of the roll is held as text like the other pieces, so it is compared with "1" and
    // not with a number.
    EXPECT_EQ(piece("SITUATIONAL"), "1");

    const SheetImporter::Result older = SheetImporter::ReadFile(ExchangeFile("foundry_template.json"));
    ASSERT_TRUE(older.ok());
    // The older layout has a "rituals" entry among the disciplines. It matches none of ours and is
    // reported with its rating, and nothing else in that file may be adjusted.
    const std::vector<ImportReport::Adjustment> expected{
        {Change::UnknownDiscipline, "system.disciplines", "rituals", "1"}};
    EXPECT_EQ(older.report.adjusted(), expected);
    const SheetImporter::Result pre5 = SheetImporter::ReadFile(ExchangeFile("foundry_pre5.json"));
    // Resonance is stored as a pair whose first half is our key for it.
    EXPECT_EQ(pre5.record->kResonance.first, "CHOLERIC");
    EXPECT_TRUE(HasDropped(pre5.report, "items[0] (specialty: Grappling)"));
    EXPECT_TRUE(HasDropped(pre5.report, "system.headers.bane"));
}

TEST(SheetImporterTest, AnUnknownTabletopClanImportsWithoutAClanAndSaysSo) {
    std::string text = ExchangeText("foundry_current.json");
    // 10 is the length of the name with its two quotes. Including them makes the match a complete
    // JSON string and not a part of a longer text.
    text.replace(text.find("\"Toreador\""), 10, "\"Baali\"");
    const SheetImporter::Result result = SheetImporter::ReadText(text, "baali.json");
    ASSERT_TRUE(result.ok());
    // An unknown clan is no reason to refuse the file: the import succeeds and the clan stays
    // unset, not replaced by a similar one.
    EXPECT_FALSE(result.record->kClan);
    // The last field is empty because no clan took the place of the old one. This must be the sole
    // adjustment.
    const std::vector<ImportReport::Adjustment> expected{{Change::UnknownClan, "clan", "Baali", ""}};
    EXPECT_EQ(result.report.adjusted(), expected);
}

struct BadInput {
    const char* label;
    std::string text;
    SheetImporter::Failure failure;
};

// The fixture with every occurrence of from replaced.
std::string Edited(const std::string& file, const std::string& from, const std::string& to) {
    std::string text = ExchangeText(file);
    // Guards against a fixture that was changed: if the text to replace is gone, the edit would do
    // nothing and the test would judge an intact file.
    EXPECT_NE(text.find(from), std::string::npos) << from;
    // The search goes on behind the inserted text. Some replacements contain what they replace,
    // such as "strength": 1x for "strength": 1, and searching from the same place again would
    // never end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

TEST(SheetImporterTest, BadInputIsRefusedWithTheFileAndTheReason) {
    using F = SheetImporter::Failure;
    // Most cases start from a good fixture and spoil one thing, so the failure can be traced to
    // it. The versions sit just past what is accepted: creator 9 after 8, our own 2 after 1,
    // tabletop 6.0.0 after 5.3.25. The kinds must not be mixed up: a known layout with a foreign
    // version is UnknownVersion, a layout that is not recognised is UnknownShape.
    const BadInput cases[] = {
        {"not JSON", "name: Ann", F::NotJson},
        {"truncated", ExchangeText("progeny_v8.json").substr(0, 300), F::NotJson},
        {"broken inside", Edited("progeny_v8.json", "\"strength\": 1", "\"strength\": 1x"), F::NotJson},
        {"an array", "[1, 2]", F::UnknownShape},
        {"another object", R"({"title": "shopping list"})", F::UnknownShape},
        {"a theme of ours", R"({"dataType":"Theme","applicationThemeType":"AppTheme"})", F::UnknownShape},
        {"a werewolf", Edited("foundry_current.json", "\"type\": \"vampire\"", "\"type\": \"werewolf\""),
         F::UnknownShape},
        {"creator version 9", Edited("progeny_v8.json", "\"version\": 8", "\"version\": 9"), F::UnknownVersion},
        {"creator version text", Edited("progeny_v8.json", "\"version\": 8", "\"version\": \"progeny_2.0.0\""),
         F::UnknownVersion},
        {"tabletop version 6", Edited("foundry_current.json", "\"5.3.25\"", "\"6.0.0\""), F::UnknownVersion},
        {"another game system", Edited("foundry_current.json", "\"wod5e\",", "\"dnd5e\","), F::UnknownVersion},
        {"our save version 2",
         Edited("noctavis_full.json", "\"saveVersion\":1,\"dataType\"", "\"saveVersion\":2,\"dataType\""),
         F::UnknownVersion},
        {"a rating as text", Edited("progeny_v8.json", "\"strength\": 1", "\"strength\": \"one\""), F::WrongShape},
        {"a name the file rule empties", Edited("progeny_v8.json", "\"name\": \"Margaux Vey\"", "\"name\": \"../..\""),
         F::NoName},
        {"no name", Edited("foundry_thin.json", "\"name\": \"Rosa\",", ""), F::NoName},
    };
    for (const BadInput& bad : cases) {
        SCOPED_TRACE(bad.label);
        // The path is only a name for the message. The text is handed over directly, so no such
        // file has to exist.
        const SheetImporter::Result result = SheetImporter::ReadText(bad.text, "/downloads/sheet.json");
        EXPECT_EQ(result.failure, bad.failure) << result.reason;
        // A refusal must not hand out a half-filled sheet, and it must come with a reason.
        EXPECT_FALSE(result.record);
        EXPECT_FALSE(result.reason.empty());
        // The message begins with the path as it was given, then a colon, so a user importing
        // several files can tell which one was refused.
        EXPECT_TRUE(SheetImporter::Describe(result).starts_with("/downloads/sheet.json: "));
    }
}

TEST(SheetImporterTest, FilesOverTenMegabytesAndMissingFilesAreRefusedUnread) {
    TempFolder folder;
    const auto big = folder.path() / "big.json";
    // The text is well-formed JSON and exceeds the limit by the 11 characters around the name, so
    // TooLarge and not NotJson is the expected failure. The temporary stream closes at the end of
    // the statement, before the file is read.
    std::ofstream(big) << "{\"name\":\"" << std::string(SheetImporter::MAX_FILE_BYTES, 'a') << "\"}";
    EXPECT_EQ(SheetImporter::ReadFile(big).failure, SheetImporter::Failure::TooLarge);
    // A missing file must come back as an ordinary result with its own failure, and the message
    // must still name the file.
    const SheetImporter::Result missing = SheetImporter::ReadFile(folder.path() / "none.json");
    EXPECT_EQ(missing.failure, SheetImporter::Failure::Unreadable);
    EXPECT_NE(SheetImporter::Describe(missing).find("none.json"), std::string::npos);
}

}  // namespace
}  // namespace NoctavisTools
