// A capability's formula and its conditions as the page shows them: lines that
// fit the width, conditions shrunk to fit, and the plain-text equation for a
// record without a usable tree.
#include <cmath>

#include "data/data.hpp"
#include "math/math.hpp"
#include "math/node.hpp"
#include "widgets/widgets.hpp"

namespace velmor {

using wy::JsonValue;
using namespace math_node;

namespace {

// A line is shrunk to no less than this share of the formula size.
constexpr float kLeastLineShare = 0.7f;
// Where a group may break: a space of at least this many formula sizes.
constexpr double kBreakingSpace = 0.99;
// The equation runs: raised and lowered ones smaller than the rest.
constexpr float kEquationScriptSize = 13.2f;
constexpr float kEquationSize = 20.0f;

bool is_breaking_space(const JsonValue& child) {
    if (!is_node(child) || tag(child) != "s") return false;
    const std::optional<double> amount = number_f64(element_or_null(child, 1));
    return amount && *amount >= kBreakingSpace;
}

// The segments of a tree too wide for one line: a top-level group's children
// cut at its large spaces (which are dropped, unless one opens the group), any
// other tree whole.
std::vector<JsonValue> segments_of(const JsonValue& tree) {
    const JsonValue* children = is_node(tree) && tag(tree) == "g" ? element(tree, 1) : nullptr;
    if (!children || !children->is_array()) return {tree};
    std::vector<JsonValue> segments;
    std::vector<JsonValue> current;
    for (const JsonValue& child : children->items()) {
        if (is_breaking_space(child) && !current.empty()) {
            segments.push_back(math_group_node(std::move(current)));
            current.clear();
            continue;
        }
        current.push_back(child);
    }
    if (!current.empty()) segments.push_back(math_group_node(std::move(current)));
    return segments;
}

// ["s", 1]: the space of one formula size between two segments of a line.
JsonValue segment_space() { return JsonValue::array({JsonValue::string("s"), JsonValue::number(int64_t{1})}); }

// The tree laid out at `size`, or shrunk until it fits `width`, but not below
// `least`. Text is drawn from its font's bake for the size, and its widths are
// in proportion to the size only within one bake: a step to the size that
// would fit may land on another bake and still be a little too wide.
MathBox shrunk_to_fit(const MathContext& c, const JsonValue& tree, float size, float least, float width, bool display) {
    MathBox box = math_layout_at(c, tree, size, display);
    for (int step = 0; step < 4 && box.width > width && size > least; ++step) {
        size = std::fmax(size * width / box.width, least);
        box = math_layout_at(c, tree, size, display);
    }
    return box;
}

}  // namespace

MathBox math_layout_at(const MathContext& c, const JsonValue& node, float size, bool display) {
    return math_layout(node, c, MathStyle{size, size, display});
}

std::vector<MathBox> math_formula_lines(const MathContext& c, const JsonValue& tree, float available) {
    const float w = std::fmax(available, kFormulaLeastWidth);
    MathBox whole = math_layout_at(c, tree, kFormulaSize, true);
    if (whole.width <= w) return {std::move(whole)};

    std::vector<JsonValue> segments = segments_of(tree);
    std::vector<float> widths;
    for (const JsonValue& s : segments) widths.push_back(math_layout_at(c, s, kFormulaSize, true).width);

    std::vector<std::vector<JsonValue>> lines(1);
    float used = 0;
    for (size_t i = 0; i < segments.size(); ++i) {
        if (!lines.back().empty() && kFormulaSize + used + widths[i] > w) {
            lines.emplace_back();
            used = 0;
        }
        if (!lines.back().empty()) {
            lines.back().push_back(segment_space());
            used += kFormulaSize;
        }
        lines.back().push_back(std::move(segments[i]));
        used += widths[i];
    }

    std::vector<MathBox> out;
    for (std::vector<JsonValue>& nodes : lines) {
        if (nodes.empty()) continue;
        const JsonValue line = math_group_node(std::move(nodes));
        out.push_back(shrunk_to_fit(c, line, kFormulaSize, kFormulaSize * kLeastLineShare, w, true));
    }
    return out;
}

MathBox math_condition_box(const MathContext& c, const JsonValue& tree, float available) {
    return shrunk_to_fit(c, tree, kConditionSize, kConditionLeast, std::fmax(available, kFormulaLeastWidth), false);
}

void math_show_formula(const FontFamilies& fonts, const CapData& record, ImU32 text_colour) {
    ImGui::Dummy(ImVec2(ImGui::GetContentRegionAvail().x, 0.0f));  // the box takes the whole width
    if (record.math && !math_check(*record.math)) {
        const MathContext c{&fonts, text_colour, text_colour};
        for (const MathBox& line : math_formula_lines(c, *record.math, ImGui::GetContentRegionAvail().x))
            math_place_box(line, text_colour, 2.0f);
        return;
    }
    std::vector<UiRun> runs;
    for (const EqRun& run : record.eq) {
        UiTextFormat format{.font = fonts.proportional, .size = kEquationSize, .colour = text_colour,
                            .valign = UiAlign::Center};
        if (run.style == 1 || run.style == 2) {
            format.size = kEquationScriptSize;
            format.valign = run.style == 1 ? UiAlign::Top : UiAlign::Bottom;
        }
        runs.push_back({run.text, format});
    }
    if (runs.empty()) {
        ui_label("");
        return;
    }
    ui_rich_text(runs);
}

void math_show_condition(const FontFamilies& fonts, ImU32 text_colour, ImU32 accent, const JsonValue* tree,
                         const JsonValue& value) {
    const UiTextFormat bullet{.colour = accent};
    const std::string_view dot = "\u2022";
    const float gap = ImGui::GetStyle().ItemSpacing.x;
    const ImVec2 dot_size = ui_text_size(dot, bullet);
    const ImVec2 top_left = ImGui::GetCursorScreenPos();
    const float rest = ImGui::GetContentRegionAvail().x - dot_size.x - gap;

    if (!tree) {
        ui_label(dot, bullet);
        ImGui::SameLine(0.0f, gap);
        ui_label(value.is_string() ? value.as_string() : wy::json_write(value));
        return;
    }
    const MathContext c{&fonts, text_colour, text_colour};
    const MathBox box = math_condition_box(c, *tree, rest);
    const float height = box.ascent + box.descent + 2.0f;
    // The bullet and the condition share their vertical centre.
    const float dot_y = std::fmax((height - dot_size.y) * 0.5f, 0.0f);
    ImGui::SetCursorScreenPos(ImVec2(top_left.x, top_left.y + dot_y));
    ui_label(dot, bullet);
    ImGui::SameLine(0.0f, gap);
    ImGui::SetCursorScreenPos(ImVec2(ImGui::GetCursorScreenPos().x, top_left.y + std::fmax(dot_size.y - height, 0.0f) * 0.5f));
    math_place_box(box, text_colour, 1.0f);
}

}  // namespace velmor
