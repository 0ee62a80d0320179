// The nodes a graph figure fills, rings and writes a number by, read from the
// outputs and inputs that name vertices as texts.
#include "figures/graph_marks.hpp"

#include <algorithm>

#include "figures/label_texts.hpp"
#include "figures/planner.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

constexpr size_t kMostListItems = 64;
constexpr size_t kMostValueChars = 9;  // a number by a node: "1 234 567", "12345…789"

bool mark_listed(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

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

// The distinct node names a list output holds, when every item is a text
// naming a node; nothing when any item is something else.
std::optional<std::vector<std::string>> named_nodes(const std::vector<JsonValue>& items, const std::vector<std::string>& nodes) {
    std::vector<std::string> names;
    for (const JsonValue& item : items) {
        if (!item.is_string() || !mark_listed(nodes, item.as_string())) return std::nullopt;
        if (!mark_listed(names, item.as_string())) names.push_back(item.as_string());
    }
    return names;
}

std::optional<GraphNodeValues> node_values(const OutputRecord& o, const std::vector<std::string>& nodes) {
    if (!o.value.is_object() || o.value.members().empty()) return std::nullopt;
    GraphNodeValues values{o.name, std::vector<std::optional<std::string>>(nodes.size()), false};
    for (const auto& [key, value] : o.value.members()) {
        const auto at = std::find(nodes.begin(), nodes.end(), key);
        std::optional<std::string> text = fig_json_number_text(value, kMostValueChars);
        if (at == nodes.end() || !text) return std::nullopt;
        values.texts[static_cast<size_t>(at - nodes.begin())] = std::move(text);
    }
    values.every_node = std::all_of(values.texts.begin(), values.texts.end(), [](const auto& t) { return t.has_value(); });
    return values;
}

}  // namespace

GraphMarks fig_graph_marks(const FigurePlan& plan, const std::vector<std::string>& nodes, std::string_view source) {
    GraphMarks marks;
    bool list_filled = false;
    for (const OutputRecord& o : plan.outputs) {
        if (o.value.is_array()) {
            const std::vector<JsonValue>& items = o.value.items();
            if (items.empty() || items.size() > kMostListItems) continue;
            const std::optional<std::vector<std::string>> names = named_nodes(items, nodes);
            // Naming every node marks none of them apart.
            if (!names || names->size() >= nodes.size()) continue;
            // One fill tells one thing: a second list of nodes (the periphery after
            // the center) would look the same, so it is left to the caption's answer.
            if (list_filled) {
                marks.one_list_of_several = true;
                continue;
            }
            list_filled = true;
            for (const std::string& name : *names)
                if (!mark_listed(marks.filled, name)) marks.filled.push_back(name);
            marks.filled_by.push_back({o.name, *names});
        } else if (o.value.is_object()) {
            if (!marks.values) marks.values = node_values(o, nodes);
        } else if (o.value.is_string() && mark_listed(nodes, o.value.as_string())) {
            for (const char* word : {"best", "most", "node", "nearest", "farthest"})
                if (o.name.find(word) != std::string::npos) {
                    marks.filled.push_back(o.value.as_string());
                    marks.filled_by.push_back({o.name, {o.value.as_string()}});
                    break;
                }
        }
    }

    for (const NamedInput& in : plan.given) {
        if (in.name == source) continue;
        const FigureInputInfo* info = fig_input_info(plan, in.name);
        if (!info || info->type != "text") continue;
        const std::vector<std::string> pieces = split_labels(fig_input_text(in.value).value_or(""));
        if (pieces.empty() || pieces.size() >= nodes.size()) continue;
        if (!std::all_of(pieces.begin(), pieces.end(), [&](const std::string& p) { return mark_listed(nodes, p); })) continue;
        for (const std::string& p : pieces)
            if (!mark_listed(marks.ringed, p)) marks.ringed.push_back(p);
    }
    return marks;
}

}  // namespace wy
