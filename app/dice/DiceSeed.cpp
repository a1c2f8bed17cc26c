/*
 * Reads a seed from the environment and, if it parses, makes a Mersenne Twister the source behind
 * Engine::Random. Draws made before that call do not follow the seed.
 */
#include "app/dice/DiceSeed.h"

#include <charconv>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>

#include "engine/services/Log.h"
#include "engine/services/Random.h"

namespace NoctavisTools {

std::optional<unsigned long> DiceSeed::Parse(std::string_view text) {
    unsigned long seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // The whole text must be digits: "42" passes, "42 " and "-1" do not.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        Engine::Log::Warning(std::string(ENVIRONMENT_VARIABLE) + " is not a whole number, dice stay random: '" +
                             std::string(text) + "'");
        return std::nullopt;
    }
    return seed;
}

void DiceSeed::ApplyFromEnvironment() {
    static bool applied = false;
    if (applied) return;
    // Set before the variable is read, so an unset or refused seed is not tried again either.
    applied = true;
    const char* text = std::getenv(ENVIRONMENT_VARIABLE);
    if (!text) return;
    const std::optional<unsigned long> seed = Parse(text);
    if (!seed) return;
    // Shared so that the callback keeps the generator alive, and its state advancing, after this
    // function returns.
    auto generator = std::make_shared<std::mt19937>(static_cast<std::mt19937::result_type>(*seed));
    Engine::Random::SetSource([generator](int minInclusive, int maxExclusive) {
        return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(*generator);
    });
    Engine::Log::Info("Dice seeded with " + std::to_string(*seed) + " (" + ENVIRONMENT_VARIABLE + ")");
}

}  // namespace NoctavisTools
