// The figure entry: reading the request, reusing the answer the engine kept,
// and the work limit as the planner meets it.
#include <gtest/gtest.h>

#include "figure_fixture.hpp"
#include "figures/figures.hpp"
#include "solve/compute.hpp"

namespace wy {
namespace {

using figure_fixture::meter;

class FigureEntry : public ::testing::Test {
protected:
    void SetUp() override { meter = {}; }
    const ModelPack& pack = figure_fixture::pack();

    std::string figures(const std::string& request) {
        return fig_figures_for_request(pack, request);
    }
    size_t count(const std::string& records) { return json_parse(records).value->items().size(); }
};

TEST_F(FigureEntry, ARequestThatIsNotJsonHasNoFigures) {
    for (const char* text : {"not json", "[1", "", "{\"key\": \"parity\",}"}) EXPECT_EQ(figures(text), "[]") << text;
    EXPECT_EQ(meter.solves, 0u);
}

TEST_F(FigureEntry, ReadsBudgetAndMsOnlyInTheirForms) {
    struct Case {
        const char* extra;
        std::optional<uint64_t> budget;
        std::optional<double> ms;
    };
    const Case cases[] = {
        {R"("budget": 0, "ms": 0)", 0, std::nullopt},  // the planner holds 0 to 1
        {R"("budget": 1000, "ms": -5)", 1000, std::nullopt},
        {R"("budget": -3, "ms": "12")", std::nullopt, std::nullopt},
        {R"("budget": 2.5, "ms": null)", std::nullopt, std::nullopt},
        {R"("budget": "7", "ms": 1e-320)", std::nullopt, 1e-320},  // a positive subnormal counts
        {R"("budget": 18446744073709551615, "ms": 2.5)", UINT64_MAX, 2.5},
        {R"("budget": 18446744073709551616, "ms": 1e999)", std::nullopt, std::nullopt},  // too large; not finite
    };
    for (const Case& c : cases) {
        std::optional<FigureRequest> r = fig_read_request(std::string(R"({"key": "parity", )") + c.extra + "}");
        ASSERT_TRUE(r) << c.extra;
        EXPECT_EQ(r->budget, c.budget) << c.extra;
        EXPECT_EQ(r->ms, c.ms) << c.extra;
    }
}

TEST_F(FigureEntry, ReadsAtMostSixtyFourInputsInEitherForm) {
    std::string pairs, members;
    for (int i = 0; i < 70; ++i) {
        pairs += (i ? "," : "") + std::string("[\"x") + std::to_string(i) + "\", " + std::to_string(i) + "]";
        members += (i ? "," : "") + std::string("\"x") + std::to_string(i) + "\": " + std::to_string(i);
    }
    for (const std::string& inputs : {"[" + pairs + "]", "{" + members + "}"}) {
        std::optional<FigureRequest> r = fig_read_request(R"({"key": 5, "target": 3, "inputs": )" + inputs + "}");
        ASSERT_TRUE(r);
        ASSERT_EQ(r->inputs.size(), 64u);
        EXPECT_EQ(r->inputs[63].name, "x63");
        EXPECT_EQ(r->key, "");  // a key that is no text is the empty text
        EXPECT_FALSE(r->target);
    }
    std::optional<FigureRequest> r = fig_read_request(R"({"inputs": [["x"], 5]})");
    ASSERT_EQ(r->inputs.size(), 2u);
    EXPECT_EQ(r->inputs[0].name, "x");  // no value: null
    EXPECT_TRUE(std::get<InputValue::Json>(r->inputs[0].value.v).value.is_null());
    EXPECT_EQ(r->inputs[1].name, "");   // no pair: the empty name
}

// The computation just answered this request on this thread: the figures reuse
// its answer and solve nothing for it; the same request with an input changed
// is solved afresh. (The words hold a full stop: a text of letters alone would
// be solved again for its prefixes.)
TEST_F(FigureEntry, ReusesTheAnswerKeptForTheSameRequest) {
    const std::string request = R"({"key": "mixed", "inputs": {"words": "no numbers."}, "target": null})";
    ASSERT_NE(engine_compute_json(pack, request).find("SOLVED"), std::string::npos);
    meter.solves = 0;
    const std::string kept = figures(R"({"key":"mixed","inputs":{"words":"no numbers."},"target":null})");
    EXPECT_EQ(meter.solves, 0u);
    EXPECT_EQ(count(kept), 1u);  // the answer's one value, as a bar

    meter.solves = 0;
    figures(R"({"key":"mixed","inputs":{"words":"no letters."},"target":null})");
    EXPECT_EQ(meter.solves, 1u);

    // An answer that was not SOLVED empties the slot: nothing is reused.
    engine_compute_json(pack, R"({"key": "parity", "inputs": {"n": "5000"}})");
    meter.solves = 0;
    EXPECT_EQ(figures(request), kept);
    EXPECT_EQ(meter.solves, 1u);
}

// However much each solve costs, the figures of a request spend at most
// FIGURE_STEP_LIMIT work steps, and the figures made within them stay.
TEST_F(FigureEntry, TheFiguresSpendNoMoreThanTheStepLimit) {
    for (int64_t n : {50, 300000, 5000000}) {
        const std::string request = R"({"key": "cost", "inputs": {"n": ")" + std::to_string(n) + R"("}})";
        engine_compute_json(pack, request);
        meter = {};
        const uint64_t before = work_steps();
        const std::string records = figures(request);
        EXPECT_LE(work_steps() - before, FIGURE_STEP_LIMIT + 1) << n;  // the step refused at a ceiling counts too
        EXPECT_GT(meter.solves, 0u) << n;
        EXPECT_EQ(count(records), 1u) << n;  // a sweep, or with too few points for one the answer's value
    }
}

}  // namespace
}  // namespace wy
