#include "app/shell/BaseSceneSelection.h"

#include <string>

#include "engine/services/Log.h"

namespace NoctavisTools {

BaseSceneSelection* BaseSceneSelection::instance() {
    if (!_instance) _instance = Engine::FindObjectOfType<BaseSceneSelection>();
    return _instance.get();
}

void BaseSceneSelection::Awake() {
    if (!_instance) _instance = this;
}

void BaseSceneSelection::OnDestroy() {
    if (_instance.get() == this) _instance.Reset();
}

void BaseSceneSelection::Initialize() {
    // The character editor starts itself as the editor of a new character once it exists;
    // until then the view made for it is only shown.
    SetActiveScene(_startView);
}

BaseView* BaseSceneSelection::SetActiveScene(BaseView::NoctavisView viewType) {
    using View = BaseView::NoctavisView;
    if (viewType == View::Unknown) return nullptr;
    if (BaseView* active = _activeView.get()) {
        if (active->noctavisView() == viewType) return nullptr;
        active->SceneEnd();
        // At once, so two views never exist together; its routines stop and callbacks
        // guarded by it do nothing from now on.
        _activeView.Reset();
        Engine::DestroyImmediate(active->element());
    }
    for (const ViewPrefab& prefab : _baseViewsPrefabs) {
        if (prefab.noctavisView != viewType || !prefab.build) continue;
        Engine::Element& parent = _viewParent ? *_viewParent : element();
        Engine::Element& made = prefab.build(parent);
        BaseView* view = made.GetComponent<BaseView>();
        if (!view) {
            Engine::Log::Error("The template of view " + std::to_string(static_cast<int>(viewType)) +
                               " made no view");
            Engine::DestroyImmediate(made);
            return nullptr;
        }
        _activeView = view;
        view->SceneStart();
        return view;
    }
    Engine::Log::Error("No template for view " + std::to_string(static_cast<int>(viewType)));
    return nullptr;
}

}  // namespace NoctavisTools
