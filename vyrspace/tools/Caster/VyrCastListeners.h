#pragma once
// The dispatcher's two listener interfaces.

#include <cstdint>
#include <vector>

#include "engine/core/Vectors.h"
#include "engine/scene/Ray.h"
#include "engine/scene/RaycastHit.h"
#include "vyrspace/tools/Caster/ClickData.h"
#include "vyrspace/tools/Caster/VyrCasterEventType.h"

namespace VyrSpace {

class IVyrCastListener {
public:
    virtual ~IVyrCastListener() = default;
    // One event of the layer set `layer`: `raycast` is the hit concerned (nullptr for none),
    // `raycastsList` the hits of the pass. True takes the event.
    virtual bool OnVyrCast(const std::vector<int32_t>& layer, const Engine::Ray& ray, const Engine::RaycastHit* raycast,
                           VyrCasterEventType eventType, const std::vector<Engine::RaycastHit>& raycastsList) = 0;
};

class IBeginRaycastListener {
public:
    virtual ~IBeginRaycastListener() = default;
    // Once per dispatched frame, before any ray; the clicks are nullptr when there is none.
    virtual void OnBeginRaycast(const ClickData* leftEventClick, const ClickData* rightEventClick, bool mouseDown,
                                bool mouseUp, Engine::Vector2 mousePos) = 0;
};

}  // namespace VyrSpace
