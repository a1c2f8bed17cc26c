#pragma once
// A requested pool: how many dice, and how many of them are hunger dice.

#include <cstdint>

namespace NoctavisTools {

class RollData {
public:
    // A negative count becomes 0.
    RollData(int32_t nbDice, int32_t nbHunger);
    RollData(uint32_t nbDice, uint32_t nbHunger);

    // Counts above the largest signed value read as that value, never as negative.
    int32_t nbDice() const;
    int32_t nbHunger() const;

    bool operator==(const RollData&) const = default;

private:
    uint32_t _nbDice;
    uint32_t _nbHunger;
};

}  // namespace NoctavisTools
