// The value grid: one shaded square per number, labelled rows and columns.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "figures/document.hpp"
#include "figures/text_width.hpp"
#include "figures/label_texts.hpp"
#include "figures/plots.hpp"
#include "num/number_text.hpp"

namespace wy {

namespace {

constexpr double kLeft = 110, kTop = 52, kWidth = 394, kHeight = 254;

// The ceiling of n / 16, at least 1: every step-th label is written.
size_t label_step(size_t n) { return std::max<size_t>((n + 15) / 16, 1); }

// Two decimals, correctly rounded.
std::string opacity_text(double x) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 2);
    return std::string(buf, r.ptr);
}

// A whole number by its digits, as many as the cell holds (monospace digits
// are 0.602 of the font size wide), any other number with 3 significant digits.
std::string cell_text(double v, double cell, double font) {
    if (v != std::trunc(v)) return num_format_significant(v, 3);
    return fig_number(v, static_cast<size_t>(std::max(cell - 3, 0.0) / (0.602 * font)));
}

}  // namespace

std::string fig_draw_value_grid(const std::vector<std::vector<double>>& rows, const std::vector<std::string>& row_labels,
                                const std::vector<std::string>& column_labels, std::string_view headline) {
    std::string body;
    fig_draw_headline(body, headline);
    const size_t R = rows.size();
    const size_t C = R == 0 ? 0 : rows.front().size();
    if (R == 0 || C == 0) return body;
    const double s = std::min({kWidth / static_cast<double>(C), kHeight / static_cast<double>(R), 70.0});
    const double x0 = kLeft + (kWidth - s * static_cast<double>(C)) / 2;
    double M = 0;
    for (const std::vector<double>& row : rows)
        for (double v : row)
            if (std::isfinite(v)) M = std::max(M, std::fabs(v));
    // Values at the least figure text size, in cells that hold a line of it.
    const double f = FIG_LEAST_TEXT_SIZE;
    const bool values = C * R <= 144 && s >= 18;

    for (size_t r = 0; r < R; ++r)
        for (size_t k = 0; k < rows[r].size(); ++k) {
            const double v = rows[r][k];
            const double x = x0 + static_cast<double>(k) * s, y = kTop + static_cast<double>(r) * s;
            if (!std::isfinite(v)) {
                body += "<rect class=\"wyp-f\" x=\"" + fig_coord(x) + "\" y=\"" + fig_coord(y) + "\" width=\"" +
                        fig_coord(s) + "\" height=\"" + fig_coord(s) + "\"/>";
                continue;
            }
            const double opacity = M == 0 ? 0.12 : 0.12 + 0.78 * std::fabs(v) / M;
            body += "<rect class=\"" + std::string(v < 0 ? "wyp-hn" : "wyp-hp") + "\" x=\"" + fig_coord(x) + "\" y=\"" +
                    fig_coord(y) + "\" width=\"" + fig_coord(s - 1) + "\" height=\"" + fig_coord(s - 1) +
                    "\" fill-opacity=\"" + opacity_text(opacity) + "\"/>";
            if (values)
                body += "<text class=\"wyp-ht\" x=\"" + fig_coord(x + s / 2) + "\" y=\"" + fig_coord(y + s / 2 + 0.35 * f) +
                        "\" text-anchor=\"middle\" font-size=\"" + fig_shortest(f) + "\">" +
                        fig_xml_escape(cell_text(v, s, f)) + "</text>";
        }

    const double g = std::clamp(0.6 * s, 8.0, 12.0);
    // Row labels as long as the room left of the grid.
    const double digit = fig_text_width("0", FigFace::Sans, FIG_SMALL_SIZE);
    std::vector<std::string> rows_shown;
    for (size_t chars = std::max<size_t>(static_cast<size_t>((x0 - 9) / digit), 4);; --chars) {
        rows_shown = fig_distinct_shorten(row_labels, chars);
        if (chars == 4 || std::all_of(rows_shown.begin(), rows_shown.end(), [&](const std::string& l) {
                return fig_text_width(l, FigFace::Sans, FIG_SMALL_SIZE) <= x0 - 9;
            }))
            break;
    }
    for (size_t i = 0, step = label_step(R); i < row_labels.size(); i += step)
        body += "<text class=\"wyp-lt\" x=\"" + fig_coord(x0 - 5) + "\" y=\"" +
                fig_coord(kTop + (static_cast<double>(i) + 0.5) * s + 4) + "\" text-anchor=\"end\" font-size=\"" +
                fig_shortest(g) + "\">" + fig_xml_escape(rows_shown[i]) + "</text>";
    const size_t step = label_step(C);
    const double room = s * static_cast<double>(step) - 4;
    for (size_t j = 0; j < column_labels.size(); j += step) {
        // Its end, at most 8 characters, as many as its columns hold.
        size_t n = 8;
        std::string shown = fig_shorten_tail(column_labels[j], n);
        while (n > 2 && fig_text_width(shown, FigFace::Sans, FIG_SMALL_SIZE) > room) shown = fig_shorten_tail(column_labels[j], --n);
        body += "<text class=\"wyp-lt\" x=\"" + fig_coord(x0 + (static_cast<double>(j) + 0.5) * s) + "\" y=\"" +
                fig_coord(kTop + static_cast<double>(R) * s + 15) + "\" text-anchor=\"middle\" font-size=\"" +
                fig_shortest(g) + "\">" + fig_xml_escape(shown) + "</text>";
    }
    return body;
}

}  // namespace wy
