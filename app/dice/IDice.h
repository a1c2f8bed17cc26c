#pragma once
// Anything that can be rolled.

#include <cstdint>
#include <span>

namespace NoctavisTools {

class IDice {
public:
    virtual ~IDice() = default;

    // The values the die can show, each equally likely.
    virtual std::span<const int32_t> GetPossibleValues() const = 0;
};

}  // namespace NoctavisTools
