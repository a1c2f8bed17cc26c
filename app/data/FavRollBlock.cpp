#include "app/data/FavRollBlock.h"

#include <atomic>
#include <cstdint>
#include <cstring>
#include <new>

namespace NoctavisTools {

namespace {

constexpr size_t ALIGN = 16;             // as for any object of a roll's size
constexpr size_t HEADER = sizeof(void*);  // the shared block's address, before each roll

thread_local FavRollBlock* gOpen = nullptr;

}  // namespace

// Heads the shared block: the rolls living in it, plus one while it is being filled.
struct FavRollBlock::Shared {
    std::atomic<uint32_t> holders{1};
};

static_assert(sizeof(std::atomic<uint32_t>) <= HEADER, "the block's head fits before its first roll's header");

size_t FavRollBlock::RoomFor(size_t objectSize) { return (HEADER + objectSize + ALIGN - 1) & ~(ALIGN - 1); }

FavRollBlock::FavRollBlock(size_t bytes) : _outer(gOpen) {
    gOpen = this;
    if (bytes == 0) return;
    // The head takes the first HEADER bytes, so every roll's header starts HEADER past a
    // 16-aligned address and the roll itself at the next one.
    _block = new (::operator new(HEADER + bytes)) Shared();
    _used = HEADER;
    _capacity = HEADER + bytes;
}

FavRollBlock::~FavRollBlock() {
    gOpen = _outer;
    if (_block && _block->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        _block->~Shared();
        ::operator delete(_block);
    }
}

void* FavRollBlock::Allocate(size_t size) {
    FavRollBlock* open = gOpen;
    char* header = nullptr;
    void* shared = nullptr;
    if (open && open->_block && open->_capacity - open->_used >= RoomFor(size)) {
        header = reinterpret_cast<char*>(open->_block) + open->_used;
        open->_used += RoomFor(size);
        open->_block->holders.fetch_add(1, std::memory_order_relaxed);
        shared = open->_block;
    } else {
        header = static_cast<char*>(::operator new(ALIGN + size)) + ALIGN - HEADER;
    }
    std::memcpy(header, &shared, HEADER);
    return header + HEADER;
}

void FavRollBlock::Free(void* object) noexcept {
    if (!object) return;
    char* header = static_cast<char*>(object) - HEADER;
    void* address = nullptr;
    std::memcpy(&address, header, HEADER);
    if (!address) {
        ::operator delete(static_cast<char*>(object) - ALIGN);
        return;
    }
    auto* shared = static_cast<Shared*>(address);
    if (shared->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        shared->~Shared();
        ::operator delete(shared);
    }
}

}  // namespace NoctavisTools
