#include "vyrspace/json/TreeArena.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>

#include "vyrspace/json/Value.h"

namespace VyrSpace {

namespace {

struct Chunk {
    Chunk* next;
    size_t size;  // usable bytes after the header
};

struct Arena {
    // Blocks handed out and not yet freed. While a scope fills the arena it
    // also holds FILLING, so that frees during the parse never reach zero.
    std::atomic<uint64_t> live;
    Chunk* chunks;
};

constexpr uint64_t FILLING = uint64_t{1} << 62;
constexpr size_t HEADER = sizeof(void*);  // the arena of the block, or null
constexpr size_t MIN_CHUNK = 4096;
constexpr size_t MAX_FIRST_CHUNK = size_t{64} << 20;  // a huge text's tree grows in further chunks
constexpr size_t STEADY_CHUNK = size_t{1} << 20;

// What the open scope of this thread is filling.
struct Filling {
    Arena* arena = nullptr;
    char* at = nullptr;
    char* end = nullptr;
    uint64_t handedOut = 0;
};
thread_local Filling t_filling;

void* Heap(size_t bytes) {
    void* memory = std::malloc(bytes);
    if (!memory) throw std::bad_alloc();
    return memory;
}

// The largest first chunk freed on this thread lately, kept for the next tree:
// reading file after file then asks the heap for nothing.
constexpr size_t SPARE_LIMIT = size_t{256} << 10;
struct SpareChunk {
    Chunk* chunk = nullptr;
    ~SpareChunk() { std::free(std::exchange(chunk, nullptr)); }
};
thread_local SpareChunk t_spare;

void Release(Chunk* chunk) noexcept {
    if (chunk->size <= SPARE_LIMIT && (!t_spare.chunk || t_spare.chunk->size < chunk->size)) std::swap(chunk, t_spare.chunk);
    std::free(chunk);
}

// The arena itself sits in its first chunk, the last of the list.
void Destroy(Arena* arena) noexcept {
    for (Chunk* chunk = arena->chunks; chunk;) {
        Chunk* next = chunk->next;
        if (next)
            std::free(chunk);
        else
            Release(chunk);
        chunk = next;
    }
}

// A new chunk of at least `bytes` usable bytes becomes the one being filled.
// The first one was sized for the whole tree, so later ones are smaller: half
// the last one down to STEADY_CHUNK; below that, as large as the last one.
void AddChunk(Filling& filling, size_t bytes) {
    const size_t last = filling.arena->chunks->size;
    const size_t size = std::max({bytes, last / 2, std::min(last, STEADY_CHUNK)});
    auto* chunk = static_cast<Chunk*>(Heap(sizeof(Chunk) + size));
    chunk->next = filling.arena->chunks;
    chunk->size = size;
    filling.arena->chunks = chunk;
    filling.at = reinterpret_cast<char*>(chunk + 1);
    filling.end = filling.at + size;
}

}  // namespace

void* TreeArena::Allocate(size_t bytes) {
    const size_t need = (HEADER + bytes + 7) & ~size_t{7};  // blocks stay 8-byte aligned
    Filling& filling = t_filling;
    void** header;
    if (filling.arena) {
        if (static_cast<size_t>(filling.end - filling.at) < need) AddChunk(filling, need);
        header = reinterpret_cast<void**>(filling.at);
        filling.at += need;
        ++filling.handedOut;
        *header = filling.arena;
    } else {
        header = static_cast<void**>(Heap(HEADER + bytes));
        *header = nullptr;
    }
    return header + 1;
}

void TreeArena::Free(void* block) noexcept {
    if (!block) return;
    void** header = static_cast<void**>(block) - 1;
    auto* arena = static_cast<Arena*>(*header);
    if (!arena) {
        std::free(header);
        return;
    }
    if (arena->live.fetch_sub(1, std::memory_order_acq_rel) == 1) Destroy(arena);
}

void TreeArena::FreeWhole(const void* block) noexcept {
    Destroy(static_cast<Arena*>(*(static_cast<void* const*>(block) - 1)));
}

TreeArena::Scope::Scope(size_t expectedBytes) {
    Filling& filling = t_filling;
    if (filling.arena) return;
    size_t size = std::clamp(expectedBytes, MIN_CHUNK, MAX_FIRST_CHUNK) + sizeof(Arena);
    Chunk* chunk;
    if (t_spare.chunk && t_spare.chunk->size >= size) {
        chunk = std::exchange(t_spare.chunk, nullptr);
        size = chunk->size;
    } else {
        chunk = static_cast<Chunk*>(Heap(sizeof(Chunk) + size));
        chunk->size = size;
    }
    chunk->next = nullptr;
    auto* arena = new (chunk + 1) Arena{{FILLING}, chunk};
    static_assert(sizeof(Arena) % 8 == 0, "blocks after the arena stay aligned");
    char* room = reinterpret_cast<char*>(arena + 1);
    filling = Filling{arena, room, room + size - sizeof(Arena), 0};
    _opened = true;
}

void TreeArena::Scope::Seal(Value& root) noexcept {
    if (!_opened) return;
    if (root.StorageBlock()) root._whole = true;  // a scalar or an empty container holds nothing of the arena
}

TreeArena::Scope::~Scope() {
    if (!_opened) return;
    Filling& filling = t_filling;
    Arena* arena = filling.arena;
    const uint64_t handedOut = filling.handedOut;
    filling = Filling{};
    // The blocks of this scope count from now on, in place of the filling mark.
    const uint64_t before = arena->live.fetch_add(handedOut - FILLING, std::memory_order_acq_rel);
    if (before + handedOut - FILLING == 0) Destroy(arena);
}

}  // namespace VyrSpace
