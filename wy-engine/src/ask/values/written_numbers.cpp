// Numbers as people write them: digits in groups of three ("1,000,037",
// "10 000", "1_000_003") and a count of a scale word ("10 million", "2.5
// billion", "ten thousand", "a million") are one number each, never its
// fragments (1, 000 and 037; 10 and a word). The tokenizer's numbers are
// merged here into one NumberToken whose `raw` holds the plain digits and
// whose `text` keeps the number as written.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "ask/tokens.hpp"
#include "ask/values/written_numbers.hpp"
#include "ask/word_classes.hpp"
#include "ask/words/asker_words.hpp"
#include "ask/words/superlative_words.hpp"

namespace wy {

namespace {

bool digits(std::string_view s) { return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }); }

// The first group: an optional sign and one to three digits, not led by a zero.
bool first_group(const QuestionToken& t) {
    if (t.kind != TokenKind::NumberToken) return false;
    std::string_view r = t.raw;
    if (!r.empty() && (r[0] == '+' || r[0] == '-')) r.remove_prefix(1);
    return digits(r) && r.size() <= 3 && r[0] != '0';
}

// A later group: exactly three digits; the last may carry a fraction ("1,234.5").
bool later_group(const QuestionToken& t, bool& fraction) {
    if (t.kind != TokenKind::NumberToken) return false;
    std::string_view r = t.raw;
    const size_t dot = r.find('.');
    fraction = dot != std::string_view::npos;
    return digits(r.substr(0, 3)) && (r.size() == 3 || (dot == 3 && digits(r.substr(4))));
}

struct Scale {
    std::string_view word;
    int zeros;
};
constexpr std::array<Scale, 5> kScales = {{{"hundred", 2}, {"thousand", 3}, {"million", 6}, {"billion", 9}, {"trillion", 12}}};

std::optional<int> scale_of(const QuestionToken& t) {
    // Most words are no scale word: their first letter or length says so at once.
    if (t.kind != TokenKind::WordToken || t.text.size() < 7 || t.text.size() > 9) return std::nullopt;
    const char c = t.text[0];
    if (c != 'h' && c != 't' && c != 'm' && c != 'b') return std::nullopt;
    for (const Scale& s : kScales)
        if (t.text == s.word || (t.text.size() == s.word.size() + 1 && t.text.starts_with(s.word) && t.text.back() == 's'))
            return s.zeros;  // "10 millions" is written too
    return std::nullopt;
}

// The tens as counts and as the first half of an ordinal ("twenty-first").
constexpr std::array<std::string_view, 8> kTenWords = {"twenty", "thirty", "forty",   "fifty",
                                                       "sixty",  "seventy", "eighty", "ninety"};
// The units as counts, by their value.
constexpr std::array<std::string_view, 20> kUnitWords = {
    "zero",    "one",     "two",       "three",    "four",     "five",    "six",
    "seven",   "eight",   "nine",      "ten",      "eleven",   "twelve",  "thirteen",
    "fourteen", "fifteen", "sixteen",  "seventeen", "eighteen", "nineteen"};

// By byte: whether a word of the lists opens with it. A word that opens with no such byte is
// none of theirs, nor any word made of one of theirs and what follows it.
template <size_t... N>
constexpr std::array<bool, 256> opening_bytes(const std::array<std::string_view, N>&... lists) {
    std::array<bool, 256> out{};
    (
        [&] {
            for (std::string_view w : lists)
                if (!w.empty()) out[static_cast<unsigned char>(w[0])] = true;
        }(),
        ...);
    return out;
}

bool opens_as(const std::array<bool, 256>& opening, std::string_view w) {
    return !w.empty() && opening[static_cast<unsigned char>(w[0])];
}

// A count written in words before a scale word: "a", "one" to "nineteen", a
// ten, or a ten and a unit ("fifty-two").
std::optional<int> count_word(const QuestionToken& t) {
    static constexpr std::array<bool, 256> kOpening = opening_bytes(kUnitWords, kTenWords);
    const auto& kUnits = kUnitWords;
    if (t.kind != TokenKind::WordToken) return std::nullopt;
    if (t.text == "a") return 1;
    // Most words open as no unit and no ten: looked at no further.
    if (!opens_as(kOpening, t.text)) return std::nullopt;
    auto unit = [&](std::string_view w) -> std::optional<int> {
        for (size_t i = 1; i < kUnits.size(); ++i)
            if (w == kUnits[i]) return static_cast<int>(i);
        return std::nullopt;
    };
    if (std::optional<int> u = unit(t.text)) return u;
    const std::string_view w = t.text;
    const size_t dash = w.find('-');
    for (size_t i = 0; i < kTenWords.size(); ++i) {
        if (w.substr(0, dash) != kTenWords[i]) continue;
        const int ten = static_cast<int>(20 + 10 * i);
        if (dash == std::string_view::npos) return ten;
        std::optional<int> u = unit(w.substr(dash + 1));
        return u && *u < 10 ? std::optional<int>(ten + *u) : std::nullopt;
    }
    return std::nullopt;
}

// A multiplier word after a count: "two dozen" is 24, "four score" 80, "a gross" 144.
std::optional<int> multiplier_of(const QuestionToken& t) {
    if (t.kind != TokenKind::WordToken || t.text.size() != 5) return std::nullopt;
    if (t.text == "dozen") return 12;
    if (t.text == "score") return 20;
    if (t.text == "gross") return 144;
    return std::nullopt;
}

bool word_is(const QuestionTokens& t, size_t k, std::string_view w) {
    return k < t.size() && t[k].kind == TokenKind::WordToken && t[k].text == w;
}

// A count below a hundred in words at k, never "a".
std::optional<int> below_hundred(const QuestionTokens& t, size_t k) {
    if (k >= t.size() || word_is(t, k, "a")) return std::nullopt;
    return count_word(t[k]);
}

struct WordsNumber {
    long long value = 0;
    size_t end = 0;
};

std::optional<WordsNumber> words_number(const QuestionTokens& t, size_t i);

// The groups below `scale` that a comma glued to the scale word sets off, at k:
// "two hundred and one" or "twenty-four" of "one thousand, twenty-four". None
// where the words go on to a scale of their own ("one thousand, two thousand"
// are two numbers) or a multiplier, or where no number is written.
std::optional<WordsNumber> lower_groups(const QuestionTokens& t, size_t k, long long scale) {
    if (k + 1 >= t.size() || t[k].kind != TokenKind::PunctToken || t[k].raw != "," || t[k].space_before ||
        !t[k + 1].space_before)
        return std::nullopt;
    if (const std::optional<WordsNumber> w = words_number(t, k + 1))
        return w->value > 0 && w->value < scale ? w : std::nullopt;
    const std::optional<int> c = below_hundred(t, k + 1);
    if (!c || *c == 0) return std::nullopt;
    WordsNumber out{*c, k + 2};
    // "twenty four": a ten and its unit without their hyphen.
    if (const std::optional<int> u = *c >= 20 && *c % 10 == 0 ? below_hundred(t, out.end) : std::nullopt; u && *u > 0 && *u < 10)
        out.value += *u, ++out.end;
    if (out.end < t.size() && (scale_of(t[out.end]) || multiplier_of(t[out.end]) || below_hundred(t, out.end)))
        return std::nullopt;
    return out;
}

// A number written in words with a scale or a multiplier word, read whole:
// "five hundred and twenty-one" (521), "two thousand and five", "a hundred
// and one", "two score", "three score and ten" (70), "half a dozen" (6). An
// "and" joins only a count below a hundred that no scale follows: "one
// hundred and two hundred" are two numbers. None where no scale or multiplier
// word is written: "twenty-one" alone is read elsewhere, as the count words are.
std::optional<WordsNumber> words_number(const QuestionTokens& t, size_t i) {
    // "half a dozen", "half a million".
    if (word_is(t, i, "half") && word_is(t, i + 1, "a") && i + 2 < t.size()) {
        const std::optional<int> m = multiplier_of(t[i + 2]);
        const std::optional<int> z = scale_of(t[i + 2]);
        if (m) return WordsNumber{*m / 2, i + 3};
        if (z) {
            long long v = 1;
            for (int k = 0; k < *z; ++k) v *= 10;
            return WordsNumber{v / 2, i + 3};
        }
        return std::nullopt;
    }
    long long total = 0, current = 0;
    bool scaled = false, in_group = false;  // in_group: the current group holds a count below a hundred
    size_t k = i;
    // "a" counts one only before a scale or a multiplier: "a hundred", "a dozen".
    if (word_is(t, k, "a")) {
        if (k + 1 >= t.size() || !(scale_of(t[k + 1]) || multiplier_of(t[k + 1]))) return std::nullopt;
        current = 1, in_group = true, ++k;
    }
    const auto scale_after = [&](size_t j) { return j < t.size() && (scale_of(t[j]) || multiplier_of(t[j])); };
    while (k < t.size()) {
        if (const std::optional<int> c = below_hundred(t, k); c && !in_group) {
            current += *c, in_group = true, ++k;
            // "one hundred twenty three": a ten and a unit without their hyphen.
            if (const std::optional<int> u = *c >= 20 && *c % 10 == 0 ? below_hundred(t, k) : std::nullopt; u && *u < 10)
                current += *u, ++k;
            continue;
        }
        if (const std::optional<int> m = multiplier_of(t[k]); m && in_group && current < 100) {
            current *= *m, scaled = true, ++k;
            // "three score and ten": a count below the multiplier after "and".
            if (word_is(t, k, "and"))
                if (const std::optional<int> c = below_hundred(t, k + 1); c && *c < *m && !scale_after(k + 2))
                    current += *c, k += 2;
            break;
        }
        const std::optional<int> z = k < t.size() ? scale_of(t[k]) : std::nullopt;
        if (!z || current == 0) break;
        long long scale = 1;
        if (*z == 2) {
            if (current >= 100) break;  // "five hundred hundred"
            current *= 100;
        } else {
            for (int j = 0; j < *z; ++j) scale *= 10;
            if (total != 0 && total < scale * 1000 && total % (scale * 1000) != 0) break;  // "two thousand five million"
            total += current * scale;
            current = 0;
        }
        scaled = true, in_group = false, ++k;
        // "one thousand, two hundred and one": a comma after a thousand or more sets off its
        // lower groups as the commas of digits do, where the words after it write one number
        // below that scale.
        if (scale >= 1000)
            if (const std::optional<WordsNumber> lower = lower_groups(t, k, scale)) {
                total += lower->value;
                k = lower->end;
                break;
            }
        // "and" before the last count of a group: "five hundred and twenty-one", "two thousand and five".
        if (word_is(t, k, "and") && below_hundred(t, k + 1) && !scale_after(k + 2)) {
            const int c = *below_hundred(t, k + 1);
            current += c, in_group = true, k += 2;
            // "two hundred and fifty seven": the ten and its unit without their hyphen, as without "and".
            if (const std::optional<int> u = c >= 20 && c % 10 == 0 ? below_hundred(t, k) : std::nullopt; u && *u < 10 && *u > 0)
                current += *u, ++k;
            break;
        }
    }
    if (!scaled || k < i + 2) return std::nullopt;
    return WordsNumber{total + current, k};
}

// The decimal `number` (optional sign, digits, optional fraction) times 10^zeros, exactly.
std::string shifted(std::string number, int zeros) {
    std::string sign;
    if (!number.empty() && (number[0] == '-' || number[0] == '+')) {
        if (number[0] == '-') sign = "-";
        number.erase(0, 1);
    }
    size_t dot = number.find('.');
    std::string whole = number.substr(0, dot), fraction = dot == std::string::npos ? "" : number.substr(dot + 1);
    for (int k = 0; k < zeros; ++k) {
        whole += fraction.empty() ? '0' : fraction[0];
        if (!fraction.empty()) fraction.erase(0, 1);
    }
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    while (whole.size() > 1 && whole[0] == '0') whole.erase(0, 1);
    return sign + whole + (fraction.empty() ? "" : "." + fraction);
}

QuestionToken merged(const QuestionTokens& t, size_t from, size_t to, std::string raw) {
    QuestionToken m = t[from];
    std::string written;
    for (size_t k = from; k < to; ++k) {
        if (k > from && t[k].space_before) written += ' ';
        written += t[k].raw;
    }
    m.kind = TokenKind::NumberToken;
    m.text = ask_lower(written);
    m.raw = std::move(raw);
    m.end = t[to - 1].end;
    m.value = ask_read_decimal(m.raw).value_or(m.value);
    return m;
}

// The digit groups from i: the tokens they take and their digits, or 0 tokens.
size_t groups_at(const QuestionTokens& t, size_t i, std::string& number) {
    if (!first_group(t[i]) || (i > 0 && t[i - 1].kind == TokenKind::PunctToken && t[i - 1].raw == "."))
        return 0;
    // Blanks between groups: the first group stands after no number of its own ("3 3 300" is a list).
    const bool after_number = i > 0 && t[i - 1].kind == TokenKind::NumberToken;
    size_t k = i + 1, groups = 0;
    std::string sep;
    number = t[i].raw;
    bool fraction = false;
    while (k < t.size() && !fraction) {
        const QuestionToken& s = t[k];
        const bool glued_mark = s.kind == TokenKind::PunctToken && !s.space_before && ask_group_mark(s.raw) &&
                                k + 1 < t.size() && !t[k + 1].space_before;
        std::string here = glued_mark ? s.raw : (s.space_before && !after_number ? " " : "");
        if (here.empty() || (!sep.empty() && here != sep)) break;
        const size_t g = glued_mark ? k + 1 : k;
        if (!later_group(t[g], fraction)) {
            // "1,0000" or "1,00": a glued mark before digits that are no group makes no number.
            if (glued_mark && t[g].kind == TokenKind::NumberToken) return 0;
            break;
        }
        sep = here;
        number += t[g].raw;
        k = g + 1;
        ++groups;
    }
    // A glued mark after the last group ("1,000,2") leaves the groups a list.
    if (groups > 0 && sep != " " && k + 1 < t.size() && t[k].kind == TokenKind::PunctToken && t[k].raw == sep &&
        !t[k].space_before && t[k + 1].kind == TokenKind::NumberToken && !t[k + 1].space_before)
        return 0;
    return groups > 0 ? k - i : 0;
}

// Whether any number or count word could start a written number: most token lists have none.
bool any_candidate(const QuestionTokens& t) {
    auto three_digits = [&](size_t k) {
        return k < t.size() && t[k].kind == TokenKind::NumberToken && t[k].raw.size() >= 3 && t[k].raw[0] >= '0' &&
               t[k].raw[0] <= '9';
    };
    for (size_t i = 0; i + 1 < t.size(); ++i) {
        const QuestionToken& a = t[i];
        const QuestionToken& b = t[i + 1];
        if (a.kind == TokenKind::NumberToken) {
            const bool glued_mark = b.kind == TokenKind::PunctToken && ask_group_mark(b.raw) && !b.space_before;
            if ((glued_mark && three_digits(i + 2) && !t[i + 2].space_before) || three_digits(i + 1) || scale_of(b))
                return true;
        } else if (b.kind == TokenKind::WordToken && (scale_of(b) || multiplier_of(b)) && count_word(a)) {
            return true;
        }
        if (a.kind == TokenKind::NumberToken && multiplier_of(b)) return true;
    }
    return false;
}

}  // namespace

void ask_merge_written_numbers(QuestionTokens& t) {
    if (!any_candidate(t)) return;
    QuestionTokens out;
    out.reserve(t.size());
    for (size_t i = 0; i < t.size();) {
        const bool exponent = i > 0 && t[i - 1].kind == TokenKind::PunctToken && t[i - 1].raw == "^";
        std::string number;
        size_t taken = t[i].kind == TokenKind::NumberToken ? groups_at(t, i, number) : 0;
        if (taken == 0 && t[i].kind == TokenKind::NumberToken) number = t[i].raw, taken = 1;
        // "five hundred and twenty-one", "a hundred thousand", "two score": a number in words, whole.
        if (taken == 0 && !exponent)
            if (const std::optional<WordsNumber> w = words_number(t, i)) {
                out.push_back(merged(t, i, w->end, std::to_string(w->value)));
                i = w->end;
                continue;
            }
        // "10 million", "2.5 billion": scale words after the count.
        int zeros = 0;
        size_t end = i + taken;
        const bool plain = !number.empty() && number.find_first_of("eE") == std::string::npos && !exponent;
        while (plain && end < t.size() && t[end].space_before) {
            std::optional<int> z = scale_of(t[end]);
            if (!z) break;
            zeros += *z;
            ++end;
        }
        // "2 dozen", "3 score": a whole count of a multiplier.
        if (plain && end < t.size() && t[end].space_before && number.find('.') == std::string::npos)
            if (const std::optional<int> m = multiplier_of(t[end])) {
                const std::string count = shifted(number, zeros);
                if (count.size() <= 15) {
                    out.push_back(merged(t, i, end + 1, std::to_string(std::stoll(count) * *m)));
                    i = end + 1;
                    continue;
                }
            }
        if (end > i + taken) {
            out.push_back(merged(t, i, end, shifted(number, zeros)));
            i = end;
        } else if (taken > 1) {
            out.push_back(merged(t, i, i + taken, shifted(number, 0)));
            i += taken;
        } else {
            out.push_back(t[i]);  // a copy: the tokens before are looked at again
            ++i;
        }
    }
    for (size_t k = 0; k < out.size(); ++k) out[k].at = static_cast<uint16_t>(k);
    t = std::move(out);
}

bool ask_written_in_groups(const QuestionToken& token) {
    // Digits and their separators only: "10 million" is a count of a scale, "2^10 * 3^5" a product.
    return token.kind == TokenKind::NumberToken && token.text.find_first_of(",_' ") != std::string::npos &&
           std::all_of(token.text.begin(), token.text.end(), [](char c) {
               return (c >= '0' && c <= '9') || c == ',' || c == '_' || c == '\'' || c == ' ' || c == '.' || c == '-' ||
                      c == '+';
           });
}

bool ask_possessive_word(std::string_view raw) {
    return raw.size() > 2 && (raw.ends_with("'s") || raw.ends_with("\u2019s"));
}

std::vector<PossessiveForms> ask_possessive_forms(std::span<const QuestionToken> tokens) {
    // The forms of a word depend on its writing alone, and the same words come back in every token
    // list a question is read as: each writing's are kept per thread once made.
    constexpr size_t kWritingsKept = 8192;
    thread_local std::unordered_map<std::string, PossessiveForms> kept;
    std::vector<PossessiveForms> out;
    for (const QuestionToken& t : tokens) {
        if (t.kind != TokenKind::WordToken) continue;
        if (auto it = kept.find(t.raw); it != kept.end()) {
            out.push_back(it->second);
            continue;
        }
        PossessiveForms f;
        f.marked = ask_possessive_word(t.raw);
        f.stem = ask_lower(f.marked ? t.raw.substr(0, t.raw.size() - (t.raw.ends_with("'s") ? 2 : 4)) : t.raw);
        f.stem_s = f.stem + "s";
        f.folded = ask_fold_word(f.stem);
        f.folded_s = ask_fold_word(f.stem_s);
        if (kept.size() >= kWritingsKept) kept.clear();
        out.push_back(kept.emplace(t.raw, std::move(f)).first->second);
    }
    return out;
}

bool ask_written_as_possessive(const std::vector<PossessiveForms>& forms, std::string_view word) {
    bool possessive = false;
    for (const PossessiveForms& f : forms) {
        if (f.stem != word && f.folded != word && f.folded_s != word && f.stem_s != word) continue;
        if (!f.marked) return false;
        possessive = true;
    }
    return possessive;
}

bool ask_written_as_possessive(std::span<const QuestionToken> tokens, std::string_view word) {
    return ask_written_as_possessive(ask_possessive_forms(tokens), word);
}

std::string ask_as_written(const QuestionToken& token) {
    // A number merged from several tokens, or a list whose powers were read,
    // keeps what was typed in its text; any other's text is its raw lower-cased.
    const bool value = token.kind == TokenKind::NumberToken || token.kind == TokenKind::ListToken;
    if (value && token.text != ask_lower(token.raw)) return token.text;
    return token.raw;
}

std::vector<std::string> ask_comma_list(std::span<const QuestionToken> t, size_t i) {
    const QuestionToken& n = t[i];
    if (!ask_written_in_groups(n) || n.text.find(',') == std::string::npos || n.text.find('.') != std::string::npos)
        return {};
    std::vector<std::string> groups;
    for (size_t from = 0;;) {
        const size_t comma = n.text.find(',', from);
        groups.push_back(n.text.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    for (size_t g = 1; g < groups.size(); ++g)
        if (groups[g][0] == '0') return {};
    // Joined to another number by a comma or "and", the commas are digit groups of a number in a list.
    auto joiner = [&](size_t k) {
        return k < t.size() && ((t[k].kind == TokenKind::PunctToken && t[k].raw == ",") ||
                                (t[k].kind == TokenKind::WordToken && (t[k].text == "and" || t[k].text == "or")));
    };
    auto number = [&](size_t k) { return k < t.size() && t[k].kind == TokenKind::NumberToken; };
    if ((i >= 2 && joiner(i - 1) && number(i - 2)) || (joiner(i + 1) && number(i + 2))) return {};
    // An operand is one number: "123,456,789 ÷ 97", "2 * 1,024", "1,000 mod 7".
    auto operation = [&](size_t k) {
        if (k >= t.size()) return false;
        if (t[k].kind == TokenKind::PunctToken)
            return t[k].raw == "+" || t[k].raw == "-" || t[k].raw == "*" || t[k].raw == "/" || t[k].raw == "^" ||
                   t[k].raw == "%" || t[k].raw == "=" || t[k].raw == "\u2261";
        return t[k].kind == TokenKind::WordToken &&
               (t[k].text == "divided" || t[k].text == "mod" || t[k].text == "modulo" || t[k].text == "times" ||
                t[k].text == "plus" || t[k].text == "minus");
    };
    if ((i > 0 && operation(i - 1)) || operation(i + 1)) return {};
    return groups;
}

std::optional<QuestionTokens> ask_with_comma_lists(std::span<const QuestionToken> t) {
    bool any = false;
    for (size_t i = 0; i < t.size() && !any; ++i) any = t[i].kind == TokenKind::NumberToken && ask_written_in_groups(t[i]);
    if (!any) return std::nullopt;
    QuestionTokens out;
    bool split = false;
    for (size_t i = 0; i < t.size(); ++i) {
        const std::vector<std::string> groups = ask_comma_list(t, i);
        if (groups.empty()) {
            out.push_back(t[i]);
            continue;
        }
        split = true;
        for (size_t g = 0; g < groups.size(); ++g) {
            if (g > 0) {
                QuestionToken comma = t[i];
                comma.kind = TokenKind::PunctToken;
                comma.raw = comma.text = ",";
                comma.value = std::numeric_limits<double>::quiet_NaN();
                comma.space_before = false;
                out.push_back(std::move(comma));
            }
            QuestionToken n = t[i];
            n.raw = n.text = groups[g];
            n.value = ask_read_decimal(groups[g]).value_or(n.value);
            n.space_before = g == 0 && t[i].space_before;
            out.push_back(std::move(n));
        }
    }
    if (!split) return std::nullopt;
    return out;
}

bool ask_words_with_comma(const QuestionToken& token) {
    return token.kind == TokenKind::NumberToken && token.text.find(',') != std::string::npos &&
           std::any_of(token.text.begin(), token.text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool ask_blank_groups_stand_alone(const QuestionToken& token) {
    if (!ask_written_in_groups(token) || token.text.find(' ') == std::string::npos) return false;
    // "10 000" and "1 048 576": a group led by a zero is no number of its own.
    for (size_t at = token.text.find(' '); at != std::string::npos; at = token.text.find(' ', at + 1))
        if (at + 1 < token.text.size() && token.text[at + 1] == '0') return false;
    return true;
}

}  // namespace wy

namespace wy {

std::optional<std::string> ask_group_in_list(const QuestionToken& list) {
    if (list.kind != TokenKind::ListToken) return std::nullopt;
    const std::string& r = list.raw;
    auto digit = [&](size_t k) { return k < r.size() && r[k] >= '0' && r[k] <= '9'; };
    // Entries separated by a comma and a blank: an entry that holds a comma
    // without one writes digit groups ("[1,000, 2]").
    const bool blank_separated = r.find(", ") != std::string::npos;
    for (size_t i = 0; i < r.size(); ++i) {
        if (!digit(i) || (i > 0 && (digit(i - 1) || r[i - 1] == '.'))) continue;
        size_t end = i;
        while (digit(end)) ++end;
        if (end - i > 3) continue;
        size_t k = end;
        bool led_by_zero = false;
        size_t groups = 0;
        while (k < r.size() && r[k] == ',' && digit(k + 1) && digit(k + 2) && digit(k + 3) && !digit(k + 4)) {
            led_by_zero = led_by_zero || r[k + 1] == '0';
            k += 4;
            ++groups;
        }
        if (groups > 0 && (blank_separated || led_by_zero)) return r.substr(i, k - i);
        i = std::max(i, k);
    }
    return std::nullopt;
}

}  // namespace wy

namespace wy {

namespace {

// An ordinal written in words: "third" to "nineteenth", "twentieth" to
// "ninetieth", "twenty-first", "hundredth", "thousandth", "millionth". Not
// "first" nor "second": "the first 10 primes", "a second".
std::optional<long long> ordinal_word(std::string_view w) {
    static constexpr std::array<std::string_view, 20> kUnits = {
        "",           "",           "",            "third",       "fourth",     "fifth",      "sixth",
        "seventh",    "eighth",     "ninth",       "tenth",       "eleventh",   "twelfth",    "thirteenth",
        "fourteenth", "fifteenth",  "sixteenth",   "seventeenth", "eighteenth", "nineteenth"};
    static constexpr std::array<std::string_view, 8> kTens = {"twentieth", "thirtieth", "fortieth", "fiftieth",
                                                              "sixtieth",  "seventieth", "eightieth", "ninetieth"};
    static constexpr std::array<std::string_view, 9> kSmall = {"first", "second", "third", "fourth", "fifth",
                                                               "sixth", "seventh", "eighth", "ninth"};
    static constexpr std::array<std::string_view, 3> kScaleOrdinals = {"hundredth", "thousandth", "millionth"};
    // An ordinal opens as one of these, as a ten ("twenty-first") or as a count joined to a scale's ("two-hundredth").
    static constexpr std::array<bool, 256> kOpening = opening_bytes(kUnits, kTens, kScaleOrdinals, kTenWords, kUnitWords);
    // Every ordinal word ends as "-th", "first", "second" or "third" do: most words are none.
    if (w.empty() || (w.back() != 'h' && w.back() != 't' && w.back() != 'd')) return std::nullopt;
    if (!opens_as(kOpening, w)) return std::nullopt;
    for (size_t k = 3; k < kUnits.size(); ++k)
        if (w == kUnits[k]) return static_cast<long long>(k);
    for (size_t k = 0; k < kTens.size(); ++k) {
        if (w == kTens[k]) return static_cast<long long>(20 + 10 * k);
        const size_t dash = w.find('-');
        if (dash != std::string_view::npos && w.substr(0, dash) == kTenWords[k])
            for (size_t u = 0; u < kSmall.size(); ++u)
                if (w.substr(dash + 1) == kSmall[u]) return static_cast<long long>(20 + 10 * k + u + 1);
    }
    if (w == "hundredth") return 100;
    if (w == "thousandth") return 1000;
    if (w == "millionth") return 1000000;
    // "two-hundredth", "forty-thousandth": a count joined to a scale's ordinal is one ordinal, as
    // "two hundredth" written apart is.
    if (const size_t dash = w.rfind('-'); dash != std::string_view::npos && dash > 0) {
        const std::string_view scale = w.substr(dash + 1);
        const long long of = scale == "hundredth" ? 100 : scale == "thousandth" ? 1000 : scale == "millionth" ? 1000000 : 0;
        if (of == 0) return std::nullopt;
        QuestionToken count;
        count.kind = TokenKind::WordToken;
        count.text = std::string(w.substr(0, dash));
        if (count.text == "a") return std::nullopt;
        if (const std::optional<int> n = count_word(count)) return *n * of;
    }
    return std::nullopt;
}

// "100th" as the tokens a question typed with digits makes of it.
QuestionTokens ordinal_tokens(long long n, bool space_before, uint32_t begin, uint32_t end) {
    QuestionTokens tokens = ask_tokenize(std::to_string(n) + "th");
    if (!tokens.empty()) tokens[0].space_before = space_before;
    for (QuestionToken& t : tokens) t.begin = begin, t.end = end;
    return tokens;
}

}  // namespace

bool ask_one_is_pronoun(std::span<const QuestionToken> t, size_t i) {
    static constexpr std::array<std::string_view, 16> kDeterminers = {
        "another", "this", "that", "the", "which", "each", "every", "any", "no", "some", "next", "last", "other", "same", "one", "little"};
    const auto word = [&](size_t k) { return k < t.size() && t[k].kind == TokenKind::WordToken; };
    if (!word(i) || t[i].text != "one" || i == 0) return false;
    // "the 5 one", "that 12 one": a determiner, a value, then "one" names the thing that value is
    // given for ("the one for 5"); it counts nothing.
    if (i >= 2 && t[i - 1].kind == TokenKind::NumberToken && word(i - 2) &&
        std::find(kDeterminers.begin(), kDeterminers.end(), t[i - 2].text) != kDeterminers.end() && t[i - 2].text != "one")
        return true;
    if (!word(i - 1)) return false;
    // "one hundred", "one dozen": a count of a scale or a multiplier.
    if (word(i + 1) && (scale_of(t[i + 1]) || multiplier_of(t[i + 1]))) return false;
    const std::string& before = t[i - 1].text;
    if (std::find(kDeterminers.begin(), kDeterminers.end(), before) != kDeterminers.end()) return true;
    // "the smallest one", "what is the largest one": a superlative picks one of the things, it counts none
    // ("at least one" is a bound, and "least" no superlative of a thing).
    if (!ask_superlative_class(before).empty() && before.ends_with("est")) return true;
    // "a tricky one", "an easy one": an article, then a word that is no count.
    if (i >= 2 && word(i - 2) && (t[i - 2].text == "a" || t[i - 2].text == "an") && !count_word(t[i - 1]) && !ordinal_word(before))
        return true;
    // "gets the right one:", "which odd one?": a determiner and a word that is no count before a "one"
    // that closes its clause picks one of the things ("the number one" is a value).
    const bool closes = i + 1 >= t.size() || t[i + 1].kind == TokenKind::PunctToken;
    // "Quick one (n = 9) - ...", "Tricky one: ...": a word that says what a question is like, then a
    // "one" that closes its clause, speaks of the question itself ("a quick one"), no count.
    // So is one a preposition follows ("Quick one from problem set 13: ..."): it says where the
    // question comes from or what it is about, and counts nothing.
    static constexpr std::array<std::string_view, 5> kAfterTheQuestion = {"from", "for", "about", "on", "here"};
    const bool placed = word(i + 1) && std::find(kAfterTheQuestion.begin(), kAfterTheQuestion.end(), t[i + 1].text) != kAfterTheQuestion.end();
    if ((closes || placed) && ask_asker_word_class(before) == AskerWord::Judgement && !before.ends_with("ing") && !count_word(t[i - 1]))
        return true;
    return closes && i >= 2 && word(i - 2) && std::find(kDeterminers.begin(), kDeterminers.end(), t[i - 2].text) != kDeterminers.end() &&
           !count_word(t[i - 1]) && !ordinal_word(before) && before != "number";
}

bool ask_reads_number_word(const QuestionToken& w) {
    const std::string_view text = w.text;  // compared in place, with no call per fixed word
    if (w.kind != TokenKind::WordToken || text == "a" || text == "one" || text == "zero") return false;
    return count_word(w).has_value() || ordinal_word(w.text).has_value();
}

bool ask_plural_of_number_word(std::string_view typed) {
    static const WordClass& numbers = ask_word_class("number_words");
    if (typed.size() <= 1 || typed.back() != 's') return false;
    // "thousands", "hundreds": a scale in the plural too, a unit or a vague amount.
    QuestionToken singular;
    singular.kind = TokenKind::WordToken;
    singular.text = std::string(typed.substr(0, typed.size() - 1));
    return numbers.has(singular.text) || scale_of(singular).has_value();
}

std::pair<size_t, size_t> ask_number_words_span(const QuestionTokens& t, size_t i) {
    static constexpr std::string_view kScales[] = {"hundred", "thousand", "million", "billion", "gross", "half", "quarter"};
    // A number token too: digits, or words read as one number already ("a dozen").
    const auto number = [&](size_t k) {
        if (k < t.size() && t[k].kind == TokenKind::NumberToken) return true;
        return k < t.size() && t[k].kind == TokenKind::WordToken &&
               (ask_reads_number_word(t[k]) || multiplier_of(t[k]) ||
                std::find(std::begin(kScales), std::end(kScales), t[k].text) != std::end(kScales));
    };
    const auto fraction = [&](size_t k) { return word_is(t, k, "half") || word_is(t, k, "quarter"); };
    // "a" before a multiplier or a scale ("a dozen", "a hundred"), not the article before a count
    // ("a sixteen-element set"); "and" before a fraction ("and a half").
    const auto scaled = [&](size_t k) {
        return k < t.size() && t[k].kind == TokenKind::WordToken &&
               (multiplier_of(t[k]) || std::find(std::begin(kScales), std::end(kScales), t[k].text) != std::end(kScales));
    };
    const auto joins = [&](size_t k) {
        return (word_is(t, k, "a") && scaled(k + 1)) || (word_is(t, k, "and") && (fraction(k + 1) || (word_is(t, k + 1, "a") && fraction(k + 2))));
    };
    if (i >= t.size() || !number(i)) return {i, i + 1};
    size_t first = i, end = i + 1;
    while (first > 0 && (number(first - 1) || joins(first - 1))) --first;
    while (end < t.size() && (number(end) || joins(end))) ++end;
    while (first < i && word_is(t, first, "and")) ++first;
    return {first, end};
}

namespace {

// A number token read from words ("eleven thousand eighty"), not from digits.
bool in_words(const QuestionToken& t) {
    return !t.text.empty() && std::none_of(t.text.begin(), t.text.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
           std::any_of(t.text.begin(), t.text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// A unit's ordinal that ends a number in words: after a ten or a scale "first" and
// "second" are places too ("twenty first", "one hundred second"), not the first of a list.
std::optional<long long> unit_ordinal(std::string_view w) {
    if (w == "first") return 1;
    if (w == "second") return 2;
    const std::optional<long long> o = ordinal_word(w);
    return o && *o < 10 ? o : std::nullopt;
}

std::optional<long long> ordinal_after_words(std::string_view w) {
    if (std::optional<long long> u = unit_ordinal(w)) return u;
    return ordinal_word(w);
}

}  // namespace

std::optional<int> ask_count_word(const QuestionToken& word) {
    return word.text == "a" ? std::nullopt : count_word(word);
}

std::optional<QuestionTokens> ask_with_number_words(const QuestionTokens& t) {
    QuestionTokens out;
    out.reserve(t.size());
    bool any = false;
    for (size_t i = 0; i < t.size(); ++i) {
        const QuestionToken& w = t[i];
        // "the 10 thousandth prime", "the 3 hundredth": digits counting a scale's ordinal are one ordinal.
        if (std::optional<long long> o = w.kind == TokenKind::NumberToken && i + 1 < t.size() && t[i + 1].space_before &&
                                                 t[i + 1].kind == TokenKind::WordToken
                                             ? ordinal_word(t[i + 1].text)
                                             : std::nullopt;
            o && (*o == 100 || *o == 1000 || *o == 1000000) && w.raw.size() <= 6 &&
            std::all_of(w.raw.begin(), w.raw.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            for (QuestionToken& k : ordinal_tokens(std::stoll(w.raw) * *o, w.space_before, w.begin, t[i + 1].end)) out.push_back(std::move(k));
            any = true;
            ++i;
            continue;
        }
        // "the eleven thousand eighty seventh prime", "the one hundred and twenty third", "the one
        // hundred and first": a number in words whose last places an ordinal in words fills is one
        // ordinal, never the number alone.
        if (w.kind == TokenKind::NumberToken && in_words(w) && w.value >= 100) {
            const size_t at = word_is(t, i + 1, "and") && std::fmod(w.value, 100.0) == 0 ? i + 2 : i + 1;
            const std::optional<long long> o =
                at < t.size() && t[at].space_before && t[at].kind == TokenKind::WordToken ? ordinal_after_words(t[at].text) : std::nullopt;
            if (o && *o < 100 && std::fmod(w.value, *o < 10 ? 10.0 : 100.0) == 0) {
                for (QuestionToken& k : ordinal_tokens(static_cast<long long>(w.value) + *o, w.space_before, w.begin, t[at].end))
                    out.push_back(std::move(k));
                any = true;
                i = at;
                continue;
            }
        }
        if (w.kind != TokenKind::WordToken) {
            out.push_back(w);
            continue;
        }
        // "the hundredth prime", "the two hundredth prime": an ordinal, or a count of a scale's ordinal.
        if (std::optional<long long> o = ordinal_word(w.text)) {
            for (QuestionToken& k : ordinal_tokens(*o, w.space_before, w.begin, w.end)) out.push_back(std::move(k));
            any = true;
            continue;
        }
        const std::optional<int> n = w.text == "a" || w.text == "zero" ? std::nullopt : count_word(w);
        if (n && i + 1 < t.size() && t[i + 1].kind == TokenKind::WordToken)
            if (std::optional<long long> o = ordinal_word(t[i + 1].text); o && *o >= 100 && (*o == 100 || *o == 1000 || *o == 1000000)) {
                for (QuestionToken& k : ordinal_tokens(*n * *o, w.space_before, w.begin, t[i + 1].end)) out.push_back(std::move(k));
                any = true;
                ++i;
                continue;
            }
        // "the twenty third prime": a ten and a unit's ordinal written apart are one ordinal, as
        // "twenty-third" is.
        if (n && *n >= 20 && *n < 100 && *n % 10 == 0 && i + 1 < t.size() && t[i + 1].space_before && t[i + 1].kind == TokenKind::WordToken)
            if (std::optional<long long> o = unit_ordinal(t[i + 1].text)) {
                for (QuestionToken& k : ordinal_tokens(*n + *o, w.space_before, w.begin, t[i + 1].end)) out.push_back(std::move(k));
                any = true;
                ++i;
                continue;
            }
        // "one" is as often a pronoun ("find one"), "a" an article: neither is read. Right after a
        // sign of equality ("5^k = one mod 17") "one" is the number: no pronoun stands there.
        const bool equated = i > 0 && t[i - 1].kind == TokenKind::PunctToken && (t[i - 1].raw == "=" || t[i - 1].raw == "\u2261");
        if (!n || (w.text == "one" && !equated)) {
            out.push_back(w);
            continue;
        }
        // "twenty five": a ten and a unit written apart are one number, as "twenty-five" is.
        const std::optional<int> unit =
            *n >= 20 && *n % 10 == 0 && i + 1 < t.size() && t[i + 1].space_before && t[i + 1].text != "a"
                ? count_word(t[i + 1])
                : std::nullopt;
        const bool ten_and_unit = unit && *unit < 10;
        const size_t last = ten_and_unit ? i + 1 : i;
        // "minus three", "two thousand": a sign or a scale reads otherwise. An
        // "a" after the number is its article of what follows ("is twenty a prime").
        if (i > 0 && (t[i - 1].text == "minus" || t[i - 1].text == "negative")) return std::nullopt;
        if (last + 1 < t.size() && t[last + 1].kind == TokenKind::WordToken &&
            (scale_of(t[last + 1]) || ordinal_word(t[last + 1].text) ||
             (t[last + 1].text.ends_with("ths") && ordinal_word(t[last + 1].text.substr(0, t[last + 1].text.size() - 1))) ||
             (count_word(t[last + 1]) && t[last + 1].text != "a")))
            return std::nullopt;
        // "12, eighteen and 24": digits and words mixed in one list leave it unsure how it was meant.
        auto digits = [&](size_t k) { return k < t.size() && t[k].kind == TokenKind::NumberToken; };
        auto joiner = [&](size_t k) { return k < t.size() && (t[k].raw == "," || t[k].text == "and" || t[k].text == "or"); };
        if ((i >= 2 && joiner(i - 1) && digits(i - 2)) || (joiner(last + 1) && digits(last + 2))) return std::nullopt;
        QuestionToken m = w;
        m.kind = TokenKind::NumberToken;
        const int value = ten_and_unit ? *n + *unit : *n;
        m.raw = std::to_string(value);
        m.value = value;
        if (ten_and_unit) {
            m.text = w.text + " " + t[i + 1].text;
            m.end = t[i + 1].end;
        }
        out.push_back(std::move(m));
        any = true;
        i = last;
    }
    if (!any) return std::nullopt;
    for (size_t k = 0; k < out.size(); ++k) out[k].at = static_cast<uint16_t>(k);
    return out;
}

}  // namespace wy
