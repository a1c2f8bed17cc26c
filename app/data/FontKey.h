#pragma once
// The fonts a theme chooses from.

#include <cstdint>

namespace NoctavisTools {

enum class FontKey : int32_t {
    Default = 0,
    V5Text = 1,
    V5Title = 2,
};

}  // namespace NoctavisTools
