// Every way the runtime grows a text stops at PY_MAX_STR_BYTES: a result of
// exactly that many bytes is built, one byte more is refused with Overflow
// (no message), as a list repetition past its limit is, and a count far past
// it is refused at once rather than allocated.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "py/collections.hpp"
#include "py/ops.hpp"
#include "py/re/regex.hpp"
#include "py/strings.hpp"

namespace wy {
namespace {

constexpr int64_t kLimit = static_cast<int64_t>(PY_MAX_STR_BYTES);

// The size of the text built, or the error kind's name.
std::string size_or_error(const PyValueResult& r) {
    if (!r.ok()) return std::string(error_kind_name(r.error().kind)) + (r.error().has_message() ? ": " + r.error().message : "");
    if (!r.value().is(Kind::Str)) return "not a str";
    return std::to_string(r.value().text().size());
}

PyValue text_of(int64_t bytes, char c = 'x') { return PyValue(std::string(static_cast<size_t>(bytes), c)); }

PyValueResult method(const PyValue& receiver, std::string_view name, std::vector<PyValue> args) {
    return py_str_method(receiver.text(), name, args);
}

struct Growth {
    const char* how;
    // The result of growing a text to `bytes` bytes (a multiple of `step`) by this way.
    std::function<PyValueResult(int64_t bytes)> grow;
    int64_t step = 1;
};

// Each 'x' of a text of bytes / kWide characters becomes kWide bytes.
constexpr int64_t kWide = 1024;

TEST(TextSizeLimit, EveryWayOfGrowingATextStopsAtTheLimit) {
    const Growth kWays[] = {
        {"'x' * n", [](int64_t n) { return py_mul(PyValue("x"), PyValue(n)); }},
        {"n * 'ab'", [](int64_t n) { return py_mul(PyValue(n / 2), PyValue("ab")); }, 2},
        {"a + b", [](int64_t n) { return py_add(text_of(n / 2), text_of(n - n / 2)); }},
        {"'x'.ljust(n)", [](int64_t n) { return method(PyValue("x"), "ljust", {PyValue(n)}); }},
        {"'x'.rjust(n, 'y')", [](int64_t n) { return method(PyValue("x"), "rjust", {PyValue(n), PyValue("y")}); }},
        {"'x'.center(n)", [](int64_t n) { return method(PyValue("x"), "center", {PyValue(n)}); }},
        {"'1'.zfill(n)", [](int64_t n) { return method(PyValue("1"), "zfill", {PyValue(n)}); }},
        {"','.join of two texts",
         [](int64_t n) {
             return method(PyValue(","), "join", {py_list_from_vec({text_of(n / 2), text_of(n - n / 2 - 1)})});
         }},
        {"replace of each 'x'",
         [](int64_t n) { return method(text_of(n / kWide), "replace", {PyValue("x"), text_of(kWide, 'y')}); }, kWide},
        {"translate of each 'x'",
         [](int64_t n) {
             return py_str_translate(text_of(n / kWide).text(), py_dict_from_vec({{PyValue(120), text_of(kWide, 'y')}}));
         },
         kWide},
        {"re.sub of each 'x'",
         [](int64_t n) {
             return pyre_builtin_compile("sub", PyValue("x"), std::vector<PyValue>{text_of(kWide, 'y'), text_of(n / kWide)}, 0);
         },
         kWide},
    };
    for (const Growth& way : kWays) {
        SCOPED_TRACE(way.how);
        EXPECT_EQ(size_or_error(way.grow(kLimit)), std::to_string(kLimit));
        EXPECT_EQ(size_or_error(way.grow(kLimit + way.step)), "Overflow");
    }
}

TEST(TextSizeLimit, AHugeRepetitionIsRefusedAsAListsIs) {
    // A billion bytes is below what memory can hold on many machines, far
    // above what any answer needs: refused at once, like the list.
    const PyValue billion(int64_t{1000000000});
    EXPECT_EQ(size_or_error(py_mul(PyValue("x"), billion)), "Overflow");
    EXPECT_EQ(size_or_error(py_mul(billion, PyValue("x"))), "Overflow");
    EXPECT_EQ(size_or_error(py_mul(py_list_from_vec({PyValue("x")}), billion)), "Overflow");
    EXPECT_EQ(size_or_error(method(PyValue("x"), "ljust", {billion})), "Overflow");
}

}  // namespace
}  // namespace wy
