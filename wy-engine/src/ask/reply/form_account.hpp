#pragma once
// A reply that asks gives its form and its account as two views of one
// record: every span the account claims as an input's value is a value the
// form holds for that input, and a number the account claims as a word of
// asking is one the capability's own wording writes there. Whatever step took
// a value off the form (a correction, a story's number, a value with a mark,
// a label), its span is then claimed by no input.
//
//   "Encrypt HELLO with a Caesar shift of 3. Sorry, I meant WORLD."  form {}
//     account "HELLO" value:message  ->  "HELLO" unclaimed
//   "How many primes less than 31 end in 3?"  form {x: 30}
//     account "31" value:x, "3" value:x  ->  "31" value:x, "3" unclaimed
//   "Count the integers in [1, 200] that are divisible by 2, 3 and 5."
//     account "3 and 5" asking  ->  unclaimed
#include "json/json.hpp"
#include "pack/model_pack.hpp"

namespace wy {

// Makes the account of a reply that asks (its "account" complete: spans of
// {"text", "role", "input"?}) claim only what its "inputs" hold.
void ask_account_as_the_form(const ModelPack& pack, JsonValue& reply);

}  // namespace wy
