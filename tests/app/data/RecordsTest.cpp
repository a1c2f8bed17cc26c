// Record behaviour that the file round trips do not show: shared colour lists, the
// exact form of new records, and entries of the wrong shape.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/data/ApplicationData.h"
#include "app/data/CharacterData.h"
#include "app/data/ColorData.h"
#include "app/data/DiceData.h"
#include "app/data/FavRollData.h"
#include "tests/app/data/RollAccess.h"
#include "app/themes/ApplicationThemeData.h"
#include "engine/services/Log.h"
#include "vyrspace/json/VyrJson.h"

namespace NoctavisTools {
namespace {

using VyrSpace::VyrJson;

std::string Write(const VyrSpace::Dictionary& dictionary) { return VyrJson::Serialize(dictionary, false); }

// A text that is no dictionary is reported and replaced by an empty one, so the caller can go on.
// EXPECT is used because ASSERT needs a function returning void.
VyrSpace::Dictionary Read(const std::string& json) {
    VyrSpace::Value value = VyrJson::Deserialize(json);
    EXPECT_TRUE(value.IsDictionary()) << json;
    return value.IsDictionary() ? value.AsDictionary() : VyrSpace::Dictionary{};
}

// A reference is saved as its name with an empty list, while a new custom colour starts with one
// opaque black entry.
TEST(ColorDataTest, NewRecordsWriteTheirExactForm) {
    EXPECT_EQ(Write(ColorData::GetAppDefault().ToDictionary()), R"({"colorName":"APP_DEFAULT","colors":[]})");
    EXPECT_EQ(Write(ColorData::GetDefaultCustom().ToDictionary()), R"({"colorName":"CUSTOM","colors":[[0,0,0,1]]})");
}

// Both forms must give an empty list rather than a null pointer, since the check dereferences
// colors directly.
TEST(ColorDataTest, NullOrMissingColourListsReadAsNoColours) {
    for (const char* json : {R"({"colorName":"Red"})", R"({"colorName":"Red","colors":null})"}) {
        const ColorData color = ColorData::FromDicitionary(Read(json));
        EXPECT_EQ(color.colorName, "Red") << json;
        EXPECT_TRUE(color.colors->empty()) << json;
    }
}

// The second text is a single colour written flat: its entries are numbers where the list needs
// arrays of numbers, so it is refused like the plain string.
TEST(ColorDataTest, ColourListsOfTheWrongShapeAreRefused) {
    for (const char* json : {R"({"colorName":"Red","colors":"red"})", R"({"colorName":"Red","colors":[1,0,0,1]})"})
        EXPECT_THROW(ColorData::FromDicitionary(Read(json)), std::exception) << json;
}

// Clone stops one level above GetDeepClone: assigning a whole colour to a slot of the clone leaves
// the source alone, but writing into a list reaches both.
TEST(DiceDataTest, CloneHasItsOwnRecordsButSharesTheirColourLists) {
    const DiceData source = DiceData::GetDefaultCustom();
    DiceData clone = source.Clone();
    clone.hungerDiceColor = ColorData(Engine::Color{0.f, 0.f, 1.f, 1.f});
    EXPECT_EQ(source.hungerDiceColor.colorName, "Red");
    EXPECT_EQ(source.hungerDiceColor.colors->front(), (Engine::Color{1.f, 0.f, 0.f, 1.f}));

    (*clone.normalDiceColor.colors)[0] = Engine::Color{0.5f, 0.5f, 0.5f, 1.f};
    // The grey was written through the clone and is read here through the source, which proves the
    // list is shared.
    EXPECT_EQ(source.normalDiceColor.colors->front(), (Engine::Color{0.5f, 0.5f, 0.5f, 1.f}));
    // The built-in White shares that list too; give it back its colour.
    (*clone.normalDiceColor.colors)[0] = Engine::Color::White();
}

// A loaded character keeps its six colour lists in one block: each must still behave as a
// list of its own, and outlive the record while another holder keeps it.
TEST(CharacterDataTest, ColourListsOfALoadedCharacterBehaveAsListsOfTheirOwn) {
    const Engine::Color GREEN{0.f, 1.f, 0.f, 1.f};
    // Only two of the five dice slots are given. The other three are left out so that lists read
    // from the file and empty lists of references stand side by side in one record.
    const std::string json =
        R"({"kAttributes":{},"kSkills":{},"kDisciplines":{},"backgrounds":{},)"
        R"("characterColor":{"colorName":"CUSTOM","colors":[[0.5,0.25,1,1],[0,0,0,0.5]]},)"
        R"("characterDiceColor":{"normalDiceColor":{"colorName":"White","colors":[[1,1,1,1]]},)"
        R"("hungerDiceColor":{"colorName":"Red","colors":[[1,0,0,1]]},"useClanDice":"TRUE"}})";
    // Held by pointer so that the record can be destroyed halfway through the test while the
    // copies below live on.
    auto record = std::make_unique<CharacterData>(CharacterData::FromDicitionary(Read(json)));
    const ColorData character = record->characterColor;  // copies share their lists
    const ColorData hunger = record->characterDiceColor.hungerDiceColor;
    const ColorData selected = record->characterDiceColor.selectedDiceColor;  // absent: a reference, no colours

    (*record->characterColor.colors)[1] = GREEN;
    // This list starts empty, so adding to it makes it allocate. The copy taken earlier must see
    // the new entry, and the neighbouring lists must not move or change.
    record->characterDiceColor.selectedDiceColor.colors->push_back(GREEN);
    EXPECT_EQ((*character.colors)[1], GREEN);
    EXPECT_EQ(selected.colors->size(), 1u);
    // The other lists of the record are untouched.
    EXPECT_EQ(*hunger.colors, (std::vector<Engine::Color>{{1.f, 0.f, 0.f, 1.f}}));
    // White was read from the file and never edited, so it shows whether a write to another list
    // of the block spilled over.
    EXPECT_EQ(*record->characterDiceColor.normalDiceColor.colors, (std::vector<Engine::Color>{{1.f, 1.f, 1.f, 1.f}}));
    EXPECT_TRUE(record->characterDiceColor.normalSymbolColor.colors->empty());
    EXPECT_EQ(selected.colorName, "SELECTED_DICE_APP_DEFAULT");

    // A list replaced on one record leaves its copies with the old one.
    record->characterDiceColor.hungerDiceColor.colors = std::make_shared<std::vector<Engine::Color>>(1, GREEN);
    // Only the record's pointer was replaced. The copy still holds the old list, so it stays red
    // while the record's slot is green.
    EXPECT_EQ(hunger.colors->front(), (Engine::Color{1.f, 0.f, 0.f, 1.f}));
    // The copies outlive the record.
    record.reset();
    // The second entry was read as [0,0,0,0.5] and overwritten with green through the record, so
    // the surviving copy shows the edited colour and not the one from the file.
    EXPECT_EQ(*character.colors, (std::vector<Engine::Color>{{0.5f, 0.25f, 1.f, 1.f}, GREEN}));
    EXPECT_EQ(hunger.colors->front(), (Engine::Color{1.f, 0.f, 0.f, 1.f}));
    EXPECT_EQ(*selected.colors, (std::vector<Engine::Color>{GREEN}));
}

// Lists asked of a block past its size are lists of their own, never a shared one.
TEST(ColorDataTest, ListsPastTheBlockAreListsOfTheirOwn) {
    // Room for two lists, five requested: the first two fit the block and the remaining three go
    // past its end.
    ColorLists lists(2);
    std::vector<ColorArray> taken;
    for (int i = 0; i < 5; ++i) taken.push_back(lists.Next());
    for (size_t i = 0; i < taken.size(); ++i) {
        ASSERT_TRUE(taken[i]);
        EXPECT_TRUE(taken[i]->empty());
        // Each list gets its own index as the red value. If two requests returned the same list,
        // it would hold two entries, and the size check below would fail.
        taken[i]->push_back(Engine::Color{static_cast<float>(i), 0.f, 0.f, 1.f});
    }
    // Checked in a second loop, after all five lists have been written, so a later write into an
    // earlier list is noticed.
    for (size_t i = 0; i < taken.size(); ++i) {
        ASSERT_EQ(taken[i]->size(), 1u) << i;
        EXPECT_EQ(taken[i]->front().r, static_cast<float>(i));
    }
}

// Custom defaults name built-in colours, whereas the application default holds a reference per
// slot, each with its own name and no colours. The clan dice choice follows the same split: FALSE
// against APP_DEFAULT.
TEST(DiceDataTest, DefaultsNameTheirColours) {
    const DiceData custom = DiceData::GetDefaultCustom();
    EXPECT_EQ(custom.normalDiceColor.colorName, "White");
    EXPECT_EQ(custom.selectedDiceColor.colorName, "Yellow");
    EXPECT_EQ(custom.hungerDiceColor.colorName, "Red");
    EXPECT_EQ(custom.normalSymbolColor.colorName, "Black");
    EXPECT_EQ(custom.hungerSymbolColor.colorName, "Black");
    EXPECT_EQ(custom.useClanDice, "FALSE");
    EXPECT_EQ(Write(DiceData::GetAppDefault().ToDictionary()),
              R"({"normalDiceColor":{"colorName":"NORMAL_DICE_APP_DEFAULT","colors":[]},)"
              R"("selectedDiceColor":{"colorName":"SELECTED_DICE_APP_DEFAULT","colors":[]},)"
              R"("hungerDiceColor":{"colorName":"HUNGER_DICE_APP_DEFAULT","colors":[]},)"
              R"("normalSymbolColor":{"colorName":"NORMAL_SYMBOL_DICE_APP_DEFAULT","colors":[]},)"
              R"("hungerSymbolColor":{"colorName":"HUNGER_SYMBOL_DICE_APP_DEFAULT","colors":[]},)"
              R"("useClanDice":"APP_DEFAULT"})");
}

// The wrong shape is refused rather than read as a missing colour, which would quietly turn into a
// reference.
TEST(DiceDataTest, ADiceColourThatIsNoDictionaryIsRefused) {
    EXPECT_THROW(DiceData::FromDicitionary(Read(R"({"normalDiceColor":"white"})")), std::exception);
}

// Stats without a value are written as null and not left out, so the five keys appear in a fixed
// order. The situational modifier is kept as text, here "-1".
TEST(FavRollDataTest, NewRollsWriteTheirExactForm) {
    EXPECT_EQ(Write(FavFixedRollData(5).ToDictionary()), R"({"saveVersion":1,"favRollType":"Dices","nbDices":5})");
    EXPECT_EQ(Write(FavStatRollData("STRENGHT", "BRAWL", std::nullopt, std::nullopt, "-1").ToDictionary()),
              R"({"saveVersion":1,"favRollType":"CharacterStats","stats":{"ATTRIBUTES":"STRENGHT","SKILLS":"BRAWL",)"
              R"("DISCIPLINES":null,"ADVANTAGES":null,"SITUATIONAL":"-1"}})");
}

// The known name is "Dices", so "Dice" counts as unknown, as does a missing type. A number without
// a kind, here "7", is logged as it was given.
TEST(FavRollDataTest, UnknownTypesReadAsNoDiceAndNameTheType) {
    struct Case {
        const char* json;
        const char* logged;
    };
    for (const Case& c :
         {Case{R"({"saveVersion":3,"favRollType":"Dice","nbDices":4})", "RollType 'Unknown' not implemented !"},
          Case{R"({"favRollType":"7"})", "RollType '7' not implemented !"},
          Case{R"({})", "RollType 'Unknown' not implemented !"}}) {
        // Created inside the loop so that each case is checked against its own messages; the first
        // and third expect the same text.
        Engine::LogCapture log;
        const auto roll = FavRollData::FromDicitionary(Read(c.json));
        // Must stop the test on failure, because the static_cast on the next line is valid only
        // for a fixed roll.
        ASSERT_EQ(roll->favRollType(), FavRollData::FavRollType::Dices) << c.json;
        // The count in the file is dropped too: the first case carries 4 dice and still reads as
        // 0.
        EXPECT_EQ(static_cast<const FavFixedRollData&>(*roll).nbDices, 0) << c.json;
        // The fallback is a new record with version 1; the 3 in the first case is not carried
        // over.
        EXPECT_EQ(roll->saveVersion, 1) << c.json;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.logged)) << c.json;
    }
}

// The last text of the loop gives its type by number: "2" is refused for want of stats, while "7"
// in the test above falls back to no dice. A known type with bad content throws, and only an
// unknown type gets the fallback.
TEST(FavRollDataTest, RollsOfTheWrongShapeAreRefused) {
    // A stat roll without its stats would be saved back as a roll of nothing.
    for (const char* json :
         {R"({"favRollType":"CharacterStats","stats":"BRAWL"})", R"({"favRollType":"CharacterStats","stats":null})",
          R"({"favRollType":"CharacterStats"})", R"({"favRollType":"2","nbDices":3})"})
        EXPECT_THROW(FavRollData::FromDicitionary(Read(json)), std::exception) << json;
    EXPECT_THROW(FavRollData::FromDicitionary(Read(R"({"favRollType":"Dices","nbDices":"many"})")), std::exception);
    const VyrSpace::Value rolls = VyrJson::Deserialize(R"({"A":3})");
    // The roll named A is a number instead of a dictionary, so reading the whole set throws and A
    // is not skipped.
    EXPECT_THROW(FavRollDataExtentions::FromValue(&rolls), std::exception);
}

// The dictionary holds its rolls through pointers, so a copy of the pointers alone would let both
// edits below reach the source. One roll of each kind is cloned to cover both classes.
TEST(FavRollDataTest, DeepCloneMakesNewRecords) {
    FavRollDictionary source;
    source.Set("Five", std::make_unique<FavFixedRollData>(5));
    source.Set("Punch", std::make_unique<FavStatRollData>("STRENGHT", "BRAWL", std::nullopt, std::nullopt, "0"));
    FavRollDictionary clone = FavRollDataExtentions::DeepClone(source);
    RollAs<FavFixedRollData>(clone, "Five").nbDices = 9;
    RollAs<FavStatRollData>(clone, "Punch").stats.Set("SKILLS", "MELEE");
    EXPECT_EQ(RollAs<FavFixedRollData>(source, "Five").nbDices, 5);
    EXPECT_EQ(VyrSpace::VyrJson::Serialize(RollAs<FavStatRollData>(source, "Punch").ToDictionary(), false),
              R"({"saveVersion":1,"favRollType":"CharacterStats","stats":{"ATTRIBUTES":"STRENGHT","SKILLS":"BRAWL",)"
              R"("DISCIPLINES":null,"ADVANTAGES":null,"SITUATIONAL":"0"}})");
    // Shows that both edits landed in the clone and that the rolls kept their names and their
    // order.
    EXPECT_EQ(Write(FavRollDataExtentions::ToDictionary(clone)),
              R"({"Five":{"saveVersion":1,"favRollType":"Dices","nbDices":9},"Punch":{"saveVersion":1,)"
              R"("favRollType":"CharacterStats","stats":{"ATTRIBUTES":"STRENGHT","SKILLS":"MELEE",)"
              R"("DISCIPLINES":null,"ADVANTAGES":null,"SITUATIONAL":"0"}}})");
}

TEST(CharacterDataTest, ANewRecordWritesNullsAndZeros) {
    CharacterData character;
    character.name = "Ann";
    character.characterColor = ColorData::GetAppDefault();
    character.characterDiceColor = DiceData::GetAppDefault();
    const std::string written = Write(character.ToDictionary());
    // A position of 0 means the text begins with this piece, which fixes the order of the first
    // keys. The next check only needs its piece to appear somewhere.
    EXPECT_EQ(written.find(
                  R"({"saveVersion":1,"dataType":"Character","characterType":"Kindred","name":"Ann","title":null,)"
                  R"("kClan":null,"sect":null,"kPredatorType":null,"ambition":null,"desire":null,"kAttributes":{},)"),
              0u);
    EXPECT_NE(written.find(R"("humanity":0,"hunger":0,"kResonanceType":null,"kResonanceValue":0,"favRollDatas":{},)"),
              std::string::npos);
}

// Defaults in place of a sheet's ratings would be saved over what the file held, so a
// sheet without one of its four rating dictionaries, or with one of another kind, is refused.
TEST(CharacterDataTest, RatingsThatAreMissingOrOfTheWrongShapeAreRefused) {
    // A sheet that can be read, from which the cases below each spoil one entry. Reading it first
    // shows that a later refusal comes from the spoiled entry and not from the rest.
    const std::string complete =
        R"({"kAttributes":{"WITS":2},"kSkills":{"BRAWL":{"Main":3}},"kDisciplines":{},"backgrounds":{}})";
    ASSERT_EQ(CharacterData::FromDicitionary(Read(complete)).kSkills.size(), 1u);
    struct Case {
        const char* key;
        VyrSpace::Value value;  // null Value with `remove` set: the entry is left out
        bool remove;
        // Text that must occur in the exception's message. An empty one is found at position 0 of
        // any message, so the AUSPEX case only asks that something is thrown.
        const char* reason;
    };
    const VyrSpace::Value text("Herd");
    // Null is tested apart from missing, with its own message: the key is there but holds no
    // dictionary. For kSkills the check goes one level deeper, since each skill is itself a
    // dictionary, and there the message names the skill.
    for (const Case& c :
         {Case{"kAttributes", {}, true, "\"kAttributes\" is missing"},
          Case{"kAttributes", {}, false, "\"kAttributes\" is not a dictionary"},
          Case{"kAttributes", VyrJson::Deserialize("[1,2]"), false, "\"kAttributes\" is not"},
          Case{"kSkills", {}, true, "\"kSkills\" is missing"}, Case{"kSkills", {}, false, "\"kSkills\" is not"},
          Case{"kSkills", VyrJson::Deserialize(R"({"BRAWL":3})"), false, "\"BRAWL\" is not"},
          Case{"kSkills", VyrJson::Deserialize(R"({"BRAWL":null})"), false, "\"BRAWL\" is not"},
          Case{"kDisciplines", {}, true, "\"kDisciplines\" is missing"},
          Case{"kDisciplines", VyrJson::Deserialize(R"({"AUSPEX":"high"})"), false, ""},
          Case{"backgrounds", {}, true, "\"backgrounds\" is missing"},
          Case{"backgrounds", text, false, "\"backgrounds\" is not"}}) {
        // Parsed anew for each case, so that one spoiled entry does not carry over into the next.
        VyrSpace::Dictionary sheet = Read(complete);
        if (c.remove)
            sheet.Remove(c.key);
        else
            sheet.Set(c.key, c.value);
        try {
            CharacterData::FromDicitionary(sheet);
            // Reached only when reading did not throw. The sheet is printed because the cases
            // carry no name of their own.
            ADD_FAILURE() << Write(sheet) << " was read";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << Write(sheet) << ": " << e.what();
        }
    }
}

TEST(ApplicationDataTest, DefaultsWithoutAStore) {
    const ApplicationData settings = ApplicationData::Default();
    EXPECT_EQ(settings.saveVersion, 1);
    EXPECT_EQ(settings.activeTheme, "RedAndBlack.json");
    EXPECT_EQ(settings.defaultCharacterColor.colorName, "Black");
    // Compares pointers: the default colour shares the list of the first built-in colour and does
    // not hold an equal copy.
    EXPECT_EQ(settings.defaultCharacterColor.colors, ApplicationThemeData::DEFAULT_COLOR_DATA.front().colors);
    EXPECT_EQ(settings.defaultDiceColor.selectedDiceColor.colorName, "Yellow");
    // No answer yet is a third state next to true and false. It is saved by leaving the key out,
    // as the next check shows.
    EXPECT_FALSE(settings.usePlayerDiceSlider.has_value());
    EXPECT_EQ(Write(settings.ToDictionary()).find("usePlayerDiceSlider"), std::string::npos);
}

// Null colours fall back to the defaults, but a null theme stays unset and does not become
// RedAndBlack.json, the value a new record has.
TEST(ApplicationDataTest, NullEntriesTakeDefaultsAndWrongShapesAreRefused) {
    const ApplicationData settings = ApplicationData::FromDicitionary(Read(
        R"({"defaultCharacterColor":null,"defaultDiceColor":null,"activeTheme":null,"usePlayerDiceSlider":true})"));
    EXPECT_EQ(settings.defaultCharacterColor.colorName, "Black");
    EXPECT_EQ(settings.defaultDiceColor.normalDiceColor.colorName, "White");
    EXPECT_FALSE(settings.activeTheme.has_value());
    // Compares the optional itself, so an unset value would fail here instead of being read.
    EXPECT_EQ(settings.usePlayerDiceSlider, true);
    // The third text nests the fault: favRollDatas is a dictionary, but its roll A is a list, and
    // that is enough to refuse the settings.
    for (const char* json :
         {R"({"defaultCharacterColor":3})", R"({"defaultDiceColor":"none"})", R"({"favRollDatas":{"A":[1]}})"})
        EXPECT_THROW(ApplicationData::FromDicitionary(Read(json)), std::exception) << json;
}

}  // namespace
}  // namespace NoctavisTools
