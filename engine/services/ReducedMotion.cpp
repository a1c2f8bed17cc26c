/*
 * Answers from two places: an environment reading cached until ReadEnvironment runs again, and a
 * preference looked up afresh on each call.
 */
#include "engine/services/ReducedMotion.h"

#include <cstdlib>
#include <optional>
#include <string_view>

#include "engine/services/PlayerPrefs.h"

namespace Engine {

namespace {
std::optional<bool>& EnvironmentRequest() {
    // Empty until the first reading, which tells "not read yet" apart from "read as off".
    static std::optional<bool> requested;
    return requested;
}
}  // namespace

bool ReducedMotion::forcedByEnvironment() {
    if (!EnvironmentRequest()) ReadEnvironment();
    return *EnvironmentRequest();
}

bool ReducedMotion::chosen() { return PlayerPrefs::GetInt(PREFERENCE_KEY, 0) != 0; }

void ReducedMotion::SetChosen(bool value) {
    // Without the HasKey test a first choice of false would not be stored, since chosen() reads
    // false when the key is absent.
    if (PlayerPrefs::HasKey(PREFERENCE_KEY) && chosen() == value) return;
    PlayerPrefs::SetInt(PREFERENCE_KEY, value ? 1 : 0);
}

void ReducedMotion::ReadEnvironment() {
    const char* value = std::getenv(ENVIRONMENT_VARIABLE);
    EnvironmentRequest() = value && std::string_view(value) == "1";
}

}  // namespace Engine
