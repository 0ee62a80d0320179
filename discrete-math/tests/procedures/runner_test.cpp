// The native runner: exact key matching, inputs fetched by name, and the
// mobius capability it computes (with the engine's declared bounds bypassed).
#include <gtest/gtest.h>

#include "procedures/frame/prelude.hpp"
#include "procedures/frame/finish.hpp"
#include "procedures/runner.hpp"
#include "stderr_capture.hpp"

namespace wy::dm {
namespace {

using test::DebugSwitch;
using test::stderr_of;
using Kind = RunOutcome::Kind;

CoercedInput runner_integer(int64_t v) { return CoercedInput{CoercedInput::Integer{v}}; }

// "INVALID: message", "NO_ANSWER", or "name=json;..." with " residual r".
std::string run(std::string_view key, const InputMap& inputs) {
    RunOutcome out;
    dm_run(out, key, inputs);
    switch (out.kind) {
        case Kind::RUN_INVALID_INPUT: return "INVALID: " + out.message;
        case Kind::RUN_NO_ANSWER: return "NO_ANSWER";
        default: break;
    }
    std::string s;
    for (const auto& [name, value] : out.outputs) s += name + "=" + json_write(value) + ";";
    return s + " residual " + residual_text(out.residual);
}

// The topics' tables, joined: every key once, sorted, and each row declaring
// as many inputs as its body takes.
TEST(Runner, TableIsSortedByKey) {
    auto table = procedure_table();
    for (size_t i = 1; i < table.size(); ++i) EXPECT_LT(table[i - 1].key, table[i].key) << table[i].key;
    for (const ProcedureRow& p : table) EXPECT_EQ(p.inputs.size(), p.body.arity) << p.key;
    EXPECT_EQ(find_procedure("mobius")->key, "mobius");
    EXPECT_EQ(find_procedure("mobiu"), nullptr);
}

TEST(Runner, KeysMatchExactlyAndSilently) {
    DebugSwitch sw("");
    const InputMap n12 = {{"n", runner_integer(12)}};
    const char* const misses[] = {"MOBIUS", "Mobius", "mobius ", " mobius", "mobiu", "mobiuss", "",
                                  "sequences_with_repeti" /* 21 bytes: no key has 21 to 24 */, "nope"};
    for (const char* key : misses) {
        std::string err = stderr_of([&] { EXPECT_EQ(run(key, n12), "NO_ANSWER") << "'" << key << "'"; });
        EXPECT_EQ(err, "") << "'" << key << "'";
    }
    // The key is a pointer and a length: what follows it does not count.
    std::string_view longer = "mobiusX";
    EXPECT_EQ(run(longer.substr(0, 6), n12), "mu=0;squarefree=false; residual 0");
}

TEST(Runner, MissingRequiredInputGivesNoAnswerSilently) {
    DebugSwitch sw("");
    const std::pair<const char*, InputMap> cases[] = {
        {"mobius", {}},
        {"mobius", {{"N", runner_integer(12)}}},  // names are exact
        {"twos_complement", {{"n", runner_integer(-5)}}},
        {"twos_complement", {{"bits", runner_integer(8)}}},
        {"base_convert", {{"digits", CoercedInput{CoercedInput::Text{"ff"}}}, {"from_base", runner_integer(16)}}},
    };
    for (const auto& c : cases) {
        const char* key = c.first;  // not a structured binding: clang 14 cannot capture one
        const InputMap& inputs = c.second;
        std::string err = stderr_of([&] { EXPECT_EQ(run(key, inputs), "NO_ANSWER") << key; });
        EXPECT_EQ(err, "") << key;
    }
}

TEST(Runner, ExtraInputsAreIgnored) {
    EXPECT_EQ(run("twos_complement", {{"n", runner_integer(-5)}, {"bits", runner_integer(8)}, {"base", runner_integer(3)}}),
              "bits_text=\"11111011\";unsigned=251; residual 0");
}

TEST(Mobius, ValuesAndRefusals) {
    const std::pair<int64_t, const char*> cases[] = {
        {1, "mu=1;squarefree=true; residual 0"},
        {2, "mu=-1;squarefree=true; residual 0"},
        {30, "mu=-1;squarefree=true; residual 0"},
        {12, "mu=0;squarefree=false; residual 0"},
        {210, "mu=1;squarefree=true; residual 0"},
        {999999999999989, "mu=-1;squarefree=true; residual 0"},  // the largest prime below 10**15
        {1000000000000000, "mu=0;squarefree=false; residual 0"},
        {9999999967, "mu=-1;squarefree=true; residual 0"},  // a prime just below the check's switch to factorize
        {10000000019, "mu=-1;squarefree=true; residual 0"},  // a prime above it
        {999966000289, "mu=0;squarefree=false; residual 0"},  // 999983²
        {1000000000000001, "INVALID: n must be at most 1000000000000000 in size"},
        {0, "INVALID: n must be at least 1"},
        {-6, "INVALID: n must be at least 1"},
    };
    for (const auto& [n, expected] : cases) EXPECT_EQ(run("mobius", {{"n", runner_integer(n)}}), expected) << n;
    EXPECT_EQ(run("mobius", {{"n", CoercedInput{CoercedInput::Text{"12"}}}}), "mu=0;squarefree=false; residual 0");
    EXPECT_EQ(run("mobius", {{"n", CoercedInput{CoercedInput::Number{2.5}}}}), "INVALID: n must be a whole number");
}

// The check rejects answers that are wrong, or right in value but of
// the wrong kind.
TEST(Mobius, CheckRejectsWrongAnswers) {
    const struct {
        int64_t n;
        PyValue mu, squarefree;
        double residual;
    } cases[] = {
        {1, PyValue(1), PyValue(true), 0.0},
        {1, PyValue(true), PyValue(true), 1.0},  // mu a bool
        {1, PyValue(1.0), PyValue(true), 1.0},   // mu a float
        {12, PyValue(0), PyValue(false), 0.0},
        {12, PyValue(0), PyValue(0), 1.0},  // squarefree must be the bool itself
        {12, PyValue(-1), PyValue(false), 1.0},
        {30, PyValue(1), PyValue(true), 1.0},
        {10000000019, PyValue(-1), PyValue(true), 0.0},
        {10000000021, PyValue(-1), PyValue(true), 1.0},  // 11 · 909090911: mu is 1 (checked by factorize)
    };
    for (const auto& c : cases) {
        RunOutcome out;
        finish(out, make_dict({{"mu", c.mu}, {"squarefree", c.squarefree}}), {{"n", runner_integer(c.n)}},
               find_procedure("mobius")->check);
        EXPECT_EQ(out.residual, c.residual) << c.n << " " << py_repr(c.mu) << " " << py_repr(c.squarefree);
    }
}

}  // namespace
}  // namespace wy::dm
