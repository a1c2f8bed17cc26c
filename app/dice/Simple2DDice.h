#pragma once
// A ten-sided die of the roll screen: it shows a value from 0 to 9 (face minus one).

#include "app/dice/DiceTool.h"
#include "app/dice/IDice.h"

namespace NoctavisTools {

class Simple2DDice : public IDice {
public:
    // The shared table D10_ZERO itself.
    std::span<const int32_t> GetPossibleValues() const override { return DiceTool::D10_ZERO; }
};

}  // namespace NoctavisTools
