// The figures the planner draws itself: choices compared, the complex plane,
// growing text prefixes, letter shifts and the heat map of a table.
#include <gtest/gtest.h>

#include "figure_fixture.hpp"
#include "figures/drawers.hpp"
#include "figures/planner.hpp"

namespace wy {
namespace {

using figure_fixture::meter;
using figure_fixture::numbers;
using figure_fixture::plan_of;

using figure_fixture::count;

NamedInput given(const char* name, const std::string& text) { return {name, InputValue::text(text)}; }

// The drawers get two things that must belong together: a plan and the context it was solved in.
// The fixture keeps the context in `ctx`, and solved() returns the plan.
class OwnFigures : public ::testing::Test {
protected:
    // The meter is shared by the whole test program, so counts left by an earlier test would spoil
    // the checks on `solves`.
    void SetUp() override { meter = {}; }
    // The plan of a fresh solve of these inputs under `ctx`.
    FigurePlan solved(const char* key, std::vector<NamedInput> inputs, std::optional<uint64_t> budget = std::nullopt) {
        // Each call replaces `ctx`. A plan from an earlier call should not be drawn afterwards, as
        // the context would then be that of the later inputs.
        ctx = figure_fixture::context(key, budget);
        return figure_fixture::solved_plan(ctx, inputs);
    }
    FigureEvalContext ctx;
};

TEST_F(OwnFigures, EveryChoiceComparedWithYours) {
    // The capital and the trailing space of "Circle " do not stop it from matching the choice
    // circle. Otherwise the drawer would solve three choices, not two.
    FigurePlan plan = solved("shape", {given("kind", "Circle "), given("side", "2 m")});
    std::optional<DrawnFigure> f = fig_draw_choice_comparison(plan, ctx, plan.given[0], plan.inputs[0]);
    ASSERT_TRUE(f);
    EXPECT_EQ(meter.solves, 2u);  // your choice needs no solve
    EXPECT_EQ(f->title, "The area for each choice of the kind of shape");
    EXPECT_EQ(f->caption, "The area for every choice of kind, every other input as you entered it (highlighted: your "
                          "choice). square: 4; circle: 12; point: 0.");
    // The closing quote is part of the pattern. Without it, wyp-b would also count the wyp-b4
    // elements checked next, which mark the user's choice.
    EXPECT_EQ(count(f->body, "<rect class=\"wyp-b\""), 1u);
    EXPECT_EQ(count(f->body, "<rect class=\"wyp-b4\""), 2u);
    EXPECT_NE(f->body.find(">The kind of shape</text>"), std::string::npos);

    plan.given[0] = given("kind", "hexagon");  // no choice is yours: each is solved, none highlighted
    // Set back to zero so that the 3 below counts this drawing alone, without the 2 solves of the
    // first.
    meter.solves = 0;
    f = fig_draw_choice_comparison(plan, ctx, plan.given[0], plan.inputs[0]);
    ASSERT_TRUE(f);
    EXPECT_EQ(meter.solves, 3u);
    EXPECT_EQ(count(f->body, "<rect class=\"wyp-b4\""), 0u);

    // With side 0 the square, the circle and the point all come to 0, and the drawer returns
    // nothing instead of a chart of flat bars.
    plan = solved("shape", {given("kind", "square"), given("side", "0 m")});  // every area 0
    EXPECT_FALSE(fig_draw_choice_comparison(plan, ctx, plan.given[0], plan.inputs[0]));
}

TEST_F(OwnFigures, RootsInTheComplexPlane) {
    // The roots here are the two square roots of c, so c = -4 gives 2i and -2i.
    const FigurePlan plan = solved("roots", {given("c", "-4")});
    std::optional<DrawnFigure> f = fig_draw_complex_plane(plan, ctx, {});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->title, "The roots in the complex plane");
    EXPECT_EQ(f->caption, "Your inputs give r1 = 0 + 2i, r2 = 0 - 2i.");
    // Without a sweep candidate there is nothing to trace: two markers and no path.
    EXPECT_EQ(count(f->body, "<path"), 0u);
    EXPECT_EQ(count(f->body, "<circle class=\"wyp-m\""), 2u);

    // A candidate filled in by hand stands for what the planner would pass. Its value -4 is the
    // middle of the range -7 to -1 in the caption. All of that range is negative, so both roots
    // stay on the imaginary axis, from 1 to about 2.65 away from zero.
    SweepCandidate c;
    c.input_name = c.label = "c";
    c.value = -4;
    f = fig_draw_complex_plane(plan, ctx, {c});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->title, "The roots in the complex plane as c varies");
    EXPECT_EQ(f->caption, "Your inputs give r1 = 0 + 2i, r2 = 0 - 2i. The lines trace each root as c runs from -7 to -1 "
                          "(the other inputs as entered).");
    // One path for each root, told apart by class, so r1 and r2 must keep their order from sample
    // to sample.
    EXPECT_EQ(count(f->body, "<path class=\"wyp-c\""), 1u);
    EXPECT_EQ(count(f->body, "<path class=\"wyp-c2\""), 1u);
    EXPECT_GT(meter.solves, 9u);

    // A radius among the outputs brings the unit circle; "re" alone is no complex number.
    const JsonValue z = JsonValue::object({{"re", figure_fixture::number(2)}, {"im", figure_fixture::number(0)}});
    // This plan is built from answers without a solve. The imaginary part is 0, so the caption
    // writes z = 2 and not 2 + 0i.
    f = fig_draw_complex_plane(plan_of({{"z", z, ""}, {"radius", figure_fixture::number(1), ""}}), ctx, {});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->caption, "Your inputs give z = 2. Dashed: the unit circle.");
    EXPECT_EQ(count(f->body, "stroke-dasharray=\"5 4\""), 1u);
    EXPECT_FALSE(fig_draw_complex_plane(plan_of({{"z", JsonValue::object({{"re", figure_fixture::number(2)}}), ""}}), ctx, {}));
}

TEST_F(OwnFigures, GrowingPrefixesOfTexts) {
    FigurePlan plan = solved("vowels", {given("first", "attack at dawn")});
    std::optional<DrawnFigure> f = fig_draw_text_prefixes(plan, ctx);
    ASSERT_TRUE(f);
    EXPECT_EQ(meter.solves, 13u);  // every length but the full text's
    EXPECT_EQ(f->title, "Vowels of first, twice those of second for growing prefixes of first");
    // The count of 4 is the four a's of "attack at dawn". The second text is not given and adds
    // nothing.
    EXPECT_EQ(f->caption, "Vowels of first, twice those of second for the first 1, 2, ... letters of first; the last point "
                          "is your full input (count = 4).");

    plan = solved("vowels", {given("first", "attack at dawn"), given("second", "retreat")});
    f = fig_draw_text_prefixes(plan, ctx);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->title, "Vowels of first, twice those of second for the prefixes of first and second");
    EXPECT_NE(f->body.find(">..k at</text>"), std::string::npos);  // 9 characters show their last 4
    EXPECT_FALSE(fig_draw_text_prefixes(solved("vowels", {given("first", "abc"), given("second", "def")}, 9), ctx));
    // The digit makes this no letter text, so there are no prefixes to grow.
    EXPECT_FALSE(fig_draw_text_prefixes(solved("vowels", {given("first", "attack at 5")}), ctx));
    EXPECT_FALSE(fig_draw_text_prefixes(solved("vowels", {given("first", "xyz xyz")}), ctx));  // no change
}

TEST_F(OwnFigures, HowFarEachLetterMoved) {
    // Answers are written by hand instead of being solved, so a case can pair a message with
    // outputs that no real shift would give. They are named out0, out1 and so on in order, which
    // is how the caption shows the one chosen.
    auto shift = [](const char* in, std::vector<const char*> outs) {
        std::vector<AnswerValue> values;
        for (size_t i = 0; i < outs.size(); ++i) values.push_back({"out" + std::to_string(i), JsonValue::string(outs[i]), ""});
        return fig_draw_letter_shift(plan_of(values, {given("message", in)}, "caesar"));
    };
    // Only letters count: "Bay, 42!" has three, so FECD with four is passed over and FEC is paired
    // with it. Case is ignored for the distance but kept in the labels. B to F is 4, a to E is 4,
    // and y to C runs past Z: 24 + 4 = 28, which is 2 after taking off 26.
    std::optional<DrawnFigure> f = shift("Bay, 42!", {"FECD", "FEC"});  // the first has a letter too many
    ASSERT_TRUE(f);
    for (const char* bar : {">BF</text>", ">aE</text>", ">yC</text>"}) EXPECT_EQ(count(f->body, bar), 1u) << bar;
    EXPECT_EQ(count(f->body, "\"middle\">4</text>"), 3u);
    EXPECT_EQ(f->caption, "For each letter of message and the same position of out1: how many places along the alphabet "
                          "(A to Z, wrapping round) it moved.");
    // A move backwards is counted forwards round the alphabet: c to a is -2, shown as 24.
    EXPECT_EQ(count(shift("cd", {"ab"})->body, "\"middle\">24</text>"), 2u);
    // Past 40 letters the figure is still drawn, but for the first 40, and the caption says so. At
    // 401 letters, below, there is no figure at all.
    f = shift(std::string(41, 'a').c_str(), {std::string(41, 'b').c_str()});
    EXPECT_EQ(count(f->body, "<rect class=\"wyp-b\""), 40u);
    EXPECT_NE(f->caption.find("it moved (first 40 letters)."), std::string::npos);
    EXPECT_FALSE(shift(std::string(401, 'a').c_str(), {std::string(401, 'b').c_str()}));
    EXPECT_FALSE(shift("123", {"456"}));
}

TEST_F(OwnFigures, TheFirstTableAsAHeatMap) {
    // The 1 x 1 and 2 x 2 tables stand before the 3 x 3 one and are passed over, so the order in
    // the plan matters to this test.
    const JsonValue one = JsonValue::array({numbers({5})});
    const JsonValue pairs = JsonValue::array({numbers({1, 2}), numbers({2, 3})});
    const JsonValue table = JsonValue::array({numbers({0, 1, 2}), numbers({1, 0, 1}), numbers({2, 1, 0})});
    std::optional<DrawnFigure> f =
        fig_draw_matrix_heat_map(plan_of({{"single", one, ""}, {"edges", pairs, ""}, {"dist", table, ""}}));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->title, "The computed dist (3 x 3)");
    EXPECT_EQ(f->caption, "Each cell is one entry of dist for your inputs (row by row; shade by size and sign).");
    // One shaded cell for each of the 3 x 3 entries, the zeros on the diagonal included.
    EXPECT_EQ(count(f->body, "wyp-hp"), 9u);
    // The meaning names it; the columns are the first row's.
    f = fig_draw_matrix_heat_map(plan_of({{"area", JsonValue::array({numbers({1, 2, 3, 4})}), ""}}));
    EXPECT_EQ(f->title, "The area, as computed (1 x 4)");
}

}  // namespace
}  // namespace wy
