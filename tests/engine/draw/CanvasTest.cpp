/*
 * Checks that a canvas can paint into memory owned by the caller, refuses buffers it cannot use,
 * and keeps its pixels through a PNG file. Results are read back from the raw words, from the
 * canvas or from the file written.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <vector>

#include "engine/draw/Canvas.h"
#include "engine/draw/Painter.h"
#include "engine/services/Log.h"
#include "tests/engine/draw/DrawTestSupport.h"

namespace Engine {
namespace {

// The process id keeps test processes running side by side from sharing a file; within one process
// the same name gives the same path.
std::filesystem::path TempFile(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("noctavis_draw_" + std::to_string(::getpid()) + "_" + name);
}

TEST(Canvas, WrapsExternalMemoryAndWritesIntoIt) {
    // A stride wider than the row, as window surfaces often have.
    std::vector<uint32_t> memory(12 * 4, 0u);
    PixelBuffer buffer{reinterpret_cast<uint8_t*>(memory.data()), 10, 4, 12 * 4};
    Canvas canvas(buffer);
    ASSERT_TRUE(canvas.IsValid());
    Painter painter(canvas);
    painter.FillRect({2.f, 1.f, 3.f, 2.f}, RED);
    // Needed before the memory is read directly, as drawing may still be pending.
    painter.Flush();
    // A word's index is y * 12 + x, with the stride counted in pixels, not the visible width of
    // 10. The rectangle covers x 2 to 4 and y 1 to 2.
    EXPECT_EQ(memory[1 * 12 + 2], 0xffff0000u);
    EXPECT_EQ(memory[2 * 12 + 4], 0xffff0000u);
    EXPECT_EQ(memory[1 * 12 + 5], 0u);
    EXPECT_EQ(memory[3 * 12 + 2], 0u);
}

TEST(Canvas, RefusesUnusableBuffersAndPaintingThemDoesNothing) {
    std::vector<uint32_t> memory(16, 0u);
    const PixelBuffer cases[] = {
        {nullptr, 4, 4, 16},
        {reinterpret_cast<uint8_t*>(memory.data()), 0, 4, 16},
        {reinterpret_cast<uint8_t*>(memory.data()), 4, 4, 12},  // stride shorter than a row
        {reinterpret_cast<uint8_t*>(memory.data()), 3, 4, 14},  // stride not a multiple of 4
    };
    for (const PixelBuffer& buffer : cases) {
        // New for each buffer, so the count of 1 belongs to this refusal alone.
        LogCapture log;
        Canvas canvas(buffer);
        EXPECT_FALSE(canvas.IsValid());
        EXPECT_EQ(canvas.width(), 0);
        EXPECT_EQ(log.Count("Canvas refused"), 1u);
        Painter painter(canvas);
        painter.FillRect({0, 0, 4, 4}, RED);
        EXPECT_EQ(canvas.PixelAt(0, 0), 0u);
    }
    // The cases share this memory, so one stray write from any of them shows here.
    for (uint32_t word : memory) EXPECT_EQ(word, 0u);
}

TEST(Canvas, PngRoundTripKeepsPixelsAndAlpha) {
    Canvas canvas(8, 6);
    canvas.Clear({0.f, 0.f, 1.f, 0.5f});
    Painter painter(canvas);
    painter.FillRect({0, 0, 4, 3}, RED);
    const auto path = TempFile("roundtrip.png");
    ASSERT_TRUE(canvas.WritePng(path));

    auto read = Canvas::ReadPng(path);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->width(), 8);
    EXPECT_EQ(read->height(), 6);
    EXPECT_PIXEL(*read, 1, 1, RED);
    // Lies outside the red rectangle, so it tests the half-transparent background. The extra
    // parentheses keep the macro from splitting the colour at its commas.
    EXPECT_PIXEL(*read, 6, 5, (Color{0.f, 0.f, 1.f, 0.5f}));
    std::filesystem::remove(path);
}

TEST(Canvas, FreeWritePngCapturesAFrameBuffer) {
    std::vector<uint32_t> memory(5 * 3, 0xff00ff00u);  // opaque green, premultiplied ARGB
    const PixelBuffer buffer{reinterpret_cast<uint8_t*>(memory.data()), 5, 3, 5 * 4};
    const auto path = TempFile("capture.png");
    ASSERT_TRUE(WritePng(buffer, path));
    auto read = Canvas::ReadPng(path);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->width(), 5);
    EXPECT_PIXEL(*read, 4, 2, GREEN);
    std::filesystem::remove(path);
}

TEST(Canvas, PngFailuresAreLoggedAndReported) {
    LogCapture log;
    Canvas canvas(4, 4);
    // The folder does not exist, so the file cannot be created.
    EXPECT_FALSE(canvas.WritePng("/nonexistent-folder/x/frame.png"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Could not write PNG /nonexistent-folder/x/frame.png"));
    EXPECT_FALSE(WritePng(PixelBuffer{}, TempFile("empty.png")));
    // A refused buffer must not leave an empty file behind.
    EXPECT_FALSE(std::filesystem::exists(TempFile("empty.png")));
    EXPECT_FALSE(Canvas::ReadPng(TempFile("missing.png")).has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Could not read PNG"));
}

}  // namespace
}  // namespace Engine
