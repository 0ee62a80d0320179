// Test driver for symbolic expressions: one request per input line, one result
// line per request.
//
//   {"call": "sympy.diff", "args": [{"expr": "x**3"}, "x", 2]}    ->  Expr 6*x
//   {"call": ".degree", "args": [{"call": "sympy.Poly", "args": [{"expr": "x**2 + 1"}, "x"]}]}  ->  int 2
//   {"call": "symparse_expression", "args": ["foo", ["x", "y"]]}
//       ->  error Value: unknown name 'foo' (this capability uses x, y)
//
// "call" names what runs: "sympy.NAME" a symbolic module function, ".NAME" the
// method NAME of the first argument, "+" "-" "*" "/" "**" the runtime's
// operators, "symparse_read" / "symparse_formula" / "symparse_expression" a
// reader (text, list of names), "model:routine" a registry routine,
// "series_limit_at_infinity" the limit of an expression as a variable grows
// (its value, or the str Unbounded or Oscillating; where the engine stops, an
// Unsupported error with its reason), "sym_taylor_coeffs" the Taylor
// coefficients of an expression (expression, variable, point, order; a list of
// floats, or a Value error naming the reason there is no expansion),
// "working_precision" the thread's working precision in bits, after setting it
// from its arguments when given (an amount of bits, or a keyword and an amount:
// "workdps" 30 for 30 decimal digits), so that requests can check that the
// routines leave it as they found it.
// Arguments are JSON values: null, booleans, strings, lists, integers of any
// size and floats as written; an object is a nested request or one of
//   {"expr": text}               S(text): an expression in x, y, z, t
//   {"expr": text, "vars": [..]}  the same text read over other names
//   {"fraction": "p/q"}, {"float": "inf" | "-inf" | "nan"}, {"tuple": [..]},
//   {"dict": [[key, value], ..]}
// A result prints as its type name and repr, a failure as "error" with its
// kind and message.
#include <cmath>
#include <iostream>
#include <limits>
#include <string>

#include "handwritten/registry.hpp"
#include "input/records.hpp"
#include "json/json.hpp"
#include "py/fraction.hpp"
#include "py/iter.hpp"
#include "py/methods.hpp"
#include "py/ops.hpp"
#include "py/text.hpp"
#include "pylimit/series.hpp"
#include "pympf/precision.hpp"
#include "pysym/pysym.hpp"
#include "sym/taylor.hpp"
#include "symparse/readers.hpp"

namespace {

using namespace wy;

PyValueResult evaluate(const JsonValue& request);

PyResult<std::vector<PyValue>> values_of(const JsonValue& list);

PyValueResult number_value(const std::string& text) {
    if (text.find_first_of(".eE") == std::string::npos) {
        mpz_class z;
        if (z.set_str(text, 10) == 0) return py_int_from_bigint(std::move(z));
    }
    auto x = py_parse_float(text);
    if (!x) return value_error("not a number: " + text);
    return PyValue(*x);
}

PyResult<VariableNames> names_of(const JsonValue* list) {
    VariableNames names;
    if (!list) return names;
    for (const JsonValue& n : list->items()) {
        if (!n.is_string()) return value_error("variable names are strings");
        names.push_back(n.as_string());
    }
    return names;
}

PyValueResult object_value(const JsonValue& v) {
    if (v.find("call")) return evaluate(v);
    if (const JsonValue* e = v.find("expr")) {
        if (const JsonValue* vars = v.find("vars"))
            return sym_expr_to_value(TRY(symparse_expression(e->as_string(), TRY(names_of(vars)))));
        return sym_module_call("S", std::vector<PyValue>{PyValue(e->as_string())});
    }
    if (const JsonValue* f = v.find("fraction")) return py_fraction_from_ratio(TRY(pyfrac_parse_decimal(f->as_string())));
    if (const JsonValue* f = v.find("float")) {
        const std::string& s = f->as_string();
        double inf = std::numeric_limits<double>::infinity();
        return PyValue(s == "inf" ? inf : s == "-inf" ? -inf : std::numeric_limits<double>::quiet_NaN());
    }
    if (const JsonValue* t = v.find("tuple")) return py_tuple_from_vec(TRY(values_of(*t)));
    if (const JsonValue* d = v.find("dict")) {
        std::vector<std::pair<PyValue, PyValue>> items;
        for (const JsonValue& pair : d->items()) {
            std::vector<PyValue> kv = TRY(values_of(pair));
            if (kv.size() != 2) return value_error("a dict entry is a [key, value] pair");
            items.emplace_back(kv[0], kv[1]);
        }
        return py_dict_from_vec(std::move(items));
    }
    return value_error("unknown argument object " + json_write(v));
}

PyValueResult value_of(const JsonValue& v) {
    switch (v.type()) {
        case JsonValue::Type::Null: return PyValue();
        case JsonValue::Type::Bool: return PyValue(v.as_bool());
        case JsonValue::Type::Number: return number_value(v.number_text());
        case JsonValue::Type::String: return PyValue(v.as_string());
        case JsonValue::Type::Array: return py_list_from_vec(TRY(values_of(v)));
        case JsonValue::Type::Object: return object_value(v);
    }
    return PyValue();
}

PyResult<std::vector<PyValue>> values_of(const JsonValue& list) {
    std::vector<PyValue> out;
    for (const JsonValue& item : list.items()) out.push_back(TRY(value_of(item)));
    return out;
}

PyValueResult reader(const std::string& name, std::span<const PyValue> args) {
    if (args.empty() || !args[0].is(Kind::Str)) return value_error(name + " reads a text");
    VariableNames names;
    if (args.size() > 1)
        for (const PyValue& n : TRY(py_iter_items(args[1]))) names.push_back(TRY(py_to_str(n)));
    const std::string& text = args[0].text();
    if (name == "symparse_read") return sym_expr_to_value(TRY(symparse_read(text, names)));
    if (name == "symparse_formula") return sym_expr_to_value(TRY(symparse_formula(text, names)));
    return sym_expr_to_value(TRY(symparse_expression(text, names)));
}

PyValueResult limit_at_infinity(std::span<const PyValue> args) {
    if (args.size() != 2) return value_error("a limit takes an expression and its variable");
    ExprRef e = TRY(sym_value_to_expr(args[0]));
    std::string var = TRY(sym_variable_name(args[1]));
    Modelled<LimitAtInfinity> l = series_limit_at_infinity(e, var);
    if (!l.ok()) return unsupported(not_modelled_text(l.error()));
    switch (l.value().kind) {
        case LimitKind::Value: return sym_expr_to_value(l.value().value);
        case LimitKind::Unbounded: return PyValue("Unbounded");
        case LimitKind::Oscillating: return PyValue("Oscillating");
    }
    return PyValue();
}

// The reasons a Taylor expansion fails, by name.
std::string_view failure_name(EvalFailure f) {
    switch (f) {
        case EvalFailure::ZeroDivision: return "ZeroDivision";
        case EvalFailure::Overflow: return "Overflow";
        case EvalFailure::Value: return "Value";
        case EvalFailure::NotReal: return "NotReal";
    }
    return "Value";
}

// Orders beyond this cost time and memory for no test's benefit.
constexpr int64_t kMaxTaylorOrder = 1000;

PyValueResult taylor_coeffs(std::span<const PyValue> args) {
    if (args.size() != 4) return value_error("a Taylor expansion takes an expression, its variable, a point and an order");
    ExprRef e = TRY(sym_value_to_expr(args[0]));
    std::string var = TRY(sym_variable_name(args[1]));
    double x0 = TRY(py_to_f64(args[2]));
    int64_t n = TRY(py_to_i64(args[3]));
    if (n < 0 || n > kMaxTaylorOrder) return value_error("a Taylor order from 0 to " + std::to_string(kMaxTaylorOrder));
    EvalResult<std::vector<double>> c = sym_taylor_coeffs(*e, var, x0, static_cast<size_t>(n));
    if (!c.ok()) return value_error("no Taylor expansion: " + std::string(failure_name(c.error())));
    std::vector<PyValue> out;
    for (double x : c.value()) out.emplace_back(x);
    return py_list_from_vec(std::move(out));
}

// No argument reads the precision; one sets it in bits, two by a keyword
// ("workdps", "workprec", "extradps", ...) and an amount.
PyValueResult precision(std::span<const PyValue> args) {
    if (args.size() == 1) TRY(mpf_set_precision_by_keyword("workprec", args[0]));
    if (args.size() == 2) {
        std::string keyword = TRY(py_to_str(args[0]));
        TRY(mpf_set_precision_by_keyword(keyword, args[1]));
    }
    if (args.size() > 2) return value_error("the working precision takes an amount, or a keyword and an amount");
    return PyValue(working_precision());
}

bool is_operator(const std::string& name) {
    return name == "+" || name == "-" || name == "*" || name == "/" || name == "**";
}

PyValueResult evaluate(const JsonValue& request) {
    const JsonValue* call = request.find("call");
    if (!call || !call->is_string()) return value_error("a request names its \"call\"");
    const std::string& name = call->as_string();
    std::vector<PyValue> args;
    if (const JsonValue* a = request.find("args")) args = TRY(values_of(*a));
    if (name.starts_with("sympy.")) return sym_module_call(std::string_view(name).substr(6), args);
    if (name.starts_with(".")) {
        if (args.empty()) return value_error("a method call needs its receiver");
        return py_call_method(args[0], std::string_view(name).substr(1), std::span<const PyValue>(args).subspan(1));
    }
    if (name == "symparse_read" || name == "symparse_formula" || name == "symparse_expression") return reader(name, args);
    if (name.find(':') != std::string::npos) return hw_call(name, args);
    if (name == "series_limit_at_infinity") return limit_at_infinity(args);
    if (name == "sym_taylor_coeffs") return taylor_coeffs(args);
    if (name == "working_precision") return precision(args);
    if (!is_operator(name)) return value_error("unknown call " + name);
    if (args.size() != 2) return value_error("an operator takes two arguments");
    if (name == "+") return py_add(args[0], args[1]);
    if (name == "-") return py_sub(args[0], args[1]);
    if (name == "*") return py_mul(args[0], args[1]);
    if (name == "/") return py_truediv(args[0], args[1]);
    return py_pow(args[0], args[1]);
}

std::string result_text(const PyValueResult& r) {
    if (!r.ok()) {
        const PyError& e = r.error();
        std::string out = "error " + std::string(error_kind_name(e.kind));
        if (e.has_message()) out += ": " + e.message;
        return out;
    }
    return std::string(py_type_name(r.value().kind())) + " " + py_repr(r.value());
}

}  // namespace

int main() {
    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.empty()) continue;
        JsonParseResult parsed = json_parse(line);
        if (!parsed.ok())
            std::cout << "error request: " << parsed.error.describe();
        else
            std::cout << result_text(evaluate(*parsed.value));
        std::cout << '\n' << std::flush;
    }
    return 0;
}
