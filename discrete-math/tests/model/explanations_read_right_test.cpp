// Explanations say what was computed: each capability whose explanation
// depends on a yes/no, a missing value or an empty list is answered both ways,
// and both of its templates are filled from the real answer as the window
// fills them (the typed inputs, then the answer's values).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "answer.hpp"
#include "explain/explain.hpp"

namespace wy::dm::testing {
namespace {

// The assembled descriptor's templates by capability key.
const JsonValue& explain_records() {
    // A function-local static runs the lambda once, at the first call, and keeps the result until
    // the program ends. That is why the function can return a reference and why pointers found
    // inside the records stay valid between calls. A descriptor changed on disk during the run is
    // not seen.
    static const JsonValue records = [] {
        // DM_DOCUMENTS_DIR has to be defined by the build as a string. Binary mode keeps the bytes
        // as they are on every platform, with no line-ending translation. Opening a file that does
        // not exist throws nothing here; the stream is merely left in a failed state.
        std::ifstream in(std::string(DM_DOCUMENTS_DIR) + "/descriptor.json", std::ios::binary);
        std::stringstream text;
        // Copies the whole file in one step. When nothing can be read, the insertion adds no
        // characters and marks the stream as failed, and str() below then gives an empty text.
        text << in.rdbuf();
        JsonParseResult r = json_parse(text.str());
        // The order matters: r.value is dereferenced only once r.ok() holds. The pointer is null
        // both when the text did not parse and when the descriptor has no "explain" member, so one
        // test covers both cases below.
        const JsonValue* explain = r.ok() ? r.value->find("explain") : nullptr;
        // Returns a copy, because explain points into r, which is destroyed when the lambda ends.
        // Without the member, a default JsonValue takes its place, so callers have a value to
        // refer to in either case.
        return explain ? *explain : JsonValue();
    }();
    return records;
}

// Looks up a template in two steps, first by the capability key and then by "standard" or "short".
// A missing record, a missing member and a member that is no string all come back as the empty
// string. In the second test below such a template contains no "{if:" and so asks for no readings.
std::string template_of(const std::string& key, const char* which) {
    const JsonValue* record = explain_records().find(key);
    // The record is checked before it is searched, so a key the descriptor does not know leaves t
    // null and never dereferences a null record.
    const JsonValue* t = record ? record->find(which) : nullptr;
    // The type is checked before as_string() is called. The result is a string of its own, so the
    // caller holds nothing that points into the records.
    return t && t->is_string() ? t->as_string() : std::string();
}

// The context the window builds: each input as typed, each value of the answer.
JsonValue context_of(const std::string& inputs, const std::string& answer_text) {
    // Turns a list of [name, value] rows into an object that maps a name to its value and unit:
    // ["n", 97] becomes "n": {"value": 97, "unit": ""}. Inputs and outputs both go through it,
    // which gives them the same shape for the templates. The unit is left empty for both.
    auto entries = [](const JsonValue& pairs) {
        JsonValue out = JsonValue::object();
        // A row needs at least two items, the first of them a string, since both are read by
        // position without a check. Items after the second would be ignored.
        for (const JsonValue& row : pairs.items())
            out.set(row.items()[0].as_string(), JsonValue::object({{"value", row.items()[1]}, {"unit", JsonValue::string("")}}));
        return out;
    };
    // Takes a copy, not a reference: the parse result is a temporary that is gone at the end of
    // this statement. There is no ok() check, so the inputs must be valid JSON. The test calls
    // this only after the engine has solved the same text.
    const JsonValue given = *json_parse(inputs).value;
    // The inputs are an object while the answer's values are a list of rows, so the inputs are
    // first rewritten as rows for the shared helper: {"n": 97} becomes [["n", 97]].
    JsonValue typed = JsonValue::array();
    // Only inputs written in the row get an entry; defaults are not filled in. For stars_and_bars,
    // leaving out "upper" gives the context no such name, while "upper": 0 gives an entry that
    // holds 0. The readings above tell these apart: "With no upper limit" and "With an upper limit
    // of 0 per box".
    for (const auto& [name, value] : given.members()) typed.push_back(JsonValue::array({JsonValue::string(name), value}));
    // The parsed answer is copied out of its temporary as the inputs were. It has to hold
    // "values", because the pointer that find returns is dereferenced below without a test. A
    // refused request must therefore be stopped before this function is called.
    const JsonValue answer = *json_parse(answer_text).value;
    // Typed inputs and computed values are kept under separate names, so an input and an output
    // that share a name cannot overwrite each other.
    return JsonValue::object({{"inputs", entries(typed)}, {"outputs", entries(*answer.find("values"))}});
}

// One solved request and what its two explanations must contain. The inputs text is used twice,
// once as the engine's request and once to build the context, so both see the same values. The
// phrases are exact substrings, in which case, spaces and punctuation count. An empty phrase is
// found in any text: it asks for no wording, but the template must still fill and pass the general
// checks. The underscore in short_ is there because short is a C++ keyword; the descriptor's
// member is called "short".
struct Reading {
    const char* key;
    const char* inputs;
    const char* standard;  // a phrase the standard explanation must hold
    const char* short_;    // and the short one
};

// Both sides of every decision a template makes. The phrases are what the
// answer means; the old templates wrote "no is true, confirming logical
// equivalence" for formulas that differ.
const Reading kReadings[] = {
    {"logic_equivalence", R"({"formula1": "p -> q", "formula2": "~p | q"})", "so the formulas are logically equivalent",
     "are equivalent: they agree on every assignment"},
    {"logic_equivalence", R"({"formula1": "p -> q", "formula2": "q -> p"})",
     "differ in 2 rows, so they are not logically equivalent; the first row where they diverge is the assignment "
     "{p: false, q: true}",
     "are not equivalent: they differ in 2 rows, first at {p: false, q: true}"},
    {"is_tree", R"({"edges": "A-B, B-C"})", "so it is a tree", "is a tree: it is connected"},
    {"is_tree", R"({"edges": "A-B, B-C, C-A"})", "not a tree, because although it is connected, it has 3 edges for 3 vertices",
     "is not a tree: it is connected but contains a cycle"},
    {"is_tree", R"({"edges": "A-B, C-D"})", "not a tree, because it is not connected", "is not a tree: it is not connected"},
    {"connected_components", R"({"edges": "A-B, B-C"})", "The whole graph forms a single connected unit",
     "The graph is connected"},
    {"connected_components", R"({"edges": "A-B, C-D"})", "The graph is not connected: it falls apart into 2",
     "The graph is not connected: it has 2 connected components, with sizes [2, 2]"},
    {"cycle_rank", R"({"edges": "A-B, B-C, C-A"})", "at least one cycle exists", "so the graph has at least one cycle"},
    {"cycle_rank", R"({"edges": "A-B, B-C"})", "the graph has no cycle", "so the graph has no cycle"},
    {"bridges", R"({"edges": "A-B, B-C"})", "there are 2 such bridges, which are reported as pairs of vertices in [[A, B], [B, C]]",
     "identified 2 bridges"},
    {"bridges", R"({"edges": "A-B, B-C, C-A"})", "The graph has no such edge", "The graph has no bridges"},
    {"articulation_points", R"({"edges": "A-B, B-C"})", "there is 1 such critical node, identified as [B]",
     "identifies 1 articulation point in the graph, specifically listing it as [B]"},
    {"articulation_points", R"({"edges": "A-B, B-C, C-D"})", "there are 2 such critical nodes, identified as [B, C]",
     "identifies 2 articulation points in the graph, specifically listing them as [B, C]"},
    {"articulation_points", R"({"edges": "A-B, B-C, C-A"})", "The graph has no such vertex", "has no articulation points"},
    {"directed_cycle", R"({"edges": "A->B, B->C, C->A"})", "contains at least one directed cycle and is not a directed acyclic",
     "contains a directed cycle"},
    {"directed_cycle", R"({"edges": "A->B, B->C"})", "has no directed cycle: it is a directed acyclic graph",
     "has no directed cycle"},
    {"eulerian", R"({"edges": "A-B, B-C, C-A"})", "so it has an Euler circuit", "The graph has an Euler circuit"},
    {"eulerian", R"({"edges": "A-B, B-C"})", "Euler path between them but no Euler circuit",
     "has an Euler path but no Euler circuit"},
    {"eulerian", R"({"edges": "A-B, A-C, A-D"})", "but with 4 odd-degree vertices it has neither",
     "neither an Euler circuit nor an Euler path: it has 4 odd-degree vertices"},
    {"eulerian", R"({"edges": "A-B, C-D"})", "The graph is not connected, so it has neither",
     "neither an Euler circuit nor an Euler path: it is not connected"},
    {"bipartite", R"({"edges": "A-B, B-C"})", "No conflict arises, so the graph defined by A-B, B-C is bipartite",
     "is bipartite: it contains no odd cycle"},
    {"bipartite", R"({"edges": "A-B, B-C, C-A"})", "contains an odd cycle and is not bipartite", "is not bipartite"},
    {"graphical_sequence", R"({"degrees": [3, 3, 2, 2, 2]})", "a simple graph with exactly these degrees exists",
     "is graphical"},
    {"graphical_sequence", R"({"degrees": [3, 3, 3, 1]})", "no simple graph can realize", "is not graphical"},
    {"girth", R"({"edges": "A-B, B-C, C-A"})", "The resulting value 3", "The girth of the graph is 3"},
    {"girth", R"({"edges": "A-B, B-C"})", "has no cycle at all, so it has no girth", "has no cycle, so it has no girth"},
    {"hamiltonian_cycle", R"({"edges": "A-B, B-C, C-A"})", "It found the cycle [A, B, C, A]",
     "A Hamiltonian cycle [A, B, C, A] was found"},
    {"hamiltonian_cycle", R"({"edges": "A-B, B-C"})", "so the graph has no Hamiltonian cycle",
     "has no Hamiltonian cycle"},
    {"dfs_order", R"({"edges": "A-B, B-C", "source": "A", "directed": true})", "each edge followed only in its direction",
     "order is [A, B, C]"},
    {"dfs_order", R"({"edges": "A-B, B-C", "source": "A", "directed": false})", "each edge followed both ways",
     "order is [A, B, C]"},
    {"logic_evaluate", R"({"formula": "p | q", "assignment": "p=1, q=0"})", "the entire statement is true",
     "The formula p | q is true under"},
    {"logic_evaluate", R"({"formula": "p & q", "assignment": "p=1, q=0"})", "the entire statement is false",
     "The formula p & q is false under"},
    {"logic_satisfiable", R"({"formula": "p & q"})",
     "true on 1 row, so it is satisfiable; the assignment of the smallest such row is {p: true, q: true}",
     "is satisfiable: it is true on one row of its truth table, {p: true, q: true}"},
    {"logic_satisfiable", R"({"formula": "p | q"})", "true on 3 rows, so it is satisfiable",
     "it is true on 3 rows of its truth table, the first of them {p: false, q: true}"},
    {"logic_satisfiable", R"({"formula": "1"})", "the assignment of the smallest such row is the empty assignment",
     "true on one row of its truth table, the empty assignment (the formula has no variables)"},
    {"logic_satisfiable", R"({"formula": "p & ~p"})", "so it is not satisfiable", "is not satisfiable"},
    {"logic_tautology", R"({"formula": "p | ~p"})", "universally valid: a tautology", "is a tautology"},
    {"logic_tautology", R"({"formula": "p | q"})", "is not a tautology: one assignment makes it false: {p: false, q: false}",
     "is not a tautology: it is false under one assignment only, {p: false, q: false}"},
    {"logic_tautology", R"({"formula": "p & q"})",
     "3 assignments make it false, and the first of them in standard order is {p: false, q: false}",
     "it is false under 3 assignments, such as {p: false, q: false}"},
    {"logic_contradiction", R"({"formula": "p & ~p"})", "so it is a contradiction", "is a contradiction"},
    {"logic_contradiction", R"({"formula": "p & q"})", "One assignment makes p & q true, so it is not a contradiction; it is "
     "{p: true, q: true}", "is not a contradiction: it is true under one assignment only, {p: true, q: true}"},
    {"logic_contradiction", R"({"formula": "p | q"})", "There are 3 assignments that make p | q true, so it is not a "
     "contradiction; the one with the smallest row number is {p: false, q: true}", "it is true under 3 assignments"},
    {"truth_table", R"({"formula": "p | ~p"})", "shown here as [0, 1]", "minterms at indices [0, 1]"},
    {"truth_table", R"({"formula": "p & ~p"})", "no true rows and no minterms", "false on every row and has no minterms"},
    {"truth_table", R"({"formula": "1"})", "has no variables, so its truth table has a single row", "minterms at indices [0]"},
    {"is_prime", R"({"n": 97})", "It is prime: its smallest prime factor is 97", "97 is prime"},
    {"is_prime", R"({"n": 91})", "It is not prime: its smallest prime factor is 7", "91 is not prime"},
    {"is_prime", R"({"n": 1})", "It is not prime: a prime is a whole number greater than 1", "1 is not prime"},
    {"linear_diophantine", R"({"a": 6, "b": 9, "c": 15})", "Here it does", "has integer solutions, among them x = 1, y = 1"},
    {"linear_diophantine", R"({"a": 6, "b": 9, "c": 7})", "Here it does not, so the equation has no integer solution",
     "has no integer solutions"},
    {"mobius", R"({"n": 30})", "The number is squarefree", "30 is squarefree"},
    {"mobius", R"({"n": 12})", "The number is not squarefree", "12 is not squarefree"},
    {"integer_sqrt", R"({"n": 144})", "so 144 is a perfect square", "with remainder 0"},
    {"integer_sqrt", R"({"n": 1000})", "so 1000 is not a perfect square", "with remainder 39"},
    {"sqrt_mod", R"({"a": 2, "p": 7})", "the other is p − r; the roots are [3, 4], 2 in all", "are [3, 4] (2 in all)"},
    {"sqrt_mod", R"({"a": 3, "p": 7})", "It is not: no number squares to 3 modulo 7", "no number has the square 3"},
    {"two_squares", R"({"n": 25})", "they are [[0, 5], [3, 4]], 2 in all", "in 2 ways"},
    {"two_squares", R"({"n": 3})", "3 has no such representation, so it is not a sum of two squares", "3 is not a sum of two squares"},
    {"linear_congruence", R"({"a": 4, "b": 3, "m": 6})", "no integer x satisfies the congruence",
     "no solution: gcd(4, 6) does not divide 3"},
    // One solution is spaced from nothing: it is said to be the only one.
    {"linear_congruence", R"({"a": 3, "b": 4, "m": 7})",
     "the smallest non-negative value is 6. It is the only solution modulo 7: every other integer solution differs from it "
     "by a multiple of 7.",
     "The smallest non-negative solution is 6, and it is the only solution modulo 7."},
    {"linear_congruence", R"({"a": 4, "b": 2, "m": 6})", "is 2. These solutions are evenly spaced, with the distance between "
     "consecutive answers defined as 3.", "there are 2 solutions spaced by 3."},
    // A spanning tree joins every vertex without a cycle; a graph in pieces has none.
    {"spanning_tree_count", R"({"edges": "1-2, 1-3, 1-4, 2-3, 2-4, 3-4"})",
     "The result is 16: the number of distinct spanning trees, each a set of edges of the graph that joins all of its "
     "vertices and contains no cycle", "The graph has 16 spanning trees."},
    {"spanning_tree_count", R"({"edges": "A-B, B-C"})", "it is a tree itself", "The graph has 1 spanning tree."},
    {"spanning_tree_count", R"({"edges": "A-B, C-D"})", "The result is 0: the graph is not connected", "has 0 spanning trees"},
    // An upper bound of 0 is a bound, not none.
    {"stars_and_bars", R"({"total": 5, "variables": 3, "upper": 0})", "With an upper limit of 0 per box",
     "There are 0 ways to distribute 5 items among 3 boxes."},
    // 1 lies between 0 and 2 and is no composite.
    {"next_prime", R"({"n": 0})", "No number strictly between 0 and 2 is prime", "The next prime after 0 is 2."},
    {"two_squares", R"({"n": 0})", "0 = 0² + 0² is still its only representation, so r2 = 1", "0 is a sum of two squares in 1 way"},
    {"crt", R"({"residues": [2, 3, 2], "moduli": [3, 5, 7]})",
     "the smallest non-negative integer x that satisfies all given congruences: x = 23. Every solution differs from it by a "
     "multiple of 105", "The smallest non-negative solution is 23"},
    {"rsa_encrypt", R"({"m": 65, "e": 2, "n": 3233})", "when e is coprime to φ(n), the private exponent d", "The ciphertext 992"},
    // A count of one takes the singular, and an empty answer is named, not written "[]".
    {"logic_equivalence", R"({"formula1": "p", "formula2": "p | q"})",
     "differ in one row, so they are not logically equivalent; that row is the assignment {p: false, q: true}",
     "they differ in one row only, {p: false, q: true}"},
    {"logic_equivalence", R"({"formula1": "1", "formula2": "0"})", "that row is the empty assignment (the formulas have no variables)",
     "they differ in one row only, the empty assignment"},
    {"permutations", R"({"n": 1, "k": 1})", "selecting 1 distinct item from a set of 1 unique object",
     "There is 1 way to arrange 1 item from a set of 1."},
    {"permutations", R"({"n": 10, "k": 3})", "selecting 3 distinct items from a set of 10 unique objects",
     "There are 720 ways to arrange 3 items from a set of 10."},
    {"stars_and_bars", R"({"total": 0, "variables": 1, "lower": 0, "upper": 5})",
     "into 1 distinct box. With an upper limit of 5 per box, inclusion-exclusion principles are applied to exclude invalid "
     "distributions, resulting in 1 valid configuration", "There is 1 way to distribute 0 items among 1 box."},
    // Optional inputs left empty take their defaults: no lower bound, no upper limit, an undirected graph.
    {"stars_and_bars", R"({"total": 10, "variables": 3})", "into 3 distinct boxes. With no upper limit, this gives 66 valid configurations",
     "There are 66 ways to distribute 10 items among 3 boxes."},
    {"stars_and_bars", R"({"total": 10, "variables": 3, "lower": 1, "upper": 5})",
     "where each box must contain at least 1 item. With an upper limit of 5 per box", "There are 18 ways"},
    {"dfs_order", R"({"edges": "A-B, B-C", "source": "B"})", "each edge followed both ways", "order is [B, A, C]"},
    {"bridges", R"({"edges": "A-B, B-C, C-A, C-D"})", "there is 1 such bridge, which is reported as a pair of vertices in [[C, D]]",
     "identified 1 bridge in the graph"},
    {"bfs_order", R"({"edges": "A->B", "source": "B", "directed": true})", "1 vertex is reachable", "reaching 1 node"},
    {"graph_triangles", R"({"edges": "A-B, B-C, C-A"})", "", "The graph contains 1 triangle."},
    {"is_tree", R"({"edges": "A-B"})", "so it is a tree", "with 2 vertices and 1 edge is a tree"},
    {"truth_table", R"({"formula": "p & q"})", "", "indicating 1 true row"},
    {"prufer_encode", R"({"edges": "1-2"})", "shown here as the empty list", "for the tree with 2 vertices is empty."},
    {"prufer_encode", R"({"edges": "1-2, 2-3"})", "shown here as [2]", "for the tree with 3 vertices is [2]."},
    {"sqrt_mod", R"({"a": 0, "p": 7})", "It is: the one root is 0.", "Modulo 7, the only number whose square is 0 is 0."},
    {"two_squares", R"({"n": 2})", "", "2 is a sum of two squares in 1 way"},
    {"prime_counting", R"({"x": 2})", "", "There is 1 prime less than or equal to 2."},
    {"divisor_functions", R"({"n": 1})", "There is 1 of them", "1 has 1 divisor with sum 1"},
    {"cf_rational", R"({"numerator": 5, "denominator": 1})", "the partial quotients are [5], a single term: the fraction is the whole number", ""},
    {"two_squares", R"({"n": 5})", "for 5 it is [[1, 2]] alone", "5 is a sum of two squares in 1 way"},
    {"bridges", R"({"edges": "A-B"})", "This edge represents a single point of failure, meaning its absence breaks", ""},
    {"strongly_connected", R"({"edges": "1->2, 2->1"})", "identifies 1 distinct strongly connected component, with its member set listed in [[1, 2]] and its size given as [2].",
     "contains 1 strongly connected component with size [2]."},
    {"strongly_connected", R"({"edges": "A->B, B->A, C->D, D->C"})", "identifies 2 distinct strongly connected components",
     "contains 2 strongly connected components with sizes [2, 2]."},
    // Each sentence holds for these inputs: all 8 items taken are no "larger
    // set", a base-36 number without a sign keeps no minus sign, and a count
    // is said as what it counts, not "denoted as 1334961".
    {"permutations", R"({"n": 8, "k": 8})", "selecting 8 distinct items from a set of 8 unique objects",
     "There are 40320 ways to arrange 8 items from a set of 8."},
    {"base_convert", R"({"digits": "ZZ", "from_base": 36, "to_base": 10})",
     "gives 1295 in base 10. A negative number is converted as its magnitude, with its minus sign kept in front.",
     "ZZ in base 36 is 1295 in base 10"},
    {"derangements", R"({"n": 10})", "in its original position: there are 1334961 such arrangements.", "is 1334961"},
    {"derangements", R"({"n": 2})", "in its original position: there is 1 such arrangement.", "is 1"},
    {"bell", R"({"n": 5})", "The result, 52, is the sum of all Stirling numbers", "is calculated as 52"},
    {"integer_partitions", R"({"n": 5})", "ignoring the order of the addends. There are 7 such partitions.", "is 7"},
    {"stirling2", R"({"n": 4, "k": 1})", "every partition corresponds to k! surjections", "the count is 1"},
    {"multiplicative_order", R"({"a": 2, "n": 7})", "the smallest positive integer exponent, here 3, such that", "is 3"},
    {"pigeonhole_max", R"({"items": 10, "boxes": 3})", "some container will inevitably hold at least 4 items",
     "at least one box must hold at least 4 items"},
    {"sequences_with_repetition", R"({"n": 2, "k": 3})", "a final result of 8 distinct sequences", "are 8 possible sequences"},
    // Toy keys are no secure ones: what keeps a secret is said with its condition.
    {"rsa_encrypt", R"({"m": 65, "e": 17, "n": 3233})", "believed to be infeasible only when the modulus is too large to factor",
     "The ciphertext 2790"},
    {"diffie_hellman", R"({"p": 23, "g": 5, "a": 6, "b": 15})", "stays secret from an eavesdropper only when the prime is large enough",
     "The shared secret is 2"},
    {"elgamal_encrypt", R"({"p": 23, "g": 5, "x": 6, "k": 3, "m": 10})", "for a prime large enough that discrete logarithms cannot be computed",
     "The public key is"},
    // The mode decides the words: a decryption is no "encrypted result".
    {"caesar_cipher", R"({"message": "KHOOR", "shift": 3, "mode": "decrypt"})", "based on the specified mode, here decrypt",
     "The result in decrypt mode is HELLO"},
    {"vigenere_cipher", R"({"message": "LXFOPV EF RNHR", "key": "LEMON", "mode": "decrypt"})",
     "In decrypt mode it adds (to encrypt) or subtracts (to decrypt) the repeating key values modulo twenty-six, producing ATTACKATDAWN.",
     "using key LEMON in decrypt mode"},
};

// A count of one before a plural noun: "1 rows", "1 ways".
const std::regex kOneBeforePlural(
    R"((^|[^0-9.,])\b1 (rows|assignments|ways|items|elements|edges|vertices|nodes|bridges|points|triangles|terms|)"
    R"(literals|solutions|roots|divisors|primes|letters|boxes|beads|colours|cycles|blocks|groups|objects|symbols|trees)\b)");

// A yes, a no or a none where a fact belongs, and the old templates' tells.
const char* const kNeverRead[] = {" yes", " no.", " no,", " no;", " no)", "None", "none", "[]", "is true,",
                                  "a tree if it is connected", "encrypted result is", "selected decrypt",
                                  "larger set", "leading minus sign is kept", "denoted as 1", "multiple labelled", "secure"};

// A reading goes from its inputs to the engine's answer, then to a context, and then through both
// templates. The filled text has to contain the phrase of its row and pass two checks that hold
// for the whole table: no count of one before a plural, and none of the banned fragments. A failed
// ASSERT leaves the whole test, so later rows go unread in that run, whereas a failed EXPECT
// reports and continues with the next check.
TEST(Explanations, EachAnswerReadsAsWhatItMeans) {
    for (const Reading& r : kReadings) {
        // The answer is used in two ways: outcome and message tell whether the request was solved,
        // and text, the JSON as a whole, is what the context is built from.
        const Answer a = answer(r.key, r.inputs);
        // Has to come before context_of, which counts on an answer with values. It also means that
        // this table takes only inputs the capability accepts. "No" answers belong here, such as a
        // graph that is not a tree, but refused inputs do not.
        ASSERT_EQ(a.outcome, "SOLVED") << r.key << " " << r.inputs << ": " << a.message;
        // Built once per row and used for both templates, so the standard and the short text
        // describe the same answer.
        const JsonValue context = context_of(r.inputs, a.text);
        // The first half of a pair is both the member name looked up in the descriptor and the
        // label in failure messages, so it must be spelled as in the descriptor. Deduction turns
        // the literals into const char*, which gives both pairs the same type, as a braced list in
        // a range-for requires.
        for (const auto& [which, phrase] : {std::pair{"standard", r.standard}, std::pair{"short", r.short_}}) {
            // The result is optional, so a template that cannot be filled is told apart from one
            // that fills to an empty text.
            const std::optional<std::string> text = explain_fill(template_of(r.key, which), context);
            // Must be an ASSERT, because the checks below dereference text.
            ASSERT_TRUE(text) << r.key << " " << r.inputs << ": the " << which << " template gives no text";
            // The phrase may stand anywhere in the text. Its numbers can be checked by hand: p ->
            // q and q -> p differ where exactly one of p and q is true, which is 2 rows, and the
            // first in standard order is {p: false, q: true}.
            EXPECT_NE(text->find(phrase), std::string::npos) << r.key << " " << which << ": " << *text;
            // "1 rows" is caught at the start of the text or after a space. "11 rows" and "2.1
            // rows" are not, since the character before the last 1 may not be a digit, a point or
            // a comma. "1 row" passes because the pattern lists plural nouns only. A template that
            // uses a new counted noun needs its plural added to the pattern to be covered.
            EXPECT_FALSE(std::regex_search(*text, kOneBeforePlural)) << r.key << " " << which << ": " << *text;
            // These are plain, case-sensitive substring searches over the filled text, including
            // what it quotes from the inputs. The spaces and punctuation in the fragments keep
            // good sentences out: " no." does not match "has no cycle", and "is true," does not
            // match "is true under". Others reach further, as "secure" is also found in
            // "insecure", and "denoted as 1" in "denoted as 1334961". Because "[]" is banned, an
            // empty list has to be put into words, as prufer_encode does for the edge 1-2 with
            // "the empty list".
            for (const char* tell : kNeverRead)
                EXPECT_EQ(text->find(tell), std::string::npos) << r.key << " " << which << " writes '" << tell << "': " << *text;
        }
    }
}

// A template that decides on a value is read above on more than one answer.
TEST(Explanations, EveryDecidingTemplateIsReadMoreThanOnce) {
    // Holds the number of readings per capability key. It is not const because the lookup below
    // uses operator[], which inserts a zero for a key it has not met.
    std::map<std::string, int> read;
    // Counts rows, whatever they answer: is_prime gets 3, from 97, 91 and 1. When adding a
    // deciding template, choose inputs that take different sides of its decision, as 97 and 91 do.
    for (const Reading& r : kReadings) ++read[r.key];
    // Walks the descriptor and not the table above, so a capability that has a deciding template
    // but no reading at all is found too. Templates without "{if:" say the same for any answer
    // apart from the filled-in values, and nothing is asked of them here.
    for (const auto& [key, record] : explain_records().members())
        for (const char* which : {"standard", "short"})
            if (template_of(key, which).find("{if:") != std::string::npos) {
                // A key without readings counts as 0 and fails. The standard and the short
                // template are held to the same count, because one reading fills both. As an
                // EXPECT it lets the loop run on, so one run lists all the capabilities that still
                // need readings.
                EXPECT_GE(read[key], 2) << key << " " << which << " decides on a value that no two answers above try";
            }
}

}  // namespace
}  // namespace wy::dm::testing
