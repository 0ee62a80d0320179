// Truth-table and Karnaugh-map grids.
#include "figures/truth_grids.hpp"

#include <algorithm>
#include <cmath>

#include "figures/document.hpp"
#include "figures/label_texts.hpp"
#include "figures/plots.hpp"
#include "figures/text_width.hpp"

namespace wy {

namespace {

size_t gray(size_t i) { return i ^ (i >> 1); }

// A computed cell: its box, "wyp-b4" for 0 and "wyp-b" for anything else, and its value.
std::string value_cell(double value, double box_x, double box_y, double box_w, double box_h, double text_x,
                       double text_y, const std::string& font) {
    return "<rect class=\"" + std::string(value == 0 ? "wyp-b4" : "wyp-b") + "\" x=\"" + fig_coord(box_x) + "\" y=\"" +
           fig_coord(box_y) + "\" width=\"" + fig_coord(box_w) + "\" height=\"" + fig_coord(box_h) +
           "\"/><text class=\"wyp-bt\" x=\"" + fig_coord(text_x) + "\" y=\"" + fig_coord(text_y) +
           "\" text-anchor=\"middle\" font-size=\"" + font + "\">" + fig_xml_escape(fig_number(value)) + "</text>";
}

std::string box(const char* css, double x, double y, double w, double h) {
    return "<rect class=\"" + std::string(css) + "\" x=\"" + fig_coord(x) + "\" y=\"" + fig_coord(y) + "\" width=\"" +
           fig_coord(w) + "\" height=\"" + fig_coord(h) + "\"/>";
}

std::string middle_text(const char* css, double x, double y, const std::string& font, std::string_view text) {
    return "<text class=\"" + std::string(css) + "\" x=\"" + fig_coord(x) + "\" y=\"" + fig_coord(y) +
           "\" text-anchor=\"middle\" font-size=\"" + font + "\">" + fig_xml_escape(text) + "</text>";
}

}  // namespace

std::string fig_binary_digits(size_t number, size_t n) {
    std::string out(n, '0');
    for (size_t i = 0; i < n; ++i)
        if ((number >> (n - 1 - i)) & 1) out[i] = '1';
    return out;
}

std::string fig_truth_table_grid(const std::vector<std::string>& variables, const std::vector<TruthColumn>& columns,
                                 std::optional<size_t> ring, std::string_view headline) {
    std::string body;
    fig_draw_headline(body, headline);
    const size_t n = variables.size(), k = columns.size(), C = n + k;
    const size_t R = size_t{1} << n;
    const double rows_with_header = static_cast<double>(R + 1);
    const double h = std::min(300 / rows_with_header, 24.0);
    const double w = std::min(440 / static_cast<double>(C), 72.0);
    const double y0 = (300 - h * rows_with_header) / 2 + 34;
    const double x0 = (520 - static_cast<double>(C) * w) / 2;
    // 0.72 h, for short rows as 0.72 · 300 / (R + 1) in this order: the last bit
    // shows in the font size's text. The baseline offset is not held to the font's bounds.
    const double d = h < 24 ? 0.72 * 300 / rows_with_header : 0.72 * h;
    const double font_size = std::min(std::max(d, 8.0), 14.0);
    const std::string font = fig_shortest(font_size);
    const size_t L = std::max<size_t>(static_cast<size_t>(std::floor(w / 6.8)), 3);

    // A header never reaches into its neighbour's column. It is measured at 13
    // units at least: the class's size wins over the font-size attribute.
    for (size_t j = 0; j < C; ++j)
        body += "<text class=\"wyp-bt\" x=\"" + fig_coord(x0 + (static_cast<double>(j) + 0.5) * w) + "\" y=\"" +
                fig_coord(y0 + d) + "\" text-anchor=\"middle\" font-size=\"" + font + "\">" +
                fig_xml_escape(fig_fit_text(fig_shorten(j < n ? variables[j] : columns[j - n].name, L), FigFace::Bold,
                                            std::max(font_size, 13.0), w - 4)) +
                "</text>";
    const double split = x0 + static_cast<double>(n) * w;
    body += "<line class=\"wyp-g\" x1=\"" + fig_coord(split) + "\" y1=\"" + fig_coord(y0) + "\" x2=\"" + fig_coord(split) +
            "\" y2=\"" + fig_coord(y0 + h * rows_with_header) + "\"/><line class=\"wyp-g\" x1=\"" + fig_coord(x0) +
            "\" y1=\"" + fig_coord(y0 + h) + "\" x2=\"" + fig_coord(x0 + static_cast<double>(C) * w) + "\" y2=\"" +
            fig_coord(y0 + h) + "\"/>";

    for (size_t r = 0; r < R; ++r) {
        const double t = y0 + static_cast<double>(r + 1) * h;
        for (size_t i = 0; i < n; ++i)
            body += middle_text("wyp-t", x0 + (static_cast<double>(i) + 0.5) * w, t + d, font,
                                ((r >> (n - 1 - i)) & 1) ? "1" : "0");
        for (size_t c = 0; c < k; ++c) {
            const double x = x0 + static_cast<double>(n + c) * w;
            const std::vector<std::optional<double>>& cells = columns[c].cells;
            if (r < cells.size() && cells[r])
                body += value_cell(*cells[r], x + 3, t + 1, w - 6, h - 2, x + w / 2, t + d, font);
            else
                body += middle_text("wyp-t", x + w / 2, t + d, font, "-");
        }
        if (ring && *ring == r) body += box("wyp-k", x0 - 2, t, static_cast<double>(C) * w + 4, h);
    }
    return body;
}

std::string fig_karnaugh_map_grid(const std::vector<std::string>& variables,
                                  const std::vector<std::optional<double>>& cells, std::optional<size_t> ring,
                                  std::string_view headline) {
    std::string body;
    fig_draw_headline(body, headline);
    const size_t n = variables.size(), a = n / 2, b = n - a;
    const size_t rows = size_t{1} << a, columns = size_t{1} << b;
    const double s = std::min({380 / static_cast<double>(columns), 240 / static_cast<double>(rows), 48.0});
    const double f = std::min(std::max(0.4 * s, 8.0), 14.0);
    const std::string font = fig_shortest(f);
    const double xL = (380 - static_cast<double>(columns) * s) / 2 + 120;

    body += "<text class=\"wyp-l\" x=\"" + fig_coord(xL + static_cast<double>(columns) * s / 2) +
            "\" y=\"48\" text-anchor=\"middle\">" + fig_xml_escape(fig_join({variables.begin() + a, variables.end()}, " ")) +
            "</text><text class=\"wyp-l\" x=\"" + fig_coord(xL - 40) + "\" y=\"" + fig_coord(68) +
            "\" text-anchor=\"end\">" + fig_xml_escape(fig_join({variables.begin(), variables.begin() + a}, " ")) + "</text>";
    for (size_t j = 0; j < columns; ++j)
        body += "<text class=\"wyp-lt\" x=\"" + fig_coord(xL + (static_cast<double>(j) + 0.5) * s) + "\" y=\"" +
                fig_coord(68) + "\" text-anchor=\"middle\">" + fig_binary_digits(gray(j), b) + "</text>";
    for (size_t i = 0; i < rows; ++i) {
        const double t = 74 + static_cast<double>(i) * s;
        body += "<text class=\"wyp-lt\" x=\"" + fig_coord(xL - 6) + "\" y=\"" + fig_coord(t + s / 2 + 4) +
                "\" text-anchor=\"end\">" + fig_binary_digits(gray(i), a) + "</text>";
        for (size_t j = 0; j < columns; ++j) {
            const double x = xL + static_cast<double>(j) * s;
            const size_t q = gray(i) * columns + gray(j);  // neighbouring cells differ in one variable
            if (q < cells.size() && cells[q])
                body += value_cell(*cells[q], x, t, s - 2, s - 2, x + s / 2 - 1, t + s / 2 + 0.35 * f, font);
            else
                body += box("wyp-f", x, t, s - 2, s - 2);
            if (ring && *ring == q) body += box("wyp-k", x - 2, t - 2, s + 2, s + 2);
        }
    }
    return body;
}

}  // namespace wy
