#pragma once
// The device pixels per logical unit that the user asks for: the --scale option, else
// NOCTAVIS_SCALE, else (for a window on a desktop) GDK_SCALE. On X11 the display reports
// no scale of its own, so these are what make a sharp window on a HiDPI screen there.

#include <optional>
#include <string_view>

namespace Engine {

class DisplayScale {
public:
    static constexpr float MIN = 1.f;
    static constexpr float MAX = 4.f;

    // A number from MIN to MAX ("2", "1.5"), or none.
    static std::optional<float> Parse(std::string_view text);
    // `given` when positive (the option), else NOCTAVIS_SCALE, then GDK_SCALE when `desktop`
    // (a window; a headless capture follows only our own variable). A variable that is set
    // but not usable is logged and skipped.
    static std::optional<float> Asked(float given, bool desktop);
};

}  // namespace Engine
