// The Combinatorics capabilities against brute force on seeded small inputs:
// every object is listed and counted, so a fault in a body's formula or in its
// check (which would withhold the answer) shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "answer.hpp"
#include "property.hpp"

namespace wy::dm::testing {
namespace {

using I = int64_t;

std::string num(I v) { return std::to_string(v); }

// Solutions of x1 + ... + xk = n with lo <= xi <= hi, listed one variable at a time.
I solutions(I n, I k, I lo, I hi) {
    // With no variables left, only an exact sum counts, so k = 0 yields 1 for n = 0 and 0
    // otherwise.
    if (k == 0) return n == 0;
    I count = 0;
    // Capping x at n keeps the remainder from going negative, which relies on lo being at least 0.
    // For n = 4, k = 2 and bounds 1 to 3 the loop finds 1+3, 2+2 and 3+1, so 3.
    for (I x = lo; x <= std::min(hi, n); ++x) count += solutions(n - x, k - 1, lo, hi);
    return count;
}

// Partitions of n into parts of size at most m (each part's size not above the last).
I partitions_below(I n, I m) {
    // The empty partition counts once, which makes p(0) = 1 and closes each finished branch.
    if (n == 0) return 1;
    I count = 0;
    // The chosen part becomes the next call's limit, so parts never increase and 3+1 is not
    // counted again as 1+3. For n = 4 this gives 5.
    for (I part = std::min(n, m); part >= 1; --part) count += partitions_below(n - part, part);
    return count;
}
// Into exactly k parts, each at most m.
I partitions_exactly(I n, I k, I m) {
    if (k == 0) return n == 0;
    I count = 0;
    // Branches that use up n too early or leave a remainder add 0. For n = 5 and k = 2 only 4+1
    // and 3+2 survive.
    for (I part = std::min(n, m); part >= 1; --part) count += partitions_exactly(n - part, k - 1, part);
    return count;
}
// Into distinct parts, each below m.
I partitions_distinct_below(I n, I m) {
    if (n == 0) return 1;
    I count = 0;
    // The limit is exclusive, so passing the chosen part on forbids using it again. The first
    // caller must pass n + 1, or the partition consisting of n alone would be lost.
    for (I part = std::min(n, m - 1); part >= 1; --part) count += partitions_distinct_below(n - part, part);
    return count;
}

// Set partitions of n elements into k blocks, as restricted growth strings.
I set_partitions(I n, I k) {
    I count = 0;
    std::vector<I> block(n, 0);
    std::function<void(I, I)> place = [&](I i, I used) {
        if (i == n) {
            // Strings that opened fewer than k blocks are dropped here. For n = 0 and k = 0 the
            // empty string counts once.
            count += used == k;
            return;
        }
        // Here b == used opens a new block, and a block may open only after all lower numbers are
        // in use, so relabelled copies of a partition never appear. For n = 3 and k = 2 the
        // strings are 001, 010 and 011.
        for (I b = 0; b <= used && b < k; ++b) place(i + 1, std::max(used, b + 1));
    };
    place(0, 0);
    return count;
}

// Permutations of 0..n-1 by their number of cycles, and by fixed points.
std::pair<std::vector<I>, I> permutation_census(I n) {
    std::vector<I> by_cycles(n + 1, 0);
    I derangements = 0;
    std::vector<I> p(n);
    // The sorted start matters because next_permutation runs only forward to the last ordering.
    // For n = 0 the loop body still runs once, giving one permutation with no cycles and one
    // derangement.
    std::iota(p.begin(), p.end(), 0);
    do {
        std::vector<bool> seen(n, false);
        I cycles = 0, fixed = 0;
        for (I i = 0; i < n; ++i) {
            fixed += p[i] == i;
            if (seen[i]) continue;
            ++cycles;
            // Walking from the first unseen element marks its whole cycle, so each cycle is
            // counted once, at its smallest element. For n = 3 the census is 0, 2, 3, 1 by cycles,
            // with 2 derangements.
            for (I j = i; !seen[j]; j = p[j]) seen[j] = true;
        }
        ++by_cycles[cycles];
        derangements += fixed == 0;
    } while (std::next_permutation(p.begin(), p.end()));
    return {by_cycles, derangements};
}

// Colourings of a ring of n beads in k colours up to rotation (and reflection).
std::pair<I, I> ring_classes(I n, I k) {
    std::set<std::vector<I>> necklaces, bracelets;
    std::vector<I> c(n, 0);
    for (;;) {
        // Each colouring is replaced by the smallest member of its class, so equivalent colourings
        // collapse to one set entry. With 3 beads and 3 colours the sets end at 11 necklaces and
        // 10 bracelets.
        std::vector<I> best_rotation = c, best_any = c;
        for (I shift = 0; shift < n; ++shift) {
            std::vector<I> r(n), f(n);
            // r is a rotation and f a reflection read backwards from shift. Adding n keeps the
            // index non-negative when i exceeds shift.
            for (I i = 0; i < n; ++i) r[i] = c[(i + shift) % n], f[i] = c[(shift - i + n) % n];
            best_rotation = std::min(best_rotation, r);
            best_any = std::min({best_any, r, f});
        }
        necklaces.insert(best_rotation);
        bracelets.insert(best_any);
        // The colouring is advanced like a base-k counter with position 0 as the lowest digit. A
        // carry past the last bead means all k^n colourings were visited.
        I i = 0;
        while (i < n && ++c[i] == k) c[i++] = 0;
        if (i == n) break;
    }
    return {static_cast<I>(necklaces.size()), static_cast<I>(bracelets.size())};
}

TEST(CombinatoricsProperties, DistributionsCountEverySolution) {
    check_against("stars and bars", 11, 60,
                  [](Draws& d) {
                      I lower = d.integer(0, 2);
                      return std::tuple<I, I, I, I>{d.integer(0, 14), d.integer(1, 5), lower, d.integer(-1, 6)};
                  },
                  [](const std::tuple<I, I, I, I>& c) {
                      auto [n, k, lo, hi] = c;
                      std::string inputs = R"({"total": )" + num(n) + R"(, "variables": )" + num(k) + R"(, "lower": )" + num(lo);
                      // A drawn hi below lo stands for no upper bound: the request leaves the
                      // field out, and the brute force uses n as the cap, which excludes nothing.
                      if (hi >= lo) inputs += R"(, "upper": )" + num(hi);
                      return answer("stars_and_bars", inputs + "}").line();
                  },
                  [](const std::tuple<I, I, I, I>& c) {
                      auto [n, k, lo, hi] = c;
                      return num(solutions(n, k, lo, hi >= lo ? hi : n));
                  });
}

TEST(CombinatoricsProperties, PartitionsListed) {
    check_against("p(n)", 12, 25, [](Draws& d) { return d.integer(0, 40); },
                  [](I n) { return answer("integer_partitions", n_input(n)).line(); },
                  [](I n) { return num(partitions_below(n, n)); });
    // The ranges let k be 0 or exceed n, so the zero counts are tested along with the ordinary
    // ones.
    check_against("p(n, k)", 13, 40, [](Draws& d) { return std::pair<I, I>{d.integer(0, 30), d.integer(0, 12)}; },
                  [](std::pair<I, I> c) {
                      return answer("partitions_k", R"({"n": )" + num(c.first) + R"(, "k": )" + num(c.second) + "}").line();
                  },
                  [](std::pair<I, I> c) { return num(partitions_exactly(c.first, c.second, c.first)); });
    check_against("q(n)", 14, 25, [](Draws& d) { return d.integer(0, 60); },
                  [](I n) { return answer("partitions_distinct", n_input(n)).line(); },
                  [](I n) { return num(partitions_distinct_below(n, n + 1)); });
}

TEST(CombinatoricsProperties, SetPartitionsAndCycles) {
    // k reaches 9 while n stops at 8, so impossible block counts, whose answer is 0, can be drawn
    // too.
    check_against("S(n, k)", 15, 30, [](Draws& d) { return std::pair<I, I>{d.integer(0, 8), d.integer(0, 9)}; },
                  [](std::pair<I, I> c) {
                      return answer("stirling2", R"({"n": )" + num(c.first) + R"(, "k": )" + num(c.second) + "}")
                          .value("stirling2");
                  },
                  [](std::pair<I, I> c) { return num(set_partitions(c.first, c.second)); });
    check_against("B_n", 16, 8, [](Draws& d) { return d.integer(0, 8); },
                  [](I n) { return answer("bell", n_input(n)).line(); },
                  [](I n) {
                      I total = 0;
                      // Summing over every block count gives the Bell number, for example 1 + 3 +
                      // 1 = 5 for n = 3. Starting at k = 0 is what gives 1 for n = 0.
                      for (I k = 0; k <= n; ++k) total += set_partitions(n, k);
                      return num(total);
                  });
    // Every n and k is checked here instead of a sample, since 7! is only 5040 permutations and
    // one census serves a whole row of k.
    for (I n = 0; n <= 7; ++n) {
        auto [by_cycles, deranged] = permutation_census(n);
        for (I k = 0; k <= n; ++k)
            EXPECT_EQ(answer("stirling1", R"({"n": )" + num(n) + R"(, "k": )" + num(k) + "}").value("stirling1"),
                      num(by_cycles[k]))
                << n << ", " << k;
        EXPECT_EQ(answer("derangements", n_input(n)).value("derangements"), num(deranged)) << n;
    }
}

TEST(CombinatoricsProperties, RingsUpToSymmetry) {
    for (I n = 1; n <= 8; ++n)
        for (I k = 1; k <= 3; ++k) {
            auto [necklaces, bracelets] = ring_classes(n, k);
            // The one answer carries both counts, necklaces first, and its line joins them with a
            // space.
            EXPECT_EQ(answer("necklaces", R"({"beads": )" + num(n) + R"(, "colours": )" + num(k) + "}").line(),
                      num(necklaces) + " " + num(bracelets))
                << n << " beads, " << k << " colours";
        }
}

TEST(CombinatoricsProperties, MultiplesCountedOneByOne) {
    check_against("inclusion-exclusion", 17, 40,
                  [](Draws& d) {
                      return std::pair<I, std::vector<I>>{d.spread(1, 5000), d.integers(d.integer(1, 5), 1, 60)};
                  },
                  [](const std::pair<I, std::vector<I>>& c) {
                      std::string list;
                      for (I x : c.second) list += (list.empty() ? "" : ", ") + num(x);
                      // The divisors travel as one quoted, comma-separated string, not as a JSON
                      // array.
                      return answer("inclusion_exclusion", R"({"n": )" + num(c.first) + R"(, "divisors": ")" + list + R"("})")
                          .line();
                  },
                  [](const std::pair<I, std::vector<I>>& c) {
                      I any = 0;
                      // any_of adds a number once however many divisors it has in the list. For n
                      // = 10 with 2 and 3 the expected line is "7 3": the multiples, then the
                      // rest.
                      for (I x = 1; x <= c.first; ++x)
                          any += std::any_of(c.second.begin(), c.second.end(), [x](I d) { return x % d == 0; });
                      return num(any) + " " + num(c.first - any);
                  });
}

TEST(CombinatoricsProperties, WordArrangementsListed) {
    check_against("distinct arrangements", 18, 30,
                  [](Draws& d) {
                      std::string w(static_cast<size_t>(d.integer(1, 8)), 'A');
                      // Drawing from just four letters makes repeats common, and certain in words
                      // longer than four.
                      for (char& c : w) c = static_cast<char>('A' + d.integer(0, 3));
                      return w;
                  },
                  [](const std::string& w) {
                      return answer("word_arrangements", R"({"word": ")" + w + R"("})").value("arrangements");
                  },
                  [](std::string w) {
                      // Sorting the by-value copy puts the smallest arrangement first, so none is
                      // skipped. next_permutation does not repeat equal arrangements, so AAB
                      // counts 3, not 6.
                      std::sort(w.begin(), w.end());
                      I count = 0;
                      do ++count;
                      while (std::next_permutation(w.begin(), w.end()));
                      return num(count);
                  });
}

}  // namespace
}  // namespace wy::dm::testing
