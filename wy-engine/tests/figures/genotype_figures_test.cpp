// The genotype figures and the value grid they draw their second figure on.
#include <gtest/gtest.h>

#include "figure_fixture.hpp"
#include "figures/drawers.hpp"
#include "figures/plots.hpp"

namespace wy {
namespace {

using figure_fixture::count;
using figure_fixture::meter;

TEST(ValueGrid, ShadesBySizeAndSign) {
    // One row of 2 and -1: cells of 70 centred from x 237.
    std::string body = fig_draw_value_grid({{2, -1}}, {"r"}, {"a", "b"}, "");
    EXPECT_NE(body.find("<rect class=\"wyp-hp\" x=\"237.0\" y=\"52.0\" width=\"69.0\" height=\"69.0\" fill-opacity=\"0.90\"/>"),
              std::string::npos) << body;
    EXPECT_NE(body.find("<rect class=\"wyp-hn\" x=\"307.0\" y=\"52.0\" width=\"69.0\" height=\"69.0\" fill-opacity=\"0.51\"/>"),
              std::string::npos);
    EXPECT_NE(body.find("font-size=\"14\">-1</text>"), std::string::npos);
    // 13 x 12 cells leave the values out; NaN is an empty outline.
    std::vector<std::vector<double>> big(13, std::vector<double>(12, 1.0));
    big[0][0] = NAN;
    body = fig_draw_value_grid(big, {}, {}, "");
    EXPECT_EQ(count(body, "wyp-ht"), 0u);
    EXPECT_EQ(count(body, "<rect class=\"wyp-f\""), 1u);
}

class Genotypes : public ::testing::Test {
protected:
    void SetUp() override { meter = {}; }
    std::vector<DrawnFigure> draw(const char* mother, const char* father, std::optional<uint64_t> budget = std::nullopt) {
        const std::vector<NamedInput> given = {{"mother", InputValue::text(mother)}, {"father", InputValue::text(father)}};
        FigureEvalContext ctx = figure_fixture::context("genes", budget);
        return fig_draw_genotype_figures(figure_fixture::solved_plan(ctx, given), ctx);
    }
};

TEST_F(Genotypes, EachGenotypeOfEachGeneAndTheFirstGenesTogether) {
    const std::vector<DrawnFigure> figs = draw("AaBb", " aabb ");  // read trimmed (the fake counts the spaces)
    ASSERT_EQ(figs.size(), 2u);
    EXPECT_EQ(meter.solves, 4u + 8u);
    EXPECT_EQ(figs[0].title, "The chance of the trait for each genotype of each gene of father");
    EXPECT_EQ(figs[0].caption, "Each bar: the chance of the trait with one gene of father changed to the genotype under it, "
                               "every other gene and input as you entered them. Highlighted: your father = aabb, which "
                               "gives chance = 0.2.");
    for (const char* label : {">AA<", ">Aa<", ">aa<", ">BB<", ">Bb<", ">bb<"}) EXPECT_EQ(count(figs[0].body, label), 1u) << label;
    EXPECT_EQ(count(figs[0].body, "<rect class=\"wyp-b\""), 2u);  // aa and bb, as entered
    EXPECT_EQ(figs[1].title, "The chance of the trait for every genotype of the first gene of mother and father");
    EXPECT_NE(figs[1].body.find(">..her AA</text>"), std::string::npos);  // 8 characters at most
    EXPECT_NE(figs[1].body.find("x=\"202.0\" y=\"52.0\" width=\"69.0\""), std::string::npos);
}

TEST_F(Genotypes, OnlyMatchingGenotypesWithinTheBudget) {
    EXPECT_TRUE(draw("AaBb", "AaCc").empty());
    EXPECT_TRUE(draw("Aab", "aab").empty());
    EXPECT_TRUE(draw("AB", "ab").empty());
    EXPECT_EQ(draw("AaBb", "aabb", 4).size(), 0u);  // 3 left: the bars need 4
    EXPECT_EQ(meter.solves, 0u);
    const std::vector<DrawnFigure> figs = draw("aA", "aA");
    ASSERT_FALSE(figs.empty());
    EXPECT_NE(figs[0].body.find(">aA<"), std::string::npos);  // a mixed gene as entered
}

}  // namespace
}  // namespace wy
