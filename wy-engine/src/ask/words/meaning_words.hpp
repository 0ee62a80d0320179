#pragma once
// The words that could change what a question asks, as the model's own texts
// use them: a word that names a capability, an input, a choice or a result.
// A sentence around a question that holds none of them (and no number, sign,
// qualifier, relation, bound or negation, see context_asides.hpp) cannot turn
// the question into another one, whatever else it says.
//
// Names, keys, one-word keywords, choices and the symbols of inputs and
// results say what they mean wherever they stand ("binary", "repetition",
// "directed"). The other words of the texts (the words of a longer keyword or
// of a meaning: "set" of "partitions of a set", "side" of "right-hand side")
// are common words that mean something only among the questions of their
// topic, so they are kept with the topics that write them.
//
//   ask_meaning_words(pack)->says("binary")            -> true (a choice, a keyword)
//   ask_meaning_words(pack)->topics_of("side")        -> {"modular arithmetic", "number theory"}
//   ask_meaning_words(pack)->says("textbook")          -> false
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "pack/model_pack.hpp"

namespace wy {

struct MeaningWords {
    std::unordered_set<std::string> anywhere;                              // folded words
    std::unordered_map<std::string, std::vector<std::string>> in_topics;  // folded word -> top-level topics
    // The subjects the model is about, each a run of lower-cased words: the
    // model's own name ("discrete math") and its topics ("graph theory"). A
    // subject named whole tells no capability from another.
    std::vector<std::vector<std::string>> subjects;

    // A word that means something wherever it stands, also with another
    // ending ("repeat" of "repeated", "counting" of "count"; a stem of five
    // letters at least).
    bool says(const std::string& folded) const;
    const std::vector<std::string>* topics_of(const std::string& folded) const;
};

// The top-level topic of a procedure ("number theory" of "number_theory / primes").
std::string ask_top_topic(const Procedure& procedure);

// Built once per pack and kept while the pack's index is cached (the same
// identity: its address and its contents).
std::shared_ptr<const MeaningWords> ask_meaning_words(const ModelPack& pack);

}  // namespace wy
