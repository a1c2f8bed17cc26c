/*
 * Builds, stores and resolves the five dice colours and the clan-dice choice, each either a value
 * of its own or a reference to the settings. Only the choice is resolved here, in isUsingClanDice;
 * colour references are passed on by name. Reading replaces the general colour reference with the
 * one of its slot, so that the name alone tells which settings colour is meant.
 */
#include "app/data/DiceData.h"

#include <utility>

#include "app/data/ApplicationData.h"
#include "app/data/GameDataManager.h"
#include "app/data/KeyTypes.h"
#include "app/data/RecordFields.h"
#include "app/shell/ApplicationManager.h"
#include "app/themes/ApplicationThemeData.h"
#include "engine/services/Log.h"

namespace NoctavisTools {

DiceData::DiceData(Engine::Color normal, Engine::Color selected, Engine::Color hunger, Engine::Color normalSymbol,
                   Engine::Color hungerSymbol, std::string useClan)
    : normalDiceColor(normal),
      selectedDiceColor(selected),
      hungerDiceColor(hunger),
      normalSymbolColor(normalSymbol),
      hungerSymbolColor(hungerSymbol),
      useClanDice(std::move(useClan)) {}

// The flag becomes text, and the std::string argument selects the constructor below. Passing the
// const char* itself would convert to bool and select this constructor again.
DiceData::DiceData(ColorData normal, ColorData selected, ColorData hunger, ColorData normalSymbol,
                   ColorData hungerSymbol, bool useClan)
    : DiceData(std::move(normal), std::move(selected), std::move(hunger), std::move(normalSymbol),
               std::move(hungerSymbol), std::string(useClan ? USE_CLAN_DICE_YES : USE_CLAN_DICE_NO)) {}

DiceData::DiceData(ColorData normal, ColorData selected, ColorData hunger, ColorData normalSymbol,
                   ColorData hungerSymbol, std::optional<std::string> useClan)
    : normalDiceColor(std::move(normal)),
      selectedDiceColor(std::move(selected)),
      hungerDiceColor(std::move(hunger)),
      normalSymbolColor(std::move(normalSymbol)),
      hungerSymbolColor(std::move(hungerSymbol)),
      useClanDice(std::move(useClan)) {}

DiceData DiceData::GetDeepClone() const {
    return DiceData(normalDiceColor.GetDeepClone(), selectedDiceColor.GetDeepClone(), hungerDiceColor.GetDeepClone(),
                    normalSymbolColor.GetDeepClone(), hungerSymbolColor.GetDeepClone(), useClanDice);
}

DiceData DiceData::GetDefaultCustom() {
    // The wrapping of the last argument matters: a bare const char* converts to bool in preference
    // to std::optional, so "FALSE" would count as a non-null pointer, hence true, and be stored as
    // "TRUE".
    return DiceData(ApplicationThemeData::WHITE.GetClone(), ApplicationThemeData::YELLOW.GetClone(),
                    ApplicationThemeData::RED.GetClone(), ApplicationThemeData::BLACK.GetClone(),
                    ApplicationThemeData::BLACK.GetClone(), std::optional<std::string>(USE_CLAN_DICE_NO));
}

DiceData DiceData::GetAppDefault() {
    return DiceData(ColorData(std::string(KeyTypes::COLOR_NORMAL_DICE_APPLICATION_DEFAULT)),
                    ColorData(std::string(KeyTypes::COLOR_SELECTED_DICE_APPLICATION_DEFAULT)),
                    ColorData(std::string(KeyTypes::COLOR_HUNGER_DICE_APPLICATION_DEFAULT)),
                    ColorData(std::string(KeyTypes::COLOR_SYMBOL_NORMAL_DICE_APPLICATION_DEFAULT)),
                    ColorData(std::string(KeyTypes::COLOR_SYMBOL_HUNGER_DICE_APPLICATION_DEFAULT)),
                    std::optional<std::string>(USE_CLAN_DICE_APP_DEFINE));
}

namespace {

// "TRUE" and "FALSE" decide; anything else but the reference is an unhandled case.
std::optional<bool> OwnClanDiceChoice(const std::optional<std::string>& choice) {
    if (choice == DiceData::USE_CLAN_DICE_YES) return true;
    if (choice == DiceData::USE_CLAN_DICE_NO) return false;
    // No value means that the decision belongs to the settings, which is different from a false of
    // its own.
    if (choice == DiceData::USE_CLAN_DICE_APP_DEFINE) return std::nullopt;
    // An unset choice equals none of the three texts, so it also ends here, logged as an empty
    // name and counted as no.
    Engine::Log::Warning("Case : " + choice.value_or("") + " Not handled in isUsingClanDice !");
    return false;
}

}  // namespace

bool DiceData::isUsingClanDice() const {
    // Tests whether there is a choice, not whether it is true: a character's own "FALSE" returns
    // here without asking the settings.
    if (const auto own = OwnClanDiceChoice(useClanDice)) return *own;
    const ApplicationManager* manager = ApplicationManager::Instance();
    if (!manager || !manager->gameDataManager) return false;
    const auto& application = manager->gameDataManager->GetApplicationDiceData().useClanDice;
    // The settings are the last step, so a reference has nothing left to refer to; resolving it by
    // calling this method again would never end.
    if (application == USE_CLAN_DICE_APP_DEFINE) {
        Engine::Log::Error(
            "ApplicationData can not have value defiened as 'APP_DEFAULT' ! this would have cause an infinite loop");
        return false;
    }
    // A character with "APP_DEFAULT" under settings with "TRUE" gets true here. The reference was
    // ruled out above, so value_or only unwraps the answer.
    return OwnClanDiceChoice(application).value_or(false);
}

VyrSpace::Dictionary DiceData::ToDictionary() const {
    VyrSpace::Dictionary dictionary;
    dictionary.Set("normalDiceColor", normalDiceColor.ToDictionary());
    dictionary.Set("selectedDiceColor", selectedDiceColor.ToDictionary());
    dictionary.Set("hungerDiceColor", hungerDiceColor.ToDictionary());
    dictionary.Set("normalSymbolColor", normalSymbolColor.ToDictionary());
    dictionary.Set("hungerSymbolColor", hungerSymbolColor.ToDictionary());
    dictionary.Set("useClanDice", RecordFields::TextValue(useClanDice));
    return dictionary;
}

namespace {

// A stored "APP_DEFAULT" names the reference of its own slot; an absent or null entry is
// that reference.
ColorData ReadDiceColor(const VyrSpace::Dictionary& dictionary, std::string_view key, const char* reference,
                        ColorLists* lists) {
    const VyrSpace::Dictionary* entry = RecordFields::ReadDictionary(dictionary, key);
    // Takes a list from the block even though a reference has no colours, so each slot uses one
    // list whether its entry is there or not.
    if (!entry) return ColorData(std::string(reference), lists ? lists->Next() : nullptr);
    ColorData color = ColorData::FromDicitionary(*entry, lists);
    // Only the name changes; any stored colours stay with the record.
    if (color.colorName == KeyTypes::COLOR_APPLICATION_DEFAULT) color.colorName = reference;
    return color;
}

}  // namespace

DiceData DiceData::FromDicitionary(const VyrSpace::Dictionary& dictionary, ColorLists* lists) {
    // Read in field order (an error names the first wrong entry), then built in place.
    ColorData normal =
        ReadDiceColor(dictionary, "normalDiceColor", KeyTypes::COLOR_NORMAL_DICE_APPLICATION_DEFAULT, lists);
    ColorData selected =
        ReadDiceColor(dictionary, "selectedDiceColor", KeyTypes::COLOR_SELECTED_DICE_APPLICATION_DEFAULT, lists);
    ColorData hunger =
        ReadDiceColor(dictionary, "hungerDiceColor", KeyTypes::COLOR_HUNGER_DICE_APPLICATION_DEFAULT, lists);
    ColorData normalSymbol =
        ReadDiceColor(dictionary, "normalSymbolColor", KeyTypes::COLOR_SYMBOL_NORMAL_DICE_APPLICATION_DEFAULT, lists);
    ColorData hungerSymbol =
        ReadDiceColor(dictionary, "hungerSymbolColor", KeyTypes::COLOR_SYMBOL_HUNGER_DICE_APPLICATION_DEFAULT, lists);
    // The named locals above fix the reading order, because the order in which call arguments are
    // evaluated is unspecified. Moving them here hands over their list pointers without copying a
    // colour.
    return DiceData(std::move(normal), std::move(selected), std::move(hunger), std::move(normalSymbol),
                    std::move(hungerSymbol), RecordFields::ReadText(dictionary, "useClanDice"));
}

}  // namespace NoctavisTools
