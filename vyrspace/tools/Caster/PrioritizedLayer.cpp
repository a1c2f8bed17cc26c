/*
 * Turns layer indices into a physics mask and compares listener-hit pairs. Layer order does not
 * matter, so {1, 4} matches {4, 1}, and hits match by object alone, whatever their distance, which
 * keeps a hover continuous while the pointer slides over one object.
 */
#include "vyrspace/tools/Caster/PrioritizedLayer.h"

#include <algorithm>

#include "engine/scene/LayerMask.h"

namespace VyrSpace {

uint32_t PrioritizedLayer::GetLayerMask(std::span<const int32_t> layers) { return Engine::LayerMask::GetMask(layers); }

bool operator==(const ListenerHitPair& a, const ListenerHitPair& b) {
    const auto holds = [](const std::vector<int32_t>& set, int32_t layer) {
        return std::find(set.begin(), set.end(), layer) != set.end();
    };
    const bool sameLayers = a.layers.size() == b.layers.size() &&
                            std::all_of(a.layers.begin(), a.layers.end(), [&](int32_t l) { return holds(b.layers, l); });
    return sameLayers && a.listener == b.listener && a.hit.element() == b.hit.element();
}

}  // namespace VyrSpace
