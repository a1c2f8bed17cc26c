#pragma once
// One button of a character tab: it clears the choices, or, when they are all at their
// defaults, opens the favourite rolls.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/LocalizeStringEvent.h"

namespace NoctavisTools {

class ResetAndFavoriteRollButton : public Engine::Component {
public:
    // A click calls back with isFavoriteRool.
    void Initialize(std::function<void(bool)> onResetAndFavoriteButton);
    // Shows favoriteRolls when true, resetAllValues when false.
    void SetFavoriteState(bool isFavoriteRoll);
    void SetInteractibleState(bool interactible);
    bool isFavoriteRool() const { return _isFavoriteRoll; }

    // Editor fields.
    Engine::Handle<Engine::Button> _resetButton;
    Engine::Handle<Engine::LocalizeStringEvent> _resetButtonText;

protected:
    void OnDestroy() override;

private:
    std::function<void(bool)> _onResetAndFavoriteButton;
    bool _interactible = true;
    bool _isFavoriteRoll = false;
    Engine::ListenerId _clickListener = 0;
};

}  // namespace NoctavisTools
