// Where a swept input is tried: ranges, samples, order, and the rewritten inputs.
#include <gtest/gtest.h>

#include "figures/sweep_sampling.hpp"

namespace wy {
namespace {

// Checks how a swept input gets its sample values and how one sample is written back into the list
// of inputs. The range tests fix the interval, the sample tests the points taken from it, the
// order tests the sequence of indices, and the rewriting tests the text that replaces the input.
// They start from a plain candidate named x, and a test then sets just the fields its case is
// about. The integer flag is separate from the value, so a fractional v is accepted as it stands.
SweepCandidate whole(double v, bool integer = false) {
    SweepCandidate c;
    c.input_name = "x";
    c.value = v;
    c.integer = integer;
    return c;
}

TEST(SweepSampling, Ranges) {
    // Takes the candidate by value, so each row changes its own copy and the table can be written
    // as one expression per case.
    auto with = [](SweepCandidate c, auto change) {
        change(c);
        return c;
    };
    struct Case {
        SweepCandidate c;
        double lo, hi;
    };
    // A plain 2 spans 2 ± 1.5, three quarters of its size each way; 0 has no size to scale by and
    // gets ±1. The step row reaches eight steps of 0.5 each way, 1 ± 4, and the scale row goes
    // from a tenth to ten times the value.
    const Case cases[] = {
        {whole(2), 0.5, 3.5},
        {whole(-2), -3.5, -0.5},  // keeps the sign
        {whole(0), -1, 1},
        {with(whole(2), [](auto& c) { c.upper = 3; }), 0.5, 3},
        {whole(3, true), 0, 7},  // a non-negative whole number never goes below 0
        {whole(-3, true), -7, 1},
        {whole(12, true), -8, 32},
        {with(whole(12, true), [](auto& c) { c.lower = 0; }), 0, 32},
        {with(whole(1), [](auto& c) { c.step = 0.5; }), -3, 5},
        {with(whole(2), [](auto& c) { c.scale = true; }), 0.2, 20},
        {with(whole(0), [](auto& c) { c.wide = true; }), -3, 3},
        {with(whole(2), [](auto& c) { c.lower = 10; }), 10, 11},            // emptied by the bounds
        {with(whole(2, true), [](auto& c) { c.lower = 10; }), 10, 14},
    };
    for (const Case& c : cases) {
        auto [lo, hi] = fig_sweep_range(c.c);
        EXPECT_DOUBLE_EQ(lo, c.lo) << c.c.value;
        EXPECT_DOUBLE_EQ(hi, c.hi) << c.c.value;
    }
}

TEST(SweepSampling, Samples) {
    using V = std::vector<double>;
    // The range 0.5 to 3.5 is cut into four equal gaps of 0.75. These values are exact in binary,
    // so whole vectors can be compared with ==.
    EXPECT_EQ(fig_sweep_samples(whole(2), 5), (V{0.5, 1.25, 2, 2.75, 3.5}));
    EXPECT_EQ(fig_sweep_samples(whole(2), 4), (V{0.5, 1.5, 2, 2.5, 3.5}));  // the given value is added
    // Asking for 40 yields only 8, because a whole-number input has no more distinct values
    // between 0 and 7.
    EXPECT_EQ(fig_sweep_samples(whole(3, true), 40), (V{0, 1, 2, 3, 4, 5, 6, 7}));
    // The count is an upper limit here: over -8 to 32 a spacing of 4 would give 11 values, so 5 is
    // used and gives 9.
    EXPECT_EQ(fig_sweep_samples(whole(12, true), 10), (V{-8, -3, 2, 7, 12, 17, 22, 27, 32}));
    // One step apart on the grid of the given value, which is never added off it.
    EXPECT_EQ(fig_sweep_samples(whole(12, true), 8), (V{-6, 0, 6, 12, 18, 24, 30}));
    // With few samples a stepped input stays at neighbouring steps around its value, 1 ± 0.5,
    // instead of spreading over its full range of -3 to 5.
    SweepCandidate stepped = whole(1);
    stepped.step = 0.5;
    EXPECT_EQ(fig_sweep_samples(stepped, 3), (V{0.5, 1, 1.5}));
    SweepCandidate listed = whole(5);
    listed.explicit_samples = V{9, 5, 1};  // kept in their order when they hold the value
    EXPECT_EQ(fig_sweep_samples(listed, 3), (V{9, 5, 1}));
}

TEST(SweepSampling, OrderAndSubsampling) {
    using I = std::vector<size_t>;
    // The order holds indices, not values: both ends first, then the middle, then the middles of
    // the remaining gaps. Stopping early therefore still leaves samples across the whole range;
    // the first three of nine are 0, 8 and 4.
    EXPECT_EQ(fig_bisection_order(0), I{});
    EXPECT_EQ(fig_bisection_order(1), I{0});
    EXPECT_EQ(fig_bisection_order(2), (I{0, 1}));
    EXPECT_EQ(fig_bisection_order(3), (I{0, 2, 1}));
    EXPECT_EQ(fig_bisection_order(5), (I{0, 4, 2, 1, 3}));
    EXPECT_EQ(fig_bisection_order(9), (I{0, 8, 4, 2, 6, 1, 3, 5, 7}));
    // Both ends are kept: four picks from ten lie 9 / 3 = 3 apart.
    EXPECT_EQ(fig_subsample_evenly({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 4), (std::vector<double>{0, 3, 6, 9}));
}

std::string text_of(const std::vector<NamedInput>& inputs, const std::string& name) {
    for (const NamedInput& in : inputs)
        if (in.name == name) return std::get<InputValue::Text>(in.value.v).text;
    return "(none)";
}

TEST(SweepSampling, InputsAtASample) {
    const std::vector<NamedInput> given = {{"x", InputValue::text("1, 2, 3")}, {"other", InputValue::integer(7)}};
    SweepCandidate entry = whole(2);
    entry.kind = SweepCandidate::Kind::Element;
    entry.elements = {1, 2, 3};
    entry.position = 1;
    std::vector<NamedInput> at = fig_inputs_at_sample(given, entry, 2.5);
    EXPECT_EQ(text_of(at, "x"), "1.0, 2.5, 3.0");
    EXPECT_EQ(std::get<InputValue::Int>(at[1].value.v).value, 7);  // others unchanged

    // Cells are counted row by row from 0, so position 2 with two columns is the first cell of the
    // second row. The text is built from the candidate's elements; the given x has only three
    // numbers.
    SweepCandidate cell = entry;
    cell.elements = {1, 2, 3, 4};
    cell.position = 2;
    cell.matrix = true;
    cell.matrix_columns = 2;
    EXPECT_EQ(text_of(fig_inputs_at_sample(given, cell, 5), "x"), "1.0 2.0; 5.0 4.0");

    SweepCandidate held = whole(12, true);
    // Offsets 4 and 6 are a half-open span over the characters "12", so the text on both sides
    // survives. The sample 14.6 is rounded first because the input is an integer.
    held.holding = SweepCandidate::HoldingText{"x = 12 cm", 4, 6, ""};
    EXPECT_EQ(text_of(fig_inputs_at_sample(given, held, 14.6), "x"), "x = 15 cm");
    EXPECT_EQ(text_of(fig_inputs_at_sample(given, whole(3, true), -2.5), "x"), "-3");  // half away from zero
    SweepCandidate metres = whole(2);
    metres.written_unit = "cm";
    EXPECT_EQ(text_of(fig_inputs_at_sample(given, metres, 1.5), "x"), "1.5 cm");
}

TEST(SweepSampling, ANumberNamingAVertexIsNotSwept) {
    std::vector<FigureInputInfo> infos(2);
    infos[0].symbol = "x";
    infos[0].type = "number";
    infos[1].symbol = "t";
    infos[1].type = "text";
    SweepCandidate c = whole(3);
    // The refusal depends on the value 3 matching the label "3", although the candidate's integer
    // flag is off. The input's type is found through its symbol, which is why renaming the
    // candidate to t below changes the answer.
    EXPECT_FALSE(fig_sweep_allowed({"A", "3"}, infos, c));
    EXPECT_TRUE(fig_sweep_allowed({"A", "4"}, infos, c));
    c.input_name = "t";
    EXPECT_TRUE(fig_sweep_allowed({"3"}, infos, c));  // a number inside a text
    EXPECT_TRUE(fig_sweep_allowed({"2.5"}, infos, whole(2.5)));
}

}  // namespace
}  // namespace wy
