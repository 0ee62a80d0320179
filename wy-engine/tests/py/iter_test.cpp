// Loops over values, variable cells and recursive inner functions.
#include <gtest/gtest.h>

#include "py/equality.hpp"
#include "py/iter.hpp"
#include "py/text.hpp"

namespace wy {
namespace {

// Drives the runtime's loops, cells and calls, and checks what they see when the data changes
// underneath them. loop() takes items from py_iter one at a time and runs a callback after each,
// which lets a test grow or empty a container in mid-loop; a list shows such changes, while the
// dict and set tested here do not. The later tests build functions around shared cells. A cell
// must be filled before it is read, and the cell for recursion does not own its function, so the
// caller has to keep that function alive.
PyValue list(std::vector<PyValue> xs) { return py_list_from_vec(std::move(xs)); }

// Every item of a loop, with `body` run after each step.
template <class Body>
std::vector<PyValue> loop(const PyValue& v, Body body) {
    PyIter it = py_iter(v).value();
    std::vector<PyValue> seen;
    while (auto item = py_seq_iter_next(it)) {
        seen.push_back(*item);
        body();
    }
    return seen;
}

// Each item is followed by a space, the last one too, which is why the expected texts end in one.
std::string reprs(const std::vector<PyValue>& xs) {
    std::string s;
    for (const auto& x : xs) s += py_repr(x) + " ";
    return s;
}

TEST(PyIter, AListLoopSeesAppendsAndShrinking) {
    PyValue l = list({PyValue(1), PyValue(2)});
    int appended = 0;
    auto grown = loop(l, [&] {
        // Only the first two steps append. Without that bound the loop would keep finding new
        // items and never end.
        if (appended < 2) l.list_items().push_back(PyValue(10 + appended++));
    });
    EXPECT_EQ(reprs(grown), "1 2 10 11 ");

    PyValue m = list({PyValue(1), PyValue(2), PyValue(3), PyValue(4)});
    // After two steps two items are gone as well, so the next position, 2, equals the length and
    // the loop stops before 3.
    auto shrunk = loop(m, [&] { m.list_items().pop_back(); });
    EXPECT_EQ(reprs(shrunk), "1 2 ");
}

TEST(PyIter, OtherKindsLoopOverASnapshot) {
    PyValue d = py_dict_from_vec({{PyValue("a"), PyValue(1)}, {PyValue("b"), PyValue(2)}});
    auto keys = loop(d, [&] { d.dict_obj().append(PyValue("new"), PyValue(0)); });
    EXPECT_EQ(reprs(keys), "'a' 'b' ");  // keys, as present when the loop began

    PyValue s = py_set_from_vec({PyValue(3), PyValue(1)});
    // The set is emptied after the first step, yet 1 is still delivered. The order is that of
    // insertion, not of size.
    auto members = loop(s, [&] { (void)s.set_obj().replace({}); });
    EXPECT_EQ(reprs(members), "3 1 ");

    PyValue t = py_tuple_from_vec({PyValue(1), list({})});
    EXPECT_EQ(reprs(loop(t, [] {})), "1 [] ");

    // An exhausted iterator stays exhausted.
    PyIter it = py_iter(PyValue("a")).value();
    EXPECT_TRUE(py_seq_iter_next(it));
    EXPECT_FALSE(py_seq_iter_next(it));
    EXPECT_FALSE(py_seq_iter_next(it));
}

TEST(PyIterItems, CharactersKeysAndElements) {
    // The text is split by UTF-8 characters, not bytes: these take 1, 2 and 4 bytes.
    auto chars = py_iter_items(PyValue("n\xC3\xA9\xF0\x9F\x98\x80")).value();  // n, é, 😀
    ASSERT_EQ(chars.size(), 3u);
    EXPECT_EQ(chars[0].text(), "n");
    EXPECT_EQ(chars[1].text(), "\xC3\xA9");
    EXPECT_EQ(chars[2].text(), "\xF0\x9F\x98\x80");
    EXPECT_TRUE(py_iter_items(PyValue("")).value().empty());

    PyValue d = py_dict_from_vec({{PyValue(1), PyValue("one")}});
    EXPECT_EQ(reprs(py_iter_items(d).value()), "1 ");

    PyValue inner = list({});
    PyValue l = list({inner});
    auto copies = py_iter_items(l).value();
    EXPECT_TRUE(py_is(copies[0], inner));  // copies share the elements

    std::string s = "a\xC3\xA9";
    // The position is a byte offset. It starts after the one-byte "a" and moves by the two bytes
    // of the next character to 3, the end of the string.
    size_t pos = 1;
    EXPECT_EQ(py_str_chars_next(s, pos)->text(), "\xC3\xA9");
    EXPECT_EQ(pos, 3u);
    EXPECT_FALSE(py_str_chars_next(s, pos));
}

TEST(PyIterItems, NotIterable) {
    PyValue f = make_function([](std::span<const PyValue>) -> PyValueResult { return PyValue(); });
    for (const PyValue& v : {PyValue(5), PyValue(), PyValue(1.5), f, PyValue::make_complex(0, 1)}) {
        PyResult<PyIter> it = py_iter(v);
        ASSERT_FALSE(it.ok()) << py_repr(v);
        EXPECT_EQ(it.error().kind, ErrorKind::Type);
        EXPECT_EQ(it.error().message, "object is not iterable");
    }
}

TEST(PyVarCell, UnsetThenSet) {
    PyVarCellRef cell = std::make_shared<PyVarCell>();
    PyValueResult unset = py_cell_get(*cell);
    ASSERT_FALSE(unset.ok());
    // Reading an unset cell is an ordinary error result, with the Python exception's name as its
    // message.
    EXPECT_EQ(unset.error().kind, ErrorKind::Other);
    EXPECT_EQ(unset.error().message, "NameError");
    py_cell_set(*cell, PyValue(1));
    py_cell_set(*cell, PyValue("two"));
    EXPECT_EQ(py_cell_get(*cell).value().text(), "two");

    // A procedure and its inner function share the variable.
    PyValue bump = make_function([cell](std::span<const PyValue>) -> PyValueResult {
        PyValue n = TRY(py_cell_get(*cell));
        py_cell_set(*cell, PyValue(n.int_value() + 1));
        return PyValue();
    });
    py_cell_set(*cell, PyValue(41));
    ASSERT_TRUE(py_call(bump, {}).ok());
    EXPECT_EQ(py_cell_get(*cell).value().int_value(), 42);
}

// Counts how many closures are alive, to show what the cell keeps alive.
struct Tracker {
    int* alive;
    explicit Tracker(int* a) : alive(a) { ++*alive; }
    // Declaring this constructor leaves the type without an implicit move, so a moved closure is
    // counted here too and each destructor call has its matching increment.
    Tracker(const Tracker& o) : alive(o.alive) { ++*alive; }
    ~Tracker() { --*alive; }
};

// fact(n) = n * fact(n - 1), calling itself through its cell.
PyValue make_factorial(const PyRecursiveSelfRef& self, int* alive) {
    return make_function([self, t = Tracker(alive)](std::span<const PyValue> args) -> PyValueResult {
        // The argument is read without a check, so callers must pass one integer. Values of 1 or
        // less end the recursion.
        int64_t n = args[0].int_value();
        if (n <= 1) return PyValue(1);
        PyValue rest = TRY(py_recursive_call(*self, std::vector<PyValue>{PyValue(n - 1)}));
        return PyValue(n * rest.int_value());
    });
}

TEST(PyRecursiveSelf, CallsItselfWhileItExists) {
    int alive = 0;
    PyRecursiveSelfRef self = py_recursive_self_new();
    {
        PyValue fact = make_factorial(self, &alive);
        // The cell can be filled only once the function exists, and it must be filled before the
        // first call that recurses.
        py_recursive_self_set(*self, fact);
        EXPECT_EQ(py_call(fact, {PyValue(10)}).value().int_value(), 3628800);
        // Copies made while the function was built and called are gone again, so exactly one
        // closure is left.
        EXPECT_EQ(alive, 1);
    }
    // The cell did not keep the function alive, and a late call is refused.
    EXPECT_EQ(alive, 0);
    // self still exists here, so the refusal comes from the dead function and not from a missing
    // cell.
    PyValueResult late = py_recursive_call(*self, std::vector<PyValue>{PyValue(3)});
    ASSERT_FALSE(late.ok());
    EXPECT_EQ(late.error().kind, ErrorKind::Unsupported);
    EXPECT_EQ(late.error().message, "a recursive inner function called after its scope ended");
}

TEST(PyRecursiveSelf, OnlyAFunctionFillsTheCell) {
    PyRecursiveSelfRef self = py_recursive_self_new();
    // The text value is ignored, which leaves the cell as empty as a new one and gives the same
    // error as an ended scope.
    py_recursive_self_set(*self, PyValue("not a function"));
    PyValueResult r = py_recursive_call(*self, {});
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().message, "a recursive inner function called after its scope ended");

    // A later non-function leaves an earlier function in place.
    int alive = 0;
    PyValue fact = make_factorial(self, &alive);
    py_recursive_self_set(*self, fact);
    py_recursive_self_set(*self, PyValue(3));
    // fact is still in scope here, so the cell can reach it: 4 * 3 * 2 * 1 = 24.
    EXPECT_EQ(py_recursive_call(*self, std::vector<PyValue>{PyValue(4)}).value().int_value(), 24);
}

TEST(PyCall, OnlyFunctionsAreCallable) {
    // Returning the second argument shows that the arguments arrive complete and in order.
    PyValue echo = make_function([](std::span<const PyValue> args) -> PyValueResult { return args[1]; });
    EXPECT_EQ(py_call(echo, {PyValue(1), PyValue("b")}).value().text(), "b");
    PyValueResult r = py_call(PyValue("f"), {});
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().kind, ErrorKind::Type);
    EXPECT_EQ(r.error().message, "object is not callable");
}

}  // namespace
}  // namespace wy
