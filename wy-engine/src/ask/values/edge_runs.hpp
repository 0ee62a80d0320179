#pragma once
// Edges written as pairs joined by a dash, one after another: "1-2, 1-4, 2-3"
// or "1-2, 2-3 and 3-1"; arcs joined by an arrow: "1->2, 2->3"; pairs in round
// brackets, "(1,2), (2,3)" or "(a,b),(b,c)", with no list around them, or in
// braces, "{1,2}, {2,3}", alone or in the braces of a set; pairs of
// capital letters written as one word, "AB, BC, CA"; pairs joined by "to",
// "A to B, B to C" or "1 to 2, 3 to 4". Each dash or
// arrow there joins two vertices, not a difference or a bound; the run is the
// edge list a documented question writes in brackets, "[[1, 2], [1, 4], [2, 3]]".
// Vertices are named as the form's edge field names them: numbers, letters or
// words ("A-B, B-C", "Alice-Bob, Bob-Carol"), a name in quotes in the list.
//
//   "the graph 1-2, 2-3, 3-1"  -> "the graph [[1, 2], [2, 3], [3, 1]]"
//   "the graph 1-2 2-3 3-1"    -> "the graph [[1, 2], [2, 3], [3, 1]]" (blanks alone set dashed pairs apart)
//   "the graph 1-2; 2-3; 3-1"  -> "the graph [[1, 2], [2, 3], [3, 1]]" (or semicolons, throughout)
//   "edges (0,1) (1,2) (2,0)"  -> "edges [[0, 1], [1, 2], [2, 0]]" (and pairs in brackets)
//   "the graph {A-B, B-C}"     -> the run read inside the braces
//   "the graph A-B, B-C, C-A"  -> "the graph [["A", "B"], ["B", "C"], ["C", "A"]]"
//   "what is 7-3?"             -> none (one pair is a difference)
//   "the digraph 1->2, 2->3"   -> "the digraph [[1, 2], [2, 3]]"
//   "edges (a,b),(b,c)"        -> "edges [["a", "b"], ["b", "c"]]"
//   "E = {{1,2}, {2,3}}"       -> "E = [[1, 2], [2, 3]]" (each edge the set of its ends)
//   "edges AB, BC, CA"         -> "edges [["A", "B"], ["B", "C"], ["C", "A"]]"
//   "edges A to B, B to C"     -> "edges [["A", "B"], ["B", "C"]]"
//   "the path 1-2-3, 3-4"      -> none (a chain of dashes is no pair)
#include <optional>
#include <string>
#include <vector>

#include "ask/tokens.hpp"
#include "json/json.hpp"

namespace wy {

// The tokens with each run of two pairs or more as one list token. None when
// the tokens hold no such run.
std::optional<QuestionTokens> ask_with_edge_runs(const QuestionTokens& tokens);

// The vertices an edge list names, as written ("A", "1"), each once, in the
// order the list first names them. None for a value that is no list.
std::vector<std::string> ask_edge_vertex_names(const JsonValue& edges);

}  // namespace wy
