/*
 * Resolves a colour choice by name, trying the settings references first, then the built-in
 * colours, and finally the choice's own list. GetColors returns a copy, so callers can't alter the
 * stored colours through it.
 */
#include "app/themes/ThemeExtentions.h"

#include <string_view>

#include "app/data/ApplicationData.h"
#include "app/data/DiceData.h"
#include "app/data/GameDataManager.h"
#include "app/data/KeyTypes.h"
#include "app/shell/ApplicationManager.h"
#include "app/themes/ApplicationThemeData.h"

namespace NoctavisTools {

namespace {

// The settings record a reference points at, or nullptr when the name is no reference
// (or there is no store to ask).
const ColorData* ApplicationColor(const std::optional<std::string>& name) {
    if (!name) return nullptr;
    const ApplicationManager* manager = ApplicationManager::Instance();
    const GameDataManager* store = manager ? manager->gameDataManager.get() : nullptr;
    if (*name == KeyTypes::COLOR_APPLICATION_DEFAULT) return store ? &store->GetApplicationCharacterColor() : nullptr;
    // Pairs each dice reference with the DiceData member it stands for, so a further one needs
    // only a row here.
    const std::pair<const char*, ColorData DiceData::*> DICE_REFERENCES[] = {
        {KeyTypes::COLOR_NORMAL_DICE_APPLICATION_DEFAULT, &DiceData::normalDiceColor},
        {KeyTypes::COLOR_SELECTED_DICE_APPLICATION_DEFAULT, &DiceData::selectedDiceColor},
        {KeyTypes::COLOR_HUNGER_DICE_APPLICATION_DEFAULT, &DiceData::hungerDiceColor},
        {KeyTypes::COLOR_SYMBOL_NORMAL_DICE_APPLICATION_DEFAULT, &DiceData::normalSymbolColor},
        {KeyTypes::COLOR_SYMBOL_HUNGER_DICE_APPLICATION_DEFAULT, &DiceData::hungerSymbolColor},
    };
    for (const auto& [reference, field] : DICE_REFERENCES)
        if (*name == reference) return store ? &(store->GetApplicationDiceData().*field) : nullptr;
    return nullptr;
}

}  // namespace

std::vector<Engine::Color> ThemeExtentions::GetColors(const ColorData& cd) {
    // A reference that can't be resolved for lack of a store gives nullptr and falls through to
    // the steps below. The settings record's own colorName is not followed, so references can't
    // loop.
    if (const ColorData* application = ApplicationColor(cd.colorName)) return *application->colors;
    for (const auto& builtIn : ApplicationThemeData::DEFAULT_COLOR_DATA)
        if (builtIn.colorName == cd.colorName) return *builtIn.colors;
    return *cd.colors;
}

}  // namespace NoctavisTools
