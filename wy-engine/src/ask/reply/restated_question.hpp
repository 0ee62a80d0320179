#pragma once
// A question said twice: a part after it that asks it again in other words
// ("Is 221 a prime? I mean, is 221 prime or is it composite?", "Find the GCD
// of 48 and 180. (In other words, the GCD of 48 and 180 is what?)", "what is
// phi(100), i.e. the totient of 100"). Each part is read as a question of its
// own; where both ask the same capability of the same values for the same
// result, the question is that one question, and its account claims the
// words that join them as a restatement. Where the parts differ in a value or
// in the result asked, the reply asks which one is meant.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json/json.hpp"

namespace wy {

// The most cuts of one question tried: each costs a reading of its parts.
inline constexpr size_t ASK_RESTATEMENT_CUTS = 3;

// A question cut where a part that may say it again begins: `first` asks,
// `second` is the part after it without the words that join them, `joining`
// those words as typed ("I mean,", "(In other words,", ", i.e."), `closing`
// what closes a part set in brackets (")"). Views into the question. `said_again`:
// the joining words say that the second part says the first again ("I mean",
// "i.e."), where a bare second sentence may as well ask another question.
// `rest`: what follows the sentence that says it again ("Thanks!"), which is
// read with the first part.
struct RestatementCut {
    std::string_view first, joining, second, closing, rest;
    bool said_again = false;
};

// The first part as it is read: the question without the joining words and
// the sentence that says it again.
std::string ask_restated_first_text(const RestatementCut& cut);

// The places where a part after the question may say it again, in the
// question's order, at most ASK_RESTATEMENT_CUTS: after a sentence's end, at a
// bracket that holds the rest, at a word that joins one wording to another
// ("I mean", "i.e.", "that is", "in other words", "or").
std::vector<RestatementCut> ask_restatement_cuts(std::string_view question);

// Whether the reply to a second part may be one to a question said again: it
// answers, or it asks only for values, having none of its own to read.
bool ask_may_say_again(const JsonValue& second);

// Whether the first part's reading may make the reply, known from the second's alone: a second
// part that asks without answering says the first again only where it names the result or the
// capability ("Count triangles in it."); one naming neither leaves the first part unread.
bool ask_first_part_may_answer(const JsonValue& second);

// The reply to the whole question from the replies to its two parts, where
// the second asks what the first answers: the same capability and result,
// and the same values, or none of its own ("Count triangles in it."). None
// where the second asks something else.
std::optional<JsonValue> ask_restated_reply(const JsonValue& first, const JsonValue& second, const RestatementCut& cut);

// Where words that join them say the second part says the first again, and
// both parts answer on their own but differ in a value or in the result
// asked: the refusal says so, quoting both parts whole, with no value in its
// form. None where they do not both answer on one capability.
std::optional<JsonValue> ask_restated_differently(const JsonValue& whole, const JsonValue& first, const JsonValue& second,
                                                  const RestatementCut& cut);

}  // namespace wy
