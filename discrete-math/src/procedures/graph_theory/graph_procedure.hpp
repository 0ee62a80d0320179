#pragma once
// How a graph capability meets the runner. Its body and its check each take the
// Graph read from the `edges` input (graph.hpp) instead of the edge list: the
// body then takes the capability's other inputs in declaration order, the check
// the inputs dict and the body's result dict as every check does.
//
//   PyValueResult bfs_order(const Graph& g, const PyValue& source);
//   {"bfs_order", {"edges", "source", {"directed", Fallback::False}},
//    graph_body<bfs_order, Reading::AsInput>, graph_check<check_bfs_order, Reading::AsInput>}
//
// The row's body and check read the edges from the runtime values they are
// handed (the edge list, the inputs dict), so tests and callers reach them
// like any other capability's. Its run reads them once from the engine's edge
// list, without a runtime value per edge, for the body and the check alike:
//
//   {"bridges", {"edges"}, graph_body<bridges, R>, graph_check<check_bridges, R>, graph_run<bridges, check_bridges, R>}
#include <cstddef>
#include <span>
#include <type_traits>
#include <utility>

#include "procedures/frame/check.hpp"
#include "procedures/frame/finish.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/graph_theory/graph.hpp"
#include "procedures/procedure_row.hpp"
#include "procedures/runner.hpp"

namespace wy::dm {

// How the edges are read: as undirected edges, as directed ones, or as the
// optional yes/no input `directed` (declared last) says.
enum class Reading : unsigned char { Undirected, Directed, AsInput };

namespace graph_detail {

// The number of inputs a body takes besides the graph.
template <class F>
struct Extra;
template <class R, class... A>
struct Extra<R (*)(const Graph&, A...)> {
    static constexpr size_t value = sizeof...(A);
};

template <auto F, Reading R>
PyValueResult call_body(std::span<const PyValue> args) {
    constexpr size_t k = Extra<decltype(F)>::value;
    const bool directed = R == Reading::Directed || (R == Reading::AsInput && py_truthy(args[k + 1]));
    Graph g = TRY(read_graph(args[0], directed));
    return [&]<size_t... I>(std::index_sequence<I...>) { return F(g, args[1 + I]...); }(std::make_index_sequence<k>{});
}

// What a check that could not read its graph answers, in its own kind: a
// verdict passes the error on, a number or float check turns it into its residual.
template <class Result>
Result unread(const PyError& e) {
    if constexpr (std::is_same_v<Result, PyValueResult>) return e;
    else if constexpr (std::is_same_v<Result, PyResult<NumberResidual>>) return number_residual(PyResult<bool>(e));
    else return float_residual(PyResult<bool>(e));
}

PyResult<bool> directed_input(const PyValue& inputs);

// The graph of the coerced edges input.
PyResult<Graph> read_input_graph(const CoercedInput& edges, bool directed);

}  // namespace graph_detail

template <auto F, Reading R>
inline constexpr Body graph_body{&graph_detail::call_body<F, R>,
                                 1 + graph_detail::Extra<decltype(F)>::value + (R == Reading::AsInput ? 1 : 0)};

template <auto F, Reading R>
auto graph_check(const PyValue& inputs, const PyValue& outputs) -> decltype(F(std::declval<const Graph&>(), inputs, outputs)) {
    using Result = decltype(F(std::declval<const Graph&>(), inputs, outputs));
    PyResult<bool> directed = R == Reading::AsInput ? graph_detail::directed_input(inputs) : PyResult<bool>(R == Reading::Directed);
    if (!directed.ok()) return graph_detail::unread<Result>(directed.error());
    PyValueResult edges = item(inputs, "edges");
    if (!edges.ok()) return graph_detail::unread<Result>(edges.error());
    PyResult<Graph> g = read_graph(edges.value(), directed.value());
    if (!g.ok()) return graph_detail::unread<Result>(g.error());
    return F(g.value(), inputs, outputs);
}

// The request answered as the runner's way would answer it: the inputs after
// the edges made runtime values (a missing required one is no answer), the
// graph read (its refusal the answer), the body, then the finishing protocol
// with the check on the same graph.
template <auto F, auto C, Reading R>
void graph_run(RunOutcome& out, const ProcedureRow& row, const InputMap& inputs) {
    constexpr size_t k = graph_detail::Extra<decltype(F)>::value;
    const InputSpec* specs = row.inputs.begin();
    std::vector<PyValue> others;
    for (size_t i = 1; i < row.inputs.size(); ++i) {
        std::optional<PyValue> value = input_value(specs[i], inputs);
        if (!value) {
            out = RunOutcome::no_answer();
            return;
        }
        others.push_back(std::move(*value));
    }
    auto edges = inputs.find(std::string(specs[0].symbol));
    if (edges == inputs.end()) {
        out = RunOutcome::no_answer();
        return;
    }
    const bool directed = R == Reading::Directed || (R == Reading::AsInput && py_truthy(others.back()));
    PyResult<Graph> g = graph_detail::read_input_graph(edges->second, directed);
    if (!g.ok()) {
        finish(out, g.error(), [](const PyValue&) { return 0.0; });
        return;
    }
    PyValueResult result = [&]<size_t... I>(std::index_sequence<I...>) {
        return F(g.value(), others[I]...);
    }(std::make_index_sequence<k>{});
    finish(out, std::move(result), [&](const PyValue& outputs) {
        return check_residual(C(g.value(), inputs_dict(inputs, specs[0].symbol), outputs));
    });
}

}  // namespace wy::dm
