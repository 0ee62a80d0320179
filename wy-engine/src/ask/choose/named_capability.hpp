#pragma once
// The capabilities a question names: it writes one of the capability's names
// (its name, a part of it, its key or a keyword) as a run of its words, a
// word typed wrong included ("prme" for "prime", "Eulr totent"). A question
// that cannot be answered opens the capability it names, not one that scored
// higher on a stray word ("Is 2^31 - 1 prime?" names the primality test, not
// the next prime; "how many comibnations of 3 from 10" names combinations).
//
// A name weighs the word weights of its words, so the longer, rarer name
// wins: "What is the next prime?" names Next prime ("next prime") more than
// the primality test ("prime"), "Vigenère encrypt" the Vigenère cipher more
// than two common words name the Caesar cipher ("encrypt", "key"). Of names
// that weigh the same, the capability more of whose names the question writes:
// "Encrypt m with RSA" is RSA encryption ("encrypt", "RSA") more than RSA key
// generation ("RSA"). A letter of a name stands for a value ("exactly k
// parts"); names of letters, values and stop words only ("p", "F(n)") name nothing,
// but a function's letter before its bracket names the capability whose name
// writes it so, case and all: "P(12)" names Permutations P(n, k), not p(n).
//
//   "Is prime?"                       -> is_prime
//   "is 561 a prme number?"           -> is_prime, with 'prme' read as 'prime'
//   "In how many ways can 4 be chosen" -> nothing
#include <string>
#include <vector>

#include "ask/ask_index.hpp"
#include "ask/tokens.hpp"
#include "pack/model_pack.hpp"

namespace wy {

struct TypedWrong {
    size_t token = 0;      // the question's word
    std::string meant;     // the capability's word it stands for
};

struct NamedCapability {
    std::string key;
    float weight = 0;               // of the heaviest of its names the question writes
    float cover = 0;                // of all the question's words its names take
    float own = 0;                  // of those its name and key take, without its keywords
    size_t own_words = 0;           // the most words of its name or key (a part of it) written as a run
    std::vector<TypedWrong> typos;  // words of those names typed wrong
    bool symbol = false;            // the question writes its function's symbol ("P(12)")
    std::vector<std::string> words; // its heaviest name's words, folded
    size_t first = 0, last = 0;     // the question's tokens [first, last] where that name is written first
};

// Every capability the question names: by its heaviest name, then by all the
// question's words its names take, then by those its name and key take; then
// in pack order.
std::vector<NamedCapability> ask_named_capabilities(const ModelPack& pack, const AskIndex& index,
                                                    const QuestionTokens& tokens);

// Whether the question names another capability than `key` by a heavier name
// that holds every word it names `key` by: "combinations with repetition:
// choose 5 from 7" names the multisets, whose name holds the "combinations" it
// names Combinations C(n, k) by, and so is not a question of Combinations.
bool ask_named_inside_another(const ModelPack& pack, const AskIndex& index, const QuestionTokens& tokens,
                              std::string_view key);

}  // namespace wy
