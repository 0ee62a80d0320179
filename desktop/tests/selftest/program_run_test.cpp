// The program's own self-test over this binary's documents (the compute
// fixture: twos_complement and mobius of the real model, no formula trees),
// and the same run with a catalog or a descriptor put in that it must refuse.
#include "selftest_fixture.hpp"

namespace velmor::test {
namespace {

TEST(SelftestProgram, ComputesEveryCatalogCapabilityAndPasses) {
    const Captured c = run_captured(selftest_program_sources());
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(c.err, "");
    const std::vector<std::string> lines = lines_of(masked(c.out));
    ASSERT_EQ(lines.size(), 6u) << c.out;
    EXPECT_EQ(lines[0], "VELMOR Discrete Math 1.2.0 self-test: 1 models");
    EXPECT_EQ(lines[1], "model                       caps  solved  figures  explain        ms");
    EXPECT_EQ(lines[2], "discrete_math                  2       2        3        2 ~");  // two sweeps and one
    EXPECT_TRUE(lines[3].starts_with("ASK example_questions=2 ")) << lines[3];
    EXPECT_EQ(lines[4],
              "MATH formulas=0 typeset=0 (0.00%) shown_as_text=0 conditions=0 conditions_with_typeset_math=0 failed=0");
    EXPECT_EQ(lines[5],
              "SUMMARY models=1 capabilities=2 solved=2 not_answered=0 crashed=0 figures=3 (capabilities with "
              "figures 2) figures_not_drawn=0 explained=2 slowest=~ms (~) total=~s threads=~ => PASS");
}

// The catalog names a capability the model pack does not declare.
TEST(SelftestProgram, ACapabilityTheModelLacksFails) {
    const std::vector<IndexModel> catalog = {
        catalog_entry("discrete_math", "Discrete Math", {{"twos_complement", "no_such_capability", "mobius"}})};
    SelftestSources sources = selftest_program_sources();
    sources.catalog = [&]() -> const std::vector<IndexModel>& { return catalog; };
    const Captured c = run_captured(sources);
    EXPECT_EQ(c.status, 1);
    const std::vector<std::string> lines = lines_of(masked(c.out));
    ASSERT_EQ(lines.size(), 7u) << c.out;
    EXPECT_EQ(lines[2], "discrete_math                  3       2        3        2 ~");
    EXPECT_EQ(lines[3], "  not answered: discrete_math/no_such_capability: not in the model's data");
    EXPECT_TRUE(lines[6].starts_with("SUMMARY models=1 capabilities=3 solved=2 not_answered=1 crashed=0 "));
    EXPECT_TRUE(lines[6].ends_with(" => FAIL"));
}

// The worked example no longer computes: not answered with the engine's outcome.
TEST(SelftestProgram, AnUnsolvedExampleIsListedWithItsOutcome) {
    SelftestSources sources = selftest_program_sources();
    sources.input_rows = [](std::string_view key) {
        std::optional<CapabilityForm> form = data_input_rows(key);
        if (form && key == "mobius") form->rows[0].value = "";  // a required input left empty
        return form;
    };
    const Captured c = run_captured(sources);
    EXPECT_EQ(c.status, 1);
    EXPECT_NE(c.out.find("\n  not answered: discrete_math/mobius: NEEDS_INPUT "), std::string::npos) << c.out;
}

// The descriptor's trees: one formula and one condition that do not typeset.
TEST(SelftestProgram, ABrokenFormulaTreeFails) {
    ModelData descriptor = data_model(0);
    descriptor.caps["mobius"].math = J(R"j(["g",[["i","μ"],["d","(",")"]]])j");  // a delimiter without a body
    descriptor.caps["twos_complement"].math = J(R"(["i","n"])");
    descriptor.caps["twos_complement"].conditions = {J(R"("b > 0")")};
    descriptor.caps["twos_complement"].cond_math = {J(R"(["g",[["i","b"],["o",">"],0]])")};
    SelftestSources sources = selftest_program_sources();
    sources.model_data = [&](size_t) -> const ModelData& { return descriptor; };
    const Captured c = run_captured(sources);
    EXPECT_EQ(c.status, 1);
    const std::vector<std::string> lines = lines_of(masked(c.out));
    ASSERT_EQ(lines.size(), 8u) << c.out;
    EXPECT_EQ(lines[4], "  formula not typeset: discrete_math/mobius: unknown node d with 2 arguments");
    EXPECT_EQ(lines[5], "  formula not typeset: discrete_math/twos_complement (condition): not a node: 0");
    EXPECT_EQ(lines[6],
              "MATH formulas=2 typeset=1 (50.00%) shown_as_text=1 conditions=1 conditions_with_typeset_math=0 failed=2");
    EXPECT_TRUE(lines[7].starts_with("SUMMARY models=1 capabilities=2 solved=2 not_answered=0 crashed=0 "));
    EXPECT_TRUE(lines[7].ends_with(" => FAIL"));
}

}  // namespace
}  // namespace velmor::test
