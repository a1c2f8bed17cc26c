/*
 * Keeps one option view's difficulty, slider and titles in step and reports pool changes to a
 * callback. The stored difficulty is an integer in which 0 means none, and slider moves pass
 * through OnDifficultySlider, which rounds, stores, retitles and then tells the listener. Pool
 * counts go through SetCountFromSlider, which ends in NotifyChange. The free functions at the end
 * do the rounding and build the titles.
 */
#include "app/dice/OptionView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/shell/ApplicationManager.h"
#include "app/texts/Wordings.h"
#include "engine/ui/LocalizeStringEvent.h"

namespace NoctavisTools {

void OptionView::Initialize(IRollDataProvider::RollDataCallback callback) {
    _onOptionChanged = std::move(callback);
    if (auto* slider = _difficultySlider.get()) {
        // The start value is stored straight from the slider before the listener is added, so the
        // difficulty listener is not called for it.
        _difficulty = std::clamp(RoundSliderValue(slider->sliderValue()), 0, MAX_DIFFICULTY);
        _difficultyListener =
            slider->AddListener(Engine::Guarded(*this, [this](float v) { OnDifficultySlider(v); }));
    }
    _difficultyLocale = Engine::LocalizeStringEvent::localization().AddSelectedLocaleChangedListener(
        Engine::Guarded(*this, [this](const Engine::LanguageLocale&) { ShowDifficulty(); }));
    ShowDifficulty();
}

void OptionView::SetLockState(bool locked) {
    _isLocked = locked;
    if (auto* slider = _difficultySlider.get()) slider->SetSliderInteractible(!locked);
}

std::optional<int32_t> OptionView::difficulty() const {
    return _difficulty > 0 ? std::optional<int32_t>(_difficulty) : std::nullopt;
}

void OptionView::SetDifficulty(std::optional<int32_t> difficulty) {
    // An out-of-range value becomes none here, so 11 gives 0, whereas OnDifficultySlider clamps a
    // slider's 11 to the maximum. With a slider, the field is set through the listener added in
    // Initialize.
    const int32_t value = difficulty && *difficulty > 0 && *difficulty <= MAX_DIFFICULTY ? *difficulty : 0;
    if (auto* slider = _difficultySlider.get()) slider->SetSliderValue(static_cast<float>(value));
    else OnDifficultySlider(static_cast<float>(value));
}

void OptionView::OnDifficultySlider(float value) {
    const int32_t rounded = std::clamp(RoundSliderValue(value), 0, MAX_DIFFICULTY);
    // Slider moves within the same rounded value stop here: with 4 stored, 4.3 neither retitles
    // nor notifies.
    if (rounded == _difficulty) return;
    _difficulty = rounded;
    ShowDifficulty();
    if (_onDifficultyChanged) _onDifficultyChanged();
}

void OptionView::ShowDifficulty() {
    if (auto* slider = _difficultySlider.get()) slider->SetTitle(DifficultyTitle(difficulty()));
}

void OptionView::OnDestroy() {
    _difficultyLocale = {};
    if (auto* slider = _difficultySlider.get()) slider->RemoveListener(_difficultyListener);
}

void OptionView::NotifyChange() {
    if (_onOptionChanged) _onOptionChanged(GetRollData());
}

void OptionView::SetCountFromSlider(int32_t& count, float value) {
    const int32_t rounded = RoundSliderValue(value);
    if (rounded == count) return;
    // The count must be stored before NotifyChange, because GetRollData builds the reported pool
    // from the fields.
    count = rounded;
    NotifyChange();
}

int32_t RoundSliderValue(float value) {
    // NaN and infinities have no integer value, so they count as 0.
    if (!std::isfinite(value)) return 0;
    const double rounded = std::nearbyint(static_cast<double>(value));  // the default mode rounds halves to even
    // Casting an out-of-range value to int32_t is undefined, so both ends are cut first; double
    // represents the limits exactly, which float does not for the maximum. In range, 2.5 gives 2
    // and 3.5 gives 4.
    if (rounded <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    if (rounded >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(rounded);
}

std::string CountTitle(const Engine::LocalizedText& wording, int32_t count) {
    return TitleWithValue(wording, std::to_string(count));
}

std::string HungerTitle(int32_t hunger, int32_t pool) {
    const auto& txt = ApplicationManager::txt();
    const std::string title = CountTitle(txt.hungerDice(), hunger);
    if (hunger <= pool) return title;
    // The plain title becomes the first argument of the longer wording, and a negative pool is
    // shown as 0.
    return Wording(txt.hungerBeyondPool(), {title, std::to_string(std::max(pool, 0))});
}

std::string DifficultyTitle(std::optional<int32_t> difficulty) {
    const auto& txt = ApplicationManager::txt();
    return TitleWithValue(txt.difficulty(), difficulty ? std::to_string(*difficulty) : Wording(txt.difficultyNone()));
}

}  // namespace NoctavisTools
