// Words of a question that cannot both hold: a small table of opposites, and
// the bases a question names with the number each is said of.
#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>

#include "ask/words/contradiction_words.hpp"

namespace wy {

namespace {

// Opposite words, in two groups each: a word of one group contradicts every
// word of the other when both qualify one thing.
struct Opposites {
    std::array<std::string_view, 8> one, other;
};
constexpr std::array<Opposites, 11> kOpposites = {{
    {{"smallest", "least", "minimum", "min", "lowest", "fewest", "minimal"},
     {"largest", "biggest", "greatest", "maximum", "max", "highest", "most", "maximal"}},
    {{"prime"}, {"composite"}},
    {{"encrypt", "encryption", "encipher"}, {"decrypt", "decryption", "decipher"}},
    {{"encode", "encoding"}, {"decode", "decoding"}},
    {{"odd"}, {"even"}},
    {{"directed"}, {"undirected"}},
    {{"next", "successor"}, {"previous", "preceding", "predecessor"}},
    {{"ascending", "increasing"}, {"descending", "decreasing"}},
    {{"acyclic"}, {"cyclic"}},
    {{"signed"}, {"unsigned"}},
    {{"satisfiable", "tautology"}, {"unsatisfiable", "contradiction"}},
}};

struct BaseWord {
    std::string_view word;
    long long base;
};
constexpr std::array<BaseWord, 9> kBaseWords = {{
    {"binary", 2}, {"ternary", 3}, {"octal", 8}, {"decimal", 10}, {"denary", 10}, {"duodecimal", 12},
    {"hexadecimal", 16}, {"hex", 16}, {"sexagesimal", 60},
}};

// Which number a base is said of: the one converted ("decimal 255", "255
// (base 16)", "from base 2") or the one it becomes ("to base 7", "into hex");
// a base after "in" may be either.
BaseSide base_side(const QuestionTokens& t, size_t first, size_t last) {
    auto word = [&](size_t k, std::string_view w) { return k < t.size() && t[k].kind == TokenKind::WordToken && t[k].text == w; };
    auto number = [&](size_t k) { return k < t.size() && t[k].kind == TokenKind::NumberToken; };
    size_t before = first;
    while (before > 0 && (word(before - 1, "the") || word(before - 1, "a"))) --before;
    if (before > 0 && (word(before - 1, "to") || word(before - 1, "into"))) return BaseSide::Result;
    if (before > 0 && word(before - 1, "from")) return BaseSide::Given;
    // "What decimal number is 1011 in base 2?", "What hex is 255?", "the binary representation of 255":
    // the base qualifies the number asked for, the one the given becomes. "the decimal number 255" names
    // the given: its value follows the noun.
    if (t[first].text != "base" && before > 0 && (word(before - 1, "what") || word(before - 1, "which"))) return BaseSide::Result;
    static constexpr std::string_view kAskedNouns[] = {"number", "value", "representation", "form", "equivalent", "numeral",
                                                       "expansion", "notation"};
    const bool asked_noun = t[first].text != "base" && last < t.size() && t[last].kind == TokenKind::WordToken &&
                            std::find(std::begin(kAskedNouns), std::end(kAskedNouns), t[last].text) != std::end(kAskedNouns);
    if (asked_noun && !number(last + 1) && !(last + 1 < t.size() && t[last + 1].kind == TokenKind::WordToken &&
                                             !ask_is_stop_word(t[last + 1].text) && ask_base_word(t[last + 1].text) == 0))
        return BaseSide::Result;
    // "decimal 255", "binary number 1011", "hex FF": the base of what follows.
    const bool digits_word = last < t.size() && t[last].kind == TokenKind::WordToken && !ask_is_stop_word(t[last].text) &&
                             ask_base_word(t[last].text) == 0 && t[last].text != "base";
    if (t[first].text != "base" && (number(last) || digits_word)) return BaseSide::Given;
    if (number(last)) return BaseSide::Given;
    const bool bracketed = first > 1 && t[first - 1].raw == "(" &&
                           (number(first - 2) || (t[first - 2].kind == TokenKind::WordToken && !ask_is_stop_word(t[first - 2].text)));
    if (bracketed || (first > 0 && number(first - 1) && t[first].text == "base")) return BaseSide::Given;
    return BaseSide::Unknown;
}

}  // namespace

// Each word of the table with its pair of groups (+1 for the first group, -1 for the second), looked up once.
const std::unordered_map<std::string_view, int>& opposite_sides() {
    static const std::unordered_map<std::string_view, int> sides = [] {
        std::unordered_map<std::string_view, int> out;
        for (size_t i = 0; i < kOpposites.size(); ++i) {
            for (std::string_view w : kOpposites[i].one)
                if (!w.empty()) out.emplace(w, static_cast<int>(i) + 1);
            for (std::string_view w : kOpposites[i].other)
                if (!w.empty()) out.emplace(w, -static_cast<int>(i) - 1);
        }
        return out;
    }();
    return sides;
}

bool ask_opposite_words(std::string_view a, std::string_view b) {
    const auto& sides = opposite_sides();
    const auto x = sides.find(a), y = sides.find(b);
    return x != sides.end() && y != sides.end() && x->second == -y->second;
}

bool ask_opposite_openings(std::string_view a, std::string_view b) {
    for (size_t i = 2; i <= 5 && i < a.size(); ++i)
        for (size_t j = 2; j <= 5 && j < b.size(); ++j)
            if (a.substr(i) == b.substr(j) && ask_opposite_words(a.substr(0, i), b.substr(0, j))) return true;
    return false;
}

bool ask_has_opposite(std::string_view word) { return opposite_sides().count(word) > 0; }

long long ask_base_word(std::string_view word) {
    // By byte: the lengths of the base words that open with it; most words open otherwise, or are
    // of another length, and are none.
    static constexpr std::array<uint64_t, 256> kOpening = [] {
        std::array<uint64_t, 256> out{};
        for (const BaseWord& b : kBaseWords) out[static_cast<unsigned char>(b.word[0])] |= uint64_t{1} << b.word.size();
        return out;
    }();
    if (word.empty() || word.size() >= 64 || !((kOpening[static_cast<unsigned char>(word[0])] >> word.size()) & 1)) return 0;
    for (const BaseWord& b : kBaseWords)
        if (b.word == word) return b.base;
    return 0;
}

std::vector<OppositeWords> ask_opposites_in(const QuestionTokens& t) {
    std::vector<OppositeWords> found;
    std::vector<std::pair<size_t, std::string>> words;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].kind != TokenKind::WordToken) continue;
        std::string w = ask_fold_bare_word(t[i].text);
        if (!ask_has_opposite(w)) continue;
        // "at least" and "at most" bound a number.
        if ((w == "least" || w == "most") && i > 0 && t[i - 1].kind == TokenKind::WordToken && t[i - 1].text == "at") continue;
        words.emplace_back(i, std::move(w));
    }
    for (size_t a = 0; a < words.size(); ++a)
        for (size_t b = a + 1; b < words.size(); ++b) {
            if (!ask_opposite_words(words[a].second, words[b].second)) continue;
            // Alternatives: "prime or composite", "encrypt/decrypt".
            bool alternatives = false;
            for (size_t k = words[a].first + 1; k < words[b].first; ++k) {
                const std::string& x = t[k].text;
                alternatives = alternatives || x == "or" || x == "nor" || x == "vs" || x == "versus" || x == "/" ||
                               x == "either" || x == "whether";
            }
            if (!alternatives) found.push_back({words[a].first, words[b].first, words[a].second, words[b].second});
        }
    return found;
}

std::vector<NamedBase> ask_named_bases(const QuestionTokens& t) {
    std::vector<NamedBase> found;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].kind != TokenKind::WordToken) continue;
        // Most words have no apostrophe: read in place, no copy made.
        const std::string& text = t[i].text;
        const bool plain = text.find('\'') == std::string::npos;
        const std::string stripped = plain ? std::string() : ask_without_apostrophes(text);
        const std::string_view w = plain ? std::string_view(text) : std::string_view(stripped);
        if (long long b = ask_base_word(w)) {
            found.push_back({i, i + 1, b, true, base_side(t, i, i + 1)});
        } else if (w == "base" || w == "radix") {
            // "base 16", "base-16"
            size_t n = i + 1;
            if (n < t.size() && t[n].kind == TokenKind::PunctToken && t[n].raw == "-" && !t[n].space_before) ++n;
            // "base-16" read as "base" and the number "-16": the hyphen joins, it is no sign.
            const bool hyphened = n == i + 1 && n < t.size() && t[n].kind == TokenKind::NumberToken && !t[n].space_before &&
                                  t[n].raw.starts_with("-");
            const double value = n < t.size() ? (hyphened ? -t[n].value : t[n].value) : 0;
            if (n < t.size() && t[n].kind == TokenKind::NumberToken && value >= 2 && value <= 64 &&
                value == static_cast<double>(static_cast<long long>(value)))
                found.push_back({i, n + 1, static_cast<long long>(value), false, base_side(t, i, n + 1)});
        }
    }
    return found;
}

}  // namespace wy
