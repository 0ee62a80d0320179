#pragma once
// The message of a reply that asks instead of answering: the one or two
// things that stop the answer, in the user's words, not every check the
// reader ran. What the question itself writes comes first (a word quoted from
// it: "'prme' is read as 'prime'", "the word 'not' changes the meaning ...",
// "'2^61 - 1' is arithmetic, which this reading does not work out"), then what
// it leaves out ("the question does not give n"; an input whose value it
// writes is not left out: "'BANANA' is not read as word", "the value 17 is
// not read as a or m"), then the values it gives that have no place ("the
// value 12 has no place here"), and the reader's own checks ("the question
// does not say 'next', which tells this capability from ...") only where
// nothing else says why. A stretch of the question is quoted once.
//
//   needs [n], doubts ["the question does not say 'prime', ...", "the question says 'rounded', ..."]
//     -> "This looks like Euler's totient function, but the question says 'rounded', which this reading
//         does not account for; the question does not give n. Check the inputs and solve it from the form."
#include <string>
#include <string_view>

#include "ask/reading.hpp"
#include "json/json.hpp"
#include "ask/tokens.hpp"
#include "pack/model_pack.hpp"

namespace wy {

inline constexpr size_t ASK_MESSAGE_CAUSES = 2;

// The NEEDS_INPUT message of an incomplete reading of the question by `name`
// (`procedure`, where the reading is of one).
std::string ask_needs_message(std::string_view name, const Procedure* procedure, const Reading& reading,
                              const QuestionTokens& question);

// The same message as a reply's "message" member. While a question is read
// (question_memo.hpp) it is worked out only when the reply that stands is
// read: most replies made then are weighed by their outcome, capability and
// inputs and dropped, and their message was never read. The member holds a
// mark for it till then; outside a question it is the message itself.
JsonValue ask_needs_message_member(std::string_view name, const Procedure* procedure, const Reading& reading,
                                   const QuestionTokens& question);

// The reply's "message" as text, a message left to be worked out worked out
// now ("" where it has none). Read within the question the reply was made for.
std::string ask_reply_message(const JsonValue& reply);

// A check after the reading took `names` off the reply's form: a message left
// to be worked out says their values are not kept as them, never that the
// question does not give them or that they were not read.
// "the question does not give X" said as "X is not read", where a part left
// aside writes a value that may be X.
std::string ask_not_given_as_not_read(std::string message);

// Marks a message the reply holds a mark for to be said so (false where it
// is no such mark).
bool ask_reply_message_aside_values(const JsonValue& reply);

void ask_reply_message_not_kept(const JsonValue& reply, const std::vector<std::string>& names);

// A check that took values off the reply's form for a reason it states: a
// message left to be worked out says these clauses first.
void ask_reply_message_says(const JsonValue& reply, const std::vector<std::string>& clauses);

}  // namespace wy
