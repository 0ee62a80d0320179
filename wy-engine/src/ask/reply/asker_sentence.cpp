// Answering beside a sentence of the asker's own that holds a number.
#include "ask/reply/asker_sentence.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "ask/asked_phrase.hpp"
#include "ask/parts/context_asides.hpp"
#include "ask/parts/left_aside.hpp"
#include "ask/reply/retyped_reply.hpp"
#include "ask/reply_outcome.hpp"
#include "ask/words/correcting_words.hpp"

namespace wy {

namespace {

bool asker_opening(const QuestionToken& t) {
    static constexpr std::array<std::string_view, 9> kAsker = {"i", "im", "ive", "id", "ill", "my", "me", "we", "our"};
    return t.kind == TokenKind::WordToken && ask_in_list(kAsker, ask_without_apostrophes(t.text));
}

// A word that may refer back to something said before it.
bool refers_back(const QuestionToken& t) {
    static constexpr std::array<std::string_view, 14> kReferring = {"it",    "its",  "itself", "that", "this", "these", "those",
                                                                   "them",  "they", "their",  "he",   "she",  "his",   "her"};
    return t.kind == TokenKind::WordToken && ask_in_list(kReferring, ask_without_apostrophes(t.text));
}

QuestionTokens renumbered(QuestionTokens tokens) {
    for (size_t i = 0; i < tokens.size(); ++i) tokens[i].at = static_cast<uint16_t>(i);
    if (!tokens.empty()) tokens.front().space_before = true;
    return tokens;
}

}  // namespace

namespace {

// Whether the asker's sentence [first, end) holds a number and asks nothing: no list, no mark
// but a comma or an apostrophe, no question verb, nothing taken back.
bool asker_sentence_with_number(const QuestionTokens& t, size_t first, size_t end) {
    bool number = false;
    for (size_t k = first; k < end; ++k) {
        if (t[k].kind == TokenKind::ListToken) return false;
        if (t[k].kind == TokenKind::PunctToken && t[k].raw != "," && t[k].raw != "'" && t[k].raw != "\u2019") return false;
        if (t[k].kind == TokenKind::WordToken && ask_in_list(QUESTION_VERBS, t[k].text)) return false;
        // "I meant 53.": a value written to take one back is meant for the question, wherever it stands.
        if (ask_corrects_at(t, k)) return false;
        number = number || t[k].kind == TokenKind::NumberToken;
    }
    return number;
}

// Whether the sentence [first, end) of `t`, without its numbers, is set aside as speaking only of
// the asker.
bool asker_sentence_aside(const ModelPack& pack, const AskIndex& index, const QuestionTokens& t, size_t first, size_t end) {
    QuestionTokens words;
    for (size_t k = 0; k < t.size(); ++k)
        if (k < first || k >= end || t[k].kind != TokenKind::NumberToken) words.push_back(t[k]);
    const size_t sentence_end = end - static_cast<size_t>(std::count_if(t.begin() + static_cast<std::ptrdiff_t>(first),
                                                                         t.begin() + static_cast<std::ptrdiff_t>(end),
                                                                         [](const QuestionToken& k) { return k.kind == TokenKind::NumberToken; }));
    words = renumbered(std::move(words));
    const std::optional<ContextAsides> asides = ask_context_asides(pack, index, words);
    return asides && std::any_of(asides->parts.begin(), asides->parts.end(), [&](const auto& part) {
               return part.first.first <= first && part.first.last >= sentence_end;
           });
}

// "Is 97 prime? My lucky number is 11.": the asker's sentence after the question, which answers
// on its own; the sentence says nothing of it ("it", "that") and is left aside whole.
std::optional<Replied> beside_closing_asker_sentence(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index,
                                                     const QuestionTokens& t) {
    size_t end = t.size();  // the closing sentence's end mark, where it has one
    if (end > 0 && t[end - 1].kind == TokenKind::PunctToken && (t[end - 1].raw == "." || t[end - 1].raw == "!")) --end;
    size_t first = end;
    while (first > 0 && !(t[first - 1].kind == TokenKind::PunctToken &&
                          (t[first - 1].raw == "." || t[first - 1].raw == "!" || t[first - 1].raw == "?")))
        --first;
    if (first < 2 || first >= end || !asker_opening(t[first]) || !asker_sentence_with_number(t, first, end)) return std::nullopt;
    if (std::any_of(t.begin() + static_cast<std::ptrdiff_t>(first), t.begin() + static_cast<std::ptrdiff_t>(end), refers_back))
        return std::nullopt;
    if (!asker_sentence_aside(pack, *index, t, first, end)) return std::nullopt;
    const QuestionTokens asked(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(first));
    Replied answered = ask_reply_to_tokens(pack, index, asked);
    if (ask_reply_text(answered.reply, "outcome") != SOLVED) return std::nullopt;
    // "Is 51 prime? My teacher wrote 53.": a number a verb of saying or writing reports may be someone's
    // answer to a question whose result is a number; beside a result that is no number it can only be
    // another value for the question, which is not a remark of the asker's.
    static constexpr std::array<std::string_view, 16> kReporting = {"wrote", "writes", "write", "said", "says", "say", "used", "uses",
                                                                   "gave", "gives", "typed", "entered", "got", "gets", "put", "puts"};
    const bool reports = std::any_of(t.begin() + static_cast<std::ptrdiff_t>(first), t.begin() + static_cast<std::ptrdiff_t>(end),
                                     [](const QuestionToken& k) { return k.kind == TokenKind::WordToken && ask_in_list(kReporting, k.text); });
    if (reports) {
        const Procedure* p = ask_replied_procedure(pack, answered.reply);
        const JsonValue* answer = answered.reply.find("answer");
        const JsonValue* solved_for = answer ? answer->find("solved_for") : nullptr;
        if (!p || !solved_for || !solved_for->is_string()) return std::nullopt;
        const auto out = std::find_if(p->outputs.begin(), p->outputs.end(), [&](const OutputDecl& o) { return o.symbol == solved_for->as_string(); });
        if (out == p->outputs.end() || out->kind != "number") return std::nullopt;
    }
    answered.left_aside.texts.push_back(ask_typed_part(t, first, t.size()));
    answered.left_aside.add_span(t, first, t.size());
    return answered;
}

}  // namespace

std::optional<Replied> ask_reply_beside_asker_sentence(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index,
                                                       const QuestionTokens& t) {
    if (t.size() < 4) return std::nullopt;
    if (!asker_opening(t[0])) return beside_closing_asker_sentence(pack, index, t);
    size_t end = 0;  // the sentence's closing mark
    while (end < t.size() && !(t[end].kind == TokenKind::PunctToken && (t[end].raw == "." || t[end].raw == "!" || t[end].raw == "?")))
        ++end;
    if (end + 2 >= t.size() || t[end].raw == "?") return std::nullopt;
    bool number = false;
    for (size_t k = 0; k < end; ++k) {
        if (t[k].kind == TokenKind::ListToken) return std::nullopt;
        if (t[k].kind == TokenKind::PunctToken && t[k].raw != "," && t[k].raw != "'" && t[k].raw != "\u2019") return std::nullopt;
        if (t[k].kind == TokenKind::WordToken && ask_in_list(QUESTION_VERBS, t[k].text)) return std::nullopt;
        // "I meant 53.": a value written to take one back is meant for the question, wherever it stands.
        if (ask_corrects_at(t, k)) return std::nullopt;
        number = number || t[k].kind == TokenKind::NumberToken;
    }
    if (!number) return std::nullopt;
    const QuestionTokens rest = renumbered(QuestionTokens(t.begin() + static_cast<std::ptrdiff_t>(end + 1), t.end()));
    if (std::any_of(rest.begin(), rest.end(), refers_back)) return std::nullopt;
    // The sentence without its numbers speaks only of the asker: the question's reader sets it aside whole.
    QuestionTokens words;
    for (size_t k = 0; k < t.size(); ++k)
        if (k > end || t[k].kind != TokenKind::NumberToken) words.push_back(t[k]);
    words = renumbered(std::move(words));
    const size_t sentence = end - static_cast<size_t>(std::count_if(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(end),
                                                                      [](const QuestionToken& k) { return k.kind == TokenKind::NumberToken; }));
    const std::optional<ContextAsides> asides = ask_context_asides(pack, *index, words);
    if (!asides) return std::nullopt;
    const bool aside = std::any_of(asides->parts.begin(), asides->parts.end(), [&](const auto& part) {
        return part.first.first == 0 && part.first.last >= sentence;
    });
    if (!aside) return std::nullopt;
    Replied answered = ask_reply_to_tokens(pack, index, rest);
    if (ask_reply_text(answered.reply, "outcome") != SOLVED) return std::nullopt;
    answered.left_aside.texts.insert(answered.left_aside.texts.begin(), ask_typed_part(t, 0, end + 1));
    answered.left_aside.add_span(t, 0, end + 1);
    return answered;
}

}  // namespace wy
