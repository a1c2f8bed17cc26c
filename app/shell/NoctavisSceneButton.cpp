/*
 * Ties a UI button to one view: a click asks the view switcher to open it, then runs the added
 * callbacks. A button with its view set in the editor is set up in Awake; one made from a template
 * can be set up by its maker through SetupButtonForScene. The mark does not follow clicks: whoever
 * watches the active view sets it.
 */
#include "app/shell/NoctavisSceneButton.h"

#include <utility>

#include "app/shell/ApplicationManager.h"
#include "app/shell/BaseSceneSelection.h"

namespace NoctavisTools {

void NoctavisSceneButton::Awake() {
    _toNotifyWhenCalled.clear();
    if (_view != BaseView::NoctavisView::Unknown) SetupButtonForScene(_view);
}

void NoctavisSceneButton::SetupButtonForScene(BaseView::NoctavisView view) {
    _view = view;
    if (_button) {
        // Setup can run more than once on the same button, and a second listener would open the
        // view twice for one click.
        _button->onClick.RemoveAllListeners();
        _button->onClick.AddListener(Engine::Guarded(*this, [this] { OnClick(); }));
    }
    if (_text) _text->SetStringReference(ApplicationManager::txt().GetSceneName(view));
    if (_icon && !IconOf(view).empty()) _icon->SetPicture(IconOf(view));
}

void NoctavisSceneButton::SetMarked(bool marked) {
    _marked = marked;
    if (_marker) _marker->SetActive(marked);
}

std::string_view NoctavisSceneButton::IconOf(BaseView::NoctavisView view) {
    using View = BaseView::NoctavisView;
    switch (view) {
        case View::CharacterList: return "pictures/icons/people.svg";
        case View::CharacterCreation: return "pictures/icons/add.svg";
        case View::V5Roll2D: return "pictures/icons/dice.svg";
        case View::Option: return "pictures/icons/language.svg";
        case View::ApplicationData: return "pictures/icons/settings.svg";
        case View::About: return "pictures/icons/about.svg";
        case View::Unknown: break;
    }
    return {};
}

int NoctavisSceneButton::AddCallback(Callback callback) {
    // Ids start at 1, so 0 stands for "nothing added" and removing it has no effect.
    if (!callback) return 0;
    const int id = _nextCallbackId++;
    _toNotifyWhenCalled.emplace_back(id, std::move(callback));
    return id;
}

void NoctavisSceneButton::RemoveCallback(int id) {
    std::erase_if(_toNotifyWhenCalled, [id](const auto& entry) { return entry.first == id; });
}

void NoctavisSceneButton::RemoveAllCallback() { _toNotifyWhenCalled.clear(); }

void NoctavisSceneButton::OnClick() {
    if (BaseSceneSelection* selection = BaseSceneSelection::instance()) selection->OpenFromShell(_view);
    // The loop runs over a copy, because a callback may add or remove callbacks; such a change
    // counts from the next click on.
    const auto callbacks = _toNotifyWhenCalled;
    for (const auto& [id, callback] : callbacks) callback();
}

}  // namespace NoctavisTools
