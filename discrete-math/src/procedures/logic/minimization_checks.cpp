// Reading minimal-form texts back into terms, and the row tests every term and
// the whole cover must pass.
#include "procedures/logic/minimization_checks.hpp"

#include <algorithm>
#include <bit>
#include <optional>

#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"

namespace wy::dm {

namespace {

using Rows = std::vector<int64_t>;

bool contains(const Rows& rows, int64_t r) { return std::find(rows.begin(), rows.end(), r) != rows.end(); }

PyResult<std::vector<std::string>> split(const std::string& text, std::string_view separator) {
    PyValue pieces = TRY(method(PyValue(text), "split", {PyValue(separator)}));
    std::vector<std::string> out;
    for (const PyValue& p : pieces.list_items()) out.push_back(p.text());
    return out;
}

// A null `chars` picks the argument-free strip; "()" takes brackets off both ends of a clause.
PyResult<std::string> stripped(const std::string& text, const char* chars = nullptr) {
    PyValue s = chars ? TRY(method(PyValue(text), "strip", {PyValue(chars)})) : TRY(method(PyValue(text), "strip"));
    return s.text();
}

// One product: literals separated by "&", each a name with optional "~" in
// front. None when a variable occurs twice; an unknown name is a Value error.
PyResult<std::optional<Term>> parse_term(const std::string& text, const std::vector<std::string>& names) {
    const size_t n = names.size();
    // `care` gathers the variables already met and `bits` those that appear plain, so a negated
    // literal sets only `care`.
    uint64_t bits = 0, care = 0;
    for (const std::string& piece : TRY(split(text, "&"))) {
        std::string literal = TRY(stripped(piece));
        const bool negated = literal.starts_with("~");
        // find_first_not_of gives npos for an empty literal or a bare "~"; the clamp to the size
        // makes that an empty name, where substr would otherwise throw.
        std::string name = literal.substr(std::min(literal.find_first_not_of('~'), literal.size()));
        auto at = std::find(names.begin(), names.end(), name);
        if (at == names.end()) return value_error(py_repr(PyValue(name)) + " is not in list");
        // Names run from the most significant bit: over A, B, C, A gets 0b100 and C gets 0b001,
        // matching the row numbering.
        const uint64_t bit = uint64_t{1} << (n - 1 - static_cast<size_t>(at - names.begin()));
        if (care & bit) return std::optional<Term>{};
        care |= bit;
        if (!negated) bits |= bit;
    }
    // Variables never mentioned become the dash. Over A, B, C the text "A & ~C" leaves care 0b101,
    // hence bits 0b100 and dash 0b010.
    return std::optional<Term>(Term{bits, ((uint64_t{1} << n) - 1) & ~care});
}

Rows rows_of(Term t, int n) {
    Rows out;
    for (int64_t r = 0; r < (int64_t{1} << n); ++r)
        if (logic_term_covers(t, r)) out.push_back(r);
    return out;
}

// True for empty `rows`, which the redundancy test in terms_match relies on.
bool all_in(const Rows& rows, const Rows& allowed) {
    return std::all_of(rows.begin(), rows.end(), [&](int64_t r) { return contains(allowed, r); });
}

// The terms take in only allowed rows, each is prime, together they cover the
// required rows, and each takes in a required row no other term does.
bool terms_match(int n, const Rows& required, const Rows& dont_cares, const std::vector<Term>& terms) {
    Rows allowed = required;
    for (int64_t r : dont_cares)
        if (!contains(allowed, r)) allowed.push_back(r);
    for (Term t : terms) {
        // A row outside `allowed` would make the form take in a row it must leave out.
        if (!all_in(rows_of(t, n), allowed)) return false;
        for (int i = 0; i < n; ++i) {
            const uint64_t bit = uint64_t{1} << i;
            // Widens the term by one literal; if the wider term still fits, this one is not prime.
            // Single drops suffice, since dropping more literals only adds rows. The bit must
            // leave `bits` as it enters `dash`, or the wider term would cover no row and pass
            // all_in emptily. For A & B with rows 2 and 3 allowed, dropping B gives (0b10, 0b01),
            // rows 2 and 3, so the answer is false.
            if (!(t.dash & bit) && all_in(rows_of({t.bits & ~bit, t.dash | bit}, n), allowed)) return false;
        }
    }
    Rows covered;
    for (Term t : terms)
        for (int64_t r : rows_of(t, n)) covered.push_back(r);
    // Only this direction is left to test, as each term was held within `allowed` above.
    if (!all_in(required, covered)) return false;
    for (size_t i = 0; i < terms.size(); ++i) {
        Rows others;
        for (size_t j = 0; j < terms.size(); ++j)
            if (j != i)
                for (int64_t r : rows_of(terms[j], n)) others.push_back(r);
        Rows own;
        for (int64_t r : rows_of(terms[i], n))
            if (contains(required, r)) own.push_back(r);
        // Don't-care rows do not count in a term's favour: one with no required row of its own is
        // redundant, and so is a repeated term. For minterms 5, 6, 7, A & B has 6 and 7 while A &
        // C has 5 and 7, so row 6 keeps the first and row 5 the second.
        if (all_in(own, others)) return false;
    }
    return true;
}

// "0" or "1" with the counts the constant has: (count when "0", count when "1").
PyResult<bool> constant_holds(const PyValue& outputs, const std::string& expression, bool fits,
                              std::string_view count_name, int count_for_zero, int count_for_one) {
    // Constants never reach terms_match, so `fits` carries the caller's whole test against the
    // rows.
    if (!fits) return false;
    if (!TRY(item_equals(outputs, count_name, PyValue(expression == "0" ? count_for_zero : count_for_one))))
        return false;
    return TRY(item_equals(outputs, "literals", PyValue(0)));
}

PyResult<bool> counts_hold(const PyValue& outputs, std::string_view count_name, const std::vector<Term>& terms, int n) {
    PyValue count = TRY(item(outputs, count_name));
    if (!is_int_value(count) || count != PyValue(terms.size())) return false;
    int literals = 0;
    // Each variable outside the dash is one literal: A & B | A & C over three names gives 2 + 2 =
    // 4.
    for (Term t : terms) literals += n - std::popcount(t.dash);
    return TRY(item_equals(outputs, "literals", PyValue(literals)));
}

Rows zero_rows(const BooleanFunction& f) {
    Rows zeros;
    for (int64_t r = 0; r < (int64_t{1} << f.n); ++r)
        if (!contains(f.minterms, r) && !contains(f.dont_cares, r)) zeros.push_back(r);
    return zeros;
}

}  // namespace

PyResult<bool> sum_of_products_holds(const BooleanFunction& f, const PyValue& outputs) {
    PyValue expression_value = TRY(item(outputs, "expression"));
    const std::string expression = py_str(expression_value);
    // Constants are settled before parsing, because parse_term looks up every literal among the
    // names. When all rows are don't-cares, either constant fits.
    if (expression == "0") return constant_holds(outputs, expression, f.minterms.empty(), "terms", 0, 1);
    if (expression == "1") return constant_holds(outputs, expression, zero_rows(f).empty(), "terms", 0, 1);
    std::vector<Term> products;
    for (const std::string& piece : TRY(split(expression, " | "))) {
        std::optional<Term> t = TRY(parse_term(piece, f.names));
        if (!t) return false;
        products.push_back(*t);
    }
    if (!terms_match(f.n, f.minterms, f.dont_cares, products)) return false;
    return counts_hold(outputs, "terms", products, f.n);
}

PyResult<bool> product_of_sums_holds(const BooleanFunction& f, const PyValue& outputs) {
    PyValue expression_value = TRY(item(outputs, "expression"));
    const std::string expression = py_str(expression_value);
    const Rows zeros = zero_rows(f);
    // "1" has no clause (count 0); "0" is the one empty clause (count 1).
    if (expression == "1") return constant_holds(outputs, expression, zeros.empty(), "clauses", 1, 0);
    if (expression == "0") return constant_holds(outputs, expression, f.minterms.empty(), "clauses", 1, 0);
    std::vector<Term> clauses;
    for (const std::string& clause : TRY(split(expression, " & "))) {
        // The clause is false exactly on the rows of the product of its complemented literals.
        std::string inner = TRY(stripped(clause, "()"));
        std::string complemented;
        for (const std::string& piece : TRY(split(inner, "|"))) {
            std::string literal = TRY(stripped(piece));
            // De Morgan: A | ~B is false exactly where ~A & B is true, so each literal is flipped
            // before parse_term reads the product.
            std::string flipped = literal.starts_with("~") ? literal.substr(1) : "~" + literal;
            complemented += (complemented.empty() ? "" : " & ") + flipped;
        }
        std::optional<Term> t = TRY(parse_term(complemented, f.names));
        if (!t) return false;
        clauses.push_back(*t);
    }
    // The zero rows take the place of the minterms, so a prime, irredundant clause is tested by
    // the same code as a product.
    if (!terms_match(f.n, zeros, f.dont_cares, clauses)) return false;
    // Flipping literals leaves their number unchanged, so these terms give the clause text's own
    // counts.
    return counts_hold(outputs, "clauses", clauses, f.n);
}

}  // namespace wy::dm
