/*
 * Fills the side panel with one button per listed view and keeps the marks and the version label
 * up to date. Awake makes the buttons and starts a routine that writes the label once the language
 * is ready. From then on Update refreshes the marks, and a language listener rewrites the label.
 */
#include "app/shell/NoctavisVyrSidePanel.h"

#include <string>

#include "app/shell/ApplicationManager.h"
#include "app/shell/BaseSceneSelection.h"
#include "app/texts/Wordings.h"
#include "engine/services/Application.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "vyrui/Popup/VyrPopupManager.h"

namespace NoctavisTools {

void NoctavisVyrSidePanel::Awake() {
    VyrSidePanel::Awake();
    _noctavisSceneButtons.clear();
    if (_sceneButtonsParent && _noctavisSceneButtonPrefab) {
        for (const BaseView::NoctavisView view : _buttonsToSpawn) {
            Engine::Element& made = _noctavisSceneButtonPrefab(*_sceneButtonsParent);
            // Just above the spacer, so the buttons stand in list order.
            if (_sideBarBottomSpace && _sideBarBottomSpace->parent() == _sceneButtonsParent.get())
                made.SetSiblingIndex(_sideBarBottomSpace->GetSiblingIndex());
            auto* button = made.GetComponent<NoctavisSceneButton>();
            // Without a NoctavisSceneButton the made element stays in the panel, but it is not set
            // up and gets no mark.
            if (!button) continue;
            button->SetupButtonForScene(view);
            // The button runs its callbacks after asking for the view, so the panel starts to
            // close once the new view is already in place.
            button->AddCallback(Engine::Guarded(*this, [this] { SetOpenState(false); }));
            _noctavisSceneButtons.emplace_back(button);
        }
    }
    StartRoutine(VersionRoutine());
}

void NoctavisVyrSidePanel::Update() {
    const bool popupShown = VyrUI::Popup::VyrPopupManager::currentlyShownPopup();
    // If a popup seen in frame 5 is gone in frame 6, frame 6 still skips the base update, because
    // the last frame had a popup; frame 7 runs it again.
    if (!popupShown && !_popupShownLastFrame) VyrSidePanel::Update();
    _popupShownLastFrame = popupShown;
    // A closed panel keeps its old marks; they are brought up to date as soon as it opens or
    // slides.
    if (_targetOpenedState || _inTransition) MarkActiveView();
}

void NoctavisVyrSidePanel::MarkActiveView() {
    const BaseSceneSelection* selection = BaseSceneSelection::instance();
    const BaseView* active = selection ? selection->activeView() : nullptr;
    const BaseView::NoctavisView shown = active ? active->noctavisView() : BaseView::NoctavisView::Unknown;
    // SetMarked is called only where the mark differs from what it should be, so most frames
    // change nothing. A button that is gone gives a null pointer and is passed over.
    for (const auto& handle : _noctavisSceneButtons)
        if (NoctavisSceneButton* button = handle.get(); button && button->marked() != (button->view() == shown))
            button->SetMarked(!button->marked());
}

Engine::Routine NoctavisVyrSidePanel::VersionRoutine() {
    co_await Engine::NextFrame{};
    // The label's wording depends on the language, so nothing is written until the manager exists
    // and reports its language as initialised.
    co_await Engine::WaitUntil{[] {
        const ApplicationManager* manager = ApplicationManager::Instance();
        return manager && manager->initializedLanguage();
    }};
    SetVersionText();
    // Kept in a member, as a local subscription would end together with this routine.
    _languageSubscription = Engine::LocalizeStringEvent::localization().AddSelectedLocaleChangedListener(
        Engine::Guarded(*this, [this](const Engine::LanguageLocale&) { SetVersionText(); }));
}

std::string NoctavisVyrSidePanel::VersionLabel() {
    return TitleWithValue(ApplicationManager::txt().applicationVersion(), Engine::Application::version());
}

void NoctavisVyrSidePanel::SetVersionText() {
    if (_appVersionText) _appVersionText->SetText(VersionLabel());
}

}  // namespace NoctavisTools
