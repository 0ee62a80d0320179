// Values a later part takes back and writes anew (corrected_values.hpp).
#include "ask/choose/corrected_values.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "ask/choose/result_named_later.hpp"
#include "ask/word_classes.hpp"
#include "ask/words/correcting_words.hpp"

namespace wy {

namespace {

bool corrected_is_value(const QuestionToken& t) { return t.kind == TokenKind::NumberToken || t.kind == TokenKind::ListToken; }

// A mark that ends or sets off a part: it joins no value and reads nothing. A dash glued to what
// follows it ("-53") is a sign, no such mark.
bool corrected_is_separator(const QuestionTokens& t, size_t i) {
    static constexpr std::array<std::string_view, 10> kMarks = {",", ".", "!", "?", ":", ";", "-", "\u2013", "\u2014", "\u2026"};
    if (t[i].kind != TokenKind::PunctToken || std::find(kMarks.begin(), kMarks.end(), t[i].raw) == kMarks.end()) return false;
    const bool dash = t[i].raw == "-" || t[i].raw == "\u2013" || t[i].raw == "\u2014";
    return !dash || i + 1 >= t.size() || t[i + 1].space_before;
}

// A mark that ends a sentence, alone or doubled as typed ("?", ".", ".?", "?!").
bool corrected_ends_sentence(const QuestionToken& t) {
    return t.kind == TokenKind::PunctToken && !t.raw.empty() &&
           t.raw.find_first_not_of(".!?") == std::string::npos;
}

// A word of the part that takes back: "Sorry", "oops", "typo", "wait", "no", "I meant", "I mean", "make that".
bool corrected_takes_back(const QuestionTokens& t, size_t i) {
    if (t[i].kind != TokenKind::WordToken) return false;
    static constexpr std::array<std::string_view, 6> kAlso = {"i", "meant", "typo", "wait", "no", "oops"};
    // "or rather the 10th": the "or" takes back with the word after it.
    const bool or_rather = t[i].text == "or" && i + 1 < t.size() && t[i + 1].kind == TokenKind::WordToken && t[i + 1].text == "rather";
    // "make that 40": the word after "make" takes back with it.
    const bool made = i > 0 && (t[i].text == "that" || t[i].text == "it") && ask_makes_it_at(t, i - 1);
    return or_rather || made || ask_corrects_at(t, i) || std::find(kAlso.begin(), kAlso.end(), t[i].text) != kAlso.end();
}

}  // namespace

QuestionTokens ask_correction_brackets_cut(const QuestionTokens& tokens) {
    QuestionTokens out;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const QuestionToken& t = tokens[i];
        const bool bracket = t.kind == TokenKind::ListToken && t.raw.size() > 2 && t.raw.front() == '[' && t.raw.back() == ']';
        QuestionTokens inside;
        if (bracket) inside = ask_tokenize(std::string_view(t.raw).substr(1, t.raw.size() - 2));
        bool takes_back = false;
        for (size_t k = 0; k < inside.size() && !takes_back; ++k) takes_back = corrected_takes_back(inside, k);
        if (!takes_back) {
            if (!out.empty()) out.push_back(t);
            continue;
        }
        if (out.empty()) out.assign(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(i));
        // Each piece keeps its place in the question: its bytes past the bracket's own.
        const auto piece = [&](std::string raw, uint32_t begin, uint32_t end, bool space) {
            QuestionToken p = ask_tokenize(raw).front();
            p.at = t.at;
            p.begin = begin;
            p.end = end;
            p.space_before = space;
            return p;
        };
        out.push_back(piece("[", t.begin, t.begin + 1, t.space_before));
        for (const QuestionToken& k : inside) {
            QuestionToken p = k;
            p.at = t.at;
            p.begin = t.begin + 1 + k.begin;
            p.end = t.begin + 1 + k.end;
            out.push_back(std::move(p));
        }
        out.push_back(piece("]", t.end - 1, t.end, false));
    }
    return out;
}

std::optional<CorrectedValues> ask_with_values_corrected(const QuestionTokens& typed) {
    const QuestionTokens cut = ask_correction_brackets_cut(typed);
    const QuestionTokens& tokens = cut.empty() ? typed : cut;
    const std::optional<size_t> found = ask_values_corrected_at(tokens);
    if (!found) return std::nullopt;
    // The part that corrects opens at its first word that takes back and the marks before it
    // ("phi(35) - wait, phi(36)"; "Sorry, typo: I meant ..."), never inside the sentence that asks.
    const auto sets_off = [&](size_t k) {
        return corrected_is_separator(tokens, k) && tokens[k].raw != "?" && tokens[k].raw != "." && tokens[k].raw != "!";
    };
    size_t c = *found;
    // A part that opens with its bracket ("Is 91 prime? [oops, 97]") takes back from the word inside.
    if (c + 1 < tokens.size() && tokens[c].kind == TokenKind::PunctToken && (tokens[c].raw == "(" || tokens[c].raw == "[") &&
        corrected_takes_back(tokens, c + 1))
        ++c;
    while (c > 0 && (corrected_takes_back(tokens, c - 1) || sets_off(c - 1))) --c;
    // A word that declines before it ("Don't wait, 53.", "Not sorry, 53.") takes nothing back.
    if (c == 0 || ask_declines_at(tokens, c - 1)) return std::nullopt;
    // A correction in brackets ("Lucas number 15 [sorry: 16]") is set off by them as by a comma:
    // it ends where its bracket closes.
    std::string_view closing;
    const bool bracketed = tokens[c - 1].kind == TokenKind::PunctToken && (tokens[c - 1].raw == "(" || tokens[c - 1].raw == "[");
    if (bracketed) {
        closing = tokens[c - 1].raw == "(" ? ")" : "]";
        if (c == 1) return std::nullopt;
    }
    // A value with what is glued to it ("10th", "12th"): the unit a correction replaces whole.
    const auto unit_end = [&](size_t i, size_t limit) {
        size_t e = i + 1;
        while (e < limit && !tokens[e].space_before && tokens[e].kind == TokenKind::WordToken) ++e;
        return e;
    };
    // `named`: the values the correction says it takes back ("I meant 67 instead of 65").
    std::vector<std::pair<size_t, size_t>> taken, given, named;
    bool naming_taken = false;
    for (size_t i = 0; i < c;)
        if (corrected_is_value(tokens[i])) {
            taken.emplace_back(i, unit_end(i, c));
            i = taken.back().second;
        } else {
            ++i;
        }
    CorrectedValues out;
    out.question = cut;
    // The correction ends with the sentence that writes its values; what follows is read with the
    // part that asks ("... Oops, I meant 53. Thanks!").
    size_t last = c;
    for (; last < tokens.size(); ++last) {
        const QuestionToken& t = tokens[last];
        // "Make that 40!": a "!" glued to the value written anew may be its factorial as well as the
        // sentence's end; which value it writes is not plain.
        // So does one set apart by a blank or a spacing command ("C(10, 4)\\,!"), which the part that
        // asks reads as a factorial too.
        if (!given.empty() && given.back().second == last && t.kind == TokenKind::PunctToken && t.raw.front() == '!')
            return std::nullopt;
        if (!given.empty() && corrected_ends_sentence(t)) {
            out.claims.push_back({last++, ClaimRole::End, SIZE_MAX});
            break;
        }
        if (!closing.empty() && t.kind == TokenKind::PunctToken && t.raw == closing) {
            if (given.empty()) return std::nullopt;
            out.claims.push_back({last++, ClaimRole::End, SIZE_MAX});
            closing = {};
            break;
        }
        if (corrected_is_value(t)) {
            auto& into = naming_taken ? named : given;
            into.emplace_back(last, unit_end(last, tokens.size()));
            last = into.back().second - 1;
            continue;
        }
        // "instead of", "rather than" after the values written anew: the values after them are the
        // ones taken back, named, each written again as it stands in the part that asks.
        if (!given.empty() && !naming_taken && ask_sets_apart_at(tokens, last)) {
            naming_taken = true;
            out.claims.push_back({last, ClaimRole::Asking, SIZE_MAX});
            out.claims.push_back({++last, ClaimRole::Asking, SIZE_MAX});
            continue;
        }
        // A word or mark the part that asks writes as well: the correction says it again.
        size_t again = SIZE_MAX;
        for (size_t k = 0; k < c && again == SIZE_MAX; ++k)
            if (!corrected_is_value(tokens[k]) && tokens[k].kind == t.kind && tokens[k].text == t.text) again = k;
        if (corrected_takes_back(tokens, last))
            out.claims.push_back({last, ClaimRole::Asking, SIZE_MAX});
        else if (again != SIZE_MAX)
            out.claims.push_back({last, ClaimRole::Unclaimed, again});
        else if (corrected_is_separator(tokens, last))
            out.claims.push_back({last, ClaimRole::End, SIZE_MAX});
        else
            return std::nullopt;  // a word of its own: the correction says more than which values
    }
    // Values the correction names as taken back are those it replaces, each written once in the
    // part that asks; the names claim what they name, taken back.
    if (naming_taken) {
        if (named.size() != given.size()) return std::nullopt;
        const auto same_unit = [&](std::pair<size_t, size_t> a, std::pair<size_t, size_t> b) {
            if (a.second - a.first != b.second - b.first) return false;
            for (size_t k = 0; k < a.second - a.first; ++k)
                if (tokens[a.first + k].raw != tokens[b.first + k].raw) return false;
            return true;
        };
        std::vector<std::pair<std::pair<size_t, size_t>, std::pair<size_t, size_t>>> pairs;
        for (size_t j = 0; j < named.size(); ++j) {
            const auto n = static_cast<size_t>(std::count_if(taken.begin(), taken.end(), [&](auto u) { return same_unit(u, named[j]); }));
            if (n != 1) return std::nullopt;
            const auto u = *std::find_if(taken.begin(), taken.end(), [&](auto x) { return same_unit(x, named[j]); });
            if (std::any_of(pairs.begin(), pairs.end(), [&](const auto& p) { return p.first == u; })) return std::nullopt;
            pairs.emplace_back(u, given[j]);
            for (size_t k = named[j].first; k < named[j].second; ++k) out.claims.push_back({k, ClaimRole::Replaced, SIZE_MAX});
        }
        std::sort(pairs.begin(), pairs.end());
        taken.clear();
        given.clear();
        for (const auto& [u, g] : pairs) {
            taken.push_back(u);
            given.push_back(g);
        }
    }
    // Which value each written one replaces is plain only where they are as many, each of its kind
    // and with as many marks glued to it.
    if (taken.empty() || taken.size() != given.size()) return std::nullopt;
    // A number written with words of its own ("97 thousand", "0x100", "fifty-one") and one written in
    // bare digits say no plain replacement: the words may be kept ("101 thousand") or dropped with it.
    const auto worded = [](const QuestionToken& t) {
        return t.kind == TokenKind::NumberToken && !t.raw.empty() && std::isdigit(static_cast<unsigned char>(t.raw.front())) &&
               (t.end - t.begin != t.raw.size() ||
                std::any_of(t.raw.begin(), t.raw.end(), [](char ch) { return std::isalpha(static_cast<unsigned char>(ch)) != 0; }));
    };
    for (size_t j = 0; j < taken.size(); ++j)
        if (tokens[taken[j].first].kind != tokens[given[j].first].kind ||
            taken[j].second - taken[j].first != given[j].second - given[j].first ||
            worded(tokens[taken[j].first]) != worded(tokens[given[j].first]))
            return std::nullopt;
    if (!closing.empty()) return std::nullopt;  // a bracket the correction opens and never closes
    // Marks that set the correction off close no sentence of the part that asks.
    size_t end = c;
    if (bracketed) out.claims.push_back({--end, ClaimRole::End, SIZE_MAX});
    while (end > 0 && sets_off(end - 1)) out.claims.push_back({--end, ClaimRole::End, SIZE_MAX});
    if (end == 0 || taken.back().second > end) return std::nullopt;
    bool changed = false;
    for (size_t i = 0; i < end;) {
        const auto unit = std::find_if(taken.begin(), taken.end(), [&](const auto& u) { return u.first == i; });
        if (unit == taken.end()) {
            out.tokens.push_back(tokens[i++]);
            continue;
        }
        const auto [from, to] = given[static_cast<size_t>(unit - taken.begin())];
        bool same = true;
        for (size_t k = 0; k < to - from; ++k) same = same && tokens[i + k].raw == tokens[from + k].raw;
        // A value written again as it was stays where it was, and the correction's copy repeats it.
        if (same) {
            for (size_t k = 0; k < to - from; ++k) out.claims.push_back({from + k, ClaimRole::Unclaimed, i + k});
            for (size_t k = i; k < unit->second; ++k) out.tokens.push_back(tokens[k]);
        } else {
            changed = true;
            for (size_t k = from; k < to; ++k) {
                out.tokens.push_back(tokens[k]);
                if (k == from) out.tokens.back().space_before = tokens[i].space_before;
            }
            for (size_t k = i; k < unit->second; ++k) out.claims.push_back({k, ClaimRole::Replaced, SIZE_MAX});
        }
        i = unit->second;
    }
    if (!changed) return std::nullopt;
    // What follows is a word beside the question ("Thanks!"); one that writes a value of its own
    // ("... I meant 53. And 59?") asks more than the correction says, and one that takes back again
    // ("4 (sorry, 9)-digit strings edit: make that phi") may take back what the correction stands on.
    if (std::any_of(tokens.begin() + static_cast<std::ptrdiff_t>(last), tokens.end(), corrected_is_value)) return std::nullopt;
    for (size_t k = last; k < tokens.size(); ++k)
        if (ask_corrects_at(tokens, k)) return std::nullopt;
    out.tokens.insert(out.tokens.end(), tokens.begin() + static_cast<std::ptrdiff_t>(last), tokens.end());
    out.after = last;
    return out;
}

std::optional<CorrectionTakenBack> ask_correction_taken_back(const QuestionTokens& tokens) {
    const WordClass& retracting = ask_word_class("retracting_words");
    const auto sentence_end = [&](size_t k) {
        return tokens[k].kind == TokenKind::PunctToken && (tokens[k].raw == "." || tokens[k].raw == "?" || tokens[k].raw == "!");
    };
    // The words that take the correction back end the question: nothing but marks after them.
    size_t back = tokens.size();
    while (back > 0 && tokens[back - 1].kind == TokenKind::PunctToken) --back;
    size_t taken_back = SIZE_MAX;
    for (size_t j = 0; j < back && taken_back == SIZE_MAX; ++j)
        if (tokens[j].kind == TokenKind::WordToken && j + retracting.at(tokens, j, back) == back && retracting.at(tokens, j, back) > 0)
            taken_back = j;
    if (taken_back == SIZE_MAX) return std::nullopt;
    // The correction opens a sentence after the one that asks, and is made before the words taking it back.
    for (size_t i = 1; i < taken_back; ++i) {
        if (!sentence_end(i - 1) || !corrected_takes_back(tokens, i)) continue;
        // A word that declines before it takes nothing back.
        if (ask_declines_at(tokens, i - 1)) return std::nullopt;
        CorrectionTakenBack out;
        out.tokens.assign(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(i));
        out.first = i;
        return out;
    }
    return std::nullopt;
}

void ask_claim_corrected_values(JsonValue& reply, const QuestionTokens& typed, const CorrectedValues& corrected) {
    const QuestionTokens& tokens = corrected.question.empty() ? typed : corrected.question;
    const std::optional<JsonValue> read = ask_reply_account(reply);
    if (!read || !read->is_array()) return;
    JsonValue spans = *read;
    for (const CorrectedValues::Claim& claim : corrected.claims) {
        const QuestionToken& t = tokens[claim.token];
        if (t.end <= t.begin) continue;
        JsonValue span = JsonValue::object();
        if (claim.repeats != SIZE_MAX) {
            const JsonValue* said = ask_account_span_holding(*read, tokens[claim.repeats]);
            if (!said) continue;  // the reading claimed nothing of the word repeated: nor of its repetition
            span.set("role", *said->find("role"));
            if (const JsonValue* input = said->find("input")) span.set("input", *input);
        } else {
            span.set("role", JsonValue::string(std::string(ask_claim_role_name(claim.role))));
        }
        span.set("begin", JsonValue::number(static_cast<int64_t>(t.begin)));
        span.set("end", JsonValue::number(static_cast<int64_t>(t.end)));
        spans.push_back(std::move(span));
    }
    reply.set("account", std::move(spans));
}

}  // namespace wy
