// The notation in which questions and documented forms are compared: one
// spelling of congruences, no words that only say a value is a number, a
// yes-or-no question opened by a verb of checking or typed tersely read as the
// question itself, and one sign for each side of a bound written on a number.
// Questions, forms and the checks that prove a form's slots all pass through
// it, so they always meet in the same notation.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "ask/words/bound_words.hpp"
#include "ask/forms.hpp"
#include "ask/words/harmless_words.hpp"
#include "ask/roles/question_roles.hpp"
#include "ask/words/contradiction_words.hpp"
#include "ask/values/written_numbers.hpp"

namespace wy {

namespace {

// "97 prime?" asks what "is 97 prime?" asks: it compares with that question,
// the "is" standing where the notation starts.
QuestionTokens with_is(QuestionTokens&& core) {
    QuestionToken is;
    is.text = is.raw = "is";
    is.kind = TokenKind::WordToken;
    is.value = std::nan("");
    is.at = core.front().at;
    core.insert(core.begin(), std::move(is));
    return std::move(core);
}

// Digits written: a number, or a word of digits in capitals or with a digit ("FF", "1F"),
// never a word of the sentence ("to (binary)").
bool digit_run(const QuestionToken& t) {
    if (t.kind == TokenKind::NumberToken) return true;
    if (t.kind != TokenKind::WordToken || t.raw.empty()) return false;
    bool digit = false, lower = false;
    for (const char c : t.raw) {
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
        digit = digit || std::isdigit(static_cast<unsigned char>(c));
        lower = lower || std::islower(static_cast<unsigned char>(c));
    }
    return digit || !lower;
}

// "777 (octal)", "1011 (base 2)": a base named in brackets right after the value it is
// the base of says what "777 octal" and "1011 base 2" say; the brackets only set the
// name apart. Both sides are compared without them, so the documented "1011 (base 2)"
// and a question's "1011 base 2" meet too.
QuestionTokens without_base_brackets(QuestionTokens&& core, bool bare_base_bracket) {
    if (bare_base_bracket) return std::move(core);
    const auto punct = [&](size_t k, std::string_view raw) {
        return k < core.size() && core[k].kind == TokenKind::PunctToken && core[k].raw == raw;
    };
    const auto base_named = [&](size_t open) -> size_t {  // the closing bracket's place, or 0
        if (open == 0 || !punct(open, "(") || !digit_run(core[open - 1])) return 0;
        const size_t w = open + 1;
        if (w >= core.size() || core[w].kind != TokenKind::WordToken) return 0;
        if (ask_base_word(ask_without_apostrophes(core[w].text)) != 0) return punct(w + 1, ")") ? w + 1 : 0;
        if (core[w].text != "base" || w + 1 >= core.size() || core[w + 1].kind != TokenKind::NumberToken) return 0;
        return punct(w + 2, ")") ? w + 2 : 0;
    };
    // A base named after the bracket, in words or as "base" and its number: the value's base is
    // told apart from the one it is written in, not left for a part set aside to say.
    const auto base_after = [&](size_t from) {
        for (size_t k = from; k < core.size(); ++k)
            if (core[k].kind == TokenKind::WordToken &&
                (ask_base_word(ask_without_apostrophes(core[k].text)) != 0 ||
                 (core[k].text == "base" && k + 1 < core.size() && core[k + 1].kind == TokenKind::NumberToken)))
                return true;
        return false;
    };
    // Most questions write no base in brackets: compared as they stand, they are not copied.
    bool bracketed = false;
    for (size_t i = 0; i < core.size() && !bracketed; ++i)
        if (const size_t close = base_named(i); close && base_after(close + 1)) bracketed = true;
    if (!bracketed) return std::move(core);
    QuestionTokens out;
    out.reserve(core.size());
    for (size_t i = 0; i < core.size(); ++i) {
        if (const size_t close = base_named(i); close && base_after(close + 1)) {
            for (size_t k = i + 1; k < close; ++k) {
                out.push_back(core[k]);
                if (k == i + 1) out.back().space_before = true;
            }
            i = close;
            continue;
        }
        out.push_back(core[i]);
    }
    return out;
}

// Whether the question, whole, writes a base in brackets after no digits ("to (binary)"): that is
// no base of a value written, and a part set aside may hold it; where one stands, no bracket
// is dropped, and the question is compared as typed.
bool bare_base_bracket(const QuestionTokens& all) {
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].kind != TokenKind::PunctToken || all[i].raw != "(") continue;
        bool base = false;
        size_t k = i + 1;
        for (; k < all.size() && !(all[k].kind == TokenKind::PunctToken && (all[k].raw == ")" || all[k].raw == "(")); ++k)
            base = base || (all[k].kind == TokenKind::WordToken &&
                            (all[k].text == "base" || ask_base_word(ask_without_apostrophes(all[k].text)) != 0));
        if (!base) continue;
        // "(base-8)": the hyphen joins the base's name to its number.
        const bool hyphened = all[i + 1].text == "base" && i + 3 < all.size() && all[i + 2].raw == "-" && !all[i + 2].space_before;
        if (i == 0 || !digit_run(all[i - 1]) || k != i + 2 + (all[i + 1].text == "base") + hyphened) return true;
    }
    return false;
}

// "base-16", "radix-8": the hyphen joins the base's name to its number. It is compared as
// "base 16", as documented questions write it; the number spans the hyphen's bytes too, so
// what a comparison reads of it is claimed whole.
QuestionTokens with_hyphened_bases(QuestionTokens&& core) {
    const auto hyphen = [&](size_t k) {
        return k > 0 && k + 1 < core.size() && core[k].kind == TokenKind::PunctToken && core[k].raw == "-" &&
               !core[k].space_before && !core[k + 1].space_before && core[k + 1].kind == TokenKind::NumberToken &&
               core[k - 1].kind == TokenKind::WordToken && (core[k - 1].text == "base" || core[k - 1].text == "radix");
    };
    std::vector<bool> joins(core.size());
    bool any = false;
    for (size_t k = 0; k < core.size(); ++k) any = (joins[k] = hyphen(k)) || any;
    if (!any) return std::move(core);  // no base joined to its number: nothing to move
    QuestionTokens out;
    out.reserve(core.size());
    for (size_t i = 0; i < core.size(); ++i) {
        if (joins[i]) {
            const uint32_t begin = core[i].begin;
            out.push_back(std::move(core[++i]));
            out.back().space_before = true;
            out.back().begin = begin;
            continue;
        }
        out.push_back(std::move(core[i]));
    }
    return out;
}

}  // namespace

QuestionTokens ask_compared_core(QuestionTokens&& all, size_t start, size_t end) {
    // "Compute: C(14, 3)", "221: prime or composite?": a colon glued to the opening word or to
    // the value the question opens with only sets it apart from the rest, which it opens as
    // "Compute C(14, 3)" and "221 prime or composite?" do.
    const auto colon = [&](size_t k) {
        return k < end && all[k].kind == TokenKind::PunctToken && all[k].raw == ":" && !all[k].space_before && k + 1 < end &&
               all[k + 1].space_before;
    };
    if (colon(start) && start > 0 && all[start - 1].kind == TokenKind::WordToken) ++start;
    else if (start + 2 < end && colon(start + 1) && all[start].kind == TokenKind::NumberToken) {
        all.erase(all.begin() + static_cast<std::ptrdiff_t>(start + 1));
        --end;
    }
    // "prime? 561" asks what "561 prime?" asks: the notation goes first, the predicate and its mark after it.
    if (const std::optional<size_t> mark = ask_predicate_first(all, start, end)) {
        QuestionTokens turned;
        turned.reserve(all.size());
        for (size_t k = 0; k < start; ++k) turned.push_back(std::move(all[k]));
        for (size_t k = *mark + 1; k < end; ++k) turned.push_back(std::move(all[k]));
        for (size_t k = start; k <= *mark; ++k) {
            turned.push_back(std::move(all[k]));
            // Its capital was the sentence's, not a name's ("Prime? 97").
            if (k == start) {
                turned.back().space_before = true;
                if (!turned.back().raw.empty() && turned.back().raw[0] >= 'A' && turned.back().raw[0] <= 'Z')
                    turned.back().raw[0] = static_cast<char>(turned.back().raw[0] - 'A' + 'a');
            }
        }
        all = std::move(turned);
        end = all.size() - 1;
    }
    // Only a question that opens with its notation is terse: "what is the" before it asks for the value.
    std::optional<size_t> predicate;
    if (start == ask_harmless_opening(all, 0, all.size())) predicate = ask_terse_predicate(all, start, end);
    // "97 is prime?": the copula moves to where the notation starts.
    std::optional<size_t> copula_at;
    if (predicate && ask_terse_notation_end(all, *predicate) != *predicate) copula_at = all[*predicate - 1].at;
    const bool bare_base = bare_base_bracket(all);
    QuestionTokens core = without_base_brackets(with_hyphened_bases(ask_congruence_notation(std::move(all), start, end)), bare_base);
    if (copula_at)
        std::erase_if(core, [&](const QuestionToken& t) { return t.kind == TokenKind::WordToken && t.at == *copula_at; });
    if (predicate && !core.empty()) core = with_is(std::move(core));
    return ask_bound_notation(ask_yes_no_as_question(ask_without_number_qualifiers(std::move(core))));
}

namespace {

// "What decimal number is 1011 in base 2?", "What is the hex value of 255?", "What is 2E7 hex as
// a decimal number?": the base of the number asked for, said as a qualifier of what is asked,
// is said where documented conversions say it, last ("What is 1011 base 2 in base 10?"); a
// base said right after the digits with "in" is then the given's. None where no one base
// qualifies what is asked.
std::optional<QuestionTokens> with_asked_base_last(TokenSpan core) {
    static constexpr std::string_view kAskedNouns[] = {"number", "value", "representation", "form", "equivalent", "numeral",
                                                       "expansion", "notation"};
    const auto word = [&](size_t k, std::string_view w) {
        return k < core.size() && core[k].kind == TokenKind::WordToken && core[k].text == w;
    };
    const QuestionTokens tokens(core.begin(), core.end());
    std::optional<NamedBase> asked;
    for (const NamedBase& b : ask_named_bases(tokens)) {
        const bool directed = b.first > 0 && (word(b.first - 1, "to") || word(b.first - 1, "into") || word(b.first - 1, "from"));
        if (!b.word || b.side != BaseSide::Result || directed) continue;
        if (asked) return std::nullopt;  // two asked for
        asked = b;
    }
    if (!asked) return std::nullopt;
    size_t from = asked->first, to = asked->last;
    while (from > 0 && (word(from - 1, "the") || word(from - 1, "a") || word(from - 1, "an"))) --from;
    if (from < asked->first && from > 0 && (word(from - 1, "as") || word(from - 1, "in"))) --from;
    else if (from == asked->first && from > 0 && word(from - 1, "in")) --from;
    if (to < core.size() && core[to].kind == TokenKind::WordToken &&
        std::find(std::begin(kAskedNouns), std::end(kAskedNouns), core[to].text) != std::end(kAskedNouns))
        ++to;
    if (to < core.size() && to > asked->last && word(to, "of")) ++to;
    QuestionTokens out;
    out.reserve(core.size() + 3);
    for (size_t k = 0; k < core.size(); ++k) {
        if (k >= from && k < to) continue;
        // "1011 in base 2": with the result's base said, the base after the digits is the given's.
        if (word(k, "in") && !out.empty() && digit_run(out.back()) && k + 1 < core.size() &&
            (ask_base_word(core[k + 1].text) != 0 || word(k + 1, "base")))
            continue;
        out.push_back(core[k]);
    }
    // "What is 1011 base 2 in base 10?" asks with "in"; with no "what" before it the documented
    // conversions say the result's base with "to" ("1011 base 2 to base 10").
    const bool asked_with_what = std::any_of(out.begin(), out.end(), [](const QuestionToken& t) {
        return t.kind == TokenKind::WordToken && (t.text == "what" || t.text == "which");
    });
    QuestionToken in;
    in.kind = TokenKind::WordToken;
    in.text = in.raw = asked_with_what ? "in" : "to";
    in.value = std::nan("");
    in.space_before = true;
    in.at = core[asked->first].at;
    in.begin = in.end = core[asked->first].begin;
    out.push_back(in);
    QuestionToken base = core[asked->first];
    base.space_before = true;
    out.push_back(std::move(base));
    return out;
}

// "1011 (base 2)", "11224 (decimal)": brackets holding only the base of the digits before them
// say no more than "1011 base 2" does; they are left out, the blank before the opening one kept.
QuestionTokens without_base_only_brackets(TokenSpan core) {
    const auto punct = [&](size_t k, std::string_view raw) {
        return k < core.size() && core[k].kind == TokenKind::PunctToken && core[k].raw == raw;
    };
    const auto base_only = [&](size_t k) -> size_t {
        if (k >= core.size() || core[k].kind != TokenKind::WordToken) return 0;
        if (ask_base_word(ask_without_apostrophes(core[k].text)) != 0) return k + 1;
        return core[k].text == "base" && k + 1 < core.size() && core[k + 1].kind == TokenKind::NumberToken ? k + 2 : 0;
    };
    QuestionTokens out;
    out.reserve(core.size());
    for (size_t i = 0; i < core.size(); ++i) {
        const size_t close = i > 0 && punct(i, "(") && digit_run(core[i - 1]) ? base_only(i + 1) : 0;
        if (close && punct(close, ")")) {
            for (size_t k = i + 1; k < close; ++k) out.push_back(core[k]);
            out[out.size() - (close - i - 1)].space_before = core[i].space_before;
            i = close;
            continue;
        }
        out.push_back(core[i]);
    }
    return out;
}

}  // namespace

std::optional<QuestionTokens> ask_with_base_number_words(TokenSpan core) {
    std::optional<QuestionTokens> out;
    for (size_t i = 1; i < core.size(); ++i) {
        if (core[i - 1].kind != TokenKind::WordToken || core[i - 1].text != "base") continue;
        const std::optional<int> n = ask_count_word(core[i]);
        if (!n || *n < 2 || *n > 36) continue;
        if (!out) out.emplace(core.begin(), core.end());
        QuestionToken& number = (*out)[i];
        number.kind = TokenKind::NumberToken;
        number.text = number.raw = std::to_string(*n);
        number.value = static_cast<double>(*n);
    }
    return out;
}

std::optional<QuestionTokens> ask_with_numbered_bases(TokenSpan written) {
    // Every rewriting below starts at a word that names a base ("octal", "hex") or at "base":
    // a question with neither, as most are, is not copied to find none.
    const bool names_a_base = std::any_of(written.begin(), written.end(), [](const QuestionToken& t) {
        if (t.kind != TokenKind::WordToken) return false;
        if (t.text == "base") return true;
        return t.text.find('\'') == std::string::npos ? ask_base_word(t.text) != 0 : ask_base_word(ask_without_apostrophes(t.text)) != 0;
    });
    if (!names_a_base) return std::nullopt;
    // "base two" is "base 2" here too, before any base word is placed.
    const std::optional<QuestionTokens> worded = ask_with_base_number_words(written);
    const TokenSpan whole = worded ? TokenSpan(*worded) : written;
    const std::optional<QuestionTokens> asked_last = with_asked_base_last(whole);
    const TokenSpan shown = asked_last ? TokenSpan(*asked_last) : whole;
    const QuestionTokens unbracketed = without_base_only_brackets(shown);
    const TokenSpan core = unbracketed;
    static constexpr std::string_view kPlacing[] = {"from", "to", "into", "in", "as"};
    const auto word = [&](size_t k, std::string_view w) {
        return k < core.size() && core[k].kind == TokenKind::WordToken && core[k].text == w;
    };
    const auto placing = [&](size_t k) {
        return core[k].kind == TokenKind::WordToken &&
               std::find(std::begin(kPlacing), std::end(kPlacing), core[k].text) != std::end(kPlacing);
    };
    const auto punct = [&](size_t k, std::string_view raw) {
        return k < core.size() && core[k].kind == TokenKind::PunctToken && core[k].raw == raw;
    };
    const auto base_word = [&](size_t k) {
        return k < core.size() && core[k].kind == TokenKind::WordToken ? ask_base_word(ask_without_apostrophes(core[k].text)) : 0;
    };
    // "base 8" at k, its number after it: the number's place, or 0.
    const auto base_number = [&](size_t k) -> size_t {
        return word(k, "base") && k + 1 < core.size() && core[k + 1].kind == TokenKind::NumberToken ? k + 1 : 0;
    };
    QuestionTokens out;
    out.reserve(core.size() + 4);
    bool rewritten = unbracketed.size() != shown.size();
    // "base" and the number of the base a word names, spanning the word.
    const auto numbered = [&](const QuestionToken& w, long long base) {
        QuestionToken name;
        name.kind = TokenKind::WordToken;
        name.text = name.raw = "base";
        name.value = std::nan("");
        name.space_before = true;
        name.at = w.at;
        name.begin = name.end = w.begin;
        out.push_back(std::move(name));
        QuestionToken number = w;
        number.kind = TokenKind::NumberToken;
        number.text = number.raw = std::to_string(base);
        number.value = static_cast<double>(base);
        number.space_before = true;
        out.push_back(std::move(number));
        rewritten = true;
    };
    std::vector<bool> dropped(core.size(), false);
    for (size_t i = 0; i < core.size(); ++i) {
        if (dropped[i]) continue;
        // "as a base 12 number", "as hex": the base a number is written in, said as documented
        // conversions say it, "in base 12".
        if (word(i, "as")) {
            size_t at = i + 1;
            if (word(at, "a") || word(at, "an")) ++at;
            const size_t number_at = base_word(at) ? at : base_number(at);
            const size_t after = number_at + 1;
            if (number_at && !digit_run(core[after < core.size() ? after : number_at]) ) {
                out.push_back(core[i]);
                out.back().text = out.back().raw = "in";
                for (size_t k = i + 1; k < at; ++k) dropped[k] = true;
                if (word(after, "number") || word(after, "numeral")) dropped[after] = true;
                rewritten = true;
                continue;
            }
        }
        // A base said before its number ("the binary number 1011", "base-8 number 30532", "hex
        // FF") goes after it, as "1011 base 2": the base of the value given.
        size_t at = i + word(i, "the");
        const long long before = base_word(at);
        const size_t number_at = before ? 0 : base_number(at);
        if (before || number_at) {
            size_t digits = (before ? at : number_at) + 1;
            if (word(digits, "number") || word(digits, "numeral")) ++digits;
            if (digits < core.size() && digit_run(core[digits])) {
                QuestionToken value = core[digits];
                value.space_before = core[i].space_before;
                out.push_back(std::move(value));
                if (before) numbered(core[at], before);
                else {
                    out.push_back(core[at]);
                    out.back().space_before = true;
                    out.push_back(core[number_at]);
                }
                rewritten = true;
                i = digits;
                continue;
            }
        }
        const QuestionToken& w = core[i];
        // "into base 10" as "to base 10": the documented conversions write either.
        if (word(i, "into") && (base_word(i + 1) || base_number(i + 1))) {
            out.push_back(w);
            out.back().text = out.back().raw = "to";
            rewritten = true;
            continue;
        }
        const long long base = base_word(i);
        const bool after_digits = i > 0 && digit_run(core[i - 1]);
        const bool bracketed = i > 1 && punct(i - 1, "(") && digit_run(core[i - 2]) && punct(i + 1, ")");
        if (base == 0 || !((i > 0 && placing(i - 1)) || after_digits || bracketed)) {
            out.push_back(w);
            continue;
        }
        numbered(w, base);
        out[out.size() - 2].space_before = w.space_before;
    }
    if (!rewritten && !asked_last && !worded) return std::nullopt;
    return out;
}

}  // namespace wy
