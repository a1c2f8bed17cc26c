/*
 * Stores the pieces of a stat roll as variable-length entries one after another in a single block
 * of bytes. EncodeEntry builds an entry and Read decodes it, so the two have to agree on the
 * layout, and EntrySize has to match them for Reserve to be exact. There is no index: a lookup
 * starts at offset 0 and goes from entry to entry through the next offset that Read returns.
 */
#include "app/data/RollStats.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "app/data/KeyTypes.h"

namespace NoctavisTools {

namespace {

using Bytes = PackedBytes<40>;

// The kinds nearly every roll uses, stored as their place in this list.
constexpr std::array<std::string_view, 5> USUAL_KEYS = {KeyTypes::ATTRIBUTES, KeyTypes::SKILLS, KeyTypes::DISCIPLINES,
                                                        KeyTypes::ADVANTAGES, KeyTypes::SITUATIONAL};
// One past the last usual code, here 5. It has to stay below HAS_TEXT, since code and flag share
// one byte.
constexpr unsigned char OWN_KEY = USUAL_KEYS.size();  // the key is written out
constexpr unsigned char HAS_TEXT = 0x80;

unsigned char KeyCode(std::string_view key) {
    for (unsigned char code = 0; code < USUAL_KEYS.size(); ++code)
        if (USUAL_KEYS[code] == key) return code;
    return OWN_KEY;
}

std::string EncodeEntry(std::string_view key, const std::optional<std::string_view>& value) {
    std::string entry;
    entry.reserve(RollStats::EntrySize(key, value));
    const unsigned char code = KeyCode(key);
    // The second usual key has code 1, so with a text its tag is 0x81; an own key with null has
    // tag 0x05. An empty text still sets the flag and stores length 0, which keeps it distinct
    // from null.
    entry.push_back(static_cast<char>(code | (value ? HAS_TEXT : 0)));
    if (code == OWN_KEY) {
        Bytes::PutLength(entry, key.size());
        entry.append(key);
    }
    if (value) {
        Bytes::PutLength(entry, value->size());
        entry.append(*value);
    }
    return entry;
}

}  // namespace

// The value views the packed bytes, as does a key that was written out, so a slot is stale once
// the stats change.
struct RollStats::Slot {
    std::string_view key;
    std::optional<std::string_view> value;
    size_t next;
};

// The offset has to be the start of an entry, either 0 or an earlier slot's next; anywhere else a
// text byte would be taken for a tag.
RollStats::Slot RollStats::Read(size_t at) const {
    const char* bytes = _packed.data();
    Slot slot;
    const auto tag = static_cast<unsigned char>(bytes[at++]);
    const unsigned char code = tag & ~HAS_TEXT;
    if (code == OWN_KEY) {
        const size_t length = Bytes::ReadLength(bytes, at);
        slot.key = std::string_view(bytes + at, length);
        at += length;
    } else {
        slot.key = USUAL_KEYS[code];
    }
    if (tag & HAS_TEXT) {
        const size_t length = Bytes::ReadLength(bytes, at);
        slot.value = std::string_view(bytes + at, length);
        at += length;
    }
    slot.next = at;
    return slot;
}

size_t RollStats::EntrySize(std::string_view key, const std::optional<std::string_view>& value) {
    size_t size = 1;
    if (KeyCode(key) == OWN_KEY) size += Bytes::LengthSize(key.size()) + key.size();
    if (value) size += Bytes::LengthSize(value->size()) + value->size();
    return size;
}

// None can mean absent or stored as null; Contains tells the two apart.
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
    for (size_t at = 0; at < _packed.size();) {
        const Slot slot = Read(at);
        if (slot.key == key) {
            // The new entry may be longer or shorter than the old one, so the bytes behind it
            // shift. It is encoded into a string of its own before the splice, so a value read
            // from these stats can be passed in.
            _packed.Splice(at, slot.next - at, EncodeEntry(key, value));
            return;
        }
        at = slot.next;
    }
    Append(key, value);
}

// A key already present would get a second entry that Get and Set never reach, since both stop at
// the first match.
void RollStats::Append(std::string_view key, const std::optional<std::string_view>& value) {
    // Encoded apart first: a key or text read from these very stats may move as they grow.
    _packed.Append(EncodeEntry(key, value));
}

void RollStats::Reserve(size_t bytes) { _packed.Reserve(bytes); }

// The visitor must not change these stats: the views it gets and the offset of the next entry
// belong to the block as it was before the call.
void RollStats::ForEach(
    const std::function<void(std::string_view key, std::optional<std::string_view> value)>& visit) const {
    for (size_t at = 0; at < _packed.size();) {
        const Slot slot = Read(at);
        visit(slot.key, slot.value);
        at = slot.next;
    }
}

// Entries differ in length, so counting them means walking the whole block.
size_t RollStats::size() const {
    size_t count = 0;
    for (size_t at = 0; at < _packed.size(); at = Read(at).next) ++count;
    return count;
}

}  // namespace NoctavisTools
