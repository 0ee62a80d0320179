#pragma once
// A documented question that the question writes whole as a part of itself,
// with words before or after it ("x ≡ 1 (mod 4), x ≡ 2 (mod 5), x ≡ 3 (mod 7):
// smallest x?" holds the documented "x ≡ 2 (mod 5), x ≡ 3 (mod 7), x ≡ 1 (mod
// 9)" with its own values). It names its capability by that capability's own
// wording, with the values in its proven slots; the words around it are the
// question's own, accounted for like any word (question_account.hpp).
//
// The longest such part is taken; parts of one length that belong to two
// capabilities, or read the values two ways, name none.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ask/ask_index.hpp"
#include "ask/forms.hpp"

namespace wy {

struct FormWithin {
    const FormEntry* form = nullptr;
    std::vector<NamedInput> inputs;
    std::vector<size_t> skipped;  // the question's tokens outside the part, by their position as typed
};

// `core`: the question's compared core; `count`: the number of the question's
// tokens. Only the documented questions of the capabilities `keys` are looked
// for: those the question's words score for, since a documented question's
// words are its capability's own.
std::optional<FormWithin> ask_form_within(const AskIndex& index, TokenSpan core, size_t count,
                                          const std::vector<std::string_view>& keys);

// Every documented question the question writes as a part of itself, of any
// capability, with its values in the form's proven slots: the parts that do not
// overlap, the longest first, in the order the question writes them. A part is
// at least two tokens and states a value ("C(10, 3)", "φ(36)", "3^4 mod 7"); a
// span two forms read as different capabilities or values is none. "Which is
// bigger, C(10, 3) or P(10, 2)?" writes two parts, "gcd(F(10), F(15))" two
// inside the gcd's brackets.
struct FormPart {
    const FormEntry* form = nullptr;
    std::vector<NamedInput> inputs;
    size_t first = 0, last = 0;  // the question's tokens [first, last) as typed
};
std::vector<FormPart> ask_forms_within(const AskIndex& index, TokenSpan core, size_t count);

// The first word of an answered form with an input slot that is no slot, where
// such a form begins to read in a question; none for any other form.
std::optional<size_t> ask_first_fixed_word(const FormEntry& form);

// What the question says around such a part (`around`: the tokens outside
// it): none when it writes a number, a list or a sign there (its values may be
// others than the part's); no doubt when the words there are only grammar or
// politeness, and for the verb that opens the asking ("Count", "List"), whose
// form of asking the reading's roles judge; else a doubt quoting them, so
// that the part opens its page without answering.
// `stretches`, where given, gets the stretches the doubt quotes.
std::optional<std::optional<std::string>> ask_words_around(const QuestionTokens& tokens, const std::vector<size_t>& around,
                                                           std::vector<std::pair<size_t, size_t>>* stretches = nullptr);

// These stretches of the question ([first, last) of its tokens) quoted as
// typed and listed ("'a', 'b' and 'c'"); none for no stretch.
std::optional<std::string> ask_quoted_stretches(const QuestionTokens& tokens,
                                                const std::vector<std::pair<size_t, size_t>>& stretches);

// The doubt quoting these stretches of the question ([first, last) of its
// tokens) as typed, said beside a documented question; none for no stretch.
std::optional<std::string> ask_beside_documented(const QuestionTokens& tokens,
                                                 const std::vector<std::pair<size_t, size_t>>& stretches);

// `around` without the verb that stands right before the part, opening it, and
// names the part's own capability ("Convert 777 octal to binary": "Convert" of
// the base conversion): a keyword of one word, no word of a result it gives, so
// it asks for nothing the part does not ("lcm" before a part asking gcd stays).
std::vector<size_t> ask_around_without_capability_verb(const Procedure& procedure, const QuestionTokens& tokens,
                                                       std::vector<size_t> around);

// `around` without the symbol of the result the part answers, asked as such
// ("RSA with primes 17 and 11 and public exponent 7, what is d?"): a symbol no
// value is given to, no input's, after a word of asking. It asks for no more
// than the part's own answer.
std::vector<size_t> ask_around_without_asked_symbol(const Procedure& procedure, const QuestionTokens& tokens,
                                                    std::vector<size_t> around);

// The letter the question names the asked result by, set right after the noun
// that asks it and closing the clause ("what is the shared secret s?"): the
// noun's words are all the result's, and the letter is no input's and written
// nowhere else in the question.
std::optional<size_t> ask_letter_naming_result(const Procedure& procedure, const std::string& result,
                                               const QuestionTokens& tokens);

// `around` without an "all" right before the part, where the result the part
// asks for lists every one ("Find all square roots of 10 modulo 13"): it asks
// for no more than that list.
std::vector<size_t> ask_around_without_all_of_a_list(const Procedure& procedure, const QuestionTokens& tokens,
                                                      std::vector<size_t> around);

// Where the condition opened at `opener` ("if", "when", "where", "whenever") ends, when
// all its words up to the clause's end write one of the capability's own keyword
// phrases ("if order does not matter", "when the order doesn't matter" of
// Combinations): the condition names the capability it is read on, and so is
// accounted for by it. None otherwise.
std::optional<size_t> ask_own_condition_end(const Procedure& procedure, TokenSpan tokens, size_t opener);

// `around` without a condition whose words are the part's capability's own keyword
// phrase ("How many ways to choose 3 from 10 if order does not matter?"): it says what
// the part already reads.
std::vector<size_t> ask_around_without_own_condition(const Procedure& procedure, const QuestionTokens& tokens,
                                                     std::vector<size_t> around);

}  // namespace wy
