// The figures' readers of formulas and assignment lists.
#include <gtest/gtest.h>

#include "figures/formula_reader.hpp"

namespace wy {
namespace {

using Names = std::vector<std::string>;

// Feeds short texts to the two readers and compares what comes back, where an empty optional means
// the text was refused as a whole. A formula yields its distinct variables in byte order plus each
// occurrence with its offsets, while an assignment list yields entries with a name and the offsets
// of the value. The same letter can play different parts: T and F are variables in a formula, as
// in "AND True T F andx", but values in an assignment such as "p: T; q: f".
TEST(FigureFormulaReader, TellsFormulasFromOtherTexts) {
    const struct {
        std::string text;
        std::optional<Names> variables;  // none: not a formula
    } kCases[] = {
        {"p & q", Names{"p", "q"}},
        {"p", std::nullopt},              // no operator
        {"1 & 0", std::nullopt},          // no variable
        {"not P or p", Names{"P", "p"}},  // letter case makes two variables, byte order
        {"p -> q", Names{"p", "q"}},
        {"p => q", Names{"p", "q"}},
        {"p <-> q", Names{"p", "q"}},
        {"p <=> q", Names{"p", "q"}},
        {"p \u21D2 q", Names{"p", "q"}},
        {"p \u2227 \u00ACq", Names{"p", "q"}},
        {"p - q", std::nullopt},
        {"p = q", std::nullopt},
        {"p < q", std::nullopt},
        {"p > q", std::nullopt},
        {"a & (b", Names{"a", "b"}},      // parentheses are not matched
        {"p q & r", Names{"p", "q", "r"}},  // nor is the order of tokens
        {"x1 & x2", Names{"x1", "x2"}},
        {"2 & p", std::nullopt},
        {"p & 10", std::nullopt},
        {"p & 0.5", std::nullopt},
        {"1_x | y", Names{"_x", "y"}},   // the constant 1, then the name _x
        {"AND True T F andx", Names{"F", "T", "andx"}},
        {"p nand q xnor r", Names{"p", "q", "r"}},
        {"a & b & c & d & e & f", Names{"a", "b", "c", "d", "e", "f"}},
        {"a & b & c & d & e & f & g", std::nullopt},  // seven variables
        {"p & p & p | p", Names{"p"}},
        {"p & caf\u00E9", std::nullopt},  // a letter outside ASCII
    };
    for (const auto& c : kCases) {
        const std::optional<FigureFormula> f = fig_read_formula(c.text);
        EXPECT_EQ(f.has_value(), c.variables.has_value()) << c.text;
        // A wrong refusal or acceptance has already failed above, so this guard only keeps an
        // empty optional from being dereferenced and lets the remaining cases run.
        if (f && c.variables) {
            EXPECT_EQ(f->variables, *c.variables) << c.text;
        }
    }
    // "p & " takes 4 bytes, so 397 more make 401 and are refused, while 396 make exactly 400 and
    // pass. The pair pins the limit from both sides.
    EXPECT_FALSE(fig_read_formula("p & " + std::string(397, 'q')));  // 401 bytes
    EXPECT_TRUE(fig_read_formula("p & " + std::string(396, 'q')));
}

TEST(FigureFormulaReader, RecordsEveryOccurrenceWhereItStands) {
    const std::optional<FigureFormula> f = fig_read_formula("(p | q) & ~p");
    ASSERT_TRUE(f);
    // Three occurrences for two variables, since the repeated p is recorded again. The assertion
    // must stop the test here, or the indexing below could run past the end.
    ASSERT_EQ(f->occurrences.size(), 3u);
    EXPECT_EQ(f->occurrences[0].start, 1u);
    EXPECT_EQ(f->occurrences[1].name, "q");
    // Offsets count from 0 and the end is exclusive: "(" is 0, the first p 1, q 5, "~" 10, so the
    // last p spans 11 to 12.
    EXPECT_EQ(f->occurrences[2].start, 11u);
    EXPECT_EQ(f->occurrences[2].end, 12u);
}

TEST(FigureAssignmentReader, ReadsNamesAndWhereTheirValuesStand) {
    const struct {
        std::string text;
        std::optional<Names> names;
    } kCases[] = {
        {"p = true, q = 0", Names{"p", "q"}},
        {"p: T; q: f", Names{"p", "q"}},
        {"P = TRUE", Names{"P"}},
        {"p=1 q=0", Names{"p", "q"}},   // no comma needed
        {"p=1q=0", std::nullopt},       // the value word runs on: "1q"
        {"p = yes", std::nullopt},
        {"p = 1.0", std::nullopt},
        {"p is true", std::nullopt},
        {"p = 1, p = 0", std::nullopt},
        {"", std::nullopt},
        {" , ; ", std::nullopt},
        {"a=1 b=1 c=1 d=1 e=1 f=1", Names{"a", "b", "c", "d", "e", "f"}},
        {"a=1 b=1 c=1 d=1 e=1 f=1 g=1", std::nullopt},
        {"p =\v1", std::nullopt},        // a vertical tab is no white space here
    };
    for (const auto& c : kCases) {
        const auto entries = fig_read_assignments(c.text);
        EXPECT_EQ(entries.has_value(), c.names.has_value()) << c.text;
        if (!entries || !c.names) continue;
        Names names;
        for (const AssignmentEntry& e : *entries) names.push_back(e.name);
        // Comparing whole vectors checks the order and number of entries as well as the names.
        EXPECT_EQ(names, *c.names) << c.text;
    }
    const auto entries = fig_read_assignments("p = true, q:0");
    ASSERT_TRUE(entries);
    // The offsets cover the value alone, without name, sign or spaces: in "p = true, q:0" the word
    // true fills bytes 4 to 7, so its end is 8, and the 0 after "q:" stands at 12.
    EXPECT_EQ((*entries)[0].value_start, 4u);
    EXPECT_EQ((*entries)[0].value_end, 8u);
    EXPECT_EQ((*entries)[1].value_start, 12u);
}

}  // namespace
}  // namespace wy
