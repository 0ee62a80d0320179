/*
 * Answers a request by key: the topics' tables are joined and sorted once, a binary search picks
 * the row, and the row either answers by itself or has its inputs converted and passed to its
 * body. The body's result then goes to the finishing step with the row's check. An unknown key or
 * an absent required input ends the request before the body is called.
 */
#include "procedures/runner.hpp"

#include <algorithm>
#include <vector>

#include "procedures/combinatorics/combinatorics.hpp"
#include "procedures/cryptography/cryptography.hpp"
#include "procedures/frame/finish.hpp"
#include "procedures/graph_theory/graph_theory.hpp"
#include "procedures/logic/logic.hpp"
#include "procedures/modular_arithmetic/modular_arithmetic.hpp"
#include "procedures/number_theory/number_theory.hpp"
#include "procedures/representations/representations.hpp"
#include "py/exchange.hpp"

namespace wy::dm {

namespace {

// Every topic's table, in one list: a new topic adds its line here.
constexpr std::span<const ProcedureRow> (*kTopics[])() = {
    representations_procedures,
    number_theory_procedures,
    modular_arithmetic_procedures,
    cryptography_procedures,
    graph_theory_procedures,
    combinatorics_procedures,
    logic_procedures,
};

// Copying a row copies only the view of its inputs, so the arrays behind them must live as long as
// the program, as those of a namespace-scope table do.
std::vector<ProcedureRow> joined_tables() {
    std::vector<ProcedureRow> all;
    for (auto topic : kTopics)
        for (const ProcedureRow& p : topic()) all.push_back(p);
    // The binary search in find_procedure relies on this order. Keys must be unique across topics,
    // because the sort leaves equal keys in no fixed order.
    std::sort(all.begin(), all.end(), [](const ProcedureRow& a, const ProcedureRow& b) { return a.key < b.key; });
    return all;
}

PyValue fallback_value(Fallback f) {
    switch (f) {
        case Fallback::False: return PyValue(false);
        case Fallback::Zero: return PyValue(int64_t{0});
        // Covers None; input_value does not pass Required here.
        default: return PyValue();
    }
}

}  // namespace

std::span<const ProcedureRow> procedure_table() {
    // Built on the first call and not changed afterwards, so row pointers handed out by
    // find_procedure stay valid.
    static const std::vector<ProcedureRow> table = joined_tables();
    return table;
}

const ProcedureRow* find_procedure(std::string_view key) {
    auto table = procedure_table();
    auto row = std::lower_bound(table.begin(), table.end(), key,
                                [](const ProcedureRow& p, std::string_view k) { return p.key < k; });
    // The search stops at the first key not below the one asked for, which may be a longer key or
    // the end, hence both tests.
    return row != table.end() && row->key == key ? &*row : nullptr;
}

std::optional<PyValue> input_value(const InputSpec& spec, const InputMap& inputs) {
    auto it = inputs.find(std::string(spec.symbol));
    // Presence in the map decides, not the value: a default is used only when the symbol is
    // absent.
    if (it != inputs.end()) return py_from_input(it->second);
    if (spec.fallback != Fallback::Required) return fallback_value(spec.fallback);
    return std::nullopt;
}

void dm_run(RunOutcome& out, std::string_view key, const InputMap& inputs) {
    const ProcedureRow* procedure = find_procedure(key);
    // A row that declares other inputs than its body takes is never called.
    if (!procedure || procedure->inputs.size() != procedure->body.arity) {
        out = RunOutcome::no_answer();
        return;
    }
    // Such a row gets the raw inputs, so it must deal with absent ones itself.
    if (procedure->run) {
        procedure->run(out, *procedure, inputs);
        return;
    }
    std::vector<PyValue> args;
    args.reserve(procedure->inputs.size());
    for (const InputSpec& spec : procedure->inputs) {
        std::optional<PyValue> value = input_value(spec, inputs);
        if (!value) {
            out = RunOutcome::no_answer();
            return;
        }
        args.push_back(std::move(*value));
    }
    // An error from the body is passed on too, not handled here.
    finish(out, procedure->body.call(args), inputs, procedure->check);
}

}  // namespace wy::dm
