// The thread's memo of tanh-sinh node lists. Lists are computed once per
// (degree, precision) and shared by every later integration on the thread;
// nothing is evicted, and the memo ends with its thread.
#include <map>

#include "pycalc/tanh_sinh.hpp"

namespace wy {

namespace {

using Memo = std::map<std::pair<uint64_t, uint64_t>, TanhSinhNodes>;

Memo& thread_memo() {
    thread_local Memo memo;
    return memo;
}

}  // namespace

TanhSinhNodes calc_memo_insert(uint64_t a, uint64_t b, TanhSinhNodes record) {
    TanhSinhNodes& slot = thread_memo()[{a, b}];
    std::swap(slot, record);
    return record;
}

TanhSinhNodes calc_memo_lookup(uint64_t a, uint64_t b) {
    const Memo& memo = thread_memo();
    auto it = memo.find({a, b});
    return it == memo.end() ? nullptr : it->second;
}

}  // namespace wy
