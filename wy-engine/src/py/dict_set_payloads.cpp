// The contents of dicts and sets: every change goes through here so that the
// lookup table, when there is one, always describes the vector it indexes.
#include "py/member_index.hpp"
#include "py/scan.hpp"
#include "py/value.hpp"

namespace wy {

namespace {

// The table of a container large enough to want one, made on first use.
MemberIndex& index_of(std::unique_ptr<MemberIndex>& index) {
    if (!index) index = std::make_unique<MemberIndex>();
    return *index;
}

const PyValue& key_of(const PyValue& member) { return member; }
const PyValue& key_of(const std::pair<PyValue, PyValue>& pair) { return pair.first; }

// The position, or MemberIndex::kAbsent: a plain number is cheaper to pass
// back than an optional on the path every add takes.
template <class Vec>
size_t position_in(const Vec& items, std::unique_ptr<MemberIndex>& index, const PyValue& x, size_t from = 0) {
    if (!index && items.size() < MemberIndex::kIndexFrom) {
        // Small: the scan itself, typed, is quicker than any table.
        for (size_t i = from; i < items.size(); ++i)
            if (py_eq_fast(key_of(items[i]), x)) return i;
        return MemberIndex::kAbsent;
    }
    return index_of(index).find(KeyView(items), x, from);
}

std::optional<size_t> found(size_t i) {
    if (i == MemberIndex::kAbsent) return std::nullopt;
    return i;
}

}  // namespace

DictObj::DictObj() = default;
DictObj::DictObj(Pairs pairs) : pairs_(std::move(pairs)) {}
DictObj::~DictObj() = default;

std::optional<size_t> DictObj::find(const PyValue& key, size_t from) {
    return found(position_in(pairs_, index_, key, from));
}

void DictObj::append(PyValue key, PyValue value) {
    pairs_.emplace_back(std::move(key), std::move(value));
    if (index_) index_->appended(KeyView(pairs_));
}

std::pair<PyValue, PyValue> DictObj::take(size_t i) {
    std::pair<PyValue, PyValue> removed = std::move(pairs_[i]);
    pairs_.erase(pairs_.begin() + static_cast<ptrdiff_t>(i));
    if (index_) index_->erased(KeyView(pairs_), i, removed.first);
    return removed;
}

DictObj::Pairs DictObj::replace(Pairs pairs) {
    pairs.swap(pairs_);
    if (index_) index_->reset();
    return pairs;
}

SetObj::SetObj() = default;
SetObj::SetObj(Members members) : members_(std::move(members)) {}
SetObj::~SetObj() = default;

std::optional<size_t> SetObj::find(const PyValue& x) { return found(position_in(members_, index_, x)); }

bool SetObj::add(PyValue x) {
    if (position_in(members_, index_, x) != MemberIndex::kAbsent) return false;
    members_.push_back(std::move(x));
    if (index_) index_->appended(KeyView(members_));
    return true;
}

void SetObj::reserve(size_t n) {
    members_.reserve(n);
    if (n >= MemberIndex::kIndexFrom) index_of(index_).reserve(n);
}

PyValue SetObj::take(size_t i) {
    PyValue removed = std::move(members_[i]);
    members_.erase(members_.begin() + static_cast<ptrdiff_t>(i));
    if (index_) index_->erased(KeyView(members_), i, removed);
    return removed;
}

SetObj::Members SetObj::replace(Members members) {
    members.swap(members_);
    if (index_) index_->reset();
    return members;
}

}  // namespace wy
