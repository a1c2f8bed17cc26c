#pragma once
// What the raycast dispatcher tells its listeners, and the kinds of screen distance it
// compares pointer positions with.

#include <cstdint>

namespace VyrSpace {

enum class VyrCasterEventType : uint32_t {
    None = 0,
    mouseHoverEnded = 1,
    mouseHover = 2,
    clickDown = 4,
    clickUp = 8,
    click = 16,
    doubleClick = 32,
    rightClick = 64,
};

enum class ScreenDistanceType { click = 0, doubleClickDistance = 1, nextClickDistance = 2 };

}  // namespace VyrSpace
