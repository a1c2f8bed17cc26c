/*
 * Settles the scale by taking the first usable source, with Parse as the strict test for what the
 * environment holds.
 */
#include "engine/backend/DisplayScale.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/services/Log.h"

namespace Engine {

std::optional<float> DisplayScale::Parse(std::string_view text) {
    float value = 0.f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "2x" stops at the x and is refused. The finite check
    // catches "nan", which would pass both range comparisons.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value) ||
        value < MIN || value > MAX)
        return std::nullopt;
    return value;
}

std::optional<float> DisplayScale::Asked(float given, bool desktop) {
    // Taken as it is, without the MIN to MAX check.
    if (given > 0.f) return given;
    for (const char* name : {"NOCTAVIS_SCALE", "GDK_SCALE"}) {
        if (!desktop && std::string_view(name) == "GDK_SCALE") break;
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        if (const auto scale = Parse(value)) return scale;
        Log::Warning(std::string(name) + " must be a number from 1 to 4, ignored '" + value + "'");
    }
    return std::nullopt;
}

}  // namespace Engine
