// Choosing among the readings of the word path: order, negating words, the
// preference for complete formula readings, the debug trace, and the reply:
// OUT_OF_SCOPE, the best reading's NEEDS_INPUT, an answer, or AMBIGUOUS.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "ask/ask.hpp"
#include "ask/asked_phrase.hpp"
#include "ask/bound_words.hpp"
#include "ask/question_account.hpp"
#include "text/utf8.hpp"

namespace wy {

// Narrows the candidate readings of one question down to a single JSON reply. ask_choose_reading
// works on its own copy of the readings: it orders them, adds doubts and accounts for unread words
// in place, drops those a relation reading outranks, and only then picks out the complete ones.
// The steps lean on that order, since completeness is asked afresh after each change and pointers
// into the list are taken once nothing more is erased. The winner is settled by comparing scores
// scaled by ratios, so a close contest ends in a request to choose, not an answer.
const std::array<std::string_view, 27> ASK_NEGATION_WORDS = {
    "no", "not", "nor", "cant", "dont", "isnt", "wont", "omit", "never", "arent", "except", "ignore",
    "rather", "cannot", "doesnt", "without", "neither", "instead", "neglect", "ignoring", "shouldnt",
    "omitting", "excluding", "clockwise", "neglecting", "anticlockwise", "counterclockwise",
};

namespace {

std::string join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? std::string(separator) : "") + parts[i];
    return out;
}

// Highest score first. Equal scores fall back to the key in ascending order, so a tie does not
// depend on the order in which the readings were found.
void sort_readings(std::vector<Reading>& readings) {
    std::stable_sort(readings.begin(), readings.end(), [](const Reading& a, const Reading& b) {
        if (a.score != b.score) return a.score > b.score;
        return a.key < b.key;
    });
}

// "don't care" names a kind of row of a Boolean function; it negates nothing.
bool dont_care(const std::vector<std::string>& pieces, size_t i) {
    return pieces[i] == "dont" && i + 1 < pieces.size() && (pieces[i + 1] == "care" || pieces[i + 1] == "cares");
}

// "not exceeding 19", "no more than 5": the negation is a word of the bound
// written before the number, which the readings read (or leave over) as a bound.
bool opens_a_bound(const QuestionTokens& tokens, size_t p) {
    // Only the first number within six tokens after p is tried; if its bound does not cover p, a
    // later number is not looked at.
    for (size_t q = p + 1; q < tokens.size() && q <= p + 6; ++q)
        if (tokens[q].kind == TokenKind::NumberToken) {
            std::optional<WrittenBound> bound = ask_written_bound(tokens, q);
            // The range is half open, and p must lie inside it: a negation that merely stands near
            // a bound still counts as a negation.
            return bound && bound->first <= p && p < bound->last;
        }
    return false;
}

void doubt_negation(std::vector<Reading>& readings, const QuestionTokens& tokens) {
    for (size_t p = 0; p < tokens.size(); ++p) {
        // Each token is split by itself, so that a piece keeps its position p for the bound test
        // and for the look at the next token.
        const std::vector<std::string> pieces = ask_word_pieces(QuestionTokens{tokens[p]});
        for (size_t i = 0; i < pieces.size(); ++i) {
            const std::string& piece = pieces[i];
            // "dont" and "care" may be pieces of one token or two neighbouring tokens; the second
            // case is tried only when "dont" is the last piece, and needs the next token's text to
            // be exactly "care" or "cares".
            const bool care = piece == "dont" && (i + 1 < pieces.size() ? dont_care(pieces, i)
                                                                       : p + 1 < tokens.size() &&
                                                                             dont_care({piece, tokens[p + 1].text}, 0));
            if (!ask_in_list(ASK_NEGATION_WORDS, piece) || care || opens_a_bound(tokens, p)) continue;
            // The same doubt goes to every reading and no score changes, so the order sorted
            // earlier still holds. The first such word is enough, and the scan ends there.
            for (Reading& r : readings)
                r.doubt.push_back("the word '" + piece + "' changes the meaning in a way this reader does not read");
            return;
        }
    }
}

// One complete relation reading removes every reading that is no relation, even a higher scoring
// one; incomplete relation readings stay. Without a complete one the list is left as it was.
void keep_relation_readings(const ModelPack& pack, std::vector<Reading>& readings) {
    if (pack.relations.empty()) return;
    auto is_relation = [&](const Reading& r) { return pack_find_procedure(pack.relations, r.key) != nullptr; };
    for (const Reading& r : readings)
        if (r.complete() && is_relation(r)) {
            // The erase invalidates the iterators of the loop around it, so the return must follow
            // at once.
            std::erase_if(readings, [&](const Reading& x) { return !is_relation(x); });
            return;
        }
}

// A Debug-style quoted text: quote, backslash and control characters escaped.
std::string quoted(std::string_view s) {
    std::string out = "\"";
    for (size_t pos = 0; pos < s.size();) {
        // Decoding moves pos past the character; the loop has no step of its own.
        char32_t c = utf8_decode_at(s, pos);
        switch (c) {
            case U'"': out += "\\\""; break;
            case U'\\': out += "\\\\"; break;
            case U'\n': out += "\\n"; break;
            case U'\r': out += "\\r"; break;
            case U'\t': out += "\\t"; break;
            default:
                if (c < 0x20 || (c >= 0x7F && c < 0xA0)) {
                    char buf[16];
                    std::snprintf(buf, sizeof buf, "\\u{%x}", static_cast<unsigned>(c));
                    out += buf;
                } else {
                    utf8_append(out, c);
                }
        }
    }
    return out + "\"";
}

std::string quoted_list(const std::vector<std::string>& texts) {
    std::string out = "[";
    for (size_t i = 0; i < texts.size(); ++i) out += (i ? ", " : "") + quoted(texts[i]);
    return out + "]";
}

void debug_trace(const std::vector<Reading>& readings) {
    const char* flag = std::getenv("WY_ASK_DEBUG");
    // Only the exact value "1" turns the trace on. It goes to stderr and leaves the reply alone.
    if (!flag || std::string_view(flag) != "1") return;
    for (size_t i = 0; i < readings.size() && i < ASK_DEBUG_READINGS; ++i) std::fputs(ask_debug_line(readings[i]).c_str(), stderr);
}

// The folded head words of the meaning of the output a reading asks for.
std::optional<std::vector<std::string>> target_meaning_words(const ModelPack& pack, const Reading& r) {
    const Procedure* p = pack_find_procedure(pack.procedures, r.key);
    if (!p || !r.target) return std::nullopt;
    for (const OutputDecl& o : p->outputs) {
        if (o.symbol != *r.target) continue;
        QuestionTokens t = ask_tokenize(o.meaning);
        std::vector<std::string> head = ask_asked_phrase(t, 0, t.size()).head;
        // A meaning without head words counts as no meaning, so that two empty phrases are not
        // taken for a match.
        if (head.empty()) return std::nullopt;
        for (std::string& w : head) w = ask_fold_word(w);
        return head;
    }
    return std::nullopt;
}

bool same_quantity(const ModelPack& pack, const Reading& a, const Reading& b) {
    if (a.target && b.target) return *a.target == *b.target;
    std::optional<std::vector<std::string>> wa = target_meaning_words(pack, a);
    return wa && wa == target_meaning_words(pack, b);
}

// Works on a reply already built: the answer is taken out, while members such as the alternatives
// stay.
void make_ambiguous(JsonValue& reply, std::string message) {
    reply.set("outcome", JsonValue::string(std::string(AMBIGUOUS)));
    std::erase_if(reply.members(), [](const JsonValue::Member& m) { return m.first == "answer"; });
    reply.set("message", JsonValue::string(std::move(message)));
}

}  // namespace

std::string ask_debug_line(const Reading& r) {
    std::string key = r.key;
    // Pads the key to 40 characters, not bytes, so the columns line up: a key of 12 gets 28
    // spaces. A longer key is not cut.
    for (size_t n = ask_char_count(key); n < 40; ++n) key += ' ';
    char score[64];
    std::snprintf(score, sizeof score, "%7.3f", static_cast<double>(r.score));
    return key + " score " + score + " complete " + (r.complete() ? "true" : "false") + " needs " + quoted_list(r.needs) +
           " unread " + std::to_string(r.unread) + " doubt " + quoted_list(r.doubt) + " target " +
           (r.target ? "Some(" + quoted(*r.target) + ")" : std::string("None")) + "\n";
}

JsonValue ask_choose_reading(const ModelPack& pack, const AskIndex& index, std::vector<Reading> readings,
                             const std::vector<std::string>& notes, const std::vector<ScoredCapability>& scores,
                             const QuestionTokens& tokens) {
    sort_readings(readings);
    doubt_negation(readings, tokens);
    // A reading that leaves part of the question unread is no complete
    // reading, however well it scores: it must not be chosen over one that
    // reads it all. (An incomplete reading stays so; the one the reply is
    // made of is accounted for there.)
    const QuestionFacts question(tokens);
    for (Reading& r : readings)
        if (r.complete()) ask_account_for_question(pack, index, question, r);
    // Comes after the accounting, so that a relation reading which leaves words unread does not
    // push out the others.
    keep_relation_readings(pack, readings);
    debug_trace(readings);

    if (readings.empty()) {
        JsonValue reply = ask_reply_without_reading(
            OUT_OF_SCOPE, "No capability of this model reads this question" +
                              (notes.empty() ? std::string() : " (" + join(notes, "; ") + ")") +
                              ". Search the capabilities, or use a documented example.");
        std::vector<std::string> top;
        // Taken from the front of scores in the order given; each entry's capability is a position
        // in this same index.
        for (size_t i = 0; i < scores.size() && i < ASK_ALTERNATIVE_LIMIT; ++i)
            top.push_back(index.capabilities[scores[i].capability].key);
        reply.set("alternatives", ask_alternatives_json(pack, top));
        return reply;
    }

    // Keeps the sorted order, so complete[0] is the best complete reading. The pointers stay valid
    // because readings is not changed from here on.
    std::vector<const Reading*> complete;
    for (const Reading& r : readings)
        if (r.complete()) complete.push_back(&r);
    const Reading& best = readings[0];
    if (complete.empty()) {
        std::vector<std::string> keys;
        // Other readings of the best one's own capability are no alternative to it and are
        // skipped.
        for (const Reading& r : readings)
            if (r.key != best.key && keys.size() < ASK_ALTERNATIVE_LIMIT) keys.push_back(r.key);
        return ask_answer_reading(pack, index, question, best, "reader", ask_alternatives_json(pack, keys));
    }

    const Reading& first = *complete[0];
    std::vector<std::string> rival_keys;
    for (size_t i = 1; i < complete.size(); ++i) {
        const Reading& c = *complete[i];
        // A tie counts as rivalry: with a ratio of 1.25, say, a score of 8 rivals 10, since 8 *
        // 1.25 = 10. A reading asking for the same quantity is measured by a ratio of its own.
        if (c.score * ASK_RIVAL_RATIO >= first.score ||
            (same_quantity(pack, c, first) && c.score * ASK_SAME_QUANTITY_RATIO >= first.score))
            rival_keys.push_back(c.key);
    }
    if (!rival_keys.empty()) {
        std::vector<std::string> keys = {first.key};
        keys.insert(keys.end(), rival_keys.begin(), rival_keys.end());
        JsonValue reply = ask_answer_reading(pack, index, question, first, "reader", ask_alternatives_json(pack, rival_keys), false);
        make_ambiguous(reply, "This question can be read by several capabilities (" + join(keys, ", ") + "): choose one.");
        return reply;
    }
    // best may be an incomplete reading that outscores first. The complete one still wins if both
    // are of one capability, or if its scaled score is strictly higher: with a ratio of 2, say, 6
    // beats 10 but 5 does not.
    if (best.key == first.key || first.score * ASK_AMBIGUITY_RATIO > best.score)
        return ask_answer_reading(pack, index, question, first, "reader", JsonValue::array());
    // Here best is surely incomplete, for otherwise it would be first itself. The reply is built
    // from it, with the complete reading as the only alternative.
    JsonValue reply = ask_answer_reading(pack, index, question, best, "reader", ask_alternatives_json(pack, {first.key}));
    make_ambiguous(reply, "This could be " + ask_capability_name(pack, best.key).first + " or " +
                              ask_capability_name(pack, first.key).first + ": choose one.");
    return reply;
}

}  // namespace wy
