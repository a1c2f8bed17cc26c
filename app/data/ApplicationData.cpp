/*
 * Builds the settings record afresh through Default or from stored data through FromDicitionary,
 * and ToDictionary writes the form that FromDicitionary reads. Both ways fall back on the same
 * built-in colours and on GetDefaultTheme, which asks the running ApplicationManager for its
 * themes, so the result depends on the state of that singleton. The keys must match in both
 * directions: one renamed on a single side would read as missing.
 */
#include "app/data/ApplicationData.h"

#include "app/data/GameDataManager.h"
#include "app/data/PathTools.h"
#include "app/data/RecordFields.h"
#include "app/shell/ApplicationManager.h"
#include "app/themes/ApplicationThemeData.h"
#include "app/themes/ThemeData.h"
#include "vyrspace/json/VyrConvert.h"

namespace NoctavisTools {

ApplicationData ApplicationData::Default() {
    ApplicationData data;
    data.defaultCharacterColor = ApplicationThemeData::DEFAULT_COLOR_DATA.front();
    data.defaultDiceColor = DiceData::GetDefaultCustom();
    data.activeTheme = GetDefaultTheme();
    return data;
}

std::string ApplicationData::GetDefaultTheme() {
    const ApplicationManager* manager = ApplicationManager::Instance();
    // Works without a manager too: with no manager, no data manager or an empty theme list, the
    // result is the first built-in file name.
    if (manager && manager->gameDataManager) {
        const auto themes = manager->gameDataManager->GenerateThemeDataList();
        if (!themes.empty()) return PathTools::GetFileNameAndExtentionFromString(themes.front()->name);
    }
    return ThemeData::DEFAULT_NAMES_WITH_EXTENTIONS.front();
}

VyrSpace::Dictionary ApplicationData::ToDictionary() const {
    VyrSpace::Dictionary dictionary;
    dictionary.Set("saveVersion", saveVersion);
    dictionary.Set("dataType", DATA_TYPE);
    dictionary.Set("applicationType", APPLICATION_TYPE);
    dictionary.Set("favRollDatas", FavRollDataExtentions::ToDictionary(favRollDatas));
    dictionary.Set("defaultCharacterColor", defaultCharacterColor.ToDictionary());
    dictionary.Set("defaultDiceColor", defaultDiceColor.ToDictionary());
    dictionary.Set("activeTheme", RecordFields::TextValue(activeTheme));
    // Written only once set, so an unanswered choice stays absent from the record and is still
    // unset after loading.
    if (usePlayerDiceSlider) dictionary.Set("usePlayerDiceSlider", *usePlayerDiceSlider);
    return dictionary;
}

ApplicationData ApplicationData::FromDicitionary(const VyrSpace::Dictionary& dictionary) {
    ApplicationData data;
    // A record without a version reads as 0, which keeps it apart from one written at the current
    // version 1.
    data.saveVersion = RecordFields::ReadInt(dictionary, "saveVersion", 0);
    data.favRollDatas = FavRollDataExtentions::FromValue(RecordFields::Find(dictionary, "favRollDatas"));
    const VyrSpace::Dictionary* color = RecordFields::ReadDictionary(dictionary, "defaultCharacterColor");
    data.defaultCharacterColor =
        color ? ColorData::FromDicitionary(*color) : ApplicationThemeData::DEFAULT_COLOR_DATA.front();
    const VyrSpace::Dictionary* dice = RecordFields::ReadDictionary(dictionary, "defaultDiceColor");
    data.defaultDiceColor = dice ? DiceData::FromDicitionary(*dice) : DiceData::GetDefaultCustom();
    // A null theme is as good as none: the store repairs a theme it does not hold.
    if (RecordFields::Find(dictionary, "activeTheme"))
        data.activeTheme = RecordFields::ReadText(dictionary, "activeTheme");
    else
        data.activeTheme = GetDefaultTheme();
    if (const VyrSpace::Value* slider = RecordFields::Find(dictionary, "usePlayerDiceSlider"))
        data.usePlayerDiceSlider = VyrSpace::VyrConvert::ToBool(*slider, false);
    return data;
}

}  // namespace NoctavisTools
