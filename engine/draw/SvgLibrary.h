#pragma once
// librsvg, opened at the first picture parsed instead of with the program: it and the
// libraries only it needs (an XML parser, gdk-pixbuf, ...) then load on a parse worker,
// while the first screen is built, rather than before main. Included by
// engine/draw/Picture.cpp only.

#include <librsvg/rsvg.h>

#include <string>

namespace Engine {

class SvgLibrary {
public:
    // The library once opened (safe from any thread; opened once for the whole process),
    // or null when it cannot be: error() then says why.
    static const SvgLibrary* Get();
    static const std::string& error();

    decltype(&rsvg_handle_new_from_data) newFromData = nullptr;
    decltype(&rsvg_handle_get_intrinsic_size_in_pixels) intrinsicSizeInPixels = nullptr;
    decltype(&rsvg_handle_get_intrinsic_dimensions) intrinsicDimensions = nullptr;
    decltype(&rsvg_handle_set_stylesheet) setStylesheet = nullptr;
    decltype(&rsvg_handle_render_document) renderDocument = nullptr;
};

}  // namespace Engine
