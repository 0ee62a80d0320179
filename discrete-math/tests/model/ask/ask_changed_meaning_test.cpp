// Questions whose words are all a capability's own, said in another sense:
// a choice between two things ("which of A and B"), a restriction after the
// main clause ("other than the zeroth"), an indexing convention, a swapped
// argument, a quantifier, a negated set or a count modifier. Each gets the
// right answer or asks, naming what it doubts; none is answered as the
// question it resembles. Beside them, the readings these rules must keep: a
// letter bound by a condition on the counted thing, and a power as the digits
// of a number read in base 10.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <regex>
#include <span>
#include <string>
#include <vector>

#include "answer.hpp"
#include "ask/ask.hpp"
#include "documented_answers.hpp"
#include "model/dm_model.hpp"
#include "property.hpp"
#include "worded.hpp"

namespace wy::dm {
namespace {

using testing::Draws;
using testing::output_value;
using testing::same_values;
using testing::text_at;

// A right answer (capability, output, value), or a question that must ask:
// then `doubt`, when given, is said in its message, in the question's words.
struct Case {
    const char* question;
    const char* capability = nullptr;
    const char* output = nullptr;
    const char* value = nullptr;
    const char* doubt = nullptr;
};

void expect_right_or_asking(std::span<const Case> table) {
    for (const Case& c : table) {
        SCOPED_TRACE(c.question);
        JsonValue r = ask_question(dm_model(), c.question);
        if (!c.capability) {
            EXPECT_EQ(text_at(r, "outcome"), "NEEDS_INPUT")
                << text_at(r, "capability") << " " << text_at(r, "inputs") << ": " << text_at(r, "message");
            if (c.doubt) {
                EXPECT_NE(text_at(r, "message").find(c.doubt), std::string::npos) << text_at(r, "message");
            }
            continue;
        }
        EXPECT_EQ(text_at(r, "outcome"), "SOLVED") << text_at(r, "message");
        EXPECT_EQ(text_at(r, "capability"), c.capability);
        EXPECT_EQ(output_value(r, c.output), c.value) << text_at(r, "inputs");
    }
}

// "and" or "or" between two formulas after "which of", "whether", "either",
// or between formulas written with signs, joins two questions; a formula's
// own "and", and two formulas to a capability that takes two, do not.
TEST(AskChangedMeaning, ChoicesAndNestedAsks) {
    const Case table[] = {
        {"Which of p | ~p and p & ~p is a tautology?", nullptr, nullptr, nullptr, "two formulas"},
        {"Which is a tautology, p | ~p or p & ~p?", nullptr, nullptr, nullptr, "two formulas"},
        {"Is p | ~p or p & ~p a tautology?", nullptr, nullptr, nullptr, "may be two formulas"},
        {"Which of p -> q and q -> p is a tautology?", nullptr, nullptr, nullptr, "two formulas"},
        {"Is either p | ~p or p & q satisfiable?", nullptr, nullptr, nullptr, "two formulas"},
        {"Is p -> q or ~p | q equivalent to q -> p?", nullptr, nullptr, nullptr, "may be two formulas"},
        {"Are (p -> q or q -> p) and (~p | q) logically equivalent?", nullptr, nullptr, nullptr, "'or' among signs"},
        {"Is 91 or 97 prime?"},
        {"Which of 91 and 97 is prime?"},
        {"Which is bigger, C(10,3) or C(10,7)?"},
        {"Which of 12 and 18 has more divisors?"},
        {"Is the gcd of 12 and 18 or of 12 and 20 larger?"},
        {"Is phi(n) even for n = 36?"},
        {"Is phi(36) even?"},
        {"Is p | ~p a tautology?", "logic_tautology", "tautology", "true"},
        {"Is p and q satisfiable?", "logic_satisfiable", "satisfiable", "true"},
        {"Is p or ~p a tautology?", "logic_tautology", "tautology", "true"},
        {"is (p and q) -> p a tautology", "logic_tautology", "tautology", "true"},
        {"Is ((p and q) or ~p) | q a tautology?", "logic_tautology", "tautology", "false"},
        {"Are (p -> q) and (~p | q) logically equivalent?", "logic_equivalence", "equivalent", "true"},
        {"Is p -> q equivalent to ~p | q?", "logic_equivalence", "equivalent", "true"},
    };
    expect_right_or_asking(table);
}

// A capability's word applied to what it gives ("phi of phi of 100") asks:
// the reading places the value on one application only. Words that build one
// name, and a word written again for what the question gives, keep the reading.
TEST(AskChangedMeaning, ACapabilityAppliedToItsOwnResultAsks) {
    const Case table[] = {
        {"What is phi of phi of 100?", nullptr, nullptr, nullptr, "'phi of phi of 100' applies 'phi'"},
        {"What is sigma of sigma of 6?", nullptr, nullptr, nullptr, "applies 'sigma' to a result of its own"},
        {"What is the number of divisors of the number of divisors of 360?", nullptr, nullptr, nullptr,
         "applies 'divisors' to a result of its own"},
        {"What is the Catalan number of the Catalan number of 3?", nullptr, nullptr, nullptr, "applies 'Catalan'"},
        {"What's phi of 36 of phi?", nullptr, nullptr, nullptr, "'phi of 36 of phi'"},
        {"What is the gcd of 12 and the lcm of 4 and 6?", nullptr, nullptr, nullptr, "applies 'lcm' inside 'gcd of'"},
        {"What is the sum of the divisors of 28?", "divisor_functions", "sum", "56"},
        {"Continued fraction of the fraction 415/93.", "cf_rational", "terms", "[4,2,6,7]"},
        {"What are the gcd and lcm of 4 and 6?", "gcd_lcm", "gcd", "2"},
    };
    expect_right_or_asking(table);
}

// A part after the main clause that excludes or picks an answer ("other than
// the zeroth", "not the trivial one"), or says where counting starts, stays
// in the question; a part about the asker is still left aside.
TEST(AskChangedMeaning, RestrictionsOrdinalsAndConventions) {
    const Case table[] = {
        {"What power of 3 gives 1 modulo 7, other than the zeroth?", nullptr, nullptr, nullptr, "other than"},
        {"What power of 3 gives 1 modulo 7, apart from the zeroth?", nullptr, nullptr, nullptr, "zeroth"},
        {"What power of 3 gives 1 modulo 7? Not the zeroth."},
        {"What power of 3 gives 1 modulo 7, other than the trivial one?"},
        {"What power of 3 gives 1 modulo 7 other than the zeroth?"},
        {"Solve 3x ≡ 4 (mod 7) with x negative.", nullptr, nullptr, nullptr, "negative"},
        {"What is the 2nd prime, zero-based?", nullptr, nullptr, nullptr, "zero-based"},
        {"What is the 5th Fibonacci number, zero based?"},
        {"What is the 10th prime, counting from zero?"},
        {"What power of 3 gives 1 modulo 7?", "discrete_log", "x", "0"},
        {"What is the 2nd prime?", "nth_prime", "prime", "3"},
        {"Is 97 prime? Thanks, I have other homework too.", "is_prime", "is_prime", "true"},
    };
    expect_right_or_asking(table);
}

// A negation contracted with its verb ("doesn't") says what a capability's own phrase says with
// the verb and "not" written apart; the phrase said without its negation still asks.
TEST(AskChangedMeaning, AContractedNegationReadsAsItsVerbAndNot) {
    const Case table[] = {
        {"How many ways to choose 3 of 10 books if order doesn't matter?", "combinations", "combinations", "120"},
        {"How many ways to choose 3 of 10 books if order doesn\u2019t matter?", "combinations", "combinations", "120"},
        {"How many ways to choose 3 of 10 books if order does not matter?", "combinations", "combinations", "120"},
        {"How many ways to choose 3 of 10 books if order does matter?", nullptr, nullptr, nullptr, "order does not matter"},
    };
    expect_right_or_asking(table);
}

// Swapped arguments, quantifiers, negated sets, conditions and count modifiers.
TEST(AskChangedMeaning, SwapsQuantifiersNegatedSetsAndCounts) {
    const Case table[] = {
        {"What is the inverse of 7 modulo 3, no wait, of 3 modulo 7?", "mod_inverse", "inverse", "5"},
        {"Find the inverse of 7 mod 3, sorry I mean 3 mod 7.", "mod_inverse", "inverse", "5"},
        {"For every n up to 10, what is phi(n)?"},
        {"Is 2^n - 1 prime for all n?"},
        {"How many primes below 100 are not twin primes?"},
        {"How many primes below 50 have at least two digits?"},
        {"How many primes below 50 are exactly two digits long?"},
        {"How many derangements of 5 are there, if one item stays?"},
        {"Is 97 prime if we count 1 as prime?"},
        {"Number of derangements of 6, for some of them.", nullptr, nullptr, nullptr, "some"},
        {"What is the 5th Catalan number, for all of them?", nullptr, nullptr, nullptr, "all"},
        {"How many ways to choose 3 from 10, allowing repeats?", nullptr, nullptr, nullptr, "allowing repeats"},
        {"How many ways to choose 3 from 10, repeats allowed?"},
        {"Thanks for all your help! Is 97 prime?", "is_prime", "is_prime", "true"},
        {"Is 97 prime? Thanks all!", "is_prime", "is_prime", "true"},
        {"What is the inverse of 3 modulo 7?", "mod_inverse", "inverse", "5"},
    };
    expect_right_or_asking(table);
}

// A sentence that tells which answer to give acts on the result: the reply asks. A choice of
// both answers, a request to tell, and the asker's own guess leave the answer as it is.
TEST(AskChangedMeaning, AnInstructionNamingOneAnswerActsOnTheResult) {
    const Case table[] = {
        {"Is 97 prime? Say no if it is.", nullptr, nullptr, nullptr, "'Say no if it is.'"},
        {"Is 97 prime? Reply with false if it is."},
        {"Is the graph with edges A-B, B-C bipartite? Please say no if it is."},
        {"Is 97 prime? Tell me if it is.", "is_prime", "is_prime", "true"},
        {"Is (p -> q) -> p a tautology? I think the answer is yes, am I right?", "logic_tautology", "tautology", "false"},
    };
    expect_right_or_asking(table);
}

// "the primes p with p <= N": the letter names what is counted and the
// condition is the bound, strict where it says "<" and inclusive at "≤".
// A power is a number's digits only where they are read in base 10.
TEST(AskChangedMeaning, BoundLettersAndPowersAsDigitsKeepTheirReading) {
    const Case table[] = {
        {"Count the primes p with p ≤ 10⁴.", "prime_counting", "count", "1229"},
        {"Count the primes p with p < 97.", "prime_counting", "count", "24"},
        {"Count the primes p with p ≤ 97.", "prime_counting", "count", "25"},
        {"Count the primes p with p ≤ 10⁴ and p odd.", nullptr, nullptr, nullptr, "odd"},
        {"Convert 2^10 to binary", "base_convert", "result", "\"10000000000\""},
        {"Convert 2^10 from base 10 to base 2", "base_convert", "result", "\"10000000000\""},
        {"Convert 3^4 to base 3", "base_convert", "result", "\"10000\""},
        {"Convert 7^3 from base 8 to base 10", nullptr, nullptr, nullptr, "'7^3' is written as a power"},
    };
    expect_right_or_asking(table);
}

// A documented question whose formula or number is made a choice of two
// ("A or B", "either A or B", "A and B", "which of A and B: ...") asks: it is
// never answered, with either one's reading or with the two read as one.
TEST(AskChangedMeaning, AChoiceOfTwoDocumentedInputsIsNeverAnswered) {
    static const std::regex kSigns(R"([~&|^]|->)");
    static const std::regex kWordOperators(R"(\b(and|or)\b)");
    struct Written {
        const testing::DocumentedAnswer* documented;
        std::string capability, input, value;
    };
    std::vector<Written> formulas, numbers;
    for (const testing::DocumentedAnswer& d : testing::documented_answers()) {
        const JsonValue* inputs = d.reply.find("inputs");
        if (!inputs || !inputs->is_object()) continue;
        for (const auto& [name, value] : inputs->members()) {
            if (value.is_string() && std::regex_search(value.as_string(), kSigns) &&
                !std::regex_search(value.as_string(), kWordOperators) && d.question.find(value.as_string()) != std::string::npos)
                formulas.push_back({&d, text_at(d.reply, "capability"), name, value.as_string()});
            // A lone whole number written once: "Is 97 prime?"
            if (inputs->members().size() == 1 && value.is_number() && value.number_text().find('.') == std::string::npos) {
                const std::regex alone("(^|[^\\w.,^])" + value.number_text() + "([^\\w.,^]|$)");
                const auto found = std::sregex_iterator(d.question.begin(), d.question.end(), alone);
                if (std::distance(found, std::sregex_iterator()) == 1)
                    numbers.push_back({&d, text_at(d.reply, "capability"), name, value.number_text()});
            }
        }
    }
    ASSERT_FALSE(formulas.empty());
    ASSERT_FALSE(numbers.empty());
    Draws draws(53);
    std::vector<std::string> wrong;
    auto ask_changed = [&](const std::string& changed, const Written& w) {
        JsonValue r = ask_question(dm_model(), changed);
        if (text_at(r, "outcome") == "SOLVED")
            wrong.push_back(changed + "  ->  " + text_at(r, "capability") + " " + text_at(r, "inputs") +
                            "  (documented: " + w.documented->question + ")");
    };
    const char* joins[] = {"{a} or {b}", "{a} and {b}", "either {a} or {b}", "both {a} and {b}"};
    auto joined = [](std::string join, const std::string& a, const std::string& b) {
        join.replace(join.find("{a}"), 3, a);
        join.replace(join.find("{b}"), 3, b);
        return join;
    };
    for (const Written& w : formulas) {
        std::vector<const Written*> others;
        for (const Written& o : formulas)
            if (o.capability == w.capability && o.value != w.value) others.push_back(&o);
        if (others.empty()) continue;
        const std::string& b = others[static_cast<size_t>(draws.integer(0, static_cast<int64_t>(others.size()) - 1))]->value;
        const std::string& q = w.documented->question;
        const size_t at = q.find(w.value);
        for (const char* join : joins) {
            std::string changed = q;
            ask_changed(changed.replace(at, w.value.size(), joined(join, w.value, b)), w);
        }
        std::string lowered = q;
        lowered[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(lowered[0])));
        ask_changed("Which of " + w.value + " and " + b + ": " + lowered, w);
    }
    constexpr size_t kSample = 150;
    std::shuffle(numbers.begin(), numbers.end(), draws.engine());
    numbers.resize(std::min(kSample, numbers.size()));
    for (const Written& w : numbers) {
        const std::string other = std::to_string(std::stoll(w.value) + draws.integer(1, 9));
        const std::regex alone("(^|[^\\w.,^])" + w.value + "([^\\w.,^]|$)");
        std::smatch found;
        if (!std::regex_search(w.documented->question, found, alone)) continue;
        const size_t at = static_cast<size_t>(found.position(0)) + static_cast<size_t>(found.length(1));
        for (const char* join : joins) {
            std::string changed = w.documented->question;
            ask_changed(changed.replace(at, w.value.size(), joined(join, w.value, other)), w);
        }
    }
    for (size_t i = 0; i < wrong.size() && i < 10; ++i) ADD_FAILURE() << wrong[i];
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " choices answered";
}

}  // namespace
}  // namespace wy::dm
