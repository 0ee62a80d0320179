// twos_complement through the engine's JSON entry with the real model.
#include <gtest/gtest.h>

#include "answer.hpp"

namespace wy::dm::testing {
namespace {

// The value is spliced in unquoted, so n reaches the engine as a JSON number: request("-5", 8)
// sends "n":-5. Keeping it as text lets a case send 1.5 too.
std::string request(const std::string& n, int bits) {
    return R"({"key":"twos_complement","inputs":{"n":)" + n + R"(,"bits":)" + std::to_string(bits) + "}}";
}

// The caller supplies both bounds, which are -2^(bits-1) and 2^(bits-1)-1; for 8 bits that is -128
// to 127.
std::string range_refusal(const char* n, int bits, const char* lo, const char* hi) {
    return std::string("Two's complement representation: ") + n + " does not fit in " + std::to_string(bits) +
           "-bit two's complement (range " + lo + " to " + hi + ").";
}

// A negative n is expected as n + 2^bits and a non-negative one unchanged, so -5 in 8 bits gives
// 256 - 5 = 251. The text is padded to the full width, with leading zeros or ones.
TEST(TwosComplementCompute, Answers) {
    const struct {
        const char* n;
        int bits;
        std::string text;
        // Held as text because -1 in 64 bits gives 18446744073709551615, beyond a signed 64-bit
        // integer.
        const char* unsigned_value;
    } cases[] = {
        {"-5", 8, "11111011", "251"},  // the worked example
        {"-128", 8, "10000000", "128"},
        {"127", 8, "01111111", "127"},
        {"0", 8, "00000000", "0"},
        {"-1", 8, "11111111", "255"},
        {"5", 8, "00000101", "5"},
        {"-6", 8, "11111010", "250"},
        {"-5", 9, "111111011", "507"},
        {"-128", 9, "110000000", "384"},
        {"-2", 2, "10", "2"},
        {"1", 2, "01", "1"},
        {"-1", 64, std::string(64, '1'), "18446744073709551615"},
        {"-1000000000000000", 64, "1111111111111100011100101000000101011011001110011000000000000000",
         "18445744073709551616"},
        {"-1000000000000000", 51, "100011100101000000101011011001110011000000000000000", "1251799813685248"},
        {"1000000000000000", 51, "011100011010111111010100100110001101000000000000000", "1000000000000000"},
    };
    for (const auto& c : cases) {
        Answer r = answer_request(request(c.n, c.bits));
        EXPECT_EQ(r.outcome, "SOLVED") << c.n << "/" << c.bits << " " << r.message;
        // The bit pattern is compared as a JSON string, hence the added quotes; the unsigned value
        // stays bare.
        EXPECT_EQ(r.values_json, two_values("bits_text", "\"" + c.text + "\"", "unsigned", c.unsigned_value))
            << c.n << "/" << c.bits;
    }
}

// The 50-bit case pairs with the 51-bit one above: 10^15 exceeds 2^49-1 but not 2^50-1. With 1 in
// 1 bit the value would not fit either, yet the message expected is the one about bits.
TEST(TwosComplementCompute, Refusals) {
    const std::pair<std::string, std::string> cases[] = {
        {request("2", 2), range_refusal("2", 2, "-2", "1")},
        {request("-3", 2), range_refusal("-3", 2, "-2", "1")},
        {request("-129", 8), range_refusal("-129", 8, "-128", "127")},
        {request("-200", 8), range_refusal("-200", 8, "-128", "127")},
        {request("128", 8), range_refusal("128", 8, "-128", "127")},
        {request("1000000000000000", 50),
         range_refusal("1000000000000000", 50, "-562949953421312", "562949953421311")},
        {request("1", 1), "bits: must be at least 2, got 1."},
        {request("1", 65), "bits: must be at most 64, got 65."},
        {request("1000000000000001", 64), "n: must be at most 1000000000000000, got 1000000000000001."},
        {request("-1000000000000001", 64), "n: must be at least -1000000000000000, got -1000000000000001."},
        {request("1.5", 8), "n: expected a whole number written exactly, got 1.5."},
    };
    // Messages are matched whole, so any rewording in the engine must be repeated here.
    for (const auto& [req, message] : cases) {
        Answer r = answer_request(req);
        EXPECT_EQ(r.outcome, "INVALID_INPUT") << req;
        EXPECT_EQ(r.message, message) << req;
    }
}

}  // namespace
}  // namespace wy::dm::testing
