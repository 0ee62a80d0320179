// The category map over two inputs.
#include <gtest/gtest.h>

#include "figure_fixture.hpp"
#include "figures/drawers.hpp"

namespace wy {
namespace {

using figure_fixture::count;
using figure_fixture::meter;

class CategoryMap : public ::testing::Test {
protected:
    // The meter is shared with the runner, so it is cleared to keep one test's solves out of the
    // next one's count.
    void SetUp() override { meter = {}; }
    // x = 1 and y = 2, each swept 2|v| to both sides when wide, else a little around the value.
    std::optional<DrawnFigure> draw(bool wide, std::optional<uint64_t> budget = std::nullopt) {
        // The context is made afresh on each call, so a budget used up by one drawing does not
        // limit the next.
        FigureEvalContext ctx = figure_fixture::context("quadrant", budget);
        const FigurePlan plan = figure_fixture::solved_plan(ctx, {{"x", InputValue::text("1")}, {"y", InputValue::text("2")}});
        SweepCandidate x = candidate("x", 1, wide), y = candidate("y", 2, wide);
        x.responsive_label = "side";
        return fig_draw_category_map(plan, ctx, x, y);
    }
    // Name and label are the same, which is why the captions speak of plain x and y.
    static SweepCandidate candidate(const char* name, double value, bool wide) {
        SweepCandidate c;
        c.input_name = c.label = name;
        c.value = value;
        c.wide = wide;
        return c;
    }
};

TEST_F(CategoryMap, ColoursEachCellByItsCategory) {
    const std::optional<DrawnFigure> f = draw(true);
    ASSERT_TRUE(f);
    EXPECT_EQ(meter.solves, 121u);  // 11 by 11 with the whole budget left
    EXPECT_EQ(f->title, "Where the point lies over x and y");
    // x runs over 1 ± 2 and y over 2 ± 4; 11 values leave 10 gaps, so the steps are 4 / 10 = 0.4
    // and 8 / 10 = 0.8.
    EXPECT_EQ(f->caption, "Where the point lies for every combination of x from -1 to 3 in steps of 0.4 and y from -2 "
                          "to 6 in steps of 0.8 (11 \u00d7 11 = 121 cells, each computed at its own values; the other "
                          "inputs as entered); the ring marks your inputs, which give north-east.");
    // Both ranges cross 0, so all four quadrants appear. The closing quote in each text keeps
    // wyp-b from also matching wyp-b2.
    for (const char* css : {"wyp-b\"", "wyp-b2\"", "wyp-b3\"", "wyp-b4\""}) EXPECT_GT(count(f->body, css), 1u) << css;
    EXPECT_EQ(count(f->body, "<circle class=\"wyp-k\""), 1u);
    EXPECT_EQ(count(f->body, ">north-east</text>"), 1u);  // the legend
}

TEST_F(CategoryMap, NeedsTwoCategoriesAndRoomForFiveByFive) {
    EXPECT_FALSE(draw(false));  // north-east everywhere
    // The smallest grid takes 5 · 5 = 25 solves, so 24 are refused before any is spent.
    EXPECT_FALSE(draw(true, 24));
    EXPECT_EQ(meter.solves, 0u);
    // 30 solves cover that grid but not 6 · 6 = 36, so 25 are used and 5 stay unspent.
    EXPECT_TRUE(draw(true, 30));
    EXPECT_EQ(meter.solves, 25u);
}

}  // namespace
}  // namespace wy
