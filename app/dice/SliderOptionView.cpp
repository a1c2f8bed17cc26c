#include "app/dice/SliderOptionView.h"

#include "app/shell/ApplicationManager.h"

namespace NoctavisTools {

DiceData ApplicationDiceData() {
    ApplicationManager* app = ApplicationManager::Instance();
    if (app && app->gameDataManager) return app->gameDataManager->GetApplicationDiceData();
    return DiceData::GetDefaultCustom();
}

DiceData SliderOptionView::diceData() const { return ApplicationDiceData(); }

void SliderOptionView::Initialize(IRollDataProvider::RollDataCallback callback) {
    OptionView::Initialize(std::move(callback));
    if (Engine::Slider* slider = _diceSlider.get()) {
        _diceNumber = RoundSliderValue(slider->value());
        _diceListener = slider->onValueChanged.AddListener(Engine::Guarded(*this, [this](float v) { OnDiceChanged(v); }));
    }
    if (Engine::Slider* slider = _hungerSlider.get()) {
        _hungerNumber = RoundSliderValue(slider->value());
        _hungerListener =
            slider->onValueChanged.AddListener(Engine::Guarded(*this, [this](float v) { OnHungerChanged(v); }));
    }
}

void SliderOptionView::SetLockState(bool locked) {
    OptionView::SetLockState(locked);
    if (Engine::Slider* slider = _diceSlider.get()) slider->SetInteractable(!locked);
    if (Engine::Slider* slider = _hungerSlider.get()) slider->SetInteractable(!locked);
}

void SliderOptionView::OnDiceChanged(float value) {
    const int32_t number = RoundSliderValue(value);
    if (number == _diceNumber) return;
    _diceNumber = number;
    NotifyChange();
}

void SliderOptionView::OnHungerChanged(float value) {
    const int32_t number = RoundSliderValue(value);
    if (number == _hungerNumber) return;
    _hungerNumber = number;
    NotifyChange();
}

void SliderOptionView::OnDestroy() {
    if (Engine::Slider* slider = _diceSlider.get()) slider->onValueChanged.RemoveListener(_diceListener);
    if (Engine::Slider* slider = _hungerSlider.get()) slider->onValueChanged.RemoveListener(_hungerListener);
}

}  // namespace NoctavisTools
