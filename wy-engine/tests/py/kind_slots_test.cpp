// The runtime's optional kinds: what it answers for a value of such a kind
// while no slots are installed, how it reaches installed slots, and that none
// of its files reaches into the layers above it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "core_values.hpp"
#include "json/json.hpp"
#include "py/builtins_numeric.hpp"
#include "py/equality.hpp"
#include "py/exchange.hpp"
#include "py/hash.hpp"
#include "py/kind_slots.hpp"
#include "py/methods.hpp"
#include "py/ops.hpp"
#include "py/text.hpp"

namespace wy {
namespace {

using namespace wy::test;

// A payload the runtime cannot read: only slots know what it holds.
struct Opaque final : Obj {
    double x = 0;
};

PyValue opaque(Kind k, double x) {
    auto* o = new Opaque;
    o->x = x;
    return PyValue(k, o);
}

double x_of(const PyValue& v) { return v.payload<Opaque>().x; }

std::string shown(const PyValueResult& r) {
    if (!r.ok()) return std::string(error_kind_name(r.error().kind)) + ": " + r.error().message;
    return py_repr(r.value());
}

PyHookResult sum_with(const PyValue& a, const PyValue& b, std::string_view op) {
    if (op != "+") return NOT_HANDLED;
    double x = a.is(Kind::Expr) ? x_of(a) : a.float_value();
    double y = b.is(Kind::Expr) ? x_of(b) : b.float_value();
    return PyValueResult(opaque(Kind::Expr, x + y));
}

constexpr PyKindSlots kFakeSlots{
    .binary_op = sum_with,
    .negative = [](const PyValue& v) -> PyValueResult { return opaque(Kind::Expr, -x_of(v)); },
    .repr = [](const PyValue& v) { return "fake(" + py_repr(PyValue(x_of(v))) + ")"; },
    .truth = [](const PyValue& v) { return x_of(v) != 0; },
    .to_f64 = [](const PyValue& v) -> PyResult<double> { return x_of(v); },
};

// One test: the slots, once installed, stay for the rest of the process.
TEST(KindSlots, NothingInstalledThenInstalled) {
    for (Kind k : {Kind::Expr, Kind::Poly, Kind::Mpf}) {
        PyValue v = opaque(k, 2);
        const std::string what = std::string(py_type_name(k));
        // The runtime counts an mpf among the reals, which meet a float through float().
        const bool real = k == Kind::Mpf;
        EXPECT_EQ(shown(v + PyValue(1.0)), real ? "Type: a number is required" : "Type: unsupported operand for +") << what;
        EXPECT_EQ(shown(py_pow(v, PyValue(2))), real ? "Type: a number is required" : "Type: unsupported operand for **")
            << what;
        EXPECT_EQ(shown(-v), "Type: unsupported operand for unary -") << what;
        EXPECT_EQ(shown(py_abs(v)), "Type: unsupported operand for abs") << what;
        EXPECT_EQ(shown(py_int(v)), "Type: unsupported operand for int") << what;
        EXPECT_EQ(py_to_f64(v).error(), type_error("a number is required")) << what;
        EXPECT_FALSE(py_eq(v, v)) << what;
        EXPECT_EQ(py_compare(v, PyValue(1)).error(), type_error("'<' not supported")) << what;
        EXPECT_EQ(py_repr(v), "<" + what + ">");
        EXPECT_TRUE(py_truthy(v)) << what;
        EXPECT_FALSE(py_hash(v).has_value()) << what;
        EXPECT_EQ(json_write(py_to_json(v)), "null") << what;
        EXPECT_EQ(shown(py_call_method(v, "m", {})), "Unsupported: method .m") << what;
    }

    py_install_kind_slots(Kind::Expr, kFakeSlots);
    PyValue two = opaque(Kind::Expr, 2);
    EXPECT_EQ(shown(two + PyValue(1.5)), "fake(3.5)");
    EXPECT_EQ(shown(PyValue(1.5) + two), "fake(3.5)");
    EXPECT_EQ(shown(two * PyValue(2.0)), "Type: unsupported operand for *");  // NOT_HANDLED: the runtime's rule
    EXPECT_EQ(shown(-two), "fake(-2.0)");
    EXPECT_EQ(py_to_f64(two).value(), 2.0);
    EXPECT_EQ(shown(py_int(two)), "2");  // no exact_rational slot: through float()
    EXPECT_FALSE(py_truthy(opaque(Kind::Expr, 0)));
    EXPECT_EQ(py_str(two), "fake(2.0)");
    // Empty slots keep the runtime's answers; other kinds are untouched.
    EXPECT_FALSE(py_eq(two, two));
    EXPECT_EQ(shown(py_abs(two)), "Type: unsupported operand for abs");
    EXPECT_EQ(shown(opaque(Kind::Poly, 1) + PyValue(1.0)), "Type: unsupported operand for +");
}

// The runtime's include path holds no folder of the layers above it, so such
// an include in a source file does not compile; this scan also covers headers
// that no runtime source includes.
TEST(KindSlots, RuntimeFilesIncludeNothingAbove) {
    const std::filesystem::path root = std::filesystem::path(WY_TEST_DATA_DIR) / ".." / ".." / "src" / "py";
    ASSERT_TRUE(std::filesystem::is_directory(root)) << root;
    const std::regex own(R"re(^\s*#\s*include\s*"(py|memory|text|json|num|input)/)re");
    const std::regex any(R"re(^\s*#\s*include\s*")re");
    size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".hpp") continue;
        ++files;
        std::ifstream in(entry.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            if (!std::regex_search(line, any)) continue;
            EXPECT_TRUE(std::regex_search(line, own)) << entry.path() << ":" << n << ": " << line;
        }
    }
    EXPECT_GT(files, 0u);
}

}  // namespace
}  // namespace wy
