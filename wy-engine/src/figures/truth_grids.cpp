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

// A computed cell: its box, 0 (false) in the colour of "no" and anything else
// (true) in the colour of "yes", as on every figure, and its value.
std::string value_cell(double value, double box_x, double box_y, double box_w, double box_h, double text_x,
                       double text_y, const std::string& font) {
    return "<rect class=\"" + fig_series_class("wyp-b", value == 0 ? FIG_NO_COLOUR : FIG_YES_COLOUR) + "\" x=\"" +
           fig_coord(box_x) + "\" y=\"" +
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

// The table's columns: how wide each is, what heads it, and the legend lines
// of headers that stand for a longer name.
struct TableLayout {
    std::vector<double> widths;
    std::vector<std::string> headers;
    std::vector<std::string> legend;
};

// Headers and values are measured at the wyp-bt class's size, which wins over
// the grid's font-size attribute.
constexpr double kHeaderSize = FIG_SMALL_SIZE, kLargestHeaderSize = FIG_SMALL_SIZE;
constexpr double kMostTableWidth = 480;   // 20 to spare on either side of the figure
constexpr double kLeastVariableWidth = 32, kLeastValueWidth = 40;
constexpr double kLegendLine = 16;

double header_need(std::string_view text) { return fig_text_width(text, FigFace::Bold, kLargestHeaderSize) + 8; }

double total(const std::vector<double>& widths) {
    double sum = 0;
    for (double width : widths) sum += width;
    return sum;
}

// Every column the even share w of 440 while every header fits it. Otherwise
// the columns that need it widen; past the table's greatest width the
// variables' columns narrow to what their names need, then the values'; and a
// value column whose name still has no room is headed by its formula (when
// that fits and heads no other column) or by F1, F2, ... (the formulas'
// columns, numbered among them) or A (the answer's), with a legend line.
TableLayout table_layout(const std::vector<std::string>& variables, const std::vector<TruthColumn>& columns, double w) {
    const size_t n = variables.size(), k = columns.size(), C = n + k;
    TableLayout layout{std::vector<double>(C, w), variables, {}};
    std::vector<double> need(C), cells_need(C, 0.0);
    for (size_t j = 0; j < C; ++j) {
        if (j >= n) {
            layout.headers.push_back(columns[j - n].name);
            // A value is drawn in a box 3 inside the column on either side.
            for (const std::optional<double>& v : columns[j - n].cells)
                if (v) cells_need[j] = std::max(cells_need[j], fig_text_width(fig_number(*v), FigFace::Bold, kLargestHeaderSize) + 10);
        }
        need[j] = std::max(header_need(layout.headers[j]), cells_need[j]);
    }
    if (std::all_of(need.begin(), need.end(), [&](double x) { return x <= w; })) return layout;

    for (size_t j = 0; j < C; ++j) layout.widths[j] = std::max(w, need[j]);
    if (total(layout.widths) > kMostTableWidth)
        for (size_t i = 0; i < n; ++i) layout.widths[i] = std::max(kLeastVariableWidth, need[i]);
    if (total(layout.widths) > kMostTableWidth)
        for (size_t j = n; j < C; ++j) layout.widths[j] = std::max(kLeastValueWidth, need[j]);
    if (total(layout.widths) > kMostTableWidth) {
        double variables_width = 0;
        for (size_t i = 0; i < n; ++i) variables_width += layout.widths[i];
        const double share = (kMostTableWidth - variables_width) / static_cast<double>(k);
        size_t formulas = 0;
        for (size_t c = 0; c < k; ++c) {
            const TruthColumn& column = columns[c];
            if (!column.formula.empty()) ++formulas;
            const size_t j = n + c;
            if (need[j] <= share) continue;
            const bool formula_fits = !column.formula.empty() && header_need(column.formula) <= share &&
                                      std::find(layout.headers.begin(), layout.headers.end(), column.formula) ==
                                          layout.headers.end();
            if (formula_fits) {
                layout.headers[j] = column.formula;
            } else {
                // A variable may be called F1 or A too: primes until the short name heads no other column.
                std::string code = column.formula.empty() ? "A" : "F" + std::to_string(formulas);
                while (std::find(layout.headers.begin(), layout.headers.end(), code) != layout.headers.end()) code += "'";
                layout.headers[j] = code;
                layout.legend.push_back(code + ": " + column.name + (column.formula.empty() ? "" : " = " + column.formula));
            }
            need[j] = std::max(header_need(layout.headers[j]), cells_need[j]);
            layout.widths[j] = std::max(kLeastValueWidth, need[j]);
        }
        // Values too wide for any room: the columns share the greatest width.
        const double sum = total(layout.widths);
        if (sum > kMostTableWidth)
            for (double& width : layout.widths) width *= kMostTableWidth / sum;
    }
    return layout;
}

// The map's variable names: the columns' centred above their Gray codes, the
// rows' right-aligned over the rows' Gray codes, on the line of the columns'
// codes; a row name too long for the room left of the map stands upright
// beside the rows' codes. Each is cut only where its room ends.
std::string variable_names(const std::vector<std::string>& variables, size_t a, double xL, double s, size_t columns,
                           size_t rows) {
    constexpr double kLeft = 4, kRight = 516;
    const double centre = xL + static_cast<double>(columns) * s / 2;
    const std::string column_names = fig_join({variables.begin() + static_cast<std::ptrdiff_t>(a), variables.end()}, " ");
    const std::string row_names = fig_join({variables.begin(), variables.begin() + static_cast<std::ptrdiff_t>(a)}, " ");
    std::string body = "<text class=\"wyp-l\" x=\"" + fig_coord(centre) + "\" y=\"48\" text-anchor=\"middle\">" +
                       fig_xml_escape(fig_fit_text(column_names, FigFace::Bold, FIG_LABEL_SIZE,
                                                   2 * std::min(centre - kLeft, kRight - centre))) +
                       "</text>";
    const double beside = xL - 6;
    if (fig_text_width(row_names, FigFace::Bold, FIG_LABEL_SIZE) <= beside - kLeft)
        return body + "<text class=\"wyp-l\" x=\"" + fig_coord(beside) + "\" y=\"68.0\" text-anchor=\"end\">" +
               fig_xml_escape(row_names) + "</text>";
    // Upright, its baseline right of the document's edge and left of the rows' codes.
    const double codes = fig_text_width(std::string(a, '0'), FigFace::Sans, FIG_SMALL_SIZE);
    const double x = std::max(kLeft + 12, beside - codes - 8);
    const double middle = 74 + static_cast<double>(rows) * s / 2;
    return body + "<text class=\"wyp-l\" transform=\"translate(" + fig_coord(x) + "," + fig_coord(middle) +
           ") rotate(-90)\" text-anchor=\"middle\">" +
           fig_xml_escape(fig_fit_text(row_names, FigFace::Bold, FIG_LABEL_SIZE, static_cast<double>(rows) * s)) + "</text>";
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
    const double w = std::min(440 / static_cast<double>(C), 72.0);
    const TableLayout layout = table_layout(variables, columns, w);
    const double legend_height = kLegendLine * static_cast<double>(layout.legend.size());
    const double h = std::min((300 - legend_height) / rows_with_header, 24.0);
    const double y0 = (300 - h * rows_with_header - legend_height) / 2 + 34;
    double table_width = 0;
    for (double width : layout.widths) table_width += width;
    std::vector<double> left(C + 1, (520 - table_width) / 2);  // each column's left edge, then the right end
    for (size_t j = 0; j < C; ++j) left[j + 1] = left[j] + layout.widths[j];
    const double x0 = left[0];
    // 0.72 h, for short rows as 0.72 · 300 / (R + 1) in this order: the last bit
    // shows in the font size's text. The baseline offset is not held to the font's bounds.
    const double d = h < 24 && layout.legend.empty() ? 0.72 * 300 / rows_with_header : 0.72 * h;
    const double font_size = std::min(std::max(d, 8.0), 14.0);
    const std::string font = fig_shortest(font_size);

    // A header never reaches into its neighbour's column. It is measured at 13
    // units at least: the class's size wins over the font-size attribute.
    for (size_t j = 0; j < C; ++j) {
        const double width = layout.widths[j];
        const size_t L = std::max<size_t>(static_cast<size_t>(std::floor(width / 6.8)), 3);
        body += "<text class=\"wyp-bt\" x=\"" + fig_coord(left[j] + 0.5 * width) + "\" y=\"" + fig_coord(y0 + d) +
                "\" text-anchor=\"middle\" font-size=\"" + font + "\">" +
                fig_xml_escape(fig_fit_text(fig_shorten(layout.headers[j], L), FigFace::Bold, std::max(font_size, kHeaderSize),
                                            width - 4)) +
                "</text>";
    }
    const double split = left[n];
    body += "<line class=\"wyp-g\" x1=\"" + fig_coord(split) + "\" y1=\"" + fig_coord(y0) + "\" x2=\"" + fig_coord(split) +
            "\" y2=\"" + fig_coord(y0 + h * rows_with_header) + "\"/><line class=\"wyp-g\" x1=\"" + fig_coord(x0) +
            "\" y1=\"" + fig_coord(y0 + h) + "\" x2=\"" + fig_coord(left[C]) + "\" y2=\"" + fig_coord(y0 + h) + "\"/>";

    for (size_t r = 0; r < R; ++r) {
        const double t = y0 + static_cast<double>(r + 1) * h;
        for (size_t i = 0; i < n; ++i)
            body += middle_text("wyp-t", left[i] + 0.5 * layout.widths[i], t + d, font, ((r >> (n - 1 - i)) & 1) ? "1" : "0");
        for (size_t c = 0; c < k; ++c) {
            const double x = left[n + c], width = layout.widths[n + c];
            const std::vector<std::optional<double>>& cells = columns[c].cells;
            if (r < cells.size() && cells[r])
                body += value_cell(*cells[r], x + 3, t + 1, width - 6, h - 2, x + width / 2, t + d, font);
            else
                body += middle_text("wyp-t", x + width / 2, t + d, font, "-");
        }
        if (ring && *ring == r) body += box("wyp-k", x0 - 2, t, table_width + 4, h);
    }
    // The legend starts under the table, or farther left as its longest line needs, within the table's greatest width.
    std::vector<std::string> legend;
    double legend_x = x0;
    for (const std::string& line : layout.legend) {
        legend.push_back(fig_fit_text(line, FigFace::Sans, FIG_SMALL_SIZE, kMostTableWidth));
        legend_x = std::min(legend_x, (520 + kMostTableWidth) / 2 - fig_text_width(legend.back(), FigFace::Sans, FIG_SMALL_SIZE));
    }
    for (size_t i = 0; i < legend.size(); ++i)
        body += "<text class=\"wyp-lt\" x=\"" + fig_coord(std::max(legend_x, (520 - kMostTableWidth) / 2)) + "\" y=\"" +
                fig_coord(y0 + h * rows_with_header + kLegendLine * static_cast<double>(i + 1) - 2) + "\">" +
                fig_xml_escape(legend[i]) + "</text>";
    return body;
}

std::string fig_karnaugh_map_grid(const std::vector<std::string>& variables,
                                  const std::vector<std::optional<double>>& cells, std::optional<size_t> ring,
                                  std::string_view headline) {
    std::string body;
    fig_draw_headline(body, headline);
    const size_t n = variables.size(), a = n / 2, b = n - a;
    const size_t rows = size_t{1} << a, columns = size_t{1} << b;
    // Down to 4 short of the document's foot: eight rows of 32.5, where a row's
    // three-digit Gray codes keep a gap between them.
    const double s = std::min({380 / static_cast<double>(columns), 262 / static_cast<double>(rows), 48.0});
    const double f = std::min(std::max(0.4 * s, 8.0), 14.0);
    const std::string font = fig_shortest(f);
    const double xL = (380 - static_cast<double>(columns) * s) / 2 + 120;

    body += variable_names(variables, a, xL, s, columns, rows);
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
