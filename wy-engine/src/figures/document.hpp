#pragma once
// The figure document. A drawer returns a DrawnFigure (title, body, caption);
// fig_wrap_document turns it into one self-contained SVG document of 520 × 340
// units with the fixed style sheet, an accessible title and description, and
// appends the record, numbering the figures of one answer 1 to 4. A fifth
// figure is dropped: an answer never shows more than four.
//
//   key text "affine-cipher", first figure -> id "wyr-affine-cipher-1", slug
//   "affine-cipher-live-1", clip id "wyr-affine-cipher-1-k" in place of every
//   "CLIPID" of the body
//   a computed coordinate 300 -> "300.0" (fig_coord); layout constants are written as
//   their shortest text ("96")
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wy {

// What a drawer made: texts unescaped, the body already escaped where it holds text.
struct DrawnFigure {
    std::string title;
    std::string body;     // may hold the placeholder "CLIPID" any number of times
    std::string caption;  // without the inputs line
};

// One figure of the figure answer; its JSON keys are "slug", "title", "svg", "caption" in this order.
struct FigureRecord {
    std::string slug;
    std::string title;    // unescaped
    std::string svg;      // the whole document
    std::string caption;  // the drawer's caption followed by the inputs line, unescaped
};

inline constexpr size_t MAX_FIGURES = 4;

// The 34 rules every document carries.
extern const std::string_view FIGURE_STYLE_SHEET;

// The font sizes of the style sheet's text classes, for measuring what they
// draw. No figure text is smaller than FIG_LEAST_TEXT_SIZE: shown in the
// narrowest window (the figure about 450 pixels wide) it is still as large as
// the window's own smallest text.
inline constexpr double FIG_LEAST_TEXT_SIZE = 14;
inline constexpr double FIG_TICK_SIZE = 14;   // .wyp-t, monospace
inline constexpr double FIG_LABEL_SIZE = 15;  // .wyp-l (bold) and .wyp-mt (monospace, bold)
inline constexpr double FIG_SMALL_SIZE = 14;  // .wyp-bt, .wyp-lt, .wyp-vt, .wyp-nt

// "&" first, then "<", ">" and the double quote become entities; the apostrophe stays.
std::string fig_xml_escape(std::string_view text);

// Appends the document of `drawn` to `figures` unless nothing was drawn or four
// figures are already there. `caption_suffix` follows the caption as it is
// (it brings its own leading space); `key_text` is the key with "-" for "_".
void fig_wrap_document(std::string_view caption_suffix, std::string_view key_text, std::vector<FigureRecord>& figures,
                       std::optional<DrawnFigure> drawn);

// The figure answer: a compact JSON array of the records.
std::string fig_records_json(const std::vector<FigureRecord>& figures);

// A computed coordinate: fixed point, exactly one decimal, correctly rounded (300 -> "300.0").
std::string fig_coord(double x);
// A size in its shortest text that reads back as the same double, never with an
// exponent (14 -> "14", 300 / 17 * 0.72 -> "12.705882352941176").
std::string fig_shortest(double x);

}  // namespace wy
