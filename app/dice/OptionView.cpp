#include "app/dice/OptionView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/shell/ApplicationManager.h"
#include "app/texts/Wordings.h"

namespace NoctavisTools {

void OptionView::NotifyChange() {
    if (_onOptionChanged) _onOptionChanged(GetRollData());
}

void OptionView::SetCountFromSlider(int32_t& count, float value) {
    const int32_t rounded = RoundSliderValue(value);
    if (rounded == count) return;
    count = rounded;
    NotifyChange();
}

int32_t RoundSliderValue(float value) {
    if (!std::isfinite(value)) return 0;
    const double rounded = std::nearbyint(static_cast<double>(value));  // the default mode rounds halves to even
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
    return Wording(txt.hungerBeyondPool(), {title, std::to_string(std::max(pool, 0))});
}

}  // namespace NoctavisTools
