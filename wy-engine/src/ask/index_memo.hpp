#pragma once
// What readers work out from an ask index once, on the first question that
// needs it, and keep with the index (ask_index.hpp), which no one changes once
// it is read: the words and values each form needs of a question read through
// it with filler words, the model words a question's word may be typed for,
// the words the input reader compares of each procedure, the variants of a
// capability, and the words that name results.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "ask/word_hash.hpp"

namespace wy {

// A number that changes whenever tables a question is read with are made
// anew: an ask index or its copy, or the meaning words of a pack. What is
// kept by a table's address across questions is kept with this number, so a
// table made later at the same address never finds what an earlier one kept.
uint64_t ask_tables_generation();
void ask_new_tables();

// What a form needs of a question read through it with fillers: as many
// values, and every word and sign of it that could not go unsaid.
struct FormNeeds {
    size_t values = 0;
    std::vector<size_t> words;  // positions in the form's tokens
};

// The forms by what a core must have to match them word for word (form_candidates.hpp).
struct FormCandidates {
    // The forms without a text of one size: by their first word's text and by its raw
    // text without marks, or `open` when the first token is compared otherwise.
    struct OfSize {
        std::vector<size_t> open;
        std::unordered_map<std::string, std::vector<size_t>> by_text, by_bare_raw;
    };
    std::vector<OfSize> word_forms;                     // by their number of tokens
    std::vector<std::pair<size_t, size_t>> text_forms;  // each form with a text, and its tokens outside the texts
};

// The forms a question read with fillers may match, by what it holds: as many
// values, and the longest word each form needs. Lists ascending.
struct FillerForms {
    std::vector<std::vector<size_t>> needing_no_word;  // by values
    std::vector<std::unordered_map<std::string, std::vector<size_t>>> by_longest_word;  // by values
    std::vector<size_t> capability;  // per form: its key's position in the index's capabilities, or none
};

// What a form is found by inside a longer question (form_within.hpp).
// A form is kept under the longest of its words that are no slot: a question
// that does not write that word cannot hold the form.
// Its words are views of the index's forms' own texts, which stay as read.
struct FormsWithin {
    // The answered forms long enough to stand inside a question, by their capability; ascending.
    std::unordered_map<std::string_view, std::unordered_map<std::string_view, std::vector<size_t>>> by_key;
    // The answered forms with a slot (ask_first_fixed_word); ascending.
    std::unordered_map<std::string_view, std::vector<size_t>> with_slots;
    std::vector<std::vector<size_t>> fixed_words;  // per form: the positions of its words that are no slot
};

struct ProcedureWordsTable;  // inputs/procedure_words.cpp
struct NameWordsOfToken;     // choose/named_capability.cpp
struct FuzzyVocabulary;      // words/fuzzy_match.hpp

struct ModelPack;

// The variants of one capability for one kind of value asked
// (condition_capability.hpp), read with the pack the index was made of.
struct CapabilityVariants {
    const ModelPack* pack = nullptr;
    std::vector<char> of;         // by capability of the index: whether it is one
    std::vector<size_t> members;  // those that are, in the index's order
    std::vector<size_t> phrases;  // the index's keyword phrases of which one is a capability
};

// The words that tell a result of a capability of two results or more, and
// the results' symbols (result_named_later.hpp), read with the pack the index
// was made of.
struct LaterResultNames {
    const ModelPack* pack = nullptr;
    std::unordered_set<std::string> words, symbols;
};

// The word sets each capability is named by whole: its name's and each of its
// keywords', by the capability's place in the pack the index was made of
// (question_account.cpp).
struct WholeNames {
    const ModelPack* pack = nullptr;
    std::vector<std::vector<std::unordered_set<std::string>>> of;
};

// The words of one procedure's documented texts, each text's in a row, read
// from that procedure of the pack the index was made of.
struct DocumentedWords {
    const void* procedure = nullptr;  // the procedure they were read from
    std::vector<std::vector<std::string>> texts;
};

// A token's raw text and text, as a key; looked up by views of them, with no copy made.
struct AskTokenTexts {
    std::string raw, text;
};
using AskTokenTextsView = std::pair<std::string_view, std::string_view>;

struct AskTokenTextsHash {
    using is_transparent = void;
    size_t operator()(AskTokenTextsView k) const { return AskWordHash{}(k.first) * 0x9E3779B97F4A7C15ull ^ AskWordHash{}(k.second); }
    size_t operator()(const AskTokenTexts& k) const { return (*this)(AskTokenTextsView(k.raw, k.text)); }
};

struct AskTokenTextsEqual {
    using is_transparent = void;
    static AskTokenTextsView view(AskTokenTextsView k) { return k; }
    static AskTokenTextsView view(const AskTokenTexts& k) { return {k.raw, k.text}; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const { return view(a) == view(b); }
};

struct AskIndexMemo {
    std::once_flag warmed_up;  // ask_warm_up (ask.hpp) ran for this index

    std::once_flag forms_made;
    std::vector<FormNeeds> forms;  // one per form of the index, in its order
    FillerForms filler_forms;
    std::once_flag within_made;
    FormsWithin within;

    // Each procedure's keyword phrases of two words or more, by its key: the
    // texts of their words, lower-cased, with the keywords they were read from
    // (form_fillers.cpp). Made when first asked, never changed.
    std::mutex phrases_lock;
    std::unordered_map<std::string, std::pair<std::vector<std::string>, std::vector<std::vector<std::string>>>>
        keyword_phrases;
    std::once_flag candidates_made;
    FormCandidates candidates;

    // Each word of the capabilities' fields: the capabilities that hold it,
    // in the index's order, each with the weight of its heaviest field that does.
    std::once_flag fields_made;
    std::unordered_map<std::string, std::vector<std::pair<size_t, float>>> fields_of_word;

    // The vocabulary as fuzzy matches read it.
    std::once_flag fuzzy_made;
    std::shared_ptr<const FuzzyVocabulary> fuzzy;

    // The model words each word is typed for, with the process's dictionary,
    // by the word as typed and as folded; and the words a word typed wrong may
    // have been meant as, by the word as typed (spelling.hpp). At most
    // ASK_TYPED_FOR_KEPT words each.
    std::mutex typed_lock;
    std::unordered_map<std::string, std::vector<std::string>> typed_for;
    std::unordered_map<std::string, std::vector<std::string>> meant;

    // A question's word as capability names are compared: its name words and
    // the model words each is typed for, by the word as written and as read.
    // At most ASK_TYPED_FOR_KEPT words.
    std::mutex name_words_lock;
    std::unordered_map<AskTokenTexts, std::shared_ptr<const NameWordsOfToken>, AskTokenTextsHash, AskTokenTextsEqual> name_words;

    // The input reader's words of each procedure, made one procedure at a time
    // (inputs/procedure_words.hpp).
    std::once_flag procedure_words_made;
    std::shared_ptr<ProcedureWordsTable> procedure_words;
    // The index's keyword phrases by the stem of their first word, each list
    // in the index's order.
    std::once_flag phrase_stems_made;
    std::unordered_map<std::string, std::vector<size_t>> phrases_by_first_stem;
    // The capabilities each stem names (AskIndex::naming_stems turned around), each list in the index's order.
    std::once_flag stem_owners_made;
    std::unordered_map<std::string, std::vector<size_t>> capabilities_by_naming_stem;

    // The variants of each capability the question is asked of, by the
    // capability and the kind of value asked.
    std::mutex variants_lock;
    std::unordered_map<size_t, std::shared_ptr<const CapabilityVariants>> variants;

    std::mutex later_names_lock;
    std::shared_ptr<const LaterResultNames> later_names;

    // The words each capability's documented questions join a list's entries
    // with ("or" of "3, 5 or 7"), by its key (question_account.cpp).
    std::mutex list_joiners_lock;
    std::unordered_map<std::string, std::vector<std::string>> list_joiners;

    std::mutex whole_names_lock;
    std::shared_ptr<const WholeNames> whole_names;

    // Each capability's words that its own texts say (ask_capability_says), by
    // its place in the index: the words of its fields above its method's, and
    // its stop words, in one table.
    // The folded words the documented questions write right after a number or "per" ("6 beads"):
    // things a question may count (words/name_words.hpp).
    std::once_flag counted_words_made;
    std::unordered_set<std::string, AskWordHash, std::equal_to<>> counted_words;

    std::once_flag says_made;
    std::vector<std::unordered_set<std::string, AskWordHash, std::equal_to<>>> says;

    // The words of each capability's documented texts (its questions, templates and
    // keywords) as the account compares a condition's words with them, by its key
    // (question_account.cpp).
    std::mutex documented_words_lock;
    std::unordered_map<std::string, std::shared_ptr<const DocumentedWords>> documented_words;
};

inline constexpr size_t ASK_TYPED_FOR_KEPT = 4096;

}  // namespace wy
