#pragma once
// One answer button on screen: shows an answer's caption and, when its toolkit button
// is clicked, hands the answer to the popup's click callback.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/UIEvent.h"
#include "vyrui/Popup/VyrButtonData.h"
#include "vyrui/UIElements/ButtonListener.h"

namespace Engine {
class Button;
class Label;
class LocalizeStringEvent;
}  // namespace Engine

namespace VyrUI::Popup {

class VyrButton : public Engine::Component {
public:
    using ClickCallback = std::function<void(const VyrButtonData& answer)>;

    // Editor fields; the label may be absent.
    Engine::Handle<Engine::Button> _button;
    Engine::Handle<Engine::Label> _text;

    // The button's interactable flag.
    bool interactible() const;
    // Keeps the callback and the answer, shows the answer's caption when it has one and
    // listens to the button. `interactible` is not applied: the popup decides.
    virtual void Initialize(ClickCallback onClick, VyrButtonDataPtr vyrButtonData, bool interactible);
    virtual void SetText(const std::string& text);
    void SetInteractible(bool value);
    // What a tap on the button does.
    void OnClick();

    const VyrButtonData* vyrButtonData() const { return _vyrButtonData.get(); }

protected:
    void OnDestroy() override;

    ClickCallback _onClick;
    VyrButtonDataPtr _vyrButtonData;

private:
    UIElements::ButtonListener _clickListener;
};

}  // namespace VyrUI::Popup

namespace VyrUI::Popup::Localized {

class LocalizedVyrButton : public VyrButton {
public:
    // Editor field: the binder on the caption.
    Engine::Handle<Engine::LocalizeStringEvent> _localizeTitle;

    // A localised answer's caption is set through the binder first.
    void Initialize(ClickCallback onClick, VyrButtonDataPtr vyrButtonData, bool interactible) override;
    void SetText(const std::string& text) override;
    void SetLocalizedTitle(const Engine::LocalizedText& localizedText);
};

}  // namespace VyrUI::Popup::Localized
