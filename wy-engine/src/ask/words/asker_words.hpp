#pragma once
// What a word of a part around a question is about, when it is about the one
// who asks or the exchange itself rather than the question: the classes of
// words by which part_about.hpp tells "I'm revising for my exam." (the asker)
// from "Repeats are fine." (the question's conditions). A word of no class is
// unknown, and an unknown word is never taken for harmless.
//
//   ask_asker_word_class("exam")      -> AskerWord::Life  (where a question comes from)
//   ask_asker_word_class("backwards") -> AskerWord::None  (a direction: it stays in the question)
//
// Words are lower-cased, without apostrophes and unfolded ("im", "youve").
#include <string_view>
#include <vector>

namespace wy {

enum class AskerWord : uint8_t {
    None,
    Exchange,    // greetings, thanks, apologies, wishes, sign-offs, praise: "thanks", "sorry", "cheers", "legend"
    Discourse,   // words that only turn the talk: "honestly", "anyway", "well", "ugh"
    Person,      // who someone is: "friend", "teacher", "classmate", "beginner", "someone"
    State,       // how the asker is or feels: "confused", "stuck", "curious", "nervous"
    Judgement,   // what a question or an answer is like: "easy", "trivial", "fine", "short"
    Time,        // when, and how soon: "tomorrow", "tonight", "week", "rush", "urgent", "again"
    Life,        // the asker's world, where a question comes from: "exam", "homework", "notes", "library"
    Activity,    // what the asker does, written without a subject: "asking", "revising", "typed", "spotted"
};

AskerWord ask_asker_word_class(std::string_view word);

// Every word listed in a class, each once (the adjectives in "-ful" and "-ous"
// that ask_asker_word_class also takes are not listed).
const std::vector<std::string_view>& ask_asker_words();

// A place a person may be in ("café", "library", "hostel"): a capital word
// before it names that place ("the Euler café"), whatever the word means elsewhere.
bool ask_is_place_word(std::string_view word);

// A title written before a name ("dr", "prof", "mrs", "st"): with the capital
// words after it, it names a person or a place, never a word of the question.
bool ask_is_title_word(std::string_view word);

// Verbs by which the asker does something with a question or an answer that
// asks nothing of the one answering ("I'll check it", "I'll paste the result").
bool ask_is_asker_verb(std::string_view word);

// Verbs by which someone says how they take the question ("use", "treat",
// "count", "start"): what follows says something of the question itself.
bool ask_is_convention_verb(std::string_view word);

// Verbs of wanting: what follows says how the answer should be ("I'd like it
// in binary") unless it only says when or what for ("I need it before class").
bool ask_is_want_verb(std::string_view word);

// Verbs of saying, thinking and hoping: what follows is a clause of its own
// ("My TA says it is easy", "I think repeats are allowed").
bool ask_is_saying_verb(std::string_view word);

// Modals and words of permission: "can", "must", "allowed". Said of anyone but
// the asker alone they set a condition of the question ("We can reuse colours.").
bool ask_is_modal_word(std::string_view word);

// Forms of "be" and the verbs that link a subject to what it is ("seems").
bool ask_is_linking_verb(std::string_view word);

// Verbs that ask for the answer in some manner ("explain", "keep" it short,
// "walk" me through it): only a manner may follow them.
bool ask_is_manner_verb(std::string_view word);

// Words of manner the one answering is asked for: "simply", "briefly", "short".
bool ask_is_manner_word(std::string_view word);

}  // namespace wy
