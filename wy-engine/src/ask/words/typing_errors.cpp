// Typing errors between words, and the words one likely error makes of a word.
#include "ask/words/typing_errors.hpp"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

#include "ask/tokens.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

// Words longer than this are compared on a row of the heap; shorter ones, the
// question's words, on the stack.
constexpr size_t kStackLetters = 48;
constexpr size_t kFarthestSwap = 4;  // letters apart that a hand swaps
constexpr const char32_t* kQwertyRows[] = {U"qwertyuiop", U"asdfghjkl", U"zxcvbnm"};

// The decoder moves `pos` on past each code point itself, so the loop has no step of its own.
std::u32string typed_code_points(std::string_view s) {
    std::u32string out;
    for (size_t pos = 0; pos < s.size();) out.push_back(utf8_decode_at(s, pos));
    return out;
}

std::string utf8(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) out += utf8_encode(c);
    return out;
}

// The edit distance with neighbours swapped, counted only as far as `most`:
// a cell further than `most` from the diagonal is further than `most` errors,
// so each row is worked out only within `most` of it, the cells beside that
// band standing at `most` + 1.
template <typename Rows>
size_t typing_errors(std::u32string_view a, std::u32string_view b, size_t most, Rows& rows) {
    const size_t n = a.size(), m = b.size(), far = most + 1;
    // The three rows lie one after another in one buffer, which must hold 3 * (m + 1) cells.
    // `before` starts unset: it is first read at i = 2, when the rotation has made it row 0.
    size_t* before = rows.data();
    size_t* row = before + (m + 1);
    size_t* next = row + (m + 1);
    for (size_t j = 0; j <= m; ++j) row[j] = std::min(j, far);
    for (size_t i = 1; i <= n; ++i) {
        // The band reaches column m in the last row only because the caller has already refused
        // lengths that differ by more than `most`.
        const size_t lo = i > most ? i - most : 1, hi = std::min(m, i + most);
        next[0] = std::min(i, far);
        // The rows are reused, so the cells beside the band hold stale counts; without `far` there
        // and at hi + 1, the band's edge would read them as real ones.
        if (lo > 1) next[lo - 1] = far;
        size_t least = lo > 1 ? far : next[0];
        for (size_t j = lo; j <= hi; ++j) {
            size_t d = std::min({row[j] + 1, next[j - 1] + 1, row[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            // For "pirme" and "prime" at i = j = 3, "ir" meets "ri": before[1] is 0 ("p" against
            // "p"), so the swap costs 1 where two changed letters would cost 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) d = std::min(d, before[j - 2] + 1);
            next[j] = std::min(d, far);
            least = std::min(least, next[j]);
        }
        if (hi < m) next[hi + 1] = far;
        // No later row can come back under `most`. A swap does reach over this row, but from a
        // cell whose changed-letter step would have left a count no higher here.
        if (least > most) return far;
        std::swap(before, row);
        std::swap(row, next);
    }
    return std::min(row[m], far);
}

// An affix file's replacement ("REP ph f"): "^" and "$" anchor it to an end
// of the word, "_" is a blank.
TypingTable::Replacement replacement(std::string_view from, std::string_view to) {
    TypingTable::Replacement out{typed_code_points(from), typed_code_points(to)};
    // The emptiness is tested again for "$", since a pattern of "^" alone is empty by then.
    if (!out.from.empty() && out.from.front() == U'^') out.at_start = true, out.from.erase(0, 1);
    if (!out.from.empty() && out.from.back() == U'$') out.at_end = true, out.from.pop_back();
    std::replace(out.to.begin(), out.to.end(), U'_', U' ');
    return out;
}

char32_t upper(char32_t c) { return c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c; }

// The words of one likely error of `word`, in the dictionary's order of kinds.
void add_likely(const TypingTable& table, const std::u32string& word,
                const std::function<void(const std::u32string&)>& add) {
    const size_t n = word.size();
    for (const TypingTable::Replacement& r : table.replacements) {
        // A pattern that was only an anchor is empty by now and would match at each place of the
        // word.
        if (r.from.empty()) continue;
        // One place is replaced at a time, and the search goes on one letter later, so overlapping
        // matches each give a candidate.
        for (size_t at = word.find(r.from); at != std::u32string::npos; at = word.find(r.from, at + 1)) {
            if ((r.at_start && at != 0) || (r.at_end && at + r.from.size() != n)) continue;
            std::u32string c = word;
            c.replace(at, r.from.size(), r.to);
            add(c);
        }
    }
    // Written as i + 1 < n because n - 1 would wrap round for an empty word.
    for (size_t i = 0; i + 1 < n; ++i) {
        std::u32string c = word;
        std::swap(c[i], c[i + 1]);
        add(c);
    }
    if (n == 4 || n == 5) {  // two pairs swapped in a short word ("ahev": "have")
        std::u32string c = word;
        std::swap(c[0], c[1]);
        std::swap(c[n - 2], c[n - 1]);
        add(c);
        if (n == 5) {
            c = word;
            std::swap(c[1], c[2]);
            std::swap(c[3], c[4]);
            add(c);
        }
    }
    // Neighbours were swapped above, so j starts two letters on; the farthest pair is i and i + 4.
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n && j <= i + kFarthestSwap; ++j) {
            std::u32string c = word;
            std::swap(c[i], c[j]);
            add(c);
        }
    for (size_t i = 0; i < n; ++i) {
        std::u32string c = word;
        if (upper(word[i]) != word[i]) {
            c[i] = upper(word[i]);
            add(c);
        }
        // Only c[i] differs from the word and each candidate overwrites it, so one copy serves
        // them all. A key at the end of its row has one neighbour: "a" in "asdfghjkl" gives only
        // "s".
        for (const std::u32string& keys : table.key_rows)
            for (size_t k = keys.find(word[i]); k != std::u32string::npos; k = keys.find(word[i], k + 1)) {
                if (k > 0) c[i] = keys[k - 1], add(c);
                if (k + 1 < keys.size()) c[i] = keys[k + 1], add(c);
            }
    }
    // The n > 1 keeps a word of one letter from becoming empty.
    for (size_t i = 0; i < n && n > 1; ++i) {
        std::u32string c = word;
        c.erase(i, 1);
        add(c);
    }
}

}  // namespace

size_t ask_typing_errors(std::u32string_view a, std::u32string_view b, size_t most) {
    // Each letter of difference in length costs at least one error, so this answers early and also
    // keeps the band's precondition.
    if ((a.size() > b.size() ? a.size() - b.size() : b.size() - a.size()) > most) return most + 1;
    // Rows run along `b`, so only its length decides: at most 47 letters need 3 * 48 cells. `a`
    // only sets how many rows are worked out.
    if (b.size() < kStackLetters) {
        std::array<size_t, 3 * kStackLetters> rows;
        return typing_errors(a, b, most, rows);
    }
    std::vector<size_t> rows(3 * (b.size() + 1));
    return typing_errors(a, b, most, rows);
}

// Finds the longest run of letters both words keep in order, gaps allowed, and counts what is
// outside it. "calcular" and "circular" share "cculr" with an "a" before the "r", six letters, so
// 8 + 8 - 2 * 6 = 4.
size_t ask_letters_apart(std::u32string_view a, std::u32string_view b) {
    std::vector<size_t> row(b.size() + 1, 0), next(b.size() + 1, 0);
    for (size_t i = 1; i <= a.size(); ++i) {
        for (size_t j = 1; j <= b.size(); ++j)
            next[j] = a[i - 1] == b[j - 1] ? row[j - 1] + 1 : std::max(row[j], next[j - 1]);
        row.swap(next);
    }
    return a.size() + b.size() - 2 * row[b.size()];
}

TypingTable TypingTable::read(const std::string& affix_path) {
    TypingTable out;
    std::ifstream in(affix_path);
    // A file that can't be opened gives no lines, which leaves no replacements and the QWERTY
    // rows.
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string kind, first, second;
        fields >> kind >> first;
        // A line with a single field after REP, such as a count of the entries, has no second
        // field and is passed over.
        if (kind == "REP" && fields >> second) out.replacements.push_back(replacement(first, second));
        if (kind == "KEY")
            for (size_t start = 0; start <= first.size();) {
                // Without a further bar the piece runs to the end, and `start` then passes the
                // size and ends the loop. Empty pieces are dropped.
                const size_t bar = std::min(first.find('|', start), first.size());
                if (bar > start) out.key_rows.push_back(typed_code_points(std::string_view(first).substr(start, bar - start)));
                start = bar + 1;
            }
    }
    if (out.key_rows.empty())
        for (const char32_t* row : kQwertyRows) out.key_rows.emplace_back(row);
    return out;
}

std::vector<std::string> ask_likely_typed_for(const TypingTable& table, std::string_view typed,
                                              const std::function<bool(const std::string&)>& knows) {
    std::vector<std::string> out;
    const auto add = [&](const std::u32string& candidate) {
        if (candidate.find(U' ') != std::u32string::npos || candidate.empty()) return;
        std::string word = utf8(candidate);
        // `knows` is asked last, after the comparisons that cost less. A word made in two ways
        // keeps its first place, and swapping two equal letters gives back `typed`, which is no
        // suggestion.
        if (word != typed && std::ranges::find(out, word) == out.end() && knows(word)) out.push_back(std::move(word));
    };
    const std::u32string word = typed_code_points(typed);
    add_likely(table, word, add);
    const std::string lower = ask_lower(typed);
    // Runs second through the same `add`, so its words follow those of the word as typed and
    // repeats are dropped. Capitals aren't in the QWERTY rows, so with those a capital's
    // neighbouring keys are found only here.
    if (lower != typed) add_likely(table, typed_code_points(lower), add);
    return out;
}

}  // namespace wy
