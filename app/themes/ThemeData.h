#pragma once
// A named set of sixteen interface colours and two font choices.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/data/FontAsset.h"
#include "app/data/FontKey.h"
#include "engine/core/Color.h"
#include "vyrspace/json/EnumTraits.h"
#include "vyrspace/json/Value.h"

namespace NoctavisTools {

class ThemeData {
public:
    // Slot numbers are stored in the settings of interface elements: fixed, with gaps.
    enum class ThemeDataColor : int32_t {
        primaryColor = 0,
        primaryColorDark = 1,
        primaryColorLight = 2,
        primaryColorUltraLight = 3,
        primaryOnColorText = 4,
        secondaryColor = 10,
        secondaryColorDark = 11,
        secondaryColorLight = 12,
        secondaryColorUltraLight = 13,
        secondaryOnColorText = 14,
        success = 20,
        neutral = 21,
        warning = 22,
        errors = 23,
        typeSecondaryColor = 24,
        typeSecondaryOnColor = 25,
    };
    enum class ThemeDataPolice : int32_t { MainFont = 0, Title = 1 };

    static constexpr const char* DATA_TYPE = "Theme";
    static constexpr const char* THEME_TYPE = "AppTheme";
    static constexpr Engine::Color TYPE_SECONDARY_COLOR_DEFAULT = Engine::Color::White();
    static constexpr Engine::Color TYPE_SECONDARY_ON_COLOR_DEFAULT = Engine::Color::Black();
    static const std::vector<std::string> DEFAULT_NAMES;
    static const std::vector<std::string> DEFAULT_NAMES_WITH_EXTENTIONS;

    std::string name;  // empty when a file has none
    FontKey mainFont = FontKey::Default;
    FontKey titleFont = FontKey::Default;
    Engine::Color primaryColor = Engine::Color::Black();
    Engine::Color primaryColorDark = Engine::Color::Black();
    Engine::Color primaryColorLight = Engine::Color::Black();
    Engine::Color primaryColorUltraLight = Engine::Color::Black();
    Engine::Color primaryOnColorText = Engine::Color::Black();
    Engine::Color secondaryColor = Engine::Color::Black();
    Engine::Color secondaryColorDark = Engine::Color::Black();
    Engine::Color secondaryColorLight = Engine::Color::Black();
    Engine::Color secondaryColorUltraLight = Engine::Color::Black();
    Engine::Color secondaryOnColorText = Engine::Color::Black();
    Engine::Color success = Engine::Color::Black();
    Engine::Color neutral = Engine::Color::Black();
    Engine::Color warning = Engine::Color::Black();
    Engine::Color errors = Engine::Color::Black();
    Engine::Color typeSecondaryColor = TYPE_SECONDARY_COLOR_DEFAULT;
    Engine::Color typeSecondaryOnColor = TYPE_SECONDARY_ON_COLOR_DEFAULT;

    // An unknown slot logs an error and gives black.
    Engine::Color GetColor(ThemeDataColor slot) const;
    // An unknown slot logs an error and changes nothing.
    void SetColor(ThemeDataColor slot, const Engine::Color& color);
    // The font of the role from the root service object's font table; an unknown role
    // logs an error and gives the Default font; none without a root object.
    FontAsset GetFont(ThemeDataPolice police) const;

    VyrSpace::Dictionary ToDictionary() const;
    // Missing entries and short colour lists fall back; the type tags are not checked here.
    static ThemeData FromDicitionary(const VyrSpace::Dictionary& dictionary);
    // Copies every field, the name included, so every holder of this record sees the change.
    void GetValuesFrom(const ThemeData& other) { *this = other; }
    ThemeData GetClone() const { return *this; }

    // Four fresh records: RedAndBlack, RedAndBlackLight, WhiteAndBlack, BlueAndYellow.
    static std::vector<ThemeData> DefaultThemes();
    static ThemeData RedAndBlackTheme();
    static ThemeData RedAndBlackLightTheme();
    static ThemeData WhiteAndBlackTheme();
    static ThemeData BlueAndYellowTheme();
    static bool isDefault(std::string_view name);
    static bool isDefaultWithExtention(std::string_view fileName);
    static std::vector<std::string> GENERATE_DEFAULT_NAMES_WITH_EXTENTION(const std::vector<std::string>& names);
};

}  // namespace NoctavisTools

template <>
struct VyrSpace::EnumTraits<NoctavisTools::ThemeData::ThemeDataColor> {
    using T = NoctavisTools::ThemeData::ThemeDataColor;
    static constexpr std::array<EnumMember<T>, 16> members{{
        {T::primaryColor, "primaryColor"},
        {T::primaryColorDark, "primaryColorDark"},
        {T::primaryColorLight, "primaryColorLight"},
        {T::primaryColorUltraLight, "primaryColorUltraLight"},
        {T::primaryOnColorText, "primaryOnColorText"},
        {T::secondaryColor, "secondaryColor"},
        {T::secondaryColorDark, "secondaryColorDark"},
        {T::secondaryColorLight, "secondaryColorLight"},
        {T::secondaryColorUltraLight, "secondaryColorUltraLight"},
        {T::secondaryOnColorText, "secondaryOnColorText"},
        {T::success, "success"},
        {T::neutral, "neutral"},
        {T::warning, "warning"},
        {T::errors, "errors"},
        {T::typeSecondaryColor, "typeSecondaryColor"},
        {T::typeSecondaryOnColor, "typeSecondaryOnColor"},
    }};
};

template <>
struct VyrSpace::EnumTraits<NoctavisTools::ThemeData::ThemeDataPolice> {
    using T = NoctavisTools::ThemeData::ThemeDataPolice;
    static constexpr std::array<EnumMember<T>, 2> members{{{T::MainFont, "MainFont"}, {T::Title, "Title"}}};
};
