/*
 * Converts between a slider position and a fixed-roll record, building a new record on each read.
 */
#include "app/characters/DeletableFavoriteFixedRoll.h"

#include <cmath>

namespace NoctavisTools {

std::unique_ptr<FavFixedRollData> DeletableFavoriteFixedRoll::GetFavFixedRollData() const {
    // Without a slider the count is 0. Rounding turns 2.6 into 3, where a plain cast would give 2.
    const float value = _diceLocalizedVyrSlider ? _diceLocalizedVyrSlider->sliderValue() : 0.f;
    return std::make_unique<FavFixedRollData>(static_cast<int32_t>(std::lround(value)));
}

void DeletableFavoriteFixedRoll::SetData(const FavFixedRollData& data) { SetData(data.nbDices); }

void DeletableFavoriteFixedRoll::SetData(int32_t nbDice) {
    // The slider clamps to its range.
    if (auto* slider = _diceLocalizedVyrSlider.get()) slider->SetSliderValue(static_cast<float>(nbDice));
}

}  // namespace NoctavisTools
