#pragma once
// The top bar: its button opens the side panel.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "vyrui/UIElements/VyrSidePanel.h"

namespace NoctavisTools {

class ApplicationTopPanel : public Engine::Component {
public:
    // Editor fields.
    Engine::Handle<Engine::Button> _openPanel;
    Engine::Handle<VyrUI::UIElements::VyrSidePanel> _vyrSidePanel;

protected:
    void Start() override;
};

}  // namespace NoctavisTools
