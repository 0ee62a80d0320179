// The report of runs over fake computations: how each capability's fate is
// counted and listed, the verdict, the cuts of the lists, and the rows.
#include "selftest_fixture.hpp"

namespace velmor::test {
namespace {

// The seven keys reach every branch of the fake compute. solved, plain and drawn come back SOLVED,
// so solved=3, and plain alone of them has no explanation, so explained=2. Both figures belong to
// drawn, which makes figures=2 with one capability carrying them, though only one of the two has
// an image.
TEST(SelftestReport, EveryKindOfFateIsCountedAndListed) {
    FakeSources fake;
    // Two topics, to show that the row and the lists join them: 3 + 4 keys give caps 7, and
    // missing, from the second topic, is listed after needs, from the first.
    fake.catalog = {catalog_entry("discrete_math", "Discrete Math",
                                  {{"solved", "plain", "needs"}, {"missing", "boom", "throws", "drawn"}})};
    const Captured c = run_captured(fake.sources());
    EXPECT_EQ(c.status, 1);
    EXPECT_EQ(masked(c.out),
              "VELMOR Discrete Math 1.2.0 self-test: 1 models\n"
              "model                       caps  solved  figures  explain        ms\n"
              "discrete_math                  7       3        2        2 ~\n"
              "  not answered: discrete_math/needs: NEEDS_INPUT give n\n"
              "  not answered: discrete_math/missing: not in the model's data\n"
              "  crashed: discrete_math/boom\n"
              "  crashed: discrete_math/throws\n"
              "  figure not drawn: discrete_math/drawn#tree\n"
              "ASK example_questions=0 read_as_own_capability=0 (0.0%) own_in_top6=0 (0.0%)\n"
              "MATH formulas=0 typeset=0 (0.00%) shown_as_text=0 conditions=0 conditions_with_typeset_math=0 "
              "failed=0\n"
              "SUMMARY models=1 capabilities=7 solved=3 not_answered=2 crashed=2 figures=2 (capabilities with "
              "figures 1) figures_not_drawn=1 explained=2 slowest=~ms (~) total=~s threads=~ => FAIL\n");
    EXPECT_EQ(c.err, "");  // not verbose: caught failures print nothing
    // The masked time sits right-aligned in a column of 9, like the header's "ms".
    const std::vector<std::string> lines = lines_of(c.out);
    // Guards the indexing below: a shorter report stops the test here instead of reading past the
    // vector.
    ASSERT_GE(lines.size(), 3u);
    // Taken from the unmasked report, since masked() replaces the time's padding with a single
    // blank and the width would be lost.
    EXPECT_EQ(lines[2].size(), lines[1].size());
}

// The ask counters have no say in the verdict. The question "other" reads as "elsewhere" with no
// alternatives, so both counters stay at 0 of 1 and the run still exits with 0.
TEST(SelftestReport, PassesWhenEverythingIsSolvedWhateverTheQuestionsRead) {
    FakeSources fake;
    fake.catalog = {catalog_entry("discrete_math", "Discrete Math", {{"solved", "plain"}})};
    fake.data[0].caps["solved"].question = "other";  // read as another capability: no failure
    const Captured c = run_captured(fake.sources());
    EXPECT_EQ(c.status, 0);
    const std::vector<std::string> lines = lines_of(masked(c.out));
    // Title, header, one row, ASK, MATH and SUMMARY: with nothing failed, no list line comes
    // between them.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[2], "discrete_math                  2       2        0        1 ~");
    EXPECT_EQ(lines[3], "ASK example_questions=1 read_as_own_capability=0 (0.0%) own_in_top6=0 (0.0%)");
    EXPECT_EQ(lines[5],
              "SUMMARY models=1 capabilities=2 solved=2 not_answered=0 crashed=0 figures=0 (capabilities with "
              "figures 0) figures_not_drawn=0 explained=1 slowest=~ms (~) total=~s threads=~ => PASS");
}

// One figure that does not rasterise is enough to fail, even with all solved.
TEST(SelftestReport, AnUndrawnFigureFails) {
    FakeSources fake;
    fake.catalog = {catalog_entry("discrete_math", "Discrete Math", {{"drawn"}})};
    const Captured c = run_captured(fake.sources());
    EXPECT_EQ(c.status, 1);
    // Only the figure without an image is listed: graph has one and tree does not. The leading
    // newline ties the match to the start of a line.
    EXPECT_NE(c.out.find("\n  figure not drawn: discrete_math/drawn#tree\n"), std::string::npos);
    EXPECT_NE(c.out.find(" solved=1 "), std::string::npos);
    EXPECT_TRUE(c.out.ends_with("=> FAIL\n"));
}

TEST(SelftestReport, VerboseRunsSayWhereTheyStartAndReportFailures) {
    FakeSources fake;
    fake.catalog = {catalog_entry("discrete_math", "Discrete Math", {{"boom", "solved"}})};
    const Captured c = run_captured(fake.sources(), /*verbose=*/true);
    // The whole stream is compared, so solved must add nothing to it. The text after the colon is
    // the what() of the exception that the fake throws for boom.
    EXPECT_EQ(c.err,
              "start discrete_math\n"
              "discrete_math/boom stopped unexpectedly: boom\n");
    EXPECT_NE(c.out.find("\n  crashed: discrete_math/boom\n"), std::string::npos);
}

// Not-answered and undrawn lists are cut at 40 lines, the crashed list never;
// the SUMMARY counts them all.
TEST(SelftestReport, LongListsAreCutButCountedInFull) {
    // Each kind gets 45 keys, five more than the cut of 40, numbered from 0, so number 39 is the
    // last one listed and number 40 the first one dropped.
    std::vector<std::string> keys;
    for (int i = 0; i < 45; ++i) keys.push_back("missing" + std::to_string(i));
    for (int i = 0; i < 45; ++i) keys.push_back("boom" + std::to_string(i));
    for (int i = 0; i < 45; ++i) keys.push_back("drawn" + std::to_string(i));
    FakeSources fake;
    fake.catalog = {catalog_entry("discrete_math", "Discrete Math", {keys})};
    const Captured c = run_captured(fake.sources());
    // Counts report lines by prefix; each comparison adds 0 or 1. The two leading blanks are part
    // of the prefix, so the SUMMARY's own "crashed=" cannot match.
    auto count = [&](std::string_view prefix) {
        size_t n = 0;
        for (const std::string& line : lines_of(c.out)) n += line.starts_with(prefix);
        return n;
    };
    EXPECT_EQ(count("  not answered: "), 40u);
    EXPECT_EQ(count("  crashed: "), 45u);
    EXPECT_EQ(count("  figure not drawn: "), 40u);
    // The colon after the key ends it, so a longer number cannot match by accident.
    EXPECT_NE(c.out.find("  not answered: discrete_math/missing39: "), std::string::npos);
    EXPECT_EQ(c.out.find("  not answered: discrete_math/missing40: "), std::string::npos);
    EXPECT_NE(c.out.find("  figure not drawn: discrete_math/drawn39#tree\n"), std::string::npos);
    EXPECT_NE(c.out.find("  crashed: discrete_math/boom44\n"), std::string::npos);
    // 3 x 45 keys make 135 capabilities. Only the drawn ones are solved, and they stay solved
    // although their tree has no image: 45 solved, 45 explained, 2 x 45 = 90 figures, half of them
    // not drawn.
    EXPECT_NE(c.out.find(" capabilities=135 solved=45 not_answered=45 crashed=45 figures=90 (capabilities with "
                         "figures 45) figures_not_drawn=45 explained=45 "),
              std::string::npos);
}

// Rows follow the model table whichever worker finished first; a model without
// a catalog entry has no capabilities; the title is the discrete_math entry's.
TEST(SelftestReport, OneRowPerModelInModelOrder) {
    FakeSources fake;
    fake.models = {{"graph_theory", wy::dm::dm_model, ""},
                   {"discrete_math", wy::dm::dm_model, ""},
                   {"logic", wy::dm::dm_model, ""}};
    // One descriptor per model: the fixture starts with a single one, and its data.at(i) throws
    // for an index past the end.
    fake.data = {ModelData{}, ModelData{}, ModelData{}};
    // The catalog lists the models in another order than the table and leaves out logic, so the
    // rows come out right only if entries are matched by id and not by position.
    fake.catalog = {catalog_entry("discrete_math", "Finite Things", {{"solved", "needs"}}),
                    catalog_entry("graph_theory", "Graphs", {{"plain"}})};
    const Captured c = run_captured(fake.sources());
    const std::vector<std::string> lines = lines_of(masked(c.out));
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], "VELMOR Finite Things 1.2.0 self-test: 3 models");
    EXPECT_EQ(lines[2], "graph_theory                   1       1        0        0 ~");
    EXPECT_EQ(lines[3], "discrete_math                  2       1        0        1 ~");
    EXPECT_EQ(lines[4], "logic                          0       0        0        0 ~");
    // The lists start after the last row, not below the row of the model they concern.
    EXPECT_EQ(lines[5], "  not answered: discrete_math/needs: NEEDS_INPUT give n");
    // The totals add up the rows: 1 + 2 + 0 capabilities, of which 1 + 1 + 0 are solved.
    EXPECT_TRUE(lines.back().starts_with("SUMMARY models=3 capabilities=3 solved=2 not_answered=1 "));
}

}  // namespace
}  // namespace velmor::test
