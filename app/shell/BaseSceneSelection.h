#pragma once
// The view switcher: shows exactly one view at a time, made from its template inside
// the view container, and removes the previous one.

#include <functional>
#include <vector>

#include "app/shell/BaseView.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "engine/services/ListenerList.h"

namespace NoctavisTools {

class BaseSceneSelection : public Engine::Component {
public:
    // A view template and the identifier of the view it makes. `startFromShell` runs on a
    // view the shell opens itself (the start view, a side-panel button), after SceneStart:
    // the character editor starts there as the editor of a new character. None: only shown.
    struct ViewPrefab {
        BaseView::NoctavisView noctavisView = BaseView::NoctavisView::Unknown;
        Engine::Template build;
        std::function<void(BaseView&)> startFromShell = nullptr;
    };

    // The switcher of the screen: the known one, else the first one found (then kept).
    static BaseSceneSelection* instance();

    // Opens the start view (OpenFromShell).
    void Initialize();
    // Shows the view of that type; nothing (and no change) for Unknown, for the view
    // already shown and for a type without a template.
    BaseView* SetActiveScene(BaseView::NoctavisView viewType);
    // SetActiveScene, then the template's startFromShell on the view made.
    BaseView* OpenFromShell(BaseView::NoctavisView viewType);
    BaseView* activeView() const { return _activeView.get(); }

    using ViewListeners = Engine::ListenerList<BaseView::NoctavisView>;
    // Called with the view's identifier each time another view is shown, after its SceneStart.
    [[nodiscard]] ViewListeners::Subscription AddViewChangedListener(ViewListeners::Callback callback) {
        return _viewChanged.Add(std::move(callback));
    }

    // Editor fields.
    Engine::Handle<Engine::Element> _viewParent;  // none: the switcher's own element
    BaseView::NoctavisView _startView = BaseView::NoctavisView::V5Roll2D;
    std::vector<ViewPrefab> _baseViewsPrefabs;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline Engine::Handle<BaseSceneSelection> _instance;
    Engine::Handle<BaseView> _activeView;
    ViewListeners _viewChanged;
};

}  // namespace NoctavisTools
