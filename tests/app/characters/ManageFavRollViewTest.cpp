// The favourite roll editor driven as a player would: the add button and its popup, typed
// names, the delete buttons, the choice fields; and what it hands back.

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/data/FavRollData.h"
#include "vyrspace/json/VyrJson.h"
#include "tests/app/characters/FavRollFixture.h"

namespace NoctavisTools::Testing {
namespace {

using Engine::LogLevel;

// Turns a whole list of rolls into one text, so a single comparison covers names, kinds and
// values, and a failure prints both lists in full.
std::string Json(const FavRollDictionary& rolls) {
    return VyrSpace::VyrJson::Serialize(VyrSpace::Value(FavRollDataExtentions::ToDictionary(rolls)), false);
}

// Rolls("name", roll, "name", roll, ...) in that order.
void AddAll(FavRollDictionary&) {}
// Takes one name and roll off the front, stores them and calls itself with the rest until the
// empty overload ends it. Storing before the recursion keeps the rolls in the order written; an
// odd number of arguments does not compile.
template <class... Rest>
void AddAll(FavRollDictionary& rolls, std::string name, std::unique_ptr<FavRollData> roll, Rest&&... rest) {
    rolls.Set(std::move(name), std::move(roll));
    AddAll(rolls, std::forward<Rest>(rest)...);
}
template <class... Entries>
FavRollDictionary Rolls(Entries&&... entries) {
    FavRollDictionary rolls;
    // The rolls are unique pointers, which can be moved but not copied, so they have to be
    // forwarded all the way down.
    AddAll(rolls, std::forward<Entries>(entries)...);
    return rolls;
}

// Takes any number, also one outside the slider's range; the clamping test depends on that.
std::unique_ptr<FavRollData> Fixed(int32_t dice) { return std::make_unique<FavFixedRollData>(dice); }
std::unique_ptr<FavRollData> Stat(const char* attribute, const char* skill, const char* discipline,
                                  const char* advantage, const char* situational) {
    // A null pointer stands for nothing chosen and becomes an empty optional. The modifier is not
    // passed through here, so callers must give it as text, "0" for none.
    auto key = [](const char* k) { return k ? std::optional<std::string>(k) : std::nullopt; };
    return std::make_unique<FavStatRollData>(key(attribute), key(skill), key(discipline), key(advantage), situational);
}

// A kind of roll the editor has no row for.
class OtherRollData final : public FavRollData {
public:
    // Reports no known kind, so that the editor meets a record it cannot match with one of its two
    // rows.
    FavRollType favRollType() const override { return FavRollType::Unknown; }
    std::unique_ptr<FavRollData> Clone() const override { return std::make_unique<OtherRollData>(); }
};

class ManageFavRollViewTest : public FavRollFixture {
protected:
    // Tall enough for every row of a test, wide enough for two columns of choices.
    ManageFavRollViewTest() { _screenSize = {720.f, 2400.f}; }

    // Opens a fresh editor and loads it. Null rolls give an empty list, and without a title the
    // title row is hidden. The parameter's type also settles which Inititlize overload is called,
    // so tests may pass nullptr.
    ManageFavRollView& OpenWith(const FavRollDictionary* rolls,
                                const std::optional<Engine::LocalizedText>& title = std::nullopt) {
        ManageFavRollView& editor = Open();
        editor.Inititlize(title, rolls);
        backend().RunFrames(2);
        return editor;
    }
    Engine::Element& Container() { return Must(view()._viewParent.get()); }
    // The container's requested size, as opposed to the size it was laid out with; tests read
    // both.
    Engine::LayoutElement& ContainerSize() { return Must(Container().GetComponent<Engine::LayoutElement>()); }
    CharacterStatSelection& Choices(DeletableFavoriteStatRoll& row) { return Must(row._characterStatSelection.get()); }
};

TEST_F(ManageFavRollViewTest, AnEmptyListIsValidWithItsContainerHidden) {
    ManageFavRollView& editor = OpenWith(nullptr);
    EXPECT_TRUE(editor.CheckValidity());
    EXPECT_TRUE(editor.GetDatas().empty());
    EXPECT_FALSE(Container().activeSelf());
    EXPECT_EQ(ContainerSize().minHeight(), 0.f);
    EXPECT_EQ(ContainerSize().preferredHeight(), 0.f);
    // No title: only the add button and the padding.
    EXPECT_FALSE(Must(editor._title.get()).element().activeSelf());
    // The hidden title counts neither with its height nor with a spacing.
    EXPECT_FLOAT_EQ(Must(editor._layoutElement.get()).preferredHeight(),
                    8.f + Must(editor._buttonLayoutElement.get()).preferredHeight());
    EXPECT_FLOAT_EQ(editor.element().rect().height, Must(editor._layoutElement.get()).preferredHeight());

    // With a title: shown, and counted with the spacing.
    editor.Inititlize(manager().txt().globalfavoriteRolls(), static_cast<const FavRollDictionary*>(nullptr));
    backend().RunFrames(2);
    Engine::Element& title = Must(editor._title.get()).element();
    EXPECT_TRUE(title.activeSelf());
    EXPECT_EQ(LabelText(title), "Shared favourite rolls");
    // 92 in all: the padding and the button as before, now with the title and the spacing between
    // the two.
    EXPECT_FLOAT_EQ(editor.element().rect().height, 8.f + 32.f + 8.f + 44.f);
}

TEST_F(ManageFavRollViewTest, LoadedRollsShowInTheirOrderWithNamesAndValues) {
    const FavRollDictionary rolls =
        Rolls("Four", Fixed(4), "Punch", Stat("STRENGHT", "BRAWL", nullptr, nullptr, "1"));
    ManageFavRollView& editor = OpenWith(&rolls);
    ASSERT_EQ(Rows().size(), 2u);
    auto& fixed = RowAt<DeletableFavoriteFixedRoll>(0);
    auto& stat = RowAt<DeletableFavoriteStatRoll>(1);
    EXPECT_EQ(fixed.textValue(), "Four");
    EXPECT_EQ(Must(fixed._diceLocalizedVyrSlider.get()).sliderValue(), 4.f);
    EXPECT_EQ(Must(Must(fixed._diceLocalizedVyrSlider.get())._diceNumber.get()).text(), "4");
    EXPECT_EQ(stat.textValue(), "Punch");
    EXPECT_EQ(stat.attributeValue(), "STRENGHT");
    EXPECT_EQ(stat.skillValue(), "BRAWL");
    EXPECT_EQ(stat.situationalValue(), 1);
    EXPECT_EQ(Must(Must(Choices(stat)._attributesDropdown.get())._buttontext.get()).text(), "Strength");

    // On screen one under the other, in the container, which is as tall as they are.
    const Engine::Rect first = fixed.element().screenRect(), second = stat.element().screenRect();
    EXPECT_LE(first.yMax(), second.y);
    // The gap of 8 between the two rows counts once. The height laid out and the height asked for
    // must agree, or the rows would overlap or leave a hole in the form.
    EXPECT_FLOAT_EQ(Container().rect().height, first.height + 8.f + second.height);
    EXPECT_FLOAT_EQ(ContainerSize().preferredHeight(), first.height + 8.f + second.height);
    EXPECT_TRUE(editor.CheckValidity());
    // Loading and reading back without a change must give the same rolls in return.
    EXPECT_EQ(Json(editor.GetDatas()), Json(rolls));

    // Started again on other rolls, it shows those alone.
    const FavRollDictionary others = Rolls("Two", Fixed(2));
    editor.Inititlize(std::nullopt, &others);
    backend().RunFrames(2);
    EXPECT_EQ(Rows().size(), 1u);
    // Looks at the element tree besides the editor's own list, since rows dropped from the list
    // alone would still be on the screen.
    EXPECT_EQ(Container().GetComponentsInChildren<DeletableFavoriteRoll>().size(), 1u);
    EXPECT_EQ(Json(editor.GetDatas()), Json(others));
}

// Answers the popup by key, by tap and by Escape, and counts the rows after each, so that an
// answer making the wrong kind of row, or one too many, is noticed.
TEST_F(ManageFavRollViewTest, TheAddPopupMakesEitherKindOrNothing) {
    ManageFavRollView& editor = OpenWith(nullptr);
    Tap(Must(editor._addFavRollButton.get()));
    EXPECT_TRUE(_log.Contains(LogLevel::Info, "OnAddFavRollViewClicked !"));
    ASSERT_EQ(OpenPopups(), 1);
    EXPECT_EQ(Must(Must(TopPopup())._titleText.get()).text(), "Add a favourite roll");

    // The keypad's Enter is used, with the popup just opened and nothing in it tapped.
    PressKey(KEYPAD_ENTER);  // the stat roll answers Enter
    EXPECT_EQ(OpenPopups(), 0);
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_NE(dynamic_cast<DeletableFavoriteStatRoll*>(Rows()[0]), nullptr);
    EXPECT_TRUE(Container().activeSelf());

    AddRowByTap(1);  // the fixed roll
    ASSERT_EQ(Rows().size(), 2u);
    EXPECT_NE(dynamic_cast<DeletableFavoriteFixedRoll*>(Rows()[1]), nullptr);

    Tap(Must(editor._addFavRollButton.get()));
    PressKey(ESCAPE);  // cancel answers Escape
    EXPECT_EQ(OpenPopups(), 0);
    // Still the two rows from before: cancelling neither adds nor removes one.
    EXPECT_EQ(Rows().size(), 2u);
    EXPECT_TRUE(_log.Contains(LogLevel::Info, "Canceled creation : "));

    // New rows are unnamed, so not valid; the stat row also has nothing chosen.
    EXPECT_FALSE(editor.CheckValidity());
    EXPECT_FALSE(NameShownValid(*Rows()[0]));
    EXPECT_FLOAT_EQ(Alpha(RowAt<DeletableFavoriteStatRoll>(0)), DeletableFavoriteStatRoll::EMPTY_ALPHA);
}

// Validity of a name depends on the other rows, so each change to one row has to be reflected in
// the other as well: after typing, after renaming and after deleting.
TEST_F(ManageFavRollViewTest, TwoRowsNamedAlikeAreBothInvalidUntilOneGoes) {
    ManageFavRollView& editor = OpenWith(nullptr);
    AddRowByTap(1);
    AddRowByTap(1);
    TypeName(RowAt<DeletableFavoriteFixedRoll>(0), "Bite");
    TypeName(RowAt<DeletableFavoriteFixedRoll>(1), "Bite");
    for (DeletableFavoriteRoll* row : Rows()) {
        // Two separate things: the verdict the row was given from outside, and whether its name
        // field shows it.
        EXPECT_FALSE(row->externalValidityStatus());
        EXPECT_FALSE(NameShownValid(*row));
    }
    EXPECT_FALSE(editor.CheckValidity());

    // Renaming one makes both valid; the same name again, both invalid.
    TypeName(RowAt<DeletableFavoriteFixedRoll>(1), "Claw");
    EXPECT_TRUE(NameShownValid(*Rows()[0]) && NameShownValid(*Rows()[1]));
    TypeName(RowAt<DeletableFavoriteFixedRoll>(1), "Bite");
    // Row 0 was not touched, yet it turns invalid again because of what was typed in row 1.
    EXPECT_FALSE(NameShownValid(*Rows()[0]));

    // The handle empties once its row is destroyed, which a plain pointer could not tell.
    Engine::Handle<DeletableFavoriteRoll> second = Rows()[1];
    TapDelete(*Rows()[1]);
    backend().RunFrame();
    EXPECT_FALSE(second);
    ASSERT_EQ(Rows().size(), 1u);
    // Deleting the namesake checks the remaining row again; its name did not change, but it is
    // unique now.
    EXPECT_TRUE(NameShownValid(*Rows()[0]));
    EXPECT_TRUE(editor.CheckValidity());

    // The last one gone: the container hides again.
    TapDelete(*Rows()[0]);
    backend().RunFrame();
    EXPECT_TRUE(Rows().empty());
    EXPECT_FALSE(Container().activeSelf());
    EXPECT_EQ(ContainerSize().preferredHeight(), 0.f);
}

TEST_F(ManageFavRollViewTest, AStatRowIsCompleteWithAnyChoiceOrAModifier) {
    ManageFavRollView& editor = OpenWith(nullptr);
    AddRowByTap(0);
    auto& row = RowAt<DeletableFavoriteStatRoll>(0);
    // Named first, so that the editor's validity in the steps below hangs on the choices alone.
    TypeName(row, "Luck");
    struct Step {
        const char* attribute;
        const char* situational;
        bool valid;
    };
    // Each step sets both fields, so it does not depend on what the one before left. A negative
    // modifier counts as a choice just as a positive one does, and only "None" together with "0"
    // is incomplete. Valid and invalid steps alternate to show that the overlay goes and comes
    // back.
    for (const Step step : {Step{"None", "2", true}, Step{"None", "0", false}, Step{"None", "-1", true},
                            Step{"Strength", "0", true}, Step{"None", "0", false}}) {
        const std::string label = std::string(step.attribute) + " " + step.situational;
        Choose(Must(Choices(row)._attributesDropdown.get()), step.attribute);
        Choose(Must(Choices(row)._situationalDropdown.get()), step.situational);
        EXPECT_EQ(row.StatValidity(), step.valid) << label;
        EXPECT_EQ(editor.CheckValidity(), step.valid) << label;
        EXPECT_FLOAT_EQ(Alpha(row), step.valid ? 0.f : DeletableFavoriteStatRoll::EMPTY_ALPHA) << label;
    }
}

// Two rows each use one of the sheet's two backgrounds. When the list changes, the row whose
// background is still there keeps it and the other loses its choice.
TEST_F(ManageFavRollViewTest, AdvantageChoicesFollowTheSheetAndKeepWhatIsStillOffered) {
    CharacterData anna;
    anna.backgrounds.Set("Herd", 2);
    anna.backgrounds.Set("Allies", 1);
    anna.favRollDatas.Set("Feed", Stat(nullptr, nullptr, nullptr, "Herd", "0"));
    anna.favRollDatas.Set("Call", Stat(nullptr, nullptr, nullptr, "Allies", "0"));
    ManageFavRollView& editor = Open();
    // Given the whole sheet, the editor takes the rolls as well as the backgrounds to offer from
    // it.
    editor.Inititlize(std::nullopt, &anna);
    backend().RunFrames(2);
    auto& feed = RowAt<DeletableFavoriteStatRoll>(0);
    auto& call = RowAt<DeletableFavoriteStatRoll>(1);
    EXPECT_EQ(feed.backgroundValue(), "Herd");
    EXPECT_EQ(call.backgroundValue(), "Allies");
    EXPECT_EQ(Offered(Must(Choices(call)._backgroundsDropdown.get())),
              (std::vector<std::string>{"None", "Herd", "Allies"}));

    // Allies renamed Contacts in the sheet, and Herd typed twice: each name offered once.
    using VyrUI::VyrObject;
    // Replaces the choices while the rows stay: feed and call are still used afterwards and must
    // go on referring to the same rows.
    editor.UpdateAvalableBackgrounds({{"None", VyrObject(std::string())},
                                      {"Herd", VyrObject(std::string("Herd"))},
                                      {"Contacts", VyrObject(std::string("Contacts"))},
                                      {"Herd", VyrObject(std::string("Herd"))}});
    EXPECT_EQ(feed.backgroundValue(), "Herd");
    EXPECT_EQ(call.backgroundValue(), "");
    EXPECT_FLOAT_EQ(Alpha(call), DeletableFavoriteStatRoll::EMPTY_ALPHA);  // nothing left chosen
    // Losing its background left "Call" with nothing chosen and a modifier of 0, and one
    // incomplete row makes the whole editor invalid.
    EXPECT_FALSE(editor.CheckValidity());
    // The second "Herd" is dropped and the first keeps its place, so the order is otherwise that
    // of the list handed in.
    const std::vector<std::string> expected{"None", "Herd", "Contacts"};
    EXPECT_EQ(Offered(Must(Choices(feed)._backgroundsDropdown.get())), expected);

    // A row added later is offered the same.
    AddRowByTap(0);
    // The editor has to remember the latest list for this, as the row did not exist when the list
    // arrived.
    EXPECT_EQ(Offered(Must(Choices(RowAt<DeletableFavoriteStatRoll>(2))._backgroundsDropdown.get())), expected);
}

TEST_F(ManageFavRollViewTest, GetDatasBuildsNewRecordsAndLeavesTheGivenOnesAsTheyWere) {
    const FavRollDictionary rolls =
        Rolls("Shot", Fixed(3), "Punch", Stat("STRENGHT", "BRAWL", nullptr, nullptr, "2"));
    // A copy as text, taken before the editor sees the rolls, to compare with after each round of
    // changes.
    const std::string before = Json(rolls);
    ManageFavRollView& editor = OpenWith(&rolls);

    // Every part of both rows changed through the screen.
    auto& shot = RowAt<DeletableFavoriteFixedRoll>(0);
    auto& punch = RowAt<DeletableFavoriteStatRoll>(1);
    TapSliderAt(shot, 7.f);
    Choose(Must(Choices(punch)._skillsDropdown.get()), "Melee");
    Choose(Must(Choices(punch)._situationalDropdown.get()), "-3");
    TypeName(punch, "Strike");
    FavRollDictionary datas = editor.GetDatas();
    // The display texts have been turned back into keys, "Melee" into "MELEE", and the attribute
    // that was not touched is still there.
    EXPECT_EQ(Json(datas), Json(Rolls("Shot", Fixed(7), "Strike", Stat("STRENGHT", "MELEE", nullptr, nullptr, "-3"))));
    EXPECT_EQ(Json(rolls), before);
    // Equal contents would not reveal a shared record, so the addresses are compared, each
    // returned roll with each given one.
    for (const auto& [name, record] : datas)
        for (const auto& [givenName, given] : rolls) EXPECT_NE(record.get(), given.get());

    // A later row named like an earlier one is left out.
    TypeName(punch, "Shot");
    datas = editor.GetDatas();
    // The first row wins, with its new value of 7. GetDatas hands back a list even though the
    // editor is invalid, so a caller who cares has to ask CheckValidity as well.
    EXPECT_EQ(Json(datas), Json(Rolls("Shot", Fixed(7))));
    EXPECT_FALSE(editor.CheckValidity());
    EXPECT_EQ(Json(rolls), before);
}

// Stored text and numbers may lie outside what the widgets can show. The values are read back
// through GetDatas, which tells what the rows made of them.
TEST_F(ManageFavRollViewTest, StoredValuesOutsideTheirRangeAreClampedOrReadAsZero) {
    struct Case {
        const char* stored;
        int32_t read;
        bool logged;
    };
    // Readable numbers are clamped to -10 and 20 without a message: "25" gives 20 and "-40" gives
    // -10. Text that is no number gives 0 and an error. "3000000000" belongs to the second group,
    // as it exceeds the 2147483647 a 32-bit integer can hold. Spaces around a number do no harm.
    const Case cases[] = {{"7", 7, false},   {"25", 20, false},     {"-40", -10, false}, {"two", 0, true},
                          {"", 0, true},     {"3000000000", 0, true}, {" 4 ", 4, false}};
    FavRollDictionary rolls;
    // The stored text is part of the name, which keeps the names apart and lets the loops below
    // find each roll again.
    for (const Case& c : cases) rolls.Set(std::string("S") + c.stored, Stat("WITS", nullptr, nullptr, nullptr, c.stored));
    // Pairs of stored and expected dice, for a range from 1 to 20: 35 becomes 20, both -3 and 0
    // become 1, and 12 stays.
    const int32_t dice[][2] = {{35, 20}, {-3, 1}, {0, 1}, {std::numeric_limits<int32_t>::max(), 20}, {12, 12}};
    for (const auto& [stored, read] : dice) rolls.Set("F" + std::to_string(stored), Fixed(stored));
    ManageFavRollView& editor = OpenWith(&rolls);

    const FavRollDictionary datas = editor.GetDatas();
    for (const Case& c : cases) {
        const std::string name = std::string("S") + c.stored;
        const auto* stat = dynamic_cast<const FavStatRollData*>(Must(datas.Find(name)).get());
        // A missing entry reads as "?", which equals none of the expected numbers and so fails
        // with a clear message.
        EXPECT_EQ(Must(stat).stats.Get("SITUATIONAL").value_or("?"), std::to_string(c.read)) << name;
        // The quotes around the value tie the message to its own case, also for the empty text.
        // Comparing with the flag checks both that errors appear and that the clamped values cause
        // none.
        EXPECT_EQ(_log.Contains(LogLevel::Error, std::string("Cannot parse value : '") + c.stored + "' into int !"),
                  c.logged)
            << name;
    }
    for (const auto& [stored, read] : dice) {
        const auto* fixed = dynamic_cast<const FavFixedRollData*>(Must(datas.Find("F" + std::to_string(stored))).get());
        EXPECT_EQ(Must(fixed).nbDices, read) << stored;
    }
}

TEST_F(ManageFavRollViewTest, TheAddPopupAnsweredAfterTheViewIsGoneDoesNothing) {
    // Both ways of answering are tried, and they ask for different rows: Enter for a stat roll,
    // the second button for a fixed one.
    for (const bool byKey : {true, false}) {
        ManageFavRollView& editor = OpenWith(nullptr);
        Tap(Must(editor._addFavRollButton.get()));
        ASSERT_EQ(OpenPopups(), 1);
        // The form is kept at hand because it outlives the editor, and a row made by mistake could
        // turn up in it.
        Engine::Element& form = Must(_form);
        Engine::Destroy(editor.element());
        backend().RunFrame();
        EXPECT_FALSE(_view);
        if (byKey) PressKey(KEYPAD_ENTER);
        else TapAnswer(1);
        // The popup does not belong to the editor: it is still open after the editor has gone, and
        // has to close when answered.
        EXPECT_EQ(OpenPopups(), 0);
        EXPECT_EQ(form.childCount(), 0);
    }
}

// A second roll of a known kind follows the odd one, to show that loading carries on after the
// error.
TEST_F(ManageFavRollViewTest, ARollOfAnotherKindIsLoggedAndLeftOut) {
    FavRollDictionary rolls;
    rolls.Set("Odd", std::make_unique<OtherRollData>());
    rolls.Set("Four", Fixed(4));
    ManageFavRollView& editor = OpenWith(&rolls);
    EXPECT_EQ(Rows().size(), 1u);
    EXPECT_EQ(_log.Count(" not handeled in Inititlize"), 1u);
    for (const auto& line : _log.Lines())
        if (line.text.find(" not handeled in Inititlize") != std::string::npos) {
            EXPECT_EQ(line.level, LogLevel::Error);
            // Found at position 0 means the message begins with these words. The type's name must
            // appear in it too, so that a reader of the log learns which kind was met.
            EXPECT_EQ(line.text.rfind("Case ", 0), 0u);
            EXPECT_NE(line.text.find("OtherRollData"), std::string::npos);
        }
    // The roll without a row is missing from the result, so saving these rolls would drop it.
    EXPECT_EQ(Json(editor.GetDatas()), Json(Rolls("Four", Fixed(4))));
}

}  // namespace
}  // namespace NoctavisTools::Testing
