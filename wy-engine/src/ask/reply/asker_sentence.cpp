// Answering beside a sentence of the asker's own that holds a number.
#include "ask/reply/asker_sentence.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "ask/answer_of_use.hpp"
#include "ask/asked_phrase.hpp"
#include "ask/parts/context_asides.hpp"
#include "ask/parts/context_part.hpp"
#include "ask/parts/left_aside.hpp"
#include "ask/word_classes.hpp"
#include "ask/words/harmless_words.hpp"
#include "ask/words/asker_words.hpp"
#include "ask/words/meaning_words.hpp"
#include "ask/parts/person_names.hpp"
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

// A currency sign glued to the number after it ("$12", "€5"): a price, one value with its number.
bool currency_of_number(const QuestionTokens& t, size_t k) {
    return t[k].kind == TokenKind::PunctToken && (t[k].raw == "$" || t[k].raw == "\u20AC" || t[k].raw == "\u00A3") &&
           k + 1 < t.size() && t[k + 1].kind == TokenKind::NumberToken && !t[k + 1].space_before;
}

// Whether the asker's sentence [first, end) holds a number and asks nothing: no list, no mark
// but a comma, an apostrophe or a price's sign, no question verb, nothing taken back.
bool asker_sentence_with_number(const QuestionTokens& t, size_t first, size_t end) {
    bool number = false;
    for (size_t k = first; k < end; ++k) {
        if (t[k].kind == TokenKind::ListToken) return false;
        if (t[k].kind == TokenKind::PunctToken && t[k].raw != "," && t[k].raw != "'" && t[k].raw != "\u2019" &&
            !currency_of_number(t, k))
            return false;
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
    Replied answered = [&] {
        const AskAnswerOfUse only_an_answer;  // a reading that asks is dropped unmade
        return ask_reply_to_tokens(pack, index, asked);
    }();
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
    // The sentences before the question's own, each closed by a stop or "!", that hold a number
    // and ask nothing: a story's ages, times, prices and years ("I'm 34, back at college since
    // 2019. Priya paid $12 for the book. What is phi(36)?").
    const auto closing = [&](size_t k) {
        return t[k].kind == TokenKind::PunctToken && (t[k].raw == "." || t[k].raw == "!" || t[k].raw == "?");
    };
    // A sentence a person's telling opens: the asker ("I", "my", "we"), a person named, a word of the
    // asker's world or of the exchange ("Hi all, ...", "Yesterday ...", "Quick one from Hugo, ..."),
    // one word of grammar before the asker or a name ("So Marco and I ..."), or the question's history. Never a request
    // ("Keep it under 100.", "Use 13 instead."), whose words without the number may read as the
    // exchange's.
    const std::shared_ptr<const MeaningWords> meaning = ask_meaning_words(pack);
    const auto teller = [&](size_t k) {
        if (k >= t.size() || t[k].kind != TokenKind::WordToken) return false;
        if (asker_opening(t[k]) || ask_is_person_name(*index, *meaning, t, k)) return true;
        const std::string w = ask_without_apostrophes(t[k].text);
        return ask_asker_word_class(w) != AskerWord::None || ask_is_harmless_word(w);
    };
    // The question itself telling where it comes from ("This is from exercise 4.12 in my old book.",
    // "It's from my 2019 exam."): what the reader judges of the question's history.
    const auto history = [&](size_t k) {
        static constexpr std::array<std::string_view, 3> kQuestion = {"this", "it", "that"};
        static constexpr std::array<std::string_view, 3> kIs = {"is", "was", "s"};
        if (t[k].kind != TokenKind::WordToken) return false;
        const std::string w = ask_without_apostrophes(t[k].text);
        // "from" a source named in words: "from 100" may start a range.
        const auto source = [&](size_t f) {
            return f + 1 < t.size() && t[f].text == "from" && t[f + 1].kind == TokenKind::WordToken;
        };
        if (w == "its" || w == "thats") return source(k + 1);
        return ask_in_list(kQuestion, w) && k + 1 < t.size() && ask_in_list(kIs, t[k + 1].text) && source(k + 2);
    };
    const auto story_opening = [&](size_t k) {
        return teller(k) || history(k) || (t[k].kind == TokenKind::WordToken && ask_is_stop_word(t[k].text) && teller(k + 1));
    };
    std::vector<std::pair<size_t, size_t>> held;  // [first, end): the sentence with its closing mark
    for (size_t first = 0; first < t.size();) {
        size_t end = first;
        while (end < t.size() && !closing(end)) ++end;
        if (end + 2 >= t.size() || t[end].raw == "?") break;  // the question's own sentence, or the last one
        // A number written in words ("Half a hundred people asked") is one token for several words: the
        // sentence could not be left aside as typed.
        const bool rewritten = std::any_of(t.begin() + static_cast<std::ptrdiff_t>(first), t.begin() + static_cast<std::ptrdiff_t>(end),
                                           [](const QuestionToken& k) {
                                               return k.kind == TokenKind::NumberToken && k.end - k.begin != k.raw.size();
                                           });
        // A number a word beside it bears on ("Keep it under 100.", "Use 13 instead.") is meant for the
        // question: taking the number away would leave that word bearing on nothing.
        const auto borne_on = [&](size_t k) {
            if (t[k].kind != TokenKind::WordToken) return false;
            const std::string w = ask_without_apostrophes(t[k].text);
            // A bound written as a preposition ("under 100", "within 5") bears on its number too.
            static constexpr std::array<std::string_view, 6> kBounds = {"under", "over", "within", "till", "until", "upto"};
            return (ask_bears_on_value(w) && !ask_word_class("quantity_words").has(w)) ||  // "the number 7" names it only
                   ask_in_list(kBounds, w);
        };
        bool bears = false;
        for (size_t k = first; k < end && !bears; ++k)
            bears = t[k].kind == TokenKind::NumberToken && ((k > first && borne_on(k - 1)) || (k + 1 < end && borne_on(k + 1)));
        if (end > first && !rewritten && !bears && story_opening(first) && asker_sentence_with_number(t, first, end))
            held.emplace_back(first, end + 1);
        // A sentence that holds a value and is none of these is the question's: the story is before it.
        else if (std::any_of(t.begin() + static_cast<std::ptrdiff_t>(first), t.begin() + static_cast<std::ptrdiff_t>(end),
                             [](const QuestionToken& k) {
                                 return k.kind == TokenKind::NumberToken || k.kind == TokenKind::ListToken ||
                                        (k.kind == TokenKind::WordToken && ask_in_list(QUESTION_VERBS, k.text));
                             }))
            break;
        first = end + 1;
    }
    if (held.empty()) return beside_closing_asker_sentence(pack, index, t);
    // Each held sentence without its numbers (and their prices' signs) must speak only of the asker
    // or of people of the asker's world: the question's reader sets it aside whole.
    const auto in_held = [&](size_t k) {
        return std::any_of(held.begin(), held.end(), [&](const auto& h) { return k >= h.first && k < h.second; });
    };
    QuestionTokens words;
    std::vector<size_t> at_word(t.size() + 1, 0);  // where token k stands among `words`
    for (size_t k = 0; k < t.size(); ++k) {
        at_word[k] = words.size();
        const bool number = t[k].kind == TokenKind::NumberToken || currency_of_number(t, k);
        if (!(in_held(k) && number)) words.push_back(t[k]);
    }
    at_word[t.size()] = words.size();
    words = renumbered(std::move(words));
    const std::optional<ContextAsides> asides = ask_context_asides(pack, *index, words);
    if (!asides) return beside_closing_asker_sentence(pack, index, t);
    std::erase_if(held, [&](const auto& h) {
        const size_t b = at_word[h.first], e = at_word[h.second - 1];  // the words before the closing mark
        return !std::any_of(asides->parts.begin(), asides->parts.end(),
                            [&](const auto& part) { return part.first.first <= b && part.first.last >= e; });
    });
    if (held.empty()) return beside_closing_asker_sentence(pack, index, t);
    // The question read without the first held sentences, one more each time, the fewest first: the
    // first reading that answers stands, where no word of what it reads refers back to them.
    for (size_t n = 1; n <= held.size(); ++n) {
        QuestionTokens rest;
        for (size_t k = 0; k < t.size(); ++k)
            if (!std::any_of(held.begin(), held.begin() + static_cast<std::ptrdiff_t>(n),
                             [&](const auto& h) { return k >= h.first && k < h.second; }))
                rest.push_back(t[k]);
        rest = renumbered(std::move(rest));
        Replied answered = [&] {
            const AskAnswerOfUse only_an_answer;  // a reading that asks is dropped unmade
            return ask_reply_to_tokens(pack, index, rest);
        }();
        if (ask_reply_text(answered.reply, "outcome") != SOLVED) continue;
        // A word that may refer back ("it", "that", "them") in what the reading read, after the
        // first sentence left out; in a part the reading left aside it speaks of that part's own.
        const uint32_t after = t[held.front().first].begin;
        const bool refers = std::any_of(rest.begin(), rest.end(), [&](const QuestionToken& k) {
            if (k.begin < after || !refers_back(k)) return false;
            return !std::any_of(answered.left_aside.spans.begin(), answered.left_aside.spans.end(),
                                [&](const auto& s) { return k.begin >= s.first && k.end <= s.second; });
        });
        if (refers) return std::nullopt;
        for (size_t h = n; h-- > 0;) {
            answered.left_aside.texts.insert(answered.left_aside.texts.begin(), ask_typed_part(t, held[h].first, held[h].second));
            answered.left_aside.add_span(t, held[h].first, held[h].second);
        }
        return answered;
    }
    return std::nullopt;
}

}  // namespace wy
