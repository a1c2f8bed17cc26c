/*
 * Queues target paths in one function-local list and, when a painted frame arrives, encodes that
 * frame once and writes the same PNG to every queued path.
 */
#include "engine/draw/ScreenCapture.h"

#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/draw/Canvas.h"
#include "engine/services/Log.h"
#include "engine/services/Storage.h"

namespace Engine {

namespace {

std::vector<std::filesystem::path>& Pending() {
    static std::vector<std::filesystem::path> pending;
    return pending;
}

}  // namespace

void ScreenCapture::CaptureScreenshot(const std::filesystem::path& path) {
    Pending().push_back(path.is_relative() ? Storage::persistentDataPath() / path : path);
    if (World* world = World::Current()) world->RequestRepaint();
}

int ScreenCapture::pendingCount() { return static_cast<int>(Pending().size()); }

void ScreenCapture::ServePending(const PixelBuffer& frame) {
    if (Pending().empty()) return;
    // The list is emptied before encoding, so after a failed encode each path is logged and
    // dropped, not tried again with the next frame.
    const auto paths = std::exchange(Pending(), {});
    const auto png = EncodePng(frame);
    for (const auto& path : paths) {
        if (!png)
            Log::Error("Could not capture the screen into " + path.string());
        else
            Storage::WriteFileAtomic(path, *png);
    }
}

}  // namespace Engine
