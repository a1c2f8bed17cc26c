#pragma once
// The five dice colours of a character or of the settings, and the clan-dice choice.

#include <cstddef>
#include <optional>
#include <string>

#include "app/data/ColorData.h"
#include "engine/core/Color.h"
#include "vyrspace/json/Value.h"

namespace NoctavisTools {

class DiceData {
public:
    static constexpr const char* USE_CLAN_DICE_YES = "TRUE";
    static constexpr const char* USE_CLAN_DICE_NO = "FALSE";
    static constexpr const char* USE_CLAN_DICE_APP_DEFINE = "APP_DEFAULT";

    ColorData normalDiceColor;
    ColorData selectedDiceColor;
    ColorData hungerDiceColor;
    ColorData normalSymbolColor;
    ColorData hungerSymbolColor;
    static constexpr size_t COLOR_COUNT = 5;  // the colours above
    std::optional<std::string> useClanDice;

    DiceData() = default;
    // A copy is a clone: new colour records that share their colour lists with the original.
    DiceData(const DiceData& original) = default;
    DiceData& operator=(const DiceData&) = default;
    DiceData(Engine::Color normal, Engine::Color selected, Engine::Color hunger, Engine::Color normalSymbol,
             Engine::Color hungerSymbol, std::string useClan);
    DiceData(ColorData normal, ColorData selected, ColorData hunger, ColorData normalSymbol, ColorData hungerSymbol,
             bool useClan);
    DiceData(ColorData normal, ColorData selected, ColorData hunger, ColorData normalSymbol, ColorData hungerSymbol,
             std::optional<std::string> useClan);

    DiceData Clone() const { return *this; }
    // Five deep-cloned colour records: nothing is shared with the original.
    DiceData GetDeepClone() const;
    // Built-in White, Yellow, Red, Black, Black and no clan dice.
    static DiceData GetDefaultCustom();
    // Every colour and the clan-dice choice refer to the settings.
    static DiceData GetAppDefault();

    // Whether the clan's own symbols replace the standard ones; "APP_DEFAULT" asks the
    // settings' dice colours (one step only).
    bool isUsingClanDice() const;

    VyrSpace::Dictionary ToDictionary() const;
    // Throws std::runtime_error for an entry of the wrong shape. The five colour lists are
    // taken from `lists` when given.
    static DiceData FromDicitionary(const VyrSpace::Dictionary& dictionary, ColorLists* lists = nullptr);
};

}  // namespace NoctavisTools
