#pragma once
// The question matcher's two primitives: the tokens of a typed text, and the
// normalised words that every comparison of the matcher uses. Both sides of a
// comparison (a capability's own texts and the user's question or query) go
// through the same functions, so they are normalised identically.
//
//   ask_tokenize("x = -2.5e3")  -> word x, punctuation =, number -2.5e3 (value -2500)
//   ask_tokenize("3e5kg")       -> number 3, word e5kg (a letter follows the exponent)
//   ask_words("What's the number of spanning trees?") -> number, spanning, tree
//
// Everything here is pure, never fails and may run on any thread.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ask/word_equals.hpp"

namespace wy {

enum class TokenKind : uint8_t { WordToken, NumberToken, ListToken, PunctToken };

struct QuestionToken {
    std::string text;  // raw lower-cased (full Unicode mapping), a word's without combining marks; a tuple's text is its raw
    std::string raw;   // as written, after the character folding
    double value = 0;  // a NumberToken's value; NaN for every other kind
    bool space_before = false;
    TokenKind kind = TokenKind::PunctToken;
    // Its position among the tokens of the text it was cut from. A token moved
    // or rewritten on the way to a comparison keeps it, so what a comparison
    // read can be found in the question as typed.
    uint16_t at = 0;
    // The bytes of the text it was cut from [begin, end) that it stands for.
    // A token rewritten from several (a power worked out, a number written
    // in words) spans them all; one made up by a rewrite spans none.
    uint32_t begin = 0, end = 0;
    // A list token read from pairs joined by arrows ("1->2, 2->3"): its
    // edges are arcs, each from the first vertex to the second.
    bool arcs = false;
};

using QuestionTokens = std::vector<QuestionToken>;

inline constexpr size_t ASK_TEXT_CHAR_LIMIT = 2000;  // characters the tokenizer reads
inline constexpr size_t ASK_TOKEN_LIMIT = 400;       // tokens it makes at most

// The 110 words that the normalised word lists leave out.
extern const std::array<std::string_view, 110> STOP_WORDS;
bool ask_is_stop_word(std::string_view word);

// A letter that ends its sentence right after the verb asking for it ("What is A?",
// "Find a."): no article, which always has its noun after it, but a symbol asked for.
bool ask_letter_asked_alone(const QuestionTokens& t, size_t i);

// Tokens of the first 2000 characters of `text`, at most 400 of them.
QuestionTokens ask_tokenize(std::string_view text);

// The tokens for which `drop` is false, numbered anew, the first set apart as a question's first is:
// a question read without some of its parts. Empty where every token is dropped.
QuestionTokens ask_tokens_without(const QuestionTokens& tokens, const std::function<bool(size_t)>& drop);

// The folded form of one already lower-cased word: Greek letter names, plurals,
// British spellings as American ones ("colours" -> "color", "centre" -> "center").
std::string ask_fold_word(std::string_view word);
// The same of the word with its apostrophes removed ("what's" as "whats"):
// ask_fold_word(ask_without_apostrophes(word)), with no copy of a word that has none.
std::string ask_fold_bare_word(std::string_view word);

// Normalised words of a text, in order: stop words dropped, folded, and every
// hyphenated word followed by its folded pieces.
std::vector<std::string> ask_words(std::string_view text);
// The same of a text's tokens (ask_tokenize of the whole text).
std::vector<std::string> ask_words_of(const QuestionTokens& tokens);

// For each word token: its text split at "-", apostrophes removed, empty pieces
// dropped. Not folded; stop words kept.
std::vector<std::string> ask_word_pieces(const QuestionTokens& tokens);

// The text split at every `separator` (empty pieces kept), each piece folded.
std::vector<std::string> ask_fold_pieces(std::string_view text, char separator);

// Character classes as the tokenizer defines them.
bool ask_is_alphabetic(char32_t c);  // ASCII letter, or >= U+00AA with Alphabetic
bool ask_is_numeric(char32_t c);     // ASCII digit, or >= U+00B2 of category Nd, Nl or No
bool ask_is_upper(char32_t c);       // Unicode Uppercase
bool ask_is_lower(char32_t c);       // Unicode Lowercase
bool ask_is_mark(char32_t c);        // a combining mark: category Mn, Mc or Me
// A token of combining marks that stand on no letter ("\u0305" of "4\u03053").
bool ask_is_marks_token(const QuestionToken& t);
// A character that shows nothing and means nothing in a question: a format
// character (zero-width space, byte order mark, direction marks) or a control
// character that is not white space (NUL).
bool ask_is_invisible(char32_t c);

// A question typed all in capitals: two letters or more in its words, none of
// them lower-case. Its letter case tells nothing, so words are compared without it.
bool ask_typed_in_capitals(std::span<const QuestionToken> tokens);

// The text without its combining marks ("binarý" -> "binary", "Vigenère" ->
// "Vigenere"): a word token's `text` is compared this way.
std::string ask_without_marks(std::string_view text);

// Full Unicode lower-casing (final sigma included), root locale.
std::string ask_lower(std::string_view text);

// Characters (Unicode scalar values) of a text: bytes that are not continuation bytes.
size_t ask_char_count(std::string_view text);

// Whether `text` writes `word` whole: not inside a longer run of ASCII letters
// or digits ("p" of "p & q", not of "up").
bool ask_writes_whole(std::string_view text, std::string_view word);

// The text without any "'".
std::string ask_without_apostrophes(std::string_view text);

// A plain decimal number as the question grammar writes it: optional sign,
// digits with an optional "." part (or only the "." part), optional exponent.
// Infinity when the exponent is too large. None for anything else.
std::optional<double> ask_read_decimal(std::string_view text);

}  // namespace wy
