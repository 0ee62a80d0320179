// The values a question writes, each with the marks that belong to it, and
// what applies to a call's value: one grammar over the tokens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ask/tokens.hpp"
#include "ask/values/written_values.hpp"

namespace wy {
namespace {

// Each value as written "=" its value ("?" where it is no number read whole)
// and its marks, then each call with what applies to its value.
std::string show(std::string_view typed) {
    const QuestionTokens t = ask_tokenize(typed);
    const WrittenValues w = ask_written_values(t);
    std::string out;
    for (const WrittenValue& v : w.values) {
        out += (out.empty() ? "" : "; ") + ask_written_text(t, v.first, v.last) + "=" + v.value.value_or("?");
        for (const MarkSpan& m : v.marks) out += " [" + std::string(ask_value_mark_name(m.kind)) + "]";
        if (v.either) out += " or " + *v.either;
        if (v.call) out += " in " + ask_written_text(t, w.calls[*v.call].first, w.calls[*v.call].last);
    }
    for (const WrittenCall& c : w.calls) {
        if (c.applied.empty()) continue;
        out += "; call " + ask_written_text(t, c.first, c.last) + " then";
        for (const MarkSpan& m : c.applied) out += " " + ask_written_text(t, m.first, m.last);
    }
    return out;
}

TEST(WrittenValues, EachValueWithItsMarks) {
    const struct {
        const char* typed;
        const char* values;
    } cases[] = {
        {"a = 6\u00B2 and b = 2^4", "6^2=36 [power]; 2^4=16 [power]"},
        {"Is 2^31 - 1 prime?", "2^31 - 1=2147483647 [power]"},
        {"n = - 5, m = -5", "- 5=-5 [sign]; -5=-5 [sign]"},
        {"5! and 3!! and 4!!!", "5!=120 [factorial]; 3!!=? [factorial]; 4=4"},
        {"the 30th prime, 15% of 1,024", "30th=30 [ordinal suffix]; 15%=0.15 [percent sign]; 1,024=1024 [digit groups]"},
        {"101_2", "101_2=? [subscript]"},
        {"two score and 2 dozen", "two score=40 [multiplier]; 2 dozen=24 [multiplier]"},
        {"1.000 and 1.5", "1.000=? [decimal point] or 1000; 1.5=1.5"},
        {"gcd(1.000, 250)", "(1.000, 250)=? [decimal point] or 1.000 in gcd(1.000, 250)"},
        // What is written after a call applies to its value, never to its last argument or its subscript.
        {"gcd(12, 18)^2", "(12, 18)=? in gcd(12, 18); call gcd(12, 18) then ^2"},
        {"gcd(2^10, 768)\u00B2", "2^10=1024 [power] in gcd(2^10, 768); 768=768 in gcd(2^10, 768); call gcd(2^10, 768) then ^2"},
        {"F_7^3 and F(7)!", "7=7 in F_7; 7=7 in F(7); call F_7 then ^3; call F(7) then !"},
        {"ord_7(2)", "7=7 in ord_7(2); 2=2 in ord_7(2)"},
        // A bracket after a blank groups; its power is the capability's wording ("(2x + 3)^5").
        {"x^3 in (2x + 3)^5", "3=3; 2=2; 3=3; 5=5"},
        {"3^200 mod 13", "3^200=? [power]; 13=13"},
    };
    for (const auto& c : cases) EXPECT_EQ(show(c.typed), c.values) << c.typed;
}

// Where a reading took a value's digits, every mark that changes it must be
// read too; what applies to a call's value is read by no call.
TEST(WrittenValues, UnclaimedMarksAreNamed) {
    const QuestionTokens t = ask_tokenize("a = 6\u00B2, gcd(12, 18)^2, the 30th");
    const WrittenValues w = ask_written_values(t);
    std::vector<bool> read(t.size(), false);
    const auto at = [&](std::string_view raw) {
        for (size_t k = 0; k < t.size(); ++k)
            if (t[k].raw == raw) return k;
        return t.size();
    };
    read[at("6")] = read[at("(12, 18)")] = read[at("30")] = true;
    const std::vector<UnclaimedMark> marks = ask_unclaimed_marks(w, t, read);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].doubt, "the power of '6^2' is not read");
    EXPECT_EQ(marks[0].bare, at("6"));
    EXPECT_EQ(marks[1].doubt, "'gcd(12, 18)^2' applies a power to the value of gcd(12, 18), which this reader does not work out");
    // Read whole, nothing is left.
    read.assign(t.size(), true);
    EXPECT_TRUE(ask_unclaimed_marks(w, t, read).empty());
}

}  // namespace
}  // namespace wy
