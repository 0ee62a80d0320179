#pragma once
// The form of a question, read from its grammar (question_roles.hpp), and of
// the documented questions of a capability (output_roles.hpp): what kind of
// result it asks for, so that a reading's result is checked against it.
#include <cstdint>

namespace wy {

enum class AskedForm : uint8_t {
    None,    // no form read: nothing is checked
    Count,   // "how many X", "the number of X", "count the X"
    Object,  // "find/list/which/what is the X": a result that is X
    Named,   // a noun phrase alone ("Cut edges of G"): the result it names
    Being,   // "is G a X", "is n X"
    Having,  // "does G have a X", "is there a X in G"
    YesNo,   // another yes-or-no question ("does 7 divide 91")
    Rewrite, // "convert 693 to base 2", "encrypt HELLO ...", "simplify ...": the given written anew;
             // "express 649/200 as a continued fraction": written as the noun after "as"
    Solve,   // "solve x^2 ≡ 10 (mod 13)": every solution
};

}  // namespace wy
