// What a question means beyond the words a documented question shares with it:
// the word that joins a list's entries ("3, 5 and 7" where the documented
// questions count the multiples of 3, 5 or 7), a result named after the asked
// one ("gcd(20, 28) ok lcm"), a part about the things the question counts
// ("People are indistinguishable."), what a verb makes of the result ("made
// positive"), the things a value counts ("seven items" of a bare number), and
// the word that says for how many things a condition holds ("so that every letter").
// None of them is left aside or claimed by a reading that does not read it: the
// reply answers what the question means, or asks.
//
// The walks change every answered documented question so (a joining word
// swapped, another result named after the asked one, an aside about the
// things it counts): no changed question may keep the documented answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <string>
#include <vector>

#include "answer.hpp"
#include "ask/ask.hpp"
#include "documented_answers.hpp"
#include "model/dm_model.hpp"
#include "worded.hpp"
#include "worded.hpp"

namespace wy::dm {
namespace {

using testing::output_value;
using testing::same_reading;
using testing::solved;
using testing::text_at;

using testing::documented_answers;
using testing::DocumentedAnswer;

std::string first_meant(const std::vector<std::string>& v) { return v.empty() ? std::string() : v.front(); }

struct MeantAnswer {
    const char* q;
    const char* right;  // the answer's value where the reply answers; any other answer is wrong
};

// Words that ask no more than the result gives: "different" where the
// capability counts "distinct" things, "all" before what a result lists. Said
// of anything else they are not read, and the reply asks.
TEST(AskQuestionMeaning, WordsThatAskNoMoreThanTheResultAreRead) {
    const testing::AskedOrRefused cases[] = {
        {"How many different arrangements of the letters of MISSISSIPPI are there?", "word_arrangements", "arrangements", "34650"},
        {"How many different arrangements of the letters in the word BOOK are there?", "word_arrangements", "arrangements", "12"},
        {"How many different partitions of 10 are there?", "integer_partitions", nullptr, nullptr, "different"},
        {"Find all square roots of 10 modulo 13.", "sqrt_mod", "roots", "[6,7]"},
        {"Find all square roots of 5 modulo 7.", "sqrt_mod", "roots", "[]"},
        {"Find all primitive roots modulo 7.", "primitive_root", nullptr, nullptr, "primitive roots"},
    };
    testing::expect_asked_or_refused(cases);
}

// Questions of an adversarial round that were answered wrong: each asks now, or
// answers what it means.
TEST(AskQuestionMeaning, AQuestionIsAnsweredAsItMeansOrAsks) {
    const MeantAnswer cases[] = {
        {"Compute gcd(20, 28) ok lcm", nullptr},  // which result is asked is not said
        {"Compute gcd(20, 28) lcm", nullptr},
        // Named in the words of the capability's own name, set beside the asked one.
        {"gcd(20, 28), the least common multiple", nullptr},
        {"What is lcm(4, 6), the greatest common divisor?", nullptr},
        {"gcd(20, 28), the greatest common divisor", "4.0"},
        // ... in another wording of an extreme, or between words of the capability's names.
        {"What is gcd(12, 18), the lowest common multiple?", nullptr},
        {"What is lcm(12, 18), the largest common divisor?", nullptr},
        {"What is gcd(12, 18), the highest common factor?", "6.0"},
        {"What is gcd(12, 18), the greatest common factor?", "6.0"},
        // Another result named beside the asked one in the words of that result's meaning.
        {"What is sigma(12), the number of divisors?", nullptr},
        {"What is sigma(12), the divisor sum?", "28.0"},
        {"What is 17 mod 5, the quotient?", nullptr},
        // ... or in a name of the capability's that speaks of that result only.
        {"What is tau(12), the sigma function?", nullptr},
        {"What is sigma(12), the tau function?", nullptr},
        {"What is sigma(12), the sigma function?", "28.0"},
        {"What is lcm(12, 18), the highest common factor?", nullptr},
        // ... or in its initials ("HCF" of "highest common factor").
        {"What is lcm(12, 18), the HCF?", nullptr},
        {"What is lcm(8, 12), the GCF?", nullptr},
        {"What is gcd(12, 18), the HCF?", "6.0"},
        {"What is gcd(8, 12), the GCF?", "4.0"},
        // Another capability named whole beside the asked one, in words this one's texts also write.
        {"What is L(10), the Fibonacci number?", nullptr},
        {"What is lambda(36), the totient?", nullptr},
        {"What is lambda(36), the reduced totient?", "6.0"},
        // A number's possessive names a thing of the model, not a person's: the part is the question's.
        {"What is 255 in binary, the two's complement?", nullptr},
        {"How many integers from 1 to 1000 are divisible by 3, 5 and 7?", "9"},  // divisible by all three
        {"What is the Jacobi symbol (7/15), made positive?", "1"},
        // A number last after a verb's particle is what the verb works with, no label of a time ("week 3").
        {"M\u00F6bius mu function of 30. Now take away 1.", nullptr},
        {"People are indistinguishable. In how many ways can 5 people be arranged in a row?", "1"},
        {"I hate repeats. How many 3-letter strings can be made from 26 letters?", nullptr},
        {"How many partitions of seven items are there?", "877"},  // set partitions of 7 labelled items
        {"How many partitions of 7 items are there?", "877"},
        // A word of no capability after a count names what it counts; one a capability writes may not.
        {"In how many ways can a committee of 6 be chosen from 10 men?", "210.0"},
        {"How many ways to choose 4 of 9 balls into 3 boxes?", nullptr},
        // A later value with only a word that turns the talk corrects the given one.
        {"Count the partitions of 12. Actually 13.", "101.0"},
        {"What is phi(12)? Honestly 13.", "12"},
        // A pool counted in groups holds more things than its count.
        {"How many ways can a committee of 6 be chosen from 10 couples?", nullptr},
        {"How many ways can a committee of 6 be chosen from 10 teams?", nullptr},
        {"How many ways to choose 2 cards from 10 hands?", nullptr},
        {"In how many ways can 3 people be chosen out of 8 families?", nullptr},
        {"How many ways can a committee of 6 be chosen from 10 men's clubs?", nullptr},
        {"How many ways can a committee of 6 be chosen from each of 10 men?", nullptr},
        // "every" of one documented question beside "its own envelope" of another: the identity alone
        {"In how many ways can 6 letters be put into envelopes so that every letter is in its own envelope?", "1"},
        {"In how many ways can 6 letters be put into envelopes so that each letter is in its own envelope?", "1"},
        // Another thing asked after "and" in words no result of the capability is named by.
        {"coefficient of x^2 in (3x+4)^6 and the constant term", nullptr},
        {"How many derangements of 5 objects are there and the number of fixed points?", nullptr},
        {"Encrypt HELLO with a Caesar shift of 3 ok the key", nullptr},
        // Another result typed by its symbol where the asked one is named in other words, or not at all.
        {"Clique number in [[1, 2], [2, 3], [3, 1], [3, 4]] ok clique", nullptr},
        {"Find the minimal DNF of (A & B) | (A & ~B & C) ok literals", nullptr},
        {"Fewest colours needed for the graph with edges [[1, 2], [2, 3], [3, 1], [3, 4]] ok colouring", nullptr},
        {"Is the formula (p -> q) -> p valid ok counterexample", nullptr},
        {"Given [[1, 2], [2, 3], [4, 5]], is it connected ok components", nullptr},
        {"Independence number of the graph [[1, 2], [2, 3], [3, 1], [3, 4]] ok independent set", nullptr},
        // A number made of the result is no result of the capability, whatever else its word names.
        {"Möbius function μ(30) and its square?", nullptr},
        {"Is 50 a square number and its square?", nullptr},
        {"What is 3 to the power of 200 mod 13 and its square?", nullptr},
        // A qualifier said of the counted things with a copula tells what is counted.
        {"How many anagrams of BANANA are there? The A's are distinguishable.", nullptr},
        {"How many anagrams of BANANA are there? The letters are distinguishable.", nullptr},
        // ... and so does one that ends its clause with nothing it qualifies.
        {"In how many ways can a committee of 6 be chosen from 14 people? Made distinct.", "2162160.0"},
        {"In how many ways can a committee of 6 be chosen from 14 people? Distinct.", "2162160.0"},
        {"How many prime factors does 360 have? Distinct.", "3"},
        // A capital T or F among lower-case variables may be a truth constant.
        {"Is p | T a tautology?", nullptr},
        {"Is p | F satisfiable?", nullptr},
        // ... and so may one written with no other letter.
        {"Is T -> F satisfiable?", nullptr},
        {"Is T | F a tautology?", nullptr},
    };
    for (const MeantAnswer& c : cases) {
        SCOPED_TRACE(c.q);
        const JsonValue r = ask_question(dm_model(), c.q);
        if (!solved(r)) continue;
        ASSERT_NE(c.right, nullptr) << "answered " << text_at(r, "capability");
        const JsonValue* answer = r.find("answer");
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(text_at(*answer, "value"), c.right);
    }
    // What stays answered: both results asked together, a correction, the
    // documented joining word, and a bare number of a capability that takes one.
    const char* kept[] = {"gcd(84, 36) and lcm", "Compute gcd(20, 28) and the lcm", "What is gcd(12, 18)? Sorry, lcm",
                          "What is the gcd of 30 and 45, and what is their lcm?", "How many divisors does 36 have, and what is their sum?",
                          "What is phi(36), the totient?",
                          "How many integers from 1 to 1000 are divisible by 3, 5 or 7?", "gcd of 12, 18 and 30",
                          "How many partitions of 7 are there?", "In how many ways can a committee of 6 be chosen from 10 men?",
                          // The capability's own name after the values, or two results named together.
                          "Does the graph [[1, 2], [2, 3], [3, 1], [3, 4]] have bridges?",
                          "For the graph [[1, 2], [2, 3], [3, 1], [3, 4]], what are the degrees of the vertices?",
                          "ElGamal with p = 23, g = 5, x = 6, k = 3, m = 10: find the ciphertext (c1, c2).",
                          "Largest clique in the graph [[1, 2], [2, 3], [3, 1], [3, 4]] ok clique",
                          "How many ways can 5 people be chosen from 12 and arranged in a row?",
                          // A number labelling a time of the asker's ("day 2") stays the asker's.
                          "Is 97 prime? Homework due day 2.", "Is 97 prime? I need it right away."};
    for (const char* q : kept) EXPECT_TRUE(solved(ask_question(dm_model(), q))) << q;
}

// An "!" apart from the word before it and glued to a formula negates the
// formula: it ends no sentence, and the formula is read with it.
TEST(AskQuestionMeaning, AnExclamationGluedToAFormulaIsItsNegation) {
    const std::pair<const char*, const char*> cases[] = {
        {"Is !(p && q) equivalent to !p || !q?", R"x("formula1":"!(p && q)")x"},
        {"Is !!p equivalent to p?", R"x("formula1":"!!p")x"},
        {"Is !(p & q) a tautology?", R"x("formula":"!(p & q)")x"},
        {"Is ! p | p a tautology?", R"x("formula":"! p | p")x"},
        {"Evaluate !p when p = 1.", R"x("formula":"!p")x"},
    };
    for (const auto& [q, input] : cases) {
        SCOPED_TRACE(q);
        const JsonValue r = ask_question(dm_model(), q);
        EXPECT_TRUE(solved(r));
        EXPECT_NE(text_at(r, "inputs").find(input), std::string::npos) << text_at(r, "inputs");
    }
    // After a word, or before a sentence that opens with a word, the mark still ends the sentence it closes.
    EXPECT_TRUE(solved(ask_question(dm_model(), "Great !! Is p | ~p a tautology?")));
    EXPECT_TRUE(solved(ask_question(dm_model(), "Wow ! Is p | ~p a tautology?")));
}

// The values a reading puts in an input are claimed as that input's, each
// entry of a list written entry by entry with its joining word, and of two
// inputs of one value each number is the input named before it.
TEST(AskQuestionMeaning, EveryValueReadIsClaimedForItsInput) {
    struct ClaimedValues {
        const char* q;
        std::vector<std::string> values;  // "text|input", in order
    };
    const ClaimedValues cases[] = {
        {"How many integers from 1 to 1000 are divisible by 3, 5 or 7?",
         {"1000|n", "3|divisors", "5 or 7|divisors"}},
        {"gcd of 12, 18 and 30", {"12|numbers", "18 and 30|numbers"}},
        {"Using p = 17, q = 11 and e = 7, decrypt c = 11.", {"17|p", "11|q", "7|e", "11|c"}},
    };
    for (const ClaimedValues& c : cases) {
        SCOPED_TRACE(c.q);
        const JsonValue r = ask_question(dm_model(), c.q);
        std::vector<std::string> values;
        if (const JsonValue* account = r.find("account"))
            for (const JsonValue& s : account->items())
                if (text_at(s, "role") == "value") values.push_back(text_at(s, "text") + "|" + text_at(s, "input"));
        EXPECT_EQ(values, c.values);
    }
}

// The documented questions of a capability that write `joiner` between two numbers.
bool documents_joiner_between_numbers(const std::string& key, const std::string& joiner) {
    const std::regex between("[0-9] " + joiner + " [0-9]");
    for (const JsonValue& f : dm_model().forms)
        if (text_at(f, "key") == key && std::regex_search(text_at(f, "q"), between)) return true;
    return false;
}

// "and" where the documented questions join a list's entries with "or", and
// the other way round, is no word of the list they read.
TEST(AskQuestionMeaning, AJoiningWordTheDocumentedQuestionsDoNotWriteIsNotTheirs) {
    const std::pair<const char*, const char*> swaps[] = {{"or", "and"}, {"and", "or"}};
    std::vector<std::string> kept;
    size_t tried = 0;
    for (const DocumentedAnswer& a : documented_answers()) {
        const std::string key = text_at(a.reply, "capability");
        for (const auto& [from, to] : swaps) {
            const std::regex joined("([0-9]), ([0-9]+) " + std::string(from) + " ([0-9])");
            if (!std::regex_search(a.question, joined) || documents_joiner_between_numbers(key, to)) continue;
            const std::string q = std::regex_replace(a.question, joined, "$1, $2 " + std::string(to) + " $3");
            ++tried;
            const JsonValue r = ask_question(dm_model(), q);
            if (solved(r) && same_reading(r, a.reply)) kept.push_back(q);
        }
    }
    EXPECT_GT(tried, 0u);
    EXPECT_TRUE(kept.empty()) << kept.size() << " of " << tried << " kept their answer, the first: " << first_meant(kept);
}

// Whether a documented question of any capability is `q` as written.
bool documented_question(const std::string& q) {
    for (const JsonValue& f : dm_model().forms)
        if (text_at(f, "q") == q) return true;
    return false;
}

// The word that says for how many of the counted things a condition holds,
// swapped ("so that no letter is in its own envelope" with "every"): the
// capability's texts write each word, yet not the condition they now make.
TEST(AskQuestionMeaning, AConditionsQuantifierSwappedIsNotTheDocumentedOnes) {
    const std::pair<const char*, const char*> swaps[] = {{"no", "every"}, {"no", "each"}, {"every", "no"}, {"each", "no"}};
    std::vector<std::string> kept;
    size_t tried = 0;
    for (const DocumentedAnswer& a : documented_answers())
        for (const auto& [from, to] : swaps) {
            const std::regex opened("\\b(that|if|where|when) " + std::string(from) + " ");
            if (!std::regex_search(a.question, opened)) continue;
            const std::string q = std::regex_replace(a.question, opened, "$1 " + std::string(to) + " ");
            if (documented_question(q)) continue;
            ++tried;
            const JsonValue r = ask_question(dm_model(), q);
            if (solved(r) && same_reading(r, a.reply)) kept.push_back(q);
        }
    EXPECT_GT(tried, 0u);
    EXPECT_TRUE(kept.empty()) << kept.size() << " of " << tried << " kept their answer, the first: " << first_meant(kept);
}

// Another result of the capability named by its symbol after the asked one,
// itself typed by its symbol, whatever stands between ("gcd(20, 28) ok lcm"); a symbol that only names a
// result as such ("result", "value") is no other one.
TEST(AskQuestionMeaning, AResultNamedAfterTheAskedOneAsksWhich) {
    const char* between[] = {" ok ", " ", ", ", " - "};
    const char* as_such[] = {"result", "value", "values", "number"};
    std::vector<std::string> kept;
    size_t tried = 0, n = 0;
    for (const DocumentedAnswer& a : documented_answers()) {
        const std::string target = text_at(a.reply, "target");
        const Procedure* p = pack_find_procedure(dm_model().procedures, text_at(a.reply, "capability"));
        if (!p || target.size() < 2) continue;
        const std::regex typed("\\b" + target + "\\b", std::regex::icase);
        if (!std::regex_search(a.question, typed)) continue;
        std::string body = a.question;
        while (!body.empty() && (body.back() == '?' || body.back() == '.' || body.back() == '!')) body.pop_back();
        std::string meaning;  // the asked result's own words name no other one
        for (const OutputDecl& o : p->outputs)
            if (o.symbol == target) meaning = o.meaning;
        for (const OutputDecl& o : p->outputs) {
            const bool input = std::any_of(p->inputs.begin(), p->inputs.end(), [&](const InputDecl& in) { return in.symbol == o.symbol; });
            if (o.symbol == target || o.symbol.size() < 2 || input || std::find(std::begin(as_such), std::end(as_such), o.symbol) != std::end(as_such) ||
                std::regex_search(meaning, std::regex("\\b" + o.symbol + "\\b", std::regex::icase)))
                continue;
            if (std::regex_search(a.question, std::regex("\\b" + o.symbol + "\\b", std::regex::icase))) continue;  // named already
            const std::string q = body + between[n++ % std::size(between)] + o.symbol;
            ++tried;
            const JsonValue r = ask_question(dm_model(), q);
            if (solved(r) && same_reading(r, a.reply) && text_at(r, "target") == target) kept.push_back(q);
        }
    }
    EXPECT_GT(tried, 0u);
    EXPECT_TRUE(kept.empty()) << kept.size() << " of " << tried << " kept their answer, the first: " << first_meant(kept);
}

// A sentence about the things the question counts, said before it: "<Things>
// are indistinguishable." changes what is counted.
TEST(AskQuestionMeaning, AnAsideAboutTheCountedThingsIsTheQuestions) {
    const std::regex counted("\\b[0-9]+ ([a-z]{3,}s)\\b");
    const std::regex alike("identical|indistinguishable|alike|same", std::regex::icase);
    std::vector<std::string> kept;
    size_t tried = 0;
    for (const DocumentedAnswer& a : documented_answers()) {
        std::smatch m;
        // A lattice path's steps of one direction are alike in what it counts: the aside holds there.
        if (!std::regex_search(a.question, m, counted) || std::regex_search(a.question, alike) ||
            text_at(a.reply, "capability") == "lattice_paths")
            continue;
        std::string things = m[1];
        things[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(things[0])));
        const std::string q = things + " are indistinguishable. " + a.question;
        ++tried;
        const JsonValue r = ask_question(dm_model(), q);
        if (solved(r) && same_reading(r, a.reply)) kept.push_back(q);
    }
    EXPECT_GT(tried, 0u);
    EXPECT_TRUE(kept.empty()) << kept.size() << " of " << tried << " kept their answer, the first: " << first_meant(kept);
}

}  // namespace
}  // namespace wy::dm
