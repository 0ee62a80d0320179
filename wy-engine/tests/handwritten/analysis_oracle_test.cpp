// Random cases of the analysis routines (data/analysis_oracle.jsonl, made
// offline by make_analysis_oracle.py) reached through the registry and
// checked against mpmath's and SymPy's stored answers.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "handwritten/registry.hpp"
#include "json/json.hpp"
#include "py/containers.hpp"
#include "py/text.hpp"
#include "pylimit/series.hpp"
#include "sym/eval.hpp"
#include "symparse/readers.hpp"

namespace wy {
namespace {

// Replays stored cases, one JSON object per line, against the numeric and symbolic routines. Each
// case names its routine, and `check` uses that name to choose the arguments, the call and the
// tolerance. Most routines are called by name through the registry, while limits go straight to
// the series code. Numbers pass through `number` and `as_double` so that both sides are compared
// as doubles. Every line must be valid JSON, since the parse result is dereferenced unchecked.
std::vector<JsonValue> cases() {
    std::ifstream in(std::filesystem::path(WY_TEST_DATA_DIR).parent_path() / "handwritten" / "data" /
                     "analysis_oracle.jsonl");
    std::vector<JsonValue> out;
    for (std::string line; std::getline(in, line);) out.push_back(*json_parse(line).value);
    return out;
}

// Stored values may be strings as well as JSON numbers. A string can spell an infinity or a NaN,
// which a JSON number cannot, and strtod reads both.
double number(const JsonValue& v) {
    if (v.is_string()) return std::strtod(v.as_string().c_str(), nullptr);
    return std::strtod(v.number_text().c_str(), nullptr);
}

// A failed call is recorded without stopping the test, and a default value is returned so that the
// caller can carry on. The error is formatted only when there is one.
PyValue call(const char* routine, std::initializer_list<PyValue> args) {
    PyValueResult r = hw_call(std::string("calculus:") + routine, args);
    EXPECT_TRUE(r.ok()) << routine << ": " << (r.ok() ? "" : py_error_debug_fmt(r.error()));
    return r.ok() ? r.value() : PyValue();
}

// NAN marks a value that cannot be converted. Any comparison with it is false, so `expect_close`
// then fails instead of passing by accident.
double as_double(const PyValue& v) { return py_to_f64(v).value_or(NAN); }

// Agreement to `tolerance` relative to the larger of |expected| and 1.
void expect_close(double actual, double expected, double tolerance, const std::string& what) {
    // With a tolerance of 1e-12, an expected 500 allows an error of 5e-10, while an expected 0.001
    // still allows 1e-12. The floor of 1 keeps answers near zero from demanding an impossible
    // relative accuracy.
    EXPECT_LE(std::fabs(actual - expected), tolerance * std::fmax(std::fabs(expected), 1.0))
        << what << ": " << actual << " vs " << expected;
}

// A fatal assertion in here leaves only this function, so the remaining cases still run. The whole
// case is written into each message, as the cases have no other label.
void check(const JsonValue& c) {
    const std::string routine = c.find("routine")->as_string();
    auto text = [&](const char* key) { return PyValue(c.find(key)->as_string()); };
    auto at = [&](const char* key) { return PyValue(number(*c.find(key))); };
    const std::string what = json_write(c);
    if (routine == "quad") {
        // "fx" returns a pair of the expression and a callable; quad needs the callable, item 1.
        PyValue f = call("fx", {text("f")}).tuple_items()[1];
        expect_close(as_double(call("quad", {f, at("a"), at("b")})), number(*c.find("value")), 1e-12, what);
    } else if (routine == "improper_integral") {
        PyValue r = call("improper_integral", {text("f"), at("a")});
        expect_close(as_double(py_getitem(r, PyValue("integral")).value_or(PyValue())), number(*c.find("value")), 1e-10,
                     what);
    } else if (routine == "_nsum") {
        expect_close(as_double(call("_nsum", {text("term"), at("k")})), number(*c.find("value")), 1e-12, what);
    } else if (routine == "real_roots_in") {
        PyValue roots = call("real_roots_in", {call("poly_of", {text("p")}), at("a"), at("b")});
        const auto& expected = c.find("roots")->items();
        // The counts must agree before the loop indexes both lists. Roots are compared by
        // position, so their order matters too.
        ASSERT_EQ(roots.list_items().size(), expected.size()) << what;
        for (size_t i = 0; i < expected.size(); ++i)
            expect_close(as_double(roots.list_items()[i]), number(expected[i]), 1e-15, what);
    } else if (routine == "at") {
        PyValue e = call("parse_expr", {text("f")});
        // The registry is called directly because an error is the right answer for some cases, and
        // `call` would report it as a failure.
        PyValueResult r = hw_call("calculus:at", {e, py_list_from_vec({PyValue("x")}), at("x")});
        const double expected = number(*c.find("value"));
        // A stored infinity or NaN means the routine has to refuse with exactly this error.
        if (!std::isfinite(expected)) {
            EXPECT_EQ(r.error(), value_error("the result is not finite")) << what;
            return;
        }
        ASSERT_TRUE(r.ok()) << what;
        // At an expected 1.0 this admits the next double above, 2.2e-16 away, but not the one
        // after it at 4.4e-16.
        expect_close(as_double(r.value()), expected, 4e-16, what);
    } else if (routine == "continuous_on") {
        PyValue e = call("parse_expr", {text("f")});
        PyValueResult r = hw_call("calculus:continuous_on", {e, PyValue("x"), at("a"), at("b")});
        EXPECT_EQ(r.ok(), c.find("continuous")->as_bool()) << what;
        // Only the start of the message is compared, so the wording after it can vary by case.
        if (!r.ok()) {
            EXPECT_TRUE(r.error().message.starts_with("the function is not continuous")) << what;
        }
    } else if (routine == "limit") {
        Modelled<LimitAtInfinity> l =
            series_limit_at_infinity(symparse_expression(text("f").text(), {"x"}).value(), "x");
        ASSERT_TRUE(l.ok()) << what << " " << not_modelled_text(l.error());
        // The word has to be tested before `number` sees it: strtod would turn "unbounded" into 0.
        if (c.find("value")->as_string() == "unbounded") {
            EXPECT_EQ(l.value().kind, LimitKind::Unbounded) << what;
        } else {
            ASSERT_EQ(l.value().kind, LimitKind::Value) << what;
            expect_close(sym_const_f64(*l.value().value, sym_no_symbols).value, number(*c.find("value")), 1e-15, what);
        }
    } else {
        // A misspelt or new routine name in the data fails here instead of being skipped silently.
        ADD_FAILURE() << "unknown routine " << routine;
    }
}

TEST(AnalysisOracle, AgreesWithMpmathAndSympy) {
    const std::vector<JsonValue> all = cases();
    // A data file that cannot be opened yields no lines, and without this check the loop would
    // pass having tested nothing.
    ASSERT_FALSE(all.empty());
    for (const JsonValue& c : all) check(c);
}

}  // namespace
}  // namespace wy
