#pragma once
// Texts a question types for an input: a message or key of a cipher, a
// formula, the digits of a conversion. A documented question writes its text
// as a run of words; a question read through it states its own text in the
// same place, and that text is read whole as typed or not at all: a word more
// or less inside it ("ATTACK DAWN", "HELLO THE WORLD", "(p -> the q)") never
// leaves the documented text standing in for it.
//
// A text reads as typed where its extent shows in the question: a run of
// words in capitals ("ATTACK AT DAWN"), a well-formed formula ("(p -> q) &
// ~r"), truth values given to variables ("p = true, q = 0"), or anything
// between two quotes ("'attack at dawn'"). A text of another shape matches
// only word for word.
//
//   form "Encrypt HELLO WORLD with a Caesar shift of 3."
//   "Encrypt HELLO THE WORLD with a Caesar shift of 3."  -> message "HELLO THE WORLD"
//   "Encrypt HELLO the WORLD with a Caesar shift of 3."  -> no match (the text stops at "the")
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ask/forms.hpp"
#include "ask/reader_routines.hpp"

namespace wy {

// The documented texts a form writes as runs of its words, each with the shape
// that tells where such a text begins and ends. A text input whose documented
// value the form does not write in one place, or writes where a slot is, has none.
std::vector<FormText> ask_form_texts(const FormEntry& entry, const Procedure* procedure, const JsonValue& inputs);

// The ends k (exclusive) of the runs from j that state a text of this shape,
// in ascending order. A Verbatim text has the one run that writes the form's
// own words [first, last) word for word (`capitals`: their case aside).
std::vector<size_t> ask_typed_text_ends(const FormEntry& entry, const FormText& text, TokenSpan q, size_t j,
                                        bool capitals);

// The text tokens [j, k) state, as typed: the quotes of a quoted text left out.
std::string ask_typed_text(TokenSpan q, size_t j, size_t k);

// The truth values tokens [j, k) give, each pair with its sign: "p true, q
// false" is read as "p = true, q = false", the spans still the words typed.
// Tokens that give no truth values read as typed (ask_typed_text).
std::string ask_assignment_text(TokenSpan q, size_t j, size_t k);

// Whether the inputs read through the form hold a text other than the one it documents.
bool ask_reads_typed_text(const FormEntry& entry, const std::vector<NamedInput>& inputs);

// A token that could continue a text of this shape: it never stands beside
// such a text as a word to leave out ("ATTACK AT DAWN" is no "ATTACK DAWN" with
// "AT" left out).
bool ask_continues_text(FormText::Shape shape, const QuestionToken& token);

// Where the question writes a form's words word for word but its text in a
// shape that does not read whole ("Encrypt HELLO the WORLD with a Caesar shift
// of 3."): each such text input and what the question writes in its place.
// None when the form matches as it is, or does not match even so.
struct TextsNotReadWhole {
    std::vector<NamedInput> inputs;                              // the form's other inputs, as read
    std::vector<std::pair<std::string, std::string>> written;    // input, the doubt that names what the question writes for it
};
std::optional<TextsNotReadWhole> ask_texts_not_read_whole(const FormEntry& entry, TokenSpan tokens, bool capitals);

// A well-formed formula of propositional logic over one-letter variables
// (operators ~ ! & | ^ -> <-> => <=> and their words, parentheses).
bool ask_is_formula(TokenSpan tokens);

// The variables of every formula the question writes with a logic connective
// ("p \u2295 q", "p & q & r"); none where it writes no such formula.
WordSet ask_formula_variables(const QuestionTokens& t);

}  // namespace wy
