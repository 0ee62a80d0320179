#pragma once
// A reading of use only where it answers (answer_of_use.hpp).
//
// A stage that reads a part of the question again only to take its answer
// ("What is gcd(12, 18)? I meant the lcm." reads "What is gcd(12, 18)?" for
// the capability and values the correction is answered on) has no use for a
// reply that asks: whatever page it would open, the stage drops it. While such
// a stage holds an AskAnswerOfUse, a word-path reading it starts makes a reply
// that asks only as far as the stages after it look at one: its outcome and its
// capability. The page itself (its form, its message, its account) is not made.
// A reading nested inside that one (a part read to tell what the words around
// it are) looks at more of the reply it gets, and is made whole.

#include <string>

#include "json/json.hpp"
#include "pack/model_pack.hpp"

namespace wy {

namespace answer_of_use_detail {
inline thread_local bool t_held = false;     // a stage holds a scope on this thread
inline thread_local int t_word_paths = 0;    // word-path readings under way on this thread
inline thread_local int t_scope_level = 0;   // how many were under way when the scope began
}  // namespace answer_of_use_detail

// Held around a reading whose reply is of use only where it answers; with
// `held` false, around one (inside such a scope) whose asking reply is looked
// at whole after all.
class AskAnswerOfUse {
public:
    explicit AskAnswerOfUse(bool held = true)
        : was_held_(answer_of_use_detail::t_held), was_level_(answer_of_use_detail::t_scope_level) {
        answer_of_use_detail::t_held = held;
        answer_of_use_detail::t_scope_level = answer_of_use_detail::t_word_paths;
    }
    ~AskAnswerOfUse() {
        answer_of_use_detail::t_held = was_held_;
        answer_of_use_detail::t_scope_level = was_level_;
    }
    AskAnswerOfUse(const AskAnswerOfUse&) = delete;
    AskAnswerOfUse& operator=(const AskAnswerOfUse&) = delete;

private:
    bool was_held_;
    int was_level_;
};

// Held by the word path for each reading it makes.
class AskWordPathReading {
public:
    AskWordPathReading() { ++answer_of_use_detail::t_word_paths; }
    ~AskWordPathReading() { --answer_of_use_detail::t_word_paths; }
    AskWordPathReading(const AskWordPathReading&) = delete;
    AskWordPathReading& operator=(const AskWordPathReading&) = delete;
};

// Whether the word-path reading under way is one whose asking reply is of no
// use but for its outcome and capability: a scope is held, and the reading is
// the one the scope's stage started, no reading nested in it.
inline bool ask_only_answer_of_use() {
    return answer_of_use_detail::t_held && answer_of_use_detail::t_word_paths == answer_of_use_detail::t_scope_level + 1;
}

// The reply of a reading on `key` that asks for what it lacks, as far as a
// stage holding an AskAnswerOfUse looks at it: NEEDS_INPUT on that capability,
// with an empty form and no message.
JsonValue ask_asking_outline(const ModelPack& pack, const std::string& key);

}  // namespace wy
