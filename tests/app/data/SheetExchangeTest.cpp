// Import into the store with the original kept beside the sheet, and the lossless export
// that merges our changes into that original.

#include "app/data/SheetExchange.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "app/data/SheetExporter.h"
#include "app/data/SheetValidator.h"
#include "tests/app/data/ExchangeFixture.h"
#include "tests/app/data/StoreFixture.h"
#include "vyrspace/json/VyrConvert.h"

namespace NoctavisTools {
namespace {

using VyrSpace::Dictionary;
using VyrSpace::Value;

// The dotted paths where two values differ (a list differing anywhere counts as the list).
void Differences(const Value& a, const Value& b, const std::string& path, std::set<std::string>& out) {
    // Recursion happens just where both sides are objects. A pair of any other kinds falls through
    // to the plain comparison at the end, so an object against a list is one difference at that
    // path.
    if (a.IsDictionary() && b.IsDictionary()) {
        for (const auto& entry : a.AsDictionary()) {
            // The root has an empty path, so top-level keys get no leading dot: "attributes", then
            // "attributes.strength" one level down.
            const std::string here = path.empty() ? std::string(entry.key) : path + "." + std::string(entry.key);
            const Value* other = b.AsDictionary().Find(entry.key);
            // A key that b lacks is recorded at its own path without descending, so a whole added
            // block such as "_stats" appears as one entry and not as its children.
            if (!other)
                out.insert(here);
            else
                Differences(entry.value, *other, here, out);
        }
        // The first loop walks the keys of a and cannot see keys that exist in b alone. This
        // second pass adds those and skips the shared ones, which were compared above.
        for (const auto& entry : b.AsDictionary())
            if (!a.AsDictionary().Contains(entry.key)) out.insert(path.empty() ? std::string(entry.key) : path + "." + std::string(entry.key));
        // Without this return the comparison below would also record the enclosing object, and
        // then its parents, for a single changed leaf.
        return;
    }
    if (a != b) out.insert(path);
}

// Starts the walk at the root with an empty path. An empty set means that no difference was found.
// The sorted set makes the result independent of key order, so tests can compare it as a whole.
std::set<std::string> Differences(const Value& a, const Value& b) {
    std::set<std::string> out;
    Differences(a, b, {}, out);
    return out;
}

class SheetExchangeTest : public StoreFixture {
protected:
    // Uses EXPECT because a fatal ASSERT needs a function returning void. The test therefore goes
    // on after a failed import, and callers must check the returned record before they dereference
    // it.
    std::shared_ptr<CharacterData> Imported(GameDataManager& store, const std::string& fixture) {
        const SheetExchange::Imported imported = SheetExchange::Import(store, ExchangeFile(fixture));
        EXPECT_TRUE(imported.result.ok()) << SheetImporter::Describe(imported.result);
        return imported.result.record;
    }

    // Every file under the data folder with its bytes.
    std::map<std::string, std::string> Snapshot() const {
        // Folders are entered with the marker "/" in place of contents, so a folder left behind or
        // removed shows up when two snapshots are compared, even if it is empty.
        std::map<std::string, std::string> files;
        for (const std::string& name : Tree())
            files[name] = std::filesystem::is_directory(Path(name)) ? "/" : Get(name);
        return files;
    }
};

struct RoundTrip {
    const char* fixture;
    SheetFormat format;
    // Dotted paths, as Differences builds them, that must differ from the fixture after the edit.
    // The test compares for equality, so a missing path fails as well as an extra one.
    std::set<std::string> changed;
};

// For each fixture the test imports, exports unedited, edits strength and damage, saves, and
// exports again. The cases share one store, and progeny_v8 and foundry_current both hold a Margaux
// Vey, so the right original has to be found among several kept ones.
TEST_F(SheetExchangeTest, ARoundTripChangesOnlyTheEditedFields) {
    const RoundTrip cases[] = {
        {"progeny_v8.json", SheetFormat::Progeny, {"attributes.strength", "ephemeral.superficialDamage"}},
        {"foundry_current.json",
         SheetFormat::Foundry,
         {"system.attributes.strength.value", "system.health.superficial", "system.health.value"}},
        {"foundry_template.json",
         SheetFormat::Foundry,
         {"system.attributes.strength.value", "system.health.superficial", "system.health.value"}},
        // A thin file gains the derived health value and the export stamp; an old one also the
        // attributes it will migrate to.
        {"foundry_thin.json",
         SheetFormat::Foundry,
         {"system.attributes.strength.value", "system.health.superficial", "system.health.value", "_stats"}},
        {"foundry_pre5.json",
         SheetFormat::Foundry,
         {"system.attributes", "system.health.superficial", "system.health.value", "_stats"}},
        // Older creator files come back in the current version, with the keys it requires.
        {"progeny_v3.json",
         SheetFormat::Progeny,
         {"attributes.strength", "ephemeral.superficialDamage", "version", "characterVersion", "customDisciplines",
          "ceremonies", "clanBane"}},
    };
    auto store = Load();
    for (const RoundTrip& trip : cases) {
        SCOPED_TRACE(trip.fixture);
        const std::shared_ptr<CharacterData> record = Imported(*store, trip.fixture);
        ASSERT_TRUE(record);
        // Unchanged, the export gives back the original (older creator versions aside, which are brought up to date).
        const std::string same = SheetExchange::ExportText(*store, *record, trip.format);
        // A case that lists "version" or "_stats" gains keys even without an edit, so the identity
        // check would fail there. That leaves progeny_v8, foundry_current and foundry_template for
        // this check.
        if (!trip.changed.contains("version") && !trip.changed.contains("_stats")) {
            // Parsed values are compared, not text, so spacing and the way characters are escaped
            // do not matter.
            EXPECT_EQ(Differences(VyrSpace::VyrJson::Deserialize(same), ExchangeDictionary(trip.fixture)),
                      std::set<std::string>{});
        }
        // The new rating has to differ from the one in the file, or strength would be missing from
        // the differences. The v8 file holds 1 and the old tabletop one 3.
        record->kAttributes.Set("STRENGHT", 4);  // 5 in the clamped v3 sheet
        // One more point of superficial damage also moves the derived "system.health.value" of a
        // tabletop file, which is why those cases list it beside "system.health.superficial".
        record->health.currentSuperficialDamage += 1;
        ASSERT_TRUE(store->EditKindredData(*record, true));
        const std::string text = SheetExchange::ExportText(*store, *record, trip.format);
        // Comparing with an empty vector, and not just testing for emptiness, makes a failure
        // print the problem lines.
        EXPECT_EQ(SheetValidator::Problems(text, trip.format), std::vector<std::string>{});
        // The comparison is against the fixture, not the unedited export, so keys added by
        // bringing an old file up to date count here too.
        EXPECT_EQ(Differences(VyrSpace::VyrJson::Deserialize(text), ExchangeDictionary(trip.fixture)), trip.changed);
    }
}

// List entries are checked by hand here because Differences reports a changed list only as a
// whole. The expected vectors also fix the order: kept entries stay where they were and new ones
// follow.
TEST_F(SheetExchangeTest, ChangedRatingsAdvantagesAndClanMergeIntoTheOriginalsLists) {
    auto store = Load();
    const auto progeny = Imported(*store, "progeny_v8.json");
    ASSERT_TRUE(progeny);
    // Presence goes from 2 to 3, which adds one power after the two kept ones. Auspex goes from 1
    // to 0, which takes its power out of the list.
    progeny->kDisciplines.Set("PRESENCE", 3);
    progeny->kDisciplines.Set("AUSPEX", 0);
    // Resources exists in the original and must be changed in place from 2 to 3, while Mask is new
    // and must be appended. Herd is left alone and has to survive with its 1.
    progeny->backgrounds.Set("Resources", 3);
    progeny->backgrounds.Set("Mask", 1);
    const Value text =
        VyrSpace::VyrJson::Deserialize(SheetExchange::ExportText(*store, *progeny, SheetFormat::Progeny));
    std::vector<std::string> powers, merits;
    for (const Value& power : text.AsDictionary().Find("disciplines")->AsList())
        powers.emplace_back(power.AsDictionary().Find("name")->AsString());
    for (const Value& merit : text.AsDictionary().Find("merits")->AsList())
        merits.push_back(std::string(merit.AsDictionary().Find("name")->AsString()) + " " +
                         std::to_string(VyrSpace::VyrConvert::ToInt32(*merit.AsDictionary().Find("level"), -1)));
    EXPECT_EQ(powers, (std::vector<std::string>{"Awe", "Lingering Kiss", "Dread Gaze"}));
    EXPECT_EQ(merits, (std::vector<std::string>{"Resources 3", "Herd 1", "Mask 1"}));

    const auto foundry = Imported(*store, "foundry_current.json");
    ASSERT_TRUE(foundry);
    // The fixture's clan is Toreador. Its clan item has to go and a Brujah one is appended, which
    // moves Awe from items[3] in the file to the third place in the list below.
    foundry->kClan = "BRUJAH";
    const Value actor =
        VyrSpace::VyrJson::Deserialize(SheetExchange::ExportText(*store, *foundry, SheetFormat::Foundry));
    std::vector<std::string> items;
    for (const Value& item : actor.AsDictionary().Find("items")->AsList())
        items.push_back(std::string(item.AsDictionary().Find("type")->AsString()) + ":" +
                        std::string(item.AsDictionary().Find("name")->AsString()));
    EXPECT_EQ(items, (std::vector<std::string>{"predatorType:Siren", "feature:Resources", "power:Awe",
                                               "customRoll:Seduce", "clan:Brujah"}));
}

TEST_F(SheetExchangeTest, ImportedSheetsAreNumberedKeepTheirOwnOriginalAndLoseItWhenDeleted) {
    auto store = Load();
    const auto first = Imported(*store, "progeny_v8.json");
    const auto second = Imported(*store, "progeny_v8.json");
    ASSERT_TRUE(first && second);
    // The first import gets the plain name and the second the suffix 2, so neither overwrites the
    // other.
    EXPECT_EQ(store->GetCharacterFileName(*second), "Margaux Vey2.json");
    EXPECT_TRUE(Exists("Characters/Margaux Vey.json"));
    // The original lies in Imported under the same file name as its sheet in Characters, including
    // the number.
    EXPECT_TRUE(Exists("Imported/Margaux Vey2.json"));
    // The kept file records the format and the source file name along with the content. The search
    // text has the two keys adjacent and without spaces, so it depends on their order and on
    // compact writing.
    EXPECT_NE(Get("Imported/Margaux Vey.json").find(R"("format":"progeny","sourceFile":"progeny_v8.json")"),
              std::string::npos);
    EXPECT_EQ(Load()->GenerateCharacterDataList().size(), 2u);  // the kept originals are no sheets

    // Deleting the sheet must delete its original too. A leftover would be found again under the
    // name that becomes free here.
    ASSERT_TRUE(store->DeleteKindredData(*first, true));
    EXPECT_FALSE(Exists("Imported/Margaux Vey.json"));
    // A new sheet that takes the freed name is not merged into the old sheet's original.
    const auto fresh = StoreFixture::NewCharacter("Margaux Vey");
    ASSERT_TRUE(store->AddKindredData(fresh, true));
    // With no original to merge into, the export has to equal the plain writer's output exactly.
    EXPECT_EQ(SheetExchange::ExportText(*store, *fresh, SheetFormat::Progeny),
              SheetExporter::Write(*fresh, SheetFormat::Progeny));
}

TEST_F(SheetExchangeTest, ExportToAnotherFormatIsWrittenFreshAndAtomically) {
    auto store = Load();
    const auto record = Imported(*store, "progeny_v8.json");
    ASSERT_TRUE(record);
    const auto out = Path("out/margaux.json");
    // The kept original is a Progeny file, so a Foundry export has nothing to merge into and must
    // match the plain writer.
    const SheetExchange::Exported exported = SheetExchange::Export(*store, *record, SheetFormat::Foundry, out);
    ASSERT_TRUE(exported.ok) << exported.reason;
    EXPECT_EQ(Get("out/margaux.json"), SheetExporter::Write(*record, SheetFormat::Foundry));
    SetReadOnly(true);
    // The refused export uses the other format, so its text would differ from what is already in
    // the file. A partial or truncating write would therefore show in the last check.
    EXPECT_FALSE(SheetExchange::Export(*store, *record, SheetFormat::Progeny, out).ok);
    SetReadOnly(false);
    EXPECT_EQ(Get("out/margaux.json"), SheetExporter::Write(*record, SheetFormat::Foundry));
}

TEST_F(SheetExchangeTest, ARefusedImportLeavesTheDataFolderByteForByteUnchanged) {
    auto store = Load();
    // One good sheet goes in first, so the snapshots cover existing data that a refused import
    // could damage.
    ASSERT_TRUE(Imported(*store, "foundry_current.json"));
    // The bad files live outside the data folder, otherwise writing them would itself change the
    // snapshot.
    TempFolder downloads;
    const auto put = [&](const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the path is returned. Binary mode keeps line ends as given.
        std::ofstream(downloads.path() / name, std::ios::binary) << text;
        return downloads.path() / name;
    };
    std::string big = "{\"name\":\"";
    // The 9 opening and 2 closing characters come on top of the limit, so the finished file is 11
    // bytes too large.
    big.append(SheetImporter::MAX_FILE_BYTES, 'a');
    std::string noName = ExchangeText("progeny_v8.json");
    // 11 is the length of "Margaux Vey". The replacement has just characters that leave no usable
    // file name.
    noName.replace(noName.find("Margaux Vey"), 11, "?!*");
    std::string version = ExchangeText("progeny_v8.json");
    version.replace(version.find("\"version\": 8"), 12, "\"version\": 99");
    // gone.json is named but never written, which covers a missing file.
    const std::filesystem::path bad[] = {
        put("notes.json", "not json at all"), put("list.json", R"({"groceries": ["milk"]})"),
        put("big.json", big + "\"}"),         put("future.json", version),
        put("noname.json", noName),           downloads.path() / "gone.json",
    };
    const auto before = Snapshot();
    for (const auto& file : bad) {
        SCOPED_TRACE(file.string());
        const SheetExchange::Imported imported = SheetExchange::Import(*store, file);
        EXPECT_FALSE(imported.result.ok());
        EXPECT_NE(SheetImporter::Describe(imported.result).find(file.filename().string()), std::string::npos);
        // Compared after each file and not once at the end, so the trace names the one that left
        // something behind.
        EXPECT_EQ(Snapshot(), before);
    }
    // The snapshot sees the disk alone. This checks that the store's own list did not grow either.
    EXPECT_EQ(store->GenerateCharacterDataList().size(), 1u);
}

TEST_F(SheetExchangeTest, AnOriginalThatCannotBeKeptTakesTheNewSheetBackOut) {
    auto store = Load();
    // A plain file with the folder's name keeps the folder from being created, so the sheet can be
    // read but its original cannot be stored. It is put there before the snapshot and so belongs
    // to the expected state.
    Put("Imported", "a file where the folder should be");
    const auto before = Snapshot();
    const SheetExchange::Imported imported = SheetExchange::Import(*store, ExchangeFile("progeny_v8.json"));
    EXPECT_EQ(imported.result.failure, SheetImporter::Failure::NotStored);
    // The new sheet must be gone from disk again, since a sheet without its original could not be
    // exported without loss.
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(store->GenerateCharacterDataList().empty());
}

}  // namespace
}  // namespace NoctavisTools
