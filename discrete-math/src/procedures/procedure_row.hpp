#pragma once
// A capability's procedure, as one row of its topic's table: the key, the
// inputs in declaration order, the body that computes and the check that
// confirms the answer another way (its return type says how it gives its verdict).
//
//   {"pell_equation", {"d"}, body<pell_equation>, check_pell_equation}
//
// Each topic keeps its rows in <topic>/table.cpp; the runner joins the tables.
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include "input/records.hpp"
#include "pack/native_runner.hpp"
#include "procedures/frame/check.hpp"
#include "py/value.hpp"

namespace wy::dm {

// What an absent input becomes: nothing (the input is required) or a default.
enum class Fallback : unsigned char { Required, None, False, Zero };

struct InputSpec {
    constexpr InputSpec(const char* s, Fallback f = Fallback::Required) : symbol(s), fallback(f) {}
    std::string_view symbol;
    Fallback fallback;
};

// A body written with one parameter per input, called with the runner's values.
struct Body {
    PyValueResult (*call)(std::span<const PyValue> args);
    size_t arity;
};

namespace body_detail {

template <class F>
struct Arity;
template <class... A>
struct Arity<PyValueResult (*)(A...)> {
    static constexpr size_t value = sizeof...(A);
};

template <auto F>
PyValueResult call(std::span<const PyValue> a) {
    return [&]<size_t... I>(std::index_sequence<I...>) {
        return F(a[I]...);
    }(std::make_index_sequence<Arity<decltype(F)>::value>{});
}

}  // namespace body_detail

template <auto F>
inline constexpr Body body{&body_detail::call<F>, body_detail::Arity<decltype(F)>::value};

struct ProcedureRow;

// A row that answers a request itself, from the inputs as the engine coerced
// them, instead of the runner's way (each input made a runtime value, then the
// body, then the finishing protocol with the check): the graph capabilities
// read their edges once, natively, for body and check alike. It must answer as
// the runner's way would.
using Run = void (*)(RunOutcome& out, const ProcedureRow& row, const InputMap& inputs);

struct ProcedureRow {
    std::string_view key;
    std::initializer_list<InputSpec> inputs;  // as many as the body has parameters
    Body body;
    Check check;
    Run run = nullptr;
};

}  // namespace wy::dm
