#pragma once
// A material: up to six named colours, "Color_0" … "Color_5", that recolour the layers
// of a multi-colour picture (see Picture.h for how an SVG marks its layers). A colour
// that is not set leaves its layer as the SVG draws it. Materials are plain values:
// copying one gives an independent set of colours.

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/Color.h"

namespace Engine {

class Material {
public:
    static constexpr int COLOR_COUNT = 6;

    Material() = default;
    // Sets "Color_0", "Color_1", … in order (extra colours are ignored).
    static Material FromColors(std::initializer_list<Color> colors);

    // By property name ("Color_3"). An unknown name logs a warning and changes nothing.
    void SetColor(std::string_view name, const Color& color);
    void SetColor(int index, const Color& color);
    void ClearColor(int index);
    std::optional<Color> GetColor(std::string_view name) const;
    std::optional<Color> GetColor(int index) const;
    bool HasColor(std::string_view name) const { return GetColor(name).has_value(); }

    // Whether no colour is set (the picture draws as the SVG says).
    bool IsEmpty() const;

    // The index of a property name, or -1.
    static int IndexOf(std::string_view name);

    friend bool operator==(const Material&, const Material&) = default;

private:
    std::array<std::optional<Color>, COLOR_COUNT> _colors{};
};

}  // namespace Engine
