// Painting laid-out boxes with the toolkit's draw list, and placing one box as
// an item of the current layout.
#include <variant>

#include "math/math.hpp"
#include "widgets/widgets.hpp"

namespace velmor {

namespace {

ImVec2 at(MathPoint p, ImVec2 origin) { return ImVec2(origin.x + p.x, origin.y + p.y); }

struct Painter {
    ImDrawList& list;
    ImU32 colour;
    ImVec2 origin;

    void operator()(const MathGlyphRun& g) const {
        if (!g.run || !g.run->font || g.run->text.empty()) return;
        const std::string& text = g.run->text;
        list.AddText(ui_font_at(g.run->font, g.run->size, text), g.run->size, at(g.pos, origin),
                     g.run->colour ? g.run->colour : colour, text.data(), text.data() + text.size());
    }
    void operator()(const MathRule& r) const { list.AddRectFilled(at(r.min, origin), at(r.max, origin), colour); }
    // Segment by segment with round joins: a mitred join at a sharp turn (the
    // crook of a radical sign) would reach far past the point, out of the box.
    void operator()(const MathPolyline& p) const {
        if (!(p.thickness > 0) || p.points.size() < 2) return;
        for (size_t i = 0; i + 1 < p.points.size(); ++i) {
            list.AddLine(at(p.points[i], origin), at(p.points[i + 1], origin), colour, p.thickness);
            if (i > 0) list.AddCircleFilled(at(p.points[i], origin), p.thickness * 0.5f, colour);
        }
    }
    void operator()(const MathDot& d) const { list.AddCircleFilled(at(d.centre, origin), d.radius, colour); }
    void operator()(const MathRing& r) const {
        list.AddCircle(at(r.centre, origin), r.radius, colour, 0, r.thickness);
    }
};

}  // namespace

void math_paint(ImDrawList& list, std::span<const MathItem> items, ImU32 colour, ImVec2 origin) {
    const Painter painter{list, colour, origin};
    for (const MathItem& item : items) std::visit(painter, item);
}

void math_place_box(const MathBox& box, ImU32 colour, float margin) {
    const float available = ImGui::GetContentRegionAvail().x;
    const ImVec2 top_left = ImGui::GetCursorScreenPos();
    const ImVec2 size(std::min(box.width, available), box.ascent + box.descent + 2.0f * margin);
    const ImRect rect(top_left, ImVec2(top_left.x + size.x, top_left.y + size.y));
    ImGui::ItemSize(rect);
    if (!ImGui::ItemAdd(rect, 0)) return;  // scrolled out of sight
    ImDrawList& list = *ImGui::GetWindowDrawList();
    // A formula that still does not fit is cut just beyond its place.
    list.PushClipRect(ImVec2(rect.Min.x - 2.0f, rect.Min.y - 2.0f), ImVec2(rect.Max.x + 2.0f, rect.Max.y + 2.0f),
                      true);
    math_paint(list, box.items, colour, ImVec2(rect.Min.x, rect.Min.y + margin + box.ascent));
    list.PopClipRect();
}

}  // namespace velmor
