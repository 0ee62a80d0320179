// The node-and-edge figure of a graph given as an edges input, or returned as
// edge lists: nodes on an ellipse or at given coordinates (graph_layout), the
// nodes the answer names filled, the nodes other inputs name ringed and the
// numbers the answer keys by node written by them (graph_marks).
#include <algorithm>
#include <charconv>
#include <cmath>

#include "figures/document.hpp"
#include "figures/drawers.hpp"
#include "figures/graph_layout.hpp"
#include "figures/graph_marks.hpp"
#include "figures/label_texts.hpp"
#include "figures/planner.hpp"
#include "figures/plots.hpp"
#include "figures/text_width.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

constexpr size_t kMostEdges = 60;
constexpr size_t kMostNodes = 32;
constexpr size_t kMostWeightedEdges = 30;  // more weights would cover the lines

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

std::string text_element(const std::string& css, const GraphText& t) {
    return "<text class=\"" + css + (t.halo ? " wyp-halo" : "") + "\" x=\"" + fig_coord(t.x) + "\" y=\"" + fig_coord(t.y) +
           "\" text-anchor=\"" + std::string(t.anchor) + "\">" + fig_xml_escape(t.text) + "</text>";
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

    const GraphMarks marks = fig_graph_marks(plan, nodes, graph->source);
    std::vector<bool> ringed(n);
    for (size_t i = 0; i < n; ++i) ringed[i] = contains(marks.ringed, nodes[i]);

    std::optional<std::vector<GraphPoint>> given = given_coordinates(plan, nodes);
    if (given) {
        std::vector<double> xs, ys;
        for (const auto& [x, y] : *given) {
            xs.push_back(x);
            ys.push_back(y);
        }
        const auto [x_axis, y_axis] = fig_equal_scale_axes(xs, ys);
        for (GraphPoint& p : *given) p = {fig_axis_map(x_axis, p.first), fig_axis_map(y_axis, p.second)};
    }
    const GraphLayout layout = fig_graph_layout(nodes, edges, given, ringed, plan.summary);
    const std::vector<GraphPoint>& at = layout.at;
    const double r = layout.r;
    auto point = [&](const std::string& name) { return at[std::find(nodes.begin(), nodes.end(), name) - nodes.begin()]; };

    DrawnFigure figure;
    std::string& body = figure.body;
    fig_draw_headline(body, plan.summary);
    const bool weights = edges.size() <= kMostWeightedEdges &&
                         std::any_of(edges.begin(), edges.end(), [](const Edge& e) { return e.weight.has_value(); });
    const bool directed = directed_graph(plan);
    for (const Edge& e : edges) {
        const auto [x1, y1] = point(e.u);
        const auto [x2, y2] = point(e.v);
        // A ringed target's outermost circle is its ring (radius r + 5, 2 wide).
        const std::optional<Arrow> arrow =
            directed ? arrow_to({x1, y1}, {x2, y2}, contains(marks.ringed, e.v) ? r + 6 : r, r <= 9 ? 8 : 10) : std::nullopt;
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
    const std::vector<std::optional<GraphText>> values =
        marks.values ? fig_graph_value_places(layout, nodes, edges, marks.values->texts, ringed, plan.summary)
                     : std::vector<std::optional<GraphText>>();
    // A name inside its node is dark on the node's fill; one beside it is set like the other texts on the card.
    const std::string name_class = layout.names_inside ? "wyp-nt" : "wyp-bt";
    for (size_t i = 0; i < n; ++i) {
        const auto [x, y] = at[i];
        if (ringed[i])
            body += "<circle class=\"wyp-k\" cx=\"" + fig_coord(x) + "\" cy=\"" + fig_coord(y) + "\" r=\"" + fig_coord(r + 5) + "\"/>";
        const GraphText& name = layout.names[i];
        body += "<circle class=\"" + std::string(contains(marks.filled, nodes[i]) ? "wyp-d" : "wyp-d4") + "\" cx=\"" + fig_coord(x) +
                "\" cy=\"" + fig_coord(y) + "\" r=\"" + fig_shortest(r) + "\"/>" + text_element(name_class, name);
        if (i < values.size() && values[i]) body += text_element(values[i]->in_node ? "wyp-nt" : "wyp-vt", *values[i]);
    }

    figure.title = graph->from_input ? "The network of " + graph->source + " (" + fig_count_text(n, "node", "nodes") + ", " +
                                           fig_count_text(edges.size(), "edge", "edges") + ")"
                                     : "The computed " + graph->source + " as a graph";
    figure.caption = (edges.size() == 1 ? std::string("The edge") : "The " + std::to_string(edges.size()) + " edges") + " as given" +
                     (weights ? " (weights written on them)" : "") + ", drawn " +
                     (given ? "at the given coordinates" : "with the nodes on a circle") + ".";
    if (marks.filled_by.size() == 1 && marks.one_list_of_several) {
        figure.caption += " Filled: the answer's " + marks.filled_by[0].first + " (" + fig_join(marks.filled, ", ") + ").";
    } else if (marks.filled_by.size() == 1) {
        figure.caption += " Filled: nodes named by the answer (" + fig_join(marks.filled, ", ") + ").";
    } else if (!marks.filled_by.empty()) {
        // Nodes filled alike from several outputs: the caption tells which output named which.
        std::vector<std::string> parts;
        for (const auto& [output, names] : marks.filled_by) parts.push_back(output + ": " + fig_join(names, ", "));
        figure.caption += " Filled: nodes named by the answer (" + fig_join(parts, "; ") + ").";
    }
    if (!marks.ringed.empty()) figure.caption += " Ringed: nodes named in the inputs (" + fig_join(marks.ringed, ", ") + ").";
    if (marks.values) {
        const bool in_nodes = std::any_of(values.begin(), values.end(), [](const auto& v) { return v && v->in_node; });
        const size_t keyed = static_cast<size_t>(std::count_if(values.begin(), values.end(), [](const auto& v) { return v.has_value(); }));
        const std::string where = in_nodes ? " In " : " Under ";
        const std::string which = marks.values->every_node ? "each node"
                                  : keyed == 1                ? "the one node in " + marks.values->output
                                                              : "each of the " + std::to_string(keyed) + " nodes in " + marks.values->output;
        figure.caption += where + which + ": its " + marks.values->output + ".";
    }
    return figure;
}

}  // namespace wy
