// A count joined by a hyphen to the thing it counts (count_compounds.hpp).
#include "ask/values/count_compounds.hpp"

#include <algorithm>

#include "ask/tokens.hpp"
#include "ask/values/written_numbers.hpp"

namespace wy {

std::optional<QuestionTokens> ask_with_count_compounds(const QuestionTokens& tokens) {
    const auto compound_at = [&](size_t i) {
        if (i + 2 >= tokens.size()) return false;
        const QuestionToken& count = tokens[i];
        const QuestionToken& hyphen = tokens[i + 1];
        const QuestionToken& noun = tokens[i + 2];
        // A hyphen glued on both sides, a word of three letters or more: "10k", "10th" and "2nd"
        // write one value with their suffix, and a scale word is read whole.
        return count.kind == TokenKind::NumberToken && hyphen.kind == TokenKind::PunctToken && hyphen.raw == "-" &&
               !hyphen.space_before && noun.kind == TokenKind::WordToken && !noun.space_before && noun.text.size() >= 3 &&
               std::all_of(noun.text.begin(), noun.text.end(), [](char c) { return c >= 'a' && c <= 'z'; }) &&
               !ask_reads_number_word(noun);
    };
    bool any = false;
    for (size_t i = 0; i + 2 < tokens.size() && !any; ++i) any = compound_at(i);
    if (!any) return std::nullopt;
    QuestionTokens out;
    out.reserve(tokens.size());
    for (size_t i = 0; i < tokens.size(); ++i) {
        out.push_back(tokens[i]);
        if (!compound_at(i)) continue;
        // The word stands apart from its count and spans the hyphen, which the account claims with it.
        QuestionToken noun = tokens[i + 2];
        noun.space_before = true;
        noun.begin = tokens[i + 1].begin;
        out.push_back(std::move(noun));
        i += 2;
    }
    return out;
}

}  // namespace wy
