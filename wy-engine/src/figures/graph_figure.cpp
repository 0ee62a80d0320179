// The node-and-edge figure of a graph given as an edges input, or returned as
// edge lists: nodes on an ellipse or at given coordinates, the nodes the
// answer names filled, the nodes other inputs name ringed.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "figures/document.hpp"
#include "figures/drawers.hpp"
#include "figures/label_texts.hpp"
#include "figures/planner.hpp"
#include "figures/plots.hpp"
#include "figures/text_width.hpp"
#include "num/number_text.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

constexpr size_t kMostEdges = 60;
constexpr size_t kMostNodes = 32;
constexpr size_t kMostWeightedEdges = 30;  // more weights would cover the lines
constexpr size_t kMostListItems = 64;
constexpr size_t kMostValueChars = 9;  // a value under a node: "1 234 567", "12345…789"

// The parts of a text between commas, semicolons and spaces, trimmed, empty ones left out.
std::vector<std::string> split_labels(std::string_view text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t at = 0; at <= text.size(); ++at) {
        if (at < text.size() && text[at] != ',' && text[at] != ';' && text[at] != ' ') continue;
        const std::string_view piece = trim_white_space(text.substr(start, at - start));
        if (!piece.empty()) out.emplace_back(piece);
        start = at + 1;
    }
    return out;
}

// A whole number in 64 bits written in decimal: "42", "+7"; not "-1", "1.0" or " 3".
std::optional<uint64_t> whole_number(std::string_view text) {
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    uint64_t k = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), k);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
    return k;
}

// The text of an answer's list item that can name a node: a string, or a whole number of 64 bits.
std::optional<std::string> item_text(const JsonValue& item) {
    if (item.is_string()) return item.as_string();
    if (!item.is_number()) return std::nullopt;
    const std::string& t = item.number_text();
    int64_t k = 0;
    auto r = std::from_chars(t.data(), t.data() + t.size(), k);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return std::nullopt;
    return std::to_string(k);
}

// sin and cos of the fraction i / n of a full turn, from basic operations
// only (a libm may differ in the last bit, and the coordinates must not).
std::pair<double, double> turn_sin_cos(size_t i, size_t n) {
    const int64_t quarters = 4 * static_cast<int64_t>(i), N = static_cast<int64_t>(n);
    const int64_t q = (2 * quarters + N) / (2 * N);  // the nearest quarter turn
    const double a = 6.283185307179586 * static_cast<double>(quarters - q * N) / static_cast<double>(4 * N);
    const double a2 = a * a;
    // Taylor series to a^17 and a^16 in Horner form: |a| <= pi / 4 leaves an error below 1e-16.
    double s = 1, c = 1;
    for (int k = 8; k >= 1; --k) {
        s = 1 - a2 / static_cast<double>((2 * k) * (2 * k + 1)) * s;
        c = 1 - a2 / static_cast<double>((2 * k - 1) * (2 * k)) * c;
    }
    s *= a;
    switch (((q % 4) + 4) % 4) {
    case 0: return {s, c};
    case 1: return {c, -s};
    case 2: return {-s, -c};
    default: return {-c, s};
    }
}

struct Graph {
    std::vector<Edge> edges;
    std::string source;     // the edges input, or the last output that gave edges
    bool from_input = false;
};

std::optional<Graph> graph_of(const FigurePlan& plan) {
    Graph g;
    for (const NamedInput& in : plan.given) {
        const FigureInputInfo* info = fig_input_info(plan, in.name);
        if (!info || info->type != "edges") continue;
        const std::optional<CoercedInput> c = fig_coerce_given(plan, in);
        const auto* edges = c ? std::get_if<CoercedInput::Edges>(&c->v) : nullptr;
        if (!edges || edges->edges.empty()) continue;
        g.edges.assign(edges->edges.begin(), edges->edges.end());
        g.source = in.name;
        g.from_input = true;
        return g;
    }
    for (const OutputRecord& o : plan.outputs) {
        if (o.name.find("edge") == std::string::npos || !o.value.is_array()) continue;
        g.source = o.name;
        const std::vector<JsonValue>& items = o.value.items();
        for (size_t i = 0; i < items.size() && i < kMostEdges; ++i) {
            const JsonValue& item = items[i];
            if (!item.is_array() || item.items().size() < 2) return std::nullopt;  // not an edge list after all
            auto end = [](const JsonValue& v) { return v.is_string() ? v.as_string() : json_write(v); };
            g.edges.push_back({end(item.items()[0]), end(item.items()[1]), std::nullopt});
        }
    }
    if (g.source.empty()) return std::nullopt;
    return g;
}

// Whether the edges run one way: the edges input is declared as a directed
// graph's ("the directed graph as edges u->v"), or a yes/no input declared for
// one ("true for a directed graph (edges u->v)") is given as true.
bool directed_graph(const FigurePlan& plan) {
    auto says_directed = [](std::string_view label) {
        const std::string lower = fig_ascii_lower(label);
        return lower.find("directed") != std::string::npos && lower.find("undirected") == std::string::npos;
    };
    for (const NamedInput& in : plan.given) {
        const FigureInputInfo* info = fig_input_info(plan, in.name);
        if (!info || !says_directed(info->label)) continue;
        if (info->type == "edges") return true;
        if (info->type != "boolean") continue;
        const std::optional<CoercedInput> c = fig_coerce_given(plan, in);
        const auto* yes = c ? std::get_if<CoercedInput::Boolean>(&c->v) : nullptr;
        if (yes && yes->value) return true;
    }
    return false;
}

// An edge's arrowhead, its tip on the rim of the target's outermost circle
// (`rim` from its centre), and where the line then ends: at the head's base, so
// no line shows past the tip. Nothing when the nodes are too close for a head.
struct Arrow {
    std::pair<double, double> line_end;
    std::string head;
};
std::optional<Arrow> arrow_to(std::pair<double, double> from, std::pair<double, double> to, double rim, double length) {
    const double dx = to.first - from.first, dy = to.second - from.second;
    const double distance = std::hypot(dx, dy);
    if (!(distance > rim + length + 2)) return std::nullopt;
    const double ux = dx / distance, uy = dy / distance;
    const double tip_x = to.first - rim * ux, tip_y = to.second - rim * uy;
    const double base_x = tip_x - length * ux, base_y = tip_y - length * uy;
    const double half = 0.45 * length;
    auto point = [](double x, double y) { return fig_coord(x) + "," + fig_coord(y); };
    return Arrow{{base_x, base_y},
                 "<path class=\"wyp-ah\" d=\"M" + point(tip_x, tip_y) + " L" + point(base_x - half * uy, base_y + half * ux) +
                     " L" + point(base_x + half * uy, base_y - half * ux) + " Z\"/>"};
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The points of the last matrix input that gives every node (named 0, 1, ...) a row of two numbers.
std::optional<std::vector<std::pair<double, double>>> given_coordinates(const FigurePlan& plan,
                                                                        const std::vector<std::string>& nodes) {
    std::optional<std::vector<std::pair<double, double>>> points;
    for (const NamedInput& in : plan.given) {
        const FigureInputInfo* info = fig_input_info(plan, in.name);
        if (!info || info->type != "matrix") continue;
        const std::optional<CoercedInput> c = fig_coerce_given(plan, in);
        const auto* m = c ? std::get_if<CoercedInput::Matrix>(&c->v) : nullptr;
        if (!m || m->rows.empty() || m->rows.front().size() != 2) continue;
        std::vector<std::pair<double, double>> placed;
        for (const std::string& name : nodes) {
            const std::optional<uint64_t> k = whole_number(name);
            if (!k || *k >= m->rows.size()) break;
            placed.push_back({m->rows[*k][0], m->rows[*k][1]});
        }
        if (placed.size() == nodes.size()) points = std::move(placed);
    }
    return points;
}

// Where a node's value is written (the middle of its baseline): under the node
// unless an edge runs there, else above it, beside it or diagonally off it,
// the first place no edge crosses; under it when every place is crossed.
template <class PointOf>
std::pair<double, double> value_place(std::pair<double, double> node, double r, const std::string& text,
                                      const std::vector<Edge>& edges, const PointOf& point) {
    const double half = fig_text_width(text, FigFace::Mono, FIG_SMALL_SIZE) / 2 + 1;
    const double beside = r + 4 + half;
    const std::pair<double, double> offsets[] = {{0, r + 15},        {0, -r - 6},       {beside, 4},
                                                 {-beside, 4},      {beside, r + 10},  {-beside, r + 10},
                                                 {beside, -r - 2},  {-beside, -r - 2}};
    for (const auto& [dx, dy] : offsets) {
        const double x = node.first + dx, y = node.second + dy;
        bool free = true;
        for (const Edge& e : edges)
            if (fig_segment_crosses_box(x - half, y - 10, x + half, y + 3, point(e.u), point(e.v))) {
                free = false;
                break;
            }
        if (free) return {x, y};
    }
    return {node.first, node.second + r + 15};
}

}  // namespace

std::optional<DrawnFigure> fig_draw_graph(const FigurePlan& plan) {
    const std::optional<Graph> graph = graph_of(plan);
    if (!graph || graph->edges.empty() || graph->edges.size() > kMostEdges) return std::nullopt;
    const std::vector<Edge>& edges = graph->edges;
    std::vector<std::string> nodes;
    for (const Edge& e : edges)
        for (const std::string* end : {&e.u, &e.v})
            if (!contains(nodes, *end)) nodes.push_back(*end);
    if (nodes.size() > kMostNodes) return std::nullopt;
    const size_t n = nodes.size();

    // Nodes the answer names: fewer than all of them in a list, or one in an output named for it.
    std::vector<std::string> filled;
    std::optional<std::pair<std::string, std::vector<std::string>>> values;  // one number per node
    for (const OutputRecord& o : plan.outputs) {
        if (o.value.is_array() && !o.value.items().empty() && o.value.items().size() <= kMostListItems) {
            const std::vector<JsonValue>& items = o.value.items();
            std::vector<std::optional<std::string>> texts;
            for (const JsonValue& item : items) texts.push_back(item_text(item));
            const bool all_numbers = std::all_of(items.begin(), items.end(), [](const JsonValue& v) {
                return v.is_number() && py_parse_float(v.number_text()) && std::isfinite(*py_parse_float(v.number_text()));
            });
            const bool all_names = std::all_of(texts.begin(), texts.end(), [&](const auto& t) { return t && contains(nodes, *t); });
            if (items.size() == n && all_numbers && !values && !all_names) {
                std::vector<std::string> shown;
                // A whole number by its own digits (a long one cut around an ellipsis), any other with 3.
                for (const JsonValue& item : items) {
                    const std::optional<std::string> digits = fig_json_integer_digits(item);
                    shown.push_back(digits ? fig_integer_text(*digits, kMostValueChars)
                                           : num_format_significant(*py_parse_float(item.number_text()), 3));
                }
                values = std::pair{o.name, std::move(shown)};
            } else if (all_names && items.size() < n) {
                for (const auto& t : texts)
                    if (!contains(filled, *t)) filled.push_back(*t);
            }
            continue;
        }
        const std::optional<std::string> single = o.value.is_string() || o.value.is_number() ? item_text(o.value) : std::nullopt;
        if (!single || !contains(nodes, *single)) continue;
        for (const char* word : {"best", "most", "node", "nearest", "farthest"})
            if (o.name.find(word) != std::string::npos) {
                filled.push_back(*single);
                break;
            }
    }

    // Nodes the other inputs name.
    std::vector<std::string> ringed;
    for (const NamedInput& in : plan.given) {
        if (in.name == graph->source) continue;
        const FigureInputInfo* info = fig_input_info(plan, in.name);
        if (!info) continue;
        const std::string text = fig_input_text(in.value).value_or("");
        std::vector<std::string> pieces;
        if (info->type == "text" || info->type == "integer" || info->type == "vector") pieces = split_labels(text);
        else if (info->type == "number" && !trim_white_space(text).empty()) pieces = {std::string(trim_white_space(text))};
        if (pieces.empty() || pieces.size() >= n) continue;
        if (!std::all_of(pieces.begin(), pieces.end(), [&](const std::string& p) { return contains(nodes, p); })) continue;
        for (const std::string& p : pieces)
            if (!contains(ringed, p)) ringed.push_back(p);
    }

    std::vector<std::pair<double, double>> at(n);
    const std::optional<std::vector<std::pair<double, double>>> given = given_coordinates(plan, nodes);
    if (given) {
        std::vector<double> xs, ys;
        for (const auto& [x, y] : *given) {
            xs.push_back(x);
            ys.push_back(y);
        }
        const auto [x_axis, y_axis] = fig_equal_scale_axes(xs, ys);
        for (size_t i = 0; i < n; ++i) at[i] = {fig_axis_map(x_axis, (*given)[i].first), fig_axis_map(y_axis, (*given)[i].second)};
    } else {
        // The first node at the top, the others clockwise.
        for (size_t i = 0; i < n; ++i) {
            const auto [s, c] = turn_sin_cos(i, n);
            at[i] = {300 + 136.25 * s, 165 - 109 * c};
        }
    }
    auto point = [&](const std::string& name) { return at[std::find(nodes.begin(), nodes.end(), name) - nodes.begin()]; };

    DrawnFigure figure;
    std::string& body = figure.body;
    fig_draw_headline(body, plan.summary);
    const bool weights = edges.size() <= kMostWeightedEdges &&
                         std::any_of(edges.begin(), edges.end(), [](const Edge& e) { return e.weight.has_value(); });
    const double r = n <= 16 ? 13 : 9;
    const bool directed = directed_graph(plan);
    for (const Edge& e : edges) {
        const auto [x1, y1] = point(e.u);
        const auto [x2, y2] = point(e.v);
        // A ringed target's outermost circle is its ring (radius r + 5, 2 wide).
        const std::optional<Arrow> arrow =
            directed ? arrow_to({x1, y1}, {x2, y2}, contains(ringed, e.v) ? r + 6 : r, r <= 9 ? 8 : 10) : std::nullopt;
        const auto [end_x, end_y] = arrow ? arrow->line_end : std::pair{x2, y2};
        body += "<line class=\"wyp-k\" x1=\"" + fig_coord(x1) + "\" y1=\"" + fig_coord(y1) + "\" x2=\"" + fig_coord(end_x) +
                "\" y2=\"" + fig_coord(end_y) + "\"/>";
        if (arrow) body += arrow->head;
    }
    // The weights over every line: one a line crosses (its own, when the line
    // is steep, or another) gets a background.
    if (weights)
        for (const Edge& e : edges) {
            if (!e.weight) continue;
            const auto [x1, y1] = point(e.u);
            const auto [x2, y2] = point(e.v);
            const double x = (x1 + x2) / 2 + 4, y = (y1 + y2) / 2 - 4;
            const std::string text = fig_number(*e.weight);
            const double half = fig_text_width(text, FigFace::Mono, FIG_SMALL_SIZE) / 2;
            const bool crossed = std::any_of(edges.begin(), edges.end(), [&](const Edge& other) {
                return fig_segment_crosses_box(x - half, y - 9, x + half, y + 2, point(other.u), point(other.v));
            });
            body += "<text class=\"wyp-vt" + std::string(crossed ? " wyp-halo" : "") + "\" x=\"" + fig_coord(x) + "\" y=\"" +
                    fig_coord(y) + "\" text-anchor=\"middle\">" + fig_xml_escape(text) + "</text>";
        }
    // "Delta" and "Dennis" are not both "D...".
    const std::vector<std::string> labels = fig_distinct_shorten(nodes, 4);
    for (size_t i = 0; i < n; ++i) {
        const auto [x, y] = at[i];
        if (contains(ringed, nodes[i]))
            body += "<circle class=\"wyp-k\" cx=\"" + fig_coord(x) + "\" cy=\"" + fig_coord(y) + "\" r=\"" + fig_coord(r + 5) + "\"/>";
        body += "<circle class=\"" + std::string(contains(filled, nodes[i]) ? "wyp-d" : "wyp-d4") + "\" cx=\"" + fig_coord(x) +
                "\" cy=\"" + fig_coord(y) + "\" r=\"" + fig_shortest(r) + "\"/><text class=\"wyp-nt\" x=\"" + fig_coord(x) +
                "\" y=\"" + fig_coord(y + 4.5) + "\" text-anchor=\"middle\">" + fig_xml_escape(labels[i]) +
                "</text>";
        if (values) {
            const auto [vx, vy] = value_place(at[i], r, values->second[i], edges, point);
            body += "<text class=\"wyp-vt\" x=\"" + fig_coord(vx) + "\" y=\"" + fig_coord(vy) +
                    "\" text-anchor=\"middle\">" + fig_xml_escape(values->second[i]) + "</text>";
        }
    }

    figure.title = graph->from_input ? "The network of " + graph->source + " (" + std::to_string(n) + " nodes, " +
                                           std::to_string(edges.size()) + " edges)"
                                     : "The computed " + graph->source + " as a graph";
    figure.caption = "The " + std::to_string(edges.size()) + " edges as given" +
                     (weights ? " (weights written on them)" : "") + ", drawn " +
                     (given ? "at the given coordinates" : "with the nodes on a circle") + ".";
    if (!filled.empty()) figure.caption += " Filled: nodes named by the answer (" + fig_join(filled, ", ") + ").";
    if (!ringed.empty()) figure.caption += " Ringed: nodes named in the inputs (" + fig_join(ringed, ", ") + ").";
    if (values) figure.caption += " Under each node: its " + values->first + ".";
    return figure;
}

}  // namespace wy
