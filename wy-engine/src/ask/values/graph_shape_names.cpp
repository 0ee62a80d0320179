#include "ask/values/graph_shape_names.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace wy {

namespace {

enum class GraphShape { None, Triangle, Cycle, Path, Star, Wheel, Complete };

// The word is `lower` with its ASCII capitals lowered: compared in place, as
// every word of every reading is asked whether it names a shape.
bool is_lowered(std::string_view word, std::string_view lower) {
    if (word.size() != lower.size()) return false;
    for (size_t i = 0; i < word.size(); ++i) {
        const char c = word[i];
        if (((c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c) != lower[i]) return false;
    }
    return true;
}

// The shape a word names and, for "K5" or "C6", the vertices it says (0 where
// the word says none).
std::pair<GraphShape, size_t> shape_named(std::string_view word) {
    if (is_lowered(word, "triangle")) return {GraphShape::Triangle, 3};
    if (is_lowered(word, "cycle")) return {GraphShape::Cycle, 0};
    if (is_lowered(word, "path")) return {GraphShape::Path, 0};
    if (is_lowered(word, "star")) return {GraphShape::Star, 0};
    if (is_lowered(word, "wheel")) return {GraphShape::Wheel, 0};
    // "K4", "C5": the letter typed as a capital, then the number of vertices.
    if (word.size() >= 2 && word.size() <= 3 && (word[0] == 'K' || word[0] == 'C') &&
        std::all_of(word.begin() + 1, word.end(), [](char c) { return c >= '0' && c <= '9'; }) && word[1] != '0') {
        size_t n = 0;
        for (char c : word.substr(1)) n = n * 10 + static_cast<size_t>(c - '0');
        return {word[0] == 'K' ? GraphShape::Complete : GraphShape::Cycle, n};
    }
    return {GraphShape::None, 0};
}

std::string graph_shape_vertex(const JsonValue& v) {
    return v.is_string() ? "s" + v.as_string() : v.is_number() ? "n" + v.number_text() : std::string();
}

}  // namespace

bool ask_names_graph_shape(std::string_view word, const JsonValue& edges) {
    const auto [shape, said] = shape_named(word);
    if (shape == GraphShape::None || !edges.is_array() || edges.items().size() > 64) return false;
    // The vertices numbered in order of first sight; the graph simple (no loop, no edge twice).
    std::map<std::string, size_t> index;
    std::vector<std::pair<size_t, size_t>> pairs;
    for (const JsonValue& e : edges.items()) {
        if (!e.is_array() || e.items().size() != 2) return false;
        size_t ends[2];
        for (size_t k = 0; k < 2; ++k) {
            const std::string name = graph_shape_vertex(e.items()[k]);
            if (name.empty()) return false;
            ends[k] = index.emplace(name, index.size()).first->second;
        }
        if (ends[0] == ends[1]) return false;
        const std::pair<size_t, size_t> p = std::minmax(ends[0], ends[1]);
        if (std::find(pairs.begin(), pairs.end(), p) != pairs.end()) return false;
        pairs.push_back(p);
    }
    const size_t n = index.size(), m = pairs.size();
    if (n < 3 || (said && said != n)) return false;
    std::vector<size_t> degree(n, 0), parent(n);
    for (size_t v = 0; v < n; ++v) parent[v] = v;
    const auto root = [&](size_t v) {
        while (parent[v] != v) v = parent[v] = parent[parent[v]];
        return v;
    };
    for (const auto& [a, b] : pairs) {
        ++degree[a];
        ++degree[b];
        parent[root(a)] = root(b);
    }
    for (size_t v = 0; v < n; ++v)
        if (root(v) != root(0)) return false;  // every shape named is connected
    const auto count_of = [&](size_t d) { return static_cast<size_t>(std::count(degree.begin(), degree.end(), d)); };
    switch (shape) {
        case GraphShape::Triangle:
        case GraphShape::Cycle: return m == n && count_of(2) == n;
        case GraphShape::Path: return m == n - 1 && count_of(1) == 2 && count_of(2) == n - 2;
        case GraphShape::Star: return m == n - 1 && count_of(n - 1) >= 1 && count_of(1) == n - 1;
        case GraphShape::Complete: return m == n * (n - 1) / 2;
        case GraphShape::Wheel: {
            // A hub joined to every other vertex, and those others a cycle.
            if (n < 4 || m != 2 * (n - 1)) return false;
            const auto hub = std::find(degree.begin(), degree.end(), n - 1);
            if (hub == degree.end()) return false;
            const size_t h = static_cast<size_t>(hub - degree.begin());
            for (size_t v = 0; v < n; ++v) parent[v] = v;
            for (const auto& [a, b] : pairs)
                if (a != h && b != h) parent[root(a)] = root(b);
            const size_t some = h == 0 ? 1 : 0;
            for (size_t v = 0; v < n; ++v)
                if (v != h && (degree[v] != 3 || root(v) != root(some))) return false;
            return true;
        }
        case GraphShape::None: break;
    }
    return false;
}

bool ask_only_edge_intro(const QuestionTokens& tokens, size_t from, size_t to) {
    static constexpr std::array<std::string_view, 10> kIntro = {"with", "edges", "edge", "set", "graph", "given",
                                                                "by", "whose", "are", "e"};
    for (size_t k = from; k < to && k < tokens.size(); ++k) {
        const QuestionToken& t = tokens[k];
        if (t.kind == TokenKind::PunctToken && (t.raw == ":" || t.raw == "=")) continue;
        if (t.kind == TokenKind::WordToken && std::find(kIntro.begin(), kIntro.end(), t.text) != kIntro.end()) continue;
        return false;
    }
    return true;
}

namespace {

// The list of pairs read into one of `inputs` whose first token stands after
// the word token k, past only words that say "its edges are"; null where none.
const JsonValue* graph_list_after(const QuestionTokens& tokens, size_t k, const std::vector<NamedInput>& inputs) {
    size_t j = k + 1;
    while (j < tokens.size() && j < k + 6 && ask_only_edge_intro(tokens, j, j + 1)) ++j;
    if (j >= tokens.size() || tokens[j].end <= tokens[j].begin) return nullptr;
    const QuestionToken& first = tokens[j];
    for (const NamedInput& in : inputs) {
        const auto* json = std::get_if<InputValue::Json>(&in.value.v);
        if (json && std::any_of(in.written.begin(), in.written.end(),
                                [&](const auto& span) { return first.begin == span.first; }))
            return &json->value;
    }
    return nullptr;
}

}  // namespace

bool ask_graph_misnamed_at(const QuestionTokens& tokens, size_t k, const std::vector<NamedInput>& inputs) {
    if (k >= tokens.size() || tokens[k].kind != TokenKind::WordToken) return false;
    const GraphShape shape = shape_named(tokens[k].raw).first;
    if (shape == GraphShape::None) return false;
    // "an Euler path with edges ..." speaks of a walk in the graph; "the cycle 1-2, ...",
    // "this cycle on edges ..." and "C5: ..." name the graph itself.
    static constexpr std::array<std::string_view, 7> kNaming = {"the", "a", "an", "this", "that", "given", "following"};
    const bool symbol = shape == GraphShape::Complete || tokens[k].raw.size() <= 3;
    if (!symbol && (k == 0 || tokens[k - 1].kind != TokenKind::WordToken ||
                    std::find(kNaming.begin(), kNaming.end(), tokens[k - 1].text) == kNaming.end()))
        return false;
    const bool on = k + 1 < tokens.size() && tokens[k + 1].kind == TokenKind::WordToken && tokens[k + 1].text == "on";
    const JsonValue* edges = graph_list_after(tokens, on ? k + 1 : k, inputs);
    return edges && !ask_names_graph_shape(tokens[k].raw, *edges);
}

bool ask_graph_shape_of_pairs_after(const QuestionTokens& tokens, size_t k) {
    if (k == 0 || k >= tokens.size() || tokens[k].kind != TokenKind::WordToken) return false;
    const GraphShape shape = shape_named(tokens[k].raw).first;
    // A "K4" or "C5" names no walk, so it is handled where the list is read.
    if (shape == GraphShape::None || shape == GraphShape::Complete || tokens[k].raw.size() <= 3) return false;
    static constexpr std::array<std::string_view, 4> kNaming = {"the", "this", "that", "given"};
    if (tokens[k - 1].kind != TokenKind::WordToken ||
        std::find(kNaming.begin(), kNaming.end(), tokens[k - 1].text) == kNaming.end())
        return false;
    size_t j = k + 1;
    while (j < tokens.size() && j < k + 6 && ask_only_edge_intro(tokens, j, j + 1)) ++j;
    // A list of pairs, typed in brackets or made of a run of dashed pairs before the question is read.
    if (j < tokens.size() && tokens[j].kind == TokenKind::ListToken) {
        const JsonParseResult list = json_parse(tokens[j].raw);
        return list.ok() && ask_names_graph_shape(tokens[k].raw, *list.value);
    }
    // Pairs of numbers typed "1-2" with nothing between, one after another, a comma or "and" between two.
    JsonValue edges = JsonValue::array();
    const auto digits = [](const QuestionToken& t) {
        return t.kind == TokenKind::NumberToken && !t.raw.empty() &&
               std::all_of(t.raw.begin(), t.raw.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    while (j + 2 < tokens.size() && digits(tokens[j]) && tokens[j + 1].raw == "-" && !tokens[j + 1].space_before &&
           digits(tokens[j + 2]) && !tokens[j + 2].space_before) {
        edges.push_back(JsonValue::array({JsonValue::number(tokens[j].raw), JsonValue::number(tokens[j + 2].raw)}));
        j += 3;
        if (j < tokens.size() && (tokens[j].raw == "," || tokens[j].text == "and")) ++j;
    }
    return edges.items().size() >= 2 && ask_names_graph_shape(tokens[k].raw, edges);
}

bool ask_graph_named_at(const QuestionTokens& tokens, size_t k, const std::vector<NamedInput>& inputs) {
    if (k >= tokens.size() || tokens[k].kind != TokenKind::WordToken || shape_named(tokens[k].raw).first == GraphShape::None)
        return false;
    const JsonValue* edges = graph_list_after(tokens, k, inputs);
    return edges && ask_names_graph_shape(tokens[k].raw, *edges);
}

}  // namespace wy
