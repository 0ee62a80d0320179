#pragma once
// What the graph procedure tests share: edge lists written as text ("A-B, B-C",
// "1->2, 2->3"), as the runner hands them to a body (a list of tuples of
// labels) and as the input map a check reads.
//
//   edges("A-B, C-D")                 -> [("A", "B"), ("C", "D")]
//   edge_inputs("1->2", {{"directed", true}})
#include <string>
#include <string_view>
#include <vector>

#include "input/records.hpp"
#include "procedure_fixture.hpp"
#include "procedures/graph_theory/graph.hpp"
#include "py/exchange.hpp"

namespace wy::dm::testing {

// "A-B, B-C" or "1->2; 2->3" as pairs of labels; a third word is a weight ("A-B 2").
inline std::vector<Edge> edge_records(std::string_view text) {
    std::vector<Edge> out;
    std::string piece;
    auto flush = [&] {
        size_t arrow = piece.find("->");
        size_t cut = arrow != std::string::npos ? arrow : piece.find('-', 1);
        if (cut == std::string::npos) {
            piece.clear();
            return;
        }
        auto trim = [](std::string s) {
            size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
            return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
        };
        Edge e;
        e.u = trim(piece.substr(0, cut));
        std::string rest = trim(piece.substr(cut + (arrow != std::string::npos ? 2 : 1)));
        size_t space = rest.find(' ');
        e.v = rest.substr(0, space);
        if (space != std::string::npos) e.weight = std::stod(rest.substr(space + 1));
        out.push_back(e);
        piece.clear();
    };
    for (char c : text) {
        if (c == ',' || c == ';') flush();
        else piece += c;
    }
    flush();
    return out;
}

inline CoercedInput edge_input(std::string_view text) { return CoercedInput{CoercedInput::Edges{edge_records(text)}}; }

// The edges as a body receives them.
inline PyValue edges(std::string_view text) { return py_from_input(edge_input(text)); }

// The graph the edges make.
inline Graph graph(std::string_view text, bool directed = false) { return read_graph(edges(text), directed).value(); }

// "(a graph)" for a graph read, the debug text of a refusal otherwise.
inline std::string show(const PyResult<Graph>& r) { return r.ok() ? "(a graph)" : py_error_debug_fmt(r.error()); }
inline std::string show(const PyResult<size_t>& r) { return r.ok() ? std::to_string(r.value()) : py_error_debug_fmt(r.error()); }

// A capability's body as the runner calls it: the edges as a runtime list, then
// its other inputs in declaration order.
inline PyValueResult row_body(std::string_view key, std::initializer_list<PyValue> args) {
    std::vector<PyValue> values(args);
    return find_procedure(key)->body.call(values);
}

// The input map of a graph capability: its edges plus further text, integer or yes/no inputs.
struct ExtraInput {
    const char* symbol;
    CoercedInput value;
};
inline InputMap edge_inputs(std::string_view text, std::initializer_list<ExtraInput> more = {}) {
    InputMap m;
    m["edges"] = edge_input(text);
    for (const auto& [symbol, value] : more) m[symbol] = value;
    return m;
}
inline CoercedInput text_value(std::string s) { return CoercedInput{CoercedInput::Text{std::move(s)}}; }
inline CoercedInput int_value(int64_t i) { return CoercedInput{CoercedInput::Integer{i}}; }
inline CoercedInput bool_value(bool b) { return CoercedInput{CoercedInput::Boolean{b}}; }

// Labels as a list of str values.
inline PyValue labels(std::initializer_list<const char*> xs) {
    std::vector<PyValue> items;
    for (const char* x : xs) items.push_back(PyValue(std::string_view(x)));
    return py_list_from_vec(std::move(items));
}

// A path 1-2, 2-3, ..., (n-1)-n as text.
inline std::string path_text(int n) {
    std::string s;
    for (int i = 1; i < n; ++i) s += (i > 1 ? ", " : "") + std::to_string(i) + "-" + std::to_string(i + 1);
    return s;
}

}  // namespace wy::dm::testing
