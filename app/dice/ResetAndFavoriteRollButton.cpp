/*
 * Runs a single button whose wording and click result both follow one flag, _isFavoriteRoll.
 * Initialize connects the click and shows the reset wording whatever the flag holds, so
 * SetFavoriteState has to come after it to show the other wording.
 */
#include "app/dice/ResetAndFavoriteRollButton.h"

#include "app/shell/ApplicationManager.h"

namespace NoctavisTools {

void ResetAndFavoriteRollButton::Initialize(std::function<void(bool)> onResetAndFavoriteButton) {
    _onResetAndFavoriteButton = std::move(onResetAndFavoriteButton);
    if (Engine::LocalizeStringEvent* text = _resetButtonText.get())
        text->SetStringReference(ApplicationManager::txt().resetAllValues());
    if (Engine::Button* button = _resetButton.get()) {
        // Replacing the listener lets Initialize run again without a click calling back twice. The
        // flag is read at click time, so later SetFavoriteState calls need no reconnection.
        button->onClick.RemoveListener(_clickListener);
        _clickListener = button->onClick.AddListener(Engine::Guarded(*this, [this] {
            if (_onResetAndFavoriteButton) _onResetAndFavoriteButton(_isFavoriteRoll);
        }));
    }
}

void ResetAndFavoriteRollButton::SetFavoriteState(bool isFavoriteRoll) {
    _isFavoriteRoll = isFavoriteRoll;
    const auto& txt = ApplicationManager::txt();
    if (Engine::LocalizeStringEvent* text = _resetButtonText.get())
        text->SetStringReference(isFavoriteRoll ? txt.favoriteRolls() : txt.resetAllValues());
}

void ResetAndFavoriteRollButton::SetInteractibleState(bool interactible) {
    _interactible = interactible;
    if (Engine::Button* button = _resetButton.get()) button->SetInteractable(interactible);
}

void ResetAndFavoriteRollButton::OnDestroy() {
    if (Engine::Button* button = _resetButton.get()) button->onClick.RemoveListener(_clickListener);
}

}  // namespace NoctavisTools
