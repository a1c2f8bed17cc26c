#pragma once
// Classifies a V5 die value (0 to 9, the face minus one).

#include "app/dice/DiceV5Results.h"

namespace NoctavisTools {

class DiceV5ResultsTools {
public:
    // A normal die: 10 is a critical, 6 to 9 a success, anything lower a failure.
    static DiceV5Results ResultToV5Standard(int32_t result);
    // A hunger die: 10 is messy, 6 to 9 a success, 2 to 5 a failure, 1 bestial.
    static DiceV5Results ResultToV5Hunger(int32_t result);
};

}  // namespace NoctavisTools
