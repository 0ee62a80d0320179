#pragma once
// Words of a question that cannot both hold of one thing: two opposites
// ("prime ... and composite", "smallest largest"), written other than as
// alternatives ("prime or composite"), and the bases a question names, each
// with the number it is said of ("decimal 255 (base 16)" names two for 255).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ask/tokens.hpp"

namespace wy {

// Two words of the question that cannot both hold of one thing.
struct OppositeWords {
    size_t first = 0, second = 0;  // tokens
    std::string a, b;              // as the table writes them
};

// Which number a base is said of.
enum class BaseSide : uint8_t { Unknown, Given, Result };

// A base the question names: "decimal", "hex", "base 16", "(base 16)".
struct NamedBase {
    size_t first = 0, last = 0;  // tokens
    long long base = 0;
    bool word = false;           // a word ("decimal"), not "base" with a number
    BaseSide side = BaseSide::Unknown;  // of the number given ("decimal 255") or of the result ("to base 7")
};

// Whether two folded words are opposites that cannot both qualify one thing
// ("prime" and "composite", "smallest" and "largest", "encrypt" and "decrypt").
bool ask_opposite_words(std::string_view a, std::string_view b);
// Whether two folded words differ only in an opening of two to five letters,
// and those openings are opposites: "maxterm" and "minterm" name two things.
bool ask_opposite_openings(std::string_view a, std::string_view b);
// Whether a folded word has an opposite at all.
bool ask_has_opposite(std::string_view word);

// The base a word names ("binary" 2, "decimal" 10, "hex" 16), or 0.
long long ask_base_word(std::string_view word);

// The opposite words a question writes, not as alternatives.
std::vector<OppositeWords> ask_opposites_in(const QuestionTokens& tokens);
// The bases a question names.
std::vector<NamedBase> ask_named_bases(const QuestionTokens& tokens);

}  // namespace wy
