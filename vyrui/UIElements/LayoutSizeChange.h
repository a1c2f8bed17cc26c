#pragma once
// The layout helpers' test for a size that moved: a squared distance of 1e-10 or more
// (rounding noise of the layout pass does not count).

#include "engine/core/Vectors.h"

namespace VyrUI::UIElements {

inline bool SizeChanged(Engine::Vector2 before, Engine::Vector2 now) {
    const Engine::Vector2 d = now - before;
    return d.x * d.x + d.y * d.y >= 1e-10f;
}

}  // namespace VyrUI::UIElements
