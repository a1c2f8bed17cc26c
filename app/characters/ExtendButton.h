#pragma once
// A two-state button that unfolds and folds a part of a form: its picture shows the
// state, and the controlled element is visible exactly while extended.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/draw/Picture.h"
#include "vyrui/UIElements/ButtonListener.h"

namespace Engine {
class Button;
class Element;
class Image;
}  // namespace Engine

namespace NoctavisTools {

class ExtendButton : public Engine::Component {
public:
    using Callback = std::function<void(bool extended)>;

    // Editor fields. _extendSprite is shown while extended, _shrinkSprite while folded.
    Engine::Handle<Engine::Button> _extendButton;
    Engine::Handle<Engine::Image> _extendButtonImage;
    Engine::Picture _extendSprite;
    Engine::Picture _shrinkSprite;
    Engine::Handle<Engine::Element> _controlledTransform;

    bool extended() const { return _isExtended; }
    // Keeps the callback (told the new state after each click) and applies the state.
    void Initialize(bool isExtended, Callback callback);
    // None: the button only shows its state.
    void SetControlledTransform(Engine::Element* element);
    void SetExtendedState(bool state);

protected:
    void OnDestroy() override;

private:
    void OnExtentButton();

    bool _isExtended = false;
    Callback _onExtendButton;
    VyrUI::UIElements::ButtonListener _clickListener;
};

}  // namespace NoctavisTools
