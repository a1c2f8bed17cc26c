#pragma once
// A developer's option for reproducible screen captures: when NOCTAVIS_DICE_SEED holds a
// whole number, the dice (and everything else that draws from Engine::Random) follow a
// generator seeded with it. Unset, the app's dice stay truly random.

#include <optional>
#include <string_view>

namespace NoctavisTools {

class DiceSeed {
public:
    static constexpr const char* ENVIRONMENT_VARIABLE = "NOCTAVIS_DICE_SEED";

    // The seed the variable's text names, or none (logged) for text that is not a number.
    static std::optional<unsigned long> Parse(std::string_view text);
    // Installs the seeded generator once per process when the variable is set.
    static void ApplyFromEnvironment();
};

}  // namespace NoctavisTools
