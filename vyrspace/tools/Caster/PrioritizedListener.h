#pragma once
// A listener with its place in the offering order (lower goes first).

#include <cstdint>

namespace VyrSpace {

template <class Listener>
struct PrioritizedListener {
    Listener* listener = nullptr;
    int32_t executeOrder = 0;

    friend bool operator==(const PrioritizedListener&, const PrioritizedListener&) = default;
};

}  // namespace VyrSpace
