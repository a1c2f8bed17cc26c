/*
 * Fills the settings form from the data store and writes it back in one go. SceneStart initialises
 * the parts; the save button runs ValidData, gathers the values, passes them to the store, writes
 * the theme and then the settings. The order matters: a new theme file comes before the settings
 * that name it, and the old file goes only after both succeeded. A missing roll, colour, dice or
 * theme part is skipped while filling but counts as invalid on saving.
 */
#include "app/themes/ApplicationDataScene.h"

#include <string>
#include <utility>

#include "app/characters/CustomiseDiceForm.h"
#include "app/characters/FormContainer.h"
#include "app/characters/ManageFavRollView.h"
#include "app/characters/SelectColor.h"
#include "app/data/GameDataManager.h"
#include "app/data/KeyTypes.h"
#include "app/shell/ApplicationManager.h"
#include "app/themes/ApplicationThemeData.h"
#include "app/themes/SelectTheme.h"
#include "app/shell/FormPopups.h"
#include "engine/core/Element.h"
#include "engine/services/Log.h"
#include "vyrui/UIElements/SimpleButtonView.h"
#include "vyrui/UIElements/VyrToggle.h"

namespace NoctavisTools {

namespace {

// Null when there is no manager or it holds no store, so callers test the result.
GameDataManager* Store() {
    ApplicationManager* manager = ApplicationManager::Instance();
    return manager ? manager->gameDataManager.get() : nullptr;
}

}  // namespace

void ApplicationDataScene::SceneStart() {
    const auto& txt = ApplicationManager::txt();
    GameDataManager* store = Store();
    if (!store) {
        Engine::Log::Error("No data store for the settings screen");
        return;
    }
    SetupCharacterTabUseDiceSliderToggle();

    // A member rather than a local, because the roll editor is given its address, which must stay
    // valid after SceneStart returns.
    _favRollDatas = store->GetFavRollDatasClone();
    if (ManageFavRollView* rolls = _manageFavRollView.get()) rolls->Inititlize(txt.globalfavoriteRolls(), &_favRollDatas);

    if (SelectColor* color = _characterColor.get()) {
        // The application's default itself: no reference to the settings among the choices.
        std::vector<std::shared_ptr<ColorData>> colors;
        for (ColorData& choice : ApplicationThemeData::GenerateDefaultColorsArray())
            colors.push_back(std::make_shared<ColorData>(std::move(choice)));
        const ColorData& stored = store->GetApplicationCharacterColor();
        // The active colour is always one of the listed objects: the stored colour is matched to a
        // choice by SameName. If none matches, its clone is appended, making eight choices out of
        // seven, and the list and active share that one object.
        std::shared_ptr<ColorData> active;
        for (const auto& choice : colors)
            if (choice->SameName(stored)) {
                active = choice;
                break;
            }
        if (!active) colors.push_back(active = std::make_shared<ColorData>(stored.GetDeepClone()));
        color->Initialize(std::move(colors), active, txt.characterDefaultColor(), nullptr, true);
    }

    if (CustomiseDiceForm* dice = _customiseDiceForm.get()) {
        // Instance() is not null here, since Store() found a store through it above.
        const std::vector<std::string> clanless = ApplicationManager::Instance()->GetKeysOfType(KeyTypes::CLANLESS_TYPE);
        dice->Initialize(false, store->GetApplicationDiceData(), clanless.empty() ? std::string() : clanless.front(),
                         Guard([this] {
                             if (FormContainer* container = _formContainer.get()) container->ComputeElementHeight();
                         }));
    }
    if (FormContainer* container = _formContainer.get()) container->Initialize(txt.diceCustomization(), nullptr);

    if (SelectTheme* theme = _applicationTheme.get()) theme->Initialize(txt.applicationTheme());

    if (auto* button = _validateButton.get()) button->Initialize(txt.validate(), Guard([this] { OnApplicationDataValidate(); }));
}

// The stored answer has three states: no value hides the toggle, while true and false both show
// it. The flag follows has_value(), not the answer, so a stored false still shows the toggle,
// switched off.
void ApplicationDataScene::SetupCharacterTabUseDiceSliderToggle() {
    auto* toggle = _characterTabUseDiceSliderToggle.get();
    GameDataManager* store = Store();
    if (!toggle || !store) return;
    toggle->SetLocalizedTitle(ApplicationManager::txt().useCharacterDiceSliderApplicationDataToggle());
    const std::optional<bool> use = store->GetUsePlayerDiceSlider();
    _showDiceSliderToggle = use.has_value();
    toggle->element().SetActive(_showDiceSliderToggle);
    if (use) toggle->SetToggleValue(*use);
}

ApplicationDataScene::Validation ApplicationDataScene::ValidData() {
    const auto& txt = ApplicationManager::txt();
    Validation result{true, {}};
    auto check = [&result](bool valid, const Engine::LocalizedText& error) {
        if (valid) return;
        result.first = false;
        result.second.push_back(error);
    };
    // Each part is tested for presence along with its validity, so an unset handle adds that
    // part's error text instead of being dereferenced.
    ManageFavRollView* rolls = _manageFavRollView.get();
    check(rolls && rolls->CheckValidity(), txt.errorFavoriteRoll());
    SelectColor* color = _characterColor.get();
    check(color && color->CheckValidity(), txt.errorColorCharacter());
    CustomiseDiceForm* dice = _customiseDiceForm.get();
    check(dice && dice->CheckValidity(), txt.errorColorDice());
    SelectTheme* theme = _applicationTheme.get();
    check(theme && theme->CheckValidity(), txt.errorTheme());
    return result;
}

void ApplicationDataScene::OnApplicationDataValidate() {
    const auto& txt = ApplicationManager::txt();
    const auto [valid, errors] = ValidData();
    if (!valid) {
        ShowErrorList(*this, txt.formError(), errors);
        return;
    }
    GameDataManager* store = Store();
    ManageFavRollView* rolls = _manageFavRollView.get();
    SelectColor* color = _characterColor.get();
    CustomiseDiceForm* dice = _customiseDiceForm.get();
    SelectTheme* section = _applicationTheme.get();
    // Every pointer and value is tested before the first setter runs, so leaving here or just
    // below changes nothing in the store.
    if (!store || !rolls || !color || !dice || !section) return;
    const std::shared_ptr<ColorData> characterColor = color->activeValue();
    const std::optional<DiceData> diceColor = dice->activeValue();
    const std::shared_ptr<ThemeData> shown = section->activeValue();
    if (!characterColor || !diceColor || !shown) return;

    // A hidden toggle has no stored answer, and saving its value would turn "not answered" into an
    // answer. The setters get false here because SaveApplicationData further down does the one
    // settings write.
    if (_showDiceSliderToggle)
        if (auto* toggle = _characterTabUseDiceSliderToggle.get()) store->SetUsePlayerDiceSlider(toggle->toggleValue(), false);
    store->SetFavRollDictionary(rolls->GetDatas(), false);
    // The chooser keeps editing its own records: the store takes a copy.
    store->SetApplicationDefaultCharacterColor(characterColor->GetDeepClone(), false);
    store->SetApplicationDefaultDiceColor(*diceColor, false);

    std::vector<Engine::LocalizedText> failures;
    // A key that isDefaultWithExtention accepts is made active without writing a file, even if the
    // name was changed. Otherwise no source or a new name adds a file, and an unchanged name edits
    // the existing one. Renaming Dusk to Dawn adds Dawn, makes it active and retires Dusk; if
    // adding fails, active and retired stay null and the theme setting is left alone.
    const std::shared_ptr<ThemeData> source = section->selectedTheme();
    const std::optional<std::string> sourceKey = source ? store->GetThemeKey(*source) : std::nullopt;
    std::shared_ptr<ThemeData> active;   // the stored theme to make active
    std::shared_ptr<ThemeData> retired;  // a renamed theme's old record, removed once the settings name the new one
    if (sourceKey && ThemeData::isDefaultWithExtention(*sourceKey)) {
        active = source;
    } else if (!source || section->HasNameChanged()) {
        // A new theme, or a new name: a new file first, so a failed write loses nothing.
        auto added = std::make_shared<ThemeData>(shown->GetClone());
        added->name = section->GetThemeName();
        if (store->AddThemeData(added, true)) {
            active = added;
            retired = source;
        } else {
            failures.push_back(txt.errorThemeNotSaved());
        }
    } else if (sourceKey && store->EditThemeData(*sourceKey, *shown, true)) {
        active = source;
    } else {
        failures.push_back(txt.errorThemeNotSaved());
    }
    // Has to come before SaveApplicationData, or the settings written would still name the former
    // theme.
    if (active && store->GetThemeKey(*active) != store->GetApplicationTheme()) store->SetApplicationTheme(*active, false);

    const bool settingsSaved = store->SaveApplicationData();
    if (!settingsSaved) failures.push_back(txt.errorSettingsNotSaved());
    // Until the settings file names the new file, the old one is what it points to.
    if (retired && settingsSaved && !store->DeleteThemeData(*retired, true)) failures.push_back(txt.errorThemeNotRemoved());
    // A new file is a new entry; a failed write keeps what the user typed on screen.
    if (active && active != source) section->PullThemes();
    // An earlier failure does not stop the later steps, so the settings write is still tried when
    // the theme was not saved. At most two texts gather, because removal is tried only after the
    // new theme was added and the settings were saved.
    if (!failures.empty()) ShowErrorList(*this, txt.notSaved(), failures);
}

}  // namespace NoctavisTools
