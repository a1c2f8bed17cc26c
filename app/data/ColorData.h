#pragma once
// A colour choice: the user's own colours ("CUSTOM"), a built-in named colour, or a
// reference to a colour held by the application settings ("APP_DEFAULT", ...).

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "vyrspace/json/Value.h"

namespace NoctavisTools {

// The colour list of a choice. Copies of a record share it, as the colour editors
// expect: changing a colour in place changes it for every holder of the list.
using ColorArray = std::shared_ptr<std::vector<Engine::Color>>;

// Colour lists made together in one heap block for a record that holds several: each
// list is still held on its own (an aliasing pointer that keeps the whole block alive), so
// sharing and replacing work as for a list of its own; the record takes one block for its
// lists instead of one each.
class ColorLists {
public:
    explicit ColorLists(size_t count);
    // The next unused list of the block; a list of its own once the block is used up.
    ColorArray Next();

private:
    std::shared_ptr<std::vector<Engine::Color>[]> _block;
    size_t _count;
    size_t _used = 0;
};

class ColorData {
public:
    static constexpr const char* CUSTOM_VALUE = "CUSTOM";

    std::optional<std::string> colorName;
    ColorArray colors;  // never null; empty for a reference

    // No name and no colours (the state of a record before reading fills it).
    ColorData() : colors(std::make_shared<std::vector<Engine::Color>>()) {}
    // A reference such as "APP_DEFAULT": no colours of its own.
    explicit ColorData(std::string reference);
    explicit ColorData(Engine::Color color);
    explicit ColorData(ColorArray colors);
    ColorData(std::string name, Engine::Color color);
    ColorData(std::string name, ColorArray colors);

    static ColorData GetDefaultCustom();
    static ColorData GetAppDefault();

    bool SameName(const ColorData& cd) const { return colorName == cd.colorName; }
    // Same name, same (shared) colour list; a plain copy does the same.
    ColorData GetClone() const { return *this; }
    // Same name and colours in a list of its own, for editing without touching the original.
    ColorData GetDeepClone() const;

    VyrSpace::Dictionary ToDictionary() const;
    // Throws std::runtime_error for an entry of the wrong shape (colours that are no list).
    // The colours go into a list taken from `lists` when given.
    static ColorData FromDicitionary(const VyrSpace::Dictionary& dictionary, ColorLists* lists = nullptr);
};

}  // namespace NoctavisTools
