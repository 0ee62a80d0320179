/*
 * Supplies the fixed values and the integer test that procedures share; the tuples and the digit
 * string are built on a thread's first call and kept for that thread, while INPUT_LIMIT makes its
 * value afresh.
 */
#include "procedures/frame/constants.hpp"

#include <vector>

namespace wy::dm {

namespace {

PyValue int_tuple(std::initializer_list<int64_t> xs) {
    std::vector<PyValue> items;
    for (int64_t x : xs) items.emplace_back(x);
    return py_tuple_from_vec(std::move(items));
}

}  // namespace

PyValue INPUT_LIMIT() { return PyValue(int64_t{1000000000000000}); }

PyValue SMALL_PRIMES() {
    thread_local const PyValue v = int_tuple({2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37});
    return v;
}

PyValue MR_BASES() {
    thread_local const PyValue v = int_tuple({2, 325, 9375, 28178, 450775, 9780504, 1795265022});
    return v;
}

PyValue DIGITS() {
    thread_local const PyValue v("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    return v;
}

// Integers come in two runtime kinds, so testing Kind::Int alone would turn away large results.
bool is_int_value(const PyValue& x) { return x.is(Kind::Int) || x.is(Kind::BigInt); }

}  // namespace wy::dm
