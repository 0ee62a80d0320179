// Figures as the page keeps them, and the grid that shows them.
#include <cmath>

#include "app/app_state.hpp"
#include "app/page_sections.hpp"
#include "app/theme.hpp"

namespace velmor {

namespace {

// The window rasterises figures at scale 2; shown at 1.6 x their document size
// when the column is wide enough.
constexpr float kRasterScale = 2.0f;
constexpr float kShownScale = 1.6f;

void figure_cell(const PageFigure& figure, const Palette& palette) {
    ImGui::Dummy(ImVec2(ImGui::GetContentRegionAvail().x, 0.0f));
    ui_label(figure.title, app_bold(15.0f));
    if (!figure.texture) {
        ui_label("This figure could not be drawn.", app_text(TextStyle::Body, palette.error));
    } else {
        // The picture may take the card's side margins too (all but the card's
        // outline): in the narrowest window that is what shows its smallest
        // text as large as the window's own smallest.
        const float margin = app_card(palette).margin.x - 1.0f;
        const float available = ImGui::GetContentRegionAvail().x + 2.0f * margin;
        const ImVec2 size = app_figure_display_size(figure.texture->size(), available);
        const ImVec2 at = ImGui::GetCursorScreenPos();
        ImGui::SetCursorScreenPos(ImVec2(at.x - margin + std::fmax((available - size.x) * 0.5f, 0.0f), at.y));
        ui_image(*figure.texture, size);
    }
    if (!figure.caption.empty()) ui_label(figure.caption, app_text(TextStyle::Small, palette.muted));
}

}  // namespace

std::vector<PageFigure> app_figure_textures(const std::vector<RenderedFigure>& figures) {
    std::vector<PageFigure> out;
    out.reserve(figures.size());
    for (const RenderedFigure& f : figures) {
        PageFigure p;
        if (f.image)
            p.texture = std::make_shared<UiTexture>(f.image->pixels.data(), int(f.image->width), int(f.image->height));
        p.slug = f.slug;
        p.title = f.title;
        p.caption = f.caption;
        p.svg = f.svg;
        p.image = f.image;
        out.push_back(std::move(p));
    }
    return out;
}

int app_figures_per_row(float width) { return width >= 900.0f ? 2 : 1; }  // NaN compares false: 1

ImVec2 app_figure_display_size(ImVec2 texture, float available) {
    if (!(texture.x > 0.0f)) return ImVec2(0.0f, 0.0f);
    const float d = std::fmin(available, texture.x / kRasterScale * kShownScale);
    return ImVec2(d, d * texture.y / texture.x);
}

void app_figures_section(const std::vector<PageFigure>& figures, const std::optional<ComputeResult>& result,
                         bool computing, const Palette& palette, bool other_inputs) {
    // "These inputs" are the fields' only while the answer above is theirs.
    const std::string_view inputs = other_inputs ? "the inputs of the answer above" : "these inputs";
    if (figures.empty()) {
        if (result && result->solved && !computing)
            ui_label("No figure is drawn for " + std::string(inputs) + ".", app_text(TextStyle::Small, palette.muted));
        return;
    }
    app_section_heading(palette.muted, "Figures for " + std::string(inputs));
    UiFaded faded(other_inputs);
    const int per_row = app_figures_per_row(ImGui::GetContentRegionAvail().x);
    for (size_t first = 0; first < figures.size(); first += size_t(per_row)) {
        ImGui::PushID(int(first));
        ui_columns(per_row, [&](int i) {
            const size_t at = first + size_t(i);
            if (at >= figures.size()) return;  // a last row of one leaves its second column empty
            ui_frame_begin(app_card(palette));
            figure_cell(figures[at], palette);
            ui_frame_end();
        });
        ImGui::PopID();
        ui_space(8.0f);
    }
}

}  // namespace velmor
