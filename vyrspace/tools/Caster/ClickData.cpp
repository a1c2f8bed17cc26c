/*
 * Merges two clicks into one double click by averaging them: times 2.0 and 2.2 give 2.1. When
 * either is null, the members keep their in-class defaults.
 */
#include "vyrspace/tools/Caster/ClickData.h"

#include "engine/services/Log.h"

namespace VyrSpace {

ClickData::ClickData(const ClickData* firstClick, const ClickData* secondClick) {
    if (!firstClick || !secondClick) {
        Engine::Log::Warning("One of the given click for double click is null, this constructor  will not work as expected !");
        return;
    }
    isDoubleClick = true;
    position = (firstClick->position + secondClick->position) * 0.5f;
    clickTime = (firstClick->clickTime + secondClick->clickTime) * 0.5f;
}

}  // namespace VyrSpace
