#pragma once
// A health or willpower track; the record enforces no bounds.

#include <cstdint>

#include "vyrspace/json/Value.h"

namespace NoctavisTools {

class DamageableStat {
public:
    int32_t maxValue = 0;
    int32_t currentSuperficialDamage = 0;
    int32_t currentAggravatedDamage = 0;

    DamageableStat() = default;
    DamageableStat(int32_t max, int32_t superficial, int32_t aggravated)
        : maxValue(max), currentSuperficialDamage(superficial), currentAggravatedDamage(aggravated) {}

    VyrSpace::Dictionary ToDictionary() const;
    // A null dictionary gives 0, 0, 0.
    static DamageableStat FromDicitionary(const VyrSpace::Dictionary* dictionary);
};

}  // namespace NoctavisTools
