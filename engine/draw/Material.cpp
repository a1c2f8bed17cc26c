/*
 * Keeps up to six optional colours in a fixed array, reached by index or by a name that is first
 * turned into an index. Setting a colour outside the range logs a warning and changes nothing,
 * while clearing or reading outside it is silent.
 */
#include "engine/draw/Material.h"

#include <string>

#include "engine/services/Log.h"

namespace Engine {

Material Material::FromColors(std::initializer_list<Color> colors) {
    Material material;
    int index = 0;
    for (const Color& color : colors) {
        if (index == COLOR_COUNT) break;
        material._colors[static_cast<size_t>(index++)] = color;
    }
    return material;
}

int Material::IndexOf(std::string_view name) {
    constexpr std::string_view PREFIX = "Color_";
    // Exactly one character may follow the prefix: "Color_3" gives 3, while "Color_6" and
    // "Color_03" both give -1.
    if (name.size() != PREFIX.size() + 1 || name.substr(0, PREFIX.size()) != PREFIX) return -1;
    const int index = name.back() - '0';
    return index >= 0 && index < COLOR_COUNT ? index : -1;
}

void Material::SetColor(std::string_view name, const Color& color) {
    const int index = IndexOf(name);
    if (index < 0) {
        Log::Warning("Material has no colour property : " + std::string(name));
        return;
    }
    SetColor(index, color);
}

void Material::SetColor(int index, const Color& color) {
    if (index < 0 || index >= COLOR_COUNT) {
        Log::Warning("Material has no colour property : Color_" + std::to_string(index));
        return;
    }
    _colors[static_cast<size_t>(index)] = color;
}

void Material::ClearColor(int index) {
    if (index >= 0 && index < COLOR_COUNT) _colors[static_cast<size_t>(index)].reset();
}

// An unknown name becomes -1, which the index overload answers with no colour, so a lookup needs
// no check of its own.
std::optional<Color> Material::GetColor(std::string_view name) const { return GetColor(IndexOf(name)); }

std::optional<Color> Material::GetColor(int index) const {
    if (index < 0 || index >= COLOR_COUNT) return std::nullopt;
    return _colors[static_cast<size_t>(index)];
}

bool Material::IsEmpty() const {
    for (const auto& color : _colors)
        if (color) return false;
    return true;
}

}  // namespace Engine
