// One figure document into one straight-alpha RGBA image: rewrite, recolour,
// parse and render with librsvg onto a cairo image, then undo the premultiplied
// alpha.
#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>

#include "compute/rasterise.hpp"
#include "compute/svg_library.hpp"
#include "compute/svg_options.hpp"

namespace velmor {
namespace {

constexpr uint32_t kMaxSide = 4096;

// librsvg, Pango and fontconfig are used by one thread at a time: the current
// font configuration is process-wide and the renderer's text stack keeps caches
// whose sharing across threads we do not rely on.
std::mutex g_render_mutex;

// ceil(side × scale) in single precision as an unsigned number (negative and
// not-a-number become 0, too large the largest), then held to 1 … 4096.
uint32_t pixel_side(double document_side, float scale) {
    const float v = std::ceil(static_cast<float>(document_side) * scale);
    uint32_t n;
    if (!(v > 0))
        n = 0;
    else if (v >= 4294967296.0f)
        n = std::numeric_limits<uint32_t>::max();
    else
        n = static_cast<uint32_t>(v);
    return std::clamp<uint32_t>(n, 1, kMaxSide);
}

// The document's size in user units: its width and height when both are absolute,
// else its view box, else 100 × 100.
void document_size(const SvgLibrary& lib, RsvgHandle* handle, double& width, double& height) {
    if (lib.rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) return;
    gboolean has_w = FALSE, has_h = FALSE, has_vb = FALSE;
    RsvgLength w, h;
    RsvgRectangle vb;
    lib.rsvg_handle_get_intrinsic_dimensions(handle, &has_w, &w, &has_h, &h, &has_vb, &vb);
    if (has_vb) {
        width = vb.width;
        height = vb.height;
    } else {
        width = height = 100;
    }
}

struct HandleDeleter {
    const SvgLibrary* lib;
    void operator()(RsvgHandle* h) const { lib->g_object_unref(h); }
};
struct SurfaceDeleter {
    const SvgLibrary* lib;
    void operator()(cairo_surface_t* s) const { lib->cairo_surface_destroy(s); }
};

// Parses and renders under the render lock; null when librsvg refuses the text.
FigureImageRef render(const std::string& text, float scale) {
    std::lock_guard<std::mutex> lock(g_render_mutex);
    const SvgLibrary* const found = compute_svg_library();
    if (!found) return nullptr;
    const SvgLibrary& lib = *found;
    const SvgOptions& options = compute_svg_options();
    if (lib.FcConfigGetCurrent() != options.fonts) lib.FcConfigSetCurrent(options.fonts);

    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, HandleDeleter> handle(
        lib.rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
        HandleDeleter{&lib});
    if (error) lib.g_error_free(error);
    if (!handle) return nullptr;

    double doc_w = 0, doc_h = 0;
    document_size(lib, handle.get(), doc_w, doc_h);
    const uint32_t width = pixel_side(doc_w, scale), height = pixel_side(doc_h, scale);

    // A new image surface is transparent black; a size beyond 4096 crops the
    // picture because the surface is simply smaller than the scaled document.
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
        lib.cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width), static_cast<int>(height)),
        SurfaceDeleter{&lib});
    if (lib.cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    // A scale of 0 (or not a number) draws nothing: the image stays transparent.
    // Otherwise a document librsvg cannot render gives no image, like one it
    // cannot parse.
    if (scale > 0 && std::isfinite(scale)) {
        cairo_t* cr = lib.cairo_create(surface.get());
        lib.cairo_scale(cr, scale, scale);
        const RsvgRectangle viewport{0, 0, doc_w, doc_h};
        const gboolean rendered = lib.rsvg_handle_render_document(handle.get(), cr, &viewport, &error);
        if (error) lib.g_error_free(error);
        lib.cairo_destroy(cr);
        if (!rendered) return nullptr;
    }
    lib.cairo_surface_flush(surface.get());

    auto image = std::make_shared<FigureImage>();
    image->width = width;
    image->height = height;
    image->pixels.resize(static_cast<size_t>(width) * height * 4);
    const unsigned char* data = lib.cairo_image_surface_get_data(surface.get());
    const int stride = lib.cairo_image_surface_get_stride(surface.get());
    uint8_t* out = image->pixels.data();
    for (uint32_t y = 0; y < height; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (uint32_t x = 0; x < width; ++x) {
            // cairo's ARGB32 is one native-endian word per pixel, premultiplied.
            const uint32_t px = row[x];
            const auto rgba = compute_straight_alpha(static_cast<uint8_t>(px >> 16), static_cast<uint8_t>(px >> 8),
                                                     static_cast<uint8_t>(px), static_cast<uint8_t>(px >> 24));
            out = std::copy(rgba.begin(), rgba.end(), out);
        }
    }
    return image;
}

}  // namespace

std::array<uint8_t, 4> compute_straight_alpha(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (a == 255) return {r, g, b, a};
    const double f = a / 255.0;
    // fmax/fmin drop a not-a-number: alpha 0 (0 / 0) gives 0.
    auto channel = [f](uint8_t c) {
        return static_cast<uint8_t>(std::fmin(255.0, std::fmax(0.0, c / f + 0.5)));
    };
    return {channel(r), channel(g), channel(b), a};
}

FigureImageRef compute_rasterise_svg(std::string_view svg, bool dark, float scale) {
    if (svg.empty()) return nullptr;
    try {
        std::string text = compute_rewrite_attributes(svg);
        compute_recolour(text, dark);
        return render(text, scale);
    } catch (...) {  // out of memory: no image, as for a bad document
        return nullptr;
    }
}

}  // namespace velmor
