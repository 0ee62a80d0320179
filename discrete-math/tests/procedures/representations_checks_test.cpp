// The checks of the number-representation capabilities read the written
// answer back on their own: answers that are wrong, or right in value but not
// in form, are rejected.
#include <gtest/gtest.h>

#include "procedure_fixture.hpp"

namespace wy::dm {
namespace {

// Builds an input that already holds an integer, so the cases below reach the check with whole
// numbers and not with text to parse.
CoercedInput integer(int64_t v) { return CoercedInput{CoercedInput::Integer{v}}; }
CoercedInput text(std::string s) { return CoercedInput{CoercedInput::Text{std::move(s)}}; }

// The outputs are PyValues so that a case can change the kind of an answer and keep its value,
// such as 251.0 for 251. A residual of 0.0 means accepted and 1.0 means rejected; `what` names the
// case when it fails.
struct Crafted {
    const char* what;
    PyValue first, second;  // the two outputs, in the body's order
    double residual;
};

// In 8 bits -5 is 256 - 5 = 251, written 11111011. The seven-bit and nine-bit rows are correct
// encodings of -5 at their own widths (128 - 5 = 123 and 512 - 5 = 507), so only the width can
// reject them. The +5 row agrees with itself and has the right width, so only the comparison with
// n can reject it.
TEST(TwosComplementCheck, ReadsThePatternBack) {
    const InputMap inputs = {{"n", integer(-5)}, {"bits", integer(8)}};
    const Crafted cases[] = {
        {"right", PyValue("11111011"), PyValue(251), 0.0},
        {"unsigned a float", PyValue("11111011"), PyValue(251.0), 1.0},
        {"unsigned a bool", PyValue("00000001"), PyValue(true), 1.0},
        {"seven bits", PyValue("1111011"), PyValue(123), 1.0},
        {"nine bits", PyValue("111111011"), PyValue(507), 1.0},
        {"not base 2", PyValue("1111101a"), PyValue(251), 1.0},
        {"unsigned differs", PyValue("11111011"), PyValue(250), 1.0},
        {"pattern of +5", PyValue("00000101"), PyValue(5), 1.0},
    };
    for (const Crafted& c : cases) {
        PyValue outputs = make_dict({{"bits_text", c.first}, {"unsigned", c.second}});
        EXPECT_EQ(testing::residual_of("twos_complement", inputs, outputs), c.residual) << c.what;
    }
}

TEST(BaseConvertCheck, ReadsTheResultBack) {
    // The spaces and the underscore are part of the case: the check has to read this text as ff,
    // 15 * 16 + 15 = 255, for the right row to pass.
    const InputMap ff = {{"digits", text(" f_f ")}, {"from_base", integer(16)}, {"to_base", integer(10)}};
    const InputMap three = {{"digits", text("3")}, {"from_base", integer(10)}, {"to_base", integer(2)}};
    // A sign on zero has to vanish: 0 is accepted as the result, while -0 is rejected although its
    // value is equal.
    const InputMap zero = {{"digits", text("-0")}, {"from_base", integer(10)}, {"to_base", integer(10)}};
    const struct {
        // This is a reference, so the maps above must outlive the array. They do, as locals of the
        // same test.
        const InputMap& inputs;
        Crafted c;
    } cases[] = {
        {ff, {"right", PyValue("255"), PyValue(255), 0.0}},
        {ff, {"decimal a float", PyValue("255"), PyValue(255.0), 1.0}},
        {ff, {"decimal differs", PyValue("255"), PyValue(254), 1.0}},
        {ff, {"result differs", PyValue("256"), PyValue(255), 1.0}},
        {ff, {"negative result", PyValue("-255"), PyValue(255), 1.0}},
        {ff, {"leading zero", PyValue("0255"), PyValue(255), 1.0}},
        {ff, {"not an alphabet digit", PyValue("25x"), PyValue(255), 1.0}},  // index fails: an error, 1
        {ff, {"empty result", PyValue(""), PyValue(255), 1.0}},             // no first character: an error, 1
        {three, {"right", PyValue("11"), PyValue(3), 0.0}},
        {three, {"digit beyond the base", PyValue("3"), PyValue(3), 1.0}},  // reads back as 3 all the same
        {zero, {"right", PyValue("0"), PyValue(0), 0.0}},
        {zero, {"negative zero", PyValue("-0"), PyValue(0), 1.0}},
    };
    for (const auto& [inputs, c] : cases) {
        PyValue outputs = make_dict({{"result", c.first}, {"decimal", c.second}});
        EXPECT_EQ(testing::residual_of("base_convert", inputs, outputs), c.residual) << c.what;
    }
}

// The expected texts can be worked by hand: 1234 in base 7 is 3 * 343 + 4 * 49 + 1 * 7 + 2, giving
// 3412. The pair 35 and 36 in base 36 covers the last single digit and the first carry into a
// second place.
TEST(BaseConvertToDigits, Table) {
    const struct {
        int64_t n, base;
        const char* expected;
    } cases[] = {
        {0, 2, "0"}, {255, 16, "FF"}, {-255, 16, "-FF"}, {35, 36, "Z"}, {36, 36, "10"},
        {1234, 7, "3412"}, {-1, 2, "-1"}, {1000000, 16, "F4240"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(py_str(base_convert_to_digits(PyValue(c.n), PyValue(c.base)).value()), c.expected) << c.n;
}

}  // namespace
}  // namespace wy::dm
