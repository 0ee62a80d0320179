// The calling thread's checks: documented questions through the ask wrapper,
// formula and condition trees through the typesetter.
#include "selftest_fixture.hpp"

namespace velmor::test {
namespace {

std::string ask_line(const FakeSources& fake) {
    char* bytes = nullptr;
    size_t size = 0;
    std::FILE* out = open_memstream(&bytes, &size);
    selftest_ask_check(fake.sources(), out);
    std::fclose(out);
    std::string text(bytes, size);
    std::free(bytes);
    return text;
}

struct MathRun {
    size_t failures = 0;
    std::string out;
};
MathRun math_lines(const FakeSources& fake) {
    char* bytes = nullptr;
    size_t size = 0;
    std::FILE* out = open_memstream(&bytes, &size);
    MathRun r;
    r.failures = selftest_math_check(fake.sources(), out);
    std::fclose(out);
    r.out.assign(bytes, size);
    std::free(bytes);
    return r;
}

TEST(SelftestAsk, CountsOwnReadingsAndOwnAlternatives) {
    FakeSources fake;
    fake.catalog = {catalog_entry("discrete_math", "Discrete Math", {})};
    KeyMap<CapData>& caps = fake.data[0].caps;
    caps["a"].question = "own:a";     // read as itself: counts for both
    caps["b"].question = "alt:b";     // another reading, itself among the alternatives
    caps["c"].question = "alt:x";     // alternatives without itself
    caps["d"].question = "own:zzz";   // read as another capability
    caps["e"].question = "nonsense";  // a notice counts for neither
    caps["f"].question = "";          // no documented question: not asked
    caps["g"].question = "own:a";     // another key's reading is not its own
    EXPECT_EQ(ask_line(fake),
              "ASK example_questions=6 read_as_own_capability=1 (16.7%) own_in_top6=2 (33.3%)\n");
}

// Only catalog entries of carried models are visited; a model the catalog does
// not list is not asked about.
TEST(SelftestAsk, AsksOnlyForCarriedModelsInTheCatalog) {
    FakeSources fake;
    fake.data[0].caps["a"].question = "own:a";
    EXPECT_EQ(ask_line(fake), "ASK example_questions=0 read_as_own_capability=0 (0.0%) own_in_top6=0 (0.0%)\n");
    fake.catalog = {catalog_entry("linear_algebra", "Linear Algebra", {}),
                    catalog_entry("discrete_math", "Discrete Math", {})};
    EXPECT_EQ(ask_line(fake),
              "ASK example_questions=1 read_as_own_capability=1 (100.0%) own_in_top6=1 (100.0%)\n");
}

TEST(SelftestMath, TypesetsFormulasAndConditionsAndListsWhatFails) {
    FakeSources fake;
    fake.catalog = {catalog_entry("discrete_math", "Discrete Math", {})};
    KeyMap<CapData>& caps = fake.data[0].caps;
    caps["bell"].math = J(R"(["g",[["_",["i","B"],["i","n"]],["o","="],["n","1"]]])");
    caps["bell"].conditions = {J(R"("n >= 0")"), J(R"("n integer")"), J(R"("n small")")};
    caps["bell"].cond_math = {std::nullopt, J(R"(["g",[["i","n"],["o","≥"],["n","0"]]])"),
                              J(R"(["g",[]])")};  // null: shown as text; an empty group: no box
    caps["mobius"].math = J(R"(["x","a"])");
    caps["mobius"].eq = {EqRun{"μ(n)", 0}};
    caps["words"].eq = {EqRun{"a = b", 0}};  // no tree: shown as text, no failure
    caps["nothing"].conditions = {J(R"("x")")};
    const MathRun r = math_lines(fake);
    EXPECT_EQ(r.failures, 2u);
    EXPECT_EQ(r.out,
              "  formula not typeset: discrete_math/bell (condition): empty or not finite: 0 x 0+0\n"
              "  formula not typeset: discrete_math/mobius: unknown node x with 1 arguments\n"
              "MATH formulas=3 typeset=1 (33.33%) shown_as_text=2 conditions=4 conditions_with_typeset_math=1 "
              "failed=2\n");
}

TEST(SelftestMath, ListsTwentyFailuresAndCountsAll) {
    FakeSources fake;
    fake.catalog = {catalog_entry("discrete_math", "Discrete Math", {})};
    for (int i = 10; i < 35; ++i) fake.data[0].caps["k" + std::to_string(i)].math = J(R"(["i",1])");
    const MathRun r = math_lines(fake);
    EXPECT_EQ(r.failures, 25u);
    const std::vector<std::string> lines = lines_of(r.out);
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[0], "  formula not typeset: discrete_math/k10: i: text");
    EXPECT_EQ(lines[19], "  formula not typeset: discrete_math/k29: i: text");
    EXPECT_EQ(lines[20],
              "MATH formulas=25 typeset=0 (0.00%) shown_as_text=25 conditions=0 conditions_with_typeset_math=0 "
              "failed=25");
}

// A tree that does not typeset fails the whole run, with every capability solved.
TEST(SelftestMath, AFailureFailsTheRun) {
    FakeSources fake;
    fake.catalog = {catalog_entry("discrete_math", "Discrete Math", {{"solved"}})};
    fake.data[0].caps["solved"].math = J(R"(["s","1"])");
    const Captured c = run_captured(fake.sources());
    EXPECT_EQ(c.status, 1);
    EXPECT_NE(c.out.find("\n  formula not typeset: discrete_math/solved: s: em\n"), std::string::npos);
    EXPECT_NE(c.out.find(" solved=1 not_answered=0 crashed=0 "), std::string::npos);
    EXPECT_TRUE(c.out.ends_with("=> FAIL\n"));
    fake.data[0].caps["solved"].math = J(R"(["s",1])");
    EXPECT_EQ(run_captured(fake.sources()).status, 0);
}

}  // namespace
}  // namespace velmor::test
