// Random expression trees (tests/sym/data/oracle_cases.jsonl, made offline by
// make_oracle_cases.py) built with the normalising constructors and checked
// against SymPy's stored answers: the expansion of polynomial trees, term by
// term, and the numeric value of real-valued trees at a point.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "expr_builder.hpp"
#include "json/json.hpp"
#include "sym/eval.hpp"

namespace wy::test {
namespace {

// Rebuilds stored expression trees and compares the results with stored answers. A tree is a JSON
// array holding a head and then its operands, and build works through it from the leaves up, so
// the constructors normalise at each level. An expand case compares the expanded tree with a
// polynomial made from the stored terms; other cases are evaluated at the stored point and
// compared within a tolerance.
Ex build(const JsonValue& t) {
    const std::string& head = t.items()[0].as_string();
    auto arg = [&](size_t i) { return build(t.items()[i]); };
    if (head == "num") {
        mpq_class r(t.items()[1].as_string());
        // GMP does not reduce a fraction read from text, and its arithmetic and comparisons need
        // lowest terms: 2/4 must become 1/2.
        r.canonicalize();
        return sym_number(r);
    }
    if (head == "sym") return sym(t.items()[1].as_string().c_str());
    if (head == "pi") return pi();
    if (head == "E") return E();
    if (head == "neg") return -arg(1);
    if (head == "sqrt") return root(arg(1));
    if (auto k = sym_func_from_name(head)) return fn(*k, arg(1));
    if (head == "+") return arg(1) + arg(2);
    if (head == "-") return arg(1) - arg(2);
    if (head == "*") return arg(1) * arg(2);
    if (head == "/") return arg(1) / arg(2);
    // A head not matched above ends up here as a power, so a new kind of node needs its own branch
    // before this line.
    return power(arg(1), arg(2));
}

// The oracle's polynomial: sum of coefficient * x**i * y**j * z**k.
Ex polynomial(const JsonValue& terms) {
    static const char* names[] = {"x", "y", "z"};
    std::vector<ExprRef> sum;
    for (const JsonValue& term : terms.items()) {
        mpq_class c(term.items()[0].as_string());
        c.canonicalize();
        std::vector<ExprRef> product{sym_number(c)};
        // An exponent of 0 makes the factor 1, which drops out: coefficient 3 with exponents 2, 0,
        // 1 gives 3*x**2*z.
        for (size_t v = 0; v < 3; ++v)
            product.push_back(sym_pow(sym_symbol(names[v]), sym_integer(std::stol(term.items()[1].items()[v].number_text()))));
        sum.push_back(sym_mul(std::move(product)));
    }
    return sym_add(std::move(sum));
}

std::vector<JsonValue> cases() {
    // If the file can't be opened, the loop reads nothing and the list stays empty, which the
    // count in the test then catches.
    std::ifstream in(std::filesystem::path(WY_TEST_DATA_DIR).parent_path() / "sym" / "data" / "oracle_cases.jsonl");
    std::vector<JsonValue> out;
    for (std::string line; std::getline(in, line);) out.push_back(*json_parse(line).value);
    return out;
}

TEST(Oracle, AgreesWithSymPy) {
    std::vector<JsonValue> all = cases();
    ASSERT_EQ(all.size(), 600u);
    for (const JsonValue& c : all) {
        Ex e = build(*c.find("tree"));
        std::string tree = json_write(*c.find("tree"));
        if (c.find("kind")->as_string() == "expand") {
            Ex expected = polynomial(*c.find("terms"));
            Ex expanded = sym_expand(e.e);
            // Compares structure, not text or value, so both sides must reach the same canonical
            // form.
            EXPECT_TRUE(same(expanded, expected)) << tree << "\n ours:  " << text(expanded) << "\n SymPy: " << text(expected);
            continue;
        }
        const JsonValue& at = *c.find("at");
        SymLookup lookup = [&at](std::string_view name) -> std::optional<double> {
            const JsonValue* v = at.find(name);
            if (!v) return std::nullopt;
            return std::stod(v->number_text());
        };
        double oracle = std::stod(c.find("value")->as_string());
        auto ours = sym_eval_f64_with(*e, lookup);
        // Stops the whole test at the first failure, since ours.value is read next.
        ASSERT_TRUE(ours.ok()) << tree << " is " << text(e);
        // The tolerance is absolute near 0 and relative for large values: about 1e-9 at 0 and 1e-6
        // at 1000.
        EXPECT_NEAR(ours.value, oracle, 1e-9 * (1 + std::fabs(oracle))) << tree << " is " << text(e);
    }
}

}  // namespace
}  // namespace wy::test
