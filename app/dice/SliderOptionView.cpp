/*
 * Keeps two whole-number counts in step with two sliders and shows them in the sliders' titles. A
 * slider's listener calls OnSliderChanged, which updates the matching count and then redraws both
 * titles, because the hunger title is built from both counts. Initialize reads the starting counts
 * and subscribes, and OnDestroy undoes that. A missing slider is skipped at every step.
 */
#include "app/dice/SliderOptionView.h"

#include "app/shell/ApplicationManager.h"
#include "engine/ui/LocalizeStringEvent.h"

namespace NoctavisTools {

DiceData ApplicationDiceData() {
    ApplicationManager* app = ApplicationManager::Instance();
    if (app && app->gameDataManager) return app->gameDataManager->GetApplicationDiceData();
    return DiceData::GetDefaultCustom();
}

DiceData SliderOptionView::diceData() const { return ApplicationDiceData(); }

void SliderOptionView::Initialize(IRollDataProvider::RollDataCallback callback) {
    OptionView::Initialize(std::move(callback));
    if (auto* slider = _diceSlider.get()) {
        _diceNumber = RoundSliderValue(slider->sliderValue());
        _diceListener =
            slider->AddListener(Engine::Guarded(*this, [this](float v) { OnSliderChanged(_diceNumber, v); }));
    }
    if (auto* slider = _hungerSlider.get()) {
        _hungerNumber = RoundSliderValue(slider->sliderValue());
        _hungerListener =
            slider->AddListener(Engine::Guarded(*this, [this](float v) { OnSliderChanged(_hungerNumber, v); }));
    }
    // The titles are put together here from the current wording, so a language change has to build
    // them again.
    _localeSubscription = Engine::LocalizeStringEvent::localization().AddSelectedLocaleChangedListener(
        Engine::Guarded(*this, [this](const Engine::LanguageLocale&) { ShowCounts(); }));
    ShowCounts();
}

// The count arrives by reference to the member, so one handler serves both sliders.
void SliderOptionView::OnSliderChanged(int32_t& count, float value) {
    SetCountFromSlider(count, value);
    ShowCounts();
}

void SliderOptionView::ShowCounts() {
    const auto& txt = ApplicationManager::txt();
    if (auto* slider = _diceSlider.get()) slider->SetTitle(CountTitle(txt.diceNumber(), _diceNumber));
    if (auto* slider = _hungerSlider.get()) slider->SetTitle(HungerTitle(_hungerNumber, _diceNumber));
}

void SliderOptionView::SetLockState(bool locked) {
    OptionView::SetLockState(locked);
    if (auto* slider = _diceSlider.get()) slider->SetSliderInteractible(!locked);
    if (auto* slider = _hungerSlider.get()) slider->SetSliderInteractible(!locked);
}

// The null and the empty braces stand where this view has nothing to remember; Restore reads back
// only dice, hunger and difficulty.
OptionViewMemory SliderOptionView::Memory() const { return {nullptr, _diceNumber, _hungerNumber, {}, difficulty()}; }

void SliderOptionView::Restore(const OptionViewMemory& memory) {
    // Writes the sliders and not the counts, which follow through the listeners, so Initialize has
    // to run first.
    if (auto* slider = _diceSlider.get()) slider->SetSliderValue(static_cast<float>(memory.dice));
    if (auto* slider = _hungerSlider.get()) slider->SetSliderValue(static_cast<float>(memory.hunger));
    SetDifficulty(memory.difficulty);
}

void SliderOptionView::OnDestroy() {
    OptionView::OnDestroy();
    _localeSubscription = {};
    if (auto* slider = _diceSlider.get()) slider->RemoveListener(_diceListener);
    if (auto* slider = _hungerSlider.get()) slider->RemoveListener(_hungerListener);
}

}  // namespace NoctavisTools
