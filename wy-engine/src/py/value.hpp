#pragma once
// PyValue: the runtime's dynamically typed value with Python 3 semantics for the
// subset the procedures use. A small tag plus an inline payload (None, bool,
// 64-bit int, float, complex) or a holder of a shared, reference-counted payload
// (everything else). Copying a value never deep-copies: a copy of a list is the
// same list, as in Python.
//
// Canonical forms, kept by every constructor:
//   an integer that fits in signed 64 bits is an Int; only others are BigInt
//     py_int_from_bigint(mpz 5)       -> Int 5
//     a BigInt holding 5              -> never made (debug-asserted)
//   a Fraction is in lowest terms with a positive denominator, and stays a
//   Fraction when the denominator is 1.
//
// Values never leave the thread that made them: holder counts are plain
// integers. Containers that change (list, dict, set) are changed only by
// operations that never call back into other code while they hold references
// into the container, which is what keeps iteration and mutation safe here.
#include <gmpxx.h>

#include <cassert>
#include <cstring>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "py/result.hpp"

namespace wy {

// The kinds, in declaration order.
enum class Kind : unsigned char {
    NoneType, Bool, Int, BigInt, Float, Complex, Fraction, Str,
    List, Tuple, Dict, Set, Function, Pattern, Match, Expr, Poly, Mpf,
};

// "NoneType", "bool", "int" (also for BigInt), "float", ..., "re.Pattern", "mpf".
std::string_view py_type_name(Kind k);

// Longest integer (in bits of the magnitude) any operation may produce.
inline constexpr uint64_t MAX_INT_BITS = 4194304;

// Longest text (in bytes of UTF-8) any operation may build, 16 MiB: a
// repetition, a concatenation, a str method, a padding or a substitution whose
// result would be longer is refused with Overflow before anything is allocated,
// as a list repetition past its own limit is. The longest text a procedure
// forms, an integer of MAX_INT_BITS in binary, is a quarter of it; the bound
// keeps a request such as 'x' * 10**9 from taking gigabytes.
inline constexpr size_t PY_MAX_STR_BYTES = size_t{1} << 24;

// Base of every shared payload. Holder counts are not atomic on purpose.
class Obj {
public:
    Obj() = default;
    Obj(const Obj&) = delete;
    Obj& operator=(const Obj&) = delete;
    virtual ~Obj() = default;
    uint32_t holders = 0;
};

class PyValue;
struct BigIntObj;
struct FractionObj;
struct StrObj;
struct ListObj;
struct TupleObj;
struct DictObj;
struct SetObj;
class PyCallable;

using PyValueResult = PyResult<PyValue>;
// An operation's answer, or NOT_HANDLED when the operands are not its business
// and the caller's own rules decide.
using PyHookResult = std::optional<PyValueResult>;
inline constexpr std::nullopt_t NOT_HANDLED = std::nullopt;

class PyValue {
public:
    PyValue() noexcept : kind_(Kind::NoneType), i_(0) {}

    // Conveniences so procedures read naturally: PyValue n = 12; PyValue s = "ab";
    template <class B>
        requires std::same_as<B, bool>
    PyValue(B b) noexcept : kind_(Kind::Bool), b_(b) {}
    template <std::signed_integral I>
        requires(!std::same_as<I, bool> && !std::same_as<I, char>)
    PyValue(I i) noexcept : kind_(Kind::Int), i_(static_cast<int64_t>(i)) {}
    template <std::unsigned_integral U>
        requires(!std::same_as<U, bool> && !std::same_as<U, char>)
    PyValue(U u) : PyValue(from_u64(static_cast<uint64_t>(u))) {}
    PyValue(double d) noexcept : kind_(Kind::Float), f_(d) {}
    PyValue(const char* s);
    PyValue(std::string s);
    PyValue(std::string_view s);
    PyValue(const mpz_class& z);  // normalised: Int when it fits

    PyValue(const PyValue& o) noexcept : kind_(o.kind_) {
        std::memcpy(static_cast<void*>(&words_), &o.words_, sizeof words_);
        retain();
    }
    PyValue(PyValue&& o) noexcept : kind_(o.kind_) {
        std::memcpy(static_cast<void*>(&words_), &o.words_, sizeof words_);
        o.kind_ = Kind::NoneType;
    }
    PyValue& operator=(const PyValue& o) noexcept {
        if (this != &o) {
            PyValue t(o);
            swap(t);
        }
        return *this;
    }
    PyValue& operator=(PyValue&& o) noexcept {
        if (this != &o) {
            PyValue t(std::move(o));
            swap(t);
        }
        return *this;
    }
    ~PyValue() { release(); }

    void swap(PyValue& o) noexcept {
        std::swap(kind_, o.kind_);
        std::swap(words_, o.words_);
    }

    // Shared payload constructor: takes one holder of `o`.
    PyValue(Kind k, Obj* o) noexcept : kind_(k), o_(o) {
        ++o->holders;
    }
    static PyValue make_complex(double re, double im) noexcept {
        PyValue v;
        v.kind_ = Kind::Complex;
        v.c_[0] = re;
        v.c_[1] = im;
        return v;
    }

    Kind kind() const { return kind_; }
    bool is(Kind k) const { return kind_ == k; }
    bool is_none() const { return kind_ == Kind::NoneType; }
    bool is_shared() const { return kind_ >= Kind::BigInt && kind_ != Kind::Float && kind_ != Kind::Complex; }
    // bool, int or bigint: an exact integer.
    bool is_integer() const { return kind_ == Kind::Bool || kind_ == Kind::Int || kind_ == Kind::BigInt; }
    // bool or int: an integer held inline.
    bool is_small_integer() const { return kind_ == Kind::Bool || kind_ == Kind::Int; }

    // Payload accessors; the kind must match (asserted in debug builds).
    bool bool_value() const { assert(kind_ == Kind::Bool); return b_; }
    int64_t int_value() const { assert(kind_ == Kind::Int); return i_; }
    // bool or int as a 64-bit integer.
    int64_t small_int() const { assert(is_small_integer()); return kind_ == Kind::Bool ? (b_ ? 1 : 0) : i_; }
    double float_value() const { assert(kind_ == Kind::Float); return f_; }
    double real() const { assert(kind_ == Kind::Complex); return c_[0]; }
    double imag() const { assert(kind_ == Kind::Complex); return c_[1]; }
    const mpz_class& bigint() const;
    const mpq_class& fraction() const;
    const std::string& text() const;  // Str
    std::vector<PyValue>& list_items() const;
    const std::vector<PyValue>& tuple_items() const;
    const std::vector<std::pair<PyValue, PyValue>>& dict_items() const;
    const std::vector<PyValue>& set_items() const;
    DictObj& dict_obj() const;  // the payload, for lookups and changes
    SetObj& set_obj() const;
    PyCallable& callable() const;
    // Elements of a list or tuple (the caller checked the kind).
    const std::vector<PyValue>& seq_items() const;

    Obj* obj() const { assert(is_shared()); return o_; }
    template <class T>
    T& payload() const { return *static_cast<T*>(obj()); }
    // Both values hold the same shared payload.
    bool shares_payload(const PyValue& o) const { return kind_ == o.kind_ && is_shared() && o_ == o.o_; }

private:
    static PyValue from_u64(uint64_t u);
    void retain() noexcept {
        if (is_shared()) ++o_->holders;
    }
// GCC 12 cannot see that o_ is only read when the tag says a payload is
// shared, and warns about the inline kinds; the tag test makes it safe.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wfree-nonheap-object"
    void release() noexcept {
        if (is_shared() && --o_->holders == 0) delete o_;
    }
#pragma GCC diagnostic pop

    Kind kind_;
    union {
        bool b_;
        int64_t i_;
        double f_;
        double c_[2];
        Obj* o_;
        struct { uint64_t w0, w1; } words_;  // the raw payload, for copies
    };
};

// ---- shared payloads ----

struct BigIntObj final : Obj {
    mpz_class v;
};
struct FractionObj final : Obj {
    mpq_class v;
};
struct StrObj final : Obj {
    std::string s;
    // Character count, computed on first use (texts are immutable).
    size_t chars() const;
    mutable int64_t cached_chars = -1;
};
struct ListObj final : Obj {
    std::vector<PyValue> items;
};
struct TupleObj final : Obj {
    std::vector<PyValue> items;
};
// A dict's pairs and a set's members are read freely but changed only through
// these members, which keep the lookup table (member_index.hpp) in step.
// find() answers what a scan in storage order with py_eq would answer.
class MemberIndex;
struct DictObj final : Obj {
    using Pairs = std::vector<std::pair<PyValue, PyValue>>;
    DictObj();
    explicit DictObj(Pairs pairs);  // keys already pairwise unequal
    ~DictObj() override;
    const Pairs& items() const { return pairs_; }
    // The position of the first key equal to `key`, from `from` on.
    std::optional<size_t> find(const PyValue& key, size_t from = 0);
    // Values may change in place; keys never do.
    PyValue& value_at(size_t i) { return pairs_[i].second; }
    // A key that no stored key equals.
    void append(PyValue key, PyValue value);
    // Removes the pair at i and hands it back (the caller releases it).
    std::pair<PyValue, PyValue> take(size_t i);
    // New contents, keys pairwise unequal; the old ones are handed back.
    Pairs replace(Pairs pairs);

private:
    Pairs pairs_;
    std::unique_ptr<MemberIndex> index_;  // made on the first lookup of a large dict
};
struct SetObj final : Obj {
    using Members = std::vector<PyValue>;
    SetObj();
    explicit SetObj(Members members);  // already pairwise unequal
    ~SetObj() override;
    const Members& items() const { return members_; }
    // The position of the first member equal to x.
    std::optional<size_t> find(const PyValue& x);
    // Appends x unless a member equals it; true when appended.
    bool add(PyValue x);
    // Room for n members, so that n adds allocate once.
    void reserve(size_t n);
    // Removes the member at i and hands it back.
    PyValue take(size_t i);
    Members replace(Members members);  // pairwise unequal; the old ones handed back

private:
    Members members_;
    std::unique_ptr<MemberIndex> index_;
};

// ---- constructors ----

PyValue py_list_from_vec(std::vector<PyValue> items);
PyValue py_tuple_from_vec(std::vector<PyValue> items);
// Keys must already be pairwise unequal.
PyValue py_dict_from_vec(std::vector<std::pair<PyValue, PyValue>> items);
// Members must already be pairwise unequal.
PyValue py_set_from_vec(std::vector<PyValue> items);
PyValue py_list_from_floats(std::span<const double> xs);
// The rational must be canonical (lowest terms, positive denominator).
PyValue py_fraction_from_ratio(mpq_class q);
PyValue py_int_from_bigint(mpz_class z);
// As py_int_from_bigint; refuses a magnitude longer than MAX_INT_BITS bits
// with Unsupported "an integer beyond 64 bits".
PyValueResult py_int_from_bigint_capped(mpz_class z);
PyValue py_int_sub_wide(int64_t a, int64_t b);
// A finite double with no fractional part, exactly.
PyValue py_int_from_float(double x);
std::vector<PyValue> py_clone_values(std::span<const PyValue> xs);
void py_extend_clones(std::vector<PyValue>& into, std::span<const PyValue> xs);
PyValue make_str(std::string s);

// ---- truth and conversions ----

bool py_truthy(const PyValue& v);

// bool, int, bigint (Overflow beyond the double range), float, Fraction (nearest;
// infinite when out of range), Expr (numeric value), mpf; else Type "a number is required".
PyResult<double> py_to_f64(const PyValue& v);
// bool or int; a bigint is Unsupported "an integer beyond 64 bits", anything else
// Type "an integer is required" (floats are not truncated).
PyResult<int64_t> py_to_i64(const PyValue& v);
PyResult<std::string> py_to_str(const PyValue& v);
std::optional<mpz_class> py_to_bigint(const PyValue& v);
std::optional<mpq_class> py_to_ratio(const PyValue& v);
std::optional<std::pair<double, double>> py_as_complex(const PyValue& v);
std::optional<std::pair<int64_t, int64_t>> py_int_pair(const PyValue& a, const PyValue& b);
PyResult<std::optional<int64_t>> py_third_int_arg(std::span<const PyValue> args);

std::optional<std::pair<std::pair<double, double>, std::pair<double, double>>> py_complex_pair(const PyValue& a,
                                                                                               const PyValue& b);
std::optional<std::pair<mpq_class, mpq_class>> py_ratio_pair(const PyValue& a, const PyValue& b);
std::optional<std::pair<PyValue, PyValue>> py_fraction_float_pair(const PyValue& a, const PyValue& b);

// The nearest double of n/d (d > 0), ties to even, subnormals included; an
// infinity when out of range.
double py_ratio_to_f64(const mpz_class& n, const mpz_class& d);
double py_bigint_to_f64_nearest(const mpz_class& z);  // infinity when out of range
// Bit length of |z| (0 for zero).
uint64_t py_bit_length(const mpz_class& z);

}  // namespace wy
