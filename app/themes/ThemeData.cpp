/*
 * Holds the built-in themes and converts a theme to and from a dictionary. One table, SLOTS, links
 * each colour slot to its key and its field, and the colour getter and setter, both conversions
 * and the built-in themes all work through it. A theme is a plain value, so the functions that
 * make one return an independent copy.
 */
#include "app/themes/ThemeData.h"

#include <algorithm>
#include <utility>

#include "app/data/PathTools.h"
#include "app/data/RecordFields.h"
#include "app/shell/ApplicationManager.h"
#include "engine/services/Log.h"
#include "vyrspace/json/ColorTool.h"
#include "vyrspace/json/VyrDic.h"

namespace NoctavisTools {

namespace {

using Slot = ThemeData::ThemeDataColor;

// Every colour slot with its key and field, in file order.
struct SlotField {
    const char* key;
    Slot slot;
    // A pointer to member, so that one table serves every ThemeData: `theme.*field` reads or
    // writes that colour in the given theme.
    Engine::Color ThemeData::*field;
};
// The order matters beyond the file, because BuiltIn assigns its colours by position: moving an
// entry would recolour the built-in themes. A new slot needs an entry here, an enum value, a field
// and a name in EnumTraits.
constexpr SlotField SLOTS[] = {
    {"primaryColor", Slot::primaryColor, &ThemeData::primaryColor},
    {"primaryColorDark", Slot::primaryColorDark, &ThemeData::primaryColorDark},
    {"primaryColorLight", Slot::primaryColorLight, &ThemeData::primaryColorLight},
    {"primaryColorUltraLight", Slot::primaryColorUltraLight, &ThemeData::primaryColorUltraLight},
    {"primaryOnColorText", Slot::primaryOnColorText, &ThemeData::primaryOnColorText},
    {"secondaryColor", Slot::secondaryColor, &ThemeData::secondaryColor},
    {"secondaryColorDark", Slot::secondaryColorDark, &ThemeData::secondaryColorDark},
    {"secondaryColorLight", Slot::secondaryColorLight, &ThemeData::secondaryColorLight},
    {"secondaryColorUltraLight", Slot::secondaryColorUltraLight, &ThemeData::secondaryColorUltraLight},
    {"secondaryOnColorText", Slot::secondaryOnColorText, &ThemeData::secondaryOnColorText},
    {"success", Slot::success, &ThemeData::success},
    {"neutral", Slot::neutral, &ThemeData::neutral},
    {"warning", Slot::warning, &ThemeData::warning},
    {"errors", Slot::errors, &ThemeData::errors},
    {"typeSecondaryColor", Slot::typeSecondaryColor, &ThemeData::typeSecondaryColor},
    {"typeSecondaryOnColor", Slot::typeSecondaryOnColor, &ThemeData::typeSecondaryOnColor},
};

// The field of a slot; none for a value outside the table.
Engine::Color ThemeData::*FieldOf(Slot slot) {
    // Searches by value instead of indexing, since the slot numbers have gaps: secondaryColor is
    // 10 but stands sixth in the table.
    for (const auto& entry : SLOTS)
        if (entry.slot == slot) return entry.field;
    return nullptr;
}

// A built-in theme from its fonts and its hex colours in slot order; the last two
// slots keep their defaults when only fourteen are given.
ThemeData BuiltIn(size_t nameIndex, FontKey main, FontKey title, std::initializer_list<const char*> hex) {
    // Neither index is checked: nameIndex must lie within DEFAULT_NAMES, and `hex` must hold no
    // more colours than SLOTS has entries.
    ThemeData theme;
    theme.name = ThemeData::DEFAULT_NAMES[nameIndex];
    theme.mainFont = main;
    theme.titleFont = title;
    size_t slot = 0;
    // Takes the next table entry for each colour. In RedAndBlackTheme the first, #FD423D, goes to
    // primaryColor, the sixth, #222222, to secondaryColor and the fourteenth, #B00E0E, to errors.
    for (const char* text : hex) theme.*SLOTS[slot++].field = VyrSpace::ColorTool::HexaToColor(text);
    return theme;
}

}  // namespace

// The positions are used as indexes by the theme functions below, so a name must keep its place.
const std::vector<std::string> ThemeData::DEFAULT_NAMES = {"RedAndBlack", "RedAndBlackLight", "WhiteAndBlack",
                                                           "BlueAndYellow"};
// Computed from DEFAULT_NAMES, so it must stay below it: within one source file such objects are
// initialised in the order of their definitions.
const std::vector<std::string> ThemeData::DEFAULT_NAMES_WITH_EXTENTIONS =
    ThemeData::GENERATE_DEFAULT_NAMES_WITH_EXTENTION(ThemeData::DEFAULT_NAMES);

Engine::Color ThemeData::GetColor(ThemeDataColor slot) const {
    if (const auto field = FieldOf(slot)) return this->*field;
    Engine::Log::Error("Case '" + VyrSpace::EnumName(slot) + "' Not handled in GetColor()");
    return Engine::Color::Black();
}

void ThemeData::SetColor(ThemeDataColor slot, const Engine::Color& color) {
    if (const auto field = FieldOf(slot)) this->*field = color;
    else Engine::Log::Error("Case '" + VyrSpace::EnumName(slot) + "' Not handled in SetColor()");
}

FontAsset ThemeData::GetFont(ThemeDataPolice police) const {
    // An unknown role keeps this value and still goes through the lookup below, so it ends with a
    // font rather than none.
    FontKey key = FontKey::Default;
    switch (police) {
        case ThemeDataPolice::Title: key = titleFont; break;
        case ThemeDataPolice::MainFont: key = mainFont; break;
        default: Engine::Log::Error("Case '" + VyrSpace::EnumName(police) + "' Not handled in GetFont()");
    }
    const ApplicationManager* manager = ApplicationManager::Instance();
    return manager ? manager->GetTheme(key) : FontAsset{};
}

VyrSpace::Dictionary ThemeData::ToDictionary() const {
    VyrSpace::Dictionary dictionary;
    // The two tags state what kind of record this is. FromDicitionary does not read them back, so
    // a caller that needs the check must make it.
    dictionary.Set("dataType", DATA_TYPE);
    dictionary.Set("applicationThemeType", THEME_TYPE);
    dictionary.Set("name", name);
    dictionary.Set("mainFont", mainFont);
    dictionary.Set("titleFont", titleFont);
    for (const auto& slot : SLOTS) dictionary.Set(slot.key, RecordFields::ColorValue(this->*slot.field));
    return dictionary;
}

ThemeData ThemeData::FromDicitionary(const VyrSpace::Dictionary& dictionary) {
    // Starts from the field defaults, which then serve as fallbacks: in the loop below each colour
    // is passed as the value to keep when its own entry cannot be read.
    ThemeData theme;
    // A missing name becomes an empty string, which isDefault does not match.
    theme.name = RecordFields::ReadText(dictionary, "name").value_or("");
    theme.mainFont = VyrSpace::VyrDic::GetValueStringAsEnum(&dictionary, "mainFont", FontKey::Default);
    theme.titleFont = VyrSpace::VyrDic::GetValueStringAsEnum(&dictionary, "titleFont", FontKey::Default);
    // A fresh record holds each slot's fallback: black, and the type-secondary defaults.
    for (const auto& slot : SLOTS)
        theme.*slot.field = RecordFields::ReadColor(RecordFields::Find(dictionary, slot.key), theme.*slot.field);
    return theme;
}

std::vector<ThemeData> ThemeData::DefaultThemes() {
    // In the same order as DEFAULT_NAMES, so theme i carries name i.
    return {RedAndBlackTheme(), RedAndBlackLightTheme(), WhiteAndBlackTheme(), BlueAndYellowTheme()};
}

ThemeData ThemeData::RedAndBlackTheme() {
    return BuiltIn(0, FontKey::V5Text, FontKey::V5Title,
                   {"#FD423D", "#D14842", "#FA9696", "#FFADAC", "#000000", "#222222", "#1A1A1A", "#3A3A3A", "#5B5B5B",
                    "#E9E9E9", "#37BB00", "#0A609C", "#A48A21", "#B00E0E", "#FFC4C4", "#000000"});
}

ThemeData ThemeData::RedAndBlackLightTheme() {
    // Only fourteen colours, as in the two themes after it, so typeSecondaryColor stays white and
    // typeSecondaryOnColor black.
    return BuiltIn(1, FontKey::V5Text, FontKey::V5Title,
                   {"#FF9592", "#D47D79", "#FFAAAA", "#FAB6B5", "#000000", "#242424", "#181818", "#4C4C4C", "#818181",
                    "#FFFFFF", "#37BC00", "#4D9BB0", "#CFA600", "#B70000"});
}

ThemeData ThemeData::WhiteAndBlackTheme() {
    return BuiltIn(2, FontKey::V5Text, FontKey::V5Title,
                   {"#D6D6D6", "#9C9C9C", "#F2F2F2", "#FFFFFF", "#000000", "#242424", "#181818", "#4C4C4C", "#818181",
                    "#FFFFFF", "#2C9500", "#77B3C3", "#C0A536", "#B02A2A"});
}

ThemeData ThemeData::BlueAndYellowTheme() {
    return BuiltIn(3, FontKey::Default, FontKey::Default,
                   {"#92B8FF", "#7898D3", "#A9C7FF", "#B4CDFA", "#FFFFFF", "#FFD300", "#E6BF00", "#FFDE42", "#FFED98",
                    "#000000", "#39C200", "#048CAF", "#FFCD03", "#CC1B1B"});
}

bool ThemeData::isDefault(std::string_view name) {
    // Compares the exact text, case included: "redandblack" does not count as built-in.
    return std::find(DEFAULT_NAMES.begin(), DEFAULT_NAMES.end(), name) != DEFAULT_NAMES.end();
}

bool ThemeData::isDefaultWithExtention(std::string_view fileName) {
    return std::find(DEFAULT_NAMES_WITH_EXTENTIONS.begin(), DEFAULT_NAMES_WITH_EXTENTIONS.end(), fileName) !=
           DEFAULT_NAMES_WITH_EXTENTIONS.end();
}

// Called while static objects are being initialised, to fill DEFAULT_NAMES_WITH_EXTENTIONS, so it
// must not rely on objects that another source file initialises at that stage. The result keeps
// the order of `names`.
std::vector<std::string> ThemeData::GENERATE_DEFAULT_NAMES_WITH_EXTENTION(const std::vector<std::string>& names) {
    std::vector<std::string> files;
    files.reserve(names.size());
    for (const auto& name : names) files.push_back(PathTools::GetFileNameAndExtentionFromString(name));
    return files;
}

}  // namespace NoctavisTools
