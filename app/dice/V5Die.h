#pragma once
// One rolled V5 die as the rules see it: its kind and its value (0 to 9, the face minus
// one, as the dice and the analyser hold it). The odds and the advisor work on these
// rather than on the screen's dice.

#include <cstdint>
#include <span>
#include <vector>

namespace NoctavisTools {

class Simple2DV5Dice;

struct V5Die {
    bool hunger = false;
    int32_t value = 0;

    bool IsTen() const { return value == 9; }
    bool IsSuccess() const { return value >= 5; }  // faces 6 to 10
    bool IsHungerOne() const { return hunger && value == 0; }

    // The screen's dice with the values they show; a missing die or value reads as a
    // normal die showing 1.
    static std::vector<V5Die> Of(std::span<Simple2DV5Dice* const> dice, std::span<const int32_t> values);

    friend bool operator==(const V5Die&, const V5Die&) = default;
};

}  // namespace NoctavisTools
