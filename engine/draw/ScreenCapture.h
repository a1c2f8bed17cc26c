#pragma once
// Captures of the screen as PNG files. A capture is taken from the next painted frame
// (one is requested) and written whole and atomically; a relative path is taken in the
// data folder, so captures stay among the app's own files.

#include <filesystem>

#include "engine/core/PixelBuffer.h"

namespace Engine {

class ScreenCapture {
public:
    static void CaptureScreenshot(const std::filesystem::path& path);
    // Captures asked for and not yet written.
    static int pendingCount();

    // The paint pass: writes every pending capture from the painted frame.
    static void ServePending(const PixelBuffer& frame);
};

}  // namespace Engine
