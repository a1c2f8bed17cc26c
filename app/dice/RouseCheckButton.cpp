/*
 * Runs a rouse check from a button click through to its popup. Check rolls, keeps the face, adds a
 * history record and hands over to ShowOutcome, which picks one of four popups from the face, the
 * active tab and the character's hunger. Hunger changes only later, when the popup's raise answer
 * calls Raise, so roll and raise are separate steps and the sheet or the tab may have changed in
 * between.
 */
#include "app/dice/RouseCheckButton.h"

#include <string>
#include <utility>

#include "app/dice/CharacterOptionView.h"
#include "app/dice/RollHistoryEntries.h"
#include "app/dice/RouseCheck.h"
#include "app/dice/SliderOptionPanel.h"
#include "app/shell/ApplicationManager.h"
#include "app/shell/FormPopups.h"
#include "app/texts/Wordings.h"
#include "engine/services/Log.h"
#include "engine/ui/Label.h"
#include "vyrui/Popup/LocalizedVyrPopupManager.h"

namespace NoctavisTools {

namespace {
using VyrUI::Popup::VyrButtonData;
using VyrUI::Popup::VyrButtonDataList;
using Skin = VyrUI::Popup::VyrPopupBase::Skin;

// A popup titled as the check, its text shown as written (it holds the character's name).
void ShowPopup(const Engine::Object& owner, Skin skin, const Engine::LocalizedText& title, const std::string& text,
               const VyrButtonDataList& answers) {
    auto* popups = VyrUI::Popup::Localized::LocalizedVyrPopupManager::Instance();
    if (!popups) return;
    VyrUI::Popup::VyrPopupText* popup = popups->ShowInfoPopup(skin, Wording(title), text, answers);
    if (!popup) return;
    popup->SetOwner(owner);
    if (Engine::Label* main = popup->_mainText.get()) main->SetPlainText(text);
}
}  // namespace

void RouseCheckButton::Start() {
    if (Engine::Button* button = _button.get())
        _clickListener = button->onClick.AddListener(Engine::Guarded(*this, [this] { Check(); }));
}

void RouseCheckButton::Update() {
    const SliderOptionPanel* panel = _optionPanel.get();
    // Set anew on each update, so the button follows the panel's lock without being told of it.
    // With no panel the button stays usable.
    if (Engine::Button* button = _button.get()) button->SetInteractable(!panel || !panel->isLocked());
}

void RouseCheckButton::OnDestroy() {
    if (Engine::Button* button = _button.get()) button->onClick.RemoveListener(_clickListener);
}

void RouseCheckButton::Check() {
    const int32_t face = RouseCheck::Roll();
    _lastFace = face;
    SliderOptionPanel* panel = _optionPanel.get();
    OptionView* tab = panel ? panel->activeView() : nullptr;
    Engine::Log::Info("Rouse check : " + std::to_string(face) + (RouseCheck::Passes(face) ? " passed" : " failed"));
    // Recorded before the popup opens, so the roll is in the history whichever answer is given.
    if (ApplicationManager* app = ApplicationManager::Instance(); app && app->rollHistory)
        app->rollHistory->Add(NewRouseRecord(tab, face));
    // The cast gives null for a tab of another kind as well as for no tab, and ShowOutcome then
    // takes the path without a character.
    ShowOutcome(face, dynamic_cast<CharacterOptionView*>(tab));
}

void RouseCheckButton::ShowOutcome(int32_t face, CharacterOptionView* tab) {
    const auto& txt = ApplicationManager::txt();
    const std::string shown = std::to_string(face);
    const auto okay = [&] { return VyrButtonDataList{Answer(VyrButtonData::ButtonType::Confirm, txt.okay(), nullptr, true, true)}; };
    const std::shared_ptr<CharacterData> character = tab ? tab->character() : nullptr;
    if (RouseCheck::Passes(face)) {
        ShowPopup(*this, Skin::Success, txt.rouseTitle(), Wording(txt.rousePassed(), {shown}), okay());
        return;
    }
    if (!character) {
        ShowPopup(*this, Skin::Warning, txt.rouseTitle(), Wording(txt.rouseFailed(), {shown}), okay());
        return;
    }
    const std::string name = character->name.value_or(std::string());
    // Tested before the raise is offered; a sheet already above the maximum ends here too.
    if (character->hunger >= RouseCheck::MAX_HUNGER) {
        ShowPopup(*this, Skin::Warning, txt.rouseTitle(), Wording(txt.rouseFailedFull(), {shown, name}), okay());
        return;
    }
    // Same floor at 0 as in RaiseHunger, so the popup announces what the raise will do: hunger 2
    // shows 2 and 3, hunger -1 shows 0 and 1.
    const int32_t hunger = std::max(character->hunger, 0);
    // The answer may come long after this method returns. The shared pointer keeps the character
    // alive until then, while the tab is held by a handle that Raise checks before use.
    auto raise = Engine::Guarded(*this, [this, character, view = Engine::Handle<CharacterOptionView>(tab)](
                                            const VyrUI::VyrObject&) { Raise(character, view); });
    ShowPopup(*this, Skin::Warning, txt.rouseTitle(),
              Wording(txt.rouseFailedRaise(), {shown, name, std::to_string(hunger), std::to_string(hunger + 1)}),
              {Answer(VyrButtonData::ButtonType::Cancel, txt.rouseKeep(), nullptr, false, true),
               Answer(VyrButtonData::ButtonType::Confirm, txt.rouseRaise(), raise, true, false)});
}

void RouseCheckButton::Raise(const std::shared_ptr<CharacterData>& character,
                             const Engine::Handle<CharacterOptionView>& tab) {
    ApplicationManager* app = ApplicationManager::Instance();
    if (!character || !app || !app->gameDataManager) return;
    switch (RouseCheck::RaiseHunger(*character, *app->gameDataManager)) {
        case RouseCheck::Raise::Raised:
            if (CharacterOptionView* view = tab.get()) view->ShowSheetHunger();
            return;
        // Reached when the hunger got to the maximum while the popup was open; nothing was
        // changed, so the slider is left alone.
        case RouseCheck::Raise::AlreadyFull:
            return;
        // RaiseHunger has already put the old value back, so the popup names the hunger that still
        // holds: after a failed raise from 3 it shows 3.
        case RouseCheck::Raise::NotSaved: {
            const auto& txt = ApplicationManager::txt();
            ShowPopup(*this, Skin::Error, txt.rouseNotSavedTitle(),
                      Wording(txt.rouseNotSaved(),
                              {character->name.value_or(std::string()), std::to_string(character->hunger)}),
                      {Answer(VyrButtonData::ButtonType::Confirm, txt.okay(), nullptr, true, true)});
            return;
        }
    }
}

}  // namespace NoctavisTools
