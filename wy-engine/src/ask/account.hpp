#pragma once
// One account of the question: every token of it is claimed, once, by the
// step that reads it, in the role it plays there: typography, a part about the
// asker or the exchange (left aside), a word of asking or of the question's
// form, the capability's name, the asked result's name, a value read whole
// into its input (with every mark that belongs to it), a condition, an end
// mark. A reply answers only when its account is complete: a token no step
// claimed makes it ask, quoting that token as typed.
//
//   "What is gcd(12, 18)^2?"
//     asking "What is", result "gcd", value numbers "(12, 18)", unclaimed "^2", end "?"
//     -> asks: the power on the gcd's value is read by no step
//
// The reading's claims travel in its reply as byte spans of the question as it
// shows (the text the tokens were cut from); the ask entry adds the spans of
// typography and of the parts left aside and checks that nothing is left.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ask/tokens.hpp"
#include "json/json.hpp"

namespace wy {

// Where each byte of the question as it shows was typed: the bytes [begin,
// end) of the question as typed that it shows, as the typography recorded
// them (a byte of "φ" shows "\varphi"; one of "gcd" shows "\gcd").
struct TypedPlaces {
    std::vector<uint32_t> begin, end;

    // The bytes of the question as typed that the bytes [from, to) of the shown text show.
    std::pair<size_t, size_t> span(size_t from, size_t to) const;
};

enum class ClaimRole : uint8_t { Unclaimed, Typography, Aside, Asking, Capability, Result, Value, Condition, End, Replaced };

// "typography", "aside", "asking", "capability", "result", "value",
// "condition", "end", "replaced" (a value a later part takes back and writes
// anew: "51" of "Is 51 prime? Oops, I meant 53."); "unclaimed". The account of
// a question said twice claims the words that join its two wordings as
// "restatement" (restated_question.hpp).
std::string_view ask_claim_role_name(ClaimRole role);

struct TokenClaim {
    ClaimRole role = ClaimRole::Unclaimed;
    std::string input;  // a value's input
};

// The claims of a reading as its reply carries them: runs of tokens of one
// role (and one input) as [{"role", "input"?, "begin", "end"}], `begin` and
// `end` the bytes of the text the tokens were cut from.
JsonValue ask_claims_json(const QuestionTokens& tokens, const std::vector<TokenClaim>& claims);

// The same spans as a reply's "account" member. While a question is read
// (question_memo.hpp) they are written out only when the member is read
// (ask_reply_account): most replies made then are weighed by their outcome,
// capability and inputs and dropped unread. The member holds a mark for them
// till then; outside a question it is the spans themselves.
JsonValue ask_claims_member(const QuestionTokens& tokens, const std::vector<TokenClaim>& claims);

// The reply's "account" member, spans left to be written out written now;
// none where the reply has no such member. Read within the question the reply was made for.
std::optional<JsonValue> ask_reply_account(const JsonValue& reply);

// Whether a span of a reply's account holds the token whole, by their bytes.
bool ask_span_holds(const JsonValue& span, const QuestionToken& t);

// The last span of a reply's account that holds the token whole; none where no span does.
const JsonValue* ask_account_span_holding(const JsonValue& account, const QuestionToken& t);

// The account of the whole question: `typed` as typed, `places` where each
// byte of its text once the typography is read (`shown`, which `tokens` were
// cut from) was typed, the byte spans of `shown` the reply left aside, and the reading's claims carried in `reply`
// (under "account", replaced by the account: [{"text", "role", "input"?}] in
// the question's order, covering it as typed; what the typography took out is
// "typography"). The texts of the tokens no step claimed, as typed.
std::vector<std::string> ask_complete_account(JsonValue& reply, std::string_view typed, const TypedPlaces& places,
                                              const QuestionTokens& tokens,
                                              const std::vector<std::pair<uint32_t, uint32_t>>& aside);

}  // namespace wy
