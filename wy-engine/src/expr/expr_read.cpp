// The JSON form of relation expressions: the first present key of "n", "k",
// "q", "c", "s", "+", "*", "^" and "f" with "a" decides the node.
#include <cmath>

#include "expr/rel_expr.hpp"
#include "num/number_text.hpp"
#include "units/decimal_literal.hpp"

namespace wy {

namespace {

// Builds RelExpr trees from parsed JSON, children before parents. expr_read picks the node's form
// from the keys present, read_list calls it again for each array element, and the RelExpr
// factories move the finished children into their node. Calls go through read_call, which resolves
// the function name and checks a LambertW branch before it reads the arguments. The first failure
// ends the whole read, so no partial tree is returned.
struct FunctionName {
    std::string_view name;
    RelFuncKind kind;
};

// LambertWLower has no name of its own here; read_call selects it from the branch argument of
// "LambertW".
constexpr FunctionName kFunctions[] = {
    {"sin", RelFuncKind::Sin},     {"cos", RelFuncKind::Cos},     {"tan", RelFuncKind::Tan},
    {"asin", RelFuncKind::Asin},   {"acos", RelFuncKind::Acos},   {"atan", RelFuncKind::Atan},
    {"exp", RelFuncKind::Exp},     {"expm1", RelFuncKind::Expm1}, {"log", RelFuncKind::Log},
    {"log1p", RelFuncKind::Log1p}, {"Abs", RelFuncKind::Abs},     {"sinh", RelFuncKind::Sinh},
    {"cosh", RelFuncKind::Cosh},   {"tanh", RelFuncKind::Tanh},   {"LambertW", RelFuncKind::LambertW},
};

PyError bad(std::string message) { return other_error(std::move(message)); }

// A JSON number's value when it is finite.
std::optional<double> finite_number(const JsonValue& j) {
    if (!j.is_number()) return std::nullopt;
    auto v = decimal_literal_value(j.number_text());
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

// The two elements of a "q" or "c" array, each replaced by `fallback` when it is
// not a finite number.
std::optional<std::pair<double, double>> number_pair(const JsonValue& j, double first_fallback, double second_fallback) {
    // Callers check that the value is an array before coming here. Elements after the second are
    // ignored, and a short array is the only failure: with the quotient's fallbacks 0 and 1, ["x",
    // 3] reads as 0/3 and [2, "x"] as 2/1.
    if (j.items().size() < 2) return std::nullopt;
    return std::pair{finite_number(j.items()[0]).value_or(first_fallback),
                     finite_number(j.items()[1]).value_or(second_fallback)};
}

PyResult<std::vector<RelExpr>> read_list(const JsonValue& j) {
    if (!j.is_array()) return bad("bad list");
    std::vector<RelExpr> out;
    out.reserve(j.items().size());
    for (const JsonValue& item : j.items()) out.push_back(TRY(expr_read(item)));
    return out;
}

// The branch number in plain decimal, fewest digits, no exponent: "1", "0.5", "-2".
std::string plain_decimal(double v) {
    // The layout below needs a digit string and a decimal exponent, so non-finite values and zero
    // are answered first.
    if (!std::isfinite(v)) return num_float_repr(v);
    if (v == 0) return "0";
    ShortestDigits d = num_shortest_digits(v);
    std::string out = v < 0 ? "-" : "";
    int k = static_cast<int>(d.digits.size());
    // The exponent is the decimal place of the first digit. For 0.05 the digits are "5" and the
    // exponent is -2, so one zero goes between the point and the digit.
    if (d.exponent < 0) {
        out += "0.";
        out.append(static_cast<size_t>(-d.exponent - 1), '0');
        out += d.digits;
    } else if (d.exponent + 1 < k) {
        // The point falls inside the digits: 12.5 has digits "125" and exponent 1, so it splits
        // after two digits.
        out += d.digits.substr(0, d.exponent + 1) + "." + d.digits.substr(d.exponent + 1);
    } else {
        out += d.digits;
        // Whole numbers are padded up to the units place: 300 has digits "3" and exponent 2, which
        // adds two zeros.
        out.append(static_cast<size_t>(d.exponent + 1 - k), '0');
    }
    return out;
}

PyResult<RelExpr> read_call(const JsonValue& f, const JsonValue& a) {
    // A name that is not a string becomes empty, matches no table entry and is refused as an
    // unsupported function.
    std::string name = f.is_string() ? f.as_string() : std::string();
    const FunctionName* found = nullptr;
    for (const FunctionName& fn : kFunctions)
        if (fn.name == name) found = &fn;
    if (!found) return bad("unsupported function " + name);

    RelFuncKind kind = found->kind;
    if (kind == RelFuncKind::LambertW) {
        if (!a.is_array() || a.items().empty() || a.items().size() > 2) return bad("bad LambertW arguments");
        if (a.items().size() == 2) {
            // The branch must be a literal {"n": ...} node, since it decides the function kind at
            // read time and cannot depend on a symbol.
            const JsonValue* n = a.items()[1].find("n");
            if (!n || !n->is_number()) return bad("bad LambertW branch");
            // The NAN fallback equals neither -1 nor 0, so an unreadable number is refused as an
            // unsupported branch instead of passing for the principal one.
            double branch = decimal_literal_value(n->number_text()).value_or(NAN);
            if (branch == -1) {
                kind = RelFuncKind::LambertWLower;
            } else if (branch != 0) {
                return bad("unsupported LambertW branch " + plain_decimal(branch));
            }
        }
    }
    // The branch argument is read along with the rest and stays in the call's items; evaluation
    // looks at the first item only.
    std::vector<RelExpr> args = TRY(read_list(a));
    // eval_call takes items[0] without a size check, so this test is what keeps that access valid.
    if (args.empty()) return bad("a function call needs an argument");
    return RelExpr::call(kind, std::move(args));
}

}  // namespace

RelExpr RelExpr::number(double v) {
    RelExpr e;
    e.form = Form::Number;
    e.a = v;
    return e;
}
RelExpr RelExpr::quotient(double p, double q) {
    RelExpr e;
    e.form = Form::Quotient;
    e.a = p;
    e.b = q;
    return e;
}
RelExpr RelExpr::complex(double re, double im) {
    RelExpr e;
    e.form = Form::Complex;
    e.a = re;
    e.b = im;
    return e;
}
RelExpr RelExpr::symbol(std::string name) {
    RelExpr e;
    e.form = Form::Symbol;
    e.name = std::move(name);
    return e;
}
RelExpr RelExpr::sum(std::vector<RelExpr> terms) {
    RelExpr e;
    e.form = Form::Sum;
    e.items = std::move(terms);
    return e;
}
RelExpr RelExpr::product(std::vector<RelExpr> factors) {
    RelExpr e;
    e.form = Form::Product;
    e.items = std::move(factors);
    return e;
}
RelExpr RelExpr::power(RelExpr base, RelExpr exponent) {
    RelExpr e;
    e.form = Form::Power;
    // The order matters: base() reads item 0 and exponent() reads item 1.
    e.items.push_back(std::move(base));
    e.items.push_back(std::move(exponent));
    return e;
}
RelExpr RelExpr::call(RelFuncKind kind, std::vector<RelExpr> args) {
    RelExpr e;
    e.form = Form::Call;
    e.func = kind;
    e.items = std::move(args);
    return e;
}

PyResult<RelExpr> expr_read(const JsonValue& json) {
    if (!json.is_object()) return bad("an expression node must be an object");
    if (const JsonValue* n = json.find("n")) {
        auto v = finite_number(*n);
        if (!v) return bad("bad number");
        return RelExpr::number(*v);
    }
    // A "k" that is not a string, like a "q" that is not an array, does not fail here but lets the
    // later keys decide. A malformed "n", "c" or "s" fails at once.
    if (const JsonValue* k = json.find("k"); k && k->is_string()) {
        if (k->as_string() == "e") return RelExpr::number(2.718281828459045);
        if (k->as_string() == "pi") return RelExpr::number(3.141592653589793);
        return bad("unknown constant " + k->as_string());
    }
    if (const JsonValue* q = json.find("q"); q && q->is_array()) {
        auto pq = number_pair(*q, 0, 1);
        if (!pq) return bad("bad quotient");
        return RelExpr::quotient(pq->first, pq->second);
    }
    if (const JsonValue* c = json.find("c")) {
        auto parts = c->is_array() ? number_pair(*c, 0, 0) : std::nullopt;
        if (!parts) return bad("bad complex");
        return RelExpr::complex(parts->first, parts->second);
    }
    if (const JsonValue* s = json.find("s")) {
        if (!s->is_string()) return bad("bad symbol");
        return RelExpr::symbol(s->as_string());
    }
    if (const JsonValue* sum = json.find("+")) return RelExpr::sum(TRY(read_list(*sum)));
    if (const JsonValue* product = json.find("*")) return RelExpr::product(TRY(read_list(*product)));
    if (const JsonValue* power = json.find("^")) {
        std::vector<RelExpr> items = TRY(read_list(*power));
        // base() and exponent() index without checks, so a Power node must never be built from
        // fewer than two items.
        if (items.size() < 2) return bad("bad power");
        // Only the last two elements take part: [a, b, c] is b ** c.
        size_t n = items.size();
        return RelExpr::power(std::move(items[n - 2]), std::move(items[n - 1]));
    }
    const JsonValue* f = json.find("f");
    const JsonValue* a = json.find("a");
    if (f && a) return read_call(*f, *a);
    return bad("unknown expression node");
}

}  // namespace wy
