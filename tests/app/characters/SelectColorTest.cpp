// The colour chooser and its hex-code form, through their dropdown popup and typed codes.

#include "tests/app/characters/ColorFormsFixture.h"

#include <functional>

#include "engine/ui/LayoutElement.h"

namespace NoctavisTools::Testing {
namespace {

using Engine::Color;
using Engine::LogLevel;

// The captions the popup is expected to show for the default colours, in list order. "Black" is at
// index 0 and "Pride" at 6, so a custom record appended to this set lands at index 7.
const std::vector<std::string> NAMED{"Black", "White", "Red", "Yellow", "Green", "Blue", "Pride"};

// Each call wraps the defaults in records for that list alone. Tests compare records by pointer,
// so an expected record has to come from the very list handed to the chooser.
ColorList Named() {
    ColorList colors;
    for (ColorData& cd : ApplicationThemeData::GenerateDefaultColorsArray()) colors.push_back(Record(std::move(cd)));
    return colors;
}

// Both lists are taken by value, so NAMED itself is never extended and can be reused by every
// case.
std::vector<std::string> With(std::vector<std::string> lines, std::vector<std::string> more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

// Drives one chooser from outside: Make builds it and hooks up the two recorders, the inherited
// helpers tap the popup or type a code, and the tests then read caption, code, height and
// activeValue. The counters layoutCalls and changes keep growing through a test, so a test that
// wants to count from a certain point resets them there.
class SelectColorTest : public ColorFormsFixture {
protected:
    // The chooser with every value change recorded.
    SelectColor& Make(ColorList colors, std::shared_ptr<ColorData> active, bool allowCustom) {
        SelectColor& select = MakeSelectColor();
        // The callback counts the chooser's requests for a new layout. It captures the fixture,
        // which therefore has to outlive the chooser.
        select.Initialize(std::move(colors), std::move(active), txt().characterColor(), [this] { ++layoutCalls; },
                          allowCustom);
        // Added after Initialize, so a change raised inside that call is not recorded.
        select.AddListener([this](bool valid, const std::shared_ptr<ColorData>& cd) { changes.emplace_back(valid, cd); });
        // One frame passes before the chooser is handed over, so tests measure and tap it after a
        // frame has run rather than straight after construction.
        backend.RunFrame();
        return select;
    }
    static float Height(const SelectColor& select) { return Must(select._layoutElement).preferredHeight(); }
    // Opens the popup, copies its lines and answers with button 1 without tapping a line. Callers
    // rely on this leaving the active value alone: the repair test reads it right afterwards.
    std::vector<std::string> LinesOf(const SelectColor& select) {
        Open(select);
        std::vector<std::string> lines = Lines();
        TapAnswer(1);
        return lines;
    }

    // The worded label of the custom entry, used for finding its line and checking captions. The
    // record itself carries ColorData::CUSTOM_VALUE as its name instead.
    std::string custom = Wording(txt().customValue());
    int layoutCalls = 0;
    // Validity and record of each reported change, oldest first. The shared pointers keep the
    // records alive even when the chooser is gone.
    std::vector<std::pair<bool, std::shared_ptr<ColorData>>> changes;
};

struct RepairCase {
    const char* name;
    // Builds the list and sets active in one go, because in two of the cases active must be a
    // record out of the list just built.
    std::function<ColorList(std::shared_ptr<ColorData>& active)> colors;
    bool allowCustom;
    const char* error;
    std::vector<std::string> lines;
    // Counts in the list as passed in, before the chooser repairs it.
    int activeIndex;  // of the colours given
};

TEST_F(SelectColorTest, MisuseIsLoggedAndRepaired) {
    const Color teal{0.f, 0.5f, 0.5f, 1.f};
    const RepairCase cases[] = {
        {"active not among the colours",
         [](std::shared_ptr<ColorData>& active) {
             // The name matches a listed colour but the pointer does not, so membership goes by
             // record, not by name. The chooser falls back to the first colour, index 0.
             active = Record(ApplicationThemeData::RED.GetClone());  // same name, another record
             return Named();
         },
         true, "activeValue must be in colors array", With(NAMED, {"Custom"}), 0},
        {"two custom entries",
         [&](std::shared_ptr<ColorData>& active) {
             ColorList colors = Named();
             colors.push_back(Custom(teal));
             colors.push_back(Custom(Color::White()));
             // The second custom record, at index 8, is made active. The repair keeps the first
             // one, at 7, and makes that active, so the popup shows a single custom line.
             active = colors[8];
             return colors;
         },
         true, "customDatas can not be more than one !", With(NAMED, {"Custom"}), 7},
        {"custom entries when not allowed",
         [&](std::shared_ptr<ColorData>& active) {
             // The custom record comes first here, which shifts the named colours to 1 to 7. Once
             // it is dropped, the first colour left is "Black", hence the expected index 1.
             ColorList colors{Custom(teal)};
             for (const auto& cd : Named()) colors.push_back(cd);
             active = colors[0];
             return colors;
         },
         false, "customDatas can not be in colors array if allowCustom if false !", NAMED, 1},
    };
    for (const RepairCase& c : cases) {
        std::shared_ptr<ColorData> active;
        ColorList colors = c.colors(active);
        // The list is passed as a copy, so the local one keeps its original order for the
        // activeIndex lookup below.
        SelectColor& select = Make(colors, active, c.allowCustom);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << c.name;
        EXPECT_EQ(LinesOf(select), c.lines) << c.name;
        EXPECT_EQ(select.activeValue(), colors[static_cast<size_t>(c.activeIndex)]) << c.name;
        EXPECT_TRUE(select.CheckValidity()) << c.name;
        // Without this, an error logged by an earlier case could satisfy the check of a later one.
        log.Clear();
    }
}

TEST_F(SelectColorTest, CustomEntryShowsTheHexFieldWithItsColour) {
    // A null active record is allowed and selects the first colour.
    SelectColor& select = Make(Named(), nullptr, true);
    EXPECT_EQ(Caption(select), "Black");
    EXPECT_FALSE(CodeShown(select));
    // Measured while the code field is hidden; the same height must come back once a named colour
    // is chosen again.
    const float folded = Height(select);
    layoutCalls = 0;

    Choose(select, custom);
    EXPECT_EQ(Caption(select), custom);
    EXPECT_TRUE(CodeShown(select));
    EXPECT_EQ(Code(select), "#000000");  // a new custom colour is black
    const auto& field = Must(Must(select._colorDataForm)._validateVyrInputField);
    // Showing the code form adds one child to the column, so the height grows by the form's own
    // height plus one spacing.
    EXPECT_EQ(Height(select), folded + Must(select._colorDataFormLayoutElement).preferredHeight() +
                                  Must(select._layoutGroup).spacing());
    EXPECT_EQ(layoutCalls, 1);
    ASSERT_FALSE(changes.empty());
    EXPECT_TRUE(changes.back().first);
    EXPECT_EQ(changes.back().second, select.activeValue());
    EXPECT_EQ(select.activeValue()->colorName, ColorData::CUSTOM_VALUE);
    EXPECT_EQ(Must(field.inputField()).textComponent()->color(), ApplicationThemeData::VALID_FORM);

    Choose(select, "Red");
    EXPECT_FALSE(CodeShown(select));
    EXPECT_EQ(Height(select), folded);
    // One request for unfolding and one for folding; each switch asks for a new layout exactly
    // once.
    EXPECT_EQ(layoutCalls, 2);
    EXPECT_EQ(select.activeValue()->colorName, "Red");
}

TEST_F(SelectColorTest, CustomActiveRecordOpensWithItsHexCode) {
    ColorList colors = Named();
    // The expected code follows from scaling by 255: 0.2 gives 51 (33 in hex), 0.4 gives 102 (66)
    // and 0.6 gives 153 (99).
    auto mine = Custom({0.2f, 0.4f, 0.6f, 1.f});
    colors.push_back(mine);  // as the editor does with a colour no choice names
    SelectColor& select = Make(colors, mine, true);

    EXPECT_EQ(Caption(select), custom);
    EXPECT_TRUE(CodeShown(select));
    EXPECT_EQ(Code(select), "#336699");
    EXPECT_EQ(select.activeValue(), mine);
    Open(select);
    // A custom record is already in the list, so allowing custom colours does not add a second
    // entry.
    EXPECT_EQ(Lines(), With(NAMED, {"Custom"}));  // the custom entry last, after "Pride"
    auto* active = Must(TopPopup()).activeLine();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->value().AsRecord<ColorData>(), mine);
}

struct CodeCase {
    const char* typed;
    bool valid;
    Color color;  // of the record when valid
};

TEST_F(SelectColorTest, TypedCodesAreCheckedAndAppliedAsTyped) {
    // The colour before typing, "#123456". Invalid cases expect to find it unchanged in the
    // record.
    const Color kept{0x12 / 255.f, 0x34 / 255.f, 0x56 / 255.f, 1.f};
    const CodeCase cases[] = {
        {"#1A2B3C", true, {0x1A / 255.f, 0x2B / 255.f, 0x3C / 255.f, 1.f}},
        {"#abcdef", true, {0xAB / 255.f, 0xCD / 255.f, 0xEF / 255.f, 1.f}},
        {"123456", false, {}},      // no "#"
        {"#12345678", false, {}},   // 8 digits
        {"#1234567", false, {}},    // 7 digits
        {"#12345G", false, {}},     // a letter beyond F
        {"", false, {}},            // empty
        {"       ", false, {}},     // white space
        {"# 12345", false, {}},     // a space among the digits
    };
    for (const CodeCase& c : cases) {
        ColorList colors = Named();
        // A new record for each case, since a valid code is written into the record and would
        // otherwise carry over.
        auto mine = Custom(kept);
        colors.push_back(mine);
        SelectColor& select = Make(colors, mine, true);
        // Cleared so that the last entry checked below comes from the typing, not from setting up.
        changes.clear();
        TypeCode(select, c.typed);

        // The field keeps the text as typed, even when it is invalid or in lower case.
        EXPECT_EQ(Code(select), c.typed);
        const ColorDataForm& form = Must(select._colorDataForm);
        EXPECT_EQ(form.valid(), c.valid) << c.typed;
        EXPECT_EQ(ColorDataForm::TestValidity(c.typed), c.valid) << c.typed;
        EXPECT_EQ(select.CheckValidity(), c.valid) << c.typed;
        // With an invalid code the chooser reports no active value at all, although the record
        // still exists and keeps its colour.
        EXPECT_EQ(select.activeValue(), c.valid ? mine : nullptr) << c.typed;
        // An invalid code leaves the last valid colour in the record.
        EXPECT_TRUE(NearColor(mine->colors->front(), c.valid ? c.color : kept)) << c.typed;
        ASSERT_FALSE(changes.empty()) << c.typed;
        EXPECT_EQ(changes.back().first, c.valid) << c.typed;
        const auto& field = Must(form._validateVyrInputField);
        EXPECT_EQ(Must(Must(field.inputField()).textComponent()).color(),
                  c.valid ? ApplicationThemeData::VALID_FORM : ApplicationThemeData::ERROR_FORM)
            << c.typed;
        Engine::Destroy(select.element());
        backend.RunFrame();
    }
}

TEST_F(SelectColorTest, SwatchShowsTheChosenColourAndTheTypedOne) {
    SelectColor& select = Make(Named(), nullptr, true);
    const Engine::Element& swatch = Must(select._swatch).element();
    Choose(select, "Red");
    EXPECT_TRUE(NearColor(PixelIn(swatch, 0.5f, 0.5f), {1.f, 0.f, 0.f, 1.f}));
    Choose(select, "Pride");
    // "Pride" has six colours. Equal bands would each take about 0.167 of the height, so 0.15 and
    // 0.85 fall just inside the first and the last.
    EXPECT_TRUE(NearColor(PixelIn(swatch, 0.5f, 0.15f), ApplicationThemeData::PRIDE_COLORS.front()));
    EXPECT_TRUE(NearColor(PixelIn(swatch, 0.5f, 0.85f), ApplicationThemeData::PRIDE_COLORS.back()));
    Choose(select, custom);
    TypeCode(select, "#00FF00");
    EXPECT_TRUE(NearColor(PixelIn(swatch, 0.5f, 0.5f), {0.f, 1.f, 0.f, 1.f}));
}

TEST_F(SelectColorTest, TypingChangesNeitherTheStoredRecordNorTheBuiltInColours) {
    // The worst a caller could hand over: a copy sharing its colour list with the stored record.
    const ColorData stored(Color{0x11 / 255.f, 0x22 / 255.f, 0x33 / 255.f, 1.f});
    // Copies of the colour values, not of the pointer, so a write through a shared list would show
    // up as a difference.
    const std::vector<Color> storedColors = *stored.colors;
    ColorList colors = Named();
    auto copy = Record(stored);
    colors.push_back(copy);
    std::vector<std::vector<Color>> builtIns;
    for (const ColorData* cd : {&ApplicationThemeData::BLACK, &ApplicationThemeData::WHITE, &ApplicationThemeData::RED,
                                &ApplicationThemeData::YELLOW, &ApplicationThemeData::GREEN, &ApplicationThemeData::BLUE,
                                &ApplicationThemeData::PRIDE})
        builtIns.push_back(*cd->colors);
    const std::vector<Color> applicationColor = *store().GetApplicationCharacterColor().colors;

    SelectColor& select = Make(colors, copy, true);
    TypeCode(select, "#FF8000");
    // Leaving the custom entry and returning to it before typing again covers a write after the
    // record has been reselected, not just the first one.
    Choose(select, "Black");
    Choose(select, custom);
    TypeCode(select, "#0080FF");

    // The record handed to the chooser takes the last code, while the stored one must keep
    // "#112233" although both began with the same list.
    EXPECT_TRUE(NearColor(copy->colors->front(), {0.f, 0x80 / 255.f, 1.f, 1.f}));
    EXPECT_EQ(*stored.colors, storedColors);
    size_t i = 0;
    // Must name the colours in the same order as the loop that filled builtIns, because i pairs
    // them by position.
    for (const ColorData* cd : {&ApplicationThemeData::BLACK, &ApplicationThemeData::WHITE, &ApplicationThemeData::RED,
                                &ApplicationThemeData::YELLOW, &ApplicationThemeData::GREEN, &ApplicationThemeData::BLUE,
                                &ApplicationThemeData::PRIDE})
        EXPECT_EQ(*cd->colors, builtIns[i++]) << cd->colorName.value_or("");
    for (const ColorData& cd : ApplicationThemeData::DEFAULT_COLOR_DATA)
        EXPECT_EQ(cd.colors->size(), cd.colorName == "Pride" ? 6u : 1u);
    EXPECT_EQ(*store().GetApplicationCharacterColor().colors, applicationColor);
}

TEST_F(SelectColorTest, AnswerAfterTheChooserIsGoneDoesNothing) {
    SelectColor& select = Make(Named(), nullptr, true);
    Open(select);
    ASSERT_EQ(OpenPopups(), 1);
    // The popup stays open while its chooser goes away, so the answer below arrives with no
    // chooser to receive it.
    Engine::Destroy(select.element());
    backend.RunFrame();
    // Reset after the destruction, so that only effects of the late answer are counted.
    changes.clear();
    layoutCalls = 0;
    // A line other than the active "Black", so that with a living chooser this answer would be a
    // change.
    TapLine(2);
    TapAnswer(0);
    EXPECT_EQ(OpenPopups(), 0);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(layoutCalls, 0);
}

}  // namespace
}  // namespace NoctavisTools::Testing
