#pragma once
// A ten-sided die of the roll screen: it shows a value from 0 to 9 (face minus one).

#include "app/dice/DiceTool.h"
#include "app/dice/IDice.h"
#include "engine/core/Component.h"

namespace NoctavisTools {

class Simple2DDice : public Engine::Component, public IDice {
public:
    // The shared table D10_ZERO itself.
    std::span<const int32_t> GetPossibleValues() const override { return DiceTool::D10_ZERO; }

    // Shows the face of a rolled value.
    virtual void ApplyVisualResult(int32_t result) = 0;
    // Back to the blank face.
    virtual void ResetDice() = 0;
};

}  // namespace NoctavisTools
