#pragma once
// LaTeX read as what it typesets: a question pasted from a worksheet or typed
// in a chat that renders formulas writes "$\gcd(12, 18)$" for gcd(12, 18) and
// "$3^{100} \bmod 7$" for 3^100 mod 7. A command that typesets a plain form
// becomes that form (a function name its name, a Greek letter or a relation
// its sign, "\binom{9}{4}" the binomial it writes, "\text{...}" its text); the
// braces that only group go. A command whose form is no plain text
// ("\overline{A}", "\hat{x}") keeps its name as a word, so the reader sees a
// word it must account for, never a value changed silently.
//
//   typeset("\\gcd(12, 18)", true)        -> "gcd(12, 18)"
//   typeset("2^{n-1} \\pmod{m}", true)    -> "2^(n-1) (mod m)"
//   typeset("\\overline{A}", true)        -> "overline{A}"  (no plain form)
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wy {

// The plain form of a math span's content (`math`), or of a text outside
// one, where only commands, escapes ("\%") and script groups ("^{10}") are
// read and every other character stays as typed.
std::u32string ask_typeset_plain(std::u32string_view tex, bool math);

// The plain form with, for each of its characters, the characters of `tex` it
// shows, [from, to): a character copied shows itself; one a command writes
// shows what lies between the characters copied around it ("C(" of
// "\binom{9}{4}" shows "\binom{", ", " shows "}{"), or the whole command
// where it copies none ("gcd" of "\gcd").
struct TypesetText {
    std::u32string text;
    std::vector<uint32_t> from, to;
};
TypesetText ask_typeset_traced(std::u32string_view tex, bool math);

}  // namespace wy
