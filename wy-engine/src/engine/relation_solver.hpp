#pragma once
// Solving a formula capability for one of its symbols: each prepared form for
// the target is evaluated (with its alternative and variants where it overflows
// or loses precision), polished by Newton's method on the equation's residual,
// and judged: one admissible value, several, none, or one beyond the range of a
// double, each with a precise reason for the user.
//
//   x² + x - 6 = 0 with forms 2 and -3, target "any"       -> Ambiguous [2, -3]
//   the same with the target constrained "positive"         -> Solved 2
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "answer/answer.hpp"
#include "expr/rel_expr.hpp"
#include "pack/model_pack.hpp"

namespace wy {

struct RelSolveResult {
    enum class Kind : uint8_t {
        SignViolated,         // a given input breaks its sign constraint: value, name
        NoAdmissible,         // every candidate breaks the target's constraint: name, values (rejected)
        NoSolution,           // no form, or no form gives a usable real value: name
        Ambiguous,            // several admissible values: name, values
        OutOfRange,           // beyond the range of a double: magnitude (log10), name
        Unreliable,           // cancellation leaves no trustworthy digit: name
        ImpossibleMagnitude,  // overflows with a sign the target cannot have: sign, magnitude, name
        Solved,               // value, uncertainty (possibly +infinity)
    };
    Kind kind = Kind::NoSolution;
    std::string name;
    double value = 0;
    double uncertainty = 0;
    std::vector<double> values;
    double magnitude = 0;
    int sign = 1;
};

// Symbol name -> the text shown for its given value ("3 km", "default: ...").
using ValueTexts = std::unordered_map<std::string, std::string>;

RelSolveResult engine_solve_relation(const Relation& relation, std::string_view target, const RelEnv& env);

// (relative residual, relative error bound) of the equation with every symbol
// in `env`; none when a term cannot be evaluated to a finite value.
std::optional<std::pair<double, double>> engine_relation_residual(const Relation& relation, const RelEnv& env);

// The user's text for a failed result; empty when its name is no symbol.
std::string engine_relation_message(const std::vector<RelationSymbol>& symbols, const ModelPack& pack,
                                    const RelSolveResult& result, const ValueTexts& texts);

// "1.234 m": 4 significant digits, and the unit after one space when there is one.
std::string engine_value_with_unit(double value, std::string_view unit);
// floor(x) written without a fraction part or exponent ("-435"), for the
// decimal exponents in messages, written in full however large.
std::string engine_floor_text(double x);
// Each value with 6 significant digits.
std::vector<std::string> engine_values_text(const std::vector<double>& values);
// "{name} ({desc or kind}, {unit})" per name; every name must be a symbol.
std::vector<std::string> engine_symbol_list_texts(const Relation& relation, const ModelPack& pack,
                                                  const std::vector<std::string>& names);
// "{name}='... {unit}'" for every symbol but `except`, in symbol order.
std::vector<std::string> engine_example_args(const Relation& relation, const ModelPack& pack, std::string_view except);
// Per name: (name, unit of its symbol's kind, value, shown text); every name must have a value.
std::vector<GivenInput> engine_given_entries(const Relation& relation, const ModelPack& pack,
                                             const std::vector<std::string>& names, const RelEnv& values,
                                             const ValueTexts& texts);
// The kind's unit text, or "" for a kind the pack lacks.
std::string engine_kind_unit(const ModelPack& pack, std::string_view kind);

const RelationSymbol* engine_find_symbol(const std::vector<RelationSymbol>& symbols, std::string_view name);
bool engine_names_contain(const std::vector<std::string>& names, std::string_view name);
std::vector<std::string> engine_names_without(const std::vector<std::string>& names, std::optional<std::string_view> except);
NamedNumbers engine_named_values(const std::vector<std::string>& names, const RelEnv& values);

}  // namespace wy
