// Deep clones are what forms edit: a change to a clone, down to a colour changed in
// place in its list, must never reach the record it was made from.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/data/CharacterData.h"
#include "app/data/ColorData.h"
#include "app/data/DiceData.h"
#include "app/data/FavRollData.h"
#include "tests/app/data/RecordFixture.h"
#include "tests/app/data/RollAccess.h"
#include "vyrspace/json/VyrJson.h"

namespace NoctavisTools {
namespace {

using VyrSpace::VyrJson;

// Not one of the two colours the first test starts from, so writing it over an entry there is a
// real change.
constexpr Engine::Color GREEN{0.f, 1.f, 0.f, 1.f};

// Records are compared as serialized text, so a difference in whatever ToDictionary writes shows
// up without needing an equality operator on the records.
std::string Write(const VyrSpace::Dictionary& dictionary) { return VyrJson::Serialize(dictionary, false); }

TEST(ColorDataDeepCloneTest, HasItsOwnColourList) {
    const ColorData source("Pride", std::make_shared<std::vector<Engine::Color>>(
                                        std::vector<Engine::Color>{Engine::Color::Black(), Engine::Color::White()}));
    ColorData clone = source.GetDeepClone();
    EXPECT_EQ(Write(clone.ToDictionary()), Write(source.ToDictionary()));
    // This compares the two list pointers, not the colours. The contents are equal at this point,
    // so it passes only if the clone was given a list of its own.
    EXPECT_NE(clone.colors, source.colors);

    (*clone.colors)[0] = GREEN;
    // Overwriting an entry and growing the list are both tried; the source must still hold its two
    // colours, black then white.
    clone.colors->push_back(GREEN);
    EXPECT_EQ(*source.colors, (std::vector<Engine::Color>{Engine::Color::Black(), Engine::Color::White()}));
}

// A reference is a name with an empty list. Cloning must keep it that way and not fill in the
// colours it stands for.
TEST(ColorDataDeepCloneTest, AReferenceStaysAReference) {
    const ColorData clone = ColorData::GetAppDefault().GetDeepClone();
    EXPECT_EQ(Write(clone.ToDictionary()), R"({"colorName":"APP_DEFAULT","colors":[]})");
}

TEST(DiceDataDeepCloneTest, SharesNoColourListWithTheOriginal) {
    const DiceData source = DiceData::GetDefaultCustom();
    // Taken before the clone exists, so the later comparisons do not depend on a source that may
    // have changed with it.
    const std::string before = Write(source.ToDictionary());
    DiceData clone = source.GetDeepClone();
    EXPECT_EQ(Write(clone.ToDictionary()), before);

    // Walks the five colour slots through pointers to members. Each slot's list is first checked
    // to be separate, then its first entry is overwritten, which needs a list that is not empty;
    // the custom defaults provide one per slot.
    for (ColorData DiceData::*slot :
         {&DiceData::normalDiceColor, &DiceData::selectedDiceColor, &DiceData::hungerDiceColor,
          &DiceData::normalSymbolColor, &DiceData::hungerSymbolColor}) {
        EXPECT_NE((clone.*slot).colors, (source.*slot).colors);
        (*(clone.*slot).colors)[0] = GREEN;
    }
    clone.useClanDice = DiceData::USE_CLAN_DICE_YES;
    // The default's lists are the built-in colours' own: a shared list would repaint them too.
    EXPECT_EQ(Write(source.ToDictionary()), before);
    // A default built after the changes must still give the old text; it would show green if the
    // clone had written into the built-in lists.
    EXPECT_EQ(Write(DiceData::GetDefaultCustom().ToDictionary()), before);
}

// Parses the file again on each call, so a case never starts from a record that an earlier case
// has edited.
CharacterData FullCharacter() {
    const VyrSpace::Value parsed = VyrJson::Deserialize(RecordFixture("character_full.json"));
    return CharacterData::FromDicitionary(parsed.AsDictionary());
}

struct CloneChange {
    // Used as the test name's suffix and in failure output, so it must be unique among the cases
    // and hold only letters, digits or underscores, as GoogleTest requires.
    const char* what;
    std::function<void(CharacterData&)> change;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CloneChange; without it a failing case would print the raw bytes of the struct.
void PrintTo(const CloneChange& change, std::ostream* out) { *out << change.what; }

class CharacterDeepCloneTest : public ::testing::TestWithParam<CloneChange> {};

TEST_P(CharacterDeepCloneTest, AChangeToTheCloneNeverReachesTheOriginal) {
    const CharacterData source = FullCharacter();
    const std::string before = Write(source.ToDictionary());
    CharacterData clone = source.GetDeepClone();
    // Stops here on a difference: if the clone already differed, the check that the change shows
    // would pass without any change having been made.
    ASSERT_EQ(Write(clone.ToDictionary()), before);

    GetParam().change(clone);
    // Catches a case that changes nothing, such as setting a value the file already holds. The
    // check on the source would then pass without proving anything.
    EXPECT_NE(Write(clone.ToDictionary()), before) << "the change must show in the clone";
    EXPECT_EQ(Write(source.ToDictionary()), before);
}

// The lambdas dereference what they look up, so character_full.json must keep a BRAWL skill, the
// rolls Five (fixed) and Punch (stats), and at least two character colours. It also needs the Herd
// background, or removing it would change nothing. A field added to the record is covered only
// once it has a case here.
INSTANTIATE_TEST_SUITE_P(
    Fields, CharacterDeepCloneTest,
    ::testing::Values(
        CloneChange{"Name", [](CharacterData& c) { c.name = "Bea"; }},
        CloneChange{"PredatorType", [](CharacterData& c) { c.kPredatorType = "ALLEYCAT"; }},
        CloneChange{"Rating", [](CharacterData& c) { c.kAttributes.Set("STRENGHT", 5); }},
        CloneChange{"NewRating", [](CharacterData& c) { c.kDisciplines.Set("AUSPEX", 1); }},
        CloneChange{"SkillMain", [](CharacterData& c) { c.kSkills.Find("BRAWL")->Set(CharacterData::SKILL_MAIN, 5); }},
        CloneChange{"SkillOtherEntry", [](CharacterData& c) { c.kSkills.Find("BRAWL")->Set("Specialty", 4); }},
        CloneChange{"Advantage", [](CharacterData& c) { c.backgrounds.Remove("Herd"); }},
        CloneChange{"Track", [](CharacterData& c) { c.health.currentAggravatedDamage = 3; }},
        CloneChange{"Resonance", [](CharacterData& c) { c.kResonance.second = 3; }},
        CloneChange{"FavRollDices",
                    [](CharacterData& c) { RollAs<FavFixedRollData>(c.favRollDatas, "Five").nbDices = 9; }},
        CloneChange{
            "FavRollStat",
            [](CharacterData& c) { RollAs<FavStatRollData>(c.favRollDatas, "Punch").stats.Set("SKILLS", "MELEE"); }},
        CloneChange{"FavRollRemoved", [](CharacterData& c) { c.favRollDatas.Remove("Five"); }},
        CloneChange{"ColourInPlace", [](CharacterData& c) { (*c.characterColor.colors)[1] = GREEN; }},
        CloneChange{"ColourAdded", [](CharacterData& c) { c.characterColor.colors->push_back(GREEN); }},
        CloneChange{"DiceColourInPlace",
                    [](CharacterData& c) { (*c.characterDiceColor.selectedDiceColor.colors)[0] = GREEN; }},
        CloneChange{"DiceColourReplaced",
                    [](CharacterData& c) { c.characterDiceColor.hungerDiceColor = ColorData(GREEN); }},
        CloneChange{"ClanDice",
                    [](CharacterData& c) { c.characterDiceColor.useClanDice = DiceData::USE_CLAN_DICE_NO; }}),
    [](const auto& test) { return std::string(test.param.what); });

}  // namespace
}  // namespace NoctavisTools
