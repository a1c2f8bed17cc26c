#pragma once
// The window's size and place as the player left them, kept in the preferences so the
// next start opens the window there. The size is in logical units (it means the same
// at every scale), the place in desktop coordinates.

#include <optional>
#include <vector>

namespace Engine {

// A rectangle in whole desktop units: a display's bounds, a window on the desktop.
struct DesktopRect {
    int x = 0, y = 0, width = 0, height = 0;
};

struct WindowPlace {
    int x = 0, y = 0;
};

struct WindowGeometry {
    // Sizes outside these bounds are not taken back (a damaged or hand-edited file).
    static constexpr int MIN_SIDE = 100;
    static constexpr int MAX_SIDE = 10000;

    std::optional<int> width, height;  // logical units; both or neither
    std::optional<WindowPlace> place;

    // What the preferences hold; each part that is missing or not usable is left out.
    static WindowGeometry Remembered();
    // Writes the size and, when known, the place to the preferences.
    void Remember() const;

    // The place, kept only when a window of that size (desktop units) put there shows a
    // part a player can grab on one of the displays; none otherwise (a display unplugged
    // since, or a file from another desk).
    std::optional<WindowPlace> PlaceOn(const std::vector<DesktopRect>& displays, int desktopWidth,
                                       int desktopHeight) const;
};

}  // namespace Engine
