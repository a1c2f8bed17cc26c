#pragma once
// The pixels a Painter draws into: 32-bit premultiplied ARGB (cairo's ARGB32), either
// wrapping a backend's PixelBuffer or owning its own memory.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/PixelBuffer.h"

namespace Engine {

class Canvas {
public:
    // Owns width × height pixels, all transparent.
    Canvas(int width, int height);
    // Draws straight into the buffer's memory, which must outlive the canvas. A buffer
    // with no memory, no size or a stride under width × 4 (or not a multiple of 4) is
    // refused with an error in the log; the canvas is then empty and painting on it does nothing.
    explicit Canvas(const PixelBuffer& buffer);
    ~Canvas();
    Canvas(Canvas&&) noexcept;
    Canvas& operator=(Canvas&&) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Reads a PNG file into a new canvas; none (with an error in the log) when it cannot.
    static std::optional<Canvas> ReadPng(const std::filesystem::path& path);

    int width() const;
    int height() const;
    bool IsValid() const;
    PixelBuffer pixels() const;

    void Clear(const Color& color = Color::Clear());
    // The pixel's colour, un-premultiplied (transparent outside the canvas).
    Color ColorAt(int x, int y) const;
    // The raw premultiplied ARGB word (0 outside the canvas).
    uint32_t PixelAt(int x, int y) const;

    // Writes the canvas as PNG; false (with an error in the log) when it cannot.
    bool WritePng(const std::filesystem::path& path) const;

    struct Native;
    Native& native() const { return *_native; }  // for the drawing layer's own sources

private:
    std::unique_ptr<Native> _native;
};

// Writes a frame's pixels as PNG (the headless backend's capture). False, with an error
// in the log, for an unusable buffer or an unwritable path.
bool WritePng(const PixelBuffer& buffer, const std::filesystem::path& path);
// A frame's pixels as the bytes of a PNG file; none (logged) for an unusable buffer.
std::optional<std::string> EncodePng(const PixelBuffer& buffer);

}  // namespace Engine
