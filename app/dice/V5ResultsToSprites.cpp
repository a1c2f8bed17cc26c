/*
 * Finds the picture of a result class by walking a short list of pairs, and names the classes for
 * the log. CreateDefault fills the list with one loaded SVG per class; a class without a pair
 * costs GetSprite a log entry and yields an empty picture.
 */
#include "app/dice/V5ResultsToSprites.h"

#include "engine/services/Log.h"

namespace NoctavisTools {

Engine::Picture V5ResultsToSprites::GetSprite(DiceV5Results result) const {
    for (const auto& pair : _resultsSpritesAssociation)
        if (pair.v5Results == result) return pair.sprite;
    Engine::Log::Error("List of DiceV5ResultToSprite do not contain value for : " + ToString(result));
    return {};
}

V5ResultsToSprites V5ResultsToSprites::CreateDefault() {
    auto symbol = [](DiceV5Results result, const char* file) {
        return DiceV5ResultToSprite{result, Engine::Picture::Load(std::string("pictures/dice/results/") + file)};
    };
    return V5ResultsToSprites{{
        symbol(DiceV5Results::Unknown, "blank.svg"),
        symbol(DiceV5Results::Failure, "failure.svg"),
        symbol(DiceV5Results::FailureBestial, "bestial_failure.svg"),
        symbol(DiceV5Results::Sucess, "success.svg"),
        symbol(DiceV5Results::SucessMessy, "messy_critical.svg"),
        symbol(DiceV5Results::SucessCritical, "critical.svg"),
    }};
}

std::string ToString(DiceV5Results result) {
    switch (result) {
        case DiceV5Results::Unknown: return "Unknown";
        case DiceV5Results::Failure: return "Failure";
        case DiceV5Results::FailureBestial: return "FailureBestial";
        case DiceV5Results::Sucess: return "Sucess";
        case DiceV5Results::SucessMessy: return "SucessMessy";
        case DiceV5Results::SucessCritical: return "SucessCritical";
    }
    // Reached only by a value outside the listed classes, which is then written as its number.
    // Leaving out a default case lets compilers that check enum switches point out a class added
    // later.
    return std::to_string(static_cast<int32_t>(result));
}

}  // namespace NoctavisTools
