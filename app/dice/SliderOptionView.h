#pragma once
// The free-roll view: one slider for the pool size and one for the hunger dice.

#include "app/dice/OptionView.h"
#include "engine/core/Handle.h"
#include "vyrui/UIElements/VyrSlider.h"

namespace NoctavisTools {

class SliderOptionView : public OptionView {
public:
    // The settings' default dice colours; never clan symbols.
    DiceData diceData() const override;
    OverridingSprites overridingSprites() const override { return _overridingSprites; }
    void Initialize(IRollDataProvider::RollDataCallback callback) override;
    void SetLockState(bool locked) override;

    // Editor fields.
    Engine::Handle<VyrUI::UIElements::LocalizedVyrSlider> _diceSlider;
    Engine::Handle<VyrUI::UIElements::LocalizedVyrSlider> _hungerSlider;

protected:
    void OnDestroy() override;

private:
    OverridingSprites _overridingSprites;
    Engine::ListenerId _diceListener = 0;
    Engine::ListenerId _hungerListener = 0;
};

// The settings' default dice colours, or the built-in ones when no store is reachable.
DiceData ApplicationDiceData();

}  // namespace NoctavisTools
