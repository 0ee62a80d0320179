// Formulas on screen: where a formula breaks into lines and how far a line or a
// condition shrinks, where a placed box lies, and, for every formula and
// condition tree of the shipped descriptor, that it typesets at the page's
// sizes and widths and that its ink stays inside the box it is placed in.
#include <imgui_internal.h>

#include <cfloat>
#include <fstream>
#include <sstream>

#include "data/data.hpp"
#include "math_fixture.hpp"

namespace velmor::test {
namespace {

// A window-less toolkit context over the test fonts, inside one frame, with one
// window to place and paint boxes in.
class PaintFrame {
public:
    PaintFrame() : context_(ImGui::CreateContext(&test_atlas())) {
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(4000.0f, 3000.0f);
        io.DeltaTime = 1.0f / 60.0f;
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        ImGui::NewFrame();
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(io.DisplaySize);
        ImGui::Begin("paint", nullptr, ImGuiWindowFlags_NoDecoration);
    }
    ~PaintFrame() {
        ImGui::End();
        ImGui::EndFrame();
        ImGui::DestroyContext(context_);
    }
    PaintFrame(const PaintFrame&) = delete;
    PaintFrame& operator=(const PaintFrame&) = delete;

    // The bounds of what painting the box at `origin` puts on the draw list.
    static ImRect ink(const MathBox& box, ImVec2 origin) {
        ImDrawList& list = *ImGui::GetWindowDrawList();
        const int first = list.VtxBuffer.Size;
        math_paint(list, box.items, IM_COL32_WHITE, origin);
        ImRect bounds(ImVec2(FLT_MAX, FLT_MAX), ImVec2(-FLT_MAX, -FLT_MAX));
        for (int i = first; i < list.VtxBuffer.Size; ++i) bounds.Add(list.VtxBuffer[i].pos);
        return bounds;
    }

private:
    ImGuiContext* context_;
};

std::vector<MathBox> lines(std::string_view tree, float available) {
    return math_formula_lines(test_context(), J(tree), available);
}

// "i" nodes of n letters: their widths are easy to compare.
std::string letters(int n) { return R"(["i",")" + std::string(size_t(n), 'm') + R"("])"; }
float width_of(std::string_view tree) { return lay(tree, kFormulaSize).width; }

TEST(FormulaLines, AFormulaThatFitsIsOneLine) {
    const std::vector<MathBox> one = lines(R"(["g",[["i","x"],["s",1],["i","y"]]])", 1000.0f);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_FLOAT_EQ(one[0].width, width_of(R"(["g",[["i","x"],["s",1],["i","y"]]])"));
}

TEST(FormulaLines, AGroupBreaksAtItsLargeSpacesOnly) {
    const std::string a = letters(10), b = letters(10), c = letters(10);
    const float wa = width_of(a), wb = width_of(b), wc = width_of(c);
    const std::string tree = R"(["g",[)" + a + R"(,["s",1.0],)" + b + R"(,["s",1],)" + c + "]]";
    // Room for two segments and the space between them, not for three.
    const float w = wa + kFormulaSize + wb + 1.0f;
    const std::vector<MathBox> broken = math_formula_lines(test_context(), J(tree), w);
    ASSERT_EQ(broken.size(), 2u);
    EXPECT_NEAR(broken[0].width, wa + kFormulaSize + wb, 0.01f) << "rejoined with a space of one formula size";
    EXPECT_NEAR(broken[1].width, wc, 0.01f);

    const std::string half = R"(["g",[)" + a + R"(,["s",0.5],)" + b + "]]";
    EXPECT_EQ(math_formula_lines(test_context(), J(half), wa).size(), 1u) << "a space of 0.5 never breaks";
}

TEST(FormulaLines, ALeadingLargeSpaceStaysInTheFirstSegment) {
    const std::string a = letters(10), b = letters(10);
    const std::string tree = R"(["g",[["s",2],)" + a + R"(,["s",1],)" + b + "]]";
    // Room for the first segment with its space, not for the second beside it.
    const std::vector<MathBox> broken = math_formula_lines(test_context(), J(tree), 2 * kFormulaSize + width_of(a) + 1.0f);
    ASSERT_EQ(broken.size(), 2u);
    EXPECT_NEAR(broken[0].width, 2 * kFormulaSize + width_of(a), 0.01f);
}

TEST(FormulaLines, LinesShrinkToFitButNotBelowSevenTenths) {
    const std::string wide = letters(30);
    const float natural = width_of(wide);
    const std::vector<MathBox> shrunk = lines(wide, natural * 0.8f);
    ASSERT_EQ(shrunk.size(), 1u) << "not a group: one line";
    EXPECT_NEAR(shrunk[0].width, natural * 0.8f, 0.5f);
    const std::vector<MathBox> floor = lines(wide, natural * 0.3f);
    EXPECT_FLOAT_EQ(runs(floor[0])[0].run->size, kFormulaSize * 0.7f) << "then the clip cuts it";
    EXPECT_GT(floor[0].width, natural * 0.3f);
    // Below 80 points the formula is broken as if 80 were there.
    const std::string segments = R"(["g",[)" + letters(1) + R"(,["s",1],)" + letters(1) + "]]";
    EXPECT_EQ(lines(segments, 50.0f).size(), lines(segments, 80.0f).size());
    EXPECT_EQ(lines(segments, 80.0f).size(), 1u);
}

TEST(FormulaLines, AConditionShrinksToFitDownToThreeQuarters) {
    const std::string tree = letters(12);
    const float natural = lay(tree, kConditionSize, false).width;
    const MathBox twice = math_condition_box(test_context(), J(tree), natural / 2);
    EXPECT_FLOAT_EQ(runs(twice)[0].run->size, kConditionLeast);
    // Shrunk to fit: widths are in proportion to the size only within one bake
    // of the font, so the size may come out a little below the proportion.
    const MathBox wider = math_condition_box(test_context(), J(tree), natural / 1.2f);
    EXPECT_LE(wider.width, natural / 1.2f);
    EXPECT_LE(runs(wider)[0].run->size, kConditionSize / 1.2f);
    EXPECT_GT(runs(wider)[0].run->size, 0.95f * kConditionSize / 1.2f);
    EXPECT_FLOAT_EQ(runs(math_condition_box(test_context(), J(tree), natural))[0].run->size, kConditionSize);
}

TEST(FormulaPaint, APlacedBoxIsItsWidthAndHeightWithTheBaselineBelowItsTop) {
    PaintFrame frame;
    const MathBox box = lay(R"(["f",["i","a"],["i","b"]])", kFormulaSize);
    const ImVec2 top = ImGui::GetCursorScreenPos();
    math_place_box(box, IM_COL32_WHITE, 2.0f);
    EXPECT_FLOAT_EQ(ImGui::GetItemRectSize().x, box.width);
    EXPECT_FLOAT_EQ(ImGui::GetItemRectSize().y, box.ascent + box.descent + 4.0f);
    EXPECT_EQ(ImGui::GetItemRectMin().y, top.y);
    // The rule of the fraction lies on its axis, 0.3 x size above the baseline.
    const std::vector<MathRule> rules = items_of<MathRule>(box);
    ASSERT_EQ(rules.size(), 1u);
    const ImRect ink = PaintFrame::ink(MathBox{{rules[0]}, box.width, 0, 0}, ImVec2(0, 100));
    EXPECT_NEAR((ink.Min.y + ink.Max.y) * 0.5f, 100.0f + (rules[0].min.y + rules[0].max.y) * 0.5f, 0.5f);
}

std::optional<std::string> shipped_descriptor() {
    std::ifstream in(std::string(VELMOR_DATA_DIR) + "/descriptor.json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return in ? std::optional<std::string>(text.str()) : std::nullopt;
}

// The ink of a box painted with its baseline at the origin must lie within the
// rectangle the page gives it, grown by the 2 pixels the clip allows.
void expect_ink_inside(const MathBox& box, float margin, const std::string& what) {
    const ImVec2 origin(100.0f, 100.0f);
    const ImRect ink = PaintFrame::ink(box, origin);
    if (ink.Min.x > ink.Max.x) return;  // nothing painted
    const float slack = 2.0f;
    EXPECT_GE(ink.Min.x, origin.x - slack) << what;
    EXPECT_LE(ink.Max.x, origin.x + box.width + slack) << what;
    EXPECT_GE(ink.Min.y, origin.y - box.ascent - margin - slack) << what;
    EXPECT_LE(ink.Max.y, origin.y + box.descent + margin + slack) << what;
}

TEST(FormulaPaint, EveryShippedTreeTypesetsAndStaysInsideItsBox) {
    const std::optional<std::string> text = shipped_descriptor();
    ASSERT_TRUE(text) << "the shipped descriptor is not in " VELMOR_DATA_DIR;
    const DataRead<ModelData> read = data_read_model(*text);
    ASSERT_TRUE(read.ok()) << read.error;
    const ModelData& descriptor = *read.value;
    ASSERT_FALSE(descriptor.caps.empty());
    PaintFrame frame;
    // The widths the formula box gets in the widest page and in the narrowest window.
    const float widths[] = {1110.0f, 330.0f};
    size_t formulas = 0, conditions = 0;
    for (const auto& [key, record] : descriptor.caps) {
        ASSERT_TRUE(record.math.has_value()) << key << ": no formula tree";
        EXPECT_EQ(math_check(*record.math), std::nullopt) << key;
        std::vector<const wy::JsonValue*> trees;  // the formula, then every typeset condition
        trees.push_back(&*record.math);
        for (const std::optional<wy::JsonValue>& tree : record.cond_math) {
            if (!tree) continue;
            EXPECT_EQ(math_check(*tree), std::nullopt) << key << " (condition)";
            trees.push_back(&*tree);
        }
        formulas += 1;
        conditions += trees.size() - 1;
        for (size_t t = 0; t < trees.size(); ++t) {
            const std::string what = key + (t == 0 ? "" : " (condition " + std::to_string(t) + ")");
            // A formula line is placed with a margin of 2 and drawn at 21, or
            // down to 0.7 of that when it must shrink; a condition with 1, at
            // 15.5 down to 11.625. Both ends of each range are checked.
            const float margin = t == 0 ? 2.0f : 1.0f;
            const std::pair<float, float> sizes = t == 0 ? std::pair(kFormulaSize, 0.7f * kFormulaSize)
                                                         : std::pair(kConditionSize, kConditionLeast);
            for (const float size : {sizes.first, sizes.second}) {
                const MathBox box = lay(wy::json_write(*trees[t]), size, t == 0);
                EXPECT_GT(box.width, 0.0f) << what;
                expect_ink_inside(box, margin, what + " at " + std::to_string(size));
            }
            for (const float w : widths) {
                if (t == 0) {
                    for (const MathBox& line : math_formula_lines(test_context(), *trees[t], w)) {
                        EXPECT_LE(line.width, w + 0.01f) << what << " is cut in " << w;
                        expect_ink_inside(line, margin, what + " in " + std::to_string(w));
                    }
                } else {
                    expect_ink_inside(math_condition_box(test_context(), *trees[t], w), margin,
                                      what + " in " + std::to_string(w));
                }
            }
        }
    }
    EXPECT_EQ(formulas, descriptor.caps.size());
    RecordProperty("conditions", int(conditions));
}

}  // namespace
}  // namespace velmor::test
