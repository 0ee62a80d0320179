// Evaluating a formula's tree: on one assignment dict (the typed truth values of
// logic_evaluate), or on every row of the truth table. The table does not build
// a dict per row: the tree is laid out once with each name's bit position, then
// run on the row numbers; the values are those the assignments would give.
#include <vector>

#include "procedures/frame/prelude.hpp"
#include "procedures/logic/formula.hpp"

namespace wy::dm {

namespace {

enum class Op : unsigned char { Var, Const, Not, And, Xor, Or, Imp, Iff };

struct OpName {
    std::string_view tag;
    Op op;
};
constexpr OpName kOps[] = {{"VAR", Op::Var}, {"CONST", Op::Const}, {"NOT", Op::Not}, {"AND", Op::And},
                           {"XOR", Op::Xor}, {"OR", Op::Or},       {"IMP", Op::Imp}, {"IFF", Op::Iff}};

PyResult<Op> op_of(const PyValue& tag) {
    for (const OpName& o : kOps)
        if (tag.is(Kind::Str) && tag.text() == o.tag) return o.op;
    return key_error(py_repr(tag));
}

// The five binary results, all formed from both operands; the tag picks one.
bool binary(Op op, bool a, bool b) {
    switch (op) {
        case Op::And: return a ? b : a;
        case Op::Or: return a ? a : b;
        case Op::Xor: return a != b;
        case Op::Imp: return a ? b : true;
        default: return a == b;  // Iff
    }
}

// The tree in postfix order; a variable holds its shift within the row number.
struct Step {
    Op op;
    int shift = 0;
    bool value = false;
};

PyStatus lay_out(const PyValue& node, const std::vector<std::string>& names, std::vector<Step>& program) {
    const auto& parts = node.tuple_items();
    Op op = TRY(op_of(parts[0]));
    if (op == Op::Var) {
        const std::string& name = parts[1].text();
        size_t i = 0;
        while (i < names.size() && names[i] != name) ++i;
        if (i == names.size()) return key_error(py_repr(parts[1]));
        program.push_back({op, static_cast<int>(names.size() - 1 - i)});
        return {};
    }
    if (op == Op::Const) {
        program.push_back({op, 0, parts[1].bool_value()});
        return {};
    }
    for (size_t k = 1; k < parts.size(); ++k) TRY(lay_out(parts[k], names, program));
    program.push_back({op});
    return {};
}

bool run(const std::vector<Step>& program, uint64_t row, std::vector<bool>& stack) {
    stack.clear();
    for (const Step& s : program) {
        switch (s.op) {
            case Op::Var: stack.push_back((row >> s.shift) & 1); break;
            case Op::Const: stack.push_back(s.value); break;
            case Op::Not: stack.back() = !stack.back(); break;
            default: {
                bool b = stack.back();
                stack.pop_back();
                stack.back() = binary(s.op, stack.back(), b);
            }
        }
    }
    return stack.back();
}

}  // namespace

PyValueResult logic_eval_tree(const PyValue& tree, const PyValue& assignment) {
    const auto& parts = tree.tuple_items();
    Op op = TRY(op_of(parts[0]));
    if (op == Op::Var) return py_getitem(assignment, parts[1]);
    if (op == Op::Const) return parts[1];
    if (op == Op::Not) return !py_truthy(TRY(logic_eval_tree(parts[1], assignment)));
    // Both operands always, whatever the left one gave.
    bool a = py_truthy(TRY(logic_eval_tree(parts[1], assignment)));
    bool b = py_truthy(TRY(logic_eval_tree(parts[2], assignment)));
    return binary(op, a, b);
}

PyValueResult logic_truth_table(const PyValue& formula, const PyValue& variables) {
    PyValue parsed = TRY(logic_parse_formula(formula));
    const auto& [tree, own] = std::pair(parsed.tuple_items()[0], parsed.tuple_items()[1]);
    PyValue names_value = py_truthy(variables) ? variables : own;
    std::vector<std::string> names;
    for (const PyValue& v : TRY(py_iter_items(names_value))) names.push_back(py_str(v));
    std::vector<Step> program;
    TRY(lay_out(tree, names, program));
    const uint64_t rows = uint64_t{1} << names.size();
    std::vector<PyValue> values;
    values.reserve(rows);
    std::vector<bool> stack;
    for (uint64_t r = 0; r < rows; ++r) values.emplace_back(run(program, r, stack));
    return make_tuple({py_list_from_vec(std::move(values)), names_value});
}

PyValueResult logic_row_assignment(const PyValue& row, const PyValue& variables) {
    const int64_t r = TRY(py_to_i64(row));
    std::vector<PyValue> names = TRY(py_iter_items(variables));
    const size_t n = names.size();
    std::vector<std::pair<PyValue, PyValue>> pairs;
    for (size_t i = 0; i < n; ++i) pairs.emplace_back(names[i], PyValue(((r >> (n - 1 - i)) & 1) != 0));
    return py_dict_from_vec(std::move(pairs));
}

}  // namespace wy::dm
