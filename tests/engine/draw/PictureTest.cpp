/*
 * Loads SVG pictures and draws them through a Painter to check sizes, tints, material colours,
 * fitting, slicing, raster caching and error logging. A Picture is parsed on a worker, and asking
 * for its validity or size waits for the result. Drawing renders it at device size into a cache
 * shared by the whole program, so the cache tests count entries and bytes there. The last test
 * reads the program's own dynamic section to show that the SVG library is opened only when a
 * picture needs it.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/draw/Painter.h"
#include "engine/draw/Picture.h"
#include "engine/services/AssetPath.h"
#include "engine/services/Log.h"
#include "tests/engine/draw/DrawTestSupport.h"

namespace Engine {
namespace {

constexpr Color WHITE = Color::White();
// Built from the 8-bit level 128, which is slightly above 0.5.
constexpr Color GREY{128.f / 255.f, 128.f / 255.f, 128.f / 255.f, 1.f};

class PictureTest : public ::testing::Test {
protected:
    // The raster cache is static and outlives a test, so counts would otherwise include rasters
    // left by earlier ones.
    void SetUp() override { Picture::ClearRasterCache(); }
    Canvas canvas{120, 120};
    Painter painter{canvas};
};

TEST_F(PictureTest, LoadsBySizeFromWidthHeightOrViewBox) {
    const Picture square = Picture::Load("pictures/test/white_square.svg");
    ASSERT_TRUE(square.IsValid());
    EXPECT_EQ(square.path(), "pictures/test/white_square.svg");
    EXPECT_EQ(square.naturalSize(), (Vector2{40.f, 40.f}));
    const Picture wide = Picture::Load("pictures/test/wide.svg");
    EXPECT_EQ(wide.naturalSize(), (Vector2{200.f, 100.f}));
    EXPECT_FLOAT_EQ(wide.aspectRatio(), 2.f);
}

TEST_F(PictureTest, MissingOrBrokenFileLogsOneErrorAndDrawsNothing) {
    for (const char* path : {"pictures/test/missing.svg", "pictures/test/broken.svg"}) {
        // A new capture for each path, so the counts below start from zero both times.
        LogCapture log;
        const Picture picture = Picture::Load(path);
        EXPECT_FALSE(picture.IsValid());
        EXPECT_EQ(log.Count("Could not load picture"), 1u) << path;
        EXPECT_TRUE(log.Contains(LogLevel::Error, path));
        canvas.Clear();
        painter.DrawPicture(picture, {0, 0, 100, 100});
        painter.DrawPicture(picture, {0, 0, 100, 100});
        // Still the single load error: drawing an unusable picture, even twice, logs nothing
        // further.
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_PIXEL(canvas, 50, 50, TRANSPARENT);
    }
}

TEST_F(PictureTest, TintMultipliesEveryPixel) {
    const Picture square = Picture::Load("pictures/test/white_square.svg");
    const Picture twoColors = Picture::Load("pictures/test/two_colors.svg");
    painter.DrawPicture(square, {0, 0, 40, 40}, {.tint = RED});
    painter.DrawPicture(twoColors, {50, 0, 40, 40}, {.tint = {0.f, 1.f, 1.f, 0.5f}});
    EXPECT_PIXEL(canvas, 20, 20, RED);
    EXPECT_PIXEL(canvas, 55, 20, (Color{0.f, 1.f, 1.f, 0.5f}));             // white × tint
    EXPECT_PIXEL(canvas, 85, 20, (Color{0.f, GREY.g, GREY.b, 0.5f}));       // grey × tint
}

TEST_F(PictureTest, MaterialColoursReachTheirOwnLayers) {
    const Picture six = Picture::Load("pictures/test/six_colors.svg");
    const Color colors[6] = {RED, GREEN, BLUE, {1.f, 1.f, 0.f, 1.f}, {0.f, 1.f, 1.f, 1.f}, {1.f, 0.f, 1.f, 1.f}};
    Material material;
    // Goes through the property names, Color_0 to Color_5, so name lookup is covered together with
    // drawing.
    for (int i = 0; i < 6; ++i) material.SetColor("Color_" + std::to_string(i), colors[i]);
    painter.DrawPicture(six, {0, 0, 120, 40}, {.material = &material});
    // Six layers share 120 pixels, 20 each; the samples fall in their middles at 10, 30 and so on
    // up to 110.
    for (int i = 0; i < 6; ++i) EXPECT_PIXEL(canvas, 20 * i + 10, 20, colors[i]) << "layer " << i;

    // Unset colours keep the SVG's own look; the same SVG serves another material.
    const Picture two = Picture::Load("pictures/test/two_colors.svg");
    // Built slot by slot because FromColors fills from slot 0, and here slot 0 has to stay unset.
    const Material onlySecond = [] {
        Material m;
        m.SetColor(1, GREEN);
        return m;
    }();
    painter.DrawPicture(two, {60, 60, 40, 40}, {.material = &onlySecond});
    painter.DrawPicture(two, {0, 60, 40, 40});  // rendered after the material: its colours must not linger
    EXPECT_PIXEL(canvas, 10, 80, WHITE);
    EXPECT_PIXEL(canvas, 30, 80, GREY);
    EXPECT_PIXEL(canvas, 70, 80, WHITE);
    EXPECT_PIXEL(canvas, 90, 80, GREEN);
}

TEST_F(PictureTest, MaterialColoursStrokesAndCombinesWithTint) {
    const Picture ring = Picture::Load("pictures/test/ring.svg");
    const Material material = Material::FromColors({GREEN, RED});
    // The tint multiplies on top of the material colour: green × (1, 1, 1, 0.5) is half
    // transparent green.
    painter.DrawPicture(ring, {0, 0, 48, 48}, {.tint = {1.f, 1.f, 1.f, 0.5f}, .material = &material});
    EXPECT_PIXEL(canvas, 24, 3, (Color{0.f, 1.f, 0.f, 0.5f}));  // on the ring
    EXPECT_PIXEL(canvas, 24, 24, (Color{1.f, 0.f, 0.f, 0.5f}));  // the dot
    EXPECT_PIXEL(canvas, 24, 12, TRANSPARENT);                 // between them
}

TEST_F(PictureTest, PreserveAspectCentresAndLeavesMarginsEmpty) {
    const Picture wide = Picture::Load("pictures/test/wide.svg");
    const Color fill{0x20 / 255.f, 0x60 / 255.f, 0xc0 / 255.f, 1.f};
    // The 200 × 100 picture shrinks to 100 × 50, leaving margins of 25: rows 25 to 74 are filled,
    // and 20 and 80 stay empty.
    painter.DrawPicture(wide, {0, 0, 100, 100}, {.fit = PictureFit::PreserveAspect});
    EXPECT_PIXEL(canvas, 50, 20, TRANSPARENT);
    EXPECT_PIXEL(canvas, 50, 26, fill);
    EXPECT_PIXEL(canvas, 50, 73, fill);
    EXPECT_PIXEL(canvas, 50, 80, TRANSPARENT);
    canvas.Clear();
    painter.DrawPicture(wide, {0, 0, 100, 100});  // stretched
    EXPECT_PIXEL(canvas, 50, 2, fill);
    EXPECT_PIXEL(canvas, 50, 97, fill);
}

TEST_F(PictureTest, RasterIsReusedWhenOnlyThePositionChanges) {
    const Picture two = Picture::Load("pictures/test/two_colors.svg");
    const Material red = Material::FromColors({RED, RED});
    painter.DrawPicture(two, {0, 0, 30, 30});
    painter.DrawPicture(two, {40, 10, 30, 30});
    // A fractional position must reuse the raster too, not render a shifted one.
    painter.DrawPicture(two, {10.2f, 50.3f, 30, 30});
    EXPECT_EQ(Picture::rasterCacheCount(), 1u);
    EXPECT_PIXEL(canvas, 45, 20, WHITE);
    painter.DrawPicture(two, {0, 0, 30, 30}, {.material = &red});
    painter.DrawPicture(two, {0, 0, 60, 30});
    // Same logical size as the first draw, but the scale makes it 60 × 60 device pixels, so it
    // cannot share that raster.
    painter.PushTransform({0, 0}, {2.f, 2.f});
    painter.DrawPicture(two, {0, 0, 30, 30});
    painter.PopTransform();
    EXPECT_EQ(Picture::rasterCacheCount(), 4u);  // material, size and device size each need their own
    // Four bytes for each pixel: 4 × (900 + 900 + 1800 + 3600) = 28800.
    EXPECT_EQ(Picture::rasterCacheBytes(), 4u * (30 * 30 + 30 * 30 + 60 * 30 + 60 * 60));
}

TEST(PictureScale, RendersAtDevicePixelsSoHiDpiStaysCrisp) {
    // Not a PictureTest fixture, so nothing else empties the shared cache before the byte count
    // below.
    Picture::ClearRasterCache();
    Canvas canvas(100, 100);
    Painter painter(canvas, 2.f);
    const Picture two = Picture::Load("pictures/test/two_colors.svg");
    painter.DrawPicture(two, {0, 0, 50, 50});
    // The layer boundary falls exactly between device pixels 49 and 50.
    EXPECT_PIXEL(canvas, 49, 50, WHITE);
    EXPECT_PIXEL(canvas, 50, 50, GREY);
    // 50 logical units at scale 2 make 100 device pixels a side. A raster of 50 × 50 scaled up
    // would hold only a quarter of these bytes.
    EXPECT_EQ(Picture::rasterCacheBytes(), 100u * 100u * 4u);
}

TEST_F(PictureTest, SlicedPanelKeepsItsBorderAndStretchesTheRest) {
    const Picture frame = Picture::Load("pictures/test/frame.svg");
    // With 10 kept on each side, a 100 × 40 box leaves a centre of 10 to 90 across and 10 to 30
    // down, so the samples at 88 and 91 lie on either side of the right border.
    const PictureStyle sliced{.slice = {10, 10, 10, 10}};
    painter.DrawPicture(frame, {0, 0, 100, 40}, sliced);
    EXPECT_PIXEL(canvas, 50, 20, BLUE);  // centre stretched both ways
    EXPECT_PIXEL(canvas, 11, 20, BLUE);
    EXPECT_PIXEL(canvas, 88, 29, BLUE);
    EXPECT_PIXEL(canvas, 8, 20, RED);    // the border stays 10 wide
    EXPECT_PIXEL(canvas, 91, 20, RED);
    EXPECT_PIXEL(canvas, 50, 8, RED);
    EXPECT_PIXEL(canvas, 50, 31, RED);
    EXPECT_PIXEL(canvas, 5, 35, RED);
    // A box smaller than both borders shares the room between them.
    canvas.Clear();
    // Two borders of 10 do not fit into 12, so each gets 6 and no centre is left; column 12 is the
    // first outside the box.
    painter.DrawPicture(frame, {0, 60, 12, 12}, sliced);
    EXPECT_PIXEL(canvas, 3, 63, RED);
    EXPECT_PIXEL(canvas, 12, 66, TRANSPARENT);
}

TEST_F(PictureTest, LoadsOfOnePathShareTheirRasters) {
    const Picture first = Picture::Load("pictures/test/ring.svg");
    const Picture second = Picture::Load("pictures/test/ring.svg");
    EXPECT_EQ(first, second);
    painter.DrawPicture(first, {0, 0, 48, 48});
    painter.DrawPicture(second, {50, 0, 48, 48});
    // The second draw finds the raster made by the first, although it goes through another Picture
    // object.
    EXPECT_EQ(Picture::rasterCacheCount(), 1u);
}

// Every picture of the app, asked for at once as a screen does: the parses run on the
// workers while the caller goes on, and each comes out as when parsed alone by the
// thread that waits for it, whatever the order it is used in.
TEST_F(PictureTest, PicturesParsedTogetherMatchPicturesParsedOneByOne) {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(AssetPath::Of("pictures")))
        if (entry.path().extension() == ".svg" && entry.path().filename() != "broken.svg")
            paths.push_back(std::filesystem::relative(entry.path(), AssetPath::Root()).generic_string());
    // Directory iteration has no specified order; sorting makes the load order the same on every
    // run.
    std::sort(paths.begin(), paths.end());
    // Guards against a wrong asset folder, where the loops below would check nothing and pass.
    ASSERT_GT(paths.size(), 20u);

    std::vector<Vector2> alone;
    // The temporary Picture dies at the end of the statement, so its size must be fetched, and its
    // parse finished, before the next load begins.
    for (const std::string& path : paths) alone.push_back(Picture::Load(path).naturalSize());  // dropped at once

    std::vector<Picture> together;
    for (const std::string& path : paths) together.push_back(Picture::Load(path));
    // Uses the pictures in the reverse of their load order. The test comes before the decrement,
    // so three paths give 2, 1, 0 and the unsigned index does not wrap in the body.
    for (size_t i = paths.size(); i-- > 0;) {
        ASSERT_TRUE(together[i].IsValid()) << paths[i];
        // Without this, two failed parses with zero sizes would count as a match.
        EXPECT_GT(alone[i].x, 0.f) << paths[i];
        EXPECT_EQ(together[i].naturalSize(), alone[i]) << paths[i];
    }
    EXPECT_EQ(together.front(), Picture::Load(paths.front()));
    painter.DrawPicture(Picture::Load("pictures/test/white_square.svg"), {0, 0, 40, 40}, {.tint = RED});
    EXPECT_PIXEL(canvas, 20, 20, RED);
}

TEST_F(PictureTest, AnUnusableSvgIsLoggedOncePerReadingOfIt) {
    LogCapture log;
    // Two loads before either is used share one reading: one error, both none.
    const Picture first = Picture::Load("pictures/test/broken.svg");
    const Picture second = Picture::Load("pictures/test/broken.svg");
    // Asks the later load first, so the shared result cannot depend on which of the two is used
    // first.
    EXPECT_FALSE(second.IsValid());
    EXPECT_FALSE(first.IsValid());
    EXPECT_EQ(first, second);
    EXPECT_EQ(log.Count("Could not load picture"), 1u);
    // Once it is known to be unusable, the next load reads the file again, and says so again.
    const Picture again = Picture::Load("pictures/test/broken.svg");
    EXPECT_FALSE(again.IsValid());
    EXPECT_EQ(log.Count("Could not load picture"), 2u);
    // An unusable picture has size zero and ratio 1, so callers can do layout with it without
    // dividing by zero.
    EXPECT_EQ(again.naturalSize(), (Vector2{}));
    EXPECT_FLOAT_EQ(again.aspectRatio(), 1.f);
}

// The libraries the running program names in its dynamic section, as linked.
std::vector<std::string> NeededLibraries() {
    link_map* program = nullptr;
    void* self = dlopen(nullptr, RTLD_NOW);
    dlinfo(self, RTLD_DI_LINKMAP, &program);
    // The main program stays loaded after its handle is closed, so the link map is still valid
    // below.
    dlclose(self);
    const char* strings = nullptr;
    // The string table has to be found first, in a pass of its own, because the needed entries are
    // only offsets into it and may come before it.
    for (const ElfW(Dyn)* entry = program->l_ld; entry->d_tag != DT_NULL; ++entry)
        if (entry->d_tag == DT_STRTAB) {
            ElfW(Addr) at = entry->d_un.d_ptr;
            // Some loaders rewrite this entry to an absolute address and others leave the offset.
            // With a base of 0x5000, 0x400 becomes 0x5400, while 0x5400 is kept.
            if (at < program->l_addr) at += program->l_addr;  // left as linked by the loader
            strings = reinterpret_cast<const char*>(at);
        }
    std::vector<std::string> needed;
    for (const ElfW(Dyn)* entry = program->l_ld; strings && entry->d_tag != DT_NULL; ++entry)
        if (entry->d_tag == DT_NEEDED) needed.emplace_back(strings + entry->d_un.d_val);
    return needed;
}

// The SVG library is no link-time need of a program on the engine (it would load before
// main); the first picture opens it.
TEST(PictureLibrary, IsOpenedByTheFirstPictureNotWithTheProgram) {
    const std::vector<std::string> needed = NeededLibraries();
    // Finding libc shows that the list was really read; an empty list would let the check below
    // pass.
    ASSERT_NE(std::find_if(needed.begin(), needed.end(), [](const std::string& name) { return name.starts_with("libc.so"); }),
              needed.end());
    for (const std::string& name : needed) EXPECT_FALSE(name.starts_with("librsvg")) << name;

    const Picture square = Picture::Load("pictures/test/white_square.svg");
    ASSERT_TRUE(square.IsValid());
    // RTLD_NOLOAD gives a handle only if the library is already loaded, so this lookup cannot
    // cause what it tests. A handle it does return adds a reference, which dlclose gives back.
    void* opened = dlopen("librsvg-2.so.2", RTLD_LAZY | RTLD_NOLOAD);
    EXPECT_NE(opened, nullptr);
    if (opened) dlclose(opened);
}

}  // namespace
}  // namespace Engine
