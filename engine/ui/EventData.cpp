/*
 * Formats the pointer's main fields as one log line in a fixed buffer; snprintf cuts off whatever
 * would not fit.
 */
#include "engine/ui/EventData.h"

#include <cstdio>

namespace Engine {

std::string PointerEventData::ToString() const {
    char text[160];
    std::snprintf(text, sizeof text, "position (%g, %g), press (%g, %g), button %d, clicks %d", position.x, position.y,
                  pressPosition.x, pressPosition.y, button, clickCount);
    return text;
}

}  // namespace Engine
