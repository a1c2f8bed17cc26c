#pragma once
// Makes the <link="…"> spans of the rich-text label on its element clickable. A click
// is logged with the link under it; a link whose identifier is a web address (http: or
// https:) is opened with the desktop's opener, any other is logged and left alone.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Label.h"

namespace VyrSpace::Text {

class VyrHyperlinks : public Engine::Component, public Engine::IPointerClickHandler {
public:
    void OnPointerClick(Engine::PointerEventData& eventData) override;

    // Whether the identifier is an http: or https: address (the scheme in any case).
    static bool IsWebAddress(std::string_view identifier);

protected:
    // Takes the label and makes it a raycast target, so that it receives clicks.
    void Awake() override;

private:
    Engine::Handle<Engine::Label> _text;
};

}  // namespace VyrSpace::Text
