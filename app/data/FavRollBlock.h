#pragma once
// Heap room for favourite rolls read together, the rolls of one record: they share one
// block, freed with the last of them, where each would take a block of its own (a sheet
// holds dozens, and freeing a store of sheets was mostly freeing those). A roll made at any
// other time, or past the room its reader asked for, takes a block of its own. Rolls sit
// at 16-aligned addresses, each with the address of its shared block (or none) before it.

#include <cstddef>

namespace NoctavisTools {

class FavRollBlock {
public:
    // While this lives, rolls made on this thread take their room from one block of
    // `bytes` (the sum of RoomFor() of the rolls to come).
    explicit FavRollBlock(size_t bytes);
    ~FavRollBlock();
    FavRollBlock(const FavRollBlock&) = delete;
    FavRollBlock& operator=(const FavRollBlock&) = delete;

    // The room a roll of this size takes in a shared block.
    static size_t RoomFor(size_t objectSize);
    // For the rolls' operator new and delete; Free may run on any thread.
    static void* Allocate(size_t size);
    static void Free(void* object) noexcept;

private:
    struct Shared;

    Shared* _block = nullptr;
    size_t _used = 0;
    size_t _capacity = 0;
    FavRollBlock* _outer;  // the room open on this thread before this one
};

}  // namespace NoctavisTools
