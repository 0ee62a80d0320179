// Figure records into pictures, for a computation and again for a theme switch.
#include "compute/figure_job.hpp"

#include "figures/figures.hpp"
#include "json/json.hpp"

namespace velmor {

namespace {

std::string text_member(const wy::JsonValue& record, std::string_view key) {
    const wy::JsonValue* v = record.is_object() ? record.find(key) : nullptr;
    return v && v->is_string() ? v->as_string() : std::string();
}

}  // namespace

std::vector<RenderedFigure> compute_figures_from_records(std::string_view records, bool dark, float scale) {
    std::vector<RenderedFigure> out;
    // One value with nothing but JSON's white space (space, tab, LF, CR) around it.
    wy::JsonParseResult parsed = wy::json_parse(records);
    if (!parsed.ok() || !parsed.value->is_array()) return out;
    for (const wy::JsonValue& record : parsed.value->items()) {
        RenderedFigure f;
        f.svg = text_member(record, "svg");
        f.slug = text_member(record, "slug");
        f.title = text_member(record, "title");
        f.caption = text_member(record, "caption");
        f.image = compute_rasterise_svg(f.svg, dark, scale);
        out.push_back(std::move(f));
    }
    return out;
}

std::vector<RenderedFigure> compute_figures(ModelAccessor model, std::string_view request, bool dark, float scale) {
    const wy::ModelPack& pack = model();
    return compute_figures_from_records(wy::fig_figures_for_request(pack, request), dark, scale);
}

void compute_rerender_figures(RerenderJob job) {
    for (RenderedFigure& f : job.figures) f.image = compute_rasterise_svg(f.svg, job.dark, 2.0f);
    job.sender.send(FiguresRedrawn{std::move(job.figures), job.seq, job.dark});  // dropped when the window is gone
    if (job.context) job.context();
}

}  // namespace velmor
