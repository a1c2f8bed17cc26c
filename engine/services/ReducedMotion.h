#pragma once
// Whether the interface moves as little as it can: every animation asks here. Dice
// faces then show at once, drawers open without sliding and scroll glides jump to
// where they would come to rest. It is on when the player chose it (kept in the
// preferences) or when the environment asks for it (NOCTAVIS_REDUCED_MOTION=1), which
// the player's choice cannot switch off.

namespace Engine {

class ReducedMotion {
public:
    static inline constexpr const char* PREFERENCE_KEY = "ReducedMotion";
    static inline constexpr const char* ENVIRONMENT_VARIABLE = "NOCTAVIS_REDUCED_MOTION";

    // What the animations follow: the environment's request or the player's choice.
    static bool enabled() { return forcedByEnvironment() || chosen(); }
    static bool forcedByEnvironment();
    // The player's choice; saved in the preferences at once.
    static bool chosen();
    static void SetChosen(bool value);

    // Reads the environment again (it is read once, on first use; tests change it).
    static void ReadEnvironment();
};

}  // namespace Engine
