#pragma once
// An item with a weight, and the weighted random pick over a collection of them.
// Draws come from Engine::Random, the one random source (tests replace it).

#include <algorithm>
#include <climits>
#include <cstdint>
#include <span>
#include <string>

#include "engine/services/Log.h"
#include "engine/services/Random.h"

namespace VyrSpace {

template <class T>
class ObjectWithWeight {
public:
    T element{};
    int32_t weight = 0;

    // Draws r in [0, total weight) and returns the first item, the last excepted, at which
    // the running sum of weights exceeds r; otherwise the last. An item of weight 0 is
    // never picked. nullptr when empty, and (logged) when the weights add up to 0 or less:
    // there is nothing to draw from.
    static const ObjectWithWeight* GetRandomFrom(std::span<const ObjectWithWeight> items) {
        if (items.empty()) return nullptr;
        int64_t total = 0;
        for (const auto& item : items) total += item.weight;
        if (total <= 0) {
            Engine::Log::Error("ObjectWithWeight : the weights add up to " + std::to_string(total) + ", nothing is picked");
            return nullptr;
        }
        const int draw = Engine::Random::Range(0, static_cast<int>(std::min<int64_t>(total, INT_MAX)));
        int64_t running = 0;
        for (size_t i = 0; i + 1 < items.size(); ++i) {
            running += items[i].weight;
            if (running > draw) return &items[i];
        }
        return &items.back();
    }

    // The chosen item's element; nullptr when empty.
    static const T* GetRandomElementFrom(std::span<const ObjectWithWeight> items) {
        const ObjectWithWeight* chosen = GetRandomFrom(items);
        return chosen ? &chosen->element : nullptr;
    }
};

}  // namespace VyrSpace
