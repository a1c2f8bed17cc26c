/*
 * Builds evenly spaced lists of die values. The shorter forms only fill in a start or a step of 1
 * and pass on to the last overload, which alone checks the count.
 */
#include "app/dice/DiceTool.h"

#include "engine/services/Log.h"

#include <string>

namespace NoctavisTools {

std::vector<int32_t> DiceTool::GetDice(int32_t nbResults) { return GetDice(1, nbResults, 1); }

std::vector<int32_t> DiceTool::GetDiceFrom0(int32_t nbResults) { return GetDice(0, nbResults, 1); }

std::vector<int32_t> DiceTool::GetDice(int32_t from, int32_t nbResults) { return GetDice(from, nbResults, 1); }

// GetDice(10, 3, 5) gives 10, 15, 20. A count of 0 gives an empty list without an error.
std::vector<int32_t> DiceTool::GetDice(int32_t from, int32_t nbResults, int32_t steps) {
    if (nbResults < 0) {
        Engine::Log::Error("DiceTool.GetDice : a die cannot have " + std::to_string(nbResults) + " values");
        return {};
    }
    std::vector<int32_t> values(static_cast<std::size_t>(nbResults));
    // Computed wide and wrapped to 32 bits, so extreme steps never overflow.
    for (int64_t i = 0; i < nbResults; ++i)
        values[static_cast<std::size_t>(i)] = static_cast<int32_t>(from + i * steps);
    return values;
}

}  // namespace NoctavisTools
