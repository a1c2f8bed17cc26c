#pragma once
// Storage of the lists, dictionaries and long texts of values. While a Scope is open on a
// thread (the reader opens one for each whole text), the blocks that thread
// asks for come from one arena, cut from a few large chunks; the arena goes
// back to the heap in one go when the last of its blocks is freed. Outside a
// scope blocks come from the heap. A block starts with the arena it came from
// (none: the heap), so any thread may free any block, and a part moved out of
// a parsed tree stays valid (its arena lives on until the part is freed).
// Each thread keeps one freed chunk of moderate size for the next tree it reads.
//
// A whole tree freed untouched goes faster still: every block it holds is in
// its arena, so the arena goes without a visit to any value.

#include <cstddef>

namespace VyrSpace {

class Value;

class TreeArena {
public:
    static void* Allocate(size_t bytes);
    static void Free(void* block) noexcept;
    // Frees the arena of `block`, visiting no value. Only for the root of a
    // sealed tree (see Scope::Seal) that nobody changed.
    static void FreeWhole(const void* block) noexcept;

    class Scope {
    public:
        // The first chunk holds about `expectedBytes`; more chunks follow as needed.
        explicit Scope(size_t expectedBytes);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

        // The tree is complete and every value made in the scope is in it: the
        // root becomes one that FreeWhole may free, until someone changes it.
        void Seal(Value& root) noexcept;

    private:
        bool _opened = false;  // false inside another scope of the same thread
    };
};

// The standard allocator interface over TreeArena, for the containers of values.
template <class T>
struct TreeAllocator {
    using value_type = T;
    TreeAllocator() noexcept = default;
    template <class U>
    TreeAllocator(const TreeAllocator<U>&) noexcept {}
    T* allocate(size_t n) { return static_cast<T*>(TreeArena::Allocate(n * sizeof(T))); }
    void deallocate(T* block, size_t) noexcept { TreeArena::Free(block); }
    template <class U>
    friend bool operator==(const TreeAllocator&, const TreeAllocator<U>&) noexcept {
        return true;
    }
};

}  // namespace VyrSpace
