#pragma once
// Loops over values, and the cells procedures share with their inner functions.
//
//   a loop over a list sees elements appended while it runs (the live form);
//   a loop over a str, tuple, dict or set walks the items present when it began.
#include <memory>
#include <optional>
#include <vector>

#include "py/callable.hpp"
#include "py/value.hpp"

namespace wy {

// The items of an iterable: a str's characters (each a one-character str), copies
// of a list's, tuple's or set's elements, a dict's keys; any other kind is
// Type "object is not iterable".
PyResult<std::vector<PyValue>> py_iter_items(const PyValue& v);

// Next character of a text from byte `pos` as a one-character str, or none at the end.
std::optional<PyValue> py_str_chars_next(const std::string& text, size_t& pos);

class PyIter {
public:
    // Live form over a list.
    static PyIter live(PyValue list);
    // Snapshot form over owned items.
    static PyIter snapshot(std::vector<PyValue> items);

private:
    friend std::optional<PyValue> py_seq_iter_next(PyIter& it);
    PyValue list_;
    std::vector<PyValue> items_;
    size_t next_ = 0;
    bool live_ = false;
};

// A list gives the live form; other kinds go through py_iter_items.
PyResult<PyIter> py_iter(const PyValue& v);
std::optional<PyValue> py_seq_iter_next(PyIter& it);

// A variable shared by a procedure and its inner functions.
class PyVarCell {
public:
    std::optional<PyValue> value;
};
using PyVarCellRef = std::shared_ptr<PyVarCell>;
// A copy of the held value; an unset cell is Other "NameError".
PyValueResult py_cell_get(const PyVarCell& cell);
void py_cell_set(PyVarCell& cell, PyValue v);

// The weak self-reference of a recursive inner function.
class PyRecursiveSelf {
public:
    PyCallable* target = nullptr;
    std::weak_ptr<void> alive;
};
using PyRecursiveSelfRef = std::shared_ptr<PyRecursiveSelf>;
PyRecursiveSelfRef py_recursive_self_new();
// Stores a weak reference to a function value's callable; other kinds leave the cell unchanged.
void py_recursive_self_set(PyRecursiveSelf& cell, const PyValue& v);
// Calls through the cell; once the function is gone (or the cell was never set):
// Unsupported "a recursive inner function called after its scope ended".
PyValueResult py_recursive_call(const PyRecursiveSelf& cell, std::span<const PyValue> args);

}  // namespace wy
