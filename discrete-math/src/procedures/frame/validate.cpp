/*
 * Turns loosely typed input into whole numbers held as PyValue, or into an error that carries the
 * input's name. The scalar check first converts by kind and then applies the bounds to the
 * converted value. The list check reduces text or another iterable to a list of items, passes each
 * one through the scalar check, and tests the number of entries last.
 */
#include "procedures/frame/validate.hpp"

#include <cmath>
#include <string>

#include "procedures/frame/prelude.hpp"
#include "py/re/regex.hpp"

namespace wy::dm {

namespace {

PyError not_whole(std::string_view name) { return value_error(std::string(name) + " must be a whole number"); }

}  // namespace

PyValueResult require_int(const PyValue& value, std::string_view name, const PyValue& lo, const PyValue& hi) {
    PyValue v = value;
    if (v.is(Kind::Bool)) return not_whole(name);
    if (v.is(Kind::Float)) {
        double x = v.float_value();
        // Infinity equals its own truncation, so the finiteness test is what stops it; 7.0 goes on
        // as 7, while 7.5 is refused.
        if (!std::isfinite(x) || x != std::trunc(x)) return not_whole(name);
        v = py_int_from_float(x);
    } else if (!v.is(Kind::Int) && !v.is(Kind::BigInt)) {
        // Anything else is read from its text, as int(str(value).strip()) would.
        PyValue text = TRY(method(PyValue(py_str(v)), "strip"));
        auto parsed = py_int(text);
        if (!parsed.ok()) {
            // Only a Value error is reworded to name the input; an error of another kind is passed
            // on unchanged.
            if (parsed.error().kind == ErrorKind::Value) return not_whole(name);
            return std::move(parsed).error();
        }
        v = std::move(parsed).value();
    }
    if (!lo.is_none() && TRY(v < lo))
        return value_error(std::string(name) + " must be at least " + py_str(lo));
    if (!hi.is_none() && TRY(abs_of(v) > hi))
        return value_error(std::string(name) + " must be at most " + py_str(hi) + " in size");
    return v;
}

PyValueResult require_int_list(const PyValue& value, std::string_view name, const PyValue& lo, const PyValue& hi,
                               const PyValue& min_count, const PyValue& max_count) {
    PyValue v = value;
    if (v.is(Kind::Str)) {
        // "[3, 3; 2  2,2]": brackets and blanks around, any run of commas,
        // white space and semicolons between.
        PyValue inner = TRY(method(v, "strip", {PyValue("[] ")}));
        PyValue pieces = TRY(pyre_builtin_compile("split", PyValue("[,\\s;]+"), std::vector<PyValue>{inner}, 0));
        std::vector<PyValue> kept;
        // Separators at either end leave empty pieces, so ",3," keeps just "3", and "[]" yields no
        // entries, leaving min_count to decide.
        for (const PyValue& p : pieces.list_items())
            if (py_truthy(p)) kept.push_back(p);
        v = py_list_from_vec(std::move(kept));
    }
    std::vector<PyValue> items = v.is(Kind::List) ? v.list_items() : TRY(py_iter_items(v));
    std::vector<PyValue> out;
    out.reserve(items.size());
    // The first bad entry ends the call, so it is reported ahead of a wrong count.
    for (const PyValue& x : items) out.push_back(TRY(require_int(x, name, lo, hi)));
    PyValue count(static_cast<int64_t>(out.size()));
    // Unlike max_count, min_count has no None test, so callers pass a number, 0 for no minimum.
    if (TRY(count < min_count))
        return value_error(std::string(name) + " needs at least " + py_str(min_count) +
                           (py_str(min_count) == "1" ? " entry" : " entries"));
    if (!max_count.is_none() && TRY(count > max_count))
        return value_error(std::string(name) + " allows at most " + py_str(max_count) + " entries");
    return py_list_from_vec(std::move(out));
}

}  // namespace wy::dm
