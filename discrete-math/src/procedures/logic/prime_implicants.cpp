// Quine-McCluskey prime implicants, and the terms' rows and literal texts.
#include <algorithm>
#include <bit>
#include <utility>

#include "procedures/logic/minimize.hpp"
#include "py/work_limit.hpp"

namespace wy::dm {

namespace {

void add_unique(std::vector<Term>& set, Term t) {
    if (std::find(set.begin(), set.end(), t) == set.end()) set.push_back(t);
}

}  // namespace

// `bits` must be 0 wherever `dash` is 1; otherwise the masked row can never equal it and the term
// covers nothing.
bool logic_term_covers(Term term, int64_t row) { return (static_cast<uint64_t>(row) & ~term.dash) == term.bits; }

int logic_term_literal_count(Term term, int n) { return n - std::popcount(term.dash); }

PyResult<std::vector<Term>> logic_prime_implicants(int n, std::span<const int64_t> rows) {
    std::vector<Term> terms, primes;
    // Each row starts as a term with no dash, and repeated rows collapse. With no rows the loop is
    // skipped and the result is empty.
    for (int64_t r : rows) add_unique(terms, {static_cast<uint64_t>(r), 0});
    // Every merge adds one dashed variable, so there are at most n + 1 passes.
    while (!terms.empty()) {
        TRY(work_step());
        std::vector<Term> merged, used;
        // Groups of one dash, in the order of their first term; bits ascending within.
        std::vector<Term> sorted = terms;
        std::sort(sorted.begin(), sorted.end());
        std::vector<std::pair<uint64_t, std::vector<uint64_t>>> groups;
        for (const Term& t : sorted) {
            auto g = std::find_if(groups.begin(), groups.end(), [&](const auto& x) { return x.first == t.dash; });
            if (g == groups.end()) g = groups.insert(groups.end(), {t.dash, {}});
            g->second.push_back(t.bits);
        }
        for (const auto& [dash, members] : groups)
            for (uint64_t bits : members)
                for (int i = 0; i < n; ++i) {
                    const uint64_t bit = uint64_t{1} << i;
                    // A pair is looked for only from the member whose bit is 0, so it is met once.
                    if ((dash & bit) || (bits & bit)) continue;
                    if (std::find(members.begin(), members.end(), bits | bit) == members.end()) continue;
                    // Different pairs can give the same term: rows 0 to 3 of two variables reach
                    // (0, 0b11) from dash 0b01 and again from dash 0b10.
                    add_unique(merged, {bits, dash | bit});
                    // Used terms stay in their group, since one term may merge along several
                    // variables.
                    add_unique(used, {bits, dash});
                    add_unique(used, {bits | bit, dash});
                }
        // A term that merged with nothing cannot lose a literal, so it is prime.
        for (const Term& t : terms)
            if (std::find(used.begin(), used.end(), t) == used.end()) add_unique(primes, t);
        terms = std::move(merged);
    }
    return primes;
}

std::vector<std::string> logic_term_literals(Term term, const std::vector<std::string>& names, bool complement) {
    std::vector<std::string> out;
    const size_t n = names.size();
    for (size_t i = 0; i < n; ++i) {
        const uint64_t bit = uint64_t{1} << (n - 1 - i);
        if (term.dash & bit) continue;
        const bool one = (term.bits & bit) != 0;
        // The term (0b100, 0b010) over A, B, C gives "A", "~C", or "~A", "C" with `complement`. A
        // fully dashed term gives an empty list.
        out.push_back(one != complement ? names[i] : "~" + names[i]);
    }
    return out;
}

}  // namespace wy::dm
