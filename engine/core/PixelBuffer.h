#pragma once
// A frame's pixels as the backends hand them to the painter: 32-bit premultiplied
// ARGB in native byte order (cairo's ARGB32 / SDL's ARGB8888), rows `stride` bytes apart.

#include <cstdint>

namespace Engine {

struct PixelBuffer {
    uint8_t* data = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
};

}  // namespace Engine
