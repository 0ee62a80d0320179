#pragma once
// A label before a question that names the topic it is in, in the capability's
// own words: "Exponentiation: 2^10 mod 1000", "Totient: phi(36)", "Binomials:
// 7 choose 2" (a word typed wrong too: "Exponentation:"). Such a label says
// nothing the reading does not; it is set aside only for a reading whose
// capability it names, so a label of another capability's name still asks.
//
//   "Totient: phi(36)"          -> euler_phi, left aside "Totient"
//   "Derangements: 7 choose 2"  -> no reading of Combinations: "Derangements" stays
#include <algorithm>
#include <optional>
#include <string>

#include "ask/ask_index.hpp"
#include "ask/parts/context_asides.hpp"
#include "ask/tokens.hpp"
#include "pack/model_pack.hpp"

namespace wy {

// The label that opens the question, up to and with its colon: a few words, no
// number, sign or text in capitals, each a word of the model's texts or one
// typed wrong. None otherwise.
std::optional<TokenRange> ask_topic_label(const AskIndex& index, const QuestionTokens& tokens);

// The same label closing the question in brackets, before its end mark: "Decrypt c = 2790 with d = 2753
// and n = 3233 (RSA)." None otherwise.
std::optional<TokenRange> ask_closing_topic_label(const AskIndex& index, const QuestionTokens& tokens);

// An opening sentence in which the asker tells what they study or studied
// ("Yesterday I learned about RSA.", "We're revising modular inverses."): the
// whole sentence, with its end mark, and the words of what is studied. Like a
// label, it is set aside only for a reading whose capability it names.
struct StudiedTopic {
    TokenRange sentence, topic;
};
std::optional<StudiedTopic> ask_studied_topic(const QuestionTokens& tokens);

// Whether every word of the label is a word of the capability's name, key,
// keywords or topic (or a typing error of one), and none is said only by a
// result other than `target`, the one answered.
bool ask_label_names(const AskIndex& index, const Procedure& procedure, const std::string& target,
                     const QuestionTokens& tokens, TokenRange label);

}  // namespace wy
