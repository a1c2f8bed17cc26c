#pragma once
// One layer set the dispatcher casts into, with its place in the order (lower goes
// first) and what it remembers between frames: what its listeners were offered to
// hover, and the hits under the last click, for cycling through stacked objects.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Vectors.h"
#include "engine/scene/RaycastHit.h"
#include "vyrspace/tools/Caster/PrioritizedListener.h"
#include "vyrspace/tools/Caster/VyrCastListeners.h"

namespace VyrSpace {

// A listener offered a hit in a layer set. Equal when the sets hold the same layers, the
// listener entry is the same and the hits are on the same object.
struct ListenerHitPair {
    std::vector<int32_t> layers;
    PrioritizedListener<IVyrCastListener> listener;
    Engine::RaycastHit hit;

    friend bool operator==(const ListenerHitPair& a, const ListenerHitPair& b);
};

class PrioritizedLayer {
public:
    // Editor fields.
    std::vector<int32_t> layers;
    int32_t executeOrder = 0;

    // Where the pointer was at the last click that started a new cycle.
    Engine::Vector2 lastClickPosition;

    // The physics mask of the indices (0 for none).
    static uint32_t GetLayerMask(std::span<const int32_t> layers);

private:
    friend class VyrCaster;
    void ForgetClicks() {
        _lastSortedHits.reset();
        _hitsClickOrder.clear();
    }

    std::vector<ListenerHitPair> _lastHovered;
    std::optional<std::vector<Engine::RaycastHit>> _lastSortedHits;
    std::vector<Engine::RaycastHit> _hitsClickOrder;
};

}  // namespace VyrSpace
