// The finishing protocol: how a body's result and a check's verdict become the
// outcome, and which diagnostic lines WY_DEBUG brings out on standard error.
#include <gtest/gtest.h>

#include <cmath>

#include "procedures/frame/finish.hpp"
#include "procedures/frame/prelude.hpp"
#include "py/work_limit.hpp"
#include "stderr_capture.hpp"

namespace wy::dm {
namespace {

using test::DebugSwitch;
using test::stderr_of;
using Kind = RunOutcome::Kind;

// A check whose value the test chooses, as a verdict or as a number; it counts its calls.
PyValueResult g_verdict = PyValue(true);
int g_check_calls = 0;
PyValueResult chosen_verdict(const PyValue&, const PyValue&) {
    ++g_check_calls;
    return g_verdict;
}
PyResult<NumberResidual> chosen_number(const PyValue&, const PyValue&) {
    ++g_check_calls;
    if (!g_verdict.ok()) return g_verdict.error();
    return NumberResidual{g_verdict.value()};
}
double g_float_verdict = 0;
double chosen_float(const PyValue&, const PyValue&) { return g_float_verdict; }

const InputMap kInputs = {{"n", CoercedInput{CoercedInput::Integer{12}}}};

// The body's usual result: keys deliberately not in alphabetical order.
PyValue answer_dict() { return make_dict({{"b", PyValue(2)}, {"a", PyValue("x")}}); }

struct Finished {
    RunOutcome out;
    std::string err;
};

// How the chosen value reaches the finish: as a verdict, or as a number.
enum class Convention { Verdict, Number };

Finished finish_with(Convention convention, PyValueResult body, PyValueResult verdict,
                     std::optional<std::string> debug = "") {
    g_verdict = std::move(verdict);
    DebugSwitch sw(std::move(debug));
    Finished f;
    Check check = convention == Convention::Verdict ? Check(chosen_verdict) : Check(chosen_number);
    f.err = stderr_of([&] { finish(f.out, std::move(body), kInputs, check); });
    return f;
}

// "b=2;a="x"": the outputs by name with their JSON texts, in order.
std::string outputs_text(const RunOutcome& out) {
    std::string s;
    for (const auto& [name, value] : out.outputs) s += (s.empty() ? "" : ";") + name + "=" + json_write(value);
    return s;
}

bool same_residual(double got, double want) { return std::isnan(want) ? std::isnan(got) : got == want; }

const std::string kFailed1 = "check failed: residual 1\n";
const std::string kFailedNaN = "check failed: residual NaN\n";

struct VerdictCase {
    const char* what;
    PyValueResult verdict;
    double residual;
    std::string lines;  // with WY_DEBUG present
};

TEST(FinishProtocol, ValueCheckVerdicts) {
    const VerdictCase cases[] = {
        {"True", PyValue(true), 0.0, ""},
        {"False", PyValue(false), 1.0, kFailed1},
        {"None", PyValue(), 1.0, kFailed1},
        {"int 0", PyValue(0), 0.0, ""},  // through float(): not an identity test
        {"int 1", PyValue(1), 1.0, kFailed1},
        {"float 0.0", PyValue(0.0), 0.0, ""},
        {"1e-10", PyValue(1e-10), 1e-10, ""},  // within the engine's threshold: no line
        {"2e-9", PyValue(2e-9), 2e-9, "check failed: residual 0.000000002\n"},
        {"str 0.5", PyValue("0.5"), 0.5, "check failed: residual 0.5\n"},  // float() reads a text
        {"a list", make_list({PyValue(1)}), NAN, "check error: Type(\"a number is required\")\n" + kFailedNaN},
        {"10**400", py_pow(PyValue(10), PyValue(400)), NAN,
         "check error: Overflow\n" + kFailedNaN},
        // An error inside the check: Unsupported cannot decide, the rest reject.
        {"Unsupported", unsupported("work limit"), NAN, "check error: Unsupported(\"work limit\")\n" + kFailedNaN},
        {"Key", key_error("lower"), 1.0, kFailed1},
        {"ZeroDivision", zero_division(), 1.0, kFailed1},
        {"Value", value_error("not an input refusal here"), 1.0, kFailed1},
    };
    for (const VerdictCase& c : cases) {
        Finished f = finish_with(Convention::Verdict, answer_dict(), c.verdict);
        ASSERT_EQ(f.out.kind, Kind::RUN_OUTPUTS) << c.what;
        EXPECT_TRUE(same_residual(f.out.residual, c.residual)) << c.what << ": " << f.out.residual;
        EXPECT_EQ(f.err, c.lines) << c.what;
        EXPECT_EQ(outputs_text(f.out), "b=2;a=\"x\"") << c.what;  // whatever the verdict
    }
}

TEST(FinishProtocol, NumberCheckResiduals) {
    const VerdictCase cases[] = {
        {"int 0", PyValue(0), 0.0, ""},
        {"int 3", PyValue(3), 3.0, "check failed: residual 3\n"},
        {"1e-12", PyValue(1e-12), 1e-12, ""},
        {"1.5e-7", PyValue(1.5e-7), 1.5e-7, "check failed: residual 0.00000015\n"},
        {"inf", PyValue(INFINITY), INFINITY, "check failed: residual inf\n"},
        {"None", PyValue(), NAN, "check error: Type(\"a number is required\")\n" + kFailedNaN},
        // A number check: any error of the check means there is no value.
        {"Key", key_error("x"), NAN, "check error: Key(\"x\")\n" + kFailedNaN},
        {"ZeroDivision", zero_division(), NAN, "check error: ZeroDivision\n" + kFailedNaN},
    };
    for (const VerdictCase& c : cases) {
        Finished f = finish_with(Convention::Number, answer_dict(), c.verdict);
        ASSERT_EQ(f.out.kind, Kind::RUN_OUTPUTS) << c.what;
        EXPECT_TRUE(same_residual(f.out.residual, c.residual)) << c.what << ": " << f.out.residual;
        EXPECT_EQ(f.err, c.lines) << c.what;
    }
}

TEST(FinishProtocol, FloatCheckIsUsedDirectly) {
    const std::pair<double, std::string> cases[] = {
        {0.0, ""}, {1e-9, ""}, {0.25, "check failed: residual 0.25\n"}, {NAN, kFailedNaN}};
    for (const auto& [r, lines] : cases) {
        g_float_verdict = r;
        DebugSwitch sw("");
        RunOutcome out;
        std::string err = stderr_of([&] { finish(out, answer_dict(), kInputs, chosen_float); });
        EXPECT_TRUE(same_residual(out.residual, r)) << r;
        EXPECT_EQ(err, lines) << r;
    }
}

struct BodyCase {
    const char* what;
    PyValueResult body;
    Kind kind;
    std::string message;
    std::string lines;
};

TEST(FinishProtocol, BodyResults) {
    const BodyCase cases[] = {
        // A refusal is what the user reads: nothing on standard error.
        {"Value", value_error("n must be prime"), Kind::RUN_INVALID_INPUT, "n must be prime", ""},
        {"ZeroDivision", zero_division(), Kind::RUN_NO_ANSWER, "", "internal error: ZeroDivision\n"},
        {"Type", type_error("object is not iterable"), Kind::RUN_NO_ANSWER, "",
         "internal error: Type(\"object is not iterable\")\n"},
        {"Unsupported", unsupported("work limit"), Kind::RUN_NO_ANSWER, "",
         "internal error: Unsupported(\"work limit\")\n"},
        {"quoted", key_error("say \"hi\"\n"), Kind::RUN_NO_ANSWER, "",
         "internal error: Key(\"say \\\"hi\\\"\\n\")\n"},  // one line whatever the message holds
        {"a list", make_list({PyValue(1)}), Kind::RUN_NO_ANSWER, "", ""},
        {"None", PyValue(), Kind::RUN_NO_ANSWER, "", ""},
    };
    for (Convention convention : {Convention::Verdict, Convention::Number}) {
        for (const BodyCase& c : cases) {
            g_check_calls = 0;
            Finished f = finish_with(convention, c.body, PyValue(true));
            EXPECT_EQ(f.out.kind, c.kind) << c.what;
            EXPECT_EQ(f.out.message, c.message) << c.what;
            EXPECT_TRUE(f.out.outputs.empty()) << c.what;
            EXPECT_EQ(f.err, c.lines) << c.what;
            EXPECT_EQ(g_check_calls, 0) << c.what << ": the check ran without a result dict";
        }
    }
}

TEST(FinishProtocol, OnlyThePresenceOfWyDebugCounts) {
    const std::pair<PyValueResult, PyValueResult> writers[] = {
        {zero_division(), PyValue(true)},         // internal error
        {answer_dict(), PyValue(false)},          // check failed
        {answer_dict(), unsupported("work limit")},  // check error and check failed
    };
    for (const auto& [body, verdict] : writers) {
        EXPECT_FALSE(finish_with(Convention::Verdict, body, verdict, "").err.empty());
        EXPECT_FALSE(finish_with(Convention::Verdict, body, verdict, "0").err.empty());
        Finished quiet = finish_with(Convention::Verdict, body, verdict, std::nullopt);
        EXPECT_EQ(quiet.err, "");
        EXPECT_EQ(quiet.out.kind, finish_with(Convention::Verdict, body, verdict, "").out.kind);  // the outcome never depends on it
    }
}

// A check that spends runtime work: past the budget it fails with the runtime's
// own Unsupported "work limit", which gives NaN and both lines.
PyValueResult spending_check(const PyValue&, const PyValue&) {
    PyValue two = TRY(PyValue(1) + PyValue(1));
    return two == 2;
}

TEST(FinishProtocol, CheckOutOfWorkBudget) {
    DebugSwitch sw("");
    RunOutcome out;
    std::string err = stderr_of([&] {
        PyValue dict = answer_dict();
        work_set_budget(work_steps());
        finish(out, dict, kInputs, spending_check);
        work_reset_budget();
    });
    EXPECT_TRUE(work_take_limit_hit());
    EXPECT_TRUE(std::isnan(out.residual));
    EXPECT_EQ(err, "check error: Unsupported(\"work limit\")\n" + kFailedNaN);
    EXPECT_EQ(outputs_text(out), "b=2;a=\"x\"");
}

// The check shares the result dict's contents; what it does to them is not
// what the answer shows.
PyValueResult meddling_check(const PyValue&, const PyValue& outputs) {
    TRY(py_setitem(outputs, PyValue("b"), PyValue(99)));
    return true;
}

TEST(FinishProtocol, OutputsAreTakenBeforeTheCheck) {
    RunOutcome out;
    finish(out, answer_dict(), kInputs, meddling_check);
    EXPECT_EQ(outputs_text(out), "b=2;a=\"x\"");
    EXPECT_EQ(out.residual, 0.0);
}

TEST(FinishProtocol, InputsDictHoldsTheGivenInputsConverted) {
    InputMap given = {
        {"k", CoercedInput{CoercedInput::Integer{-7}}},
        {"x", CoercedInput{CoercedInput::Number{2.5}}},
        {"s", CoercedInput{CoercedInput::Text{"ab"}}},
        {"flag", CoercedInput{CoercedInput::Boolean{true}}},
        {"v", CoercedInput{CoercedInput::Vector{{3, 2}}}},
    };
    PyValue d = inputs_dict(given);
    EXPECT_EQ(py_len(d).value(), 5);
    const std::pair<const char*, const char*> expected[] = {
        {"k", "-7"}, {"x", "2.5"}, {"s", "'ab'"}, {"flag", "True"}, {"v", "[3.0, 2.0]"}};
    for (const auto& [name, repr] : expected) EXPECT_EQ(py_repr(item(d, name).value()), repr) << name;
    // An input that was not given is absent: a check reads it with get.
    EXPECT_FALSE(item(d, "lower").ok());
}

TEST(FinishProtocol, ResidualText) {
    const std::pair<double, const char*> cases[] = {
        {1.0, "1"},       {0.5, "0.5"},   {2e-9, "0.000000002"},           {3.0, "3"},
        {123.456, "123.456"}, {1e20, "100000000000000000000"}, {NAN, "NaN"}, {INFINITY, "inf"},
        {0.1 + 0.2, "0.30000000000000004"},
    };
    for (const auto& [r, text] : cases) EXPECT_EQ(residual_text(r), text) << r;
}

}  // namespace
}  // namespace wy::dm
