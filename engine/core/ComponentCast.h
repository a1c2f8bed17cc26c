#pragma once
// The cast that every lookup of a component by type goes through: the layout, paint and
// input passes ask each component of each element "are you a T?" several times a frame.
// A dynamic_cast answers by walking the class graph and comparing type names; for one
// complete type the answer is always the same (no T, or T at a fixed offset from its
// Component part), so it is worked out once per type and kept in a small table per T.

#include <cstddef>
#include <cstdint>
#include <typeinfo>

#include "engine/core/Component.h"

namespace Engine {

// Kept out of line: inlined, its pointer arithmetic hides from the compiler that a found
// component is never null.
template <class T>
[[gnu::noinline]] T* ComponentCast(Component* component) {  // declared in Component.h
    if (!component) return nullptr;
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
        bool is = false;
    };
    // Direct-mapped: a clash only costs one dynamic_cast. One table per thread, so no lock.
    constexpr std::size_t SLOTS = 64;
    thread_local Slot table[SLOTS];
    const std::type_info* type = &typeid(*component);
    Slot& slot = table[(reinterpret_cast<std::uintptr_t>(type) >> 4) % SLOTS];
    char* const base = reinterpret_cast<char*>(component);
    if (slot.type == type) return slot.is ? reinterpret_cast<T*>(base + slot.offset) : nullptr;
    T* cast = dynamic_cast<T*>(component);
    slot = {type, cast ? reinterpret_cast<char*>(cast) - base : 0, cast != nullptr};
    return cast;
}

}  // namespace Engine
