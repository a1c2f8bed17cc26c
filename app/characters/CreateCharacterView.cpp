/*
 * Wires the tile's button to a stored callback and colours the icon; a repeated Initialize
 * replaces both the callback and the click listener.
 */
#include "app/characters/CreateCharacterView.h"

#include <utility>

#include "app/shell/ApplicationManager.h"

namespace NoctavisTools {

void CreateCharacterView::Initialize(Callback callback) {
    _callback = std::move(callback);
    if (Engine::Button* button = _button.get()) {
        // Drops the listener of an earlier call, so one click still runs the callback once.
        button->onClick.RemoveListener(_clickListener);
        _clickListener = button->onClick.AddListener(Engine::Guarded(*this, [this] { OnButtonClick(); }));
    }
    const ApplicationManager* manager = ApplicationManager::Instance();
    if (manager && manager->gameDataManager) SetIconColor(manager->gameDataManager->GetApplicationCharacterColor());
}

void CreateCharacterView::OnButtonClick() {
    if (_callback) _callback();
}

}  // namespace NoctavisTools
