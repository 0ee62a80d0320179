// Arrays of rows and cells (case distinctions), centred on the axis, between
// optional stretched delimiters.
#include <algorithm>

#include "math/math.hpp"
#include "math/node.hpp"

namespace velmor {

using wy::JsonValue;
using namespace math_node;

namespace {

struct Row {
    std::vector<MathBox> cells;
    float ascent = 0, descent = 0;
};

// Cell offset within its column and the gap after the column, by alignment: "l"
// left-aligns with a gap of s; "rl" right-aligns even columns and left-aligns odd
// ones with a gap of s after an even column only; anything else centres with 0.8 s.
struct Alignment {
    enum Kind { Left, RightLeft, Centre } kind;
    float s;
    float offset(size_t k, float column, float cell) const {
        switch (kind) {
            case Left: return 0;
            case RightLeft: return k % 2 == 0 ? column - cell : 0.0f;
            case Centre: break;
        }
        return (column - cell) / 2.0f;
    }
    float gap(size_t k) const {
        switch (kind) {
            case Left: return s;
            case RightLeft: return k % 2 == 0 ? s : 0.0f;
            case Centre: break;
        }
        return 0.8f * s;
    }
};

}  // namespace

MathBox math_layout_matrix(const MathContext& c, const JsonValue& rows_node, std::string_view left,
                           std::string_view right, float s, float m, std::string_view alignment) {
    const MathStyle cell_style{s, m, false};
    std::vector<Row> rows;
    if (rows_node.is_array()) {
        for (const JsonValue& r : rows_node.items()) {
            Row row;
            if (r.is_array())  // any other element is a row without cells
                for (const JsonValue& cell : r.items()) row.cells.push_back(math_layout(cell, c, cell_style));
            rows.push_back(std::move(row));
        }
    }

    size_t n = 0;
    for (const Row& row : rows) n = std::max(n, row.cells.size());
    std::vector<float> col(n, 0.0f);
    for (Row& row : rows) {
        row.ascent = 0.7f * s;
        row.descent = 0.2f * s;
        for (size_t k = 0; k < row.cells.size(); ++k) {
            col[k] = fmax2(col[k], row.cells[k].width);
            row.ascent = fmax2(row.ascent, row.cells[k].ascent);
            row.descent = fmax2(row.descent, row.cells[k].descent);
        }
    }

    float height = 0;
    for (const Row& row : rows) height += row.ascent + row.descent;
    if (!rows.empty()) height += static_cast<float>(rows.size() - 1) * 0.28f * s;
    const float top = 0.3f * s + 0.5f * height;  // centred on the axis

    const Alignment align{alignment == "l" ? Alignment::Left
                          : alignment == "rl" ? Alignment::RightLeft
                                              : Alignment::Centre,
                          s};
    MathBox table;
    float above = 0;  // the rows above this one, with their gaps
    for (Row& row : rows) {
        const float baseline = above - top + row.ascent;
        float x = 0;
        for (size_t k = 0; k < row.cells.size(); ++k) {
            const float dx = align.offset(k, col[k], row.cells[k].width);
            math_place(table, std::move(row.cells[k]), x + dx, baseline);
            x += col[k] + align.gap(k);
        }
        above += row.ascent + row.descent + 0.28f * s;
    }
    float columns = 0, gaps = 0;
    for (size_t k = 0; k < n; ++k) columns += col[k];
    for (size_t k = 0; k + 1 < n; ++k) gaps += align.gap(k);
    table.width = columns + gaps;
    table.ascent = fmax2(table.ascent, top);
    table.descent = fmax2(table.descent, height - top);
    if (left.empty() && right.empty()) return table;

    const float a = table.ascent + 0.06f * s, d = table.descent + 0.06f * s;
    MathBox box;
    float pen = 0;
    if (!left.empty()) {
        MathBox l = math_layout_stretchy(*c.fonts, c.symbol_colour, left, a, d, s);
        const float w = l.width;
        math_place(box, std::move(l), pen, 0);
        pen += w;
    }
    pen += 0.18f * s;
    const float tw = table.width;
    math_place(box, std::move(table), pen, 0);
    pen += tw;
    pen += 0.18f * s;  // there even without a right delimiter
    if (!right.empty()) {
        MathBox r = math_layout_stretchy(*c.fonts, c.symbol_colour, right, a, d, s);
        const float w = r.width;
        math_place(box, std::move(r), pen, 0);
        pen += w;
    }
    box.width = pen;
    return box;
}

}  // namespace velmor
