#pragma once
// The fonts a theme chooses from.

#include <array>
#include <cstdint>

#include "vyrspace/json/EnumTraits.h"

namespace NoctavisTools {

enum class FontKey : int32_t {
    Default = 0,
    V5Text = 1,
    V5Title = 2,
};

}  // namespace NoctavisTools

// Theme files store a font key by its member name.
template <>
struct VyrSpace::EnumTraits<NoctavisTools::FontKey> {
    using T = NoctavisTools::FontKey;
    static constexpr std::array<EnumMember<T>, 3> members{
        {{T::Default, "Default"}, {T::V5Text, "V5Text"}, {T::V5Title, "V5Title"}}};
};
