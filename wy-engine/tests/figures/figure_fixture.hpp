#pragma once
// The figure tests' model: a small pack of cheap capabilities whose native
// runner counts its solves, spends work steps on request and moves a fake
// clock, so tests of the budget and of exact figure sets do not depend on the
// machine's speed.
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "figures/budget.hpp"
#include "figures/planner.hpp"
#include "num/number_text.hpp"
#include "pack/model_pack.hpp"
#include "py/work_limit.hpp"

namespace wy::figure_fixture {

// Per thread, as the engine's own state is.
struct Meter {
    uint64_t solves = 0;        // runner calls
    int64_t now_us = 0;         // the fake clock
    int64_t us_per_solve = 0;   // how far each solve moves it
    std::vector<int64_t> starts;  // the clock when each solve started
    std::vector<double> flat_inputs;  // the n of each solve of "flat"
};
inline thread_local Meter meter;

inline FigureClock fake_clock() {
    return [] { return meter.now_us; };
}

inline JsonValue number(double x) { return JsonValue::number(num_json_float(x + 0.0)); }
inline JsonValue numbers(const std::vector<double>& xs) {
    std::vector<JsonValue> items;
    for (double x : xs) items.push_back(number(x));
    return JsonValue::array(items);
}

// What the figures read of a SOLVED answer of `key` with these values and inputs.
inline FigurePlan plan_of(std::vector<AnswerValue> values, std::vector<NamedInput> given = {},
                          const char* key = "square");

inline double number_input(const InputMap& in, const char* name) {
    const CoercedInput& c = in.at(name);
    if (const auto* n = std::get_if<CoercedInput::Number>(&c.v)) return n->value;
    return static_cast<double>(std::get<CoercedInput::Integer>(c.v).value);
}

// square: area, perimeter, side.  parity: is_even, half.  cost: spends n work
// steps, then double = 2n.  flat: always 7 and 3.  lists: t = 0..n-1 and
// x = t / 2 + 1/4.  mixed: out = 1.
inline void fake_run(RunOutcome& out, std::string_view key, const InputMap& in) {
    ++meter.solves;
    meter.starts.push_back(meter.now_us);
    meter.now_us += meter.us_per_solve;
    if (key == "square") {
        const double s = number_input(in, "side");
        out = RunOutcome::solved({{"area", number(s * s)}, {"perimeter", number(4 * s)}, {"side", number(s)}}, 0);
    } else if (key == "parity") {
        const double n = number_input(in, "n");
        out = RunOutcome::solved({{"is_even", JsonValue::boolean(std::fmod(n, 2) == 0)}, {"half", number(n / 2)}}, 0);
    } else if (key == "cost") {
        const double n = number_input(in, "n");
        for (double i = 0; i < n; ++i)
            if (!work_step().ok()) return;  // stopped at the work ceiling: no answer
        out = RunOutcome::solved({{"double", number(2 * n)}}, 0);
    } else if (key == "flat") {
        meter.flat_inputs.push_back(number_input(in, "n"));
        out = RunOutcome::solved({{"seven", number(7)}, {"tally", number(3)}}, 0);
    } else if (key == "lists") {
        const int64_t n = static_cast<int64_t>(number_input(in, "n"));
        std::vector<JsonValue> t, x;
        for (int64_t i = 0; i < n; ++i) {
            t.push_back(JsonValue::number(i));
            x.push_back(number(static_cast<double>(i) / 2 + 0.25));
        }
        out = RunOutcome::solved({{"t", JsonValue::array(t)}, {"x", JsonValue::array(x)}}, 0);
    } else if (key == "mixed") {
        out = RunOutcome::solved({{"out", number(1)}}, 0);
    } else {
        out = RunOutcome::no_answer();
    }
}

inline const ModelPack& pack() {
    static const ModelPack p = [] {
        std::ifstream in(std::string(WY_TEST_DATA_DIR) + "/figure_pack.json");
        std::stringstream text;
        text << in.rdbuf();
        auto loaded = pack_load(text.str());
        if (!loaded.ok()) throw std::runtime_error("figure pack: " + loaded.error().message);
        ModelPack m = std::move(loaded).value();
        m.runner = fake_run;
        return m;
    }();
    return p;
}

inline FigurePlan plan_of(std::vector<AnswerValue> values, std::vector<NamedInput> given, const char* key) {
    Answer a = answer_new(SOLVED, "");
    a.values = std::move(values);
    return fig_read_plan(pack(), key, a, given);
}

}  // namespace wy::figure_fixture
