#pragma once
// Function values. A PyCallable is the object behind a `function` value; the
// procedures' closures are its instances, made with make_function(lambda).
// A recursive inner function reaches itself through a PyRecursiveSelf cell,
// which holds only a weak reference, so the function and its cell never keep
// each other alive.
#include <memory>
#include <span>
#include <utility>

#include "py/value.hpp"

namespace wy {

class PyCallable : public Obj {
public:
    virtual PyValueResult call(std::span<const PyValue> args) = 0;

    // Token that lives exactly as long as this callable; weak references watch it.
    std::weak_ptr<void> liveness() {
        if (!alive_) alive_ = std::make_shared<char>(0);
        return alive_;
    }

private:
    std::shared_ptr<void> alive_;
};

template <class F>
class PyClosure final : public PyCallable {
public:
    explicit PyClosure(F f) : f_(std::move(f)) {}
    PyValueResult call(std::span<const PyValue> args) override { return f_(args); }

private:
    F f_;
};

// A `function` value around a C++ callable taking std::span<const PyValue>.
template <class F>
PyValue make_function(F f) {
    return PyValue(Kind::Function, new PyClosure<F>(std::move(f)));
}

// Calls a `function` value; any other kind is Type "object is not callable".
PyValueResult py_call(const PyValue& callee, std::span<const PyValue> args);
inline PyValueResult py_call(const PyValue& callee, std::initializer_list<PyValue> args) {
    return py_call(callee, std::span<const PyValue>(args.begin(), args.size()));
}

}  // namespace wy
