/*
 * Wraps cairo image surfaces as ARGB32 canvases, either with their own pixels or over a caller's
 * PixelBuffer, and moves them to and from PNG. A refused size or buffer is logged and leaves a
 * surface in error state, so drawing does nothing and the getters return 0 or empty values. The
 * free functions check a buffer with IsUsable, wrap it for the length of one call and release the
 * wrapper.
 */
#include "engine/draw/Canvas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/draw/DrawNative.h"
#include "engine/services/Log.h"

namespace Engine {

namespace {

// Pixels take 4 bytes, so a width of 100 needs a stride of at least 400. Larger strides allow row
// padding, but rows must start on a whole pixel.
bool IsUsable(const PixelBuffer& buffer) {
    return buffer.data && buffer.width > 0 && buffer.height > 0 && buffer.stride >= buffer.width * 4 &&
           buffer.stride % 4 == 0;
}

// Copies nothing: the surface uses the buffer's memory, which must stay allocated until the
// surface is destroyed. The caller owns the returned surface.
cairo_surface_t* Wrap(const PixelBuffer& buffer) {
    return cairo_image_surface_create_for_data(buffer.data, CAIRO_FORMAT_ARGB32, buffer.width, buffer.height,
                                               buffer.stride);
}

// A surface in error state: every drawing call on it is a no-op.
cairo_surface_t* NilSurface() { return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, -1, -1); }

bool WriteSurface(cairo_surface_t* surface, const std::filesystem::path& path) {
    // Cairo may hold back drawing; flushing makes it reach the pixels before they are written.
    cairo_surface_flush(surface);
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        Log::Error("Could not write PNG " + path.string() + " : " + cairo_status_to_string(status));
        return false;
    }
    return true;
}

}  // namespace

Canvas::Canvas(int width, int height) : _native(std::make_unique<Native>()) {
    if (width <= 0 || height <= 0) {
        Log::Error("Canvas refused size " + std::to_string(width) + "x" + std::to_string(height));
        _native->surface = NilSurface();
        return;
    }
    _native->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
}

Canvas::Canvas(const PixelBuffer& buffer) : _native(std::make_unique<Native>()) {
    if (!IsUsable(buffer)) {
        Log::Error("Canvas refused pixel buffer " + std::to_string(buffer.width) + "x" +
                   std::to_string(buffer.height) + " stride " + std::to_string(buffer.stride));
        _native->surface = NilSurface();
        return;
    }
    // The canvas draws straight into the caller's pixels, so the buffer has to outlive it.
    _native->surface = Wrap(buffer);
}

// Defaulted here, where Native is a complete type, as unique_ptr needs for deletion. A moved-from
// canvas has no Native, so it may only be assigned to or destroyed.
Canvas::~Canvas() = default;
Canvas::Canvas(Canvas&&) noexcept = default;
Canvas& Canvas::operator=(Canvas&&) noexcept = default;

std::optional<Canvas> Canvas::ReadPng(const std::filesystem::path& path) {
    cairo_surface_t* loaded = cairo_image_surface_create_from_png(path.c_str());
    const cairo_status_t status = cairo_surface_status(loaded);
    if (status != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(loaded);
        Log::Error("Could not read PNG " + path.string() + " : " + cairo_status_to_string(status));
        return std::nullopt;
    }
    // A PNG without alpha loads as RGB24; copy it into ARGB32 so every canvas is alike.
    Canvas canvas(cairo_image_surface_get_width(loaded), cairo_image_surface_get_height(loaded));
    cairo_t* cr = cairo_create(canvas._native->surface);
    // SOURCE replaces the target pixels, alpha included, instead of blending the image over them.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, loaded, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(loaded);
    cairo_surface_flush(canvas._native->surface);
    return canvas;
}

int Canvas::width() const { return IsValid() ? cairo_image_surface_get_width(_native->surface) : 0; }
int Canvas::height() const { return IsValid() ? cairo_image_surface_get_height(_native->surface) : 0; }
bool Canvas::IsValid() const { return cairo_surface_status(_native->surface) == CAIRO_STATUS_SUCCESS; }

PixelBuffer Canvas::pixels() const {
    if (!IsValid()) return {};
    // Pending drawing must land before the raw memory is read. The returned buffer is a view, not
    // a copy, and is valid only while the surface exists.
    cairo_surface_flush(_native->surface);
    return {cairo_image_surface_get_data(_native->surface), width(), height(),
            cairo_image_surface_get_stride(_native->surface)};
}

void Canvas::Clear(const Color& color) {
    cairo_t* cr = cairo_create(_native->surface);
    // With the default operator a transparent colour would change nothing; SOURCE overwrites, so
    // clearing to alpha 0 really empties the canvas.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
    cairo_paint(cr);
    cairo_destroy(cr);
}

// Gives the premultiplied pixel as a native-endian word with alpha in the top byte. Outside the
// canvas it returns 0, the same as a fully transparent pixel.
uint32_t Canvas::PixelAt(int x, int y) const {
    if (!IsValid() || x < 0 || y < 0 || x >= width() || y >= height()) return 0;
    const PixelBuffer p = pixels();
    uint32_t word;
    // With stride 16, pixel (2,1) starts at byte 1*16 + 2*4 = 24. Copying bytes avoids reading the
    // memory through a mismatched pointer type.
    std::copy_n(p.data + static_cast<std::ptrdiff_t>(y) * p.stride + x * 4, 4, reinterpret_cast<uint8_t*>(&word));
    return word;
}

Color Canvas::ColorAt(int x, int y) const {
    const uint32_t word = PixelAt(x, y);
    const float a = static_cast<float>(word >> 24) / 255.f;
    if (a <= 0.f) return Color::Clear();
    // Undoes the premultiplication. For 0x80400000 alpha is 128/255 and red is 64/255, so red
    // comes out as 0.5. The cap at 1 catches channels stored larger than their alpha.
    auto channel = [&](int shift) { return std::min(1.f, static_cast<float>((word >> shift) & 0xffu) / 255.f / a); };
    return {channel(16), channel(8), channel(0), a};
}

bool Canvas::WritePng(const std::filesystem::path& path) const {
    if (!IsValid()) {
        Log::Error("Could not write PNG " + path.string() + " : the canvas is empty");
        return false;
    }
    return WriteSurface(_native->surface, path);
}

bool WritePng(const PixelBuffer& buffer, const std::filesystem::path& path) {
    if (!IsUsable(buffer)) {
        Log::Error("Could not write PNG " + path.string() + " : unusable pixel buffer");
        return false;
    }
    cairo_surface_t* surface = Wrap(buffer);
    const bool written = WriteSurface(surface, path);
    cairo_surface_destroy(surface);
    return written;
}

std::optional<std::string> EncodePng(const PixelBuffer& buffer) {
    if (!IsUsable(buffer)) {
        Log::Error("Could not encode PNG : unusable pixel buffer");
        return std::nullopt;
    }
    cairo_surface_t* surface = Wrap(buffer);
    std::string bytes;
    // Cairo hands over the PNG in pieces and passes &bytes back as out. The lambda captures
    // nothing, which lets it convert to the plain function pointer that cairo takes.
    const auto append = [](void* out, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface, append, &bytes);
    cairo_surface_destroy(surface);
    // Checked after the surface is released, so both outcomes free it; a partly filled string is
    // dropped.
    if (status != CAIRO_STATUS_SUCCESS) {
        Log::Error(std::string("Could not encode PNG : ") + cairo_status_to_string(status));
        return std::nullopt;
    }
    return bytes;
}

}  // namespace Engine
