/*
 * Fills two views when they start: the language and motion screen, and the about screen. The first
 * builds its parts from templates under one parent, in the order title, language buttons, motion
 * switch; a tapped language goes to ApplicationManager to be set and saved. The second writes into
 * labels it is given and writes them again on each language change.
 */
#include "app/shell/OptionScene.h"

#include <string>

#include "app/shell/ApplicationManager.h"
#include "app/shell/NoctavisVyrSidePanel.h"
#include "app/texts/Wordings.h"
#include "engine/services/Application.h"
#include "engine/services/Localization.h"
#include "engine/services/Log.h"
#include "engine/services/ReducedMotion.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizeStringEvent.h"

namespace NoctavisTools {

void OptionScene::SceneStart() {
    // With no parent set in the editor, the view's own element takes its place, and the methods
    // below can use the handle without a check.
    if (!_parentTransform) _parentTransform = &element();
    if (_titlePrefab) {
        Engine::Element& title = _titlePrefab(*_parentTransform);
        if (auto* binder = title.GetComponentInChildren<Engine::LocalizeStringEvent>())
            binder->SetStringReference(ApplicationManager::txt().language());
    }
    _buttons.clear();
    if (_buttonPrefab) AddLanguageButtons();
    AddMotionToggle();
}

void OptionScene::AddLanguageButtons() {
    Engine::Localization& localization = Engine::LocalizeStringEvent::localization();
    // Read once before the loop, so each button is compared with the same locale and the one equal
    // to it starts as selected.
    const Engine::LanguageLocale selected = localization.selectedLocale();
    for (const Engine::LanguageLocale& locale : localization.availableLocales()) {
        Engine::Element& made = _buttonPrefab(*_parentTransform);
        auto* button = made.GetComponentInChildren<VyrUI::UIElements::VyrButtonLanguage>();
        // An element without a language button stays on the screen but is left out of `_buttons`,
        // so OnLanguageButton does not touch it.
        if (!button) continue;
        button->Initialize(locale, locale == selected,
                           Guard([this](VyrUI::UIElements::VyrButtonLanguage& tapped) { OnLanguageButton(tapped); }));
        _buttons.emplace_back(button);
    }
}

void OptionScene::AddMotionToggle() {
    if (!_motionTogglePrefab) return;
    Engine::Element& made = _motionTogglePrefab(*_parentTransform);
    auto* toggle = made.GetComponentInChildren<VyrUI::UIElements::LocalizedVyrToggle>();
    if (!toggle) return;
    _motionToggle = toggle;
    toggle->SetLocalizedTitle(ApplicationManager::txt().reducedMotion());
    // The value is set before the listener is added, so showing the current state cannot be stored
    // as a choice of the player.
    toggle->SetToggleValue(Engine::ReducedMotion::enabled());
    // The environment's request is not the player's to undo here.
    toggle->SetSliderInteractible(!Engine::ReducedMotion::forcedByEnvironment());
    toggle->AddListener(Guard([](bool on) {
        Engine::Log::Info(std::string("Reduced motion : ") + (on ? "on" : "off"));
        Engine::ReducedMotion::SetChosen(on);
    }));
}

void OptionScene::OnLanguageButton(VyrUI::UIElements::VyrButtonLanguage& tapped) {
    // Copied: the language change repaints labels, and nothing here may lose the locale.
    const Engine::LanguageLocale locale = tapped.value();
    Engine::Log::Info("New Language : " + locale.name);
    if (ApplicationManager* manager = ApplicationManager::Instance()) {
        manager->SetLanguage(locale);
        manager->SaveLanguage(locale);
    }
    // Buttons are compared by address, not by locale: with three buttons and the second tapped,
    // they get false, true, false. This also clears the mark of the language chosen before.
    for (const auto& button : _buttons)
        if (button) button->SetSelected(button.get() == &tapped, false);
}

void AboutScene::SceneStart() {
    // The product name is not translated, so it is written once here and not in ShowTexts.
    if (_title) _title->SetPlainText(Engine::Application::productName());
    ShowTexts();
    // SetText receives finished strings that do not follow the language by themselves, so
    // ShowTexts has to build them again on a change.
    _languageSubscription = Engine::LocalizeStringEvent::localization().AddSelectedLocaleChangedListener(
        Guard([this](const Engine::LanguageLocale&) { ShowTexts(); }));
}

std::string AboutScene::Text() {
    const auto& txt = ApplicationManager::txt();
    return Wording(txt.aboutText()) + "\n\n" + Wording(txt.aboutShortcuts());
}

void AboutScene::ShowTexts() {
    if (_text) _text->SetText(Text());
    // Uses the side panel's own label text, so both places show the version in the same wording.
    if (_version) _version->SetText(NoctavisVyrSidePanel::VersionLabel());
}

}  // namespace NoctavisTools
