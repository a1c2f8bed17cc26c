/*
 * Stores a damage track under the short keys max, csd and cad, and reads it back without checking
 * the numbers against each other.
 */
#include "app/data/DamageableStat.h"

#include "app/data/RecordFields.h"

namespace NoctavisTools {

VyrSpace::Dictionary DamageableStat::ToDictionary() const {
    VyrSpace::Dictionary dictionary;
    dictionary.Set("max", maxValue);
    dictionary.Set("csd", currentSuperficialDamage);
    dictionary.Set("cad", currentAggravatedDamage);
    return dictionary;
}

DamageableStat DamageableStat::FromDicitionary(const VyrSpace::Dictionary* dictionary) {
    if (!dictionary) return {};
    // Each missing entry counts as 0 without affecting the other two.
    return {RecordFields::ReadInt(*dictionary, "max", 0), RecordFields::ReadInt(*dictionary, "csd", 0),
            RecordFields::ReadInt(*dictionary, "cad", 0)};
}

}  // namespace NoctavisTools
