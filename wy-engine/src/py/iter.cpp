// Loops over values, variable cells and the self-reference of recursive inner functions.
#include "py/iter.hpp"

#include <algorithm>

namespace wy {

// ---- items and iteration ----

std::optional<PyValue> py_str_chars_next(const std::string& text, size_t& pos) {
    if (pos >= text.size()) return std::nullopt;
    auto lead = static_cast<unsigned char>(text[pos]);
    // The lead byte alone gives the sequence length: 0xC3 is below 0xE0, so that character takes 2
    // bytes, while 0xF0 and above take 4. Continuation bytes are not checked.
    size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    n = std::min(n, text.size() - pos);  // a cut-off sequence stays inside the text
    PyValue ch = make_str(text.substr(pos, n));
    pos += n;
    return ch;
}

PyResult<std::vector<PyValue>> py_iter_items(const PyValue& v) {
    switch (v.kind()) {
        case Kind::Str: {
            const std::string& s = v.text();
            std::vector<PyValue> chars;
            chars.reserve(v.payload<StrObj>().chars());
            size_t pos = 0;
            while (auto ch = py_str_chars_next(s, pos)) chars.push_back(std::move(*ch));
            return chars;
        }
        case Kind::List:
        case Kind::Tuple: return py_clone_values(v.seq_items());
        case Kind::Set: return py_clone_values(v.set_items());
        case Kind::Dict: {
            std::vector<PyValue> keys;
            keys.reserve(v.dict_items().size());
            // Keys are gathered in the dict's stored order into a separate vector, so entries
            // added during the loop do not join the walk.
            for (const auto& entry : v.dict_items()) keys.push_back(entry.first);
            return keys;
        }
        default: return type_error("object is not iterable");
    }
}

PyIter PyIter::live(PyValue list) {
    PyIter it;
    it.list_ = std::move(list);
    it.live_ = true;
    return it;
}

PyIter PyIter::snapshot(std::vector<PyValue> items) {
    PyIter it;
    it.items_ = std::move(items);
    return it;
}

PyResult<PyIter> py_iter(const PyValue& v) {
    if (v.is(Kind::List)) return PyIter::live(v);
    return PyIter::snapshot(TRY(py_iter_items(v)));
}

std::optional<PyValue> py_seq_iter_next(PyIter& it) {
    if (it.live_) {
        // The length is read at every step: appended elements are visited, and a
        // list that shrank ends the loop early.
        const auto& items = it.list_.list_items();
        // The position moves on before the caller's loop body runs, and it is an index, not a
        // pointer, so it survives a reallocation of the list. If the body removes item 0 while
        // visiting it, the next step reads index 1, which was item 2 before.
        size_t i = it.next_++;
        if (i < items.size()) return items[i];
        return std::nullopt;
    }
    if (it.next_ >= it.items_.size()) return std::nullopt;
    // Moving out is sound because the position only grows, so an emptied slot is never read again.
    return std::move(it.items_[it.next_++]);
}

// ---- variable cells ----

PyValueResult py_cell_get(const PyVarCell& cell) {
    // An empty optional means never assigned, which differs from a cell holding the None value.
    if (!cell.value) return other_error("NameError");
    return *cell.value;
}

void py_cell_set(PyVarCell& cell, PyValue v) { cell.value = std::move(v); }

// ---- recursive self ----

PyRecursiveSelfRef py_recursive_self_new() { return std::make_shared<PyRecursiveSelf>(); }

void py_recursive_self_set(PyRecursiveSelf& cell, const PyValue& v) {
    if (!v.is(Kind::Function)) return;
    cell.target = &v.callable();
    // The raw pointer does not own the callable; this weak token tells later whether it may still
    // be followed, so both must be set together.
    cell.alive = cell.target->liveness();
}

PyValueResult py_recursive_call(const PyRecursiveSelf& cell, std::span<const PyValue> args) {
    // The token must be tested before the pointer is used, since a dead callable leaves the
    // pointer non-null.
    if (cell.target == nullptr || cell.alive.expired())
        return unsupported("a recursive inner function called after its scope ended");
    PyValue self(Kind::Function, cell.target);  // a holder for the length of the call
    return py_call(self, args);
}

}  // namespace wy
