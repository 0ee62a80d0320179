// prime_counting and nth_prime: the refusals of the sieve routines they pass
// their input to, and their checks handed wrong answers.
#include <gtest/gtest.h>

#include "procedure_fixture.hpp"

namespace wy::dm::testing {
namespace {

// Calls the two bodies directly, through function pointers, with inputs of the wrong size or kind
// and compares the error's kind and message. The second table bypasses the bodies: it hands
// written answers to the check found under a key and compares the residual, 0 for accepted and 1
// for rejected.
TEST(PrimeCountingBodies, RefusalsOfTheRoutines) {
    struct Case {
        PyValueResult (*body)(const PyValue&);
        PyValue input;
        const char* message;
    };
    // The integer rows sit one step outside the accepted range, so a bound that is off by one
    // shows up here.
    const Case cases[] = {
        {prime_counting, int64_t{-1}, "x must be at least 0"},
        {prime_counting, int64_t{5000001}, "x must be at most 5000000 in size"},
        {prime_counting, 2.5, "x must be a whole number"},
        {nth_prime, int64_t{0}, "n must be at least 1"},
        {nth_prime, int64_t{300001}, "n must be at most 300000 in size"},
        {nth_prime, PyValue("x"), "n must be a whole number"},
    };
    for (const Case& c : cases) {
        PyValueResult r = c.body(c.input);
        ASSERT_FALSE(r.ok()) << c.message;
        EXPECT_EQ(r.error().kind, ErrorKind::Value);
        EXPECT_EQ(r.error().message, c.message);
    }
}

TEST(PrimeCountingChecks, WrongAnswers) {
    struct Case {
        const char* key;
        const char* input;
        int64_t value;
        const char* output;
        PyValue answer;
        // The helper gives -1 for a run without outputs and -2 for an unknown key, so neither can
        // pass for a rejection.
        double residual;
    };
    const Case cases[] = {
        {"prime_counting", "x", 100, "count", int64_t{25}, 0},
        {"prime_counting", "x", 100, "count", int64_t{26}, 1},
        {"prime_counting", "x", 100, "count", 25.0, 1},  // right value, wrong kind
        {"nth_prime", "n", 100, "prime", int64_t{541}, 0},
        {"nth_prime", "n", 100, "prime", int64_t{547}, 1},  // the 101st
        {"nth_prime", "n", 100, "prime", int64_t{542}, 1},  // count right, not prime
        {"nth_prime", "n", 100, "prime", 541.0, 1},
        {"nth_prime", "n", 1, "prime", true, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(residual_of(c.key, integer_input(c.input, c.value), make_dict({{c.output, c.answer}})), c.residual)
            << c.output << " " << py_repr(c.answer);
}

}  // namespace
}  // namespace wy::dm::testing
