#pragma once
// The pieces of a stat roll: kind of piece ("ATTRIBUTES", "SKILLS", ...) to a key, a name
// or a signed number text, or null, in writing order. A sheet holds dozens of such rolls
// of a handful of short entries each, so they are kept packed in one block, the five
// usual kinds as one byte each, and most rolls fit in the record itself.

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

#include "app/data/PackedBytes.h"

namespace NoctavisTools {

class RollStats {
public:
    // The entry's text; none when absent or null.
    std::optional<std::string_view> Get(std::string_view key) const;
    bool Contains(std::string_view key) const;
    // Sets the entry; an existing one keeps its place.
    void Set(std::string_view key, const std::optional<std::string_view>& value);
    // Adds an entry whose key is known to be absent (keys read from one dictionary).
    void Append(std::string_view key, const std::optional<std::string_view>& value);
    // The room an entry takes; reserving the sum for the entries to come lets them be
    // added without moving the block.
    static size_t EntrySize(std::string_view key, const std::optional<std::string_view>& value);
    void Reserve(size_t bytes);
    // Every entry in order.
    void ForEach(const std::function<void(std::string_view key, std::optional<std::string_view> value)>& visit) const;
    size_t size() const;

    friend bool operator==(const RollStats&, const RollStats&) = default;

private:
    struct Slot;
    // The entry at `at` of the packed text, and where the next one starts.
    Slot Read(size_t at) const;

    // Per entry: a byte that names one of the usual kinds or says the key follows and
    // whether a text follows; then the key's length and the key if it follows; then the
    // text's length and the text.
    PackedBytes<40> _packed;
};

}  // namespace NoctavisTools
