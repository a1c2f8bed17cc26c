// The character tab's five choice fields on their own template: the lists each setter
// builds or takes, the choice kept across a new list, the safe and plain forms, and the
// columns the fields stand in.

#include <functional>
#include <string>
#include <vector>

#include "app/dice/CharacterStatSelection.h"
#include "tests/app/dice/RollViewFixture.h"

using namespace NoctavisTools;

namespace {
using Dropdown = CharacterStatSelection::Dropdown;
using VyrUI::VyrObject;

// Builds the template afresh on a stretched screen for each test, so no choice or list carries
// over from one test to the next.
class CharacterStatSelectionTest : public RollViewFixture {
protected:
    // The order matters. The callback goes in first, the lists are filled without a sheet, and the
    // choices are reset. The counter is then zeroed, so calls made during setup don't count
    // against a test. The closing frame runs the layout before a test reads any rectangle.
    CharacterStatSelectionTest() {
        Engine::Element& screen = world.CreateRoot("Screen");
        screen.Stretch();
        selection = &Must(BuildCharacterStatSelection(screen).GetComponent<CharacterStatSelection>());
        selection->Initialize([this](const StatChoice&) { ++callbacks; });
        selection->SetDropdownValues(nullptr);
        selection->ResetAllDropdown();
        callbacks = 0;
        backend.RunFrame();
    }

    // Reads the whole list in field order as text, so boxed integers and string keys compare the
    // same way: a modifier of -10 reads "-10". A leftover, missing or reordered entry makes the
    // comparison fail.
    static std::vector<std::string> Values(const Dropdown& field) {
        std::vector<std::string> values;
        for (const VyrObject& value : field.dropdownValues()) values.push_back(value.ToString());
        return values;
    }
    // Puts the empty value, the "none" choice, ahead of the keys. The vector is taken by value, so
    // the caller's own list stays without it.
    static std::vector<std::string> Keys(std::vector<std::string> keys) {
        keys.insert(keys.begin(), "");
        return keys;
    }
    std::vector<std::string> KeysOf(const char* list) { return ApplicationManager::Instance()->GetKeysOfType(list); }

    // DOMINATE is present but rated 0, so it shows whether the sheet's list filters by rating.
    // Herd is set before Allies, so an alphabetical sort would show up as a wrong order.
    CharacterData Anna() {
        CharacterData anna;
        anna.kDisciplines.Set("AUSPEX", 1);
        anna.kDisciplines.Set("DOMINATE", 0);
        anna.backgrounds.Set("Herd", 2);
        anna.backgrounds.Set("Allies", 1);
        return anna;
    }

    // Not owned: the component lives on the screen created in the fixture's world.
    CharacterStatSelection* selection = nullptr;
    // Counts the choice callbacks since the end of setup. The tests that check it expect 0,
    // because filling a list or setting a choice from code must not report a choice.
    int callbacks = 0;
};
}  // namespace

TEST_F(CharacterStatSelectionTest, EachBuildingSetterFillsItsListFromTheKeysOrTheSheet) {
    const CharacterData anna = Anna();
    std::vector<std::string> attributes;
    // The three groups are joined in this order because the field must list physical, then social,
    // then mental attributes.
    for (const char* list : {"ATTRIBUTES_PHYSICAL", "ATTRIBUTES_SOCIAL", "ATTRIBUTES_MENTAL"})
        for (const std::string& key : KeysOf(list)) attributes.push_back(key);
    std::vector<std::string> situations;
    // Both ends are included, which gives 31 values from -10 to 20. No empty entry is put in
    // front, since this field falls back on a number rather than on "none".
    for (int i = -10; i <= 20; ++i) situations.push_back(std::to_string(i));
    struct Case {
        const char* name;
        std::function<void()> fill;
        Engine::Handle<Dropdown> field;
        std::vector<std::string> values;
    };
    // Disciplines and backgrounds each appear twice, first with the sheet and then with null. The
    // second fill must replace the first list, not add to it. Null means every key for
    // disciplines, but only the empty entry for backgrounds.
    const Case cases[] = {
        {"attributes", [&] { selection->SetAttributesDropdownValues(); }, selection->_attributesDropdown, Keys(attributes)},
        {"skills", [&] { selection->SetSkillsDropdownValues(); }, selection->_skillsDropdown, Keys(KeysOf("SKILLS"))},
        {"disciplines rated above 0", [&] { selection->SetDisciplinesDropdownValues(&anna); },
         selection->_disciplinesDropdown, {"", "AUSPEX"}},
        {"every discipline", [&] { selection->SetDisciplinesDropdownValues(nullptr); }, selection->_disciplinesDropdown,
         Keys(KeysOf("DISCIPLINES"))},
        {"advantages", [&] { selection->SetbackgroundsDropdownValues(&anna); }, selection->_backgroundsDropdown,
         {"", "Herd", "Allies"}},
        {"no advantage", [&] { selection->SetbackgroundsDropdownValues(nullptr); }, selection->_backgroundsDropdown, {""}},
        {"modifiers", [&] { selection->SetSituationsDropdownValues(); }, selection->_situationalDropdown, situations},
    };
    for (const Case& c : cases) {
        // Filling and reading stay together in one pass because some cases share a field; filling
        // everything first would leave only the last list to compare.
        c.fill();
        EXPECT_EQ(Values(Must(c.field)), c.values) << c.name;
    }
    // The expected list comes from the same key source as the field, so two empty lists would
    // match. The fixed count of 9 rules that out.
    EXPECT_EQ(attributes.size(), 9u);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(CharacterStatSelectionTest, AReadyListKeepsTheChoiceWhileItOffersIt) {
    using Key = CharacterStatSelection::KeyOptions;
    using Name = CharacterStatSelection::NameOptions;
    const auto& txt = ApplicationManager::txt();
    // Each option pairs a shown label with the value behind it. The first entry holds the empty
    // value, and the shortened list made from it alone is what takes the choice away.
    const Key attributes{{txt.none(), VyrObject(std::string())}, {txt.GetAttribute("WITS"), VyrObject("WITS")}};
    const Name advantages{{"None", VyrObject(std::string())}, {"Herd", VyrObject("Herd")}};
    // The values are boxed integers, not text, and the first one is 0. That is why the modifier
    // falls back to "0" while the other fields fall back to an empty string.
    const Name modifiers{{"0", VyrObject::Box<int32_t>(0)}, {"3", VyrObject::Box<int32_t>(3)}};
    struct Case {
        const char* name;
        std::function<void()> choose;
        std::function<void(bool offered)> replace;  // a list holding the choice, or one without it
        // Every field's value is read as text so that one table serves them all. A modifier
        // without a value reads as -99, which matches neither the chosen 3 nor the fallback 0.
        std::function<std::string()> value;
        const char* chosen;
        const char* fallback;
    };
    const Case cases[] = {
        {"attribute", [&] { selection->SetAttribute("WITS"); },
         [&](bool offered) { selection->SetAttributesDropdownValues(offered ? attributes : Key{attributes[0]}); },
         [&] { return selection->attributeValue(); }, "WITS", ""},
        {"skill", [&] { selection->SetSkill("BRAWL"); },
         [&](bool offered) {
             Key skills{{txt.none(), VyrObject(std::string())}};
             if (offered) skills.emplace_back(txt.GetSkill("BRAWL"), VyrObject("BRAWL"));
             selection->SetSkillsDropdownValues(skills);
         },
         [&] { return selection->skillValue(); }, "BRAWL", ""},
        {"discipline", [&] { selection->SetDiscipline("AUSPEX"); },
         [&](bool offered) {
             Key disciplines{{txt.none(), VyrObject(std::string())}};
             if (offered) disciplines.emplace_back(txt.GetDiscipline("AUSPEX"), VyrObject("AUSPEX"));
             selection->SetDisciplinesDropdownValues(disciplines);
         },
         [&] { return selection->disciplineValue(); }, "AUSPEX", ""},
        {"advantage", [&] { selection->SetBackground("Herd"); },
         [&](bool offered) { selection->SetbackgroundsDropdownValues(offered ? advantages : Name{advantages[0]}); },
         [&] { return selection->backgroundValue(); }, "Herd", ""},
        {"modifier", [&] { selection->SetSituational(3); },
         [&](bool offered) { selection->SetSituationsDropdownValues(offered ? modifiers : Name{modifiers[0]}); },
         [&] { return std::to_string(selection->situationalValue().value_or(-99)); }, "3", "0"},
    };
    for (const Case& c : cases) {
        // The list must hold the value before it is chosen, as the setters pick from what the
        // field offers.
        c.replace(true);
        c.choose();
        EXPECT_EQ(c.value(), c.chosen) << c.name;
        // The same options are handed over again as a new list, so the choice has to be found
        // again in it.
        c.replace(true);
        EXPECT_EQ(c.value(), c.chosen) << c.name << " kept";
        c.replace(false);
        EXPECT_EQ(c.value(), c.fallback) << c.name << " no longer offered";
        // Once dropped, a choice is forgotten. WITS is on offer again here, yet the attribute
        // stays empty until somebody chooses it.
        c.replace(true);
        EXPECT_EQ(c.value(), c.fallback) << c.name << " not brought back";
    }
    EXPECT_EQ(callbacks, 0);
}

TEST_F(CharacterStatSelectionTest, SafeFormsClearWhatIsNotOfferedPlainFormsKeepTheChoice) {
    const CharacterData anna = Anna();
    // With Anna's sheet the disciplines offer AUSPEX but not DOMINATE, which is rated 0, and the
    // advantages offer Herd and Allies but not Resources. Each case therefore has one value on
    // offer and one that is missing.
    selection->SetDropdownValues(&anna);
    struct Case {
        const char* name;
        std::function<void(const std::string&, bool)> set;
        std::function<std::string()> value;
        const char* offered;
        const char* missing;
    };
    const Case cases[] = {
        {"discipline", [&](const std::string& v, bool safe) { selection->SetDiscipline(v, safe); },
         [&] { return selection->disciplineValue(); }, "AUSPEX", "DOMINATE"},
        {"advantage", [&](const std::string& v, bool safe) { selection->SetBackground(v, safe); },
         [&] { return selection->backgroundValue(); }, "Herd", "Resources"},
    };
    for (const Case& c : cases) {
        // Starts from a real choice, so keeping it and clearing it give different results in the
        // steps below.
        c.set(c.offered, true);
        c.set(c.missing, false);
        EXPECT_EQ(c.value(), c.offered) << c.name << ": the plain form keeps the choice";
        // The log keeps the messages of earlier cases, so the missing value is part of the
        // searched text; otherwise the discipline's message could satisfy the advantage's check.
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, std::string("Can't find object element : ") + c.missing))
            << c.name;
        // The same missing value now goes through the safe form, which empties the field and logs
        // a warning where the plain form logged an error.
        c.set(c.missing, true);
        EXPECT_EQ(c.value(), "") << c.name << ": the safe form clears it";
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, std::string("Unknown choice '") + c.missing)) << c.name;
    }
    EXPECT_EQ(callbacks, 0);
}

TEST_F(CharacterStatSelectionTest, TheFieldsStandInTwoColumnsOrInOne) {
    // Listed in reading order, so an index gives the place: with two columns, 0 and 1 share the
    // first row, 2 and 3 the second, and 4 stands alone in the third.
    const Dropdown* fields[] = {selection->_attributesDropdown.get(), selection->_skillsDropdown.get(),
                                selection->_disciplinesDropdown.get(), selection->_backgroundsDropdown.get(),
                                selection->_situationalDropdown.get()};
    // Reads the rectangle at the time of the call, so the same helper serves before and after the
    // fields are rearranged.
    auto rect = [&](int i) { return Must(fields[i]).element().screenRect(); };
    const float width = selection->element().screenRect().width;

    // The tab's look: attribute and skill, discipline and advantage, then the modifier.
    EXPECT_FLOAT_EQ(selection->element().rect().height, 4.f + 3.f * CharacterStatSelection::FIELD_ROW);
    EXPECT_FLOAT_EQ(rect(0).y, rect(1).y);
    EXPECT_LT(rect(0).xMax(), rect(1).x);
    EXPECT_FLOAT_EQ(rect(2).y - rect(0).y, CharacterStatSelection::FIELD_ROW);
    EXPECT_FLOAT_EQ(rect(4).x, rect(0).x);

    // Returns the height the arrangement needs: 4 units plus one row per line of fields, so five
    // rows here against three with two columns.
    EXPECT_FLOAT_EQ(selection->ArrangeFields(1), 4.f + 5.f * CharacterStatSelection::FIELD_ROW);
    // The screen rectangles are read only after another frame has laid out the new arrangement.
    backend.RunFrame();
    for (int i = 0; i < 5; ++i) {
        // A margin of 10 on the left and a width 20 less than the whole leave 10 on the right as
        // well. Rows start at 4, so the last field stands at 4 plus four rows.
        EXPECT_FLOAT_EQ(rect(i).x, 10.f) << i;
        EXPECT_FLOAT_EQ(rect(i).width, width - 20.f) << i;
        EXPECT_FLOAT_EQ(rect(i).y, 4.f + CharacterStatSelection::FIELD_ROW * static_cast<float>(i)) << i;
    }
}
