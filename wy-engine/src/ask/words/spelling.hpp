#pragma once
// Which words of the model a question's word may be a typing error of. Only a
// word that is no word of the language is corrected, and only into a model
// word the spelling dictionary knows that the typist may have meant (one typing
// error away, or two letters of it left out or added with the others kept in
// order: "combnatons"); a model word that is no word of the language (a name, a
// term: "totient", "Eulerian", "Vigenère") the dictionary cannot suggest, so
// for those the near spelling alone decides.
// A word of the language stands only for a model word of the same stem (the
// same word with another ending). A word of the model's texts is never
// misspelled.
//
//   "prme"       -> "prime"      (no English word; the dictionary knows "prime")
//   "calcular"   -> nothing      (two letters changed: as likely another word as "circular")
//   "totinet"    -> "totient"    (no English word; "totient" is a term of the model)
//   "rearranged" -> "rearrange"  (both of the stem "arrange")
//   "Tell"       -> nothing      (an English word, however near "bell" it is)
//   "cent"       -> nothing      (an English word, though "center" begins with it)
//
// The dictionary (hunspell's en_US, from the directories of DICPATH when it is
// set, else the system's) is read once per process, on the first word that
// needs judging, so a question of known words never waits for it. Without the
// dictionary no word is corrected: any unknown word could be English.
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ask/ask_index.hpp"
#include "ask/words/typing_errors.hpp"

class Hunspell;

namespace wy {

// A spelling dictionary; its calls may come from any thread.
class SpellDictionary {
public:
    // The dictionary of `affix` and `words` (hunspell's .aff and .dic files),
    // or nothing when either file cannot be read.
    static std::unique_ptr<SpellDictionary> open(const std::string& affix, const std::string& words);
    ~SpellDictionary();

    // Whether the word, as written, is a word of the language.
    bool knows(std::string_view word) const;
    // The word's stems ("arrange" of "rearranged"), none for a word it does not know.
    std::vector<std::string> stems(std::string_view word) const;
    // The words one likely typing error makes of a word it does not know, in
    // the order it would suggest them (typing_errors.hpp).
    std::vector<std::string> likely_words(std::string_view word) const;
    // Whether `wanted` takes some word one likely typing error makes of a word,
    // whether or not the language has it: the same words likely_words weighs,
    // none looked up in the dictionary.
    bool may_make(std::string_view word, const std::function<bool(const std::string&)>& wanted) const;

private:
    SpellDictionary(std::unique_ptr<Hunspell> hunspell, TypingTable typing);
    mutable std::mutex lock_;
    std::unique_ptr<Hunspell> hunspell_;
    TypingTable typing_;
    // What it has said of each word: questions ask of the same words again.
    mutable std::unordered_map<std::string, bool> known_;
    mutable std::unordered_map<std::string, std::vector<std::string>> stems_;
};

// The process's English dictionary, read on the first call; null when its
// files are absent.
const SpellDictionary* ask_spell_dictionary();

// The model words (folded, from the index's vocabulary) that the question's
// word may stand for, typed wrong: `typed` as the question writes it (a piece
// of a hyphenated word, apostrophes kept), `folded` as the index folds it.
// Empty for a word of the model's texts, a word of the language, a word of
// less than four characters, and for every word when `dictionary` is null.
std::vector<std::string> ask_typed_for(const AskIndex& index, const SpellDictionary* dictionary, std::string_view typed,
                                       const std::string& folded);

// The same with the process's dictionary, read only when the word has a
// near model word to be judged against; remembered with the index.
std::vector<std::string> ask_typed_for(const AskIndex& index, std::string_view typed, const std::string& folded);

// For a reader that remembers what a word was typed for: the key under which
// weighing it as above is counted, or none where it is not weighed, and the
// count itself, so that a question spends the same whatever was asked before.
std::optional<std::string> ask_typed_for_weighing(const AskIndex& index, std::string_view typed, const std::string& folded);
void ask_count_typed_for(const std::string& weighing);

// Whether the word is one of the language in any case it is written
// ("converted", "colours"): read as a model word of its stem, it is that word
// in another form, never typed wrong. False without the dictionary.
bool ask_is_word_of_language(std::string_view typed);

// The words a word typed wrong may have been meant as, first the likeliest,
// read for the asker's word it was typed for (asker_words.hpp): the words of
// the language one likely typing error makes of it, in the order the
// dictionary suggests them (a capitalised one from a name: "Mobil"), then the
// asker's words and the index's model words (in small letters) the dictionary
// knows one typing error from it, or two in a word of seven letters or more,
// the nearest first ("sorry" of "soryy", "professor" of "professeur").
// None for a word of the language in any case it is written (a word typed in
// small letters only as it is: "mobil" is no "Mobil"), a word of less than
// three characters, when the dictionary is absent, and for a word no asker's
// word is near, which is typed for none of them (two typing errors away at
// most, one in a word of three letters, or an ending like the "-ful" and
// "-ous" of the adjectives of that class). The suggestions are read for the
// asker's word meant: none either where no word among them would be one of the
// asker's (asker_words.hpp), which is known before the dictionary is asked.
// Remembered with the index.
std::vector<std::string> ask_spelling_suggestions(const AskIndex& index, std::string_view typed);

// The words one question has the dictionary suggest words for, at most: each
// has some tens of words confirmed by it, and a question of 2000 characters of
// words nobody knows would otherwise wait for hundreds of them. Words past that many are
// read as the dictionary suggests nothing for them, whether or not an earlier
// question had them searched, so a reply never depends on what was asked
// before. Each word's search counts in the question's steps (step_budget.hpp),
// and none is started once they are spent. A question holds one budget while
// it is read (the outermost, when the reader reads a question within it);
// without one no word is counted against it.
inline constexpr size_t ASK_SPELLING_SEARCHES = 10;

class AskSpellingBudget {
public:
    AskSpellingBudget();
    ~AskSpellingBudget();
    AskSpellingBudget(const AskSpellingBudget&) = delete;
    AskSpellingBudget& operator=(const AskSpellingBudget&) = delete;

private:
    bool outermost_;
};

}  // namespace wy
