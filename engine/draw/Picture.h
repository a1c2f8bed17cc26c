#pragma once
// A picture: an SVG file under the assets folder, loaded by its asset-relative path
// ("pictures/dice/success.svg"). The painter renders it once per pixel size, material
// and tint, and reuses that raster while only its position changes.
//
// Multi-colour pictures. A layer that a material recolours is an element (or group)
// with class="Color_0" … class="Color_5" whose fill and/or stroke is "currentColor".
// The material sets the CSS `color` of each class, so one SVG serves every colour
// choice. The element's own color attribute is the look without a material:
//
//   <g class="Color_0" color="#ffffff"><rect fill="currentColor" .../></g>
//   <circle class="Color_1" color="#808080" fill="none" stroke="currentColor" .../>
//
// Single-colour pictures are drawn white and tinted (the tint multiplies every pixel).
// Pictures are self-contained: references to other files are not followed.
// Like all drawing, pictures are used from the main thread only; the SVG is parsed on a
// worker thread, so that a screen asking for many pictures builds while they parse, and
// the first call that needs the parse (validity, size, drawing) waits for it.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Vectors.h"

namespace Engine {

class Picture {
public:
    Picture() = default;  // none: draws nothing

    // Reads the file and starts parsing it; loads of a path already loaded share it. A
    // missing or unreadable file logs one error (at each load) and gives none; a file that
    // is no usable SVG logs one error at the first call that waits for its parse.
    static Picture Load(std::string_view assetRelativePath);

    // Waits for the parse: false for none and for a file that is no usable SVG.
    bool IsValid() const;
    explicit operator bool() const { return IsValid(); }
    // The asset-relative path it was loaded from (empty for none).
    const std::string& path() const;
    // The SVG's own size in its user units (its width/height, else its viewBox); 0×0 for none.
    Vector2 naturalSize() const;
    // naturalSize().x / naturalSize().y, 1 for none.
    float aspectRatio() const;

    // Two handles are equal when they come from the same load (or are both none).
    friend bool operator==(const Picture& a, const Picture& b) { return a._data == b._data; }

    // Forgets every cached raster (they are rebuilt on demand).
    static void ClearRasterCache();
    // The bytes held by cached rasters, and their count (for tests and diagnostics).
    static size_t rasterCacheBytes();
    static size_t rasterCacheCount();

    struct Data;
    const std::shared_ptr<const Data>& data() const { return _data; }  // for the drawing layer

private:
    explicit Picture(std::shared_ptr<const Data> data) : _data(std::move(data)) {}
    std::shared_ptr<const Data> _data;
};

}  // namespace Engine
