#pragma once
// What makes an answer stand on a whole account of the question (whole_account.cpp).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ask/ask_index.hpp"
#include "ask/reply/framed_reply.hpp"
#include "ask/tokens.hpp"
#include "json/json.hpp"
#include "pack/model_pack.hpp"

namespace wy {

// An answer whose account is not whole asks instead, naming what no step
// read, as typed; the page opens with the values read.
JsonValue ask_unaccounted(const ModelPack& pack, JsonValue reply, const std::vector<std::string>& unclaimed);

// A refusal's message quotes what no step read as the account holds it: a
// quote of words that lies inside one span the account leaves unclaimed
// ("sure but" of "I'm not sure but") is that whole span, and a value said to
// be asked about ("2nd" of "for the 2nd time") is only a stretch not read.
void ask_quote_whole_unread_spans(JsonValue& reply);

// Two clauses of a refusal that quote words typed one right after the other ("'one'" and "'Quick'"
// of "Quick one") name one span of the question: it is said once, quoted whole as typed
// ("the question says 'Quick one', which this reading does not account for").
void ask_quote_adjacent_words_whole(JsonValue& reply, std::string_view typed);

// A stretch a refusal says no step read is quoted without the typography the account holds at
// its edges: "'7:45.</em></p></div>'" is said "'7:45.'".
void ask_quote_without_typography(JsonValue& reply, std::string_view typed);

// A stretch a refusal says no step read is one the account holds unread: a
// word of grammar inside it taken in passing as asking ("I" of "I meant 6.")
// is unread with it, and a part set aside that a colon joins to it
// ("Sorry, typo:") is quoted with it, whole as typed.
void ask_account_holds_unread_quotes(JsonValue& reply, std::string_view typed);

// A word a refusal quotes inside a longer stretch another of its clauses says no step read
// ("the word 'not'" of "the question says '(not graded)'"), which the account holds unread, is
// said by that clause alone: a negation there, beside no value and no word of the capability,
// turns nothing the reading holds.
void ask_say_unread_stretch_once(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index, JsonValue& reply,
                                 std::string_view typed);

// A clause that says words are not accounted for, or that a word changes the meaning, quotes only
// words no other clause of the refusal names as an input's text: the part of its quote typed inside
// such a text ("not" of "Prove not" beside "formula1 ... not read from 'not q -> not p'") is that
// input's, and is left out; a clause left with nothing is not said.
void ask_quote_apart_from_input_texts(JsonValue& reply, std::string_view typed);

// A refusal with other causes does not name as unaccounted for a sentence of `harmless` (as typed),
// one that tells only how the answer is written and asks nothing of its value ("Simplify your answer.").
void ask_leave_harmless_sentences_unsaid(JsonValue& reply, const std::vector<std::string>& harmless);

// A stretch a refusal says is not accounted for that the question types only as the tail of a
// command's name ("mod{7}" of "\pmod{7}") is quoted from the command's backslash, as typed.
void ask_quote_commands_whole(JsonValue& reply, std::string_view typed);

// A part set aside as the asker's that names inputs or results of the
// capability answering ("My teacher shifts letters to the left." before a
// Caesar shift) says something of the question: it is not set aside, and
// what no step read of it stays unclaimed.
void ask_keep_parts_naming_the_model(const ModelPack& pack, const JsonValue& reply, const QuestionTokens& tokens,
                                     std::string_view text, LeftAside& left_aside);

// An answer that takes an input the question does not write ("from_base =
// 10" of the wording "What is 255 in base 8?") to be the very value the
// question writes for an input of its kind ("What is 10101010 in base 10?"):
// the question then means another, and the reply asks for it. The reply as
// it was where no input is so taken.
JsonValue ask_asks_for_input_taken_as_given(const ModelPack& pack, JsonValue reply);

}  // namespace wy
