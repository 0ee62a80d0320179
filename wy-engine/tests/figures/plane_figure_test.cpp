// Points and vectors in the plane, and the axes of one scale they share.
#include <gtest/gtest.h>

#include <cstring>

#include "figure_fixture.hpp"
#include "figures/answer_outputs.hpp"
#include "figures/drawers.hpp"
#include "figures/plots.hpp"

namespace wy {
namespace {

using figure_fixture::numbers;
using figure_fixture::plan_of;

using figure_fixture::count;

NamedInput plane_given(const char* name, const std::string& text) { return {name, InputValue::text(text)}; }

// Row i is the point (i, i mod 3), so rows(5) is "0 0; 1 1; 2 2; 3 0; 4 1". The points are all
// different and do not lie on one line once there are four.
std::string rows(size_t n) {
    std::string text;
    for (size_t i = 0; i < n; ++i) text += (i ? "; " : "") + std::to_string(i) + " " + std::to_string(i % 3);
    return text;
}

JsonValue labels(std::vector<const char*> texts) {
    std::vector<JsonValue> items;
    for (const char* t : texts) items.push_back(JsonValue::string(t));
    return JsonValue::array(items);
}

// The key "plane" decides which inputs are declared, so the names given in these tests must be
// ones it knows.
std::optional<DrawnFigure> plane(std::vector<AnswerValue> outputs, std::vector<NamedInput> inputs) {
    return fig_draw_vectors(plan_of(std::move(outputs), std::move(inputs), "plane"));
}

TEST(PlaneFigure, TheRowsOfAMatrixAsPoints) {
    std::optional<DrawnFigure> f = plane({}, {plane_given("points", rows(3))});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->title, "The points of points in the plane");
    EXPECT_EQ(f->caption, "The 3 rows of points as points (first column across, second up).");
    EXPECT_EQ(count(f->body, "<circle class=\"wyp-d\""), 3u);
    // Two rows are too few for a figure of points and 401 are too many.
    EXPECT_FALSE(plane({}, {plane_given("points", rows(2))}));
    EXPECT_FALSE(plane({}, {plane_given("points", rows(401))}));
    // A graph has its own figure.
    EXPECT_FALSE(fig_draw_vectors(plan_of({}, {plane_given("g", "A-B"), plane_given("m", rows(3))}, "mixed")));
}

TEST(PlaneFigure, ColoursSquaresStarsAndTheLine) {
    // One answer and several inputs each take a different part: the five labels match the five
    // rows of points one to one, centres becomes the squares, u the star, and w with b the line,
    // here x - y = 0.
    std::optional<DrawnFigure> f = plane({{"labels", labels({"A", "B", "A", "C", "B"}), ""},
                                          {"centres", JsonValue::array({numbers({0, 1}), numbers({2, 1}), numbers({1, 1}), numbers({3, 0})}), ""}},
                                         {plane_given("points", rows(5)), plane_given("w", "1, -1"), plane_given("b", "0"), plane_given("u", "1, 2"),
                                          plane_given("more", rows(21))});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->caption, "The 5 rows of points as points (first column across, second up), coloured by labels. "
                          "Squares: centres (4 points). Star: u = (1, 2). Line: where w.x + b = 0.");
    // Walks the circles in the order they are drawn, which is the order of the rows. Labels get
    // their colours by first appearance: A, B, A, C, B gives classes d, d2, d, d3, d2.
    size_t at = 0;
    for (const char* css : {"wyp-d\"", "wyp-d2\"", "wyp-d\"", "wyp-d3\"", "wyp-d2\""}) {
        at = f->body.find("<circle class=\"", at);
        ASSERT_NE(at, std::string::npos);
        // 15 is the length of the text searched for, so the comparison starts at the class name.
        // The quote that ends each expected name keeps wyp-d from matching wyp-d2.
        EXPECT_EQ(f->body.compare(at + 15, std::strlen(css), css), 0) << css;
        // Steps past this match, or the next search would find the same circle again.
        ++at;
    }
    EXPECT_EQ(count(f->body, "<rect class=\"wyp-k\""), 4u);  // the 21-row input makes no squares
    EXPECT_EQ(count(f->body, "stroke-dasharray=\"6 4\""), 1u);
    EXPECT_EQ(count(f->body, "<path class=\"wyp-m\""), 1u);
    EXPECT_EQ(count(f->body, ">labels A</text>"), 1u);  // the legend

    f = plane({{"labels", labels({"A", "B", "C", "D", "E"}), ""}}, {plane_given("points", rows(5)), plane_given("w", "0, 0"), plane_given("b", "1")});
    ASSERT_TRUE(f);
    EXPECT_EQ(count(f->body, ">labels"), 0u);  // five labels: no legend
    // With w = (0, 0) the equation no longer depends on the point, so there is no line to draw.
    EXPECT_EQ(count(f->body, "stroke-dasharray"), 0u);
    EXPECT_NE(f->caption.find(" Line: where w.x + b = 0."), std::string::npos);
    // w = (3, 0): the line x = -b / 3 runs upright.
    f = plane({}, {plane_given("points", rows(3)), plane_given("w", "3, 0"), plane_given("b", "-3")});
    const size_t line = f->body.find("<line class=\"wyp-c4\"");
    // Must stop the test here: substr with npos as its start would throw.
    ASSERT_NE(line, std::string::npos);
    const std::string element = f->body.substr(line, f->body.find("/>", line) - line);
    // The 4 skips x1=" and the next five characters are the start of the number. Equal x at both
    // ends means upright, at x = 1 for these inputs.
    EXPECT_EQ(element.substr(element.find("x1=") + 4, 5), element.substr(element.find("x2=") + 4, 5)) << element;
}

TEST(PlaneFigure, VectorsFromTheOrigin) {
    std::optional<DrawnFigure> f = plane({{"labels", numbers({3, 4}), "m"}}, {plane_given("u", "1, 2")});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->title, "The vectors in the plane");
    EXPECT_EQ(f->caption, "Each vector drawn from the origin: u = (1, 2), labels = (3, 4) (answers drawn bold).");
    EXPECT_NE(f->body.find("<line class=\"wyp-c4\""), std::string::npos);
    EXPECT_NE(f->body.find("<circle class=\"wyp-d2\""), std::string::npos);  // the answer's vector at index 1
    // Leaving u out leaves a single vector, and one is not enough for this figure.
    EXPECT_FALSE(plane({{"labels", numbers({3, 4}), "s"}}, {plane_given("u", "1, 2")}));  // another unit: u is left out

    // A zero vector has no direction to draw, so it is named in the caption only. The figure
    // stands on u and labels.
    f = plane({{"labels", numbers({3, 4}), "m"}, {"zero", numbers({0, 0}), "m"}}, {plane_given("u", "1, 2")});
    ASSERT_TRUE(f);
    EXPECT_NE(f->caption.find(" Zero (not drawn): zero."), std::string::npos);
    // The same answers without u: zero does not count, one vector remains and nothing is drawn.
    EXPECT_FALSE(plane({{"labels", numbers({3, 4}), "m"}, {"zero", numbers({0, 0}), "m"}}, {}));

    std::vector<AnswerValue> seven;
    for (int i = 1; i <= 7; ++i) seven.push_back({"v" + std::to_string(i), numbers({1.0 * i, 1}), ""});
    f = plane(seven, {});
    ASSERT_TRUE(f);
    // At most five vectors are drawn, though seven are given. Grid lines are line elements too, so
    // their number is added to the expected total.
    EXPECT_EQ(count(f->body, "<line"), 5u + count(f->body, "class=\"wyp-g\""));
    EXPECT_EQ(f->caption.find("v6"), std::string::npos);
}

TEST(PlaneFigure, OneScaleInBothDirections) {
    // A point at (2, 0) and the origin: 1.16 up and down, as far in units across.
    const auto [x, y] = fig_equal_scale_axes({2, 0}, {0, 0});
    // The middle across is 1, halfway from 0 to 2. The factor 408 / 234 widens the range so that a
    // unit is as long across as it is up, which puts the lower end near -1.02.
    EXPECT_DOUBLE_EQ(x.lower, 1 - 1.16 * 408 / 234);
    EXPECT_DOUBLE_EQ(y.upper, 1.16);
    EXPECT_EQ(y.pixel_lower, 278);
}

// A matrix needs rows of equal length holding numbers. 41 rows are too many, a second row shorter
// than the first is refused, and the string "2" is not read as a number.
TEST(PlaneFigure, JsonMatrices) {
    EXPECT_TRUE(fig_json_matrix(JsonValue::array({numbers({1, 2}), numbers({3, 4})})));
    EXPECT_FALSE(fig_json_matrix(JsonValue::array(std::vector<JsonValue>(41, numbers({1})))));
    EXPECT_FALSE(fig_json_matrix(JsonValue::array({numbers({1, 2}), numbers({3})})));
    EXPECT_FALSE(fig_json_matrix(JsonValue::array({JsonValue::array({figure_fixture::number(1), JsonValue::string("2")})})));
}

}  // namespace
}  // namespace wy
