#pragma once
// One click (or double click) as the dispatcher detected it.

#include "engine/core/Vectors.h"

namespace VyrSpace {

class ClickData {
public:
    bool isDoubleClick = false;
    Engine::Vector2 position;  // where the button went down
    float clickTime = 0.f;     // game seconds when it went down

    ClickData(bool doubleClick, Engine::Vector2 clickPosition, float time)
        : isDoubleClick(doubleClick), position(clickPosition), clickTime(time) {}
    // A double click at the mean position and time of both; a single empty click at
    // (0, 0), time 0 (logged) when either is missing.
    ClickData(const ClickData* firstClick, const ClickData* secondClick);
};

}  // namespace VyrSpace
