// A question's word is read as a model word typed wrong only when it is no
// word of the language, and only into a word the dictionary suggests for it
// or a term of the model the dictionary does not know.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "ask/ask_index.hpp"
#include "ask/step_budget.hpp"
#include "ask/words/spelling.hpp"
#include "ask/tokens.hpp"
#include "../ask_fixture.hpp"

namespace wy {
namespace {

std::string joined(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
    return out;
}

const AskIndex& index() { return *ask_index(ask_fixture::pack()); }

std::vector<std::string> typed_for(const SpellDictionary* d, std::string_view typed) {
    return ask_typed_for(index(), d, typed, ask_fold_word(ask_without_apostrophes(ask_lower(typed))));
}

TEST(Spelling, OnlyWhatIsNoWordIsCorrected) {
    const SpellDictionary* d = ask_spell_dictionary();
    if (!d) GTEST_SKIP() << "no en_US dictionary (hunspell-en-us)";
    const struct {
        const char* typed;
        const char* read_as;
    } cases[] = {
        {"totinet", "totient"},      // a term of the model the dictionary does not know
        {"Totinet", "totient"},
        {"ciphr", "cipher"},         // an English word of the model, suggested for the typo
        {"binomal", "binomial"},
        {"combnatons", "combination"},  // two errors: found by the dictionary's search for suggestions
        {"shifts", ""},              // folds to a model word: no typo
        {"totient", ""},             // a word of the model is never misspelled
        {"shirt", ""},               // English, one letter from "shift"
        {"Shirt", ""},
        {"SHIRT", ""},
        {"ciphered", "cipher"},      // English: only a model word of its own stem
        {"subsetz", "subset"},
        {"lcmm", "lcm"},             // an abbreviation the dictionary knows only in capitals
        {"thanks", ""},              // politeness is never judged
        {"shi", ""},                 // too short to be read as another
    };
    for (const auto& c : cases) EXPECT_EQ(joined(typed_for(d, c.typed)), c.read_as) << c.typed;
}

TEST(Spelling, WithoutTheDictionaryNothingIsCorrected) {
    EXPECT_EQ(SpellDictionary::open("/nonexistent/en_US.aff", "/nonexistent/en_US.dic"), nullptr);
    for (const char* typed : {"totinet", "ciphr", "shirt"}) EXPECT_EQ(joined(typed_for(nullptr, typed)), "") << typed;
}

TEST(Spelling, DictionaryAnswersFromManyThreads) {
    const SpellDictionary* d = ask_spell_dictionary();
    if (!d) GTEST_SKIP() << "no en_US dictionary (hunspell-en-us)";
    std::vector<std::thread> threads;
    std::atomic<int> wrong = 0;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 50; ++i)
                if (!d->knows("tell") || d->knows("prme") || joined(typed_for(d, "ciphr")) != "cipher") ++wrong;
        });
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(wrong.load(), 0);
}

// A question has the dictionary search suggestions for a bounded number of
// words; one past them gets none even where an earlier search is remembered,
// so that its reply does not depend on what was asked before.
TEST(Spelling, AQuestionSearchesForABoundedNumberOfWords) {
    if (!ask_spell_dictionary()) GTEST_SKIP() << "no en_US dictionary (hunspell-en-us)";
    const char* const typed[] = {"thaks", "sory", "helo", "plese", "frend", "techer", "homwork", "exm", "tomorow", "chers"};
    static_assert(std::size(typed) == ASK_SPELLING_SEARCHES);
    EXPECT_EQ(ask_spelling_suggestions(index(), "soryy").front(), "sorry");  // searched, and remembered
    {
        const AskSpellingBudget question;
        for (const char* t : typed) ask_spelling_suggestions(index(), t);
        EXPECT_EQ(joined(ask_spelling_suggestions(index(), "soryy")), "");
        EXPECT_EQ(ask_spelling_suggestions(index(), "thaks").front(), "thanks");  // judged in this question already
        const AskSpellingBudget within;  // a question read within it counts against the same budget
        EXPECT_EQ(joined(ask_spelling_suggestions(index(), "soryy")), "");
    }
    EXPECT_EQ(ask_spelling_suggestions(index(), "soryy").front(), "sorry");
}

// The dictionary is searched only for a word some word of the asker's is near.
TEST(Spelling, SuggestionsOnlyForWordsNearTheAskersWords) {
    if (!ask_spell_dictionary()) GTEST_SKIP() << "no en_US dictionary (hunspell-en-us)";
    EXPECT_EQ(ask_spelling_suggestions(index(), "apologys").front(), "apology");
    EXPECT_EQ(ask_spelling_suggestions(index(), "thnks").front(), "thanks");  // a letter left out of an asker's word
    EXPECT_EQ(joined(ask_spelling_suggestions(index(), "komitede")), "");            // nothing of the asker's near it
    // An adjective in "-ous" is near them, though the dictionary's word for this one ("marvels") is none of
    // the asker's: judged, and given none (the search counts in the question's steps, below).
    EXPECT_EQ(joined(ask_spelling_suggestions(index(), "marvelos")), "");
}

// The suggestions are read for the asker's word meant: a word the dictionary
// has words for, none of them the asker's nor any word near it, is given none,
// and one with an asker's word among them keeps all in the dictionary's order.
TEST(Spelling, SuggestionsOnlyWhereOneIsTheAskers) {
    const SpellDictionary* d = ask_spell_dictionary();
    if (!d) GTEST_SKIP() << "no en_US dictionary (hunspell-en-us)";
    const struct {
        const char* typed;
        const char* suggested;
    } cases[] = {
        {"afred", ""},                          // "fared" of the language; "afraid" two errors away
        {"alest", ""},                          // "lest", "ales"; "almost" two errors away
        {"tierd", "tired tiers tied tier"},     // "tired" is the asker's: the others come with it
        {"bord", "bird ord bod bor board bored"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(d->likely_words(c.typed).empty()) << c.typed;
        EXPECT_EQ(joined(ask_spelling_suggestions(index(), c.typed)), c.suggested) << c.typed;
    }
}

// A word's search counts in the steps of the question it is judged in, once
// however often the word comes, and as much whether or not an earlier question
// had it searched.
TEST(Spelling, ASearchCountsInTheQuestionsSteps) {
    if (!ask_spell_dictionary()) GTEST_SKIP() << "no en_US dictionary (hunspell-en-us)";
    const auto spent_on = [](std::initializer_list<const char*> words) {
        const AskStepBudget steps;
        const AskSpellingBudget question;
        for (const char* w : words) ask_spelling_suggestions(index(), w);
        return steps.spent();
    };
    ask_spelling_suggestions(index(), "soryy");  // the tables every search reads, built once per process
    const uint64_t first = spent_on({"thnks"});
    EXPECT_GT(first, 0u);
    EXPECT_EQ(spent_on({"thnks"}), first);           // remembered now, counted the same
    EXPECT_EQ(spent_on({"thnks", "thnks"}), first);  // judged once in the question
    EXPECT_GT(spent_on({"thnks", "soryy"}), first);
    EXPECT_GT(spent_on({"marvelos"}), 0u);           // an adjective in "-ous": judged
    EXPECT_EQ(spent_on({"komitede"}), 0u);           // nothing of the asker's near it: no search
}

// So does weighing a word as a model word typed wrong, once per question; a
// word of the model or of grammar is not weighed, and counts nothing.
TEST(Spelling, WeighingAWordCountsInTheQuestionsSteps) {
    if (!ask_spell_dictionary()) GTEST_SKIP() << "no en_US dictionary (hunspell-en-us)";
    const auto spent_on = [](std::initializer_list<const char*> words) {
        const AskStepBudget steps;
        const AskSpellingBudget question;
        for (const char* w : words) ask_typed_for(index(), w, ask_fold_word(ask_lower(w)));
        return steps.spent();
    };
    ask_typed_for(index(), "ciphr", "ciphr");  // the tables every weighing reads, built once per process
    const uint64_t first = spent_on({"totinet"});
    EXPECT_GT(first, 0u);
    EXPECT_EQ(spent_on({"totinet"}), first);
    EXPECT_EQ(spent_on({"totinet", "Totinet", "totinet"}), 2 * first);  // as typed: two words
    EXPECT_EQ(spent_on({"totient", "which", "shi"}), 0u);
}

}  // namespace
}  // namespace wy
