/*
 * Shows one view at a time and swaps it on request. SetActiveScene does the swap: it finds the
 * template, ends and destroys the old view, builds and starts the new one, then tells the
 * listeners. OpenFromShell adds the template's startFromShell step, which a direct call to
 * SetActiveScene leaves out; Initialize uses it for the start view.
 */
#include "app/shell/BaseSceneSelection.h"

#include <algorithm>
#include <string>

#include "engine/services/Log.h"

namespace NoctavisTools {

BaseSceneSelection* BaseSceneSelection::instance() {
    // Searches when none is registered, so a caller may come before Awake.
    if (!_instance) _instance = Engine::FindObjectOfType<BaseSceneSelection>();
    return _instance.get();
}

void BaseSceneSelection::Awake() {
    if (!_instance) _instance = this;
}

void BaseSceneSelection::OnDestroy() {
    // A second switcher that goes away leaves the registered one in place.
    if (_instance.get() == this) _instance.Reset();
}

void BaseSceneSelection::Initialize() { OpenFromShell(_startView); }

BaseView* BaseSceneSelection::OpenFromShell(BaseView::NoctavisView viewType) {
    Engine::Handle<BaseView> view = SetActiveScene(viewType);
    if (!view) return nullptr;
    for (const ViewPrefab& prefab : _baseViewsPrefabs)
        if (prefab.noctavisView == viewType) {
            if (prefab.startFromShell) prefab.startFromShell(*view);
            break;
        }
    return view.get();
}

BaseView* BaseSceneSelection::SetActiveScene(BaseView::NoctavisView viewType) {
    using View = BaseView::NoctavisView;
    if (viewType == View::Unknown) return nullptr;
    BaseView* active = _activeView.get();
    // Null also means already shown, so OpenFromShell does not repeat its extra step.
    if (active && active->noctavisView() == viewType) return nullptr;
    // Looked up before the shown view goes: a request that cannot be met leaves it as it is.
    const auto prefab = std::find_if(_baseViewsPrefabs.begin(), _baseViewsPrefabs.end(), [viewType](const auto& p) {
        return p.noctavisView == viewType && p.build;
    });
    if (prefab == _baseViewsPrefabs.end()) {
        Engine::Log::Error("No template for view " + std::to_string(static_cast<int>(viewType)));
        return nullptr;
    }
    if (active) {
        active->SceneEnd();
        // At once, so two views never exist together; its routines stop and callbacks
        // guarded by it do nothing from now on.
        _activeView.Reset();
        Engine::DestroyImmediate(active->element());
    }
    Engine::Element& parent = _viewParent ? *_viewParent : element();
    Engine::Element& made = prefab->build(parent);
    BaseView* view = made.GetComponent<BaseView>();
    if (!view) {
        Engine::Log::Error("The template of view " + std::to_string(static_cast<int>(viewType)) + " made no view");
        Engine::DestroyImmediate(made);
        return nullptr;
    }
    _activeView = view;
    view->SceneStart();
    // A listener may switch views again; the handle then gives null instead of a pointer to a
    // destroyed view.
    Engine::Handle<BaseView> shown = view;
    _viewChanged.Invoke(viewType);
    return shown.get();
}

}  // namespace NoctavisTools
