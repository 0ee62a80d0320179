#pragma once
// The words of one part around a question as the context judges read them
// (context_part.hpp cuts and classifies them, part_about.hpp reads what the
// part is about): each word split at its hyphens, with what it is in the model
// and in the grammar of its part.
#include <cstdint>
#include <string>

namespace wy {

enum class PieceKind : uint8_t {
    Grammar,   // a stop word, politeness, the grammar of a question, the asking itself
    Pronoun,   // "it", "them", "one" after a word
    Answer,    // "answer", "result"
    Data,      // "number", "value", "list"
    Number,    // a number in words
    Relation,  // an ordinal, a relation, a comparison, a bound or a qualifier
    Operation, // a word that works on a value: "double", "sum", "then"
    Negation,
    Model,     // a word of the model's texts that means something wherever it stands
    Topic,     // a word that means something among one topic's questions
    Plain,     // any other word
};

struct PartPiece {
    std::string text, folded;  // lower-cased without apostrophes; folded as the index folds
    PieceKind kind = PieceKind::Plain;
    bool mark_before = false;  // a mark stands between it and the piece before
    bool subject = false;      // the model's subject named whole ("discrete math")
    bool asking = false;       // a word of the asking ("question", "asked"): grammar, but a word of its own
    std::string owner;         // the possessive its phrase opens with ("my", "your", "the book's")
    bool possessive = false;   // written with "'s": "the book's"
    bool asker = false;        // the asker or the asker's group: "I", "I'll", "we"
    bool intent = false;       // an intent opening a part with no subject: "Will ...", "Going to ..."
    bool capital = false;      // typed with a capital first and a small letter after: a name ("Sam")
    bool in_capitals = false;  // typed in capitals, where the question is not: "AMC", "TA"
    bool name = false;         // a title and the name it opens ("Dr. Gauss", "Prof. Lee's"): a person, whatever the words
    bool joined = false;       // after a hyphen of the same word: "check" of "double-check"
    bool exchange = false;     // a word of a greeting, thanks or sign-off of several words: "días" of "buenos días"
    // A word of the language (the spelling dictionary knows it) that is no word of
    // the model's texts, nor any of its stems, bears on no value and is not written
    // elsewhere in the question: "whiteboard", "coffee", "traffic".
    bool everyday = false;
    // A thing of the asker's world by its phrase, whatever the word means alone: "key" and
    // "answer" of "an answer key", "points" of "3 points"; a year ("the 2019 AMC"), a
    // name's number ("AMC 10").
    bool of_asker = false;
    std::string head;          // a contraction's head: "you" of "you're"
};

}  // namespace wy
