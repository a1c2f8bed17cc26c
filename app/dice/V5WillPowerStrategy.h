#pragma once
// The willpower reroll strategies the roll screen can offer.

#include <cstdint>

namespace NoctavisTools {

enum class V5WillPowerStrategy : int32_t {
    MaximiseSucess = 0,  // reroll failed normal dice
    SeekCritical = 1,    // reroll normal dice that are not 10s, hoping for a critical pair
    AvoidMessy = 2,      // reroll normal 10s so that fewer hunger 10s find a partner
};

}  // namespace NoctavisTools
