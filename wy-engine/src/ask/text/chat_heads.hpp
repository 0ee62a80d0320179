#pragma once
// The head a chat or a mail puts before a message: a time stamp or a date and
// the nick of who wrote it, as a pasted log shows them at a line's start.
//
//   "[10:42] Is 221 a prime?"                 -> the head "[10:42]"
//   "10:42 PM Is 221 a prime?", "2024-03-01: ...", "[3/1/24, 10:42:05 PM] ...",
//   "Mon 3 Mar, 10:42 - ...", "<Kai> ...",
//   "On Mon, 3 Mar 2025 at 10:42, Bob wrote:",
//   "Subject: Re: [hw3]"                       -> each a head
//   "10:42 simplified"                         -> none: a time alone must stand before
//                                                 a separator, a capital or a bracket
//
// A head says when and by whom a message was sent; none of its numbers is a
// value of the question. A name before a colon ("Sam: ...") is read with the
// model's words (context_asides.hpp): only there is it known to name no thing
// of the model.
#include <cstddef>
#include <string_view>

namespace wy {

// Where the head that begins at p of a line ends, its separator and the blanks
// after it included ("[10:42] - "), or 0 where none begins there.
size_t ask_chat_head(std::u32string_view line, size_t p);

}  // namespace wy
