#pragma once
// One roll of the roll screen as the history keeps it: when, on which tab, the dice
// thrown (hunger dice first) with their faces, the difficulty the tab had, and each
// willpower reroll after it. A rouse check is kept as a roll of its own single die.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "vyrspace/json/Value.h"

namespace NoctavisTools {

struct RollRecord {
    using Time = std::chrono::sys_seconds;

    // The dice a reroll threw again, by position in the roll, and the faces they showed.
    struct Reroll {
        std::vector<int32_t> dice;
        std::vector<int32_t> faces;
        friend bool operator==(const Reroll&, const Reroll&) = default;
    };

    Time when{};
    std::optional<std::string> character;  // none: the free tab
    int32_t hunger = 0;                    // how many of the faces are hunger dice, counted first
    std::optional<int32_t> difficulty;     // none when the tab had none
    bool rouse = false;
    std::vector<int32_t> faces;
    std::vector<Reroll> rerolls;

    int32_t pool() const { return static_cast<int32_t>(faces.size()); }
    // The faces once every reroll is applied.
    std::vector<int32_t> FinalFaces() const;
    // The faces after the first `rerollCount` rerolls.
    std::vector<int32_t> FacesAfter(size_t rerollCount) const;

    VyrSpace::Dictionary ToDictionary() const;
    // Throws (std::runtime_error or a conversion failure) for an entry of the wrong shape,
    // a face outside 1 to 10, more hunger dice than faces or a reroll of a die not rolled.
    static RollRecord FromDictionary(const VyrSpace::Dictionary& dictionary);

    friend bool operator==(const RollRecord&, const RollRecord&) = default;
};

}  // namespace NoctavisTools
