#pragma once
// A button with a caption and an ordered list of click callbacks, so that screens never
// talk to the toolkit's button directly. The list exists from Initialize on: a view that
// was never initialised ignores clicks.

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/services/LocalizedText.h"
#include "engine/ui/UIEvent.h"
#include "vyrui/UIElements/ButtonListener.h"

namespace Engine {
class Button;
class Label;
class LocalizeStringEvent;
}  // namespace Engine

namespace VyrUI::UIElements {

class SimpleButtonView : public Engine::Component {
public:
    using Callback = Engine::UIEvent<>::Callback;

    // Editor fields.
    Engine::Handle<Engine::Label> _text;
    Engine::Handle<Engine::Button> _button;

    // Writes `text` (when given, an empty one too), starts a new callback list with
    // `callback` (when given) and listens to the button. Meant to run once.
    void Initialize(const std::optional<std::string>& text, Callback callback);
    virtual void SetText(const std::string& text);
    void SetInteractible(bool interactible);

    // 0 (and a warning) before Initialize.
    Engine::ListenerId AddListener(Callback callback);
    void RemoveListener(Engine::ListenerId callback);
    void RemoveAllListener();
    // Does what a click does.
    void SimulateClick();

protected:
    // Calls the callbacks in the order they were added.
    void OnClick();
    void OnDestroy() override;

    std::optional<Engine::UIEvent<>> _callback;

private:
    ButtonListener _clickListener;
};

class LocalizedSimpleButtonView : public SimpleButtonView {
public:
    // Editor field: the binder on the caption.
    Engine::Handle<Engine::LocalizeStringEvent> _localizeTitle;

    using SimpleButtonView::Initialize;
    // An empty `localizedText` leaves the caption as it is.
    void Initialize(const Engine::LocalizedText& localizedText, Callback callback);
    // A plain caption: the binder is switched off, so language changes leave it.
    void SetText(const std::string& title) override;
    // A localised caption that follows the language from now on.
    void SetLocalizedTitle(const Engine::LocalizedText& localizedText);
};

}  // namespace VyrUI::UIElements
