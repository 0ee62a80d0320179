#pragma once
// Errors travel as values. Every runtime operation returns a PyResult<T>: its
// value, or a PyError of one of eight kinds. TRY(e) gives the value of e or
// returns its error from the enclosing function, so a body reads like the maths:
//
//   PyValueResult hypot_sq(const PyValue& a, const PyValue& b) {
//       PyValue a2 = TRY(py_mul(a, a));     // a failure leaves here, as a value
//       return py_add(a2, TRY(py_mul(b, b)));
//   }
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace wy {

// The kinds, in their declared order. Value, Type, Key, Unsupported and Other
// carry a message; ZeroDivision, Overflow and Index never do.
enum class ErrorKind : unsigned char { Value, ZeroDivision, Overflow, Type, Key, Index, Unsupported, Other };

struct PyError {
    ErrorKind kind = ErrorKind::Other;
    std::string message;

    bool has_message() const;
    friend bool operator==(const PyError&, const PyError&) = default;
};

std::string_view error_kind_name(ErrorKind k);

// "Value(\"x\\\"y\")", "Index": the kind's name and, for kinds with a message,
// the message quoted as a debug string.
std::string py_error_debug_fmt(const PyError& e);
void py_error_debug_fmt(const PyError& e, std::string& sink);

inline PyError value_error(std::string m) { return {ErrorKind::Value, std::move(m)}; }
inline PyError type_error(std::string m) { return {ErrorKind::Type, std::move(m)}; }
inline PyError key_error(std::string m) { return {ErrorKind::Key, std::move(m)}; }
inline PyError unsupported(std::string m) { return {ErrorKind::Unsupported, std::move(m)}; }
inline PyError other_error(std::string m) { return {ErrorKind::Other, std::move(m)}; }
inline PyError zero_division() { return {ErrorKind::ZeroDivision, {}}; }
inline PyError overflow_error() { return {ErrorKind::Overflow, {}}; }
inline PyError index_error() { return {ErrorKind::Index, {}}; }
// A fault of the engine itself (never the user's input): shown to the user only as
// the fixed defect message, its text is for the diagnostic trace.
inline PyError internal_defect(std::string what) { return {ErrorKind::Other, "internal defect: " + std::move(what)}; }

// "unsupported operand for {}" with the operator's text ("+", "unary -", "**").
PyError unsupported_operand(std::string_view op);

template <class T>
class [[nodiscard]] PyResult {
public:
    using value_type = T;

    PyResult(T v) : v_(std::in_place_index<0>, std::move(v)) {}
    PyResult(PyError e) : v_(std::in_place_index<1>, std::move(e)) {}
    // Anything T can be made from (PyResult<PyValue> from an int, a text, ...).
    template <class U>
        requires(!std::is_same_v<std::remove_cvref_t<U>, T> && !std::is_same_v<std::remove_cvref_t<U>, PyError> &&
                 !std::is_same_v<std::remove_cvref_t<U>, PyResult> && std::is_constructible_v<T, U>)
    PyResult(U&& u) : v_(std::in_place_index<0>, T(std::forward<U>(u))) {}

    bool ok() const { return v_.index() == 0; }

    T& value() & { return std::get<0>(v_); }
    const T& value() const& { return std::get<0>(v_); }
    T value() && { return std::move(std::get<0>(v_)); }

    const PyError& error() const& { return std::get<1>(v_); }
    PyError error() && { return std::move(std::get<1>(v_)); }

    // The value, or `fallback` when this is an error (the error is dropped).
    T value_or(T fallback) const& { return ok() ? value() : std::move(fallback); }

private:
    std::variant<T, PyError> v_;
};

template <>
class [[nodiscard]] PyResult<void> {
public:
    using value_type = void;
    PyResult() = default;
    PyResult(PyError e) : e_(std::move(e)) {}
    bool ok() const { return !e_.has_value(); }
    void value() const {}
    const PyError& error() const& { return *e_; }
    PyError error() && { return std::move(*e_); }

private:
    std::optional<PyError> e_;
};

using PyStatus = PyResult<void>;

}  // namespace wy

// The value of a PyResult expression, or an early return of its error. The
// enclosing function must return something constructible from PyError.
#define TRY(...)                                                    \
    ({                                                              \
        auto&& wy_try_result_ = (__VA_ARGS__);                      \
        if (!wy_try_result_.ok()) return std::move(wy_try_result_).error(); \
        std::move(wy_try_result_).value();                          \
    })
