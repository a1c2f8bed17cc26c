#include "app/dice/DiceV5ResultsTools.h"

namespace NoctavisTools {

// The tests run in order, so values outside 0 to 9 still get a class.
DiceV5Results DiceV5ResultsTools::ResultToV5Standard(int32_t result) {
    if (result == 9) return DiceV5Results::SucessCritical;
    if (result > 4) return DiceV5Results::Sucess;
    return DiceV5Results::Failure;
}

DiceV5Results DiceV5ResultsTools::ResultToV5Hunger(int32_t result) {
    if (result == 9) return DiceV5Results::SucessMessy;
    if (result > 4) return DiceV5Results::Sucess;
    if (result > 0) return DiceV5Results::Failure;
    return DiceV5Results::FailureBestial;
}

}  // namespace NoctavisTools
