// The drawers of this build: the sweep, the answer's numbers side by side and
// its object entries, and its number lists.
#include <gtest/gtest.h>

#include "figure_fixture.hpp"
#include "figures/drawers.hpp"
#include "figures/label_texts.hpp"
#include "figures/sweep_sampling.hpp"
#include "figures/planner.hpp"

namespace wy {
namespace {

using figure_fixture::meter;

using figure_fixture::context;
using figure_fixture::count;

using figure_fixture::numbers;
using figure_fixture::plan_of;
JsonValue n(double x) { return figure_fixture::number(x); }

class Sweep : public ::testing::Test {
protected:
    void SetUp() override { meter = {}; }
    static SweepCandidate integer_input(const char* name, double value) {
        SweepCandidate c;
        c.input_name = name;
        c.label = "the whole number";
        c.value = value;
        c.integer = true;
        c.lower = 0;
        return c;
    }
    const FigurePlan parity = plan_of({{"is_even", JsonValue::boolean(false), ""}, {"half", n(0.5), ""}},
                                      {{"n", InputValue::text("1")}}, "parity");
};

TEST_F(Sweep, NothingToFollowSolvesNothing) {
    FigureEvalContext ctx = context("parity");
    EXPECT_FALSE(fig_draw_sweep(parity, ctx, integer_input("n", 1), 20));
    EXPECT_EQ(meter.solves, 0u);
}

TEST_F(Sweep, AnExhaustedBudgetLeavesTheUsersPointAlone) {
    FigureEvalContext ctx = context("parity", 1);
    ASSERT_TRUE(fig_budgeted_solve(ctx, parity.given));  // the one solve allowed
    SweepCandidate c = integer_input("n", 1);
    c.plotted = {{"half", {}}};
    EXPECT_FALSE(fig_draw_sweep(parity, ctx, c, 20));
    EXPECT_EQ(meter.solves, 1u);
}

// A flat answer whose label changes: bands and no curve, no y label, no marker.
TEST_F(Sweep, ShadesByALabelOutput) {
    FigureEvalContext ctx = context("parity");
    SweepCandidate c = integer_input("n", 1);
    c.responsive_label = "is_even";
    std::optional<DrawnFigure> f = fig_draw_sweep(parity, ctx, c, 20);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->title, "True when n is even as the whole number varies");
    EXPECT_EQ(f->caption, "True when n is even as n runs from 0 to 5, every other input as you entered it "
                          "(6 solutions). Shaded by true when n is even: yes, no.");
    EXPECT_GT(count(f->body, "class=\"wyp-s2\""), 0u);
    EXPECT_EQ(count(f->body, "<path"), 0u);
    EXPECT_EQ(count(f->body, "wyp-m\""), 0u);
    EXPECT_EQ(count(f->body, "rotate(-90)"), 0u);
}

// Walking in whole units from 1 with a minimum of 0: one step down, then up
// until 16 points stand.
TEST_F(Sweep, WalksInWholeUnits) {
    FigureEvalContext ctx = context("parity");
    SweepCandidate c = integer_input("n", 1);
    c.plotted = {{"half", {}}};
    c.dense = true;
    std::optional<DrawnFigure> f = fig_draw_sweep(parity, ctx, c, 20);
    ASSERT_TRUE(f);
    EXPECT_EQ(meter.solves, 15u);
    EXPECT_EQ(f->caption.substr(0, 46), "Half of n as n runs from 0 to 15, every other ");
}

// The solve of 160000 runs into its work ceiling of 150000 steps: it is no
// point, and the caption says it was left out.
TEST_F(Sweep, SaysWhichValuesWouldTakeTooLong) {
    const FigurePlan plan = plan_of({{"double", n(400000), ""}}, {{"n", InputValue::text("200000")}}, "cost");
    FigureEvalContext ctx = context("cost");
    SweepCandidate c = integer_input("n", 200000);
    c.plotted = {{"double", {}}};
    c.explicit_samples = std::vector<double>{50000, 160000, 200000};
    std::optional<DrawnFigure> f = fig_draw_sweep(plan, ctx, c, 3);
    ASSERT_TRUE(f);
    EXPECT_NE(f->caption.find(" 1 value that would take too long to compute here is left out."), std::string::npos)
        << f->caption;
    EXPECT_NE(f->caption.find("(2 solutions)"), std::string::npos);
}

// An entry of a list of counts (a unitless list written in whole numbers) is
// varied in whole steps and written back whole, so every sample has an answer
// unless the capability itself refuses it, and only those are said to have
// none: the sizes 2, x, 5 repeat a size for x = 2 and 5, and add up to more
// than 12 from x = 6 on (past the last answer, so out of the figure's range).
TEST_F(Sweep, AnEntryOfAListOfCountsTakesWholeNumbers) {
    const std::vector<NamedInput> given = {{"counts", InputValue::text("2, 3, 5")}};
    const FigurePlan plan = plan_of({{"ways", n(38), ""}}, given, "groups");
    std::vector<SweepCandidate> candidates = fig_raw_candidates(plan);
    ASSERT_EQ(candidates.size(), 3u);
    for (const SweepCandidate& c : candidates) EXPECT_TRUE(c.integer) << c.label;
    EXPECT_EQ(fig_input_text(fig_inputs_at_sample(given, candidates[1], 4)[0].value), "2, 4, 5");

    FigureEvalContext ctx = context("groups");
    SweepCandidate& c = candidates[1];
    c.plotted = {{"ways", {}}};
    std::optional<DrawnFigure> f = fig_draw_sweep(plan, ctx, c, 20);
    ASSERT_TRUE(f);
    for (double k : meter.flat_inputs) EXPECT_EQ(k, std::trunc(k));
    EXPECT_EQ(f->caption, "The sum of their squares as counts[2] runs from 0 to 4, every other input as you entered it "
                          "(4 solutions). Values in this range where the inputs admit no answer (1 of the 5 computed) are left out. "
                          "Marked: your counts[2] = 3 gives ways = 38.") << f->caption;

    // A list of a kind with a unit measures something: its entries are varied finely.
    const FigurePlan plane = plan_of({{"labels", JsonValue::string("x"), ""}}, {{"w", InputValue::text("1 2")}}, "plane");
    for (const SweepCandidate& m : fig_raw_candidates(plane)) EXPECT_FALSE(m.integer) << m.label;
    // So are the entries of a unitless list written with fractions.
    const FigurePlan halves = plan_of({{"ways", n(1), ""}}, {{"counts", InputValue::text("2, 0.5")}}, "groups");
    for (const SweepCandidate& m : fig_raw_candidates(halves)) EXPECT_FALSE(m.integer) << m.label;
}

TEST(SideBySide, TheLargestGroupOfOneUnit) {
    const FigurePlan mms = plan_of({{"a", n(1), "m"}, {"b", n(2), "m"}, {"c", n(3), "s"}});
    std::optional<DrawnFigure> f = fig_draw_values_side_by_side(mms, 2);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->caption, "Every answer of one unit for your inputs: a (a) = 1; b (b) = 2.");
    EXPECT_NE(f->body.find(">Value (m)</text>"), std::string::npos);

    const FigurePlan ms = plan_of({{"side", n(1), "m"}, {"b", n(2), "s"}});
    EXPECT_FALSE(fig_draw_values_side_by_side(ms, 2));
    f = fig_draw_values_side_by_side(ms, 1);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->title, "The side again, as computed");
    EXPECT_EQ(f->caption, "The answer for your inputs: side (the side again) = 1.");

    std::vector<AnswerValue> fourteen;
    for (int i = 0; i < 14; ++i) fourteen.push_back({"v" + std::to_string(i), n(i), ""});
    f = fig_draw_values_side_by_side(plan_of(fourteen), 2);
    ASSERT_TRUE(f);
    EXPECT_EQ(count(f->body, "wyp-b\" x"), 12u);
    EXPECT_EQ(count(f->caption, "; "), 11u);
}

TEST(SideBySide, EntriesOfAnObject) {
    JsonValue complex = JsonValue::object({{"re", n(1)}, {"im", n(2)}});
    JsonValue half = JsonValue::object({{"re", n(1)}, {"x", JsonValue::string("no")}, {"y", n(2.5)}});
    std::optional<DrawnFigure> f = fig_draw_output_entries(plan_of({{"z", complex, ""}, {"counts", half, ""}}), 2);
    ASSERT_TRUE(f);  // the complex number is passed over; "re" alone is an entry
    EXPECT_EQ(f->title, "The computed counts");
    EXPECT_EQ(f->caption, "Counts for your inputs: re 1, y 2.5.");
    EXPECT_FALSE(fig_draw_output_entries(plan_of({{"counts", half, ""}}), 3));  // two numbers are too few

    std::vector<JsonValue::Member> many;
    for (int i = 0; i < 31; ++i) many.push_back({"k" + std::to_string(i), n(i)});
    EXPECT_FALSE(fig_draw_output_entries(plan_of({{"counts", JsonValue::object(many), ""}}), 1));
}

TEST(ListOutputs, AgainstARisingList) {
    std::optional<DrawnFigure> f =
        fig_draw_list_outputs(plan_of({{"t", numbers({0, 1, 2, 3}), ""}, {"x", numbers({0.5, 1.5, 2.25, 3.0}), ""}}));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->title, "X against T");
    EXPECT_EQ(f->caption, "The computed x plotted against t (4 points, from your inputs).");
    EXPECT_EQ(count(f->body, "\"/><circle"), 4u);  // each dot stands on a drop line
    EXPECT_EQ(count(f->body, "r=\"3.5\""), 4u);
}

TEST(ListOutputs, EveryEntry) {
    // Three entries are too few for the rising list; x is no companion of t (it has fractions).
    std::optional<DrawnFigure> f =
        fig_draw_list_outputs(plan_of({{"t", numbers({4, 2, 6}), ""}, {"x", numbers({0.5, 1.5, 2.25}), ""}}));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->caption, "Every entry of t as computed for your inputs (3 entries: 4, 2, 6).");
    // k, of whole numbers too, is t's companion (both names are short).
    f = fig_draw_list_outputs(plan_of({{"t", numbers({1, 0, 2, 1}), ""}, {"k", numbers({2, 8, 4, 6}), ""}}));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->title, "The computed t, k");
    EXPECT_EQ(f->caption, "Every entry of t, k as computed for your inputs (4 entries, t first: 1, 0, 2, 1).");
    f = fig_draw_list_outputs(plan_of({{"primes_list", numbers({5, 2, 3}), "1"}, {"primes_gaps", numbers({1, 2, 1}), "1"}}));
    ASSERT_TRUE(f);
    EXPECT_NE(f->body.find(">Value</text>"), std::string::npos);

    std::vector<double> twelve, forty, forty_one;  // 0, 1, 0, 1, ...
    for (int i = 0; i < 41; ++i) {
        if (i < 12) twelve.push_back(i % 2);
        if (i < 40) forty.push_back(i % 2);
        forty_one.push_back(i % 2);
    }
    f = fig_draw_list_outputs(plan_of({{"v", numbers(twelve), ""}}));
    EXPECT_NE(f->caption.find(": 0, 1, 0, 1, 0, 1, 0, 1, ...)."), std::string::npos);
    EXPECT_GT(count(fig_draw_list_outputs(plan_of({{"v", numbers(forty), ""}}))->body, "wyp-b\" x"), 0u);  // bars
    EXPECT_EQ(count(fig_draw_list_outputs(plan_of({{"v", numbers(forty_one), ""}}))->body, "<path class=\"wyp-c\""), 1u);

    // The bars are named by their places in the list: texts of another output,
    // as many as the entries, name something else.
    std::vector<JsonValue> names = {JsonValue::string("p"), JsonValue::string("q"), JsonValue::string("r")};
    f = fig_draw_list_outputs(plan_of({{"variables", JsonValue::array(names), ""}, {"terms", numbers({4, 2, 6}), ""}}));
    ASSERT_TRUE(f);
    for (const char* entry : {">1</text>", ">2</text>", ">3</text>"}) EXPECT_NE(f->body.find(entry), std::string::npos) << entry;
    EXPECT_EQ(f->body.find(">p</text>"), std::string::npos) << f->body;
    EXPECT_FALSE(fig_draw_list_outputs(plan_of({{"v", numbers({3}), ""}, {"s", JsonValue::string("x"), ""}})));
}

// Entries that are indices or names are no heights: a list in sorted order is
// a set or a ranking (its places say nothing of its entries, and an entry 0
// would have no bar), and a list of the graph's vertex names holds names. The
// first list whose entries are quantities in an order of their own is drawn.
TEST(ListOutputs, OnlyQuantitiesInTheirOwnOrderStandAsHeights) {
    struct Case {
        std::vector<double> entries;
        bool drawn;
    };
    const Case cases[] = {
        {{0, 5, 7}, false},     // rows of a table, ascending
        {{1, 2, 3, 4, 6, 12}, false},
        {{3, 2, 2, 1}, false},  // degrees, largest first: a bar "1" would read as vertex 1
        {{2, 2}, false},
        {{4, 2, 6, 7}, true},   // terms in their own order
        {{1, 3, 1, 8}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fig_draw_list_outputs(plan_of({{"list", numbers(c.entries), ""}})).has_value(), c.drawn) << c.entries[0];

    // On the vertices 1 to 6, a sequence of vertex names is no quantity; on the vertices A to F the same numbers are.
    for (auto [edges, drawn] : {std::pair{"1-4, 2-4, 3-4, 4-5, 5-6", false}, std::pair{"A-B, B-C, C-D, D-E, E-F", true}}) {
        const JsonValue order = JsonValue::array({JsonValue::number(4), JsonValue::number(1), JsonValue::number(5),
                                                  JsonValue::number(4)});
        const FigurePlan plan = plan_of({{"order", order, ""}, {"reached", n(4), ""}},
                                        {{"edges", InputValue::text(edges)}, {"source", InputValue::text("A")}}, "reach");
        EXPECT_EQ(fig_draw_list_outputs(plan).has_value(), drawn) << edges;
    }
    // A sorted list is passed over for the next one.
    std::optional<DrawnFigure> f =
        fig_draw_list_outputs(plan_of({{"divisors", numbers({1, 2, 4}), ""}, {"terms", numbers({2, 1, 2}), ""}}));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->caption, "Every entry of terms as computed for your inputs (3 entries: 2, 1, 2).");
}

// A number for each vertex is written by its node in the graph's figure, not
// drawn again as bars (a colouring's colours are names, not heights).
TEST(SideBySide, EntriesForEachVertexAreLeftToTheGraph) {
    const JsonValue colours = JsonValue::object({{"A", n(1)}, {"B", n(2)}, {"C", n(1)}});
    const std::vector<NamedInput> graph = {{"edges", InputValue::text("A-B, B-C")}, {"source", InputValue::text("A")}};
    EXPECT_FALSE(fig_draw_output_entries(plan_of({{"colouring", colours, ""}}, graph, "reach"), 2));
    EXPECT_TRUE(fig_draw_output_entries(plan_of({{"colouring", colours, ""}}), 2));  // without a graph: letters, no vertices
}

}  // namespace
}  // namespace wy
