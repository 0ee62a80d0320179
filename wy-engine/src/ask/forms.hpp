#pragma once
// The model's documented questions as the matcher keeps them. A FormEntry is
// the core words of a documented question, its capability and expected
// outcome, and per input either the documented value (Fixed) or a slot: the
// word position that carries the value and how it is written there. A question
// that repeats a documented question word for word, with other values only at
// its proven slots, is read exactly like it.
//
//   form "Find the Legendre symbol (5/11)." with slots on 5 and 11
//   "Compute the Legendre symbol (7/13)?"  -> a = 7, p = 13
//   "Compute the Legendre symbol of (7/13)" -> no match (one word more)
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "ask/tokens.hpp"
#include "input/records.hpp"
#include "json/json.hpp"
#include "pack/model_pack.hpp"

namespace wy {

// How a slot's word carries its input. ListElement: a number inside a list word
// is a number input ('C(52, 5)'). InList: a number word is one element of a list
// input written number by number ('x ≡ 2 (mod 3), x ≡ 4 (mod 5)' for the residues
// [2, 4] and the moduli [3, 5]); the input has one such slot per element read,
// and its other elements keep their documented values.
struct SlotHow {
    enum class Kind : uint8_t { SameNumber, Percent, NumberUnitText, UnitScaled, ListElement, SameList, ListAsText, InList };
    Kind kind = Kind::SameNumber;
    bool integer = false;    // SameNumber, ListElement, InList: the documented number is an integer literal
    std::string unit;        // NumberUnitText, UnitScaled
    bool negated = false;    // NumberUnitText of a relation form
    size_t index = 0;        // ListElement, InList
    bool bracketed = false;  // ListAsText: the documented text writes its own brackets
    JsonValue list;          // InList: the documented list
};

struct FormFixed {
    JsonValue value;
};
struct FormSlot {
    SlotHow how;
    size_t position = 0;  // index into FormEntry::tokens
};
using FormInput = std::variant<FormFixed, FormSlot>;

// A text input that the form writes as a run of its words [first, last): a
// question states its own text there, read whole as typed (typed_text.hpp).
struct FormText {
    enum class Shape : uint8_t { Capitals, Formula, Assignment, Digits, Verbatim };
    std::string name;
    size_t first = 0, last = 0;
    Shape shape = Shape::Verbatim;
};

struct FormEntry {
    QuestionTokens tokens;      // core tokens of the form's "q"
    std::vector<bool> verbatim; // unit words after a slot's number: compared by raw text
    std::vector<bool> any_case; // the capability's own acronyms ("RSA", "GCD"): "rsa" and "gcd" agree
    std::string outcome;        // "SOLVED" for answered forms
    std::string key;            // empty unless SOLVED
    std::vector<std::pair<std::string, FormInput>> inputs;  // an input's InList slots stand together
    std::optional<std::string> target;
    std::vector<FormText> texts;  // in the order of their words
};

using TokenSpan = std::span<const QuestionToken>;

// The core range (start, end) of the first `count` tokens: leading filler
// phrases and trailing ".", "?", "!" left out.
std::pair<size_t, size_t> ask_question_core(const QuestionTokens& tokens, size_t count);

// The core tokens with congruences in one notation ("x ≡ 2 (mod 3)" and
// "x = 2 modulo 3" both as "x = 2 mod 3"), when they name a modulus; forms
// and questions are compared in it.
QuestionTokens ask_congruence_notation(TokenSpan tokens);
// The same for the core [start, end) of a question's own tokens, taken over:
// when no modulus is named the tokens are kept as they are, not copied.
QuestionTokens ask_congruence_notation(QuestionTokens&& all, size_t start, size_t end);

// The same tokens without the words that only say a value is a number ("the
// whole number 97" as "97", "the integers 84 and 36" as "84 and 36"); forms and
// questions are compared without them. Tokens without such words come back as
// they are.
QuestionTokens ask_without_number_qualifiers(QuestionTokens&& tokens);

// The same tokens with a yes-or-no question opened by a verb of checking read
// as the question itself ("check whether 144 is a perfect square" as "is 144 a
// perfect square"); forms and questions are compared so. Other tokens come
// back as they are.
QuestionTokens ask_yes_no_as_question(QuestionTokens&& tokens);

// The notation in which questions and documented forms are compared: the core
// [start, end) of a question's own tokens with congruences in one notation,
// without number qualifiers and with a checking opening read as its question.
QuestionTokens ask_compared_core(QuestionTokens&& all, size_t start, size_t end);

// The compared core with each base word that says the base of a value beside it or after a
// direction ("from octal", "777 octal", "1011 (binary)", "to hex") written as "base" and its
// number, as the documented conversions between any two bases write them; none where no base
// word is so written. The number spans the word's bytes, so what a form reads of it is
// claimed as the word. Tried where the core as written matches no form.
std::optional<QuestionTokens> ask_with_numbered_bases(TokenSpan core);

// The compared core with each base written in words after "base" ("base ten", "base two") as
// its number, spanning the word; none where there is none. A base so written is the value of
// the input it places, as "base 10" is, never a fixed word of a documented question.
std::optional<QuestionTokens> ask_with_base_number_words(TokenSpan core);

// The inputs a question's core tokens give through the form, or none. In a
// question typed in capitals (`ask_typed_in_capitals` of the whole question)
// symbol words compare without their case.
// A form that writes a text input (`texts`) reads the question's own text in
// its place, whole as typed: the question may then have more or fewer words.
std::optional<std::vector<NamedInput>> ask_match_form(const FormEntry& entry, TokenSpan tokens, bool capitals = false);
// The same word for word, position by position, a text input's words compared
// like any others and its documented value kept.
std::optional<std::vector<NamedInput>> ask_match_form_words(const FormEntry& entry, TokenSpan tokens,
                                                            bool capitals = false);

// The same for a question that writes the form's words in order with filler
// words around and between them: `filler` flags the question's tokens, and
// `form_filler` the form's, that may be left out. What remains of the question
// must then match what remains of the form, slots and all.
//   form "permutations of 12 taken 4 at a time", fillers "how", "many", "items"
//   "how many permutations of 10 items taken 3 at a time" -> n = 10, k = 3
// `skipped`, when given, receives the positions in `tokens` of the filler
// words the match left out.
// No filler word stands inside a form's text, nor is one of its words left
// unsaid: the text is read whole as typed (typed_text.hpp).
std::optional<std::vector<NamedInput>> ask_match_form_with_fillers(const FormEntry& entry, TokenSpan tokens,
                                                                  const std::vector<bool>& filler,
                                                                  const std::vector<bool>& form_filler,
                                                                  std::vector<size_t>* skipped = nullptr);

// The alignment behind both: `filler` and `form_filler` null for a word-for-word
// match (a form's texts still read as typed).
std::optional<std::vector<NamedInput>> ask_align_form(const FormEntry& entry, TokenSpan tokens,
                                                      const std::vector<bool>* filler,
                                                      const std::vector<bool>* form_filler, bool capitals,
                                                      std::vector<size_t>* skipped);

// The form's word at position i agrees with the question's word q, as
// ask_match_form_words compares a word without slot.
bool ask_form_word_agrees(const FormEntry& entry, size_t i, const QuestionToken& q, bool capitals);

// Two words of one relation between values: the same word or its opposite
// ("to" and "to", "to" and "from", "after" and "before").
bool ask_one_relation(std::string_view a, std::string_view b);

// A word naming a variable or function ("x", "C", "GCD", "pH"): compared as written.
bool ask_is_symbol_word(const QuestionToken& token);
std::string ask_strip_white_space(std::string_view text);

JsonValue ask_input_value_to_json(const InputValue& value);
// Same kind and equal; numbers by their texts (5 and 5.0 differ); objects as maps.
bool ask_json_equal(const JsonValue& a, const JsonValue& b);

// The nesting depth of a JSON value: 0 for a non-array, 1 + the first element's.
size_t ask_json_depth(const JsonValue& v);

// One documented question as a FormEntry, or none when it cannot be read.
std::optional<FormEntry> ask_read_form(const JsonValue& form, const ModelPack& pack);
// The same given the tokens of the form's question (ask_tokenize of "q"),
// which it takes over.
std::optional<FormEntry> ask_read_form(const JsonValue& form, const ModelPack& pack, QuestionTokens all);

// The slot proof (a step of ask_read_form), exposed for its tests.
struct SlotEntry {
    size_t position = 0;
    SlotHow how;
};
// By name (a list input may hold one InList entry per element); searched, never walked in order.
using SlotMap = std::vector<std::pair<std::string, SlotEntry>>;

// Keeps only the slots that some check confirms and none refutes.
void ask_prove_slots(SlotMap& slots, const FormEntry& form, const JsonValue& inputs, const JsonValue& checks,
                     bool relation, const ModelPack& pack);
bool ask_values_agree(const JsonValue& a, const JsonValue& b, bool relation);

}  // namespace wy
