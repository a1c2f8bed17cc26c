#pragma once
// The pieces of a stat roll: kind of piece ("ATTRIBUTES", "SKILLS", ...) to a key, a name
// or a signed number text, or null, in writing order. A sheet holds dozens of such rolls
// of a handful of short entries each, so they are kept packed in one text rather than as
// a dictionary of strings (a third of a loaded sheet's memory before).

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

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
    // Room for entries of this many bytes of keys and texts in all.
    void Reserve(size_t entries, size_t textBytes);
    // Every entry in order.
    void ForEach(const std::function<void(std::string_view key, std::optional<std::string_view> value)>& visit) const;
    size_t size() const;

    friend bool operator==(const RollStats&, const RollStats&) = default;

private:
    struct Slot;
    // The entry at `at` of the packed text, and where the next one starts.
    Slot Read(size_t at) const;

    // Per entry: the key's length (4 bytes), the key, a null flag (1 byte), then for a
    // text its length (4 bytes) and the text.
    std::string _packed;
};

}  // namespace NoctavisTools
