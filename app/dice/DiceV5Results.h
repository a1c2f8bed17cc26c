#pragma once
// The class of one V5 die's value.

#include <cstdint>

namespace NoctavisTools {

enum class DiceV5Results : int32_t {
    Unknown = 0,         // not rolled yet (the blank face)
    Failure = 1,
    FailureBestial = 2,  // a hunger die showing 1
    Sucess = 3,          // faces 6 to 9
    SucessMessy = 4,     // a hunger die showing 10
    SucessCritical = 5,  // a normal die showing 10
};

}  // namespace NoctavisTools
