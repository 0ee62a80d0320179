// Fuzzy matching of query words against the index vocabulary.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "ask/words/fuzzy_match.hpp"

namespace wy {
namespace {

std::string show(const MatchList& m) {
    std::string out;
    for (const WordMatch& w : m) {
        char score[16];
        std::snprintf(score, sizeof score, "%.2f", w.score);
        out += (out.empty() ? "" : " ") + w.word + "=" + score;
    }
    return out;
}

struct FuzzyCase {
    std::vector<std::string> vocabulary;
    std::string word;
    bool partial;
    std::string matches;
};

TEST(FuzzyMatch, Table) {
    // Round brackets matter here: braces would pick the initializer-list constructor and give two
    // characters instead of forty.
    const std::string forty(40, 'a');
    const FuzzyCase cases[] = {
        {{"a", "ab", "abc"}, "a", true, "a=1.00"},                     // one character: exact only
        {{"ab", "abc"}, "ab", false, "ab=1.00"},                       // two: prefix only while typed
        {{"ab", "abc"}, "ab", true, "ab=1.00 abc=0.85"},
        {{"gcd", "gcds", "gdc"}, "gcd", false, "gcd=1.00 gcds=0.70"},  // three: never by distance
        {{"prime"}, "primes", false, "prime=0.65"},                    // a shorter word: distance only
        {{"primes"}, "prime", false, "primes=0.70"},
        {{"qrimxs"}, "primes", false, ""},                             // six letters, two wrong
        {{"pxrmutatiom"}, "permutation", false, "pxrmutatiom=0.50"},   // seven or more: two allowed
        {{"graph"}, "grap", false, "graph=0.70"},
        {{"grapeh"}, "grph", false, ""},                               // lengths differ by two
        {{"graph"}, "gaph", false, "graph=0.65"},                      // four letters lacking one
        {{"abcdefghi"}, "abcdx", false, ""},                           // lengths 5 and 9
        {{"abcdefghi"}, "abcde", true, "abcdefghi=0.85"},
        {{forty + "x"}, forty + "y", false, forty + "x=0.65"},          // equal first 40 characters
        {{}, "graph", false, ""},
        {{"", "a"}, "", false, "=1.00"},
        {{"zeta", "beta", "betas", "bet"}, "beta", false, "beta=1.00 betas=0.70 bet=0.65 zeta=0.65"},
    };
    for (const FuzzyCase& c : cases) EXPECT_EQ(show(ask_fuzzy_match(c.vocabulary, c.word, c.partial)), c.matches) << c.word;
}

TEST(FuzzyMatch, FortyBestAlphabeticallyFirst) {
    std::vector<std::string> vocabulary;
    // Counts down from abc149 to abc100, so the input order is the reverse of the alphabet.
    // Starting at 100 keeps every number at three digits, which makes alphabetical order the
    // numeric one.
    for (int i = 50; i-- > 0;) vocabulary.push_back("abc" + std::to_string(100 + i));
    MatchList m = ask_fuzzy_match(vocabulary, "abc", false);
    ASSERT_EQ(m.size(), 40u);
    EXPECT_EQ(m.front().word, "abc100");
    EXPECT_EQ(m.back().word, "abc139");
}

// The plain full-table edit distance the search is compared with. Cell d[i][j] holds the fewest
// insertions, deletions and substitutions turning the first i characters of a into the first j of
// b. Swapped neighbours cost two: "gcd" to "gdc" is 2.
size_t levenshtein(const std::string& a, const std::string& b) {
    std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
    for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (size_t i = 1; i <= a.size(); ++i)
        for (size_t j = 1; j <= b.size(); ++j)
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
    return d[a.size()][b.size()];
}

TEST(FuzzyMatch, EveryWordWithinTheDistanceIsFoundOnASeededWalk) {
    // Words of four letters, most of them near each other: the words read
    // apart (lengths, letters held) are only ever those too far off.
    uint32_t seed = 2024;
    // The unsigned arithmetic wraps, so the fixed seed gives the same words on every run. The high
    // half is used because the low bits of such a generator repeat after short periods.
    const auto next = [&](uint32_t below) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % below;
    };
    const auto word = [&] {
        // Lengths run from 4 to 9, so queries fall on both sides of the seven letters where the
        // limit changes.
        std::string w(4 + next(6), 'a');
        for (char& c : w) c = static_cast<char>('a' + next(4));
        return w;
    };
    for (int walk = 0; walk < 300; ++walk) {
        std::vector<std::string> vocabulary;
        // Thirty words stay under the forty matches a search keeps, so a near word cannot be
        // missing merely because the list was cut.
        for (int i = 0; i < 30; ++i) vocabulary.push_back(word());
        std::sort(vocabulary.begin(), vocabulary.end());
        vocabulary.erase(std::unique(vocabulary.begin(), vocabulary.end()), vocabulary.end());
        const std::string q = word();
        const MatchList found = ask_fuzzy_match(vocabulary, q, false);
        for (const std::string& v : vocabulary) {
            // Words the query opens are listed however far off they are, as "abc" finds "abc100"
            // three edits away, so distance cannot judge them.
            if (v == q || v.starts_with(q)) continue;
            // The query's length sets the limit, not the vocabulary word's. Comparing for equality
            // below catches both a near word left out and a far one let in.
            const bool near = levenshtein(q, v) <= (q.size() >= 7 ? 2u : 1u);
            const bool listed = std::any_of(found.begin(), found.end(), [&](const WordMatch& m) { return m.word == v; });
            ASSERT_EQ(listed, near) << q << " and " << v;
        }
    }
}

// One substitution changes at most two members of a letter set, one dropped and one added:
// "primes" and "qrimxs" differ by p, e, q and x, four letters for two edits. Order is not held, so
// "graph" and "grahp" are 0 apart.
TEST(FuzzyMatch, LettersApartCountsEveryBitTheSetsDoNotShare) {
    // The top bit, every bit, and letters 128 codes apart ("a", "á"), which share a bit.
    struct Case { uint64_t a, b; size_t apart; };
    const Case cases[] = {
        {0, 0, 0},
        {1, uint64_t{1} << 63, 2},
        {~uint64_t{0}, 0, 64},
        {0xF0F0F0F0F0F0F0F0ULL, 0x0F0F0F0F0F0F0F0FULL, 64},
        {0x8000000000000001ULL, 0x8000000000000001ULL, 0},
        {ask_letter_set(U"prime"), ask_letter_set(U"primes"), 1},
        {ask_letter_set(U"graph"), ask_letter_set(U"grahp"), 0},
        {ask_letter_set(U"a"), ask_letter_set(U"\u00e1"), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ask_letters_apart(c.a, c.b), c.apart) << std::hex << c.a << " " << c.b;
}

}  // namespace
}  // namespace wy
