// The dark theme's figure greys: the three greys of the figure style sheet are too
// dark on a dark card, so they are replaced by lighter ones of the same hue.
#include "compute/rasterise.hpp"

namespace velmor {
namespace {

struct Recolour {
    std::string_view from, to;
};

constexpr Recolour kDarkGreys[] = {
    {"#85828f", "#b4b1bf"},
    {"#7f7c8a", "#b9b6c4"},
    {"#8a8794", "#a19eac"},
};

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

}  // namespace velmor
