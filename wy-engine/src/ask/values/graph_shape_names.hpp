#pragma once
// A graph named by its shape before the edges that give it ("the star 1-2,
// 1-3, 1-4", "C5: 1-2, 2-3, 3-4, 4-5, 5-1", "K4 with edges ..."): the name says
// again what the edges say, so it is the graph's name, set aside, wherever the
// edges have that shape. A name the edges do not bear out ("K4 with edges 1-2,
// 2-3, 3-1") says something the list does not, and stays.
//
//   "triangle", "cycle", "path", "star", "wheel"; "K4" (complete), "C6" (cycle)
//   "K4" of [[1, 2], [1, 3], [1, 4], [2, 3], [2, 4], [3, 4]]  ->  named
//   "K4" of [[1, 2], [2, 3], [3, 1]]                          ->  not named
//   "Petersen" of anything                                    ->  not named (no shape known)
#include <cstddef>
#include <string_view>

#include <vector>

#include "ask/tokens.hpp"
#include "input/records.hpp"
#include "json/json.hpp"

namespace wy {

// Whether `word` (as typed) names a shape of graph and `edges`, a list of
// vertex pairs, is a simple graph of exactly that shape.
bool ask_names_graph_shape(std::string_view word, const JsonValue& edges);

// Whether only words that say "its edges are" ("with edges", ":", "=",
// "given by") stand in [from, to): a name there before the list names it.
bool ask_only_edge_intro(const QuestionTokens& tokens, size_t from, size_t to);

// Whether the word token k names the graph a reading took: after it, past
// only such words, stands the first token of a list of pairs read into one of
// `inputs`, and the list has the shape the word names.
bool ask_graph_named_at(const QuestionTokens& tokens, size_t k, const std::vector<NamedInput>& inputs);

// Whether the word token k, "the" and a shape's name or a "K4"/"C5", names the
// graph of a list of pairs read after it that does not have that shape ("the
// cycle 1-2, 2-3, 3-4"): the name says what the list does not, so no reading
// may claim it as a word of asking.
bool ask_graph_misnamed_at(const QuestionTokens& tokens, size_t k, const std::vector<NamedInput>& inputs);

// Whether the word token k, "the" and a shape's name, names the graph whose
// edges are typed right after it as pairs ("the path 1-2, 2-3, 3-4") and have
// that shape, read from the tokens alone, before any reading takes the list:
// the word is the given graph's name, no name of a capability ("path" of an
// Euler path) nor anything asked.
bool ask_graph_shape_of_pairs_after(const QuestionTokens& tokens, size_t k);

}  // namespace wy
