// Construction, truth and conversions of runtime values.
#include "py/value.hpp"

#include <climits>
#include <cmath>

#include "py/callable.hpp"
#include "py/kind_slots.hpp"
#include "text/utf8.hpp"

namespace wy {

std::string_view py_type_name(Kind k) {
    // Indexed by the numeric value of Kind, so the order must follow the enum. "int" stands twice,
    // for Int and BigInt, which Python code cannot tell apart.
    static constexpr std::string_view kNames[] = {
        "NoneType", "bool", "int", "int", "float", "complex", "Fraction", "str", "list",
        "tuple", "dict", "set", "function", "re.Pattern", "re.Match", "Expr", "Poly", "mpf",
    };
    return kNames[static_cast<int>(k)];
}

// ---- accessors ----

const mpz_class& PyValue::bigint() const { assert(kind_ == Kind::BigInt); return payload<BigIntObj>().v; }
const mpq_class& PyValue::fraction() const { assert(kind_ == Kind::Fraction); return payload<FractionObj>().v; }
const std::string& PyValue::text() const { assert(kind_ == Kind::Str); return payload<StrObj>().s; }
// The reference is mutable although the method is const: constness covers the handle, not the
// shared payload, so a change shows in every value that holds this list.
std::vector<PyValue>& PyValue::list_items() const { assert(kind_ == Kind::List); return payload<ListObj>().items; }
const std::vector<PyValue>& PyValue::tuple_items() const { assert(kind_ == Kind::Tuple); return payload<TupleObj>().items; }
const std::vector<std::pair<PyValue, PyValue>>& PyValue::dict_items() const { return dict_obj().items(); }
const std::vector<PyValue>& PyValue::set_items() const { return set_obj().items(); }
DictObj& PyValue::dict_obj() const { assert(kind_ == Kind::Dict); return payload<DictObj>(); }
SetObj& PyValue::set_obj() const { assert(kind_ == Kind::Set); return payload<SetObj>(); }
PyCallable& PyValue::callable() const { assert(kind_ == Kind::Function); return payload<PyCallable>(); }
// Any kind but List is read as a tuple, with no check of its own, so the caller must have
// established the kind.
const std::vector<PyValue>& PyValue::seq_items() const {
    return kind_ == Kind::List ? payload<ListObj>().items : payload<TupleObj>().items;
}

size_t StrObj::chars() const {
    // -1 marks a count not yet made, so an empty text caches its 0 as well. The cache is never
    // reset, which is why s must not change once counted.
    if (cached_chars < 0) cached_chars = static_cast<int64_t>(utf8_length(s));
    return static_cast<size_t>(cached_chars);
}

// ---- constructors ----

PyValue make_str(std::string s) {
    // A new payload starts with no holders; the PyValue built around it becomes the first, and the
    // last one to go deletes it. The other factories below work the same way.
    auto* o = new StrObj;
    o->s = std::move(s);
    return PyValue(Kind::Str, o);
}

// Without this overload a string literal would convert equally well to std::string and
// std::string_view, and the call would be ambiguous. The pointer must not be null.
PyValue::PyValue(const char* s) : PyValue(make_str(std::string(s))) {}
PyValue::PyValue(std::string s) : PyValue(make_str(std::move(s))) {}
PyValue::PyValue(std::string_view s) : PyValue(make_str(std::string(s))) {}
PyValue::PyValue(const mpz_class& z) : PyValue(py_int_from_bigint(z)) {}

PyValue PyValue::from_u64(uint64_t u) {
    // The canonical form needs an Int up to 2^63 - 1; 2^63 is the first value that takes the big
    // path.
    if (u <= static_cast<uint64_t>(INT64_MAX)) return PyValue(static_cast<int64_t>(u));
    mpz_class z;
    // Imports one 8-byte word in native byte order, so the result does not hinge on the width of
    // unsigned long.
    mpz_import(z.get_mpz_t(), 1, 1, sizeof u, 0, 0, &u);
    return py_int_from_bigint(std::move(z));
}

PyValue py_list_from_vec(std::vector<PyValue> items) {
    auto* o = new ListObj;
    o->items = std::move(items);
    return PyValue(Kind::List, o);
}

PyValue py_tuple_from_vec(std::vector<PyValue> items) {
    auto* o = new TupleObj;
    o->items = std::move(items);
    return PyValue(Kind::Tuple, o);
}

PyValue py_dict_from_vec(std::vector<std::pair<PyValue, PyValue>> items) {
    return PyValue(Kind::Dict, new DictObj(std::move(items)));
}

PyValue py_set_from_vec(std::vector<PyValue> items) {
    return PyValue(Kind::Set, new SetObj(std::move(items)));
}

PyValue py_list_from_floats(std::span<const double> xs) {
    std::vector<PyValue> items;
    items.reserve(xs.size());
    for (double x : xs) items.emplace_back(x);
    return py_list_from_vec(std::move(items));
}

PyValue py_fraction_from_ratio(mpq_class q) {
    // Only the sign is asserted. Lowest terms are up to the caller, because GMP compares numerator
    // and denominator separately and would find 2/4 unequal to 1/2.
    assert(q.get_den() > 0);
    auto* o = new FractionObj;
    o->v = std::move(q);
    return PyValue(Kind::Fraction, o);
}

PyValue py_int_from_bigint(mpz_class z) {
    // This test keeps the rule that a BigInt never holds a value fitting in 64 bits: -2^63 becomes
    // an Int, 2^63 a BigInt. It takes long to be 64 bits wide.
    if (mpz_fits_slong_p(z.get_mpz_t())) return PyValue(static_cast<int64_t>(z.get_si()));
    auto* o = new BigIntObj;
    o->v = std::move(z);
    return PyValue(Kind::BigInt, o);
}

uint64_t py_bit_length(const mpz_class& z) {
    // mpz_sizeinbase reports 1 for zero. For other values it is exact in base 2 and ignores the
    // sign, so -8 gives 4.
    if (z == 0) return 0;
    return mpz_sizeinbase(z.get_mpz_t(), 2);
}

PyValueResult py_int_from_bigint_capped(mpz_class z) {
    // The limit is inclusive: 2^4194304 - 1 has exactly 4194304 bits and passes, 2^4194304 has one
    // more and is refused.
    if (py_bit_length(z) > MAX_INT_BITS) return unsupported("an integer beyond 64 bits");
    return py_int_from_bigint(std::move(z));
}

PyValue py_int_sub_wide(int64_t a, int64_t b) {
    int64_t r;
    // The built-in detects overflow without undefined behaviour. INT64_MAX - (-1) overflows, is
    // computed again in GMP and comes back as the BigInt 2^63.
    if (!__builtin_sub_overflow(a, b, &r)) return PyValue(r);
    mpz_class z = mpz_class(static_cast<long>(a)) - mpz_class(static_cast<long>(b));
    return py_int_from_bigint(std::move(z));
}

PyValue py_int_from_float(double x) {
    // Casting a double outside the int64 range is undefined, so the bound sits a little below
    // 2^63, about 9.223e18. Values between the two take the GMP path and still end up as Int.
    if (std::fabs(x) < 9.2e18) return PyValue(static_cast<int64_t>(x));
    mpz_class z;
    mpz_set_d(z.get_mpz_t(), x);  // exact: x has no fractional part
    return py_int_from_bigint(std::move(z));
}

// Copies the handles only: a list among the values is the same list in the result.
std::vector<PyValue> py_clone_values(std::span<const PyValue> xs) { return std::vector<PyValue>(xs.begin(), xs.end()); }

void py_extend_clones(std::vector<PyValue>& into, std::span<const PyValue> xs) {
    // xs must not view `into` itself, since vector::insert does not allow a range from its own
    // elements.
    into.insert(into.end(), xs.begin(), xs.end());
}

// ---- truth ----

bool py_truthy(const PyValue& v) {
    switch (v.kind()) {
        case Kind::NoneType: return false;
        case Kind::Bool: return v.bool_value();
        case Kind::Int: return v.int_value() != 0;
        case Kind::BigInt: return true;  // never zero
        case Kind::Float: return v.float_value() != 0.0;  // NaN is true
        // A NaN part differs from 0.0, so such a number is true, as for floats.
        case Kind::Complex: return v.real() != 0.0 || v.imag() != 0.0;
        case Kind::Fraction: return v.fraction().get_num() != 0;
        case Kind::Str: return !v.text().empty();
        case Kind::List:
        case Kind::Tuple: return !v.seq_items().empty();
        case Kind::Dict: return !v.dict_items().empty();
        case Kind::Set: return !v.set_items().empty();
        case Kind::Expr:
        case Kind::Poly:
        case Kind::Mpf: {
            const auto truth = py_kind_slots(v.kind()).truth;
            // A kind with no truth slot counts as true.
            return !truth || truth(v);
        }
        case Kind::Function:
        case Kind::Pattern:
        case Kind::Match: return true;
    }
    return true;
}

// ---- exact rational to double ----

double py_ratio_to_f64(const mpz_class& n, const mpz_class& d) {
    // d must be positive. The quotient is computed in integers and rounded just once, to even on a
    // tie; dividing two rounded doubles could be off in the last bit.
    if (n == 0) return 0.0;
    bool negative = n < 0;
    mpz_class a = abs(n);
    // Scale so the integer quotient has at least 55 bits: a·2^s / d >= 2^54.
    long e = static_cast<long>(py_bit_length(a)) - static_cast<long>(py_bit_length(d));
    // The quotient then has 55 or 56 bits, so at least two lie below the 53 kept. For 1/3: e = 1 -
    // 2 = -1, s = 56, and m = floor(2^56 / 3) has 55 bits.
    long s = 55 - e;
    mpz_class num = a, den = d;
    if (s >= 0)
        num <<= static_cast<mp_bitcnt_t>(s);
    else
        den <<= static_cast<mp_bitcnt_t>(-s);
    mpz_class m, r;
    mpz_tdiv_qr(m.get_mpz_t(), r.get_mpz_t(), num.get_mpz_t(), den.get_mpz_t());
    // A remainder means the true value lies slightly above m, so what looks like an exact tie in
    // the dropped bits is really more than half.
    bool sticky = r != 0;
    long L = static_cast<long>(py_bit_length(m));
    // The value is m·2^-s. Keep 53 bits, or fewer where the result is subnormal
    // (its last bit may not go below 2^-1074).
    long drop = std::max(L - 53, -1074 + s);
    if (drop > 0) {
        // The value is then below a quarter of the smallest subnormal and rounds to zero, keeping
        // its sign.
        if (drop > L + 1) return negative ? -0.0 : 0.0;
        mpz_class kept = m >> static_cast<mp_bitcnt_t>(drop);
        mpz_class low = m - (kept << static_cast<mp_bitcnt_t>(drop));
        mpz_class half = mpz_class(1) << static_cast<mp_bitcnt_t>(drop - 1);
        // Rounds half to even. For 1/3, drop = 2, low = 1 and half = 2, so kept stays. For
        // 1/2^1075, drop = 56 and low equals half with no remainder; kept is 0, which is even, so
        // the result is 0. A carry up to 2^53 is harmless, as that is still exact in a double.
        if (low > half || (low == half && (sticky || mpz_odd_p(kept.get_mpz_t())))) kept += 1;
        m = kept;
    } else {
        drop = 0;
    }
    double mant = m.get_d();  // at most 2^53: exact
    long exp2 = drop - s;
    // ldexp rounds nothing here, because the bits a subnormal cannot hold are already gone. The
    // clamp makes the narrowing to int well defined without changing a result: a nonzero mantissa
    // is infinite long before an exponent of 2200.
    double x = std::ldexp(mant, static_cast<int>(std::clamp(exp2, -2200L, 2200L)));
    return negative ? -x : x;
}

double py_bigint_to_f64_nearest(const mpz_class& z) { return py_ratio_to_f64(z, mpz_class(1)); }

// ---- conversions ----

PyResult<double> py_to_f64(const PyValue& v) {
    switch (v.kind()) {
        case Kind::Bool: return v.bool_value() ? 1.0 : 0.0;
        case Kind::Int: return static_cast<double>(v.int_value());  // rounds to nearest
        case Kind::BigInt: {
            double x = py_bigint_to_f64_nearest(v.bigint());
            // An integer too large for a double, such as 2^1024, is an error as in Python, whereas
            // a Fraction out of range below yields an infinity.
            if (std::isinf(x)) return overflow_error();
            return x;
        }
        case Kind::Float: return v.float_value();
        case Kind::Fraction: return py_ratio_to_f64(v.fraction().get_num(), v.fraction().get_den());
        case Kind::Expr:
        case Kind::Poly:
        case Kind::Mpf:
            // The slot may be null, and the value is then refused like any non-number.
            if (const auto to_f64 = py_kind_slots(v.kind()).to_f64) return to_f64(v);
            return type_error("a number is required");
        default: return type_error("a number is required");
    }
}

PyResult<int64_t> py_to_i64(const PyValue& v) {
    switch (v.kind()) {
        case Kind::Bool: return v.bool_value() ? 1 : 0;
        case Kind::Int: return v.int_value();
        // No narrowing is tried: by the canonical form a BigInt never fits in 64 bits.
        case Kind::BigInt: return unsupported("an integer beyond 64 bits");
        default: return type_error("an integer is required");
    }
}

PyResult<std::string> py_to_str(const PyValue& v) {
    if (!v.is(Kind::Str)) return type_error("a str is required");
    return v.text();
}

std::optional<mpz_class> py_to_bigint(const PyValue& v) {
    switch (v.kind()) {
        case Kind::Bool: return mpz_class(v.bool_value() ? 1 : 0);
        case Kind::Int: return mpz_class(static_cast<long>(v.int_value()));
        case Kind::BigInt: return v.bigint();
        // Floats have no answer here, not even 2.0, so callers can use this as a test for exact
        // integers.
        default: return std::nullopt;
    }
}

std::optional<mpq_class> py_to_ratio(const PyValue& v) {
    if (v.is(Kind::Fraction)) return v.fraction();
    // Built from an integer, the rational has denominator 1 and is already canonical.
    if (auto z = py_to_bigint(v)) return mpq_class(*z);
    return std::nullopt;
}

std::optional<std::pair<double, double>> py_as_complex(const PyValue& v) {
    switch (v.kind()) {
        case Kind::Complex: return std::pair{v.real(), v.imag()};
        case Kind::Bool:
        case Kind::Int:
        case Kind::BigInt:
        case Kind::Float:
        case Kind::Fraction:
        case Kind::Expr:
        case Kind::Poly:
        case Kind::Mpf: {
            auto x = py_to_f64(v);
            // The error itself is dropped: 2^1024 gives no pair here rather than an Overflow.
            if (!x.ok()) return std::nullopt;
            return std::pair{x.value(), 0.0};
        }
        default: return std::nullopt;
    }
}

std::optional<std::pair<int64_t, int64_t>> py_int_pair(const PyValue& a, const PyValue& b) {
    // Bools count as integers, so True and 5 give {1, 5}; a BigInt on either side gives none.
    if (!a.is_small_integer() || !b.is_small_integer()) return std::nullopt;
    return std::pair{a.small_int(), b.small_int()};
}

PyResult<std::optional<int64_t>> py_third_int_arg(std::span<const PyValue> args) {
    // An absent argument and an explicit None both give an empty optional, which is a success;
    // only a third argument that is no 64-bit integer fails.
    if (args.size() != 3 || args[2].is_none()) return std::optional<int64_t>{};
    return std::optional<int64_t>{TRY(py_to_i64(args[2]))};
}

std::optional<std::pair<std::pair<double, double>, std::pair<double, double>>> py_complex_pair(const PyValue& a,
                                                                                               const PyValue& b) {
    // Claims the operands only if one is already complex, leaving two plain numbers to other
    // rules. 2 and 1j give {(2, 0), (0, 1)}.
    if (!a.is(Kind::Complex) && !b.is(Kind::Complex)) return std::nullopt;
    auto x = py_as_complex(a);
    auto y = py_as_complex(b);
    if (!x || !y) return std::nullopt;
    return std::pair{*x, *y};
}

std::optional<std::pair<mpq_class, mpq_class>> py_ratio_pair(const PyValue& a, const PyValue& b) {
    // Needs a Fraction on at least one side: 1/2 and 3 give {1/2, 3/1}. With a float on the other
    // side py_to_ratio has no answer, and py_fraction_float_pair covers that mix.
    if (!a.is(Kind::Fraction) && !b.is(Kind::Fraction)) return std::nullopt;
    auto x = py_to_ratio(a);
    auto y = py_to_ratio(b);
    if (!x || !y) return std::nullopt;
    return std::pair{std::move(*x), std::move(*y)};
}

std::optional<std::pair<PyValue, PyValue>> py_fraction_float_pair(const PyValue& a, const PyValue& b) {
    // Exactly one Fraction and one Float, in either order; the Fraction is rounded to the nearest
    // double, so 1/2 and 0.25 give the floats 0.5 and 0.25.
    bool match = (a.is(Kind::Fraction) && b.is(Kind::Float)) || (a.is(Kind::Float) && b.is(Kind::Fraction));
    if (!match) return std::nullopt;
    auto x = py_to_f64(a);
    auto y = py_to_f64(b);
    if (!x.ok() || !y.ok()) return std::nullopt;
    return std::pair{PyValue(x.value()), PyValue(y.value())};
}

}  // namespace wy
