// A figure's colours for the theme it is shown in. The style sheet is made for
// the light card: its text greys and text green are too dark on a dark card, so
// the dark theme replaces them by lighter ones of the same hue, each text at
// least 4.5 : 1 against the card it is shown on. The numbers drawn on cells
// (the value grid's shades of pink and violet, the truth table's pink and grey
// boxes) are in the sheet's grey, which cannot be read on them in either theme:
// they take a text colour, near black on the light card, near white on the dark
// one, which stands out from the faintest cell to the strongest. A label's
// background (the ".wyp-halo" outline, the ".wyp-bg" box) is the light card's
// white in the sheet and the dark card's colour in the dark theme: it hides the
// lines under the label and shows nothing of its own.
#include "compute/rasterise.hpp"

namespace velmor {
namespace {

struct Recolour {
    std::string_view from, to;
};

constexpr Recolour kDarkGreys[] = {
    {"#6b6878", "#b4b1bf"},  // tick labels
    {"#65626f", "#b9b6c4"},  // axis labels, legends, table headers
    {"#8a8794", "#a19eac"},  // lines, outlines, the fourth series
    {"#0e7c55", "#18a874"},  // the marked point's label and the graph's value texts: the marker's own green
};

// The rules of the text drawn on cells: the value grid's numbers (".wyp-ht") and
// the truth table's computed values and the bar labels (".wyp-bt").
constexpr std::string_view kCellTextRules[] = {".wyp-ht{fill:", ".wyp-bt{fill:"};
constexpr std::string_view kSheetGrey = "#65626f";
constexpr std::string_view kTextLight = "#0d0c12";
constexpr std::string_view kTextDark = "#f4f3f8";
constexpr std::string_view kHaloRule = ".wyp-halo{paint-order:stroke;stroke:";
constexpr std::string_view kGroundRule = ".wyp-bg{fill:";
constexpr std::string_view kCardLight = "#ffffff";
constexpr std::string_view kCardDark = "#1d1c25";

void replace_all(std::string& s, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(s.size());
    size_t pos = 0;
    for (size_t hit; (hit = s.find(from, pos)) != std::string::npos; pos = hit + from.size()) {
        out.append(s, pos, hit - pos);
        out += to;
    }
    out.append(s, pos, std::string::npos);
    s = std::move(out);
}

}  // namespace

void compute_recolour_dark(std::string& svg) {
    for (const Recolour& r : kDarkGreys) replace_all(svg, r.from, r.to);
}

void compute_recolour(std::string& svg, bool dark) {
    for (std::string_view rule : kCellTextRules)
        replace_all(svg, std::string(rule) + std::string(kSheetGrey), std::string(rule) + std::string(dark ? kTextDark : kTextLight));
    if (dark) {
        replace_all(svg, std::string(kHaloRule) + std::string(kCardLight), std::string(kHaloRule) + std::string(kCardDark));
        replace_all(svg, std::string(kGroundRule) + std::string(kCardLight), std::string(kGroundRule) + std::string(kCardDark));
    }
    if (dark) compute_recolour_dark(svg);
}

}  // namespace velmor
