// Powers and products of powers written in questions, read exactly within 64 bits.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "ask/values/written_power.hpp"
#include "ask/values/written_values.hpp"
#include "ask/word_sets.hpp"

namespace wy {

namespace {

constexpr __int128 kLimit = static_cast<__int128>(std::numeric_limits<int64_t>::max());

bool punct(TokenSpan t, size_t i, std::string_view raw) {
    return i < t.size() && t[i].kind == TokenKind::PunctToken && t[i].raw == raw;
}

// Plain digits, at most 19 of them.
std::optional<__int128> whole(const QuestionToken& t, bool signed_ok) {
    if (t.kind != TokenKind::NumberToken) return std::nullopt;
    std::string_view r = t.raw;
    bool negative = false;
    if (signed_ok && !r.empty() && (r[0] == '+' || r[0] == '-')) negative = r[0] == '-', r.remove_prefix(1);
    if (r.empty() || r.size() > 19) return std::nullopt;
    __int128 v = 0;
    for (char c : r) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return negative ? -v : v;
}

std::string digits_of(__int128 v) {
    if (v == 0) return "0";
    const bool negative = v < 0;
    std::string out;
    for (; v != 0; v /= 10) out.insert(out.begin(), static_cast<char>('0' + static_cast<int>(negative ? -(v % 10) : v % 10)));
    return negative ? "-" + out : out;
}

// An operator right next to the number: "3^4 + 5^2", "2^3 / 5" and "x * 2^5"
// write more arithmetic than one number.
bool more_follows(TokenSpan t, size_t k) {
    if (punct(t, k, "^") || punct(t, k, "*") || punct(t, k, "/") || punct(t, k, "+") || punct(t, k, "-")) return true;
    return k < t.size() && t[k].kind == TokenKind::NumberToken && !t[k].raw.empty() &&
           (t[k].raw[0] == '+' || t[k].raw[0] == '-');
}
bool more_before(TokenSpan t, size_t p) { return p > 0 && (punct(t, p - 1, "*") || punct(t, p - 1, "/")); }

// The tokens of a power sign at k: "^", or "**" typed as one sign; 0 for none.
size_t power_sign(TokenSpan t, size_t k) {
    if (punct(t, k, "^")) return 1;
    return punct(t, k, "*") && punct(t, k + 1, "*") && !t[k + 1].space_before ? 2 : 0;
}

// Whether the number at p is an exponent: a power sign ends right before it.
bool exponent_at(TokenSpan t, size_t p) {
    return p > 0 && (punct(t, p - 1, "^") || (p > 1 && power_sign(t, p - 2) == 2));
}

// base^exponent, none beyond the limit.
std::optional<__int128> power_of(__int128 base, __int128 exponent) {
    __int128 v = 1;
    for (__int128 e = 0; e < exponent; ++e) {
        if (base <= 1) return base == 0 ? 0 : 1;
        v *= base;
        if (v > kLimit) return std::nullopt;
    }
    return v;
}

struct Factor {
    __int128 base = 0, exponent = 1;
};

}  // namespace

std::optional<WrittenPower> ask_written_power(TokenSpan t, size_t p) {
    // "F_7^3" is F_7 cubed: a subscript's number is no base.
    if (p >= t.size() || exponent_at(t, p) || ask_subscript_index_at(t, p)) return std::nullopt;
    // The factors: "a^b", or "a" between two "*".
    std::vector<Factor> factors;
    size_t k = p, powers = 0;
    for (;;) {
        std::optional<__int128> base = whole(t[k], false);
        if (!base) return std::nullopt;
        Factor f{*base, 1};
        if (const size_t sign = power_sign(t, k + 1)) {
            const size_t e = k + 1 + sign;
            std::optional<__int128> exponent = e < t.size() ? whole(t[e], false) : std::nullopt;
            // "2^k", "17^-1": a power, but of no whole number written here.
            if (!exponent) return std::nullopt;
            f.exponent = *exponent;
            ++powers;
            k = e;
        }
        factors.push_back(f);
        if (!punct(t, k + 1, "*") || power_sign(t, k + 1) || k + 2 >= t.size() || !whole(t[k + 2], false)) break;
        k += 2;
    }
    if (powers == 0) return std::nullopt;  // "12 * 5" is arithmetic, not a number written as powers
    WrittenPower out;
    out.last = k;
    std::optional<__int128> added;
    if ((punct(t, k + 1, "+") || punct(t, k + 1, "-")) && k + 2 < t.size()) {
        if (std::optional<__int128> c = whole(t[k + 2], false)) added = t[k + 1].raw == "-" ? -*c : *c, out.last = k + 2;
    } else if (k + 1 < t.size() && t[k + 1].space_before) {
        const std::string& r = t[k + 1].raw;
        if (!r.empty() && (r[0] == '+' || r[0] == '-'))
            if (std::optional<__int128> c = whole(t[k + 1], true)) added = *c, out.last = k + 1;
    }
    for (size_t j = p; j <= out.last; ++j) {
        if (j > p && t[j].space_before) out.written += ' ';
        out.written += t[j].text;
    }
    if (more_before(t, p) || more_follows(t, out.last + 1)) return out;  // not read whole: no value
    __int128 v = 1;
    out.beyond = true;
    for (const Factor& f : factors) {
        std::optional<__int128> power = power_of(f.base, f.exponent);
        if (!power) return out;
        if (*power != 0 && v > kLimit / *power) return out;
        v *= *power;
    }
    if (added) v += *added;
    if (v > kLimit || v < -kLimit) return out;
    out.beyond = false;
    out.value = digits_of(v);
    return out;
}

namespace {

// "(1024 , 768)" made of tokens as the tuple "(1024, 768)" the tokenizer makes
// of the same text typed with digits; none when the run holds anything else.
std::optional<QuestionToken> tuple_of(const QuestionTokens& t, size_t open, size_t& close) {
    std::string raw = "(";
    size_t k = open + 1, numbers = 0;
    for (;; k += 2) {
        if (k >= t.size() || t[k].kind != TokenKind::NumberToken) return std::nullopt;
        raw += (numbers++ ? ", " : "") + t[k].raw;
        if (punct(t, k + 1, ")")) break;
        if (!punct(t, k + 1, ",")) return std::nullopt;
    }
    if (numbers < 2) return std::nullopt;
    close = k + 1;
    QuestionToken tuple = t[open];
    tuple.kind = TokenKind::ListToken;
    tuple.raw = tuple.text = raw + ")";
    tuple.value = std::numeric_limits<double>::quiet_NaN();
    tuple.end = t[close].end;
    return tuple;
}

// "[2^10, 768]" as "[1024, 768]": a flat bracketed list whose entries are
// numbers once its powers are read whole; none for any other list.
std::optional<std::string> list_of_powers(const QuestionToken& list) {
    const std::string& r = list.raw;
    if (list.kind != TokenKind::ListToken || r.size() < 2 || r.front() != '[' || r.find('^') == std::string::npos ||
        r.find('[', 1) != std::string::npos)
        return std::nullopt;
    const QuestionTokens inner = ask_tokenize(std::string_view(r).substr(1, r.size() - 2));
    std::optional<QuestionTokens> whole = ask_with_written_powers(inner);
    if (!whole) return std::nullopt;
    std::string out = "[";
    for (size_t k = 0; k < whole->size(); ++k) {
        const QuestionToken& t = (*whole)[k];
        if (k % 2 == 0 ? t.kind != TokenKind::NumberToken : !punct(*whole, k, ",")) return std::nullopt;
        out += k % 2 == 0 ? t.raw : ", ";
    }
    return out + "]";
}

}  // namespace

bool ask_is_written_power(const QuestionToken& token) {
    return token.kind == TokenKind::NumberToken && token.text.find_first_of("^*") != std::string::npos;
}

std::optional<QuestionTokens> ask_with_written_powers(TokenSpan tokens) {
    const QuestionTokens t(tokens.begin(), tokens.end());
    QuestionTokens merged;
    bool any = false;
    for (size_t p = 0; p < t.size(); ++p) {
        if (std::optional<std::string> list = list_of_powers(t[p])) {
            merged.push_back(t[p]);
            merged.back().raw = std::move(*list);
            any = true;
            continue;
        }
        std::optional<WrittenPower> power = t[p].kind == TokenKind::NumberToken ? ask_written_power(t, p) : std::nullopt;
        if (!power || !power->value) {
            merged.push_back(t[p]);
            continue;
        }
        QuestionToken n = t[p];
        n.raw = *power->value;
        n.text = power->written;
        n.value = ask_read_decimal(n.raw).value_or(n.value);
        n.end = t[power->last].end;
        merged.push_back(std::move(n));
        p = power->last;
        any = true;
    }
    if (!any) return std::nullopt;
    // A bracketed run of numbers is the tuple it writes, as the tokenizer reads "(1024, 768)".
    QuestionTokens out;
    out.reserve(merged.size());
    for (size_t p = 0; p < merged.size(); ++p) {
        size_t close = p;
        std::optional<QuestionToken> tuple = punct(merged, p, "(") ? tuple_of(merged, p, close) : std::nullopt;
        if (!tuple) {
            out.push_back(std::move(merged[p]));
            continue;
        }
        out.push_back(std::move(*tuple));
        p = close;
    }
    for (size_t k = 0; k < out.size(); ++k) out[k].at = static_cast<uint16_t>(k);
    return out;
}

namespace {

// The exponent written after the power sign ending at k - 1: whole numbers
// joined by power signs, in brackets or not, folded from the right. `last`
// its last token; none when it is a single number or no whole numbers.
struct Exponent {
    size_t last = 0;
    std::optional<__int128> value;
};

std::optional<Exponent> exponent_expression(const QuestionTokens& t, size_t k) {
    const bool bracket = punct(t, k, "(");
    size_t p = bracket ? k + 1 : k;
    std::vector<__int128> chain;
    for (;;) {
        std::optional<__int128> n = p < t.size() ? whole(t[p], false) : std::nullopt;
        if (!n) return std::nullopt;
        chain.push_back(*n);
        const size_t sign = power_sign(t, p + 1);
        if (!sign) break;
        p += 1 + sign;
    }
    if (bracket && !punct(t, p + 1, ")")) return std::nullopt;
    if (chain.size() < 2) return std::nullopt;
    Exponent out;
    out.last = bracket ? p + 1 : p;
    // Each step stays within 64 bits, so the work is a few dozen products at most.
    std::optional<__int128> v = chain.back();
    for (size_t i = chain.size() - 1; v && i-- > 0;) v = power_of(chain[i], *v);
    out.value = v;
    return out;
}

}  // namespace

std::optional<QuestionTokens> ask_with_power_exponents(TokenSpan tokens) {
    const QuestionTokens t(tokens.begin(), tokens.end());
    QuestionTokens out;
    bool any = false;
    for (size_t p = 0; p < t.size(); ++p) {
        out.push_back(t[p]);
        const size_t sign = t[p].kind == TokenKind::NumberToken && whole(t[p], false) ? power_sign(t, p + 1) : 0;
        if (!sign || exponent_at(t, p)) continue;
        const size_t e = p + 1 + sign;
        const std::optional<Exponent> exponent = exponent_expression(t, e);
        if (!exponent || !exponent->value) continue;
        for (size_t j = p + 1; j < e; ++j) out.push_back(t[j]);
        QuestionToken n = t[e];
        n.kind = TokenKind::NumberToken;
        n.raw = digits_of(*exponent->value);
        n.text.clear();
        for (size_t j = e; j <= exponent->last; ++j) {
            if (j > e && t[j].space_before) n.text += ' ';
            n.text += t[j].text;
        }
        n.value = ask_read_decimal(n.raw).value_or(0);
        n.end = t[exponent->last].end;
        out.push_back(std::move(n));
        p = exponent->last;
        any = true;
    }
    if (!any) return std::nullopt;
    for (size_t k = 0; k < out.size(); ++k) out[k].at = static_cast<uint16_t>(k);
    return out;
}

std::optional<QuestionTokens> ask_with_arithmetic_as_numbers(TokenSpan tokens) {
    QuestionTokens t(tokens.begin(), tokens.end());
    bool any = false;
    // An exponent too big to be exact stands as a small one: the question still writes a power.
    for (size_t p = 0; p < t.size(); ++p) {
        const size_t sign = t[p].kind == TokenKind::NumberToken && whole(t[p], false) ? power_sign(t, p + 1) : 0;
        if (!sign) continue;
        const size_t e = p + 1 + sign;
        const std::optional<Exponent> exponent = exponent_expression(t, e);
        if (!exponent || exponent->value) continue;
        QuestionToken n = t[e];
        n.kind = TokenKind::NumberToken;
        n.raw = n.text = "2";
        n.value = 2;
        n.end = t[exponent->last].end;
        t.erase(t.begin() + static_cast<std::ptrdiff_t>(e), t.begin() + static_cast<std::ptrdiff_t>(exponent->last) + 1);
        t.insert(t.begin() + static_cast<std::ptrdiff_t>(e), std::move(n));
        any = true;
    }
    // A power beyond 64 bits with a number added or taken away ("3^100 + 2") is no power to raise: one number.
    for (size_t p = 0; p < t.size(); ++p) {
        const std::optional<WrittenPower> power = t[p].kind == TokenKind::NumberToken ? ask_written_power(t, p) : std::nullopt;
        if (!power || !power->beyond || power->written.find_first_of("+-") == std::string::npos) continue;
        QuestionToken n = t[p];
        n.text = power->written;
        n.end = t[power->last].end;
        t.erase(t.begin() + static_cast<std::ptrdiff_t>(p) + 1, t.begin() + static_cast<std::ptrdiff_t>(power->last) + 1);
        t[p] = std::move(n);
        any = true;
    }
    // A factorial ("17! mod 5") is one number too: the number it is written on stands for it.
    for (size_t p = 0; p + 1 < t.size(); ++p) {
        if (t[p].kind != TokenKind::NumberToken || !whole(t[p], false) || !ask_factorial_at(t, p + 1)) continue;
        t[p].end = t[p + 1].end;
        t.erase(t.begin() + static_cast<std::ptrdiff_t>(p) + 1);
        any = true;
    }
    // Whole numbers joined by "*", "/", "+" or "-": their value, products first, where it is exact and
    // within 64 bits; else the first of them.
    auto op = [&](size_t k) {
        return punct(t, k, "*") || punct(t, k, "/") || punct(t, k, "+") || punct(t, k, "-");
    };
    QuestionTokens out;
    for (size_t p = 0; p < t.size(); ++p) {
        std::optional<__int128> first = whole(t[p], false);
        // A power's base or exponent is no term of its own: the power is read as written.
        const auto in_power = [&](size_t k) { return exponent_at(t, k) || power_sign(t, k + 1); };
        if (!first || !op(p + 1) || p + 2 >= t.size() || !whole(t[p + 2], false) || (p > 0 && op(p - 1)) || in_power(p) ||
            in_power(p + 2)) {
            out.push_back(t[p]);
            continue;
        }
        __int128 sum = 0, term = *first;
        bool exact = true;
        size_t k = p;
        for (; op(k + 1) && k + 2 < t.size(); k += 2) {
            const std::optional<__int128> n = whole(t[k + 2], false);
            if (!n || in_power(k + 2)) break;
            const std::string& o = t[k + 1].raw;
            if (o == "*") {
                if (*n != 0 && (term < 0 ? -term : term) > kLimit / *n) exact = false;
                if (exact) term *= *n;
            } else if (o == "/") {
                if (*n == 0 || term % *n != 0) exact = false;
                if (exact) term /= *n;
            } else {
                sum += term;
                term = o == "-" ? -*n : *n;
            }
            if (sum > kLimit || sum < -kLimit) exact = false;
        }
        sum += term;
        QuestionToken n = t[p];
        n.raw = n.text = digits_of(exact && sum >= 0 && sum <= kLimit ? sum : *first);
        n.value = ask_read_decimal(n.raw).value_or(0);
        n.end = t[k].end;
        // Brackets around the whole of it ("(9 + 100) mod 12") only group it: the number stands in their place.
        if (!out.empty() && punct(out, out.size() - 1, "(") && punct(t, k + 1, ")")) {
            n.begin = out.back().begin;
            n.space_before = out.back().space_before;
            n.end = t[k + 1].end;
            out.pop_back();
            ++k;
        }
        out.push_back(std::move(n));
        p = k;
        any = true;
    }
    if (!any) return std::nullopt;
    for (size_t k = 0; k < out.size(); ++k) out[k].at = static_cast<uint16_t>(k);
    return out;
}

bool ask_is_exponent_input(const InputDecl& in) {
    const std::shared_ptr<const WordSet> words_kept = ask_input_words_shared(in.symbol, in.meaning);
    const WordSet& words = *words_kept;
    return words.count("exponent") > 0 || words.count("power") > 0;
}

bool ask_takes_an_exponent(const Procedure& procedure) {
    return std::any_of(procedure.inputs.begin(), procedure.inputs.end(), [](const InputDecl& in) { return ask_is_exponent_input(in); });
}

std::optional<QuestionTokens> ask_with_bound_letters_as_values(TokenSpan tokens) {
    const auto letter = [](const QuestionToken& t) {
        return t.kind == TokenKind::WordToken && t.raw.size() == 1 && ask_is_alphabetic(static_cast<unsigned char>(t.raw[0]));
    };
    const auto bound_at = [&](size_t k) {
        return k + 2 < tokens.size() && letter(tokens[k]) && punct(tokens, k + 1, "=") && tokens[k + 2].kind == TokenKind::NumberToken &&
               whole(tokens[k + 2], false);
    };
    // The words that bring a binding in, and the marks that close it.
    static constexpr std::array<std::string_view, 7> kBringing = {"let", "where", "when", "with", "if", "given", "and"};
    std::vector<char> taken(tokens.size(), 0);
    std::vector<std::pair<std::string, size_t>> bound;  // the letter as typed, the token of its value
    for (size_t k = 0; k < tokens.size(); ++k) {
        if (!bound_at(k)) continue;
        bound.emplace_back(tokens[k].raw, k + 2);
        taken[k] = taken[k + 1] = taken[k + 2] = 1;
        if (k > 0 && tokens[k - 1].kind == TokenKind::WordToken &&
            std::find(kBringing.begin(), kBringing.end(), tokens[k - 1].text) != kBringing.end())
            taken[k - 1] = 1;
        size_t after = k + 3;
        if (after < tokens.size() && (punct(tokens, after, ",") || punct(tokens, after, ".") || punct(tokens, after, ";")))
            taken[after++] = 1;
        // "If x = 1002, then: what is x mod 7?": the "then" that closes a condition, with its mark, is the binding's frame.
        if (after < tokens.size() && tokens[after].kind == TokenKind::WordToken && tokens[after].text == "then") {
            taken[after++] = 1;
            if (after < tokens.size() && (punct(tokens, after, ":") || punct(tokens, after, ","))) taken[after] = 1;
        }
        k += 2;
    }
    if (bound.empty()) return std::nullopt;
    QuestionTokens out;
    bool used = false;
    for (size_t k = 0; k < tokens.size(); ++k) {
        if (taken[k]) continue;
        const auto b = std::find_if(bound.begin(), bound.end(), [&](const auto& x) { return letter(tokens[k]) && x.first == tokens[k].raw; });
        if (b == bound.end()) {
            out.push_back(tokens[k]);
            continue;
        }
        QuestionToken value = tokens[b->second];
        value.space_before = tokens[k].space_before;
        value.at = tokens[k].at;
        value.begin = tokens[k].begin;
        value.end = tokens[k].end;
        out.push_back(std::move(value));
        used = true;
    }
    // The question's end stays where a binding closed it ("... where x = 100?").
    if (!used || out.empty()) return std::nullopt;
    return out;
}

std::optional<BoundLetters> ask_bound_letters_read(TokenSpan tokens) {
    const auto letter = [](const QuestionToken& t) {
        return t.kind == TokenKind::WordToken && t.raw.size() == 1 && ask_is_alphabetic(static_cast<unsigned char>(t.raw[0]));
    };
    static constexpr std::array<std::string_view, 6> kBringing = {"let", "where", "if", "given", "suppose", "and"};
    const auto bringing = [&](size_t k) {
        return tokens[k].kind == TokenKind::WordToken && std::find(kBringing.begin(), kBringing.end(), tokens[k].text) != kBringing.end();
    };
    const auto closing = [&](size_t k) { return punct(tokens, k, ",") || punct(tokens, k, ".") || punct(tokens, k, ";") || punct(tokens, k, ":"); };
    BoundLetters out;
    std::vector<char> taken(tokens.size(), 0);
    std::vector<std::pair<std::string, size_t>> bound;  // the letter as typed, the token of its value
    for (size_t k = 0; k < tokens.size(); ++k) {
        // A binding is its own clause: brought in by its word right before it, and closed by a mark or the end.
        if (!(k + 2 < tokens.size() && letter(tokens[k]) && punct(tokens, k + 1, "=") && tokens[k + 2].kind == TokenKind::NumberToken &&
              whole(tokens[k + 2], false) && k > 0 && bringing(k - 1)))
            continue;
        size_t after = k + 3;
        // "What is x mod 7 where x = 1002?": a binding may close the question, its mark staying the question's.
        if (after < tokens.size() && !closing(after) && !(after + 1 == tokens.size() && (punct(tokens, after, "?") || punct(tokens, after, "!"))))
            return std::nullopt;
        if (std::any_of(bound.begin(), bound.end(), [&](const auto& b) { return b.first == tokens[k].raw; })) return std::nullopt;
        bound.emplace_back(tokens[k].raw, k + 2);
        for (size_t j = k - 1; j <= k + 2; ++j) taken[j] = 1;
        if (after < tokens.size() && closing(after)) taken[after++] = 1;
        // "If x = 1002, then: ...": the word that opens what holds under the binding, with its mark.
        if (after < tokens.size() && tokens[after].kind == TokenKind::WordToken && tokens[after].text == "then") {
            taken[after++] = 1;
            if (punct(tokens, after, ":") || punct(tokens, after, ",")) taken[after++] = 1;
        }
        k = after - 1;
    }
    if (bound.empty()) return std::nullopt;
    std::vector<size_t> first_use(bound.size(), SIZE_MAX);
    for (size_t k = 0; k < tokens.size(); ++k) {
        if (taken[k]) continue;
        const auto b = std::find_if(bound.begin(), bound.end(), [&](const auto& x) { return letter(tokens[k]) && x.first == tokens[k].raw; });
        // A letter written into another token ("2x", "x2", "x²") is a term the number would not stand for alone.
        for (const auto& [name, at] : bound)
            if (b == bound.end() && tokens[k].raw.size() > 1 && tokens[k].raw.find(name) != std::string::npos &&
                std::any_of(tokens[k].raw.begin(), tokens[k].raw.end(), [](char c) { return c >= '0' && c <= '9'; }))
                return std::nullopt;
        if (b == bound.end()) {
            out.tokens.push_back(tokens[k]);
            continue;
        }
        // A use beside a number or a power sign is a term of arithmetic ("2 x", "x^2"), not the number alone.
        const auto arithmetic = [&](size_t j) { return j < tokens.size() && !taken[j] && (tokens[j].kind == TokenKind::NumberToken || punct(tokens, j, "^")); };
        if ((k > 0 && arithmetic(k - 1)) || arithmetic(k + 1)) return std::nullopt;
        const size_t which = static_cast<size_t>(b - bound.begin());
        if (first_use[which] == SIZE_MAX) first_use[which] = k;
        QuestionToken value = tokens[b->second];
        value.space_before = tokens[k].space_before;
        value.begin = tokens[k].begin;
        value.end = tokens[k].end;
        out.tokens.push_back(std::move(value));
    }
    if (std::find(first_use.begin(), first_use.end(), SIZE_MAX) != first_use.end() || out.tokens.empty()) return std::nullopt;
    for (size_t k = 0; k < out.tokens.size(); ++k) out.tokens[k].at = static_cast<uint16_t>(k);
    for (size_t k = 0; k < tokens.size(); ++k) {
        if (!taken[k]) continue;
        BoundLetters::Taken t;
        t.token = k;
        for (size_t b = 0; b < bound.size(); ++b)
            if (bound[b].second == k) t.use = first_use[b];
        out.taken.push_back(t);
    }
    return out;
}

}  // namespace wy
