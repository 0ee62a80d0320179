// The body's own refusals (the engine's bounds usually answer first) and the
// check of sqrt_mod on outputs that no body would give.
#include <gtest/gtest.h>

#include <cmath>

#include "procedure_fixture.hpp"

namespace wy::dm {
namespace {

using namespace testing;

TEST(SqrtModBody, Refusals) {
    const PyValue big = int64_t{1000000000000001};
    EXPECT_EQ(refusal_of(sqrt_mod(big, 13)), "a must be at most 1000000000000000 in size");
    EXPECT_EQ(refusal_of(sqrt_mod(int64_t{-1000000000000001}, 13)), "a must be at most 1000000000000000 in size");
    EXPECT_EQ(refusal_of(sqrt_mod(big, 4)), "a must be at most 1000000000000000 in size");  // a is validated first
    EXPECT_EQ(refusal_of(sqrt_mod(true, 13)), "a must be a whole number");
    EXPECT_EQ(refusal_of(sqrt_mod(2.5, 13)), "a must be a whole number");
    EXPECT_EQ(refusal_of(sqrt_mod(1, 1)), "p must be at least 2");
    EXPECT_EQ(refusal_of(sqrt_mod(1, 0)), "p must be at least 2");
    EXPECT_EQ(refusal_of(sqrt_mod(1, big)), "p must be at most 1000000000000000 in size");
    EXPECT_EQ(refusal_of(sqrt_mod(4, 15)), "p must be prime");
    EXPECT_EQ(refusal_of(sqrt_mod(10.0, 13.0)), "(no refusal)");  // whole floats are whole numbers
}

TEST(SqrtModCheck, Verdicts) {
    const InputMap in = int_inputs({{"a", 10}, {"p", 13}});
    auto outputs = [](PyValue roots, PyValue count, PyValue smallest) {
        return make_dict({{"roots", roots}, {"count", count}, {"smallest", smallest}});
    };
    EXPECT_EQ(residual_of("sqrt_mod", in, outputs(ints({6, 7}), 2, 6)), 0.0);
    EXPECT_EQ(residual_of("sqrt_mod", in, outputs(ints({7, 6}), 2, 7)), 1.0);     // not ascending
    EXPECT_EQ(residual_of("sqrt_mod", in, outputs(ints({6, 6}), 2, 6)), 1.0);     // repeated
    EXPECT_EQ(residual_of("sqrt_mod", in, outputs(ints({6, 20}), 2, 6)), 1.0);    // 20 ≡ 7 but not below p
    EXPECT_EQ(residual_of("sqrt_mod", in, outputs(ints({5, 6}), 2, 5)), 1.0);     // 5² ≢ 10
    EXPECT_EQ(residual_of("sqrt_mod", in, outputs(ints({6}), 1, 6)), 1.0);        // a root missing
    EXPECT_EQ(residual_of("sqrt_mod", in, outputs(ints({6, 7}), 1, 6)), 1.0);     // wrong count
    EXPECT_EQ(residual_of("sqrt_mod", in, outputs(ints({6, 7}), 2, 7)), 1.0);     // wrong smallest
    EXPECT_EQ(residual_of("sqrt_mod", in, outputs(make_list({6.0, 7}), 2, 6)), 1.0);  // a float root
    // A non-residue: no root and None are right; a root claimed is not.
    const InputMap non = int_inputs({{"a", 3}, {"p", 7}});
    EXPECT_EQ(residual_of("sqrt_mod", non, outputs(ints({}), 0, PyValue())), 0.0);
    EXPECT_EQ(residual_of("sqrt_mod", non, outputs(ints({}), 0, 0)), 1.0);
    // A missing output is a Key error inside the check: rejected.
    EXPECT_EQ(residual_of("sqrt_mod", in, make_dict({{"roots", ints({6, 7})}, {"count", 2}})), 1.0);
}

}  // namespace
}  // namespace wy::dm
