// Prime implicants, the exact minimum cover with its tie-breaks, the minimal
// forms, and the checks that read a minimal form back. The cover's cost is
// compared with an exhaustive search over every implicant on seeded functions.
#include <gtest/gtest.h>

#include <bit>
#include <string>

#include "../support/property.hpp"
#include "procedure_fixture.hpp"
#include "procedures/logic/minimization_checks.hpp"
#include "procedures/logic/minimize.hpp"

namespace wy::dm::testing {
namespace {

// Turns lists of product terms into short text and pins what the prime-implicant and minimum-cover
// routines return, then compares the printed minimal forms and the checks that read them back. A
// product is written bits/dash: dash marks the letters it leaves free, and bits holds the values
// the other letters must have, so 1/6 over three variables covers rows 1, 3, 5 and 7. The later
// tests build functions from row numbers or from seeded draws. On three variables the reported
// cost must equal the one an exhaustive search finds, because the checks accept irredundant forms
// that are not the cheapest.
std::string terms_text(const std::vector<Term>& ts) {
    std::string out;
    for (Term t : ts) out += (out.empty() ? "" : " ") + std::to_string(t.bits) + "/" + std::to_string(t.dash);
    return out;
}

// The primes are built from the minterms and don't-cares together, but the cover is asked for the
// minterms alone. A don't-care can therefore widen a product without needing to be covered: with
// rows 0 and 1 and don't-cares 2 and 3, the product 0/3 takes in all four rows.
std::string cover_of(int n, std::vector<int64_t> rows, std::vector<int64_t> dont_cares = {}) {
    std::vector<int64_t> all = rows;
    all.insert(all.end(), dont_cares.begin(), dont_cares.end());
    std::vector<Term> primes = logic_prime_implicants(n, all).value();
    return terms_text(logic_minimum_cover(n, rows, primes).value());
}

// Letters run from the highest bit of the row number down, so over three letters row 5 (binary
// 101) means A and C true, B false. The last letter belongs to bit 0, which is why rows 1, 3, 5, 7
// minimise to C.
BooleanFunction over_letters(int n, std::vector<int64_t> minterms, std::vector<int64_t> dont_cares = {}) {
    BooleanFunction f{n, std::move(minterms), std::move(dont_cares), {}};
    for (int i = 0; i < n; ++i) f.names.emplace_back(1, static_cast<char>('A' + i));
    return f;
}

TEST(LogicMinimize, PrimeImplicantsAndCovers) {
    EXPECT_EQ(terms_text(logic_prime_implicants(3, std::vector<int64_t>{}).value()), "");
    EXPECT_EQ(terms_text(logic_prime_implicants(3, std::vector<int64_t>{1, 3, 5, 7}).value()), "1/6");
    EXPECT_EQ(cover_of(3, {}), "");
    EXPECT_EQ(cover_of(3, {1, 3, 5, 7}), "1/6");
    // Row 5 with dash 10 covers 5, 7, 13, 15, and row 0 with dash 10 covers 0, 2, 8, 10. The
    // don't-cares 5 and 7 are what let the first product drop two letters. The expected text also
    // fixes the order of the terms: at the highest letter where they differ, a true letter comes
    // before a negated one.
    EXPECT_EQ(cover_of(4, {0, 2, 8, 10, 13, 15}, {5, 7}), "5/10 0/10");
    // Rows 0 and 3 differ in both bits, so they cannot merge and each stays a full product with no
    // dash.
    EXPECT_EQ(cover_of(2, {0, 3}), "3/0 0/0");
    EXPECT_EQ(cover_of(3, {0, 1, 2, 3, 4, 5, 6, 7}), "0/7");
    EXPECT_EQ(cover_of(2, {0, 1}, {2, 3}), "0/3");
    // With no variables there is one row, 0, and the product covering it has no letters at all.
    EXPECT_EQ(cover_of(0, {0}), "0/0");
    // The cyclic function: two covers of cost (3, 6); the tie-breaks pick one.
    EXPECT_EQ(cover_of(3, {0, 1, 2, 5, 6, 7}), "5/2 0/1 2/4");
    // A first cover of (6, 18) is found, then replaced by one of (5, 15).
    EXPECT_EQ(cover_of(4, {2, 3, 4, 5, 7, 8, 9, 11, 12}), "9/2 8/4 4/1 2/1 3/4");
    // The order of the given rows, and repeats, change nothing.
    EXPECT_EQ(cover_of(3, {7, 6, 5, 2, 1, 0, 1}), "5/2 0/1 2/4");
    // Only the bits outside dash are compared. Dash 10 leaves bits 0 and 2 fixed at zero: row 2
    // has both clear and is covered, while row 1 has bit 0 set and is not.
    EXPECT_TRUE(logic_term_covers({0, 10}, 2));
    EXPECT_FALSE(logic_term_covers({0, 10}, 1));
}

TEST(LogicMinimize, MinimalForms) {
    struct Case {
        BooleanFunction f;
        const char* sop;
        const char* pos;
    };
    // For rows 5, 6, 7 the product of sums must exclude rows 0 to 4: the clause A removes 0 to 3
    // and B | C removes 4, three literals against four in the sum. The constants have counts of
    // their own: 0 is no terms but one clause, and 1 is one term but no clauses. Don't-cares on
    // the remaining rows turn a function into the constant 1 in both forms.
    const Case cases[] = {
        {over_letters(3, {1, 3, 5, 7}), "{'expression': 'C', 'terms': 1, 'literals': 1}",
         "{'expression': 'C', 'clauses': 1, 'literals': 1}"},
        {over_letters(3, {5, 6, 7}), "{'expression': 'A & B | A & C', 'terms': 2, 'literals': 4}",
         "{'expression': 'A & (B | C)', 'clauses': 2, 'literals': 3}"},
        {over_letters(2, {1, 2}), "{'expression': 'A & ~B | ~A & B', 'terms': 2, 'literals': 4}",
         "{'expression': '(A | B) & (~A | ~B)', 'clauses': 2, 'literals': 4}"},
        {over_letters(2, {3}), "{'expression': 'A & B', 'terms': 1, 'literals': 2}",
         "{'expression': 'A & B', 'clauses': 2, 'literals': 2}"},
        {over_letters(2, {1, 2, 3}), "{'expression': 'A | B', 'terms': 2, 'literals': 2}",
         "{'expression': '(A | B)', 'clauses': 1, 'literals': 2}"},
        {over_letters(2, {}), "{'expression': '0', 'terms': 0, 'literals': 0}",
         "{'expression': '0', 'clauses': 1, 'literals': 0}"},
        {over_letters(2, {0, 1, 2, 3}), "{'expression': '1', 'terms': 1, 'literals': 0}",
         "{'expression': '1', 'clauses': 0, 'literals': 0}"},
        {over_letters(2, {0, 1}, {2, 3}), "{'expression': '1', 'terms': 1, 'literals': 0}",
         "{'expression': '1', 'clauses': 0, 'literals': 0}"},
        {over_letters(0, {0}), "{'expression': '1', 'terms': 1, 'literals': 0}",
         "{'expression': '1', 'clauses': 0, 'literals': 0}"},
        {over_letters(0, {}), "{'expression': '0', 'terms': 0, 'literals': 0}",
         "{'expression': '0', 'clauses': 1, 'literals': 0}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sop);
        EXPECT_EQ(show(logic_minimal_sop(c.f)), c.sop);
        EXPECT_EQ(show(logic_minimal_pos(c.f)), c.pos);
    }
}

// The checks judge texts no minimiser would write.
TEST(LogicMinimize, ChecksReadTheTextBack) {
    // One expression with the counts claimed for it. The verdict is either a truth value spelled
    // as in Python or the debug text of the error the check returns, so an unreadable expression
    // and a false one are told apart.
    struct Case {
        BooleanFunction f;
        const char* expression;
        int count, literals;
        bool sum;       // a sum of products, else a product of sums
        const char* verdict;
    };
    // A false verdict can come from a wrong count, a wrong value on some row, a literal or term
    // that can go, or a repeated variable. Leaving out B in A & ~B still stays inside rows 2 and
    // 3, so that product is too narrow. The four-term form of the cyclic function passes although
    // three terms suffice: the checks demand irredundancy, not least cost.
    const Case cases[] = {
        {over_letters(3, {5, 6, 7}), "A & B | A & C", 2, 4, true, "True"},
        {over_letters(3, {5, 6, 7}), "A&C | B & A", 2, 4, true, "True"},          // any order and spacing of "&"
        {over_letters(3, {5, 6, 7}), "(A & B) | (A & C)", 2, 4, true, "Value(\"'(A' is not in list\")"},
        {over_letters(3, {5, 6, 7}), "A & B | A & C", 2, 5, true, "False"},       // literal count
        {over_letters(2, {2, 3}), "A & B | A & ~B", 2, 4, true, "False"},         // B can go from both
        {over_letters(2, {2, 3}), "A | A", 2, 2, true, "False"},                  // redundant
        {over_letters(2, {2, 3}), "A & ~A", 1, 2, true, "False"},                 // a variable twice
        {over_letters(2, {2, 3}), "A", 1, 1, true, "True"},
        {over_letters(3, {0, 1, 2, 5, 6, 7}), "~A & ~B | ~A & ~C | A & B | A & C", 4, 8, true, "True"},  // not least, still irredundant
        {over_letters(2, {3}, {1}), "B", 1, 1, true, "True"},                     // a don't-care widens B
        {over_letters(2, {3}, {1}), "A & B", 1, 2, true, "False"},
        {over_letters(2, {}), "0", 0, 0, true, "True"},
        {over_letters(2, {1}), "0", 0, 0, true, "False"},
        {over_letters(2, {0, 1, 2}), "1", 1, 0, true, "False"},
        {over_letters(3, {3, 4, 5, 6, 7}), "(A | B) & (A | C)", 2, 4, false, "True"},
        {over_letters(3, {3, 4, 5, 6, 7}), "(A | B) & (A | ~B | C)", 2, 5, false, "False"},
        {over_letters(3, {3, 4, 5, 6, 7}), "(A | C) & (B | A)", 2, 4, false, "True"},
        {over_letters(3, {1, 3, 5, 6, 7}), "C | A & B", 2, 3, false, "False"},  // a sum of products is no product of sums
        {over_letters(2, {3}), "A & B", 2, 2, false, "True"},                     // one-literal clauses, bare
        {over_letters(2, {0, 1, 2, 3}), "1", 0, 0, false, "True"},
        {over_letters(2, {0}), "1", 0, 0, false, "False"},
        {over_letters(2, {0}), "0", 1, 0, false, "False"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expression);
        // The count is stored under terms for a sum and clauses for a product, matching the check
        // chosen on the next line.
        PyValue outputs = D({{"expression", c.expression}, {c.sum ? "terms" : "clauses", c.count}, {"literals", c.literals}});
        PyResult<bool> r = c.sum ? sum_of_products_holds(c.f, outputs) : product_of_sums_holds(c.f, outputs);
        EXPECT_EQ(r.ok() ? (r.value() ? "True" : "False") : py_error_debug_fmt(r.error()), std::string(c.verdict));
    }
    // A count is a whole number, not 2.0.
    PyValue as_float = D({{"expression", "A & B | A & C"}, {"terms", 2.0}, {"literals", 4}});
    // The expression and literal count are those of the first accepted case, so the type of the
    // term count is the sole reason for refusal.
    EXPECT_FALSE(sum_of_products_holds(over_letters(3, {5, 6, 7}), as_float).value());
}

// The least (terms, literals) over every set of implicants that covers the
// minterms and takes in no zero row, found by trying all sets of up to 4 terms.
std::pair<int, int> least_cost(int n, uint64_t ones, uint64_t allowed) {
    std::vector<Term> implicants;
    for (uint64_t dash = 0; dash < (uint64_t{1} << n); ++dash)
        for (uint64_t bits = 0; bits < (uint64_t{1} << n); ++bits) {
            // A free position must have its bit clear, which leaves one spelling for each product:
            // 27 of the 64 pairs over three variables.
            if (bits & dash) continue;
            // One bit per row, which limits the masks to six variables, or 64 rows.
            uint64_t rows = 0;
            for (int64_t r = 0; r < (int64_t{1} << n); ++r)
                if (logic_term_covers({bits, dash}, r)) rows |= uint64_t{1} << r;
            if ((rows & ~allowed) == 0) implicants.push_back({bits, dash});
        }
    if (ones == 0) return {0, 0};
    // Higher than any cost this search can reach for three variables, and returned unchanged if no
    // set of up to four products is a cover. Pairs compare by terms first and literals second, the
    // same priority the minimiser uses.
    std::pair<int, int> best{99, 99};
    std::vector<size_t> pick;
    auto rows_of = [&](Term t) {
        uint64_t rows = 0;
        for (int64_t r = 0; r < (int64_t{1} << n); ++r)
            if (logic_term_covers(t, r)) rows |= uint64_t{1} << r;
        return rows;
    };
    // Tries sets of products in rising index order, so no set is met twice in a different order.
    // The lambda receives itself as an argument because it cannot name itself. With 27 products
    // there are at most 20,854 sets of up to four.
    auto search = [&](auto& self, size_t from, uint64_t covered, int literals) -> void {
        // Stopping at a cover loses nothing, since another product could only raise the term
        // count.
        if ((covered & ones) == ones) {
            best = std::min(best, std::pair<int, int>(static_cast<int>(pick.size()), literals));
            return;
        }
        if (pick.size() == 4) return;
        for (size_t i = from; i < implicants.size(); ++i) {
            pick.push_back(i);
            self(self, i + 1, covered | rows_of(implicants[i]), literals + logic_term_literal_count(implicants[i], n));
            pick.pop_back();
        }
    };
    search(search, 0, 0, 0);
    return best;
}

TEST(LogicMinimize, CoverCostIsTheLeastPossible) {
    // Three variables: any function needs at most 4 products.
    check_against("minimal sum of products over three variables", 23, 150,
                  [](Draws& d) { return d.integer(0, 6560); },  // each row 1, don't care or 0
                  [](int64_t code) {
                      BooleanFunction f = over_letters(3, {});
                      // The code is read in base 3 with row 0 as the lowest digit. Code 5 gives 2,
                      // then 1, then zeros: row 0 is a don't-care, row 1 a minterm, and the rest
                      // are zero rows.
                      for (int64_t r = 0, c = code; r < 8; ++r, c /= 3) {
                          if (c % 3 == 1) f.minterms.push_back(r);
                          if (c % 3 == 2) f.dont_cares.push_back(r);
                      }
                      PyValue sop = logic_minimal_sop(f).value();
                      bool passes = sum_of_products_holds(f, sop).value();
                      // Both lambdas give the check's verdict, the terms and the literals as text.
                      // Code 5 gives "1 1 2", for the single product ~A & ~B.
                      return std::to_string(passes) + " " + py_str(py_getitem(sop, PyValue("terms")).value()) + " " +
                             py_str(py_getitem(sop, PyValue("literals")).value());
                  },
                  [](int64_t code) {
                      uint64_t ones = 0, allowed = 0;
                      // This must decode exactly as the first lambda does, or the two sides would
                      // describe different functions. A minterm sets its bit in both masks, a
                      // don't-care in allowed alone.
                      for (int64_t r = 0, c = code; r < 8; ++r, c /= 3) {
                          if (c % 3 == 1) ones |= uint64_t{1} << r;
                          if (c % 3 != 0) allowed |= uint64_t{1} << r;
                      }
                      auto [terms, literals] = least_cost(3, ones, allowed);
                      // The constants are written with a count of their own.
                      if (ones != 0 && allowed == 0xFF) terms = 1, literals = 0;
                      return "1 " + std::to_string(terms) + " " + std::to_string(literals);
                  });
}

TEST(LogicMinimize, SixVariableFunctionsPassTheirChecks) {
    Draws d(41);
    for (int round = 0; round < 40; ++round) {
        BooleanFunction f = over_letters(6, {});
        for (int64_t r = 0; r < 64; ++r) {
            // Of the ten values, four make a minterm, one a don't-care and five a zero row. One
            // draw per row, in row order, keeps the functions reproducible from the seed.
            int64_t pick = d.integer(0, 9);
            if (pick < 4) f.minterms.push_back(r);
            else if (pick < 5) f.dont_cares.push_back(r);
        }
        SCOPED_TRACE(round);
        PyValue sop = logic_minimal_sop(f).value();
        PyValue pos = logic_minimal_pos(f).value();
        // The checks are the only judge at this size, so this shows that both forms are correct
        // and irredundant, not that they cost the least.
        EXPECT_TRUE(sum_of_products_holds(f, sop).value()) << show(sop);
        EXPECT_TRUE(product_of_sums_holds(f, pos).value()) << show(pos);
    }
}

}  // namespace
}  // namespace wy::dm::testing
