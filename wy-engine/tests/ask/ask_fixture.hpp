/*
 * Turns a JSON text into a ModelPack whose runner is plain arithmetic, so questions can be read,
 * chosen and answered without real solvers. load parses the text first and attaches fake_run
 * afterwards; the runner then gets a procedure key with its coerced inputs and writes a
 * RunOutcome. pack() keeps one shared, read-only result for the whole test program, which gives
 * tests a stable address to look up. A test that needs to change procedures or forms calls load
 * for a pack of its own. Only four keys are computed, and the others yield no answer.
 */
#pragma once
// The question matcher's test model: a small pack of procedures with
// documented questions, loaded with the engine's pack_load, and a fake native
// runner that computes what the tests solve.
#include <cstdlib>
#include <numeric>
#include <stdexcept>
#include <string>

#include "pack/model_pack.hpp"

namespace wy::ask_fixture {

// Tests rely on details of this text. Procedure order decides the order of keys sharing an input
// signature, "cipher" has to occur in exactly two procedures for its expected word weight, and the
// empty topic of percent_of is expected to be indexed as "other". The raw string needs its json
// delimiter because the text itself contains a closing parenthesis followed by a quote, in
// "Legendre symbol (a/p)", which would end an undelimited literal.
inline constexpr const char* kPackText = R"json({
  "model": "fixture_ask", "distribution": "tests", "version": "0.1",
  "kinds": {
    "number": {"dim": ["0","0","0","0","0","0","0","0"], "unit": "1"},
    "length": {"dim": ["0","1","0","0","0","0","0","0"], "unit": "m"},
    "time": {"dim": ["0","0","1","0","0","0","0","0"], "unit": "s"},
    "speed": {"dim": ["0","1","-1","0","0","0","0","0"], "unit": "m/s"},
    "text": {"dim": ["0","0","0","0","0","0","0","0"], "unit": ""}
  },
  "relations": [],
  "procedures": [
    {"key": "gcd_lcm", "name": "Greatest common divisor and least common multiple", "method": "Euclid's algorithm",
     "primary": "gcd", "native": true, "topic": "number_theory", "keywords": ["gcd", "lcm"],
     "templates": ["gcd({a}, {b}) = {gcd}"], "questions": ["What is the gcd of 12 and 18?"],
     "inputs": [{"symbol": "a", "kind": "number", "type": "integer", "meaning": "first integer"},
                {"symbol": "b", "kind": "number", "type": "integer", "meaning": "second integer"}],
     "outputs": [{"symbol": "gcd", "kind": "number", "meaning": "greatest common divisor"},
                 {"symbol": "lcm", "kind": "number", "meaning": "least common multiple"}]},
    {"key": "legendre_symbol", "name": "Legendre symbol", "method": "Euler's criterion", "primary": "value",
     "native": true, "topic": "number_theory", "keywords": ["quadratic residue"],
     "inputs": [{"symbol": "a", "kind": "number", "type": "integer", "meaning": "integer a"},
                {"symbol": "p", "kind": "number", "type": "integer", "meaning": "odd prime p"}],
     "outputs": [{"symbol": "value", "kind": "number", "meaning": "Legendre symbol (a/p)"}]},
    {"key": "euler_phi", "name": "Euler's totient", "method": "product over the prime factors", "primary": "phi",
     "native": true, "topic": "number_theory", "keywords": ["totient", "phi"],
     "inputs": [{"symbol": "n", "kind": "number", "type": "integer", "meaning": "positive integer n"}],
     "outputs": [{"symbol": "phi", "kind": "number", "meaning": "totient of n"}]},
    {"key": "binomial", "name": "Binomial coefficient", "method": "multiplicative formula", "primary": "c",
     "native": true, "topic": "combinatorics", "keywords": ["choose", "combinations"],
     "inputs": [{"symbol": "n", "kind": "number", "type": "integer", "meaning": "size of the set"},
                {"symbol": "k", "kind": "number", "type": "integer", "meaning": "size of the subset"}],
     "outputs": [{"symbol": "c", "kind": "number", "meaning": "number of subsets"}]},
    {"key": "caesar_cipher", "name": "Caesar cipher", "method": "shift each letter", "primary": "result",
     "native": true, "topic": "cryptography", "keywords": ["cipher", "shift"],
     "templates": ["{text} becomes {result}"],
     "inputs": [{"symbol": "text", "kind": "text", "type": "text", "meaning": "the message"},
                {"symbol": "shift", "kind": "number", "type": "integer", "meaning": "letter shift"},
                {"symbol": "mode", "kind": "text", "type": "choice", "choices": ["encrypt", "decrypt"],
                 "meaning": "direction"}],
     "outputs": [{"symbol": "result", "kind": "text", "meaning": "transformed message"}]},
    {"key": "affine_cipher", "name": "Affine cipher", "method": "multiply and shift each letter", "primary": "result",
     "native": true, "topic": "cryptography", "keywords": ["cipher"],
     "inputs": [{"symbol": "text", "kind": "text", "type": "text", "meaning": "the message"},
                {"symbol": "a", "kind": "number", "type": "integer", "meaning": "multiplier"},
                {"symbol": "b", "kind": "number", "type": "integer", "meaning": "letter shift"},
                {"symbol": "mode", "kind": "text", "type": "choice", "choices": ["encrypt", "decrypt"],
                 "meaning": "direction"}],
     "outputs": [{"symbol": "result", "kind": "text", "meaning": "transformed message"}]},
    {"key": "data_mean", "name": "Mean of a data set", "method": "sum divided by count", "primary": "mean",
     "native": true, "topic": "statistics", "keywords": ["average"],
     "inputs": [{"symbol": "data", "kind": "number", "type": "vector", "meaning": "the data values"},
                {"symbol": "weights", "kind": "number", "type": "vector", "meaning": "weights of the values",
                 "required": false}],
     "outputs": [{"symbol": "mean", "kind": "number", "meaning": "arithmetic mean"}]},
    {"key": "travel", "name": "Average speed of a trip", "method": "distance over time", "primary": "v",
     "native": true, "topic": "motion",
     "inputs": [{"symbol": "d", "kind": "length", "meaning": "distance travelled"},
                {"symbol": "t", "kind": "time", "meaning": "time taken"}],
     "outputs": [{"symbol": "v", "kind": "speed", "meaning": "average speed"}]},
    {"key": "percent_of", "name": "Percentage of an amount", "method": "multiply", "primary": "part",
     "native": true, "topic": "",
     "inputs": [{"symbol": "amount", "kind": "number", "type": "number", "meaning": "the whole amount"},
                {"symbol": "rate", "kind": "number", "type": "number", "meaning": "percentage rate"}],
     "outputs": [{"symbol": "part", "kind": "number", "meaning": "part of the amount"}]}
  ],
  "forms": [
    {"q": "Find the Legendre symbol (5/11).", "outcome": "SOLVED", "key": "legendre_symbol",
     "inputs": {"a": 5, "p": 11},
     "checks": [{"q": "Find the Legendre symbol (6/11).", "inputs": {"a": 6, "p": 11}},
                {"q": "Find the Legendre symbol (5/13).", "inputs": {"a": 5, "p": 13}}]},
    {"q": "What is the gcd of 12 and 18?", "outcome": "SOLVED", "key": "gcd_lcm", "inputs": {"a": 12, "b": 18}},
    {"q": "Divide 7 by zero.", "outcome": "INVALID_INPUT"},
    {"q": "Compute C(52, 5).", "outcome": "SOLVED", "key": "binomial", "inputs": {"n": 52, "k": 5}},
    {"q": "Shift the word apple.", "outcome": "SOLVED", "key": "caesar_cipher",
     "inputs": {"text": "apple", "shift": 3, "mode": "encrypt"}},
    {"q": "Shift the word apple.", "outcome": "SOLVED", "key": "affine_cipher",
     "inputs": {"text": "apple", "a": 1, "b": 3, "mode": "encrypt"}},
    {"q": "Find the totient of 36.", "outcome": "SOLVED", "key": "euler_phi", "inputs": {"n": 36.0}},
    {"q": "Find the totient of 36", "outcome": "SOLVED", "key": "euler_phi", "inputs": {"n": 36}}
  ]
})json";

// Use it only for inputs the pack declares as integer: std::get throws std::bad_variant_access
// when the coerced value holds another alternative.
inline int64_t integer(const InputMap& in, const char* name) { return std::get<CoercedInput::Integer>(in.at(name).v).value; }

// Picks the computation by procedure key. The output names written here have to match the output
// symbols declared in kPackText, such as "gcd" and "lcm", so rename them together.
inline void fake_run(RunOutcome& out, std::string_view key, const InputMap& in) {
    if (key == "gcd_lcm") {
        int64_t a = integer(in, "a"), b = integer(in, "b"), g = std::gcd(a, b);
        // Dividing before multiplying keeps the intermediate small: 12 and 18 give g = 6, then 12
        // / 6 * 18 = 36. std::gcd returns 0 only when both numbers are 0, and the conditional then
        // gives 0 instead of dividing by zero.
        out = RunOutcome::solved({{"gcd", JsonValue::number(g)}, {"lcm", JsonValue::number(g ? a / g * b : 0)}}, 0);
    } else if (key == "euler_phi") {
        int64_t n = integer(in, "n"), phi = 0;
        // Counts the k from 1 to n that share no factor with n, each true comparison adding 1. For
        // n = 36 that makes 12, and for n = 1 it makes 1, because gcd(1, 1) is 1.
        for (int64_t k = 1; k <= n; ++k) phi += std::gcd(k, n) == 1;
        out = RunOutcome::solved({{"phi", JsonValue::number(phi)}}, 0);
    } else if (key == "binomial") {
        int64_t n = integer(in, "n"), k = integer(in, "k");
        // The running product is taken before each division and can exceed 64 bits even where the
        // final count fits, hence the wider type.
        __int128 c = 1;
        // After step i, c is the binomial coefficient of n - k + i over i, so each division is
        // exact, provided the multiplication comes first. For n = 10 and k = 3 it goes 1, 8, 36,
        // 120. With k = 0 the loop is skipped and c stays 1; with k above a non-negative n, one
        // factor is 0 and so is the result.
        for (int64_t i = 1; i <= k; ++i) c = c * (n - k + i) / i;
        // The cast expects a count within int64_t, as with C(52, 5) = 2598960.
        out = RunOutcome::solved({{"c", JsonValue::number(static_cast<int64_t>(c))}}, 0);
    } else if (key == "data_mean") {
        const auto& v = std::get<CoercedInput::Vector>(in.at("data").v).values;
        double sum = 0;
        for (double x : v) sum += x;
        // std::to_string writes six decimals, so the data 4, 4, 4, 5 becomes "4.250000". The mean
        // is therefore passed on as number text, while the other branches pass integers.
        out = RunOutcome::solved({{"mean", JsonValue::number(std::to_string(sum / static_cast<double>(v.size())))}}, 0);
    } else {
        // The Legendre symbol, both ciphers, travel and percent_of end here: their questions can
        // be read and matched, but no value is computed for them.
        out = RunOutcome::no_answer();
    }
}

// Each call builds a separate pack, so a caller may alter its result without disturbing the one
// pack() shares.
inline ModelPack load(const std::string& text) {
    auto loaded = pack_load(text);
    // A text that does not load stops the test with the loader's own message, before value() is
    // taken from a failed result.
    if (!loaded.ok()) throw std::runtime_error("fixture pack: " + loaded.error().message);
    ModelPack m = std::move(loaded).value();
    // The text marks each procedure as native but can carry no code, so the function is attached
    // after loading.
    m.runner = fake_run;
    return m;
}

inline const ModelPack& pack() {
    // Built on the first call and kept until the program ends. The function is inline, so test
    // sources linked together share this one object and its address.
    static const ModelPack p = load(kPackText);
    return p;
}

}  // namespace wy::ask_fixture
