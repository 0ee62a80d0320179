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

std::optional<Replied> ask_reply_beside_asker_sentence(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index,
                                                       const QuestionTokens& t) {
    if (t.size() < 4 || !asker_opening(t[0])) return std::nullopt;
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
