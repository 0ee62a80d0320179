// Requests and questions a hostile user tried on the real model, each with what
// it answers now: inexact numbers are no whole numbers, a list far past its
// declared length is refused by that length, a choice or a vertex name by its
// own length, and a refusal echoes at most 60 characters of what was given.
#include <gtest/gtest.h>

#include <string>

#include "ask/ask.hpp"
#include "answer.hpp"

namespace wy::dm::testing {
namespace {

std::string repeat(std::string_view piece, size_t n) {
    std::string out;
    out.reserve(piece.size() * n);
    for (size_t i = 0; i < n; ++i) out += piece;
    return out;
}

// `count` small numbers separated by `separator`.
std::string numbers(size_t count, std::string_view separator) {
    std::string out;
    out.reserve(count * 8);
    for (size_t i = 0; i < count; ++i) {
        if (i) out += separator;
        out += std::to_string(1000000 + i % 9000000);
    }
    return out;
}

TEST(HostileInputs, RequestsAnswerWhatTheyShould) {
    const std::string cut = "\u2026";
    const std::string long_text = repeat("x", 10'000'000);
    struct Case {
        const char* what;
        std::string key;
        std::string inputs;
        std::string outcome;
        std::string message;
    };
    const Case cases[] = {
        // A whole-number input is whole as written.
        {"text rounding to 97", "is_prime", R"({"n": "96.99999999999999999"})", "INVALID_INPUT",
         "n: expected a whole number written exactly, got '96.99999999999999999'."},
        {"JSON number rounding to 97", "is_prime", R"({"n": 96.99999999999999999})", "INVALID_INPUT",
         "n: expected a whole number written exactly, got 96.99999999999999999."},
        {"text rounding to 10**15", "is_prime", R"({"n": "999999999999999.99999"})", "INVALID_INPUT",
         "n: expected a whole number written exactly, got '999999999999999.99999'."},
        {"JSON number rounding to 0", "is_prime", R"({"n": 1e-400})", "INVALID_INPUT",
         "n: expected a whole number written exactly, got 1e-400."},
        {"list entry rounding to 97", "gcd_lcm", R"({"numbers": [96.99999999999999999, 18]})", "INVALID_INPUT",
         "Greatest common divisor and least common multiple: numbers must be a whole number."},
        {"list entry rounding to 0", "gcd_lcm", R"({"numbers": "1e-400, 18"})", "INVALID_INPUT",
         "Greatest common divisor and least common multiple: numbers must be a whole number."},
        {"whole as written", "is_prime", R"({"n": 9.7e1})", "SOLVED", ""},
        // A list far past its maximum is refused by its length, as JSON or as text (10 MB each).
        {"3.5 million entries", "gcd_lcm", "{\"numbers\": [" + numbers(1'250'000, ",") + "]}", "INVALID_INPUT",
         "numbers: allows at most 20 entries, got 1250000."},
        {"3.5 million entries as text", "gcd_lcm", "{\"numbers\": \"" + numbers(1'250'000, ",") + "\"}",
         "INVALID_INPUT", "numbers: allows at most 20 entries, got 1250000."},
        {"an unreadable entry past the maximum", "gcd_lcm", "{\"numbers\": [" + numbers(100'000, ",") + ", \"x\"]}",
         "INVALID_INPUT", "numbers: 'x' is not a number."},
        // A refusal echoes a bounded prefix of what was given.
        {"10 MB text for a number", "is_prime", "{\"n\": \"" + long_text + "\"}", "INVALID_INPUT",
         "n: '" + repeat("x", 59) + cut + " is not a number."},
        {"10 MB input name", "is_prime", "{\"" + long_text + "\": 1}", "INVALID_INPUT",
         "'" + repeat("x", 60) + cut + "' is not an input of is_prime. It takes: n (the whole number to test)."},
        {"10 MB key", long_text, "{}", "INVALID_INPUT", "unknown capability '" + repeat("x", 60) + cut + "'"},
        // A choice or a vertex name is refused by its length before anything is built from it.
        {"10 MB mode", "caesar_cipher", R"({"message": "HI", "shift": 3, "mode": ")" + long_text + "\"}", "INVALID_INPUT",
         "mode: one of encrypt, decrypt; got '" + repeat("x", 59) + cut + "."},
        {"10 MB start vertex", "bfs_order", R"({"edges": "A-B", "source": ")" + long_text + "\"}", "INVALID_INPUT",
         "source: allows at most 100 entries, got 10000000."},
        {"10 MB end vertex", "walks_count", R"({"edges": "A-B", "source": "A", "length": 1, "target": ")" + long_text + "\"}",
         "INVALID_INPUT", "target: allows at most 100 entries, got 10000000."},
        {"1 MB vertex name in an edge", "dfs_order", "{\"edges\": \"A-B, B-" + repeat("x", 1'000'000) + "\", \"source\": \"A\"}",
         "INVALID_INPUT", "edges: a node name allows at most 100 characters, got 1000000."},
        {"1 MB vertex name in a JSON edge", "connected_components", "{\"edges\": [[\"A\", \"" + repeat("x", 1'000'000) + "\"]]}",
         "INVALID_INPUT", "edges: a node name allows at most 100 characters, got 1000000."},
        {"the longest vertex names", "walks_count",
         R"({"edges": ")" + repeat("u", 100) + "-" + repeat("v", 100) + R"(", "source": ")" + repeat("u", 100) +
             R"(", "target": ")" + repeat("v", 100) + R"(", "length": 1})",
         "SOLVED", ""},
        {"a start vertex one character longer", "bfs_order", R"({"edges": "A-B", "source": ")" + repeat("u", 101) + "\"}",
         "INVALID_INPUT", "source: allows at most 100 entries, got 101."},
    };
    for (const Case& c : cases) {
        Answer a = answer(c.key, c.inputs);
        EXPECT_EQ(a.outcome, c.outcome) << c.what;
        EXPECT_EQ(a.message, c.message) << c.what;
    }
}

TEST(HostileInputs, QuestionsNeverReadAnInexactNumberAsWhole) {
    struct Case {
        const char* question;
        const char* kept;  // what the read inputs still say, or nullptr when the number is not read at all
    };
    const Case cases[] = {
        {"is 96.99999999999999999 prime", nullptr},
        {"n = 96.99999999999999999, is n prime?", nullptr},
        {"Is n = 1e-400 prime?", nullptr},
        {"What is the gcd of [96.99999999999999999, 18]?", "96.99999999999999999"},
        // Lists read from a run of numbers or a list in brackets keep the digits as written.
        {"Compute the multinomial coefficient for 96.99999999999999999, 3, 5.", "96.99999999999999999"},
        {"Compute the multinomial coefficient for 1e-400, 3, 5.", "1e-400"},
        {"Compute the multinomial coefficient for (3, 5, 1E-400).", "1E-400"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        JsonValue r = ask_question(dm_model(), c.question);
        const JsonValue* outcome = r.find("outcome");
        ASSERT_NE(outcome, nullptr);
        EXPECT_NE(outcome->as_string(), "SOLVED");
        const JsonValue* inputs = r.find("inputs");
        ASSERT_NE(inputs, nullptr);
        const std::string read = json_write(*inputs);
        EXPECT_EQ(read.find("97"), std::string::npos) << read;
        if (c.kept) {
            EXPECT_NE(read.find(c.kept), std::string::npos) << read;
        }
    }
}

// A quote of the question is the stretch as typed, whole: the question's own length bounds it,
// so a long number makes a message of a few clauses, each at most as long as the question.
TEST(HostileInputs, AQuestionEchoesALongNumberWhole) {
    std::string q = "Test whether the whole number " + repeat("7", 300) + " is prime.";
    JsonValue r = ask_question(dm_model(), q);
    const JsonValue* message = r.find("message");
    ASSERT_NE(message, nullptr);
    EXPECT_NE(message->as_string().find("the number '" + repeat("7", 300) + "' is not a whole number within 64 bits"),
              std::string::npos)
        << message->as_string();
    EXPECT_LT(message->as_string().size(), 3 * q.size()) << message->as_string();
}

}  // namespace
}  // namespace wy::dm::testing
