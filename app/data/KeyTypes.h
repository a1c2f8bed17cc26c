#pragma once
// Names of the key lists and of the colour references stored in records.

#include <algorithm>
#include <iterator>
#include <string_view>

namespace NoctavisTools {

class KeyTypes {
public:
    // Key-list types and the key kinds of a stat favourite roll.
    static constexpr const char* ATTRIBUTES = "ATTRIBUTES";
    static constexpr const char* ATTRIBUTES_PHYSICAL = "ATTRIBUTES_PHYSICAL";
    static constexpr const char* ATTRIBUTES_SOCIAL = "ATTRIBUTES_SOCIAL";
    static constexpr const char* ATTRIBUTES_MENTAL = "ATTRIBUTES_MENTAL";
    static constexpr const char* HUMAN_TYPE = "HUMAN_TYPE";
    // Its first key is the clan of the settings screen's dice preview.
    static constexpr const char* CLANLESS_TYPE = "CLANLESS_TYPE";
    static constexpr const char* CLANS = "CLANS";
    static constexpr const char* DISCIPLINES = "DISCIPLINES";
    static constexpr const char* SKILLS = "SKILLS";
    static constexpr const char* ADVANTAGES = "ADVANTAGES";
    static constexpr const char* SITUATIONAL = "SITUATIONAL";

    // Colour references resolved against the application settings.
    static constexpr const char* COLOR_APPLICATION_DEFAULT = "APP_DEFAULT";
    static constexpr const char* COLOR_NORMAL_DICE_APPLICATION_DEFAULT = "NORMAL_DICE_APP_DEFAULT";
    static constexpr const char* COLOR_SELECTED_DICE_APPLICATION_DEFAULT = "SELECTED_DICE_APP_DEFAULT";
    static constexpr const char* COLOR_HUNGER_DICE_APPLICATION_DEFAULT = "HUNGER_DICE_APP_DEFAULT";
    static constexpr const char* COLOR_SYMBOL_NORMAL_DICE_APPLICATION_DEFAULT = "NORMAL_SYMBOL_DICE_APP_DEFAULT";
    static constexpr const char* COLOR_SYMBOL_HUNGER_DICE_APPLICATION_DEFAULT = "HUNGER_SYMBOL_DICE_APP_DEFAULT";

    // Whether a colour name is one of the six references above.
    static constexpr bool IsColorReference(std::string_view name) {
        constexpr std::string_view REFERENCES[] = {
            COLOR_APPLICATION_DEFAULT,           COLOR_NORMAL_DICE_APPLICATION_DEFAULT,
            COLOR_SELECTED_DICE_APPLICATION_DEFAULT, COLOR_HUNGER_DICE_APPLICATION_DEFAULT,
            COLOR_SYMBOL_NORMAL_DICE_APPLICATION_DEFAULT, COLOR_SYMBOL_HUNGER_DICE_APPLICATION_DEFAULT};
        return std::find(std::begin(REFERENCES), std::end(REFERENCES), name) != std::end(REFERENCES);
    }
};

}  // namespace NoctavisTools
