/*
 * Checks how dropdown fields match a value against their options, show its caption and raise the
 * chosen pair, without opening a popup. Popup fields have no active option until one is set, and
 * they raise the pair on each successful set, even for the same value. The inline field passes its
 * options to the toolkit's dropdown, which selects the first one at once and reports just changes
 * of selection. Tests set the options before the active value, since a value that is not among
 * them is logged and changes nothing.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "tests/vyrui/WidgetTestSupport.h"
#include "vyrui/UIElements/FieldTemplates.h"
#include "vyrui/UIElements/LocalizedVyrDropDownPopup.h"
#include "vyrui/UIElements/VyrDropDownInline.h"

using namespace VyrUI::UIElements;
using Engine::LogLevel;
using VyrUI::VyrObject;
using VyrUITest::Text;

namespace {

// Has no comparison of its own; the tests hold it by shared pointer, so two records with the same
// name still count as different values.
struct Record {
    std::string name;
};

class DropDownTest : public VyrUITest::WidgetTest {
protected:
    // Keeps the raised pair whole, so a test can ask with As whether it is a plain or a localised
    // one.
    template <class T>
    T& Make(Engine::Element& (*build)(Engine::Element&, std::string)) {
        T& field = MakeField<T>(build);
        field.AddListener([this](const VyrObject& pair) { raised.push_back(pair); });
        return field;
    }
    // A field without a caption label gives a text that matches no expected caption.
    static std::string Caption(const VyrDropDownPopup& field) {
        return field._buttontext ? field._buttontext->text() : std::string("<no caption>");
    }

    std::vector<VyrObject> raised;
    // The captions and keys differ in letter case, so a test notices if one is used in place of
    // the other.
    const std::vector<VyrDropdownPair> clans{
        {"Brujah", "BRUJAH"}, {"Toreador", "TOREADOR"}, {"Ventrue", "VENTRUE"}};
};

TEST_F(DropDownTest, NewFieldHasNoActiveOption) {
    auto& field = Make<VyrDropDownPopup>(&BuildVyrDropDownPopup);
    field.SetDropdownValues(clans);
    // Setting options selects nothing and raises nothing; the value stays null until one is
    // chosen.
    EXPECT_TRUE(field.dropdownValue().isNull());
    EXPECT_EQ(field.dropdownValues().size(), 3u);
    EXPECT_TRUE(field.ExistDropdownValue("TOREADOR"));
    EXPECT_FALSE(field.ExistDropdownValue("toreador")) << "keys compare letter for letter";
    EXPECT_TRUE(raised.empty());
}

TEST_F(DropDownTest, ActiveValueShowsItsTextAndRaisesThePairEachTime) {
    auto& field = Make<VyrDropDownPopup>(&BuildVyrDropDownPopup);
    field.SetDropdownValues(clans);
    // Passed as a std::string while the option was made from a literal: texts match by content.
    field.SetDropdownActiveValue(std::string("TOREADOR"));

    EXPECT_EQ(field.dropdownValue(), VyrObject("TOREADOR"));
    EXPECT_EQ(Caption(field), "Toreador");
    ASSERT_EQ(raised.size(), 1u);
    // The event carries the option's caption together with its value. As gives nullptr when the
    // object holds another type.
    const auto* pair = raised[0].As<VyrDropdownPair>();
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->first, "Toreador");
    EXPECT_EQ(DropdownPairValue(raised[0]), VyrObject("TOREADOR"));

    field.SetDropdownActiveValue("TOREADOR");
    EXPECT_EQ(raised.size(), 2u) << "setting the same value raises the event again";
}

TEST_F(DropDownTest, ValuesMatchByContentExceptRecordsByIdentity) {
    auto& field = Make<VyrDropDownPopup>(&BuildVyrDropDownPopup);
    auto ash = std::make_shared<Record>(Record{"Ash"});
    // Same content as the first record but another object, so looking it up must fail.
    auto ashTwin = std::make_shared<Record>(Record{"Ash"});
    field.SetDropdownValues({{"none", nullptr}, {"three", VyrObject::Box(3)}, {"text", "txt"}, {"ash", ash}});

    struct Case {
        const char* what;
        VyrObject value;
        const char* caption;  // nullptr: not found
    };
    // The type counts as well as the number: the option holds the int 3, so the long 3L is not
    // found. Null is found here because an option holds it.
    const Case cases[] = {
        {"a text equal in content", VyrObject(std::string("txt")), "text"},
        {"a number equal in value", VyrObject::Box(3), "three"},
        {"a number of another type", VyrObject::Box(3L), nullptr},
        {"the very same record", ash, "ash"},
        {"a record equal in content", ashTwin, nullptr},
        {"null, held by an option", nullptr, "none"},
    };
    for (const Case& c : cases) {
        field.SetDropdownValues({{"none", nullptr}, {"three", VyrObject::Box(3)}, {"text", "txt"}, {"ash", ash}});
        // The marker tells a caption that was left alone from one that was set: where nothing
        // matches, "-" must still be there and no event raised.
        if (Engine::Label* caption = field._buttontext.get()) caption->SetText("-");
        raised.clear();
        field.SetDropdownActiveValue(c.value);
        EXPECT_EQ(field.ExistDropdownValue(c.value), c.caption != nullptr) << c.what;
        EXPECT_EQ(Caption(field), c.caption ? c.caption : "-") << c.what;
        EXPECT_EQ(raised.size(), c.caption ? 1u : 0u) << c.what;
    }
    field.SetDropdownActiveValue(ash);
    // Comparing shared pointers compares addresses, so this asks for the very record that was put
    // in, not a copy.
    EXPECT_EQ(field.dropdownValue().AsRecord<Record>(), ash);
}

TEST_F(DropDownTest, MissingValueIsLoggedAndChangesNothing) {
    auto& field = Make<VyrDropDownPopup>(&BuildVyrDropDownPopup);
    field.SetDropdownValues(clans);
    field.SetDropdownActiveValue("BRUJAH");
    raised.clear();

    field.SetDropdownActiveValue("MALKAVIAN");
    // None of these options holds null, so it is treated like any other missing value and prints
    // as an empty text in the log.
    field.SetDropdownActiveValue(nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't find object element : MALKAVIAN in 3 elements."));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't find object element :  in 3 elements."));
    // A failed lookup leaves the earlier choice in place, both value and caption.
    EXPECT_EQ(field.dropdownValue(), VyrObject("BRUJAH"));
    EXPECT_EQ(Caption(field), "Brujah");
    EXPECT_TRUE(raised.empty());
}

TEST_F(DropDownTest, ShorterOptionsLeaveNoActiveValueUntilTheNextOne) {
    auto& field = Make<VyrDropDownPopup>(&BuildVyrDropDownPopup);
    field.SetDropdownValues(clans);
    field.SetDropdownActiveValue("VENTRUE");
    // The active option was the third and the new list has one entry, so the value becomes null.
    // The caption is not cleared and still reads "Ventrue" until the next successful set.
    field.SetDropdownValues({{"Brujah", "BRUJAH"}});
    EXPECT_TRUE(field.dropdownValue().isNull());
    EXPECT_EQ(Caption(field), "Ventrue") << "the caption waits for the next active value";
    field.SetDropdownActiveValue("BRUJAH");
    EXPECT_EQ(Caption(field), "Brujah");
}

TEST_F(DropDownTest, DetachedListenersAreNotCalled) {
    auto& field = Make<VyrDropDownPopup>(&BuildVyrDropDownPopup);
    int calls = 0;
    auto id = field.AddListener([&](const VyrObject&) { ++calls; });
    field.SetDropdownValues(clans);
    // Takes off just this listener; the fixture's own stays and records "BRUJAH".
    field.RemoveListener(id);
    field.SetDropdownActiveValue("BRUJAH");
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(raised.size(), 1u);
    field.RemoveAllListener();
    field.SetDropdownActiveValue("VENTRUE");
    // The count stays at 1 because RemoveAllListener dropped the fixture's listener too.
    EXPECT_EQ(raised.size(), 1u);
}

TEST_F(DropDownTest, InteractibleFlagIsTheButtons) {
    auto& field = Make<VyrDropDownPopup>(&BuildVyrDropDownPopup);
    field.SetDropdownInteractible(false);
    // The field's setter is checked through the toolkit button, which is what takes the taps.
    Engine::Button* button = field._button.get();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->interactable());
    field.SetDropdownInteractible(true);
    EXPECT_TRUE(button->interactable());
}

TEST_F(DropDownTest, LocalizedOptionsFollowTheLanguageAndRaiseLocalizedPairs) {
    auto& field = Make<LocalizedVyrDropDownPopup>(&BuildLocalizedVyrDropDownPopup);
    field.SetLocalizedTitle(Text("CLAN"));
    field.SetDropdownValues(std::vector<LocalizedVyrDropdownPair>{
        {Text("BRUJAH"), "BRUJAH"}, {Text("TOREADOR"), "TOREADOR"}});
    field.SetDropdownActiveValue("TOREADOR");

    EXPECT_EQ(field.title(), "Clan");
    EXPECT_EQ(Caption(field), "Toreador");
    ASSERT_EQ(raised.size(), 1u);
    // Localised options raise pairs whose first part is the localised text itself and not its
    // wording in the current language.
    const auto* pair = raised[0].As<LocalizedVyrDropdownPair>();
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->first, Text("TOREADOR"));
    EXPECT_EQ(DropdownPairValue(raised[0]), VyrObject("TOREADOR"));

    // Title and caption must follow the language without either being set again.
    SelectLanguage("fr");
    EXPECT_EQ(field.title(), "Clan (fr)");
    EXPECT_EQ(Caption(field), "Toréador");
}

TEST_F(DropDownTest, LocalizedFieldSwitchesBetweenLocalizedAndPlainOptions) {
    auto& field = Make<LocalizedVyrDropDownPopup>(&BuildLocalizedVyrDropDownPopup);
    field.SetDropdownValues(std::vector<LocalizedVyrDropdownPair>{{Text("BRUJAH"), "BRUJAH"}});
    field.SetDropdownActiveValue("BRUJAH");
    EXPECT_EQ(Caption(field), "Brujah");

    // Plain options replace the localised ones. Once a plain value is active, the caption must no
    // longer be tied to the language, or the switch to French would overwrite "Ventrue".
    field.SetDropdownValues(clans);
    EXPECT_TRUE(field.ExistDropdownValue("TOREADOR"));
    field.SetDropdownActiveValue("VENTRUE");
    EXPECT_EQ(Caption(field), "Ventrue");
    ASSERT_NE(raised.back().As<VyrDropdownPair>(), nullptr) << "plain options raise plain pairs";
    SelectLanguage("fr");
    EXPECT_EQ(Caption(field), "Ventrue") << "a plain caption is not overwritten by a language change";

    // Goes back to localised options while French is selected, so "Ventrue (fr)" shows that the
    // caption is tied to the language again, and the switch to English confirms it.
    field.SetDropdownValues(std::vector<LocalizedVyrDropdownPair>{{Text("VENTRUE"), "VENTRUE"}});
    EXPECT_EQ(field.dropdownValues().size(), 1u);
    field.SetDropdownActiveValue("VENTRUE");
    EXPECT_EQ(Caption(field), "Ventrue (fr)");
    SelectLanguage("en");
    EXPECT_EQ(Caption(field), "Ventrue");
}

TEST_F(DropDownTest, PlainTitleOnALocalizedFieldStaysAcrossLanguageChanges) {
    auto& field = Make<LocalizedVyrDropDownPopup>(&BuildLocalizedVyrDropDownPopup);
    field.SetLocalizedTitle(Text("CLAN"));
    // The plain title must cut the link made by the localised one; otherwise the switch would show
    // "Clan (fr)".
    field.SetTitle("Lineage");
    SelectLanguage("fr");
    EXPECT_EQ(field.title(), "Lineage");
}

// Reuses the recording and the options of the fixture above, and adds taps on the toolkit's own
// list in place of a popup.
class InlineDropDownTest : public DropDownTest {
protected:
    VyrDropDownInline& MakeInline() {
        auto& field = Make<VyrDropDownInline>(&BuildVyrDropDownInline);
        field.SetDropdownValues(clans);
        return field;
    }
    void TapDropdown(const VyrDropDownInline& field) {
        if (Engine::Dropdown* dropdown = field._dropdown.get()) Tap(dropdown->element());
    }
    // The list's elements exist under the screen while it is open, so nullptr here also tells that
    // it is closed.
    Engine::Element* ListItem(int index) {
        return screen.Find("Dropdown List/Panel/Content/Item " + std::to_string(index));
    }
};

TEST_F(InlineDropDownTest, OptionsGoToTheToolkitDropdownInOrder) {
    auto& field = MakeInline();
    Engine::Dropdown* dropdown = field._dropdown.get();
    ASSERT_NE(dropdown, nullptr);
    const auto& options = dropdown->options();
    ASSERT_EQ(options.size(), 3u);
    EXPECT_EQ(options[0].text, "Brujah");
    EXPECT_EQ(options[2].text, "Ventrue");
    // Unlike a popup field, this one has a value as soon as its options are set, yet no event is
    // raised for it.
    EXPECT_EQ(field.dropdownValue(), VyrObject("BRUJAH")) << "the toolkit selects its first option";
    EXPECT_TRUE(raised.empty());
}

TEST_F(InlineDropDownTest, PickingAnOptionByTapRaisesItsPair) {
    auto& field = MakeInline();
    TapDropdown(field);
    Engine::Element* item = ListItem(2);
    ASSERT_NE(item, nullptr) << "the list opens on a tap";
    // The tap selects the item inside the toolkit's dropdown, and the field turns that change into
    // an event with its own pair.
    Tap(*item);

    EXPECT_EQ(field.dropdownValue(), VyrObject("VENTRUE"));
    ASSERT_EQ(raised.size(), 1u);
    const auto* pair = raised[0].As<VyrDropdownPair>();
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->first, "Ventrue");
    EXPECT_EQ(pair->second, VyrObject("VENTRUE"));
}

TEST_F(InlineDropDownTest, ActiveValueRaisesOnlyWhenTheSelectionChanges) {
    auto& field = MakeInline();
    // "BRUJAH" is the first option and so already selected: no change, no event. Moving to
    // "TOREADOR" is a change and raises one.
    field.SetDropdownActiveValue("BRUJAH");
    EXPECT_TRUE(raised.empty());
    field.SetDropdownActiveValue("TOREADOR");
    EXPECT_EQ(field.dropdownValue(), VyrObject("TOREADOR"));
    EXPECT_EQ(raised.size(), 1u);

    field.SetDropdownActiveValue("MALKAVIAN");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't find object element : MALKAVIAN"));
    // The inline field's message for a missing value has no count of elements at its end, unlike
    // that of the popup fields.
    EXPECT_FALSE(log.Contains("elements."));
    EXPECT_EQ(field.dropdownValue(), VyrObject("TOREADOR"));
}

TEST_F(InlineDropDownTest, NotInteractibleDoesNotOpen) {
    auto& field = MakeInline();
    field.SetDropdownInteractible(false);
    TapDropdown(field);
    // No first item means that the tap did not open the list.
    EXPECT_EQ(ListItem(0), nullptr);
}

}  // namespace
