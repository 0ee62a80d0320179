// The worked examples of the descriptor, sent as the desktop sends them (the
// value texts), and the documented questions that must be refused.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "answer.hpp"

namespace wy::dm {
namespace {

using testing::answer;

// The descriptor's "example" of a capability as a request's inputs object.
std::string example_inputs(std::string_view key) {
    std::ifstream file(DM_DOCUMENTS_DIR "/descriptor.json");
    std::stringstream text;
    text << file.rdbuf();
    JsonParseResult parsed = json_parse(text.str());
    if (!parsed.ok()) return "unreadable descriptor";
    const JsonValue* caps = parsed.value->find("caps");
    const JsonValue* cap = caps ? caps->find(key) : nullptr;
    const JsonValue* example = cap ? cap->find("example") : nullptr;
    if (!example) return "no example";
    JsonValue inputs = JsonValue::object();
    for (const auto& [symbol, value_unit] : example->members()) {
        std::string value = value_unit.items()[0].as_string();
        const std::string& unit = value_unit.items()[1].as_string();
        if (!unit.empty()) value += " " + unit;
        inputs.set(symbol, JsonValue::string(value));
    }
    return json_write(inputs);
}

TEST(NtResiduesExamples, WorkedExamplesSolve) {
    struct Case {
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"sqrt_mod", "roots=[6,7] count=2 smallest=6"},
        {"legendre_symbol", "symbol=1"},
        {"jacobi_symbol", "symbol=-1"},
        {"two_squares", "representations=[[1,18],[6,17],[10,15]] count=3 r2=24"},
        {"integer_sqrt", "isqrt=31 remainder=39 is_square=false"},
    };
    for (const Case& c : cases) EXPECT_EQ(answer(c.key, example_inputs(c.key)).named_line(), c.expected) << c.key;
}

// "Solve x^2 ≡ 4 (mod 15).", "Compute the Legendre symbol (2/15).", "Find the Jacobi symbol (3/10)."
TEST(NtResiduesExamples, DocumentedRefusals) {
    EXPECT_EQ(answer("sqrt_mod", R"({"a":"4","p":"15"})").named_line(),
              "INVALID_INPUT: Square roots modulo a prime: p must be prime.");
    EXPECT_EQ(answer("legendre_symbol", R"({"a":"2","p":"15"})").named_line(),
              "INVALID_INPUT: Legendre symbol: p must be an odd prime.");
    EXPECT_EQ(answer("jacobi_symbol", R"({"a":"3","n":"10"})").named_line(), "INVALID_INPUT: Jacobi symbol: n must be odd.");
}

}  // namespace
}  // namespace wy::dm
