// The typing errors between two words, and the words one likely error makes
// of a word typed wrong, confirmed by a dictionary (here a set of words).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "ask/words/typing_errors.hpp"

namespace wy {
namespace {

TEST(TypingErrors, CountsEachKindOfErrorOnce) {
    const struct {
        const char32_t* a;
        const char32_t* b;
        size_t errors;  // at most 2 counted
        size_t letters_apart;
    } cases[] = {
        {U"prime", U"prime", 0, 0},
        {U"sory", U"sorry", 1, 1},          // a letter left out
        {U"primes", U"prime", 1, 1},        // one too many
        {U"prme", U"pome", 1, 2},           // one changed: two letters apart
        {U"pirme", U"prime", 1, 2},         // two neighbours swapped
        {U"remaindr", U"remain", 2, 2},     // two letters added
        {U"calcular", U"circular", 2, 4},   // two changed
        {U"diviseurs", U"divisor", 3, 4},   // beyond two
        {U"kişi", U"kiwi", 1, 2},           // letters beyond ASCII
        {U"", U"abc", 3, 3},
        // Words longer than the question's words.
        {U"pneumonoultramicroscopicsilicovolcanoconiosisxyz", U"pneumonoultramicroscopicsilicovolcanoconiosisxy", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::u32string_view(c.a).size());
        EXPECT_EQ(ask_typing_errors(c.a, c.b, 2), std::min<size_t>(c.errors, 3));
        EXPECT_EQ(ask_typing_errors(c.b, c.a, 2), std::min<size_t>(c.errors, 3));
        EXPECT_EQ(ask_letters_apart(c.a, c.b), c.letters_apart);
    }
    EXPECT_EQ(ask_typing_errors(U"calcular", U"circular", 1), 2u);  // past the bound: one more than it
}

// The distance over the whole table, with nothing left out, for the walk below.
size_t full_typing_errors(std::u32string_view a, std::u32string_view b) {
    std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
    for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (size_t i = 1; i <= a.size(); ++i)
        for (size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

TEST(TypingErrors, AgreeWithTheWholeTableOnASeededWalk) {
    // Words of three letters, so that most pairs are near: each bound counts
    // exactly up to it and says one more beyond it, either way round.
    uint32_t seed = 12345;
    const auto letter = [&] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<char32_t>(U'a' + (seed >> 16) % 3);
    };
    const auto word = [&] {
        seed = seed * 1103515245u + 12345u;
        std::u32string w((seed >> 16) % 9, U'a');
        for (char32_t& c : w) c = letter();
        return w;
    };
    for (int walk = 0; walk < 4000; ++walk) {
        const std::u32string a = word(), b = word();
        const size_t full = full_typing_errors(a, b);
        for (size_t most = 0; most <= 3; ++most)
            ASSERT_EQ(ask_typing_errors(a, b, most), std::min(full, most + 1)) << walk << " most " << most;
    }
}

TypingTable table() {
    TypingTable t;
    t.replacements = {{U"f", U"ph"}, {U"alot", U"a lot"}, {U"ee", U"ea", false, true}};
    t.key_rows = {U"qwertyuiop", U"asdfghjkl", U"zxcvbnm"};
    return t;
}

std::vector<std::string> likely(std::string_view typed, const std::set<std::string>& words) {
    return ask_likely_typed_for(table(), typed, [&](const std::string& w) { return words.count(w) > 0; });
}

std::string typing_joined(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
    return out;
}

TEST(TypingErrors, LikelyWordsComeInTheDictionarysOrderOfKinds) {
    const std::set<std::string> words = {"rosy", "dory", "spry", "sort", "soy", "sorry", "story", "sore",
                                         "phone", "a",    "have", "sea",  "seak", "would", "Mobil", "mobile"};
    const struct {
        const char* typed;
        const char* likely;
    } cases[] = {
        // Swapped two apart, then a neighbouring key ("d" by "s", "p" by "o", "t" by "y"), then a letter
        // too many; "sorry" and "story", a letter left out, are not among them.
        {"sory", "rosy dory spry sort soy"},
        {"fone", "phone"},      // a replacement of the table
        {"alot", ""},           // one of two words is no word
        {"ahev", "have"},       // two pairs swapped in a short word
        {"owudl", "would"},
        {"see", "sea"},         // a replacement anchored at the end
        {"seek", ""},           //   only there
        {"mobil", "Mobil"},     // a capital struck for a letter
        {"Sory", "rosy dory spry sort soy"},  // a capitalised word also in small letters
        {"sorry", ""},          // the word itself is never one of them
    };
    for (const auto& c : cases) EXPECT_EQ(typing_joined(likely(c.typed, words)), c.likely) << c.typed;
}

}  // namespace
}  // namespace wy
