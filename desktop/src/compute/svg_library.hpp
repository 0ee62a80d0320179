#pragma once
// The figure renderer's libraries, opened when the first figure is drawn rather
// than when the program starts. librsvg brings some thirty libraries with it
// (Pango, HarfBuzz, GIO, libxml2 and more); loading them with the program cost
// the window about 11 ms and 5 MB before its first frame, which shows no figure.
// Internal to the rasteriser: their headers give the types, this table the entries.
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>

namespace velmor {

struct SvgLibrary {
    // fontconfig: the renderer's private font set
    decltype(&::FcConfigCreate) FcConfigCreate;
    decltype(&::FcConfigParseAndLoadFromMemory) FcConfigParseAndLoadFromMemory;
    decltype(&::FcConfigBuildFonts) FcConfigBuildFonts;
    decltype(&::FcConfigAppFontAddFile) FcConfigAppFontAddFile;
    decltype(&::FcConfigGetCurrent) FcConfigGetCurrent;
    decltype(&::FcConfigSetCurrent) FcConfigSetCurrent;
    // GLib and GObject: errors and the document handle
    decltype(&::g_error_free) g_error_free;
    decltype(&::g_object_unref) g_object_unref;
    // librsvg: the document
    decltype(&::rsvg_handle_new_from_data) rsvg_handle_new_from_data;
    decltype(&::rsvg_handle_get_intrinsic_size_in_pixels) rsvg_handle_get_intrinsic_size_in_pixels;
    decltype(&::rsvg_handle_get_intrinsic_dimensions) rsvg_handle_get_intrinsic_dimensions;
    decltype(&::rsvg_handle_render_document) rsvg_handle_render_document;
    // cairo: the image it is drawn on
    decltype(&::cairo_image_surface_create) cairo_image_surface_create;
    decltype(&::cairo_surface_status) cairo_surface_status;
    decltype(&::cairo_surface_flush) cairo_surface_flush;
    decltype(&::cairo_surface_destroy) cairo_surface_destroy;
    decltype(&::cairo_image_surface_get_data) cairo_image_surface_get_data;
    decltype(&::cairo_image_surface_get_stride) cairo_image_surface_get_stride;
    decltype(&::cairo_create) cairo_create;
    decltype(&::cairo_scale) cairo_scale;
    decltype(&::cairo_destroy) cairo_destroy;
};

// The libraries, opened by the first caller (others wait for it) and kept for
// the rest of the process; null when one of them or one entry is missing, and
// then no figure is drawn.
const SvgLibrary* compute_svg_library();

}  // namespace velmor
