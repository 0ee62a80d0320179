// Units after numbers, list literals, closeness and exact whole numbers.
#include <gtest/gtest.h>

#include <cmath>

#include "ask/values/literals.hpp"

namespace wy {
namespace {

std::string unit_after(std::string_view text, size_t p) {
    QuestionTokens t = ask_tokenize(text);
    std::optional<UnitAfter> u = ask_read_unit_after(t, t.size(), p);
    return u ? u->unit_text + "/" + std::to_string(u->span) : "none";
}

TEST(UnitAfter, Table) {
    EXPECT_EQ(unit_after("4 m/s", 0), "m/s/3");      // m, then m/ (incomplete), then m/s
    EXPECT_EQ(unit_after("5 kg of sand", 0), "kg/1");  // "of" follows a blank
    EXPECT_EQ(unit_after("9 m / s", 0), "m/1");
    EXPECT_EQ(unit_after("3 s.", 0), "s/1");
    EXPECT_EQ(unit_after("30 °C", 0), "°C/2");
    EXPECT_EQ(unit_after("2 3", 0), "none");
    EXPECT_EQ(unit_after("2 m^2 area", 0), "m^2/3");
    EXPECT_EQ(unit_after("5 apples", 0), "none");
    EXPECT_EQ(unit_after("5 m", 1), "none");            // nothing after the last token
    QuestionTokens t = ask_tokenize("4 m/s");
    EXPECT_EQ(ask_read_unit_after(t, 2, 0)->unit_text, "m");  // only the first `count` tokens are looked at
}

std::string list(std::string_view text) {
    std::optional<JsonValue> v = ask_read_list_literal(text);
    return v ? json_write(*v) : "none";
}

TEST(ListLiteral, Table) {
    const std::pair<const char*, const char*> cases[] = {
        {"(52, 5)", "[52,5]"},
        {"(5)", "[5]"},
        {"()", "[]"},
        {"[1, [2, [3]]]", "[1,[2,[3]]]"},
        {"[1, [2, [3, [4]]]]", "none"},  // a fourth level
        {"[1, 2,]", "[1,2]"},            // lenient: whole numbers as integers
        {"[1 2]", "none"},
        {"[1e3, -2.5, +4]", "[1000.0,-2.5,4]"},  // others as the shortest text of their double
        {"[1,,2]", "none"},
        {"[1-2]", "none"},
        {"[\"a\", 1]", "none"},
        {" [ 1 , 2 ] ", "[1,2]"},
        {"[12345678901234567891, +1]", "[12345678901234567891,1]"},  // exact digits, never rounded
        {"[+96.99999999999999999, 1e-400, -00.5E+3]", "[96.99999999999999999,1e-400,-500.0]"},  // a fraction never becomes whole
        {"[1, 2", "none"},
        {"x", "none"},
        // entries in round brackets, as Python writes tuples; the list itself in square ones
        {"[(0, 1), (1, 2)]", "[[0,1],[1,2]]"},
        {"[(1, 2,), [3, (4, 5)]]", "[[1,2],[3,[4,5]]]"},
        {"[(1, 2], [3, 4)]", "none"},  // a bracket closed by the other kind
        {"[(1, 2), (3, 4]", "none"},

        // Pairs in round brackets inside a list are lists; the outer list and a closing bracket of
        // the other kind are not.
        {"[(0,2),(0,1), (1, 3)]", "[[0,2],[0,1],[1,3]]"},
        {"[(0,2],(0,1)]", "none"},
        {"[(0,2)(0,1)]", "none"},
    };
    for (auto [text, expected] : cases) EXPECT_EQ(list(text), expected) << text;
    std::string many = "[";
    for (int i = 0; i < 2001; ++i) many += (i ? ",1" : "1");
    EXPECT_EQ(list(many + "]"), "none");
    many = "[";
    for (int i = 0; i < 2000; ++i) many += (i ? ",1" : "1");
    EXPECT_NE(list(many + "]"), "none");
}

TEST(ValuesClose, Tolerance) {
    auto n = [](const char* t) { return JsonValue::number(t); };
    EXPECT_TRUE(ask_values_close(n("1"), n("1.0000000001")));
    EXPECT_FALSE(ask_values_close(n("1"), n("1.00001")));
    EXPECT_TRUE(ask_values_close(n("0"), n("1e-310")));
    EXPECT_FALSE(ask_values_close(n("0"), n("1e-300")));
    EXPECT_TRUE(ask_values_close(JsonValue::array({n("1"), n("2")}), JsonValue::array({n("1.0"), n("2")})));
    EXPECT_FALSE(ask_values_close(JsonValue::array({n("1")}), n("1")));
    EXPECT_FALSE(ask_values_close(JsonValue::string("1"), JsonValue::string("1")));
    EXPECT_FALSE(ask_close(INFINITY, INFINITY, 1e-9));
}

TEST(Literals, DoubleExactness) {
    EXPECT_TRUE(ask_double_is_exact("9007199254740992", 9007199254740992.0));
    EXPECT_FALSE(ask_double_is_exact("9007199254740993", 9007199254740992.0));
    EXPECT_TRUE(ask_double_is_exact("0.1", 0.1));  // only integer literals are judged
    EXPECT_EQ(json_write(ask_json_number_from_text("12345678901234567891", 1.2345678901234567e19)), "12345678901234567891");
    EXPECT_EQ(json_write(ask_json_number_from_text("+007", 7)), "7");  // never a float made of a whole number
    // A fraction that a double rounds to a whole number keeps its digits, in JSON's syntax.
    EXPECT_EQ(json_write(ask_json_number_from_text("+096.99999999999999999", 97)), "96.99999999999999999");
    EXPECT_EQ(json_write(ask_json_number_from_text("-.5e-999", -0.0)), "-0.5e-999");
    EXPECT_EQ(json_write(ask_json_number_from_text("1E-400", 0)), "1e-400");
    EXPECT_EQ(json_write(ask_json_number_from_text("2.50", 2.5)), "2.5");  // not whole: the double says it
}

}  // namespace
}  // namespace wy
