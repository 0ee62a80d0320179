#pragma once
// How wide a figure text is drawn. The desktop renders figures with the DejaVu
// faces alone (Sans for the sans-serif classes, Sans Bold for the weight-600
// classes, Sans Mono for the monospace ones), so the advance widths of their
// printable ASCII characters (and of the narrow space between a number's digit
// groups) are known exactly; any other character is taken as wide as the
// widest letters, so an estimate is never short.
//
//   fig_text_width("Entry", FigFace::Bold, 15)  -> 43.3   (the x label's face and size)
//   fig_fit_text("Number of items to choose from (0..1000)", FigFace::Bold, 15, 200)
//       -> "Number of items to choose..."
#include <string>
#include <string_view>

namespace wy {

enum class FigFace { Sans, Bold, Mono };

// The advance width of the text at the font size, in figure units.
double fig_text_width(std::string_view text, FigFace face, double size);

// The text when it fits the width, else the longest cut by fig_shorten that does.
std::string fig_fit_text(std::string_view text, FigFace face, double size, double width);

}  // namespace wy
