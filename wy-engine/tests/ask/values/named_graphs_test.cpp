// A graph written by its standard name reads as the edge list the name gives,
// one list token spanning the name as typed.
#include <gtest/gtest.h>

#include <string>

#include "ask/values/named_graphs.hpp"

namespace wy {
namespace {

// The list token the text's name becomes and the text it spans, or "none".
std::string named(std::string_view text) {
    const std::optional<QuestionTokens> t = ask_with_named_graphs(ask_tokenize(text));
    if (!t) return "none";
    for (const QuestionToken& k : *t)
        if (k.kind == TokenKind::ListToken) return k.raw + " <- " + std::string(text.substr(k.begin, k.end - k.begin));
    return "none";
}

TEST(NamedGraphs, Table) {
    const std::pair<const char*, const char*> cases[] = {
        {"Is K_4 bipartite?", "[[1, 2], [1, 3], [1, 4], [2, 3], [2, 4], [3, 4]] <- K_4"},
        {"Is K4 bipartite?", "[[1, 2], [1, 3], [1, 4], [2, 3], [2, 4], [3, 4]] <- K4"},
        {"Is K_{3} planar?", "[[1, 2], [1, 3], [2, 3]] <- K_{3}"},
        {"girth of K_{2,3}", "[[1, 3], [1, 4], [1, 5], [2, 3], [2, 4], [2, 5]] <- K_{2,3}"},
        {"K_(1,2)", "[[1, 2], [1, 3]] <- K_(1,2)"},  // as typeset maths writes "K_{1,2}"
        {"the 4-cycle", "[[1, 2], [2, 3], [3, 4], [4, 1]] <- 4-cycle"},
        {"C_3 and more", "[[1, 2], [2, 3], [3, 1]] <- C_3"},
        {"the cycle on 3 vertices", "[[1, 2], [2, 3], [3, 1]] <- cycle on 3 vertices"},
        {"the complete graph on 3 nodes", "[[1, 2], [1, 3], [2, 3]] <- complete graph on 3 nodes"},
        // The words before the name that say it again are the name's.
        {"in the complete graph K_3?", "[[1, 2], [1, 3], [2, 3]] <- complete graph K_3"},
        {"the cycle C3", "[[1, 2], [2, 3], [3, 1]] <- cycle C3"},
        {"the complete bipartite graph K_{1,2}", "[[1, 2], [1, 3]] <- complete bipartite graph K_{1,2}"},
        {"the graph K_3", "[[1, 2], [1, 3], [2, 3]] <- K_3"},  // "graph" alone names no shape
        // Too few vertices for the shape, too many for a small graph, a letter of no shape, a small letter.
        {"K_1", "none"},
        {"C_2", "none"},
        {"K_21", "none"},
        {"K_{11,2}", "none"},
        {"P_4", "none"},
        {"k_4", "none"},
        {"K_4.5", "none"},
        {"K_(1,2,3)", "none"},
        {"the cycle on 5 edges", "none"},
        {"the 5 - cycle", "none"},  // a count set apart from the word is no name
    };
    for (auto [text, expected] : cases) EXPECT_EQ(named(text), expected) << text;
}

}  // namespace
}  // namespace wy
