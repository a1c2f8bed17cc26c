#pragma once
// A favourite roll row of a fixed number of dice, chosen on a slider.

#include <cstdint>
#include <memory>

#include "app/characters/DeletableFavoriteRoll.h"
#include "vyrui/UIElements/DiceLocalizedVyrSlider.h"

namespace NoctavisTools {

class DeletableFavoriteFixedRoll : public DeletableFavoriteRoll {
public:
    std::unique_ptr<FavRollData> favRollData() const override { return GetFavFixedRollData(); }
    // The slider's value rounded to the nearest whole number.
    std::unique_ptr<FavFixedRollData> GetFavFixedRollData() const;
    // A count outside the slider's range is clamped to it.
    void SetData(const FavFixedRollData& data);
    void SetData(int32_t nbDice);

    // Editor field.
    Engine::Handle<VyrUI::UIElements::DiceLocalizedVyrSlider> _diceLocalizedVyrSlider;
};

}  // namespace NoctavisTools
