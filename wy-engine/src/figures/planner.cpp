// The figure planner: the answer (the kept one, or solved afresh), what it
// plots, the inputs worth varying, then the figure rules in their fixed order.
#include "figures/planner.hpp"

#include <algorithm>

#include "figures/drawers.hpp"

namespace wy {

namespace {

// The figure list of one request and the texts every figure's record carries.
class FigureList {
public:
    explicit FigureList(const FigurePlan& plan) : plan_(plan) {}

    // True when the figure was added.
    bool add(std::optional<DrawnFigure> drawn) {
        const size_t before = figures_.size();
        fig_wrap_document(plan_.inputs_line, plan_.slug_base, figures_, std::move(drawn));
        return figures_.size() > before;
    }
    size_t size() const { return figures_.size(); }
    bool full() const { return figures_.size() >= MAX_FIGURES; }
    std::vector<FigureRecord>& records() { return figures_; }

private:
    const FigurePlan& plan_;
    std::vector<FigureRecord> figures_;
};

// Points of a sweep: a share of the evaluations left, at least min(n, 9), at most `most`.
size_t sweep_points(uint64_t left, double share, uint64_t most) {
    const uint64_t points = std::max<uint64_t>(std::min<uint64_t>(left, 9), static_cast<uint64_t>(share * static_cast<double>(left)));
    return static_cast<size_t>(std::min(points, most));
}

void apply_rules(const FigurePlan& plan, FigureEvalContext& ctx, const std::vector<SweepCandidate>& candidates,
                 FigureList& list) {
    // 1. The first sweep, over the most responsive candidate.
    size_t used = 0;
    if (!candidates.empty() &&
        list.add(fig_draw_sweep(plan, ctx, candidates[0], sweep_points(fig_evaluations_left(ctx), 0.4, 41))))
        used = 1;

    // 2. One comparison over the choices of a choice or yes/no input.
    if (!plan.series.empty())
        for (const NamedInput& in : plan.given) {
            const FigureInputInfo* info = fig_input_info(plan, in.name);
            if (!info || (info->type != "boolean" && info->type != "choice")) continue;
            const size_t choices = info->choices.size();
            if (choices < 2 || choices > 12 || fig_evaluations_left(ctx) < choices - 1) continue;
            if (list.add(fig_draw_choice_comparison(plan, ctx, in, *info))) break;
        }

    // 3, 4. Truth table; genotype figures up to the first that is not drawn.
    list.add(fig_draw_truth_table(plan, ctx));
    for (DrawnFigure& f : fig_draw_genotype_figures(plan, ctx))
        if (!list.add(std::move(f))) break;

    // 5. The spine slots: all prepared, the first two present kept.
    std::optional<DrawnFigure> slots[] = {
        fig_draw_graph(plan),
        fig_draw_vectors(plan),
        fig_draw_complex_plane(plan, ctx, candidates),
        fig_draw_list_outputs(plan),
        fig_draw_matrix_heat_map(plan),
        fig_draw_pair_points(plan),
        fig_draw_output_entries(plan, 2),
        fig_draw_letter_shift(plan),
    };
    size_t kept = 0;
    for (std::optional<DrawnFigure>& slot : slots)
        if (slot && kept < 2) {
            list.add(std::move(slot));
            ++kept;
        }

    // 6. A category map over the first two candidates.
    if (candidates.size() >= 2 && candidates[0].responsive_label && candidates[0].kind == SweepCandidate::Kind::Whole &&
        candidates[1].kind == SweepCandidate::Kind::Whole && !candidates[0].holding && !candidates[1].holding)
        list.add(fig_draw_category_map(plan, ctx, candidates[0], candidates[1]));

    // 7. A second sweep, over the next candidate (and, when that draws nothing, the one after).
    if (candidates.size() > used && list.size() < MAX_FIGURES && list.size() != 3) {
        for (size_t next = used; next < candidates.size() && next <= used + 1; ++next) {
            if (next > used && list.size() > 2) break;
            const uint64_t left = fig_evaluations_left(ctx);
            const size_t points = sweep_points(left, 0.6, UINT64_MAX);
            if (points < 5) continue;
            if (list.add(fig_draw_sweep(plan, ctx, candidates[next], std::min<size_t>(points, 29)))) break;
        }
    }

    // 8. Text prefixes, while the list is short and the first series entry is a whole output.
    if (list.size() < 2 && !plan.series.empty() && !plan.series[0].element)
        list.add(fig_draw_text_prefixes(plan, ctx));

    // 9. Fallbacks from the answer itself.
    if (list.size() < 2) list.add(fig_draw_values_side_by_side(plan, 2));
    if (list.size() == 0) list.add(fig_draw_output_entries(plan, 1));
    if (list.size() == 0) list.add(fig_draw_values_side_by_side(plan, 1));
}

}  // namespace

std::vector<FigureRecord> fig_plan_figures(const ModelPack& model, const std::string& key,
                                           const std::vector<NamedInput>& given,
                                           const std::optional<std::string>& target, std::optional<uint64_t> budget,
                                           std::optional<double> ms, std::optional<KeptFigureAnswer> kept) {
    FigureEvalContext ctx = fig_eval_context(model, key, target, budget, ms);
    std::optional<Answer> answer;
    if (kept && kept->answer.outcome == SOLVED) {
        // The computation just solved this request: its answer and its cost stand in for a first solve.
        fig_calibrate(ctx, kept->work_steps);
        answer = std::move(kept->answer);
    } else {
        answer = fig_budgeted_solve(ctx, given);
    }
    if (!answer) return {};
    const FigurePlan plan = fig_read_plan(model, key, *answer, given);
    if (plan.outputs.empty()) return {};

    const std::vector<SweepCandidate> candidates = fig_sweep_candidates(plan, ctx);
    FigureList list(plan);
    apply_rules(plan, ctx, candidates, list);
    return std::move(list.records());
}

}  // namespace wy
