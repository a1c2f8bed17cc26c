// Export to the three formats, checked by the validator written from the format notes,
// and the validator's own refusals of broken files.

#include "app/data/SheetExporter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "app/data/SheetImporter.h"
#include "app/data/SheetValidator.h"
#include "tests/app/data/ExchangeFixture.h"

namespace NoctavisTools {
namespace {

using VyrSpace::Dictionary;
using VyrSpace::List;
using VyrSpace::Value;

constexpr SheetFormat FORMATS[] = {SheetFormat::Noctavis, SheetFormat::Progeny, SheetFormat::Foundry};
// Nine files in three formats give 27 exports in the round trip test.
const char* const FIXTURES[] = {"progeny_v8.json",   "progeny_unversioned.json", "progeny_string_version.json",
                                "progeny_v3.json",   "foundry_current.json",     "foundry_template.json",
                                "foundry_pre5.json", "foundry_thin.json",        "noctavis_full.json"};

// Puts each problem on its own line. No problems give an empty string, so a comparison with ""
// prints the whole list on failure, and a find on the result searches all problems at once.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// An absent key gives -1 and so stays distinguishable from a rating of 0.
int32_t Rating(const CharacterData::Ratings& ratings, const char* key) {
    const int32_t* rating = ratings.Find(key);
    return rating ? *rating : -1;
}

// A skill that is present but lacks its main entry gives -1 through Rating, not 0. Treating an
// absent skill as 0 lets a sparse sheet equal its export, which lists the skill with a 0.
int32_t Main(const CharacterData& record, const char* skill) {
    const auto* entries = record.kSkills.Find(skill);
    return entries ? Rating(*entries, CharacterData::SKILL_MAIN) : 0;  // an absent skill is 0
}

// Each sheet goes from file to record to text and back to a record. The validator checks the text
// independently of the importer, so a mistake shared by writer and reader can still be caught. The
// fields compared afterwards are a sample of the sheet, not all of it.
TEST(SheetExporterTest, EveryImportedSheetExportsToEachFormatAsAValidFileThatReadsBack) {
    for (const char* fixture : FIXTURES) {
        const SheetImporter::Result imported = SheetImporter::ReadFile(ExchangeFile(fixture));
        // Has to be fatal, because the record is dereferenced on the next line.
        ASSERT_TRUE(imported.ok()) << SheetImporter::Describe(imported);
        const CharacterData& record = *imported.record;
        for (SheetFormat format : FORMATS) {
            SCOPED_TRACE(std::string(fixture) + " as " + std::string(SheetFormats::Name(format)));
            const std::string text = SheetExporter::Write(record, format);
            EXPECT_EQ(Joined(SheetValidator::Problems(text, format)), "");
            // The name is only a label for messages. The format is not passed in, so the importer
            // has to recognise it from the text, and the format check below tests that.
            const SheetImporter::Result back = SheetImporter::ReadText(text, "export.json");
            ASSERT_TRUE(back.ok()) << back.reason;
            EXPECT_EQ(back.format, format);
            EXPECT_EQ(back.record->name, record.name);
            EXPECT_EQ(back.record->health.currentSuperficialDamage, record.health.currentSuperficialDamage);
            EXPECT_EQ(back.record->willpower.maxValue, record.willpower.maxValue);
            EXPECT_EQ(back.record->humanity, record.humanity);
            EXPECT_EQ(back.record->hunger, record.hunger);
            EXPECT_EQ(Main(*back.record, "BRAWL"), Main(record, "BRAWL"));
            EXPECT_EQ(Rating(back.record->kDisciplines, "PRESENCE"), Rating(record.kDisciplines, "PRESENCE"));
            // Both other tools hold a clan only for vampires, and the creator none for ghouls.
            if (format != SheetFormat::Progeny || record.kClan != "GHOUL") {
                // Among the fixtures this leaves out one pair, foundry_thin written as Progeny,
                // since it is the one ghoul.
                EXPECT_EQ(back.record->kClan, record.kClan);
            }
        }
    }
}

TEST(SheetExporterTest, TheWebCreatorFileIsAsciiAndItsEscapesReadBackAsTheText) {
    CharacterData record;
    // The bat is U+1F987. Less 0x10000 that is 0xF987, whose upper ten bits give the surrogate
    // d83e and lower ten dd87, the pair expected in the text below.
    record.name = "\xC3\x89lodie \xF0\x9F\xA6\x87";  // "Élodie" and a bat, above U+FFFF
    record.ambition = "Na\xC3\xAFve";
    const std::string text = SheetExporter::Write(record, SheetFormat::Progeny);
    // The cast is needed where char is signed: the bytes of UTF-8 sequences would be negative
    // there and pass the comparison.
    EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
    // The raw literal keeps the backslashes, so this looks for the written escapes and not for the
    // characters. The hex digits must be lower case.
    EXPECT_NE(text.find(R"("\u00c9lodie \ud83e\udd87")"), std::string::npos);
    const SheetImporter::Result back = SheetImporter::ReadText(text, "ascii.json");
    ASSERT_TRUE(back.ok()) << back.reason;
    EXPECT_EQ(back.record->name, record.name);
    EXPECT_EQ(back.record->ambition, record.ambition);
    // The same file with raw UTF-8 is what the creator would garble.
    std::string raw = text;
    // The escape is six characters in the file and becomes the two bytes of the same letter. The
    // JSON stays valid, so the encoding is the one thing the validator can object to.
    raw.replace(raw.find("\\u00c9"), 6, "\xC3\x89");
    EXPECT_NE(Joined(SheetValidator::Problems(raw, SheetFormat::Progeny)).find("not ASCII"), std::string::npos);
}

// The record is filled with values at or beyond the edges of what the other tools accept, then
// written in both foreign formats to show how each is fitted.
TEST(SheetExporterTest, RatingsAreWrittenAsEachToolHoldsThem) {
    CharacterData record;
    record.name = "Zed";
    record.kClan = "HUMAN";
    // The creator's attributes run from 1 to 5, so 7 must come out as 5 and the 0 of WITS as 1.
    record.kAttributes.Set("STRENGHT", 7);
    record.kAttributes.Set("WITS", 0);
    // The creator holds no rating but a list of powers, so 3 has to become three powers, of levels
    // 1, 2 and 3.
    record.kDisciplines.Set("OBFUSCATE", 3);
    record.backgrounds.Set("Haven", 0);
    record.backgrounds.Set("Mask", 2);
    // The order is maximum, superficial, aggravated, as the serialized health at the end of the
    // test shows.
    record.health = DamageableStat(6, 1, 2);

    const Dictionary progeny = SheetExporter::ToDictionary(record, SheetFormat::Progeny);
    // A human has no clan in the creator's file. The key must still be there, with an empty
    // string.
    EXPECT_EQ(progeny.Find("clan")->AsString(), "");
    EXPECT_EQ(progeny.Find("attributes")->AsDictionary().Find("strength")->AsInt32(), 5);
    EXPECT_EQ(progeny.Find("attributes")->AsDictionary().Find("wits")->AsInt32(), 1);
    std::vector<std::string> powers;
    for (const Value& power : progeny.Find("disciplines")->AsList())
        powers.push_back(std::string(power.AsDictionary().Find("discipline")->AsString()) + " " +
                         std::to_string(power.AsDictionary().Find("level")->AsInt32()) + " " +
                         std::string(power.AsDictionary().Find("name")->AsString()));
    EXPECT_EQ(powers, (std::vector<std::string>{"obfuscate 1 Cloak of Shadows", "obfuscate 2 Unseen Passage",
                                                "obfuscate 3 Ghost in the Machine"}));
    ASSERT_EQ(progeny.Find("merits")->AsList().size(), 1u);  // a level of 0 cannot be written
    EXPECT_EQ(progeny.Find("merits")->AsList()[0].AsDictionary().Find("name")->AsString(), "Mask");

    const Dictionary foundry = SheetExporter::ToDictionary(record, SheetFormat::Foundry);
    // The same HUMAN value decides the actor type here, where the other format just leaves the
    // clan empty.
    EXPECT_EQ(foundry.Find("type")->AsString(), "mortal");
    const Dictionary& system = foundry.Find("system")->AsDictionary();
    // The record sets two attributes and no skill, yet the full lists of 9 and 27 are expected, so
    // the writer has to fill in what is absent.
    EXPECT_EQ(system.Find("attributes")->AsDictionary().size(), 9u);
    EXPECT_EQ(system.Find("skills")->AsDictionary().size(), 27u);
    const Dictionary& health = system.Find("health")->AsDictionary();
    // The derived value counts superficial damage as half and aggravated as whole: 6 - 0.5 - 2 =
    // 3.5. Comparing the compact text also fixes the order of the keys.
    EXPECT_EQ(VyrSpace::VyrJson::Serialize(health, false), R"({"max":6,"superficial":1,"aggravated":2,"value":3.5})");
}

// A valid export of the fixture, changed by edit, must fail with a problem naming the path.
struct Broken {
    SheetFormat format;
    const char* problem;  // part of the expected problem line
    // Works on the structure before it becomes text, so a case can remove a key or change a type
    // without searching in JSON.
    std::function<void(Dictionary&)> edit;
};

// Walks down one key at a time and returns a reference into the file itself, so what the caller
// sets or removes there changes the file. The steps on the path have to be objects; an empty path
// gives the root.
Dictionary& At(Dictionary& file, std::initializer_list<const char*> path) {
    Dictionary* here = &file;
    for (const char* key : path) here = &(*here)[key].AsDictionary();
    return *here;
}

TEST(SheetExporterTest, TheValidatorFailsOnBrokenFiles) {
    using F = SheetFormat;
    // Each case makes one break and names the start or the core of the line it must cause. They
    // cover missing keys, wrong types, values just outside a range (0 below 1, 6 above 5) and
    // names outside the allowed set, such as 'toreador' in lower case.
    const Broken cases[] = {
        {F::Progeny, "attributes.wits: missing", [](Dictionary& f) { At(f, {"attributes"}).Remove("wits"); }},
        {F::Progeny, "attributes.strength: 0 is outside 1 to 5",
         [](Dictionary& f) { At(f, {"attributes"})["strength"] = 0; }},
        {F::Progeny, "skills.brawl: not a whole number", [](Dictionary& f) { At(f, {"skills"})["brawl"] = 2.5; }},
        {F::Progeny, "clan: 'toreador'", [](Dictionary& f) { f["clan"] = "toreador"; }},
        {F::Progeny, "predatorType.name: 'Hunter'", [](Dictionary& f) { At(f, {"predatorType"})["name"] = "Hunter"; }},
        {F::Progeny, "version: 7 is outside 8 to 8", [](Dictionary& f) { f["version"] = 7; }},
        {F::Progeny, "version: missing", [](Dictionary& f) { f.Remove("version"); }},
        {F::Progeny, "sire: missing", [](Dictionary& f) { f.Remove("sire"); }},
        {F::Progeny, "merits[0].level: 0 is outside",
         [](Dictionary& f) { f["merits"].AsList()[0].AsDictionary()["level"] = 0; }},
        {F::Progeny, "merits[0].type: 'flaw'",
         [](Dictionary& f) { f["merits"].AsList()[0].AsDictionary()["type"] = "flaw"; }},
        {F::Progeny, "disciplines[0].rouseChecks: missing",
         [](Dictionary& f) { f["disciplines"].AsList()[0].AsDictionary().Remove("rouseChecks"); }},
        {F::Foundry, "type: 'werewolf'", [](Dictionary& f) { f["type"] = "werewolf"; }},
        {F::Foundry, "system.health.max: missing",
         [](Dictionary& f) {
             At(f, {"system", "health"}).Remove("max");
         }},
        {F::Foundry, "system.hunger.value: 6 is outside 0 to 5",
         [](Dictionary& f) {
             // The tabletop range starts at 0 and ends at 5, so 6 is the nearest value that must
             // fail.
             At(f, {"system", "hunger"})["value"] = 6;
         }},
        {F::Foundry, "system.skills.animalken.value: not a number",
         [](Dictionary& f) { At(f, {"system", "skills", "animalken"})["value"] = "two"; }},
        {F::Foundry, "featuretype: 'perk'",
         [](Dictionary& f) { f["items"].AsList()[2].AsDictionary()["system"].AsDictionary()["featuretype"] = "perk"; }},
        {F::Foundry, "items[0]._id: not 16",
         [](Dictionary& f) { f["items"].AsList()[0].AsDictionary()["_id"] = "abc"; }},
        {F::Foundry, "_stats.systemId: missing", [](Dictionary& f) { At(f, {"_stats"}).Remove("systemId"); }},
        {F::Noctavis, "dataType: missing", [](Dictionary& f) { f.Remove("dataType"); }},
        {F::Noctavis, "saveVersion: 2 is outside 1 to 1", [](Dictionary& f) { f["saveVersion"] = 2; }},
        {F::Noctavis, "kSkills: not an object", [](Dictionary& f) { f["kSkills"] = List{}; }},
    };
    // This sheet has an advantage, powers and items, which the edits at merits[0], disciplines[0]
    // and items[2] rely on. A fixture without them would break the edits themselves.
    const SheetImporter::Result imported = SheetImporter::ReadFile(ExchangeFile("foundry_current.json"));
    ASSERT_TRUE(imported.ok());
    for (const Broken& broken : cases) {
        SCOPED_TRACE(broken.problem);
        // Built anew for each case, so the damage done by one edit does not carry over to the
        // next.
        Dictionary file = SheetExporter::ToDictionary(*imported.record, broken.format);
        broken.edit(file);
        const std::string text =
            broken.format == SheetFormat::Progeny && std::string_view(broken.problem) == "not ASCII"
                ? VyrSpace::VyrJson::Serialize(file, true)
                : SheetExporter::ToText(file, broken.format);
        // Looks for the expected text anywhere in the list, so further problems caused by the same
        // edit are allowed. The full list is printed when it is missing.
        EXPECT_NE(Joined(SheetValidator::Problems(text, broken.format)).find(broken.problem), std::string::npos)
            << Joined(SheetValidator::Problems(text, broken.format));
    }
    // Cut-off JSON and a root that is no object must yield problems in all three formats, where a
    // validator that assumed an object would have nothing to look keys up in.
    for (SheetFormat format : FORMATS) {
        EXPECT_FALSE(SheetValidator::Problems("{\"name\": ", format).empty());
        EXPECT_FALSE(SheetValidator::Problems("[]", format).empty());
    }
}

}  // namespace
}  // namespace NoctavisTools
