/*
 * Makes the bar's button open the side panel; without a button nothing is wired.
 */
#include "app/shell/ApplicationTopPanel.h"

namespace NoctavisTools {

void ApplicationTopPanel::Start() {
    if (!_openPanel) return;
    _openPanel->onClick.AddListener(Engine::Guarded(*this, [this] {
        if (_vyrSidePanel) _vyrSidePanel->SetOpenState(true);
    }));
}

}  // namespace NoctavisTools
