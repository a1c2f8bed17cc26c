#pragma once
// The base of every analysis result; readers convert it to the kind they expect.

namespace NoctavisTools {

class DiceResultData {
public:
    virtual ~DiceResultData() = default;
};

}  // namespace NoctavisTools
