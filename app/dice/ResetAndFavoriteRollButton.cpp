#include "app/dice/ResetAndFavoriteRollButton.h"

#include "app/dice/RollAssets.h"

namespace NoctavisTools {

void ResetAndFavoriteRollButton::Initialize(std::function<void(bool)> onResetAndFavoriteButton) {
    _onResetAndFavoriteButton = std::move(onResetAndFavoriteButton);
    if (Engine::LocalizeStringEvent* text = _resetButtonText.get()) text->SetStringReference(UITexts().resetAllValues());
    if (Engine::Button* button = _resetButton.get()) {
        button->onClick.RemoveListener(_clickListener);
        _clickListener = button->onClick.AddListener(Engine::Guarded(*this, [this] {
            if (_onResetAndFavoriteButton) _onResetAndFavoriteButton(_isFavoriteRoll);
        }));
    }
}

void ResetAndFavoriteRollButton::SetFavoriteState(bool isFavoriteRoll) {
    _isFavoriteRoll = isFavoriteRoll;
    if (Engine::LocalizeStringEvent* text = _resetButtonText.get())
        text->SetStringReference(isFavoriteRoll ? UITexts().favoriteRolls() : UITexts().resetAllValues());
}

void ResetAndFavoriteRollButton::SetInteractibleState(bool interactible) {
    _interactible = interactible;
    if (Engine::Button* button = _resetButton.get()) button->SetInteractable(interactible);
}

void ResetAndFavoriteRollButton::OnDestroy() {
    if (Engine::Button* button = _resetButton.get()) button->onClick.RemoveListener(_clickListener);
}

}  // namespace NoctavisTools
