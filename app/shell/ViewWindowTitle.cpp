/*
 * Sets the window title to the product name and the active view's name whenever the view or the
 * locale changes. Awake only subscribes; both listeners lead to ShowTitle, which reads the view
 * and the texts afresh, so neither event's argument is used.
 */
#include "app/shell/ViewWindowTitle.h"

#include "app/shell/ApplicationManager.h"
#include "app/texts/Wordings.h"
#include "engine/core/Screen.h"
#include "engine/services/Application.h"
#include "engine/ui/LocalizeStringEvent.h"

namespace NoctavisTools {

void ViewWindowTitle::Awake() {
    if (_selection)
        _viewSubscription =
            _selection->AddViewChangedListener(Engine::Guarded(*this, [this](BaseView::NoctavisView) { ShowTitle(); }));
    _languageSubscription = Engine::LocalizeStringEvent::localization().AddSelectedLocaleChangedListener(
        Engine::Guarded(*this, [this](const Engine::LanguageLocale&) { ShowTitle(); }));
}

void ViewWindowTitle::ShowTitle() {
    // Null both without a switcher and while the switcher has no active view.
    const BaseView* view = _selection ? _selection->activeView() : nullptr;
    if (!view) return;  // before the start view: the window keeps the app's name
    const auto& txt = ApplicationManager::txt();
    Engine::Screen::SetTitle(
        Wording(txt.windowTitle(), {Engine::Application::productName(), Wording(txt.GetSceneName(view->noctavisView()))}));
}

}  // namespace NoctavisTools
