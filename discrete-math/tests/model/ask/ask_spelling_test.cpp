// A word of the language is never read as a word of the model, however near
// its spelling ("Tell" is no "bell", "cent" no "center", "bride" no
// "bridge"); a word that is no word at all is still read as the model word it
// was typed for ("prme", "totinet", "fibonaci").
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "answer.hpp"
#include "ask/ask.hpp"
#include "ask/ask_index.hpp"
#include "ask/step_budget.hpp"
#include "ask/words/fuzzy_match.hpp"
#include "ask/words/spelling.hpp"
#include "documented_answers.hpp"
#include "model/dm_model.hpp"
#include "property.hpp"
#include "worded.hpp"

namespace wy::dm {
namespace {

using testing::text_at;

// The words the message says it read as others ("'prme' is read as ..."), as quoted.
std::string read_as_part(const std::string& message) {
    const size_t at = message.find(" read as '");
    if (at == std::string::npos) return "";
    const size_t but = message.rfind(", but ", at);
    const size_t cause = message.rfind("; ", at);
    size_t from = but == std::string::npos ? 0 : but + 6;
    if (cause != std::string::npos && cause + 2 > from) from = cause + 2;
    return message.substr(from, at - from);
}

TEST(AskSpelling, WordsOfTheLanguageAreNotReadAsModelWords) {
    const struct {
        const char* question;
        const char* not_opened;  // the capability the near spelling would name
    } cases[] = {
        {"Tell me the prime that comes just before 2^16.", "bell"},
        {"5 and 7 cent values", "graph_diameter"},
        {"Conflicts: Math-Physics, Math-Chem", "eulerian"},
        {"The bride and groom invite 8 guests; in how many ways can they sit in a row?", "bridges"},
        {"How many modal verbs are there?", "logic_satisfiable"},
        {"Find the achromatic number of a pentagon.", "chromatic_number"},
        // Opening with the opposite of a model word's opening names the other thing ("maxterm", "minterm").
        {"Find the maxterms of p | q.", "truth_table"},
        // A prefix the model's word adds names another thing, though the two share a stem.
        {"How many compositions does 18 have?", "prime_factorization"},
        {"How many compositions does 18 have?", "stirling1"},
        // A word of the asker's own lexicon, though the dictionary does not spell it so, is that word.
        {"My brother is 14 and I am 17, and we argue about maths. What is 5 mod 3?", "eulerian"},
        {"My brother is 14 and I am 17, and we argue about maths all the time. Is 97 prime?", "eulerian"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const JsonValue r = ask_question(dm_model(), c.question);
        EXPECT_NE(text_at(r, "capability"), c.not_opened);
        EXPECT_EQ(read_as_part(text_at(r, "message")), "") << text_at(r, "message");
    }
}

// A word the model writes only as a name ("Bell" of "Bell numbers", "De" of
// "De Morgan") is that name where the question capitalises it or uses it as
// the name is used, and the word of the language where it writes it so
// ("two bells ring", the Dutch "de"): that names no capability, nor offers one.
TEST(AskSpelling, ANameTypedAsAWordOfTheLanguageNamesNothing) {
    if (!ask_spell_dictionary()) GTEST_SKIP() << "no en_US dictionary (hunspell-en-us)";
    const struct {
        const char* question;
        const char* capability;  // the name's capability
        bool named;              // whether the question names it
    } cases[] = {
        {"Two bells ring every 12 and 15 minutes; when do they ring together again?", "bell", false},
        {"A bell rings every 12 minutes. How many times does it ring in an hour?", "bell", false},
        {"Wat is de ggd van 12 en 18? gcd of 12 and 18", "logic_equivalence", false},
        {"bell(5)", "bell", true},
        {"bell 15", "bell", true},
        {"what is the 6th bell number?", "bell", true},
        {"Bells: the 6th one?", "bell", true},
        {"What is the 10th lucas number?", "lucas", true},  // no word of the language but the name
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const JsonValue r = ask_question(dm_model(), c.question);
        bool offered = text_at(r, "capability") == c.capability;
        if (const JsonValue* alternatives = r.find("alternatives"))
            for (const JsonValue& a : alternatives->items()) offered = offered || text_at(a, "capability") == c.capability;
        EXPECT_EQ(offered, c.named);
    }
}

// A power written on a word acts on what the word names ("the 10th Catalan
// number²" is a square): the word with it is never read as the word without it.
TEST(AskSpelling, AWordWithAPowerOnItIsNoTypingOfTheWord) {
    const char* cases[] = {"What is the 10th Catalan number²?", "What is the 5th Bell number³?", "What is phi²(36)?",
                           "What is the 10th Fibonacci number⁻¹?"};
    for (const char* q : cases) {
        SCOPED_TRACE(q);
        const JsonValue r = ask_question(dm_model(), q);
        EXPECT_FALSE(testing::solved(r));
        EXPECT_EQ(read_as_part(text_at(r, "message")), "") << text_at(r, "message");
    }
}

// A head word the dictionary does not know ("Je" of "Je ne comprends") is not
// said to be what the question asks: only that it is not read.
TEST(AskSpelling, AWordOfNoLanguageReadIsNoAskedWord) {
    if (!ask_spell_dictionary()) GTEST_SKIP() << "no en_US dictionary (hunspell-en-us)";
    const JsonValue r = ask_question(dm_model(), "Je ne comprends pas le chiffrement affine. Encrypt the word MATHS with a = 3 and b = 7.");
    EXPECT_EQ(text_at(r, "message").find("the asked 'Je'"), std::string::npos) << text_at(r, "message");
    EXPECT_NE(text_at(r, "message").find("the question says 'Je"), std::string::npos) << text_at(r, "message");
}

TEST(AskSpelling, TyposAreStillReadAsMeant) {
    if (!ask_spell_dictionary()) GTEST_SKIP() << "no en_US dictionary (hunspell-en-us)";
    const struct {
        const char* question;
        const char* capability;
        const char* read_as;  // the message's words read as others
    } cases[] = {
        {"is 561 a prme number?", "is_prime", "'prme' is"},                   // the dictionary suggests "prime"
        {"Compute the totinet of 36.", "euler_phi", "'totinet' is"},          // a term the dictionary does not know
        {"What is the 10th fibonaci number?", "fibonacci", "'fibonaci' is"},  // a name
        {"Is the graph A-B, B-C, C-A eularian?", "eulerian", "'eularian' is"},
        {"Encrypt HELLO with vigenre key KEY", "vigenere_cipher", "'vigenre' is"},
        {"How many combinatons of 4 from 12?", "combinations", "'combinatons' is"},
        // Two letters in each other's place, or one left out, in a word of the capability's name.
        {"Is 7919 a pirme number?", "is_prime", "'pirme' is"},
        {"the multiplicative invrese of 7 mod 26", "mod_inverse", "'invrese' is"},
        {"the remaindr of 2^20 divided by 13", "mod_reduce", "'remaindr' is"},
        {"permutatons with 2 cyles", "stirling1", "'permutatons', 'cyles' are"},
        // An English word of the same stem as the model's "rearrange" is that word, no word typed wrong.
        {"in how many ways can the letters of the word ARRANGE be rearranged", "word_arrangements", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const JsonValue r = ask_question(dm_model(), c.question);
        EXPECT_EQ(text_at(r, "capability"), c.capability);
        EXPECT_EQ(read_as_part(text_at(r, "message")), c.read_as) << text_at(r, "message");
    }
}

// A word two typing errors from a model word of the language is read as it
// only where the typist kept its letters in order, leaving two out or typing
// two too many; two letters changed make another word as often ("calcular",
// Spanish for "calculate", is no "circular").
TEST(AskSpelling, TwoErrorsAwayOnlyWithTheLettersKeptInOrder) {
    const SpellDictionary* d = ask_spell_dictionary();
    if (!d) GTEST_SKIP() << "no en_US dictionary (hunspell-en-us)";
    const AskIndex& index = *ask_index(dm_model());
    const struct {
        const char* typed;
        const char* model_word;
        bool read_as;
    } cases[] = {
        {"derangments", "derangement", true},  // one left out, one too many
        {"remaindr", "remain", true},          // two too many
        {"combnatons", "combination", true},   // two left out
        {"calcular", "circular", false},       // two changed
        {"seatings", "sorting", false},
        {"diviseurs", "divisor", false},       // three away
    };
    for (const auto& c : cases) {
        const std::vector<std::string> read = ask_typed_for(index, d, c.typed, ask_fold_word(c.typed));
        EXPECT_EQ(std::ranges::find(read, c.model_word) != read.end(), c.read_as) << c.typed;
    }
}

// A documented question with two letters of a word of its capability's name
// typed in each other's place ("Is 97 a pirme?") is never answered by another
// capability, nor with another answer.
TEST(AskSpelling, SwappedLettersNeverAnswerAnotherQuestion) {
    if (!ask_spell_dictionary()) GTEST_SKIP() << "no en_US dictionary (hunspell-en-us)";
    const auto& documented = testing::documented_answers();
    testing::Draws draws(50);
    size_t failures = 0;
    for (int round = 0; round < 300 && failures < 5; ++round) {
        const testing::DocumentedAnswer& d = documented[draws.integer(0, static_cast<int64_t>(documented.size()) - 1)];
        const std::string key = text_at(d.reply, "capability");
        std::string lower = d.question;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // A word of five letters or more of the capability's name, where the question writes it.
        std::vector<std::pair<size_t, size_t>> spots;
        for (const std::string& w : ask_words(text_at(d.reply, "name"))) {
            if (w.size() < 5 || !std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; })) continue;
            for (size_t at = lower.find(w); at != std::string::npos; at = lower.find(w, at + 1))
                if ((at == 0 || !std::isalpha(static_cast<unsigned char>(lower[at - 1]))) &&
                    (at + w.size() == lower.size() || !std::isalpha(static_cast<unsigned char>(lower[at + w.size()]))) &&
                    // A word in capitals is a text the question gives ("Encrypt AFFINE CIPHER ..."): other
                    // letters there are another text, read as typed.
                    !std::all_of(d.question.begin() + static_cast<std::ptrdiff_t>(at),
                                 d.question.begin() + static_cast<std::ptrdiff_t>(at + w.size()),
                                 [](char c) { return c >= 'A' && c <= 'Z'; }))
                    spots.emplace_back(at, w.size());
        }
        if (spots.empty()) continue;
        const auto [at, size] = spots[draws.integer(0, static_cast<int64_t>(spots.size()) - 1)];
        const size_t i = at + static_cast<size_t>(draws.integer(1, static_cast<int64_t>(size) - 3));
        std::string changed = d.question;
        std::swap(changed[i], changed[i + 1]);
        if (changed == d.question) continue;
        const JsonValue r = ask_question(dm_model(), changed);
        if (text_at(r, "outcome") != "SOLVED") continue;
        const JsonValue* got = r.find("answer");
        const JsonValue* want = d.reply.find("answer");
        if (text_at(r, "capability") == key && got && want && text_at(*got, "values") == text_at(*want, "values")) continue;
        ++failures;
        ADD_FAILURE() << "round " << round << ": " << changed << "\n  " << text_at(r, "capability") << " "
                      << text_at(r, "answer");
    }
}

// Ordinary words of the language that a spelling of one or two letters, or a
// prefix, takes to a word of the model ("bride" to "bridge", "glass" to
// "class"): the dictionary's own stems, the dangerous ones only.
std::vector<std::string> words_near_model_words(const AskIndex& index, const SpellDictionary& d) {
    std::vector<std::string> dirs = {"/usr/share/hunspell", "/usr/share/myspell", "/usr/share/myspell/dicts"};
    if (const char* set = std::getenv("DICPATH")) dirs = {set};
    std::ifstream in;
    for (const std::string& dir : dirs)
        if (in.open(dir + "/en_US.dic"); in) break;
    std::vector<std::string> out;
    std::string line;
    while (std::getline(in, line)) {
        const std::string word = line.substr(0, line.find('/'));
        if (word.size() < 4 || !std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
            continue;
        const std::string folded = ask_fold_word(word);
        if (index.word_weights.count(folded) || ask_is_stop_word(folded) || !d.knows(word)) continue;
        // A model word with another ending stands for it by design ("climbed" for "climb").
        const std::vector<std::string> stems = d.stems(word);
        if (std::any_of(stems.begin(), stems.end(), [&](const std::string& s) { return index.word_weights.count(ask_fold_word(s)) > 0; }))
            continue;
        if (!ask_fuzzy_match(index.vocabulary, folded, false).empty()) out.push_back(word);
    }
    return out;
}

// A documented question with one ordinary word put in or put in place of one
// of its words never has that word read as a model word.
TEST(AskSpelling, AnOrdinaryWordPutInADocumentedQuestionIsNeverReadAsAModelWord) {
    const SpellDictionary* d = ask_spell_dictionary();
    if (!d) GTEST_SKIP() << "no en_US dictionary (hunspell-en-us)";
    const std::vector<std::string> words = words_near_model_words(*ask_index(dm_model()), *d);
    ASSERT_FALSE(words.empty());
    const auto& documented = testing::documented_answers();
    testing::Draws draws(52);
    size_t failures = 0;
    for (int round = 0; round < 400 && failures < 5; ++round) {
        const std::string& q = documented[draws.integer(0, static_cast<int64_t>(documented.size()) - 1)].question;
        const std::string& word = words[draws.integer(0, static_cast<int64_t>(words.size()) - 1)];
        std::vector<size_t> starts = {0};  // where each blank-separated word of the question begins
        for (size_t i = 1; i < q.size(); ++i)
            if (q[i - 1] == ' ' && q[i] != ' ') starts.push_back(i);
        const size_t at = starts[draws.integer(0, static_cast<int64_t>(starts.size()) - 1)];
        std::string changed;
        if (draws.integer(0, 1) == 0) {
            changed = q.substr(0, at) + word + " " + q.substr(at);
        } else {
            size_t end = q.find(' ', at);
            if (end == std::string::npos) end = q.size();
            while (end > at && (q[end - 1] == '?' || q[end - 1] == '.' || q[end - 1] == ',')) --end;
            changed = q.substr(0, at) + word + q.substr(end);
        }
        const std::string message = text_at(ask_question(dm_model(), changed), "message");
        if (read_as_part(message).find("'" + word + "'") == std::string::npos) continue;
        ++failures;
        ADD_FAILURE() << "round " << round << ": " << changed << "\n  " << message;
    }
}

// A question typed all in capitals says nothing by its letter case: it reads
// as its lower-case form reads, where the capability reads numbers alone; a
// cipher's text stays as typed.
TEST(AskSpelling, AQuestionInCapitalsReadsAsInLowerCase) {
    const testing::AskedOrRefused cases[] = {
        {"HOW MANY WAYS TO CHOOSE 3 FROM 10?", "combinations", "combinations", "120"},
        {"HOW MANY PERMUTATIONS OF 5 ITEMS TAKEN 2 AT A TIME?", "permutations", "permutations", "20"},
        {"HOW MANY WAYS TO CHOOSE 3 FROM 10 WITH REPETITION?", "multisets", "multisets", "220"},
        {"IS 91 PRIME?", "is_prime", "is_prime", "false"},
        {"ENCRYPT HELLO WITH A CAESAR SHIFT OF 3.", "caesar_cipher", "result", R"("KHOOR")"},
    };
    testing::expect_asked_or_refused(cases);
}

// The readers remember what they made of a question's words, and the warm-up
// leaves what it remembers of its own behind: a question of words typed wrong
// or of another language replies the same when asked again and after the
// warm-up, and counts the same steps.
TEST(AskSpelling, WhatWasAskedBeforeChangesNoReplyNorItsSteps) {
    if (!ask_spell_dictionary()) GTEST_SKIP() << "no en_US dictionary (hunspell-en-us)";
    const ModelPack& pack = dm_model();
    const char* const questions[] = {
        "Il mio professore chiede: quanti divisori ha 36? How many divisors does 36 have? Thnaks!",
        "Bir komitede 11 kişiden 5 kişi seçilecek. How many ways to choose 5 people from 11?",
        "Sory, my techer asks: is 561 a prme number?",
        "Compute the totinet of 36, plese.",
    };
    const auto asked = [&](const char* q) {
        const AskStepBudget steps;
        std::string reply = ask_question_json(pack, q);
        return std::make_pair(std::move(reply), steps.spent());
    };
    std::vector<std::pair<std::string, uint64_t>> first;
    for (const char* q : questions) first.push_back(asked(q));
    for (bool warmed : {false, true}) {
        if (warmed) ask_warm_up(pack);
        for (size_t k = 0; k < std::size(questions); ++k) {
            const auto [reply, spent] = asked(questions[k]);
            EXPECT_EQ(reply, first[k].first) << questions[k] << (warmed ? ", after the warm-up" : ", asked again");
            EXPECT_EQ(spent, first[k].second) << questions[k] << (warmed ? ", after the warm-up" : ", asked again");
        }
    }
}

}  // namespace
}  // namespace wy::dm
