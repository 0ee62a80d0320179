// The texts of relation answers: messages of failed solves, quantity lists,
// example arguments, and the small lookups the relation path uses.
#include <charconv>
#include <cmath>

#include "engine/relation_solver.hpp"
#include "num/number_text.hpp"

namespace wy {

namespace {

using SolveKind = RelSolveResult::Kind;

// Ends the messages for no admissible value, no solution and an impossible magnitude.
constexpr std::string_view kCannotAllHold = "These inputs cannot all hold at once: check each value and its unit.";

// Completes the phrase "must be ...". A sign without a constraint, such as "any", falls through to
// "valid".
std::string requirement_word(std::string_view sign) {
    if (sign == "nonnegative") return "zero or more";
    if (sign == "positive") return "greater than zero";
    return "valid";
}

}  // namespace

std::string engine_kind_unit(const ModelPack& pack, std::string_view kind) {
    // A lookup with find leaves the pack untouched and lets an unknown kind yield an empty text
    // instead of an error.
    auto it = pack.kinds.find(std::string(kind));
    return it == pack.kinds.end() ? std::string() : it->second.unit;
}

std::string engine_floor_text(double x) {
    char buf[400];  // the widest double in fixed notation has 309 digits
    // Adding 0.0 turns a negative zero into plain zero, so the text is "0" and not "-0". Fixed
    // format keeps large values free of an exponent, which matters because the messages put this
    // text right after "1e".
    auto r = std::to_chars(buf, buf + sizeof buf, std::floor(x) + 0.0, std::chars_format::fixed);
    return std::string(buf, r.ptr);
}

std::string engine_value_with_unit(double value, std::string_view unit) {
    std::string out = num_format_significant(value, 4);
    // The space is added together with the unit, so a bare number has no trailing blank: "3.142 m"
    // but "3.142".
    if (!unit.empty()) out += " " + std::string(unit);
    return out;
}

std::vector<std::string> engine_values_text(const std::vector<double>& values) {
    std::vector<std::string> out;
    for (double v : values) out.push_back(num_format_significant(v, 6));
    return out;
}

// The pointer refers into the given vector, so it holds only as long as that vector lives and is
// not changed. Null means no symbol has exactly this name, and callers have to test for it.
const RelationSymbol* engine_find_symbol(const std::vector<RelationSymbol>& symbols, std::string_view name) {
    for (const RelationSymbol& s : symbols)
        if (s.name == name) return &s;
    return nullptr;
}

bool engine_names_contain(const std::vector<std::string>& names, std::string_view name) {
    for (const std::string& n : names)
        if (n == name) return true;
    return false;
}

// Keeps the order of the names and drops each one equal to `except`. Without an `except` the
// result is a plain copy.
std::vector<std::string> engine_names_without(const std::vector<std::string>& names, std::optional<std::string_view> except) {
    std::vector<std::string> out;
    for (const std::string& n : names)
        if (!except || n != *except) out.push_back(n);
    return out;
}

// The result follows the order of the names, not that of the map. Each name must have a value,
// because at() has no fallback.
NamedNumbers engine_named_values(const std::vector<std::string>& names, const RelEnv& values) {
    NamedNumbers out;
    for (const std::string& n : names) out.emplace_back(n, values.at(n));
    return out;
}

std::vector<std::string> engine_symbol_list_texts(const Relation& relation, const ModelPack& pack,
                                                  const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (const std::string& n : names) {
        const RelationSymbol* s = engine_find_symbol(relation.symbols, n);
        // An unknown name is skipped, so the result can be shorter than the list of names.
        if (!s) continue;
        // Gives, for example, "d (distance, m)". A unit of "1" is printed here as it stands,
        // unlike in the failure messages.
        out.push_back(n + " (" + (s->desc.empty() ? s->kind : s->desc) + ", " + engine_kind_unit(pack, s->kind) + ")");
    }
    return out;
}

std::vector<std::string> engine_example_args(const Relation& relation, const ModelPack& pack, std::string_view except) {
    std::vector<std::string> out;
    for (const RelationSymbol& s : relation.symbols)
        if (s.name != except) out.push_back(s.name + "='... " + engine_kind_unit(pack, s.kind) + "'");
    return out;
}

std::vector<GivenInput> engine_given_entries(const Relation& relation, const ModelPack& pack,
                                             const std::vector<std::string>& names, const RelEnv& values,
                                             const ValueTexts& texts) {
    std::vector<GivenInput> out;
    for (const std::string& n : names) {
        const RelationSymbol* s = engine_find_symbol(relation.symbols, n);
        auto text = texts.find(n);
        // There is one entry per name, in the same order. A missing symbol or text leaves an empty
        // field, but a missing value is not tolerated.
        out.push_back({n, s ? engine_kind_unit(pack, s->kind) : std::string(), values.at(n),
                       text == texts.end() ? std::string() : text->second});
    }
    return out;
}

// Builds the parts the messages share first (label, unit, requirement), then picks the sentence by
// kind. Each kind reads only the result fields that engine_solve_relation fills for it.
std::string engine_relation_message(const std::vector<RelationSymbol>& symbols, const ModelPack& pack,
                                    const RelSolveResult& result, const ValueTexts& texts) {
    const RelationSymbol* s = engine_find_symbol(symbols, result.name);
    if (!s) return {};
    std::string label = s->desc;
    if (label.empty()) {
        label = s->kind;
        // Without a description the kind serves as the label, made readable: "flow_rate" becomes
        // "flow rate".
        for (char& c : label)
            if (c == '_') c = ' ';
    }
    std::string unit = engine_kind_unit(pack, s->kind);
    // A unit of "1" stands for a pure number; dropping it avoids texts such as "0.5 1".
    if (unit == "1") unit.clear();
    const std::string unit_suffix = unit.empty() ? "" : " " + unit;
    const std::string who = label + " (" + s->name + ")";
    const std::string must_be = requirement_word(s->sign);

    switch (result.kind) {
        case SolveKind::SignViolated: {
            // The user's own text is preferred, so an input typed as "-3 km" is quoted that way
            // and not as a converted number. The value with its unit is the fallback.
            auto shown = texts.find(s->name);
            std::string given = shown != texts.end() ? shown->second : engine_value_with_unit(result.value, unit);
            return who + " must be " + must_be + ", but it was given as " + given + ". Check this input.";
        }
        case SolveKind::NoAdmissible:
            // Only the first rejected value is quoted. The guard is needed because front() on an
            // empty vector is undefined.
            if (result.values.empty()) return {};
            return "with these inputs, " + who + " would come out as " + engine_value_with_unit(result.values.front(), unit) +
                   ", which is impossible: it must be " + must_be + ". " + std::string(kCannotAllHold);
        case SolveKind::NoSolution:
            return "with these inputs, no real value of " + who +
                   " satisfies the formula (it would need, for example, the square root or logarithm of a negative "
                   "number, or a division by zero). " + std::string(kCannotAllHold);
        case SolveKind::Ambiguous: {
            if (result.values.empty()) return {};
            std::string listed;
            // The separator goes before every value but the first: "2 m, -3 m".
            for (size_t i = 0; i < result.values.size(); ++i)
                listed += (i ? ", " : "") + engine_value_with_unit(result.values[i], unit);
            return "these inputs allow " + std::to_string(result.values.size()) + " values of " + who + ": " + listed +
                   ". The formula alone cannot choose between them; use a capability or a condition that tells them apart.";
        }
        case SolveKind::OutOfRange:
            // The magnitude is a log10, so its sign tells too small from too large. Rounding down
            // gives "1e-401" for -400.2 and "1e400" for 400.2.
            if (result.magnitude < 0)
                return "with these inputs, " + who + " comes out at about 1e" + engine_floor_text(result.magnitude) + unit_suffix +
                       ", smaller than the smallest number this program can represent (about 1e-308): it is effectively zero.";
            return "with these inputs, " + who + " comes out at about 1e" + engine_floor_text(result.magnitude) + unit_suffix +
                   ", larger than the largest number this program can represent (about 1e308).";
        case SolveKind::Unreliable:
            return "with these inputs " + who +
                   " cannot be computed reliably: nearly equal quantities cancel in the formula and no digit of the result "
                   "survives in double precision. Check each value and its unit.";
        case SolveKind::ImpossibleMagnitude:
            // The magnitude carries no sign, so the minus is written separately: sign -1 with
            // 400.2 gives "-1e400".
            return "with these inputs, " + who + " would come out at about " + (result.sign < 0 ? "-" : "") + "1e" +
                   engine_floor_text(result.magnitude) + unit_suffix + ", which is impossible: it must be " + must_be + ". " +
                   std::string(kCannotAllHold);
        // The cases cover every kind and there is no default, so a compiler's switch warning can
        // point out a kind added later.
        case SolveKind::Solved: return {};
    }
    return {};
}

}  // namespace wy
