#include "engine/backend/WindowGeometry.h"

#include <algorithm>

#include "engine/services/PlayerPrefs.h"

namespace Engine {

namespace {

constexpr const char* WIDTH_KEY = "WindowWidth";
constexpr const char* HEIGHT_KEY = "WindowHeight";
constexpr const char* X_KEY = "WindowX";
constexpr const char* Y_KEY = "WindowY";

// How much of the window must lie on one display for the place to be kept: enough of
// its top to grab the title bar and move it.
constexpr int GRAB_WIDTH = 64;
constexpr int GRAB_HEIGHT = 32;

std::optional<int> RememberedInt(const char* key) {
    if (!PlayerPrefs::HasKey(key)) return std::nullopt;
    // A key that holds a string reads as the fallback for both fallbacks: not a number.
    const int value = PlayerPrefs::GetInt(key, 0);
    if (value != PlayerPrefs::GetInt(key, 1)) return std::nullopt;
    return value;
}

bool UsableSide(const std::optional<int>& side) {
    return side && *side >= WindowGeometry::MIN_SIDE && *side <= WindowGeometry::MAX_SIDE;
}

}  // namespace

WindowGeometry WindowGeometry::Remembered() {
    WindowGeometry geometry;
    const auto width = RememberedInt(WIDTH_KEY), height = RememberedInt(HEIGHT_KEY);
    if (UsableSide(width) && UsableSide(height)) {
        geometry.width = width;
        geometry.height = height;
    }
    const auto x = RememberedInt(X_KEY), y = RememberedInt(Y_KEY);
    if (x && y) geometry.place = WindowPlace{*x, *y};
    return geometry;
}

void WindowGeometry::Remember() const {
    if (UsableSide(width) && UsableSide(height)) {
        PlayerPrefs::SetInt(WIDTH_KEY, *width);
        PlayerPrefs::SetInt(HEIGHT_KEY, *height);
    }
    if (place) {
        PlayerPrefs::SetInt(X_KEY, place->x);
        PlayerPrefs::SetInt(Y_KEY, place->y);
    }
}

std::optional<WindowPlace> WindowGeometry::PlaceOn(const std::vector<DesktopRect>& displays, int desktopWidth,
                                                   int desktopHeight) const {
    if (!place) return std::nullopt;
    const int grabWidth = std::clamp(desktopWidth, 1, GRAB_WIDTH), grabHeight = std::clamp(desktopHeight, 1, GRAB_HEIGHT);
    // The strip along the window's top edge, where the title bar is.
    const DesktopRect strip{place->x, place->y, std::max(desktopWidth, 1), grabHeight};
    for (const DesktopRect& display : displays) {
        const int shownWidth = std::min(strip.x + strip.width, display.x + display.width) - std::max(strip.x, display.x);
        const int shownHeight = std::min(strip.y + strip.height, display.y + display.height) - std::max(strip.y, display.y);
        if (shownWidth >= grabWidth && shownHeight >= grabHeight) return place;
    }
    return std::nullopt;
}

}  // namespace Engine
