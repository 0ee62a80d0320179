// Minimal sums of products and products of sums. The product of sums is the
// minimal sum of products of the zero rows, each product turned into the clause
// that is false exactly there (De Morgan).
#include <algorithm>

#include "procedures/frame/prelude.hpp"
#include "procedures/logic/formula.hpp"
#include "procedures/logic/minimize.hpp"

namespace wy::dm {

namespace {

// Turns a Boolean function, held as row numbers and variable names, into a shortest two-level
// expression with its term or clause count and literal count. A formula enters through its truth
// table, which supplies the rows where it is true; a function built elsewhere may also carry
// don't-care rows. Both directions then take the same path: prime implicants, a minimum cover, a
// check for the constants, and finally the text.
constexpr int kMostMinimizedVariables = 6;

std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : std::string(separator)) + p;
    return out;
}

// Keeps the order of `a` and appends the rows of `b` it lacks, so the result holds no new
// duplicates but need not be ascending.
std::vector<int64_t> united(const std::vector<int64_t>& a, const std::vector<int64_t>& b) {
    std::vector<int64_t> out = a;
    for (int64_t r : b)
        if (std::find(out.begin(), out.end(), r) == out.end()) out.push_back(r);
    return out;
}

// With n = 3 this is 7, a term that fixes no variable; with n = 0 it is 0, so the sole term of a
// constant formula also counts as the constant.
uint64_t all_rows_dash(int n) { return (uint64_t{1} << n) - 1; }

bool has_constant_one(const std::vector<Term>& cover, int n) {
    return std::any_of(cover.begin(), cover.end(), [&](Term t) { return t.dash == all_rows_dash(n); });
}

int literal_total(const std::vector<Term>& cover, int n) {
    int total = 0;
    for (Term t : cover) total += logic_term_literal_count(t, n);
    return total;
}

// Reads from the highest bit, the first variable, downwards. The dash is tested before the value
// bit: for n = 3, bits 100 and dash 001 give {1, 0, 2}.
std::vector<int> clause_key(Term t, int n) {
    std::vector<int> key;
    for (int i = n - 1; i >= 0; --i) {
        const uint64_t bit = uint64_t{1} << i;
        key.push_back((t.dash & bit) ? 2 : (t.bits & bit) ? 1 : 0);
    }
    return key;
}

PyValue form(std::string_view count_name, const std::string& expression, size_t count, int literals) {
    return make_dict({{"expression", PyValue(expression)}, {count_name, PyValue(count)}, {"literals", PyValue(literals)}});
}

}  // namespace

PyResult<BooleanFunction> logic_minimization_input(const PyValue& formula) {
    PyValue table = TRY(logic_truth_table(formula, None()));
    const auto& values = table.tuple_items()[0].list_items();
    const auto& variables = table.tuple_items()[1].list_items();
    // The truth table accepts up to 12 variables, so the tighter limit has to be enforced here.
    if (variables.size() > kMostMinimizedVariables) return value_error("at most 6 variables for minimization");
    BooleanFunction f;
    f.n = static_cast<int>(variables.size());
    for (size_t r = 0; r < values.size(); ++r)
        if (py_truthy(values[r])) f.minterms.push_back(static_cast<int64_t>(r));
    for (const PyValue& v : variables) f.names.push_back(v.text());
    return f;
}

PyValueResult logic_minimal_sop(const BooleanFunction& f) {
    // Don't-care rows may enlarge the primes, but the cover below has to reach only the minterms.
    std::vector<Term> primes = TRY(logic_prime_implicants(f.n, united(f.minterms, f.dont_cares)));
    std::vector<Term> cover = TRY(logic_minimum_cover(f.n, f.minterms, primes));
    if (f.minterms.empty()) return form("terms", "0", 0, 0);
    if (has_constant_one(cover, f.n)) return form("terms", "1", 1, 0);
    std::vector<std::string> products;
    for (Term t : cover) products.push_back(joined(logic_term_literals(t, f.names, false), " & "));
    return form("terms", joined(products, " | "), cover.size(), literal_total(cover, f.n));
}

PyValueResult logic_minimal_pos(const BooleanFunction& f) {
    std::vector<int64_t> zeros;
    for (int64_t r = 0; r < (int64_t{1} << f.n); ++r)
        if (std::find(f.minterms.begin(), f.minterms.end(), r) == f.minterms.end() &&
            std::find(f.dont_cares.begin(), f.dont_cares.end(), r) == f.dont_cares.end())
            zeros.push_back(r);
    // Don't-cares join the zeros here just as they join the minterms in the sum, so the two forms
    // may settle such a row differently.
    std::vector<Term> primes = TRY(logic_prime_implicants(f.n, united(zeros, f.dont_cares)));
    std::vector<Term> cover = TRY(logic_minimum_cover(f.n, zeros, primes));
    // Clauses in the order products take in a sum: per variable, the plain
    // literal (the term fixes it to 0) first, then the negated one, then none.
    std::stable_sort(cover.begin(), cover.end(), [&](Term a, Term b) { return clause_key(a, f.n) < clause_key(b, f.n); });
    if (zeros.empty()) return form("clauses", "1", 0, 0);
    // One clause without literals is false everywhere, hence a count of 1 with 0 literals.
    if (has_constant_one(cover, f.n)) return form("clauses", "0", 1, 0);
    std::vector<std::string> clauses;
    for (Term t : cover) {
        std::vector<std::string> literals = logic_term_literals(t, f.names, true);
        // "&" binds tighter than "|", so a clause of two or more literals needs brackets, while
        // products in a sum need none.
        clauses.push_back(literals.size() == 1 ? literals[0] : "(" + joined(literals, " | ") + ")");
    }
    return form("clauses", joined(clauses, " & "), cover.size(), literal_total(cover, f.n));
}

}  // namespace wy::dm
