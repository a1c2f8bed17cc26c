// The theme record, the four built-in themes and the built-in colour tables.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/themes/ApplicationThemeData.h"
#include "app/themes/ThemeData.h"
#include "engine/services/Log.h"
#include "vyrspace/json/VyrJson.h"

namespace NoctavisTools {
namespace {

using Slot = ThemeData::ThemeDataColor;

// #RRGGBB read independently of the code under test.
Engine::Color Hex(const std::string& hex) {
    // Each channel is two hex digits scaled to 0..1: for "#FD423D", offset 1 reads "FD", which is
    // 253, so red is 253/255, about 0.992. Offsets 1, 3 and 5 step over the hash.
    auto channel = [&](size_t at) { return static_cast<float>(std::stoi(hex.substr(at, 2), nullptr, 16)) / 255.f; };
    return {channel(1), channel(3), channel(5), 1.f};
}

// The built-in table by slot, one column per theme in the order of DefaultThemes().
struct SlotRow {
    Slot slot;
    // The index is the theme's position in DefaultThemes(): hex[0] belongs to RedAndBlack and
    // hex[3] to BlueAndYellow. Reordering the themes means reordering these columns too.
    std::array<const char*, 4> hex;
};
// Expected values are written out by hand rather than taken from the themes, so a changed colour
// in the code shows up as a failure. The round trip test reuses the slot column alone, as its list
// of slots to compare.
const SlotRow BUILT_IN[] = {
    {Slot::primaryColor, {"#FD423D", "#FF9592", "#D6D6D6", "#92B8FF"}},
    {Slot::primaryColorDark, {"#D14842", "#D47D79", "#9C9C9C", "#7898D3"}},
    {Slot::primaryColorLight, {"#FA9696", "#FFAAAA", "#F2F2F2", "#A9C7FF"}},
    {Slot::primaryColorUltraLight, {"#FFADAC", "#FAB6B5", "#FFFFFF", "#B4CDFA"}},
    {Slot::primaryOnColorText, {"#000000", "#000000", "#000000", "#FFFFFF"}},
    {Slot::secondaryColor, {"#222222", "#242424", "#242424", "#FFD300"}},
    {Slot::secondaryColorDark, {"#1A1A1A", "#181818", "#181818", "#E6BF00"}},
    {Slot::secondaryColorLight, {"#3A3A3A", "#4C4C4C", "#4C4C4C", "#FFDE42"}},
    {Slot::secondaryColorUltraLight, {"#5B5B5B", "#818181", "#818181", "#FFED98"}},
    {Slot::secondaryOnColorText, {"#E9E9E9", "#FFFFFF", "#FFFFFF", "#000000"}},
    {Slot::success, {"#37BB00", "#37BC00", "#2C9500", "#39C200"}},
    {Slot::neutral, {"#0A609C", "#4D9BB0", "#77B3C3", "#048CAF"}},
    {Slot::warning, {"#A48A21", "#CFA600", "#C0A536", "#FFCD03"}},
    {Slot::errors, {"#B00E0E", "#B70000", "#B02A2A", "#CC1B1B"}},
    {Slot::typeSecondaryColor, {"#FFC4C4", "#FFFFFF", "#FFFFFF", "#FFFFFF"}},
    {Slot::typeSecondaryOnColor, {"#000000", "#000000", "#000000", "#000000"}},
};

TEST(ThemeDataTest, BuiltInThemesHoldTheirTable) {
    const auto themes = ThemeData::DefaultThemes();
    // Stops the test here on a wrong count, because the loop below indexes four themes without
    // checking again.
    ASSERT_EQ(themes.size(), 4u);
    const char* names[] = {"RedAndBlack", "RedAndBlackLight", "WhiteAndBlack", "BlueAndYellow"};
    // The first three themes share the V5 fonts; BlueAndYellow uses the default key for both text
    // and title.
    const FontKey mainFonts[] = {FontKey::V5Text, FontKey::V5Text, FontKey::V5Text, FontKey::Default};
    const FontKey titleFonts[] = {FontKey::V5Title, FontKey::V5Title, FontKey::V5Title, FontKey::Default};
    for (size_t t = 0; t < 4; ++t) {
        EXPECT_EQ(themes[t].name, names[t]);
        EXPECT_EQ(themes[t].mainFont, mainFonts[t]) << names[t];
        EXPECT_EQ(themes[t].titleFont, titleFonts[t]) << names[t];
        for (const SlotRow& row : BUILT_IN)
            EXPECT_EQ(themes[t].GetColor(row.slot), Hex(row.hex[t]))
                << names[t] << " " << VyrSpace::EnumName(row.slot);
    }
}

// The record goes through real JSON text, not just the dictionary, so a field that is lost or
// altered in writing, parsing or reading back makes the comparison fail.
TEST(ThemeDataTest, BuiltInThemesSurviveWritingAndReading) {
    for (const ThemeData& theme : ThemeData::DefaultThemes()) {
        const std::string json = VyrSpace::VyrJson::Serialize(theme.ToDictionary(), false);
        const ThemeData read = ThemeData::FromDicitionary(VyrSpace::VyrJson::Deserialize(json).AsDictionary());
        EXPECT_EQ(read.name, theme.name);
        EXPECT_EQ(read.mainFont, theme.mainFont);
        EXPECT_EQ(read.titleFont, theme.titleFont);
        // Compared with the source theme, not the table, so this test is about the round trip
        // alone. BUILT_IN only supplies the slots to visit.
        for (const SlotRow& row : BUILT_IN) EXPECT_EQ(read.GetColor(row.slot), theme.GetColor(row.slot)) << theme.name;
    }
}

// Each call has to build new records. If the list were shared, the edits made to the first one
// would show in the second.
TEST(ThemeDataTest, DefaultThemesAreFreshRecords) {
    auto first = ThemeData::DefaultThemes();
    first[0].name = "Changed";
    first[0].primaryColor = Engine::Color::White();
    const auto second = ThemeData::DefaultThemes();
    EXPECT_EQ(second[0].name, "RedAndBlack");
    EXPECT_EQ(second[0].primaryColor, Hex("#FD423D"));
}

// The two lookups do not overlap: isDefault takes the bare name, isDefaultWithExtention takes the
// name with ".json". Neither ignores case or trims spaces, so "redandblack" and "RedAndBlack "
// fail both, as does an empty text.
TEST(ThemeDataTest, BuiltInNamesAreMatchedExactly) {
    struct Case {
        const char* text;
        bool isDefault;
        bool isDefaultWithExtention;
    };
    for (const Case& c : {Case{"RedAndBlack", true, false}, Case{"redandblack", false, false},
                          Case{"RedAndBlack.json", false, true}, Case{"BlueAndYellow", true, false},
                          Case{"WhiteAndBlack.json", false, true}, Case{"RedAndBlack ", false, false},
                          Case{"", false, false}}) {
        EXPECT_EQ(ThemeData::isDefault(c.text), c.isDefault) << c.text;
        EXPECT_EQ(ThemeData::isDefaultWithExtention(c.text), c.isDefaultWithExtention) << c.text;
    }
    // Same order as DefaultThemes(), each name followed by ".json".
    EXPECT_EQ(ThemeData::DEFAULT_NAMES_WITH_EXTENTIONS,
              (std::vector<std::string>{"RedAndBlack.json", "RedAndBlackLight.json", "WhiteAndBlack.json",
                                        "BlueAndYellow.json"}));
}

TEST(ThemeDataTest, AnUnknownSlotGivesBlackAndAnError) {
    // Has to exist before GetColor is called, since it is what catches the message counted below.
    Engine::LogCapture log;
    ThemeData theme = ThemeData::RedAndBlackTheme();
    // The cast makes a slot value GetColor has no case for. The caller still gets a usable colour,
    // black, and the problem is reported through the log rather than by an exception.
    EXPECT_EQ(theme.GetColor(static_cast<Slot>(5)), Engine::Color::Black());
    EXPECT_EQ(log.Count("Case '5' Not handled in GetColor()"), 1u);
}

TEST(ThemeDataTest, GetValuesFromCopiesEveryFieldIntoTheSameRecord) {
    ThemeData stored = ThemeData::RedAndBlackTheme();
    const ThemeData* address = &stored;
    // Source and target differ in name, fonts and colours, so a value that was not copied would
    // still show RedAndBlack's: its typeSecondaryColor is #FFC4C4, while the one expected below is
    // white.
    stored.GetValuesFrom(ThemeData::BlueAndYellowTheme());
    EXPECT_EQ(&stored, address);
    EXPECT_EQ(stored.name, "BlueAndYellow");
    EXPECT_EQ(stored.mainFont, FontKey::Default);
    EXPECT_EQ(stored.typeSecondaryColor, Engine::Color::White());
}

TEST(ApplicationThemeDataTest, BuiltInColoursInOrder) {
    const auto& colors = ApplicationThemeData::DEFAULT_COLOR_DATA;
    const char* names[] = {"Black", "White", "Red", "Yellow", "Green", "Blue", "Pride"};
    // One entry per record, holding its first colour. Pride has several, so only its first stripe
    // is listed here and the whole list is checked further down.
    const Engine::Color first[] = {{0, 0, 0, 1}, {1, 1, 1, 1}, {1, 0, 0, 1}, {1, 235.f / 255.f, 4.f / 255.f, 1},
                                   {0, 1, 0, 1}, {0, 0, 1, 1}, Hex("#E40303")};
    // Fatal on purpose: the loop below reads seven entries by index.
    ASSERT_EQ(colors.size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(colors[i].colorName, names[i]);
        EXPECT_EQ(colors[i].colors->front(), first[i]) << names[i];
    }
    const char* pride[] = {"#E40303", "#FF8C00", "#FFED00", "#008026", "#004DFF", "#750787"};
    // The size is settled first so that the loop neither reads past the end nor misses an extra
    // stripe.
    ASSERT_EQ(ApplicationThemeData::PRIDE.colors->size(), 6u);
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ((*ApplicationThemeData::PRIDE.colors)[i], Hex(pride[i]));
    EXPECT_EQ(ApplicationThemeData::ERROR_FORM, (Engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(ApplicationThemeData::VALID_FORM, Engine::Color::Black());
}

// Callers may rename or recolour the records they get without changing the next generated array or
// the BLACK constant.
TEST(ApplicationThemeDataTest, GeneratedColoursAreNewRecords) {
    auto colors = ApplicationThemeData::GenerateDefaultColorsArray();
    colors[0].colorName = "Renamed";
    // Gives this record a new vector of one white colour. The vector it pointed to before is not
    // written to.
    colors[0].colors = std::make_shared<std::vector<Engine::Color>>(1, Engine::Color::White());
    EXPECT_EQ(ApplicationThemeData::GenerateDefaultColorsArray()[0].colorName, "Black");
    EXPECT_EQ(ApplicationThemeData::BLACK.colors->front(), Engine::Color::Black());
}

}  // namespace
}  // namespace NoctavisTools
