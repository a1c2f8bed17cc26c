#pragma once
// Rolling dice with the platform's uniform generator.

#include "app/dice/IDice.h"

#include <cstdint>
#include <ranges>
#include <type_traits>
#include <vector>

namespace NoctavisTools {

class DiceExtensions {
public:
    // One of the die's values; a die with no value logs an error and gives 0.
    static int32_t RollDice(const IDice& dice);

    // Each die rolled once, in order, its value at its position. Elements are dice
    // or pointers to dice; a null one logs an error and gives 0.
    template <std::ranges::input_range Dices>
        requires std::ranges::sized_range<Dices>
    static std::vector<int32_t> RollDices(Dices&& dices) {
        std::vector<int32_t> values(static_cast<std::size_t>(std::ranges::size(dices)));
        std::size_t i = 0;
        for (auto&& dice : dices) values[i++] = RollElement(dice);
        return values;
    }

    // Any sequence, even one whose length is known only by walking it.
    template <std::ranges::input_range Dices>
    static std::vector<int32_t> RollDices(Dices&& dices) {
        std::vector<int32_t> values;
        for (auto&& dice : dices) values.push_back(RollElement(dice));
        return values;
    }

private:
    static int32_t RollPointer(const IDice* dice);

    template <class Element>
    static int32_t RollElement(const Element& element) {
        if constexpr (std::is_convertible_v<const Element&, const IDice&>)
            return RollDice(element);
        else if constexpr (std::is_convertible_v<const Element&, const IDice*>)
            return RollPointer(element);
        else
            return RollPointer(element ? &*element : nullptr);  // smart pointers
    }
};

}  // namespace NoctavisTools
