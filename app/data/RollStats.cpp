#include "app/data/RollStats.h"

#include <cstdint>
#include <cstring>
#include <utility>

namespace NoctavisTools {

namespace {

constexpr size_t LENGTH_BYTES = sizeof(uint32_t);
constexpr size_t ENTRY_OVERHEAD = 2 * LENGTH_BYTES + 1;

void PutLength(std::string& packed, size_t length) {
    const auto value = static_cast<uint32_t>(length);
    packed.append(reinterpret_cast<const char*>(&value), LENGTH_BYTES);
}

size_t LengthAt(const std::string& packed, size_t at) {
    uint32_t value = 0;
    std::memcpy(&value, packed.data() + at, LENGTH_BYTES);
    return value;
}

void PutEntry(std::string& packed, std::string_view key, const std::optional<std::string_view>& value) {
    PutLength(packed, key.size());
    packed.append(key);
    packed.push_back(value ? '\1' : '\0');
    if (!value) return;
    PutLength(packed, value->size());
    packed.append(*value);
}

}  // namespace

struct RollStats::Slot {
    std::string_view key;
    std::optional<std::string_view> value;
    size_t next;
};

RollStats::Slot RollStats::Read(size_t at) const {
    Slot slot;
    const size_t keyLength = LengthAt(_packed, at);
    slot.key = std::string_view(_packed).substr(at + LENGTH_BYTES, keyLength);
    at += LENGTH_BYTES + keyLength;
    const bool hasValue = _packed[at++] != '\0';
    if (hasValue) {
        const size_t valueLength = LengthAt(_packed, at);
        slot.value = std::string_view(_packed).substr(at + LENGTH_BYTES, valueLength);
        at += LENGTH_BYTES + valueLength;
    }
    slot.next = at;
    return slot;
}

std::optional<std::string_view> RollStats::Get(std::string_view key) const {
    for (size_t at = 0; at < _packed.size();) {
        const Slot slot = Read(at);
        if (slot.key == key) return slot.value;
        at = slot.next;
    }
    return std::nullopt;
}

bool RollStats::Contains(std::string_view key) const {
    for (size_t at = 0; at < _packed.size();) {
        const Slot slot = Read(at);
        if (slot.key == key) return true;
        at = slot.next;
    }
    return false;
}

void RollStats::Set(std::string_view key, const std::optional<std::string_view>& value) {
    if (!Contains(key)) {
        Append(key, value);
        return;
    }
    std::string packed;
    packed.reserve(_packed.size() + (value ? value->size() : 0));
    for (size_t at = 0; at < _packed.size();) {
        const Slot slot = Read(at);
        PutEntry(packed, slot.key, slot.key == key ? value : slot.value);
        at = slot.next;
    }
    _packed = std::move(packed);
}

void RollStats::Append(std::string_view key, const std::optional<std::string_view>& value) {
    // A key or text read from these very stats would move as the packed text grows.
    const auto inside = [&](std::string_view text) {
        return !text.empty() && text.data() >= _packed.data() && text.data() < _packed.data() + _packed.size();
    };
    if (inside(key) || (value && inside(*value))) {
        const std::string ownKey(key);
        const std::optional<std::string> ownValue = value ? std::optional<std::string>(*value) : std::nullopt;
        PutEntry(_packed, ownKey, ownValue ? std::optional<std::string_view>(*ownValue) : std::nullopt);
        return;
    }
    PutEntry(_packed, key, value);
}

void RollStats::Reserve(size_t entries, size_t textBytes) {
    _packed.reserve(_packed.size() + entries * ENTRY_OVERHEAD + textBytes);
}

void RollStats::ForEach(
    const std::function<void(std::string_view key, std::optional<std::string_view> value)>& visit) const {
    for (size_t at = 0; at < _packed.size();) {
        const Slot slot = Read(at);
        visit(slot.key, slot.value);
        at = slot.next;
    }
}

size_t RollStats::size() const {
    size_t count = 0;
    for (size_t at = 0; at < _packed.size(); at = Read(at).next) ++count;
    return count;
}

}  // namespace NoctavisTools
