// What the question's form asks, against the reading that would answer it:
// a terse yes-or-no question after a notation ("phi(36) prime?") asks its
// predicate of the notation's value; a measure of a documented result ("the
// length of the period") asks for the result that is that measure; a bound
// read whole whatever aside in brackets follows it. Each is answered with the
// result it asks for, or asks naming what the capability does not tell, on
// the capability whose notation or wording the question writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <span>
#include <string>
#include <vector>

#include "answer.hpp"
#include "ask/ask.hpp"
#include "model/dm_model.hpp"
#include "property.hpp"
#include "worded.hpp"

namespace wy::dm {
namespace {

using testing::text_at;

using Asked = testing::AskedOrRefused;

// A call named by the capability's key, its inputs given by name, is as whole a
// question as the call with its inputs in order: it answers where every span is
// read, and otherwise names what is not.
TEST(AskQuestionForm, ACallByTheCapabilityKeyWithNamedInputsAnswers) {
    const Asked table[] = {
        {"nth_prime(n=25)", "nth_prime", "prime", "97"},
        {"nth_prime(n = 25)", "nth_prime", "prime", "97"},
        {"is_prime(n=97)", "is_prime", "is_prime", "true"},
        {"next_prime(n=100)", "next_prime", "prime", "101"},
        {"euler_phi(n=36)", "euler_phi", "phi", "12"},
        {"mod_pow(modulus=7, base=3, exponent=100)", "mod_pow", "result", "4"},  // by name, in any order
        {"gcd_lcm(numbers=[12, 18])", "gcd_lcm", "gcd", "6"},
        // What the call is put to, or a name no input has, is still said.
        {"Is nth_prime(n=25) even?", "nth_prime", nullptr, nullptr, "even"},
        {"nth_prime(k=25)", "nth_prime", nullptr, nullptr, "'nth_prime(k=25)' is not read as n"},
        {"mod_pow(a=3, e=100, m=7)", "mod_pow", nullptr, nullptr, "is not read as base, exponent or modulus"},
        {"next_prime(n=100)!", "next_prime", nullptr, nullptr, "applies a factorial"},
    };
    testing::expect_asked_or_refused(table);
}

// A notation then a predicate and "?" asks the predicate of the notation's
// value: the primality test says it of a number typed, no capability says it
// of the value a function computes.
TEST(AskQuestionForm, TersePredicateIsAskedOfTheNotation) {
    const Asked table[] = {
        // The predicate's own capability opens where it has one, the notation a question it does not work out.
        {"phi(36) prime?", "is_prime", nullptr, nullptr, "'phi(36)' is a question of its own"},
        {"C(10,3) even?", "combinations", nullptr, nullptr, "is even"},
        {"F(12) a square?", "fibonacci", nullptr, nullptr, "is a square"},
        {"gcd(12, 18) = 6?", "gcd_lcm", nullptr, nullptr, "6"},
        {"Catalan(9) odd?", "catalan", nullptr, nullptr, "is odd"},
        {"Is the totient of 36 prime?", "is_prime", nullptr, nullptr, "'totient of 36'"},  // not of 36
        // The capability tells it of its input, not of the value it computes.
        {"isqrt(1000) perfect square?", "integer_sqrt", nullptr, nullptr, "isqrt(1000)"},
        {"Is isqrt(1000) a perfect square?", "integer_sqrt", nullptr, nullptr, "isqrt(1000)"},
        {"is_prime(97) prime?", "is_prime", nullptr, nullptr, "is_prime(97)"},
        // A number typed is the subject itself.
        {"97 prime?", "is_prime", "is_prime", "true"},
        {"91 a prime?", "is_prime", "is_prime", "false"},
        {"144 a perfect square?", "integer_sqrt", "is_square", "true"},
        {"2^31 - 1 prime?", "is_prime", "is_prime", "true"},
        {"Quick question: 97 prime?", "is_prime", "is_prime", "true"},
        {"3rd prime?", "nth_prime", "prime", "5"},  // an ordinal says which one: no value to be prime
        // The alternative left open before the mark, and the predicate asked first, ask the same.
        {"5482 prime or not?", "is_prime", "is_prime", "false"},
        {"144 a perfect square or not?", "integer_sqrt", "is_square", "true"},
        // So does a choice of the predicate and the other answer's name; a choice of two predicates that
        // are no such pair is not read as either.
        {"221 prime or composite?", "is_prime", "is_prime", "false"},
        {"97 a prime or a composite number?", "is_prime", "is_prime", "true"},
        {"[[1,2],[2,3]] connected or disconnected?", "connected_components", "is_connected", "true"},
        {"91 prime or even?", "is_prime", nullptr, nullptr, "'even'"},
        {"prime? 561", "is_prime", "is_prime", "false"},
        {"Prime? 97.", "is_prime", "is_prime", "true"},
        {"bipartite? 1-2, 2-3, 3-1", "bipartite", "is_bipartite", "false"},
        // A name or a plural after the notation names it, and a notation asked alone is its value.
        {"D(15) derangements?", "derangements", "derangements", "481066515734"},
        {"phi(36)?", "euler_phi", "phi", "12"},
        // A lone word after the clause that sets the value: a yes or no some capability says of a value is
        // asked of it, never the result of another of that name; a word no yes or no is said as names the result.
        // With its mark or without, the yes or no whose meaning says the word ("true when n is prime") is
        // asked; the n-th prime of that value is no reading of it.
        {"n=561; prime?", "is_prime", "is_prime", "false"},
        {"n = 97. prime?", "is_prime", "is_prime", "true"},
        // The other answer's name asks the same yes or no, as "Is 10 composite?" does.
        {"n=10; composite", "is_prime", "is_prime", "false"},
        {"n=10; composite?", "is_prime", "is_prime", "false"},
        {"n=20; catalan?", "catalan", "catalan", "6564120420"},
        {"n = 30; phi?", "euler_phi", "phi", "8"},
        // The mark only closes the lone word: without it the word asks the same of the value.
        {"n=7; prime", "is_prime", "is_prime", "true"},
        {"n = 10. prime", "is_prime", "is_prime", "false"},
        {"n=20; catalan", "catalan", "catalan", "6564120420"},
        // "perfect" of a whole number is what its divisors make it, not a perfect square.
        {"n=28; perfect", "divisor_functions", "classification", R"("perfect")"},
        {"n=16; perfect", "divisor_functions", "classification", R"("deficient")"},
        // With its mark the word is still what is asked of the value, never a word of the asker's, and read
        // as without it; a capability that says the word only inside a noun ("a perfect square") is no rival.
        {"n=28; perfect?", "divisor_functions", "classification", R"("perfect")"},
        {"n=12; abundant", "divisor_functions", "classification", R"("abundant")"},
        {"n=12; abundant?", "divisor_functions", "classification", R"("abundant")"},
        // A colon or comma after the value closes its clause as ";" does, and a word that opens the clause
        // ("Let") is no thing of its own: the lone word is asked of the value, never the n-th of something.
        {"n=7: prime?", "is_prime", "is_prime", "true"},
        {"n=7, prime", "is_prime", "is_prime", "true"},
        {"Let n = 7; prime?", "is_prime", "is_prime", "true"},
        {"Let n = 7: prime?", "is_prime", "is_prime", "true"},
        {"Let n = 28. Perfect?", "divisor_functions", "classification", R"("perfect")"},
        {"Let n = 7; nth prime?", "nth_prime", "prime", "17"},
        // A question word as chat spells it is that question word.
        {"wats 7 choose 3", "combinations", "combinations", "35"},
        {"wat is the gcd of 48 and 180", "gcd_lcm", "gcd", "12"},
    };
    testing::expect_asked_or_refused(table);
}

// A having verb that opens the question puts its subject first: what is had
// follows it, after an article; with none, nothing had is named.
TEST(AskQuestionForm, AnOpeningHavingVerbAsksOfWhatFollowsItsSubject) {
    const Asked table[] = {
        {"Has the graph 1-2, 2-3, 3-4 a cycle?", "cycle_rank", "has_cycle", "false"},
        {"Has the graph with edges 1-2, 2-3, 3-1 a cycle?", "cycle_rank", "has_cycle", "true"},
        {"Has anyone got the gcd of 12 and 18?", "gcd_lcm", nullptr, nullptr, "'anyone got'"},
    };
    testing::expect_asked_or_refused(table);
}

// A number after a list's comma with a word of a number input after it states
// that input, not the list's last entry.
TEST(AskQuestionForm, ANumberNamedAfterAListIsNotItsLastEntry) {
    const Asked table[] = {
        {"Minimize the function with minterms 1, 3, 5, 7, 4 variables", "minimal_sop_minterms", "expression", R"("~A & D")"},
        {"minimal sum of products, minterms 0, 2, 5, 7, 3 variables", "minimal_sop_minterms", "expression",
         R"("A & C | ~A & ~C")"},
    };
    testing::expect_asked_or_refused(table);
}

// Results the asked noun names alike are told apart by what the question says
// of the things: the rows that are true are the minterms, not the value on
// every row, nor their count.
TEST(AskQuestionForm, WhatIsSaidOfTheThingsTellsResultsNamedAlike) {
    const Asked table[] = {
        {"Which rows of the truth table of p -> q are true?", "truth_table", "minterms", "[0,1,3]"},
        {"Which rows are true in the truth table of (p & q) -> r?", "truth_table", "minterms", "[0,1,2,3,4,5,7]"},
    };
    testing::expect_asked_or_refused(table);
}

// An equals sign with only the question's end after it (or a sentence after its mark) asks for the value of
// what stands before it, as "is" would, a letter's too; a mark or a sum written
// before the sign still asks.
TEST(AskQuestionForm, EqualsSignAtTheEndAsksTheValueBeforeIt) {
    const Asked table[] = {
        {"phi(48) = ?", "euler_phi", "phi", "16"},
        {"mu(12) = ?", "mobius", "mu", "0"},
        {"C(100, 3) = ?", "combinations", "combinations", "161700"},
        {"gcd(12, 18) =", "gcd_lcm", "gcd", "6"},
        {"the totient of 48 = ??", "euler_phi", "phi", "16"},
        {"phi(48) + 1 = ?", "euler_phi", nullptr, nullptr, "'phi(48) + 1' is arithmetic"},
        {"gcd(12, 18)^2 = ?", "gcd_lcm", nullptr, nullptr, "gcd(12, 18)^2"},
        {"phi(48)! = ?", "euler_phi", nullptr, nullptr, "phi(48)!"},
        // A letter before the sign is asked for as "x is?" asks it.
        {"5x = 3 mod 11, x=?", "linear_congruence", "smallest", "5"},
        {"12x = 2 mod 45, x = ?", "linear_congruence", "smallest", "null"},
        {"3^x \u2261 4 (mod 11), x = ?", "discrete_log", "x", "4"},
        // Words after the sentence the sign closes ask nothing more; one that changes the question still asks.
        {"urgent!!! p(5) = ? Show work.", "integer_partitions", "partitions", "7"},
        {"lcm(36, 4) = ? thanks!!", "gcd_lcm", "lcm", "36"},
        {"phi(48) = ? Then double it.", "euler_phi", nullptr, nullptr, "Then double it"},
    };
    testing::expect_asked_or_refused(table);
}

// A question mark standing for one side of a congruence asks for the residue of
// the other side; a side with a letter in it still asks.
TEST(AskQuestionForm, AQuestionMarkForOneSideOfACongruenceAsksTheResidue) {
    const Asked table[] = {
        {"17 \u2261 ? (mod 5)", "mod_reduce", "remainder", "2"},
        {"(b) 66606 \u2261 ? (mod 73)", "mod_reduce", "remainder", "30"},
        {"-17 = ? mod 5", "mod_reduce", "remainder", "3"},
        {"2^10 \u2261 ? (mod 7)", "mod_pow", "result", "2"},
        {"3x \u2261 ? (mod 5)", nullptr, nullptr, nullptr, "'3x'"},
    };
    testing::expect_asked_or_refused(table);
}

// A documented notation followed by a predicate never keeps its bare answer:
// it asks on the notation's capability naming the predicate, or on another
// (the predicate's own) naming the notation it does not work out.
TEST(AskQuestionForm, APredicateAfterADocumentedNotationIsNeverItsBareAnswer) {
    static const std::regex notation(R"(^([A-Za-z_]+\(.*\)|\d+[A-Za-z]+\d+|\d+ (multi)?choose \d+)$)");
    // Each predicate with the word its refusal names.
    const std::pair<const char*, const char*> predicates[] = {
        {"prime?", "prime"}, {"even?", "even"}, {"odd?", "odd"}, {"a square?", "square"},
        {"positive?", "positive"}, {"a perfect cube?", "cube"}, {"composite?", "composite"},
    };
    testing::Draws draws(50);
    for (const JsonValue& f : dm_model().forms) {
        std::string q = text_at(f, "q");
        while (!q.empty() && (q.back() == '.' || q.back() == '?')) q.pop_back();
        if (text_at(f, "outcome") != "SOLVED" || !std::regex_match(q, notation)) continue;
        const auto& [predicate, named] = predicates[draws.integer(0, std::size(predicates) - 1)];
        const std::string asked = q + " " + predicate;
        SCOPED_TRACE(asked);
        const JsonValue r = ask_question(dm_model(), asked);
        EXPECT_EQ(text_at(r, "outcome"), "NEEDS_INPUT") << text_at(r, "capability") << " " << text_at(r, "inputs");
        const std::string message = text_at(r, "message");
        const bool on_notation = text_at(r, "capability") == text_at(f, "key") && message.find(named) != std::string::npos;
        EXPECT_TRUE(on_notation || message.find(q) != std::string::npos)
            << text_at(r, "capability") << ": " << message;
    }
}

// "<measure> of the <result>": a number whose meaning is that measure of the
// documented result answers; a measure no result is asks, naming it.
TEST(AskQuestionForm, MeasureOfADocumentedResult) {
    const Asked table[] = {
        {"What is the length of the period of the continued fraction of the square root of 23?", "cf_sqrt",
         "period_length", "4"},
        {"Length of the period of the continued fraction of sqrt(23)", "cf_sqrt", "period_length", "4"},
        {"What is the period of the continued fraction of the square root of 23?", "cf_sqrt", "period", "[1,3,1,8]"},
        {"What is the sum of the period of the continued fraction of the square root of 23?", "cf_sqrt", nullptr,
         nullptr, "'sum'"},
        {"How long is the period of the continued fraction of the square root of 23?", "cf_sqrt", nullptr, nullptr,
         "'long'"},
    };
    testing::expect_asked_or_refused(table);
}

// A bound reads whole when an aside in brackets stands between it and the
// mark: inclusive bounds count 250 itself, a strict one does not (both 53).
TEST(AskQuestionForm, BoundBeforeAnAsideInBrackets) {
    const Asked table[] = {
        {"How many primes are less than or equal to 250 (sorry, I'm new here)?", "prime_counting", "count", "53"},
        {"How many primes are at most 250 (sorry, I'm new here)?", "prime_counting", "count", "53"},
        {"How many primes are no more than 250 (sorry, I'm new here)?", "prime_counting", "count", "53"},
        {"How many primes are not exceeding 250 (just curious)?", "prime_counting", "count", "53"},
        {"How many primes are less than 250 (sorry, I'm new here)?", "prime_counting", "count", "53"},
        {"How many primes are at most 7 (sorry, I'm new here)?", "prime_counting", "count", "4"},
        {"How many primes are less than 7 (sorry, I'm new here)?", "prime_counting", "count", "3"},
        // An aside that acts on the count is no aside.
        {"How many primes are less than or equal to 250 (twins only)?", "prime_counting", nullptr, nullptr, "twins"},
    };
    testing::expect_asked_or_refused(table);
}

}  // namespace
}  // namespace wy::dm
