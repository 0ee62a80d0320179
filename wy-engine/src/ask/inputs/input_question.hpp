#pragma once
// What the input reader reads of a question alone, the same for every
// procedure it is read against: its word pieces and folded words, its asked
// head words, form and span, the asked phrase, its acronyms and the pieces of
// its asked clause, whether it is typed in capitals, the unit and the words
// around each number, and the stems its words tell procedures apart by. Each
// is made
// on its first need; the question last read on a thread is kept, so that the
// procedures the question is read against in turn share them.
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ask/ask_index.hpp"
#include "ask/asked_phrase.hpp"
#include "ask/inputs/procedure_words.hpp"
#include "ask/reader_routines.hpp"
#include "ask/roles/asked_output.hpp"
#include "ask/roles/question_roles.hpp"
#include "ask/tokens.hpp"
#include "ask/values/literals.hpp"
#include "ask/values/written_power.hpp"
#include "ask/words/bound_words.hpp"
#include "ask/values/written_numbers.hpp"

namespace wy {

// A sign of the asked clause ("/", "+", "*", "|"), or a piece of one of its
// words ("-" apart), folded without apostrophes, no stop word or single
// character.
struct ClausePiece {
    std::string text;
    bool sign = false;
    bool acronym = false;  // of a word that is an acronym
};

// The asked phrase after the asked clause's question verb, and its head and
// "of" words as the asked quantity compares them (ask_add_asked_word).
struct AskedQuantity {
    AskedPhrase phrase;
    WordSet words;
};

// A head word of the asked phrase as the asked quantity's check first judges
// it, whatever the capability: folded, and whether it is passed over before
// any capability's words are compared with it.
struct JudgedHeadWord {
    std::string folded;
    bool passed = false;
    // Whether a word folded as it stands right before a word of capitals or a number ("the message
    // MEET ME", "the message 42"): it may name an input whose value that is.
    bool before_value = false;
};

// Names listed before one "=" ("(n, k) = (10, 3)", "n, k = 10, 3"), as written whatever the
// capability: the token the list opens at, the names' tokens, the token after the "=", whether the
// names are in brackets, and whether one name in brackets is given one number in brackets.
struct ListedNames {
    size_t first = 0;
    std::vector<size_t> names;
    size_t value = 0;
    bool bracket = false, one_in_brackets = false;
};

class InputQuestion {
public:
    explicit InputQuestion(const QuestionTokens& tokens) : tokens_(tokens) {}

    const QuestionTokens& tokens() const { return tokens_; }
    const std::vector<std::string>& word_pieces() const;  // ask_word_pieces
    const WordSet& words() const;                         // ask_question_word_set
    const AskedOfQuestion& asked() const;                 // ask_asked_of_question
    bool typed_in_capitals() const;                       // ask_typed_in_capitals
    // The texts of its words, each between blanks, in lower case (" how many ways ... "): where a
    // phrase of several words is looked for as written.
    const std::string& spaced_lower_words() const;
    const AskedQuantity& asked_quantity() const;
    const std::vector<std::string>& acronyms() const;     // the words written as acronyms, folded
    const std::vector<ClausePiece>& clause_pieces() const;
    const std::optional<UnitAfter>& unit_of_number(size_t p) const;                // ask_unit_of_number
    const std::vector<ContextWord>& context_words(size_t p, size_t span) const;  // ask_context_words
    // The stems of the question's words as keywords are compared, but for a
    // word a negation reaches ("not flipping", "flipping is not allowed"); the
    // asked noun's only where it names a result (`named`): "How many odd-degree
    // vertices ...", not "Euler tour of ...", which names none.
    const std::vector<std::string>& telling_stems(bool named) const;
    // Of each of those stems, the capabilities of `index` that hold it (ask_stem_owners): looked up
    // once while one question is read, for every capability it is read against; afresh outside one.
    const std::vector<const StemOwners*>& telling_stem_owners(bool named, const AskIndex& index) const;
    // Each token's text folded (ask_fold_word), a word's or any other's.
    const std::vector<std::string>& folded_texts() const;
    const std::vector<PossessiveForms>& possessive_forms() const;  // ask_possessive_forms
    // Where a notation in letters opens (ask_notation_letters reads some): most
    // questions write none, and every capability's check then reads nothing.
    const std::vector<size_t>& notation_at() const;
    // Where two single letters stand either side of a sign (ask_letter_steps).
    const std::vector<size_t>& letter_steps() const;
    // Where a number or a list is written, in order: the only tokens values are read from.
    const std::vector<size_t>& value_tokens() const;
    // Where a word names a call of one argument glued to it ("Fib(n)", "phi(36)"): the word's
    // position, in order.
    const std::vector<size_t>& calls_of_one() const;
    // Each word that says an extreme ("largest", "minimal"), but the last token, with the extreme
    // (ask_superlative_class), in order.
    const std::vector<std::pair<size_t, std::string_view>>& extremes_said() const;
    // Where words are typed as `raw` exactly: each its text and position, in order; none where no word is.
    std::span<const std::pair<std::string_view, size_t>> words_typed(std::string_view raw) const;
    const QuestionRole& question_form() const;       // ask_question_form
    const WordSet& formula_variables() const;        // ask_formula_variables
    // Whether a word of exception takes out the number at p (ask_excepted_value).
    bool excepted_value(size_t p) const;
    // The list the list token at p writes (ask_read_list_literal), read once for every capability.
    const std::optional<JsonValue>& list_literal(size_t p) const;
    // The power written from the number at p (ask_written_power).
    const std::optional<WrittenPower>& written_power(size_t p) const;
    // The bound written around the number at p (ask_written_bound).
    const std::optional<WrittenBound>& written_bound(size_t p) const;
    // What the words beside the number at p say of it, judged by `judge` (input_numbers.cpp) once for
    // every capability.
    struct NumberBeside {
        bool counted = false, plural = false, ranked = false;
    };
    template <class Judge>
    const NumberBeside& number_beside(size_t p, Judge judge) const {
        if (number_beside_.empty()) number_beside_.resize(tokens_.size());
        std::optional<NumberBeside>& kept = number_beside_[p];
        if (!kept) kept = judge(tokens_, p);
        return *kept;
    }
    // Each token that `sign_at` (input_assignments.cpp) finds given a value by a sign after it, with the
    // sign's length in tokens, in order: found once for every capability.
    template <class SignAt>
    const std::vector<std::pair<size_t, size_t>>& assignment_signs(SignAt sign_at) const {
        if (assignment_signs_) return *assignment_signs_;
        std::vector<std::pair<size_t, size_t>> out;
        for (size_t i = 0; i < tokens_.size(); ++i)
            if (const size_t sign = sign_at(tokens_, i)) out.emplace_back(i, sign);
        return assignment_signs_.emplace(std::move(out));
    }
    // The names listed before one "=" that `find` (input_assignments.cpp) finds, in order: found once for
    // every capability.
    template <class Find>
    const std::vector<ListedNames>& listed_names(Find find) const {
        if (!listed_names_) listed_names_ = find(tokens_);
        return *listed_names_;
    }
    // Where `find` (input_doubts.cpp) finds a word written outside the clause that asks: found once a word.
    template <class Find>
    const std::optional<std::string>& written_outside_asking(const std::string& word, Find find) const {
        auto it = outside_asking_.find(word);
        if (it == outside_asking_.end()) it = outside_asking_.emplace(word, find(*this, word)).first;
        return it->second;
    }
    // The clause that asks a yes or no, as `find` (input_asked.cpp) bounds it: found once for every capability.
    template <class Find>
    std::pair<size_t, size_t> yes_no_clause(Find find) const {
        if (!yes_no_clause_) yes_no_clause_ = find(tokens_);
        return *yes_no_clause_;
    }
    // The asked head words judged by `judge` (input_asked.cpp), once for every capability.
    template <class Judge>
    const std::vector<JudgedHeadWord>& judged_head_words(Judge judge) const {
        if (!judged_head_words_) judged_head_words_ = judge(*this);
        return *judged_head_words_;
    }

private:
    const QuestionTokens tokens_;
    mutable std::optional<std::vector<std::string>> word_pieces_;
    mutable std::shared_ptr<const WordSet> words_;  // shared with the other readings of the same tokens
    mutable std::optional<AskedOfQuestion> asked_;
    mutable std::optional<bool> typed_in_capitals_;
    mutable std::optional<std::string> spaced_lower_words_;
    mutable std::optional<AskedQuantity> asked_quantity_;
    mutable std::optional<std::vector<std::string>> acronyms_;
    mutable std::optional<std::vector<ClausePiece>> clause_pieces_;
    mutable std::map<size_t, std::optional<UnitAfter>> units_;
    mutable std::map<std::pair<size_t, size_t>, std::vector<ContextWord>> context_;
    mutable std::optional<std::vector<std::string>> telling_stems_[2];  // by `named`
    struct StemOwnersKept {
        const AskIndex* index = nullptr;
        uint64_t question = 0;  // ask_question_serial
        std::vector<const StemOwners*> owners;
    };
    mutable StemOwnersKept telling_stem_owners_[2];  // by `named`
    mutable std::optional<std::vector<std::string>> folded_texts_;
    mutable std::optional<std::vector<PossessiveForms>> possessive_forms_;
    mutable std::optional<std::vector<size_t>> notation_at_;
    mutable std::optional<std::vector<size_t>> letter_steps_;
    mutable std::optional<std::vector<size_t>> value_tokens_, calls_of_one_;
    mutable std::optional<std::vector<std::pair<size_t, std::string_view>>> extremes_said_;
    mutable std::optional<std::vector<std::pair<std::string_view, size_t>>> words_typed_;  // views of tokens_, sorted
    mutable std::optional<QuestionRole> question_form_;
    mutable std::optional<WordSet> formula_variables_;
    mutable std::vector<signed char> excepted_;  // by token: -1 not yet judged
    mutable std::vector<std::optional<std::optional<JsonValue>>> list_literals_;  // by token: outer none, not yet read
    mutable std::optional<std::vector<JudgedHeadWord>> judged_head_words_;
    mutable std::map<size_t, std::optional<WrittenPower>> written_powers_;
    mutable std::map<size_t, std::optional<WrittenBound>> written_bounds_;
    mutable std::vector<std::optional<NumberBeside>> number_beside_;  // by token
    mutable std::optional<std::vector<std::pair<size_t, size_t>>> assignment_signs_;
    mutable std::optional<std::pair<size_t, size_t>> yes_no_clause_;
    mutable std::optional<std::vector<ListedNames>> listed_names_;
    mutable std::unordered_map<std::string, std::optional<std::string>> outside_asking_;
};

// The question of the tokens: the one this thread read last where its tokens
// are the same, else a new one, kept in its place.
std::shared_ptr<const InputQuestion> ask_input_question(const QuestionTokens& tokens);

}  // namespace wy
