#pragma once
// A button: a click on it (press and release over it, while interactable) calls the
// onClick listeners in the order they were added; so does Space or Return while it has
// the keyboard focus.

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    UIEvent<> onClick;

    // Does what a click does: the listeners run when the button is active and interactable.
    void Press();

    void OnPointerClick(PointerEventData& data) override;
    // Space or Return while focused: Press.
    void OnSubmit() override { Press(); }

protected:
    void OnDestroy() override;
};

}  // namespace Engine
