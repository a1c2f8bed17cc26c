#pragma once
// The library types behind the drawing layer's handles. Included by engine/draw
// sources only: nothing above the engine sees cairo, pango or librsvg.

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>

#include <future>
#include <string>

#include "engine/draw/Canvas.h"
#include "engine/draw/Material.h"
#include "engine/draw/Picture.h"
#include "engine/draw/TextLayout.h"

namespace Engine {

struct Canvas::Native {
    cairo_surface_t* surface = nullptr;  // owned (a nil surface when refused)
    ~Native() { cairo_surface_destroy(surface); }
};

// Parsed on a worker thread (Picture::Load returns at once); the fields below `parsed`
// are written there and read on the main thread only once `parsed` is ready.
struct Picture::Data {
    std::string path;
    std::string svg;  // the file's text: each material render parses its own copy
    std::promise<void> parsing;  // kept by the data itself: its parse holds no reference back
    std::shared_future<void> parsed;
    RsvgHandle* handle = nullptr;  // owned; never given a stylesheet (librsvg keeps its effects); null when unusable
    double naturalWidth = 0.0, naturalHeight = 0.0;
    std::string error;                  // why it is unusable, logged at the first use
    mutable bool errorLogged = false;
    mutable bool renderFailed = false;  // logged once, then drawn as nothing
    ~Data() {
        if (handle) g_object_unref(handle);
    }
};

// A cached raster of a picture, premultiplied ARGB at exactly its pixel size.
// Returns null when the picture cannot be rendered (logged once per picture).
// The surface stays valid until the next call.
cairo_surface_t* PictureRaster(const Picture& picture, int width, int height, const Material* material,
                               const Color& tint);

// Shows a text layout at its place in the box (cairo's current source is its colour).
void PaintLayout(cairo_t* cr, const TextLayout& layout, const PaintRect& box);
// Where the layout's glyphs fall when shown in the box.
PaintRect LayoutInkBounds(const TextLayout& layout, const PaintRect& box);

// The shared pango context every text layout is made in (fonts configured once).
PangoContext* SharedTextContext();

}  // namespace Engine
