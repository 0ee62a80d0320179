// The tree check's verdicts and messages, and the self-test's check-and-measure.
#include <cmath>

#include "math_fixture.hpp"

namespace velmor::test {
namespace {

struct Case {
    const char* tree;
    const char* error;  // null: accepted
};

TEST(MathCheck, AcceptsWellFormedTreesAndNamesTheFirstError) {
    const Case cases[] = {
        // Not a node: the value itself, as compact JSON.
        {R"([])", "not a node: []"},
        {R"("x")", R"(not a node: "x")"},
        {R"([1,"a"])", R"(not a node: [1,"a"])"},
        {R"([["i","x"]])", R"(not a node: [["i","x"]])"},
        {R"({"i":"x"})", R"(not a node: {"i":"x"})"},
        // Unknown tags and wrong arities.
        {R"(["x","a"])", "unknown node x with 1 arguments"},
        {R"(["^_",["i","x"],["n","1"]])", "unknown node ^_ with 2 arguments"},
        {R"(["ab"])", "unknown node ab with 0 arguments"},
        {R"(["abc","x"])", "unknown node abc with 1 arguments"},
        {R"(["","x"])", "unknown node  with 1 arguments"},
        {R"(["I","x"])", "unknown node I with 1 arguments"},  // tags are case-sensitive
        {R"(["^",["i","x"]])", "unknown node ^ with 1 arguments"},
        {R"(["f",["n","1"]])", "unknown node f with 1 arguments"},
        {R"(["L","∑",null])", "unknown node L with 2 arguments"},
        {R"(["q"])", "unknown node q with 0 arguments"},
        {R"(["m",[],"("])", "unknown node m with 2 arguments"},
        // Text arguments.
        {R"(["i","x",3])", nullptr},  // further arguments are ignored
        {R"(["i"])", "i: text"},
        {R"(["i",1])", "i: text"},
        {R"(["t",null])", "t: text"},
        {R"(["L",1,null,null])", "L: text"},
        {R"(["L","∑",null,null])", nullptr},
        {R"(["a",0,["i","x"]])", "a: text"},
        {R"(["d","(",1,["i","x"]])", "d: text"},
        // Groups, spaces, fractions.
        {R"(["g",[]])", nullptr},
        {R"(["g"])", "g: row"},
        {R"(["g",{}])", "g: row"},
        {R"(["s",0.5])", nullptr},
        {R"(["s","1"])", "s: em"},
        {R"(["s"])", "s: em"},
        {R"(["f",["n","1"],["n","2"],"x"])", nullptr},  // the rule flag is the layout's business
        {R"(["q",["i","x"],["n","3"]])", nullptr},
        // Arrays.
        {R"(["m",[[["i","x"],["i","y"]]],"{",""])", nullptr},
        {R"(["m",[[["i","x"],["i","y"]]],"{",0])", "m: text"},
        {R"(["m",["i","x"],"{",""])", "m: row"},  // a cell where the rows belong
        {R"(["m",{},"{",""])", "m: rows"},
        {R"(["m",[[["i",1]]],0,""])", "i: text"},  // cells before the delimiter texts
        // Deep errors, first in argument order, without saying where.
        {R"(["g",[["i","x"],["f",["n","1"],["q"]]]])", "unknown node q with 0 arguments"},
        {R"(["^_",["i",1],["x"],["n","1"]])", "i: text"},
        {R"(["L","∑",["g",[["k"]]],["x"]])", "k: text"},
        {R"j(["d","(",")",[]])j", "not a node: []"},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> error = math_check(J(c.tree));
        if (c.error)
            EXPECT_EQ(error.value_or("<accepted>"), c.error) << c.tree;
        else
            EXPECT_FALSE(error.has_value()) << c.tree << ": " << *error;
    }
}

// A number the JSON reader would refuse, built by hand: its text reads as infinity.
TEST(MathCheck, RefusesASpaceThatIsNotFinite) {
    const wy::JsonValue space = wy::JsonValue::array({wy::JsonValue::string("s"), wy::JsonValue::number("1e999")});
    EXPECT_EQ(math_check(space).value_or("<accepted>"), "s: em");
    EXPECT_EQ(math_layout(space, test_context(), MathStyle{20, 20, true}).width, 0.0f);
}

TEST(MathCheck, AcceptsTheDescriptorsBellRecurrence) {
    const char* bell =
        R"(["g",[["_",["i","B"],["g",[["i","n"],["o","+"],["n","1"]]]],["o","="],["L","∑",["g",[["i","k"],)"
        R"j(["o","="],["n","0"]]],["g",[["i","n"]]]],["d","(",")",["f",["g",[["i","n"]]],["g",[["i","k"]]],0]],)j"
        R"(["_",["i","B"],["g",[["i","k"]]]]]])";
    EXPECT_FALSE(math_check(J(bell)).has_value());
    for (float size : {21.0f, 15.5f}) {
        const auto result = math_check_formula(test_fonts(), J(bell), size);
        ASSERT_TRUE(std::holds_alternative<MathExtent>(result)) << std::get<std::string>(result);
        const MathExtent e = std::get<MathExtent>(result);
        EXPECT_GT(e.width, 5 * size);
        EXPECT_GT(e.ascent, 0.74f * size);  // the stacked sum reaches above a capital
        EXPECT_GT(e.descent, 0.22f * size);
    }
}

TEST(MathGroupNode, WrapsTheListInAGroup) {
    EXPECT_EQ(wy::json_write(math_group_node({J(R"(["i","x"])"), J(R"(["n","2"])")})), R"(["g",[["i","x"],["n","2"]]])");
    EXPECT_EQ(wy::json_write(math_group_node({})), R"(["g",[]])");
}

TEST(MathCheckFormula, GivesTheExtentTheCheckMessageOrTheDegenerateBox) {
    const auto x = math_check_formula(test_fonts(), J(R"(["i","x"])"), 21.0f);
    ASSERT_TRUE(std::holds_alternative<MathExtent>(x));
    EXPECT_FLOAT_EQ(std::get<MathExtent>(x).width, text_width("x", 21.0f, MathFamily::MathIt));
    EXPECT_FLOAT_EQ(std::get<MathExtent>(x).ascent, 0.54f * 21.0f);
    EXPECT_FLOAT_EQ(std::get<MathExtent>(x).descent, 0.02f * 21.0f);

    const auto bad = math_check_formula(test_fonts(), J(R"(["x","a"])"), 21.0f);
    EXPECT_EQ(std::get<std::string>(bad), "unknown node x with 1 arguments");
    const auto empty = math_check_formula(test_fonts(), J(R"(["g",[]])"), 21.0f);
    EXPECT_EQ(std::get<std::string>(empty), "empty or not finite: 0 x 0+0");
    // A negative space leaves a negative width; its text has no exponent.
    const auto negative = math_check_formula(test_fonts(), J(R"(["s",-0.5])"), 21.0f);
    EXPECT_EQ(std::get<std::string>(negative), "empty or not finite: -10.5 x 0+0");
    const auto huge = math_check_formula(test_fonts(), J(R"(["s",1e38])"), 1e10f);
    EXPECT_EQ(std::get<std::string>(huge), "empty or not finite: inf x 0+0");
}

// The self-test measures formulas inside one pass of a window-less context whose
// fonts are the program's.
TEST(MathCheckFormula, WorksInsideAWindowlessFrame) {
    ImGuiContext* context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // a window-less pass leaves no settings file behind
    app_install_fonts(*io.Fonts);
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    io.DisplaySize = ImVec2(800, 600);
    io.DeltaTime = 1.0f / 60.0f;
    ImGui::NewFrame();
    const auto result = math_check_formula(app_font_families(*io.Fonts), J(R"(["f",["n","1"],["i","n"]])"), 21.0f);
    ImGui::Render();
    ImGui::DestroyContext(context);
    ASSERT_TRUE(std::holds_alternative<MathExtent>(result));
    EXPECT_FLOAT_EQ(std::get<MathExtent>(result).width,
                    std::max(text_width("1", 21.0f), text_width("n", 21.0f, MathFamily::MathIt)) + 2 * 0.12f * 21.0f);
}

}  // namespace
}  // namespace velmor::test
