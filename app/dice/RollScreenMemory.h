#pragma once
// What the roll screen showed when the player left it, kept by the root service object
// for the rest of the run so that coming back finds the screen as it was: the tabs with
// their pools, hunger and difficulty, the dice on the table and their reading. None of it
// is stored.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/data/CharacterData.h"
#include "app/dice/CharacterStatSelection.h"

namespace NoctavisTools {

// One tab's view.
struct OptionViewMemory {
    std::shared_ptr<CharacterData> character;  // none: the free roll
    int32_t dice = 0;                          // the free roll's pool
    int32_t hunger = 0;
    StatChoice choice;  // a character tab's fields
    std::optional<int32_t> difficulty;
};

struct RollScreenMemory {
    // The free roll first, then the character tabs in their order; empty until the screen
    // is first left.
    std::vector<OptionViewMemory> views;
    size_t activeView = 0;
    // The dice on the table while a result shows (none otherwise), the rerolls it has had
    // and the positions of the dice its last reroll threw.
    std::vector<int32_t> values;
    int32_t rerollCount = 0;
    std::vector<int32_t> rerolled;
};

}  // namespace NoctavisTools
