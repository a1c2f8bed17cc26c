#pragma once
// The roll history on the roll screen: its button, or the H key (RollKeyboard), opens a panel listing the rolls kept, newest first,
// each with its rerolls under it. The panel's clear answer asks for a confirmation, then
// empties the history; either way the panel comes back.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace NoctavisTools {

class RollHistoryPanel : public Engine::Component {
public:
    // Editor field: the button that opens the panel.
    Engine::Handle<Engine::Button> _button;

    void Show();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void AskClear();

    Engine::ListenerId _clickListener = 0;
};

}  // namespace NoctavisTools
