/*
 * Decides whether two runtime values are equal, identical or ordered. py_eq and py_eq_checked walk
 * nested containers through eq_impl; py_compare uses compare_impl, which calls py_eq_checked to
 * find the first unequal pair of elements. Both walks take a DepthGuard at each level, so they
 * share one nesting count per thread. The order of the cases matters: kinds with their own slots
 * are asked before the bigint, Fraction and double rules.
 */
#include "py/equality.hpp"

#include <cmath>

#include "py/fraction.hpp"
#include "py/kind_slots.hpp"

namespace wy {

namespace {

// Nesting beyond this many containers is taken for a container that contains
// itself: the walk stops instead of exhausting the stack.
constexpr int kMaxDepth = 2000;
thread_local int eq_depth = 0;
// Tells a false that means the walk gave up from one that means unequal, since eq_impl returns
// only a bool.
thread_local bool eq_overflowed = false;

struct DepthGuard {
    bool ok;
    // The count rises even past the limit, because the destructor lowers it in either case.
    DepthGuard() : ok(++eq_depth <= kMaxDepth) {
        if (!ok) eq_overflowed = true;
    }
    ~DepthGuard() { --eq_depth; }
};

PyError recursion_error() { return other_error("maximum recursion depth exceeded in comparison"); }

bool is_int_like(const PyValue& v) { return v.is_small_integer(); }
bool is_num3(const PyValue& v) { return v.is(Kind::Bool) || v.is(Kind::Int) || v.is(Kind::Float); }

bool seq_eq(const std::vector<PyValue>& x, const std::vector<PyValue>& y) {
    if (x.size() != y.size()) return false;
    // eq_impl holds a guard here, so the nested py_eq sees a depth above zero and leaves the
    // overflow flag alone.
    for (size_t i = 0; i < x.size(); ++i)
        if (!py_eq(x[i], y[i])) return false;
    return true;
}

Ordering order_of(int c) { return c < 0 ? Ordering::Less : (c > 0 ? Ordering::Greater : Ordering::Equal); }

// A NaN would come out Equal, so callers must rule it out first.
template <class T>
Ordering order3(const T& x, const T& y) {
    return x < y ? Ordering::Less : (y < x ? Ordering::Greater : Ordering::Equal);
}

// The exact rational of one side of an exact comparison: none marks NaN.
PyResult<std::optional<mpq_class>> exact_side(const PyValue& v) {
    // An infinity has no rational; py_exact_compare settles it before calling here.
    if (v.is(Kind::Float)) {
        double x = v.float_value();
        if (std::isnan(x)) return std::optional<mpq_class>{};
        return std::optional<mpq_class>{TRY(py_f64_to_ratio(x))};
    }
    auto q = py_to_ratio(v);
    if (!q) return unsupported_operand("<");
    return std::optional<mpq_class>{std::move(*q)};
}

// Two exact integers (bool, int or bigint), compared without making rationals.
int integer_cmp(const PyValue& a, const PyValue& b) {
    if (a.is(Kind::BigInt) && b.is(Kind::BigInt)) return cmp(a.bigint(), b.bigint());
    if (a.is(Kind::BigInt)) return mpz_cmp_si(a.bigint().get_mpz_t(), b.small_int());
    // mpz_cmp_si wants the bigint on the left, so the sign is turned round: for 5 against 2**70 it
    // gives a positive number, negated to mean less.
    if (b.is(Kind::BigInt)) return -mpz_cmp_si(b.bigint().get_mpz_t(), a.small_int());
    return a.small_int() < b.small_int() ? -1 : (a.small_int() > b.small_int() ? 1 : 0);
}

bool is_float_inf(const PyValue& v, bool positive) {
    return v.is(Kind::Float) && std::isinf(v.float_value()) && (v.float_value() > 0) == positive;
}

bool eq_impl(const PyValue& a, const PyValue& b) {
    DepthGuard guard;
    if (!guard.ok) return false;
    Kind ka = a.kind(), kb = b.kind();
    if (ka == Kind::NoneType) return kb == Kind::NoneType;
    if (ka == Kind::Str && kb == Kind::Str) return a.shares_payload(b) || a.text() == b.text();
    if (ka == Kind::List && kb == Kind::List) return seq_eq(a.list_items(), b.list_items());
    if (ka == Kind::Tuple && kb == Kind::Tuple) return seq_eq(a.tuple_items(), b.tuple_items());
    if (ka == Kind::Set && kb == Kind::Set) {
        const auto& x = a.set_items();
        // find may build the lookup table of a large set, so it needs the payload non-const.
        SetObj& y = b.set_obj();
        // Members are looked up one way only; the size test is what keeps {1} from equalling {1,
        // 2}.
        if (x.size() != y.items().size()) return false;
        for (const auto& m : x)
            if (!y.find(m)) return false;
        return true;
    }
    if (py_is_optional_kind(ka) || py_is_optional_kind(kb)) {
        // With no slot to decide the pair, the values are unequal.
        const PyKindSlots* s = py_deciding_slots(a, b, &PyKindSlots::equal);
        return s && s->equal(a, b);
    }
    if (ka == Kind::Dict && kb == Kind::Dict) {
        const auto& x = a.dict_items();
        DictObj& d = b.dict_obj();
        const auto& y = d.items();
        if (x.size() != y.size()) return false;
        for (const auto& [k, v] : x) {
            // Every key equal to k is tried, not just the first: an int and a
            // float meet as doubles, which is not transitive.
            bool found = false;
            // With k = 2.0**53 and y = {2**53: 'a', 2**53 + 1: 'b'}, both keys match k as doubles;
            // if v is 'b', position 0 fails and the search resumes at 1.
            for (auto j = d.find(k); j && !found; j = d.find(k, *j + 1)) found = py_eq(v, y[*j].second);
            if (!found) return false;
        }
        return true;
    }
    if (ka == Kind::Complex || kb == Kind::Complex) {
        auto x = py_as_complex(a);
        auto y = py_as_complex(b);
        if (x && y) return x->first == y->first && x->second == y->second;
    }
    if (ka == Kind::BigInt || kb == Kind::BigInt || ka == Kind::Fraction || kb == Kind::Fraction) {
        auto r = py_exact_compare(a, b);
        // A non-number (an error) and a NaN (an empty optional) both end up as unequal.
        return r.ok() && r.value() == Ordering::Equal;
    }
    if (is_num3(a) && is_num3(b)) {
        // Two ints stay ints: as doubles, 2**53 and 2**53 + 1 would be equal.
        if (is_int_like(a) && is_int_like(b)) return a.small_int() == b.small_int();
        auto x = py_to_f64(a);
        auto y = py_to_f64(b);
        // A failed conversion becomes NaN, which equals nothing, so equality needs no error path.
        double dx = x.ok() ? x.value() : NAN;
        double dy = y.ok() ? y.value() : NAN;
        return dx == dy;
    }
    return false;
}

PyResult<Ordering> compare_impl(const PyValue& a, const PyValue& b) {
    DepthGuard guard;
    if (!guard.ok) return recursion_error();
    if (is_int_like(a) && is_int_like(b)) return order3(a.small_int(), b.small_int());
    if (py_is_optional_kind(a.kind()) || py_is_optional_kind(b.kind())) {
        // An Expr orders by its float value; kinds without an order slot (Poly)
        // fall to the rules below, which order none of them.
        if (const PyKindSlots* s = py_deciding_slots(a, b, &PyKindSlots::order)) return s->order(a, b);
    }
    if (a.is(Kind::BigInt) || b.is(Kind::BigInt) || a.is(Kind::Fraction) || b.is(Kind::Fraction)) {
        auto o = TRY(py_exact_compare(a, b));
        if (!o) return unsupported("nan");
        return *o;
    }
    if (!(is_num3(a) && is_num3(b))) {
        // Byte order is code point order in UTF-8, as std::string compares bytes as unsigned.
        if (a.is(Kind::Str) && b.is(Kind::Str)) return order_of(a.text().compare(b.text()));
        bool lists = a.is(Kind::List) && b.is(Kind::List);
        bool tuples = a.is(Kind::Tuple) && b.is(Kind::Tuple);
        if (lists || tuples) {
            std::vector<PyValue> x = a.seq_items();  // copies: the walk may call out
            std::vector<PyValue> y = b.seq_items();
            size_t n = std::min(x.size(), y.size());
            for (size_t i = 0; i < n; ++i) {
                // Equality is asked first, so equal elements without an order do no harm: (None,
                // 1) against (None, 2) is decided by 1 and 2.
                auto same = py_eq_checked(x[i], y[i]);
                if (!same.ok()) return std::move(same).error();
                if (!same.value()) return compare_impl(x[i], y[i]);
            }
            // All shared positions are equal, so the shorter one is less: [1] comes before [1, 2].
            return order3(x.size(), y.size());
        }
        return type_error("'<' not supported");
    }
    double x = TRY(py_to_f64(a));
    double y = TRY(py_to_f64(b));
    // A NaN has no place in an order, so this fails; py_lt and py_le answer false for an int or
    // float pair before reaching here.
    if (std::isnan(x) || std::isnan(y)) return unsupported("nan");
    return order3(x, y);
}

}  // namespace

bool py_eq(const PyValue& a, const PyValue& b) {
    // The common case of every dict and set lookup, without the walk's bookkeeping.
    if (a.is_small_integer() && b.is_small_integer()) return a.small_int() == b.small_int();
    // Only an outermost call clears the flag; a nested one would hide an overflow from the
    // py_eq_checked around it.
    if (eq_depth == 0) eq_overflowed = false;
    return eq_impl(a, b);
}

PyResult<bool> py_eq_checked(const PyValue& a, const PyValue& b) {
    // A nested call leaves the flag set on failure, so an enclosing checked comparison fails too.
    bool outer = eq_depth == 0;
    if (outer) eq_overflowed = false;
    bool r = eq_impl(a, b);
    if (eq_overflowed) {
        if (outer) eq_overflowed = false;
        return recursion_error();
    }
    return r;
}

bool py_is(const PyValue& a, const PyValue& b) {
    if (a.kind() != b.kind()) return false;
    switch (a.kind()) {
        case Kind::NoneType: return true;
        case Kind::Bool: return a.bool_value() == b.bool_value();
        // CPython shares the ints from -5 to 256, so 256 is identical to 256, while 257 and 257
        // count as two objects.
        case Kind::Int: return a.int_value() == b.int_value() && a.int_value() >= -5 && a.int_value() <= 256;
        case Kind::Str:
        case Kind::List:
        case Kind::Tuple:
        case Kind::Dict:
        case Kind::Set: return a.shares_payload(b);
        default: return false;
    }
}

PyResult<Ordering> py_compare(const PyValue& a, const PyValue& b) { return compare_impl(a, b); }

PyResult<std::optional<Ordering>> py_exact_compare(const PyValue& a, const PyValue& b) {
    using R = std::optional<Ordering>;
    // Infinities are settled by sign alone; as one side is a bigint or Fraction, two infinities
    // never meet here.
    if (is_float_inf(b, true)) return R{Ordering::Less};
    if (is_float_inf(b, false)) return R{Ordering::Greater};
    if (is_float_inf(a, true)) return R{Ordering::Greater};
    if (is_float_inf(a, false)) return R{Ordering::Less};
    if (a.is_integer() && b.is_integer()) return R{order_of(integer_cmp(a, b))};
    auto x = TRY(exact_side(a));
    auto y = TRY(exact_side(b));
    if (!x || !y) return R{};
    return R{order_of(cmp(*x, *y))};
}

}  // namespace wy
