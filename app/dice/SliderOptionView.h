#pragma once
// The free-roll view: one slider for the pool size and one for the hunger dice, each
// titled with its wording and its count ("Number of dice: 5") in the current language.

#include "app/dice/OptionView.h"
#include "engine/core/Handle.h"
#include "engine/services/Localization.h"
#include "vyrui/UIElements/VyrSlider.h"

namespace NoctavisTools {

class SliderOptionView : public OptionView {
public:
    // The settings' default dice colours; never clan symbols.
    DiceData diceData() const override;
    OverridingSprites overridingSprites() const override { return _overridingSprites; }
    void Initialize(IRollDataProvider::RollDataCallback callback) override;
    void SetLockState(bool locked) override;
    OptionViewMemory Memory() const override;
    void Restore(const OptionViewMemory& memory) override;

    // Editor fields.
    Engine::Handle<VyrUI::UIElements::LocalizedVyrSlider> _diceSlider;
    Engine::Handle<VyrUI::UIElements::LocalizedVyrSlider> _hungerSlider;

protected:
    void OnDestroy() override;

private:
    void OnSliderChanged(int32_t& count, float value);
    void ShowCounts();

    OverridingSprites _overridingSprites;
    Engine::ListenerId _diceListener = 0;
    Engine::ListenerId _hungerListener = 0;
    Engine::Localization::Subscription _localeSubscription;
};

// The settings' default dice colours, or the built-in ones when no store is reachable.
DiceData ApplicationDiceData();

}  // namespace NoctavisTools
