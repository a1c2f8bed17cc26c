#pragma once
// Colliders sit on one of 32 layers; a mask selects layers by bit (bit n: layer n).

#include <cstdint>
#include <span>

namespace Engine {

class LayerMask {
public:
    static constexpr int LAYER_COUNT = 32;
    static constexpr uint32_t EVERYTHING = 0xFFFFFFFFu;

    // The mask of the given layers; indices outside 0..31 are left out.
    static constexpr uint32_t GetMask(std::span<const int32_t> layers) {
        uint32_t mask = 0;
        for (int32_t layer : layers)
            if (layer >= 0 && layer < LAYER_COUNT) mask |= 1u << layer;
        return mask;
    }
    static constexpr bool Contains(uint32_t mask, int32_t layer) {
        return layer >= 0 && layer < LAYER_COUNT && (mask >> layer & 1u) != 0;
    }
};

}  // namespace Engine
