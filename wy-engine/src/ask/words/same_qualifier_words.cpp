// The pairs of words that qualify what is counted alike.
#include "ask/words/same_qualifier_words.hpp"

namespace wy {

std::string_view ask_same_qualifier(std::string_view word) {
    if (word == "different") return "distinct";
    if (word == "distinct") return "different";
    return {};
}

}  // namespace wy
