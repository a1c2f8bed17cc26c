/*
 * Resolves five librsvg functions at run time and hands them out as one table of pointers, all or
 * nothing. The first call to Get or error constructs the single Opened, whose constructor does the
 * loading; later calls read the same result. A failed attempt is therefore kept too and not
 * repeated.
 */
#include "engine/draw/SvgLibrary.h"

#include <dlfcn.h>

namespace Engine {

namespace {

// The library's run-time name (its soname), as the build's development files link it.
constexpr const char* LIBRARY = "librsvg-2.so.2";

struct Opened {
    SvgLibrary library;
    bool usable = false;
    std::string error;

    // Never closed: the library registers its types with GObject for the process's lifetime.
    Opened() {
        void* handle = dlopen(LIBRARY, RTLD_LAZY | RTLD_LOCAL);
        if (!handle) {
            // dlerror clears its message once read, so a single call is made and its result kept.
            const char* why = dlerror();
            error = std::string("librsvg could not be opened: ") + (why ? why : LIBRARY);
            return;
        }
        // The chain stops at the first missing symbol, so error names that one and the pointers
        // after it stay null.
        usable = Find(handle, "rsvg_handle_new_from_data", library.newFromData) &&
                 Find(handle, "rsvg_handle_get_intrinsic_size_in_pixels", library.intrinsicSizeInPixels) &&
                 Find(handle, "rsvg_handle_get_intrinsic_dimensions", library.intrinsicDimensions) &&
                 Find(handle, "rsvg_handle_set_stylesheet", library.setStylesheet) &&
                 Find(handle, "rsvg_handle_render_document", library.renderDocument);
    }

    template <typename Function>
    bool Find(void* handle, const char* name, Function& function) {
        function = reinterpret_cast<Function>(dlsym(handle, name));
        if (!function) error = std::string(LIBRARY) + " has no " + name;
        return function != nullptr;
    }
};

const Opened& Library() {
    static const Opened opened;
    return opened;
}

}  // namespace

const SvgLibrary* SvgLibrary::Get() {
    const Opened& opened = Library();
    return opened.usable ? &opened.library : nullptr;
}

const std::string& SvgLibrary::error() { return Library().error; }

}  // namespace Engine
