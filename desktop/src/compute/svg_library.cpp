// Opens the figure renderer's libraries by their fixed sonames, the ones the
// headers this program is built against belong to. The libraries stay loaded:
// GLib's type system cannot be unloaded, and figures are drawn to the end.
#include "compute/svg_library.hpp"

#include <dlfcn.h>

#include <iterator>
#include <memory>

namespace velmor {
namespace {

// fontconfig first: it must be the instance Pango (under librsvg) finds, and a
// library already loaded under its soname is the one every later load binds to.
constexpr const char* kLibraries[] = {"libfontconfig.so.1", "libglib-2.0.so.0", "libgobject-2.0.so.0",
                                      "libcairo.so.2", "librsvg-2.so.2"};

template <typename F>
bool find(void* const (&handles)[std::size(kLibraries)], const char* name, F& entry) {
    for (void* handle : handles)
        if (void* symbol = dlsym(handle, name)) {
            entry = reinterpret_cast<F>(symbol);
            return true;
        }
    return false;
}

std::unique_ptr<SvgLibrary> open_library() {
    void* handles[std::size(kLibraries)] = {};
    for (size_t i = 0; i < std::size(kLibraries); ++i)
        if (!(handles[i] = dlopen(kLibraries[i], RTLD_NOW | RTLD_LOCAL))) return nullptr;
    auto lib = std::make_unique<SvgLibrary>();
#define VELMOR_SVG_ENTRY(name) \
    if (!find(handles, #name, lib->name)) return nullptr;
    VELMOR_SVG_ENTRY(FcConfigCreate)
    VELMOR_SVG_ENTRY(FcConfigParseAndLoadFromMemory)
    VELMOR_SVG_ENTRY(FcConfigBuildFonts)
    VELMOR_SVG_ENTRY(FcConfigAppFontAddFile)
    VELMOR_SVG_ENTRY(FcConfigGetCurrent)
    VELMOR_SVG_ENTRY(FcConfigSetCurrent)
    VELMOR_SVG_ENTRY(g_error_free)
    VELMOR_SVG_ENTRY(g_object_unref)
    VELMOR_SVG_ENTRY(rsvg_handle_new_from_data)
    VELMOR_SVG_ENTRY(rsvg_handle_get_intrinsic_size_in_pixels)
    VELMOR_SVG_ENTRY(rsvg_handle_get_intrinsic_dimensions)
    VELMOR_SVG_ENTRY(rsvg_handle_render_document)
    VELMOR_SVG_ENTRY(cairo_image_surface_create)
    VELMOR_SVG_ENTRY(cairo_surface_status)
    VELMOR_SVG_ENTRY(cairo_surface_flush)
    VELMOR_SVG_ENTRY(cairo_surface_destroy)
    VELMOR_SVG_ENTRY(cairo_image_surface_get_data)
    VELMOR_SVG_ENTRY(cairo_image_surface_get_stride)
    VELMOR_SVG_ENTRY(cairo_create)
    VELMOR_SVG_ENTRY(cairo_scale)
    VELMOR_SVG_ENTRY(cairo_destroy)
#undef VELMOR_SVG_ENTRY
    return lib;
}

}  // namespace

const SvgLibrary* compute_svg_library() {
    static const std::unique_ptr<SvgLibrary> library = [] {
        try {
            return open_library();
        } catch (...) {  // out of memory
            return std::unique_ptr<SvgLibrary>();
        }
    }();
    return library.get();
}

}  // namespace velmor
