#pragma once
// The application settings record, stored alone in the settings file.

#include <cstdint>
#include <optional>
#include <string>

#include "app/data/ColorData.h"
#include "app/data/DiceData.h"
#include "app/data/FavRollData.h"
#include "vyrspace/json/Value.h"

namespace NoctavisTools {

class ApplicationData {
public:
    static constexpr const char* DATA_TYPE = "Application";
    static constexpr const char* APPLICATION_TYPE = "NoctavisTools";
    static constexpr int32_t CURRENT_SAVE_VERSION = 1;

    int32_t saveVersion = CURRENT_SAVE_VERSION;
    FavRollDictionary favRollDatas;
    ColorData defaultCharacterColor;
    DiceData defaultDiceColor;
    std::optional<std::string> activeTheme;  // store key of the active theme
    std::optional<bool> usePlayerDiceSlider;  // unset until the user first answers

    ApplicationData(ApplicationData&&) = default;
    ApplicationData& operator=(ApplicationData&&) = default;

    // Black character colour, the built-in dice colours, the store's first theme.
    static ApplicationData Default();
    // The theme file a new settings record starts with.
    static std::string GetDefaultTheme();

    VyrSpace::Dictionary ToDictionary() const;
    // Missing or null entries take their defaults; an entry of the wrong shape throws.
    static ApplicationData FromDicitionary(const VyrSpace::Dictionary& dictionary);

private:
    ApplicationData() = default;
};

}  // namespace NoctavisTools
