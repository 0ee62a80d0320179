#pragma once
// Figure documents into pictures. A figure is an SVG text (520 × 340 user units);
// compute_rasterise_svg rewrites its geometry so that no number reaches the
// renderer beyond ±100000 (and no long straight path beyond a box around the
// figure), recolours it for the theme, and renders it with the
// three embedded DejaVu Sans faces as the only fonts into straight-alpha RGBA.
//
//   compute_rasterise_svg(<520 × 340 figure>, false, 2.0f) -> a 1040 × 680 image
//   compute_rasterise_svg("not xml", false, 2.0f)           -> null (no image, no message)
//
// Safe to call from several threads at once; an image is never changed once made.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

// An immutable picture shared between threads by its handle (atomic count).
struct FigureImage {
    std::vector<uint8_t> pixels;  // red, green, blue, straight alpha; rows top to bottom
    uint32_t width = 0;           // 1 … 4096
    uint32_t height = 0;          // 1 … 4096
};
using FigureImageRef = std::shared_ptr<const FigureImage>;

// The whole conversion. Null for an empty text and for a text that is not
// well-formed XML or not an SVG document the renderer accepts. The pixel size is
// ceil(document size × scale) per axis, held to 1 … 4096 (a larger picture is
// cropped, not shrunk).
FigureImageRef compute_rasterise_svg(std::string_view svg, bool dark, float scale);

// --- The steps, in the order compute_rasterise_svg runs them ---

// Copies the document with the double-quoted values of the geometry attributes
// (x y r d cx cy x1 y1 x2 y2 rx ry width height points, each preceded by a space)
// rewritten: d by compute_rewrite_path, the others by compute_clamp_numbers.
std::string compute_rewrite_attributes(std::string_view svg);

// A path's data: left alone when it is made of M and L pairs within ±3000,
// clipped to x −4000 … 4520, y −4000 … 4340 when it is made of M and L pairs only,
// otherwise passed to compute_clamp_numbers.
std::string compute_rewrite_path(std::string_view d);

// Every number of an attribute value held to ±100000 (a number that does not read
// or is within range is copied as written; one that overflows becomes "0").
std::string compute_clamp_numbers(std::string_view value);

// Appends the collected number token (or its replacement) to out and empties it.
void compute_flush_number_token(std::string& token, std::string& out);

// x rounded to two decimals with trailing zeros and point removed: 12.5 -> "12.5",
// 4520 -> "4520", 0.004 -> "0", -0.004 -> "-0".
std::string compute_format_number(double x);

// The figure's colours for the theme: the numbers drawn on cells (the rules
// ".wyp-ht{fill:#65626f" and ".wyp-bt{fill:#65626f") in a text colour, #0d0c12
// light or #f4f3f8 dark; a label's background (the rules
// ".wyp-halo{paint-order:stroke;stroke:#ffffff" and ".wyp-bg{fill:#ffffff") in
// the card's colour, #1d1c25 dark; then, dark, compute_recolour_dark.
void compute_recolour(std::string& svg, bool dark);

// The dark theme's greys and text green: #6b6878 -> #b4b1bf, #65626f -> #b9b6c4,
// #8a8794 -> #a19eac, #0e7c55 -> #18a874, every occurrence, case-sensitive (so
// #8a879455 becomes #a19eac55).
void compute_recolour_dark(std::string& svg);

// A premultiplied pixel (as the renderer gives it) in straight alpha:
// (64, 0, 0, 128) -> (128, 0, 0, 128); alpha 0 -> all zero; alpha 255 unchanged.
std::array<uint8_t, 4> compute_straight_alpha(uint8_t r, uint8_t g, uint8_t b, uint8_t a);

// A decimal number token: optional sign, digits with an optional fraction or a
// fraction alone, optional exponent with optional sign. An exponent too large
// reads as an infinity; anything else (empty, "1e", "--1", "1,5") does not read.
std::optional<double> compute_read_decimal(std::string_view token);

}  // namespace velmor
