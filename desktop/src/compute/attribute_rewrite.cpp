// The one pass over a figure document that rewrites its geometry attributes.
// It is deliberately textual, not an XML parse: the figures are written by this
// system in one fixed shape (name="value" after a space), and anything in another
// shape (single quotes, a name after a tab, upper case, transform, style sheets)
// passes unchanged.
#include <algorithm>
#include <array>

#include "compute/rasterise.hpp"

namespace velmor {
namespace {

constexpr std::array<std::string_view, 15> kGeometryNames = {
    "x", "y", "r", "d", "cx", "cy", "x1", "y1", "x2", "y2", "rx", "ry", "width", "height", "points",
};

bool is_name_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

}  // namespace

std::string compute_rewrite_attributes(std::string_view svg) {
    std::string out;
    out.reserve(svg.size());
    size_t rest = 0;  // start of the text not yet copied
    while (true) {
        const size_t eq = svg.find("=\"", rest);
        if (eq == std::string_view::npos) {
            out.append(svg.substr(rest));
            break;
        }
        size_t name_start = eq;
        while (name_start > rest && is_name_char(svg[name_start - 1])) --name_start;
        const size_t close = svg.find('"', eq + 2);
        if (close == std::string_view::npos) {
            out.append(svg.substr(rest));
            break;
        }
        out.append(svg.substr(rest, eq + 2 - rest));  // up to and including ="
        const std::string_view name = svg.substr(name_start, eq - name_start);
        const std::string_view value = svg.substr(eq + 2, close - eq - 2);
        const bool geometry = name_start > rest && svg[name_start - 1] == ' ' &&
                              std::find(kGeometryNames.begin(), kGeometryNames.end(), name) != kGeometryNames.end();
        if (!geometry)
            out.append(value);
        else if (name == "d")
            out += compute_rewrite_path(value);
        else
            out += compute_clamp_numbers(value);
        out += '"';
        rest = close + 1;
    }
    return out;
}

}  // namespace velmor
