#pragma once
// A side-panel button that opens one view, labelled with the view's name.

#include <functional>
#include <string_view>
#include <vector>

#include "app/shell/BaseView.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizeStringEvent.h"

namespace NoctavisTools {

class NoctavisSceneButton : public Engine::Component {
public:
    using Callback = std::function<void()>;

    BaseView::NoctavisView view() const { return _view; }

    // Takes over the button's clicks and shows the view's name.
    void SetupButtonForScene(BaseView::NoctavisView view);
    // Callbacks run in order after each click, also when the view was already shown.
    // Callbacks cannot be compared, so each one added is named by the id AddCallback gives.
    int AddCallback(Callback callback);
    void RemoveCallback(int id);
    void RemoveAllCallback();

    // Shows the marker of the view on screen (nothing without a marker).
    void SetMarked(bool marked);
    bool marked() const { return _marked; }

    // Editor fields.
    BaseView::NoctavisView _view = BaseView::NoctavisView::Unknown;
    Engine::Handle<Engine::Button> _button;
    Engine::Handle<Engine::LocalizeStringEvent> _text;
    Engine::Handle<Engine::Image> _icon;  // none: the button shows no picture
    Engine::Handle<Engine::Element> _marker;  // shown while its view is on screen

    // The picture of a view's button (assets/pictures/icons), empty for Unknown.
    static std::string_view IconOf(BaseView::NoctavisView view);

protected:
    void Awake() override;

private:
    void OnClick();

    std::vector<std::pair<int, Callback>> _toNotifyWhenCalled;
    int _nextCallbackId = 1;
    bool _marked = false;
};

}  // namespace NoctavisTools
