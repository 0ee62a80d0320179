// The planner: what it reads of an answer, the inputs it varies, and the
// exact figure sets of cheap capabilities under the fake clock.
#include <gtest/gtest.h>

#include "figure_fixture.hpp"
#include "figures/figures.hpp"
#include "figures/planner.hpp"
#include "solve/compute.hpp"

namespace wy {
namespace {

using figure_fixture::meter;

using figure_fixture::numbers;
using figure_fixture::plan_of;
JsonValue n(double x) { return figure_fixture::number(x); }

TEST(FigurePlanReading, Series) {
    using S = std::vector<SeriesSelector>;
    // Same unit and a ratio within 30: perimeter and side; the area's unit differs.
    EXPECT_EQ(plan_of({{"area", n(12), "m^2"}, {"perimeter", n(14), "m"}, {"side", n(3), "m"}}).series,
              (S{{"perimeter", {}}, {"side", {}}}));
    EXPECT_EQ(plan_of({{"perimeter", n(14), "m"}, {"side", n(0.1), "m"}}).series, (S{{"perimeter", {}}}));  // 140 to 1
    EXPECT_EQ(plan_of({{"perimeter", n(14), "1"}, {"side", n(3), "1"}}).series, (S{{"perimeter", {}}}));
    EXPECT_EQ(plan_of({{"side", n(3), ""}, {"other", n(3), ""}}).series, (S{{"side", {}}}));  // no primary: the first
    EXPECT_EQ(plan_of({{"word", JsonValue::string("w"), ""}, {"primes", numbers({2, 3, 5, 7, 11}), ""}}).series,
              (S{{"primes", 0}, {"primes", 1}, {"primes", 2}, {"primes", 3}}));
    EXPECT_EQ(plan_of({{"eight", numbers({1, 2, 3, 4, 5, 6, 7, 8}), ""}}).series, S{});
}

TEST(FigurePlanReading, LabelOutputAndSummary) {
    const FigurePlan labels = plan_of({{"bits_exact", JsonValue::string("101"), ""},
                                       {"formula", JsonValue::string("x"), ""},
                                       {"word", JsonValue::boolean(true), ""}});
    EXPECT_EQ(labels.label_output, "word");
    EXPECT_EQ(plan_of({{"area", n(12), "m^2"}, {"perimeter", n(14), "m"}}).summary, "perimeter = 14 m;  area = 12 m^2");
    // A list headline with a number beside it: the list first while both fit in 60 characters.
    EXPECT_EQ(plan_of({{"perimeter", numbers({1, 2}), ""}, {"k", n(5), ""}}).summary, "perimeter = [1, 2];  k = 5");
    EXPECT_EQ(plan_of({{"perimeter", JsonValue::string(std::string(48, 'w')), ""}, {"k", n(5), ""}}).summary,
              "k = 5;  perimeter = " + std::string(41, 'w') + "...");
}

TEST(FigurePlanReading, InputsLineAndInfos) {
    std::vector<NamedInput> given;
    for (int i = 0; i < 9; ++i) given.push_back({"i" + std::to_string(i), InputValue::integer(i)});
    given[1].value = InputValue::json(JsonValue::array());
    given[2].value = InputValue::text(std::string(130, 't'));  // the caption wraps: only a very long value is cut
    const FigurePlan plan = plan_of({{"side", n(3), "m"}}, given);
    EXPECT_EQ(plan.inputs_line, " Your inputs: i0 = 0, i1 = (list), i2 = " + std::string(117, 't') +
                                    "..., i3 = 3, i4 = 4, i5 = 5, i6 = 6, i7 = 7.");
    EXPECT_EQ(plan_of({{"side", n(3), "m"}}).inputs_line, "");
    ASSERT_EQ(plan.inputs.size(), 1u);
    EXPECT_EQ(plan.inputs[0].unit, "m");
    EXPECT_EQ(plan.inputs[0].lower, 0);
    EXPECT_EQ(plan.slug_base, "square");
}

std::vector<std::string> labels_of(const std::vector<SweepCandidate>& cs) {
    std::vector<std::string> out;
    for (const SweepCandidate& c : cs) out.push_back(c.label);
    return out;
}

TEST(SweepCandidates, ReadFromTheDeclaredTypes) {
    auto raw = [](std::vector<NamedInput> given) {
        FigurePlan plan = plan_of({{"out", n(1), ""}}, std::move(given), "mixed");
        return labels_of(fig_raw_candidates(plan));
    };
    using L = std::vector<std::string>;
    EXPECT_EQ(raw({{"words", InputValue::text("3, 12.5 and 1234567")}}), (L{"the number 3 in words (3, 12.5 and 1234567)"}));
    EXPECT_EQ(raw({{"v", InputValue::text("1 2 3 4 5 6 7 8 9 10")}}),
              (L{"a vector, entry 1", "a vector, entry 2", "a vector, entry 3", "a vector, entry 4",
                 "a vector, entry 5", "a vector, entry 6"}));
    EXPECT_EQ(raw({{"m", InputValue::text("1 2 3; 4 5 6; 7 8 9")}}),
              (L{"a matrix, row 1 column 1", "a matrix, row 1 column 2", "a matrix, row 1 column 3",
                 "a matrix, row 2 column 1"}));
    // Matrix cells only when nothing else varies.
    EXPECT_EQ(raw({{"m", InputValue::text("1 2; 3 4")}, {"k", InputValue::text("2")}}), (L{"a number"}));
    std::vector<NamedInput> twelve(12, NamedInput{"k", InputValue::text("2.5")});
    EXPECT_EQ(raw(twelve).size(), 10u);
    // A number that names a vertex of a graph input is no quantity, in a number
    // input or as a word of a text; inside a longer word it is.
    EXPECT_EQ(raw({{"g", InputValue::text("3-A, A-B")}, {"k", InputValue::text("3")}, {"words", InputValue::text("3 a")}}),
              (L{}));
    EXPECT_EQ(raw({{"g", InputValue::text("3-A, A-B")}, {"words", InputValue::text("B, 3rd")}}),
              (L{"the number 3 in words (B, 3rd)"}));
}

// Probing tries nearby values in a fixed order and drops a candidate that never responds.
TEST(SweepCandidates, ProbingTriesNearbyValuesInOrder) {
    using V = std::vector<double>;
    const V five = {3, 7, 4, 6, 3, 7, 2, 8, 1, 9};  // within [1, 9]: {-1, 11} tries neither
    const V hundred = {99, 101, 98, 102, 97, 103, 96, 104, 94, 106, 99, 101, 98, 102, 97, 103, 96, 104};
    for (auto [value, tried] : {std::pair{5.0, five}, std::pair{100.0, hundred}}) {
        meter = {};
        FigurePlan plan = plan_of({{"seven", n(7), ""}, {"tally", n(3), ""}},
                                  {{"n", InputValue::integer(static_cast<int64_t>(value))}}, "flat");
        FigureEvalContext ctx = fig_eval_context(figure_fixture::pack(), "flat", std::nullopt, std::nullopt, std::nullopt);
        fig_calibrate(ctx, 2000);
        EXPECT_TRUE(fig_sweep_candidates(plan, ctx).empty());
        EXPECT_EQ(meter.flat_inputs, tried) << value;
    }
}

class FigureSets : public ::testing::Test {
protected:
    void SetUp() override { meter = {}; }
    // The figures of a request computed first, as the desktop asks for them: (title, caption) pairs.
    std::vector<std::pair<std::string, std::string>> figures(const std::string& request) {
        engine_compute_json(figure_fixture::pack(), request);
        JsonValue records = *json_parse(fig_figures_for_request(figure_fixture::pack(), request)).value;
        std::vector<std::pair<std::string, std::string>> out;
        for (const JsonValue& r : records.items()) out.push_back({r.find("title")->as_string(), r.find("caption")->as_string()});
        return out;
    }
};

TEST_F(FigureSets, ASweepOfTheOneNumber) {
    const auto figs = figures(R"({"key": "parity", "inputs": {"n": "6"}})");
    ASSERT_EQ(figs.size(), 1u);
    EXPECT_EQ(figs[0].first, "Half of n as the whole number varies");
    EXPECT_EQ(figs[0].second,
              "Half of n as n runs from 1 to 11, every other input as you entered it (11 solutions). "
              "Marked: your n = 6 gives half = 3. Your inputs: n = 6.");
}

// With nine evaluations left nothing is probed, and the few samples stand
// one step apart on the grid of the user's value, which the caption says:
// every even number, so no band claims an odd one nobody computed.
TEST_F(FigureSets, AShortBudgetSkipsProbing) {
    const auto figs = figures(R"({"key": "parity", "inputs": {"n": "6"}, "budget": 9})");
    ASSERT_EQ(figs.size(), 1u);
    EXPECT_EQ(figs[0].second,
              "Half of n as n runs from 2 to 10 in steps of 2, every other input as you entered it (5 solutions). "
              "Marked: your n = 6 gives half = 3. Your inputs: n = 6.");
    EXPECT_EQ(meter.solves, 1u + 4u);  // the computation, then the samples 2, 4, 8, 10
}

TEST_F(FigureSets, TwoOutputsOfOneUnit) {
    const auto figs = figures(R"({"key": "square", "inputs": {"side": "3"}})");
    ASSERT_EQ(figs.size(), 2u);
    EXPECT_EQ(figs[0].first, "The perimeter as the side varies");
    EXPECT_EQ(figs[1].first, "The computed values side by side");
    EXPECT_EQ(figs[1].second,
              "Every answer of one unit for your inputs: perimeter (the perimeter) = 12; side (the side again) = 3. "
              "Your inputs: side = 3.");
}

TEST_F(FigureSets, NoSweepWhenNothingResponds) {
    const auto figs = figures(R"({"key": "flat", "inputs": {"n": "3"}})");
    ASSERT_EQ(figs.size(), 1u);
    EXPECT_EQ(figs[0].first, "The computed values side by side");
}

TEST_F(FigureSets, ListsAgainstARisingList) {
    const auto figs = figures(R"({"key": "lists", "inputs": {"n": "5"}})");
    ASSERT_EQ(figs.size(), 1u);
    EXPECT_EQ(figs[0].first, "X against T");  // a one-letter label keeps its capital
    EXPECT_EQ(figs[0].second, "The computed x plotted against t (5 points, from your inputs). Your inputs: n = 5.");
}

// A formula's satisfiability: no numbers to vary, one truth table.
TEST_F(FigureSets, ATruthTableOfTheFormula) {
    const auto figs = figures(R"({"key": "satisfiable", "inputs": {"formula": "(p | q) & ~p & ~q"}, "target": null})");
    ASSERT_EQ(figs.size(), 1u);
    EXPECT_EQ(figs[0].first, "Truth table of formula over p, q");
    EXPECT_EQ(figs[0].second,
              "Every assignment of true (1) and false (0) to p, q (4 rows), each computed with the variables of formula "
              "replaced by those values. Column formula: the formula's value in that row; 0 of 4 rows make it true. "
              "Your inputs: formula = (p | q) & ~p & ~q.");
}

// Edge i joins hub i mod `hubs` to a node of its own.
std::string edge_list(size_t edges, size_t hubs) {
    std::string text;
    for (size_t i = 0; i < edges; ++i) text += (i ? ", " : "") + std::to_string(i % hubs) + "-n" + std::to_string(i);
    return text;
}

TEST_F(FigureSets, TheNetworkOfAnEdgesInput) {
    auto network = [&](const std::string& edges) -> std::optional<std::string> {
        for (const auto& [title, caption] :
             figures(R"({"key": "reach", "inputs": {"edges": ")" + edges + R"(", "source": "A"}})"))
            if (title.starts_with("The network")) return title;
        return std::nullopt;
    };
    EXPECT_EQ(network("A-B, A-C, B-D, C-D, D-E"), "The network of edges (5 nodes, 5 edges)");
    // Edges from 16 hubs to new nodes: 16 edges make 32 nodes, 17 make 33.
    EXPECT_EQ(network(edge_list(16, 16)), "The network of edges (32 nodes, 16 edges)");
    EXPECT_FALSE(network(edge_list(17, 16)));
    // 60 and 61 of the pairs of 12 nodes.
    std::string pairs;
    for (int i = 0, count = 0; i < 12; ++i)
        for (int j = i + 1; j < 12 && count < 60; ++j, ++count)
            pairs += (count ? ", " : "") + std::to_string(i) + "-" + std::to_string(j);
    EXPECT_EQ(network(pairs), "The network of edges (12 nodes, 60 edges)");
    EXPECT_FALSE(network(pairs + ", 10-11"));
}

TEST_F(FigureSets, HowFarEachLetterMoves) {
    auto caesar = [&](const std::string& message) {
        return figures(R"({"key": "caesar", "inputs": {"message": ")" + message +
                       R"(", "shift": "3", "mode": "encrypt"}})");
    };
    auto figs = caesar("HELLO WORLD");
    ASSERT_EQ(figs.size(), 1u);
    EXPECT_EQ(figs[0].first, "How far each letter of message moves");
    EXPECT_EQ(figs[0].second, "For each letter of message and the same position of result: how many places along the "
                              "alphabet (A to Z, wrapping round) it moved. Your inputs: message = HELLO WORLD, "
                              "shift = 3, mode = encrypt.");
    figs = caesar(std::string(41, 'a'));
    ASSERT_EQ(figs.size(), 1u);
    EXPECT_NE(figs[0].second.find("it moved (first 40 letters). Your"), std::string::npos) << figs[0].second;
}

}  // namespace
}  // namespace wy
