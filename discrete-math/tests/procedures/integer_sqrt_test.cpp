// The body's own refusals of integer_sqrt and its check on outputs no body would give.
#include <gtest/gtest.h>

#include "procedure_fixture.hpp"

namespace wy::dm {
namespace {

using namespace testing;

// Calls the integer_sqrt body on both sides of its limits, then hands its check hand-written
// answers for 1000 and for the perfect square 144. An accepted input shows up as the text "(no
// refusal)".
TEST(IntegerSqrtBody, Refusals) {
    EXPECT_EQ(refusal_of(integer_sqrt(-4)), "n must be at least 0");
    EXPECT_EQ(refusal_of(integer_sqrt(int64_t{1000000000000001})), "n must be at most 1000000000000000 in size");
    EXPECT_EQ(refusal_of(integer_sqrt(true)), "n must be a whole number");
    // The upper limit itself is still accepted; one more is refused above.
    EXPECT_EQ(refusal_of(integer_sqrt(int64_t{1000000000000000})), "(no refusal)");
}

TEST(IntegerSqrtCheck, Verdicts) {
    const InputMap in = int_inputs({{"n", 1000}});
    auto outputs = [](PyValue r, PyValue rem, PyValue sq) {
        return make_dict({{"isqrt", r}, {"remainder", rem}, {"is_square", sq}});
    };
    // 31² = 961 and 1000 - 961 = 39. The next two cases also satisfy root² + remainder = 1000
    // (1024 - 24 and 900 + 100), so that sum alone does not prove the root.
    EXPECT_EQ(residual_of("integer_sqrt", in, outputs(31, 39, false)), 0.0);
    EXPECT_EQ(residual_of("integer_sqrt", in, outputs(32, -24, false)), 1.0);  // 32² > 1000
    EXPECT_EQ(residual_of("integer_sqrt", in, outputs(30, 100, false)), 1.0);  // 31² <= 1000 too
    EXPECT_EQ(residual_of("integer_sqrt", in, outputs(31.0, 39, false)), 1.0);  // a float root
    EXPECT_EQ(residual_of("integer_sqrt", in, outputs(31, 40, false)), 1.0);
    EXPECT_EQ(residual_of("integer_sqrt", in, outputs(31, 39, true)), 1.0);
    const InputMap square = int_inputs({{"n", 144}});
    EXPECT_EQ(residual_of("integer_sqrt", square, outputs(12, 0, true)), 0.0);
    EXPECT_EQ(residual_of("integer_sqrt", square, outputs(12, 0, 1)), 1.0);  // 1 is not True
}

}  // namespace
}  // namespace wy::dm
