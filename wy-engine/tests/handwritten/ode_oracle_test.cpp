// Random cases of the differential-equation routines (data/ode_oracle.jsonl,
// made offline by make_ode_oracle.py) reached through the registry and checked
// against mpmath's matrix exponential and polynomial roots.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "handwritten/registry.hpp"
#include "json/json.hpp"
#include "py/containers.hpp"
#include "py/text.hpp"

namespace wy {
namespace {

// Reads one JSON value per line, so a case may not span lines. A file that cannot be opened gives
// an empty vector, which the test rejects.
std::vector<JsonValue> ode_cases() {
    std::ifstream in(std::filesystem::path(WY_TEST_DATA_DIR).parent_path() / "handwritten" / "data" /
                     "ode_oracle.jsonl");
    std::vector<JsonValue> out;
    for (std::string line; std::getline(in, line);) out.push_back(*json_parse(line).value);
    return out;
}

// Strings and number tokens both go through strtod, so the data may spell a value either way; text
// that is not a number would read as 0.
double ode_number(const JsonValue& v) {
    return std::strtod((v.is_string() ? v.as_string() : v.number_text()).c_str(), nullptr);
}

// Recurses through nested arrays, so [[0,1],[-1,0]] becomes a list of two lists. Each leaf becomes
// a float, even when written as an integer.
PyValue value_of(const JsonValue& v) {
    if (!v.is_array()) return PyValue(ode_number(v));
    std::vector<PyValue> items;
    for (const JsonValue& item : v.items()) items.push_back(value_of(item));
    return py_list_from_vec(std::move(items));
}

// The answers carry 12 significant digits.
void expect_close(double actual, double expected, const std::string& what) {
    // Rounding to 12 significant digits moves a value by at most 5e-12 of its size, which the
    // relative 1e-11 covers. The 1e-300 keeps the bound above zero when the expected value is 0. A
    // NaN fails the comparison.
    EXPECT_LE(std::fabs(actual - expected), 1e-11 * std::fabs(expected) + 1e-300) << what << ": " << actual << " vs "
                                                                                << expected;
}

// A failed ASSERT returns from this helper alone, so the caller's loop still runs the remaining
// cases.
void check_laplace(const JsonValue& c, const std::string& what) {
    PyValueResult r = hw_call("differential_equations:inverse_laplace",
                              {PyValue(c.find("F")->as_string()), PyValue(ode_number(*c.find("t")))});
    ASSERT_TRUE(r.ok()) << what << " " << py_error_debug_fmt(r.error());
    expect_close(py_getitem(r.value(), PyValue("f")).value().float_value(), ode_number(*c.find("f")), what);
    const std::vector<PyValue>& poles = py_getitem(r.value(), PyValue("poles")).value().list_items();
    const auto& expected = c.find("poles")->items();
    ASSERT_EQ(poles.size(), expected.size()) << what;
    // Poles are matched by position, so their order is checked too.
    for (size_t i = 0; i < poles.size(); ++i) {
        const double re = ode_number(expected[i].items()[0]), im = ode_number(expected[i].items()[1]);
        // A real pole must come back as a float, not as a complex number with a zero imaginary
        // part.
        if (im == 0) {
            ASSERT_TRUE(poles[i].is(Kind::Float)) << what << " pole " << i;
            expect_close(poles[i].float_value(), re, what);
        } else {
            ASSERT_TRUE(poles[i].is(Kind::Complex)) << what << " pole " << i;
            expect_close(poles[i].real(), re, what);
            expect_close(poles[i].imag(), im, what);
        }
    }
}

void check_system(const JsonValue& c, const std::string& what) {
    PyValueResult r = hw_call("differential_equations:linear_system_solution",
                              {value_of(*c.find("A")), value_of(*c.find("x0")), PyValue(ode_number(*c.find("t")))});
    const JsonValue& x = *c.find("x");
    // A string in place of the solution list marks a case that must be refused for cancellation.
    if (x.is_string()) {
        EXPECT_EQ(r.error(), value_error("a component is lost to cancellation (it is near zero)")) << what;
        return;
    }
    ASSERT_TRUE(r.ok()) << what << " " << py_error_debug_fmt(r.error());
    const std::vector<PyValue>& got = py_getitem(r.value(), PyValue("x")).value().list_items();
    ASSERT_EQ(got.size(), x.items().size()) << what;
    for (size_t i = 0; i < got.size(); ++i) expect_close(got[i].float_value(), ode_number(x.items()[i]), what);
    // Exact equality, since x1 repeats the first component after rounding.
    EXPECT_EQ(py_getitem(r.value(), PyValue("x1")).value().float_value(), got[0].float_value()) << what;
}

TEST(OdeOracle, AgreesWithMpmath) {
    const std::vector<JsonValue> all = ode_cases();
    // Without this, an absent data file would let the test pass with nothing checked.
    ASSERT_FALSE(all.empty());
    for (const JsonValue& c : all) {
        const std::string what = json_write(c);
        if (c.find("routine")->as_string() == "inverse_laplace")
            check_laplace(c, what);
        else
            check_system(c, what);
    }
}

}  // namespace
}  // namespace wy
