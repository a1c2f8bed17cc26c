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
        _button->onClick.RemoveAllListeners();
        _button->onClick.AddListener(Engine::Guarded(*this, [this] { OnClick(); }));
    }
    if (_text) _text->SetStringReference(ApplicationManager::txt().GetSceneName(view));
}

int NoctavisSceneButton::AddCallback(Callback callback) {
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
    if (BaseSceneSelection* selection = BaseSceneSelection::instance()) selection->SetActiveScene(_view);
    // The character editor starts as the editor of a new character once it exists.
    const auto callbacks = _toNotifyWhenCalled;
    for (const auto& [id, callback] : callbacks) callback();
}

}  // namespace NoctavisTools
