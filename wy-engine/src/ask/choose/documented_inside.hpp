#pragma once
// Documented questions written inside a longer question (documented_inside.cpp).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ask/ask_index.hpp"
#include "ask/forms/form_within.hpp"
#include "ask/tokens.hpp"
#include "json/json.hpp"
#include "pack/model_pack.hpp"

namespace wy {

// The capability the words around a documented question written inside the
// question name: another than the part's own. The part is a question of its
// own (`inner`, as typed) where it writes an ordinal, or a word that the
// capability's texts do not ("8 choose 4" for the divisors; "3 modulo 17" is
// the discrete logarithm's own), and it
// then stands where the capability takes a value ("the totient of _", "Is _
// prime?"), not beside what it reads ("choose 3 from 10 if order matters");
// else it is the capability's own wording ("the inverse of 7 mod 26"). None
// where the words around name none, or the part's own as much, and no `inner`
// for a part that holds the question's own asking clause. A part whose
// first value is the right operand of an operation before it ("5 in base 2"
// of "17 mod 5 in base 2") is no question: its words after the value are said
// of the whole operation, which `stops` names as not read.
struct Outer {
    std::string key;
    std::optional<std::string> inner;
    std::optional<std::string> stops;
};

std::optional<Outer> ask_named_around(const ModelPack& pack, const std::shared_ptr<const AskIndex>& shared,
                                      const QuestionTokens& tokens, const FormWithin& within);

// What a question made of documented questions opens. Written inside a
// function's brackets ("gcd(F(10), F(15))", "phi(P(5, 2))") they are values of
// that function, which the function's capability takes and this reader does
// not work out: its page opens. Written side by side ("Which is bigger,
// C(10, 3) or P(10, 2)?", "Is 3^100 mod 7 the same as 3^4 mod 7?") the question
// compares or combines their results, which no capability does: the first
// one's page opens, with its values. None where the question writes fewer
// than two such parts and none inside a function.
struct Opening {
    std::string key;
    std::string stops;
    std::vector<NamedInput> given;
};

std::optional<Opening> ask_opening_of_parts(const ModelPack& pack, const std::shared_ptr<const AskIndex>& shared,
                                            const QuestionTokens& tokens, const QuestionTokens& core);

// A capability named by its own name right before a documented question and
// joined to it ("the number of necklaces and bracelets with 6 beads in 3
// colours", "Catalan or Bell(9)"): the question asks both, and the one named
// first opens. Only articles and a joining word stand between.
std::optional<Opening> ask_named_beside(const ModelPack& pack, const AskIndex& index, const QuestionTokens& tokens,
                                        const FormWithin& within);

}  // namespace wy
