// The truth-table figure: its two grids, and the drawer that fills them by
// solving the capability once per row.
#include <gtest/gtest.h>

#include "figure_fixture.hpp"
#include "figures/drawers.hpp"
#include "figures/truth_grids.hpp"

namespace wy {
namespace {

using figure_fixture::meter;
using figure_fixture::plan_of;

using figure_fixture::count;

using Cells = std::vector<std::optional<double>>;

TEST(TruthTableGrid, LaysOutRowsAndColumns) {
    // One variable, one column: rows of 24, columns of 72, the table at (188, 148).
    std::string body = fig_truth_table_grid({"p"}, {{"f", Cells{0.0, -1.0}}}, std::nullopt, "");
    EXPECT_NE(body.find("<text class=\"wyp-bt\" x=\"224.0\" y=\"165.3\" text-anchor=\"middle\" font-size=\"14\">p</text>"),
              std::string::npos) << body;
    // False (0) in the colour of "no", true (anything else) in that of "yes".
    EXPECT_NE(body.find("<rect class=\"wyp-b\" x=\"263.0\" y=\"173.0\" width=\"66.0\" height=\"22.0\"/>"), std::string::npos);
    EXPECT_NE(body.find("<rect class=\"wyp-b2\" x=\"263.0\" y=\"197.0\""), std::string::npos);  // -1 is not 0
    EXPECT_EQ(count(body, "wyp-k"), 0u);

    // Four variables, three columns: 16 rows of 300 / 17; two names longer
    // than the even share of 440 / 7: their columns widen, the variables'
    // narrow to 32, and the table of 364 is centred. A short column shows "-",
    // and the ring spans the row.
    body = fig_truth_table_grid({"a", "b", "c", "d"},
                                {{"first", Cells(16, 1.0)}, {"second", Cells(3, 0.0)}, {"a_long_name", Cells(16, 1.0)}}, 5,
                                "headline");
    EXPECT_NE(body.find("<text class=\"wyp-bt\" x=\"94.0\" y=\"46.7\" text-anchor=\"middle\" font-size=\"12.705882352941176\">a</text>"),
              std::string::npos) << body;
    EXPECT_NE(body.find("font-size=\"12.705882352941176\">a_long_name</text>"), std::string::npos) << body;
    EXPECT_EQ(count(body, ">-</text>"), 13u);
    EXPECT_EQ(count(body, "<rect class=\"wyp-k\" x=\"76.0\" y=\"139.9\" width=\"367.9\" height=\"17.6\"/>"), 1u) << body;
    EXPECT_EQ(body.rfind("<text class=\"wyp-mt\" x=\"96\" y=\"20\">headline</text>", 0), 0u);
}

// The header texts of a truth table: the first row's bold texts.
std::vector<std::string> headers(const std::string& body, size_t columns) {
    std::vector<std::string> out;
    for (size_t at = 0; out.size() < columns && (at = body.find("<text class=\"wyp-bt\"", at)) != std::string::npos;) {
        at = body.find('>', at) + 1;
        out.push_back(body.substr(at, body.find('<', at) - at));
    }
    return out;
}

// Headers are never cut until they say nothing: a long name widens its column;
// past the table's room a formula's column is headed by the formula when it
// fits, else by F1, F2, ..., the answer's by A, each explained under the table;
// no short name heads two columns, a variable's included.
TEST(TruthTableGrid, HeadersStayWholeAndDistinct) {
    struct Case {
        const char* what;
        std::vector<std::string> variables;
        std::vector<TruthColumn> columns;
        std::vector<std::string> headers;
        std::vector<std::string> legend;
    };
    const Cells cells(16, 1.0);
    const Case cases[] = {
        {"two formulas and the answer, widened",
         {"p", "q"},
         {{"formula1", Cells(4, 1.0), "p -> q"}, {"formula2", Cells(4, 1.0), "~p | q"}, {"equivalent", Cells(4, 1.0)}},
         {"p", "q", "formula1", "formula2", "equivalent"},
         {}},
        {"long names: the formula that fits, codes for the rest",
         {"p", "q", "r", "s"},
         {{"first_formula_input", cells, "p -> q"},
          {"second_formula_input", cells, "(p -> q) & (q -> r) & (r -> s) & (s -> p)"},
          {"third_formula_input", cells, "(p & q) | (r & s) | (p & s) | (q & r)"},
          {"equivalent_or_not", cells}},
         {"p", "q", "r", "s", "p -&gt; q", "F2", "F3", "A"},
         {"F2: second_formula_input = (p -&gt; q) &amp; (q -&gt; r) &amp; (r -&gt; s) &amp; (s -&gt; p)",
          "F3: third_formula_input = (p &amp; q) | (r &amp; s) | (p &amp; s) | (q &amp; r)", "A: equivalent_or_not"}},
        {"a variable called A",
         {"A", "B", "C", "D"},
         {{"first_formula_input", cells, "(A & B) | (C & D) | (A & D)"},
          {"second_formula_input", cells, "(A | B) & (C | D) & (A | D)"},
          {"third_formula_input", cells, "(A | B) & (C | D) & (B | C)"},
          {"the_value_of_the_answer", cells}},
         {"A", "B", "C", "D", "F1", "F2", "F3", "A'"},
         {"F1: first_formula_input = (A &amp; B) | (C &amp; D) | (A &amp; D)",
          "F2: second_formula_input = (A | B) &amp; (C | D) &amp; (A | D)",
          "F3: third_formula_input = (A | B) &amp; (C | D) &amp; (B | C)", "A': the_value_of_the_answer"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string body = fig_truth_table_grid(c.variables, c.columns, std::nullopt, "");
        EXPECT_EQ(headers(body, c.headers.size()), c.headers);
        for (const std::string& line : c.legend) EXPECT_EQ(count(body, ">" + line + "</text>"), 1u) << line << "\n" << body;
        EXPECT_EQ(count(body, "wyp-lt"), c.legend.size());
        EXPECT_EQ(count(body, "..."), 0u);
    }
}

TEST(TruthTableGrid, KarnaughMapsInGrayCodeOrder) {
    Cells cells(32);
    cells[26] = 7;
    const std::string body = fig_karnaugh_map_grid({"a", "b", "c", "d", "e"}, cells, 26, "");
    for (const char* header : {">00<", ">01<", ">11<", ">10<", ">000<", ">001<", ">011<", ">010<", ">110<", ">111<", ">101<", ">100<"})
        EXPECT_EQ(count(body, header), 1u) << header;
    // Map row 2 (11) and column 3 (010) hold assignment 3 * 8 + 2; cells of 47.5 from x 120.
    EXPECT_NE(body.find("<rect class=\"wyp-b2\" x=\"262.5\" y=\"169.0\" width=\"45.5\" height=\"45.5\"/>"), std::string::npos);
    EXPECT_NE(body.find("<rect class=\"wyp-k\" x=\"260.5\" y=\"167.0\" width=\"49.5\" height=\"49.5\"/>"), std::string::npos);
    EXPECT_EQ(count(body, "<rect class=\"wyp-f\""), 31u);
    // The row variables head the rows' codes, on the line of the columns' codes.
    EXPECT_NE(body.find("text-anchor=\"middle\">c d e</text><text class=\"wyp-l\" x=\"114.0\" y=\"68.0\" text-anchor=\"end\">a b</text>"),
              std::string::npos);
    // Six variables: 8 by 8 cells of 32.75 from x 179.
    EXPECT_NE(fig_karnaugh_map_grid({"a", "b", "c", "d", "e", "f"}, {}, std::nullopt, "").find("x=\"179.0\" y=\"74.0\" width=\"30.8\""),
              std::string::npos);
    // Names too long for the room left of the map stand upright beside the rows'
    // codes, whole: "alpha beta" is never cut at the document's left edge.
    const std::string upright = fig_karnaugh_map_grid({"alphabet", "bravado", "c", "d", "e"}, cells, std::nullopt, "");
    EXPECT_NE(upright.find("rotate(-90)\" text-anchor=\"middle\">alphabet bravado</text>"), std::string::npos) << upright;
}

class TruthTable : public ::testing::Test {
protected:
    void SetUp() override { meter = {}; }
    // The drawer over the answer the fake gives for these inputs.
    std::optional<DrawnFigure> draw(const char* key, std::vector<NamedInput> given,
                                    std::optional<uint64_t> budget = std::nullopt) {
        FigureEvalContext ctx = figure_fixture::context(key, budget);
        const FigurePlan plan = figure_fixture::solved_plan(ctx, given);
        if (plan.outputs.empty()) return std::nullopt;
        return fig_draw_truth_table(plan, ctx);
    }
    static NamedInput text(const char* name, const char* value) { return {name, InputValue::text(value)}; }
};

TEST_F(TruthTable, RingsTheRowAnOutputNames) {
    const std::optional<DrawnFigure> f = draw("satisfiable", {text("formula", "p & ~q")});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->title, "Truth table of formula over p, q");
    EXPECT_EQ(f->caption,
              "Every assignment of true (1) and false (0) to p, q (4 rows), each computed with the variables of formula "
              "replaced by those values. Column formula: the formula's value in that row; 1 of 4 rows make it true. "
              "Ringed: first_model (p = 1, q = 0).");
    EXPECT_EQ(meter.solves, 1u + 1u + 4u);  // the baseline, the test of the formula, the rows
    EXPECT_EQ(count(f->body, "wyp-k"), 1u);
}

// A formula that does not move the answer gets no column; the answer's column comes last.
TEST_F(TruthTable, ColumnsForTheFormulasThatMatter) {
    const std::optional<DrawnFigure> f = draw("implies", {text("f", "p & q"), text("g", "p | r")});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->title, "Truth table of f and g over p, q, r");
    EXPECT_NE(f->caption.find("(8 rows), each computed with the variables of f and g replaced by those values. Columns g: "
                              "each formula's value in that row; column implies (true when f implies g): the answer for "
                              "that row's values alone; 8 of 8 rows give true."),
              std::string::npos) << f->caption;
    EXPECT_NE(f->body.find(">g</text>"), std::string::npos);
    EXPECT_EQ(f->body.find(">f</text>"), std::string::npos);
}

// An answer without a truth value is tabulated when the constant formulas give
// it 1 and 0 (a count of true rows); a count that does not tell true from false
// (the number of rows) gives no table.
TEST_F(TruthTable, ACountThatFollowsTheFormula) {
    const std::optional<DrawnFigure> f = draw("tally", {text("formula", "p & ~q")});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->title, "Truth table of formula over p, q");
    EXPECT_NE(f->caption.find("Column formula: the formula's value in that row; 1 of 4 rows make it true."),
              std::string::npos) << f->caption;
    EXPECT_EQ(count(f->body, "<rect class=\"wyp-b2\" "), 1u);  // the one true row
    EXPECT_FALSE(draw("rows", {text("formula", "p & ~q")}));
}

TEST_F(TruthTable, ManyVariablesMakeAMapOrNothing) {
    std::optional<DrawnFigure> f = draw("satisfiable", {text("formula", "a & b | c & d | e")});
    ASSERT_TRUE(f);
    EXPECT_NE(f->caption.find("(32 cells, ordered as a Karnaugh map)"), std::string::npos);
    EXPECT_EQ(count(f->body, "wyp-f"), 0u);
    EXPECT_FALSE(draw("satisfiable", {text("formula", "a & b | c & d | e & f & g")}));  // 7 variables
    EXPECT_FALSE(draw("satisfiable", {text("formula", "a & b | c")}, 8));  // 8 rows need 9 solves
    EXPECT_EQ(meter.solves, 0u);
}

// An assignment list wins over a formula: its rows are the list rewritten word by word.
TEST_F(TruthTable, RewritesTheAssignmentInItsOwnWords) {
    const std::optional<DrawnFigure> f = draw("evaluate", {text("formula", "p | q"), text("values", "p = T, q = false")});
    ASSERT_TRUE(f);
    EXPECT_EQ(meter.texts, (std::vector<std::string>{"p = F, q = false", "p = F, q = true", "p = T, q = true"}));
    EXPECT_EQ(f->title, "Truth table: value for every value of p, q");
    EXPECT_EQ(f->caption, "The formula's value for each of the 4 assignments of 0 and 1 to p, q, each computed with that "
                          "assignment as values and your other inputs as entered; 3 of 4 give a nonzero value. Ringed row: "
                          "your values (p = T, q = false) gives value = 1.");
    const struct {
        const char *formula, *typed, *rewritten;
    } kWords[] = {{"P", "P=TRUE", "P=FALSE"}, {"p", "p=True", "p=False"}, {"x", "x: 1", "x: 0"}};
    for (auto [formula, typed, rewritten] : kWords) {
        draw("evaluate", {text("formula", formula), text("values", typed)});
        EXPECT_EQ(meter.texts, std::vector<std::string>{rewritten}) << typed;
    }
}

}  // namespace
}  // namespace wy
