#pragma once
// A graph written by its standard name rather than its edges: the complete
// graph "K_5" or "K5", the complete bipartite graph "K_{3,3}", the cycle
// "C_6" or "the 5-cycle", and in words "the cycle on 5 vertices" or "the
// complete graph on 4 vertices". The name gives every edge, so it is the edge
// list a documented question writes in brackets, with the vertices numbered
// from 1 (the second side of a bipartite graph after the first). A name too
// large for a small graph, or with too few vertices to make one, is no list.
//
//   "Is K_4 bipartite?"          -> "Is [[1, 2], [1, 3], [1, 4], [2, 3], [2, 4], [3, 4]] bipartite?"
//   "Girth of K_{2,2}?"          -> "Girth of [[1, 3], [1, 4], [2, 3], [2, 4]]?"
//   "the 4-cycle", "C_4"         -> "the [[1, 2], [2, 3], [3, 4], [4, 1]]"
//   "the complete graph K_3"     -> "the [[1, 2], [1, 3], [2, 3]]" (the words that say it again, with it)
//   "K_1", "C_2", "K_99"         -> none
#include <optional>

#include "ask/tokens.hpp"

namespace wy {

// The tokens with each named graph as one list token spanning its name as
// typed. None when the tokens name no graph.
std::optional<QuestionTokens> ask_with_named_graphs(const QuestionTokens& tokens);

// The tokens with each graph named in words ("the complete graph on 22
// vertices", "the cycle on 40 vertices") written as its symbol ("K_22",
// "C_40"), whatever its size: a name too large to list is still the graph a
// documented wording names by its symbol. The letter spans the words before
// the count, the count its digits and the noun after them. None when the
// tokens name no graph in words.
std::optional<QuestionTokens> ask_with_graph_symbols(const QuestionTokens& tokens);

}  // namespace wy
