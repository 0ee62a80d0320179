// Probing the sweep candidates: each is recomputed at a few nearby values, and
// kept only when the plotted outputs or a label output respond; the kept ones
// are ranked by how strongly they do. With few evaluations left nothing is
// probed and every candidate is taken as it is.
#include <algorithm>
#include <cmath>

#include "figures/answer_outputs.hpp"
#include "figures/label_texts.hpp"
#include "figures/planner.hpp"
#include "figures/sweep_sampling.hpp"

namespace wy {

namespace {

// Which kind of values a set tries. accept() copies Wide, Scale and Dense into the candidate's
// flags, which later pick the plotted range or the walk in whole units; Local sets none of the
// three.
enum class ProbeMode : uint8_t { Local, Wide, Scale, Dense };

// One group of trial values that are judged together. A step given here is stored in the candidate
// if the set is accepted, and the sweep then moves by that step.
struct ProbeSet {
    std::optional<double> step;
    std::vector<double> values;
    ProbeMode mode = ProbeMode::Local;
};

// What one trial answered: each series entry's number and each label output's short text.
struct Trial {
    // Parallel to plan.series and to the prober's labels_: an output missing from a trial keeps
    // its slot as nullopt, so the indexes still match those of the user's own answer.
    std::vector<std::optional<double>> values;
    std::vector<std::optional<std::string>> labels;
};

constexpr double kNoEffect = 1e-9;
// Checked only before a set starts, so a set begun below this count is finished even if it passes
// it. The dense set is exempt and has its own count below.
constexpr size_t kTrialsPerCandidate = 14;
constexpr size_t kDenseTrials = 8;
// With this many evaluations or fewer left, probing is skipped altogether.
constexpr uint64_t kQuickPath = 9;

// The order matters: probe() stops at the first set that gets a response, so earlier sets are
// preferred and later ones cost evaluations only when the earlier ones showed nothing.
std::vector<ProbeSet> probe_sets(const SweepCandidate& c) {
    const double v = c.value;
    std::vector<ProbeSet> sets;
    auto pair = [&](double a, double b, ProbeMode mode = ProbeMode::Local, std::optional<double> step = std::nullopt) {
        sets.push_back({step, {a, b}, mode});
    };
    if (c.integer) {
        // The first pair lies 40% away, at least 1: v = 50 gives 30 and 70. The small offsets
        // after it help where far values admit no answer or happen to give the same one.
        const double d = std::max(std::round(0.4 * std::fabs(v)), 1.0);
        for (double k : {d, 1.0, 2.0, 3.0, 4.0, 6.0}) pair(v - k, v + k);
        // Last resort for a larger whole number: its neighbours, nearest first (v-1, v+1, v-2,
        // ...). Forty offsets are listed because probe() skips those outside the limits and tries
        // only a few of the rest.
        if (std::fabs(v) >= 10 && c.kind == SweepCandidate::Kind::Whole && !c.holding) {
            ProbeSet dense{std::nullopt, {}, ProbeMode::Dense};
            for (int k = 1; k <= 40; ++k) {
                dense.values.push_back(v - k);
                dense.values.push_back(v + k);
            }
            sets.push_back(std::move(dense));
        }
        return sets;
    }
    if (v != 0) {
        // Closer and closer pairs: v = 10 tries 6 and 14, then 9 and 11, then 9.9 and 10.1.
        pair(0.6 * v, 1.4 * v);
        pair(0.9 * v, 1.1 * v);
        pair(0.99 * v, 1.01 * v);
    } else {
        // Multiples of 0 would all be 0 again, so fixed distances are used.
        pair(-0.5, 0.5);
        pair(-0.05, 0.05);
    }
    // Only for small multiples of one half: 2.5 tries 2 and 3 with step 0.5, then 1.5 and 3.5 with
    // step 1.
    if (std::fabs(v) <= 50 && 2 * v == std::trunc(2 * v) && !c.holding && c.kind == SweepCandidate::Kind::Whole) {
        pair(v - 0.5, v + 0.5, ProbeMode::Local, 0.5);
        pair(v - 1, v + 1, ProbeMode::Local, 1.0);
    }
    // Twice the size of v reaches across zero: v = 5 gives -5 and 15. It is the same width
    // fig_sweep_range uses for a wide candidate, so the two must change together.
    const double d = v == 0 ? 3 : 2 * std::fabs(v);
    pair(v - d, v + d, ProbeMode::Wide);
    // Ratios make sense only for a positive value: v = 30 tries 3, 300, 10 and 90. The sets before
    // this one hold at most 12 values, below kTrialsPerCandidate, so this one can still start.
    if (v > 0 && !c.holding && !c.matrix) sets.push_back({std::nullopt, {v / 10, 10 * v, v / 3, 3 * v}, ProbeMode::Scale});
    return sets;
}

// The label output first, then other outputs with a short text, at most four names.
std::vector<std::string> label_outputs(const FigurePlan& plan) {
    // The order is a priority: accept() reports the first label that changed, so the plan's own
    // label output wins over the others when several change.
    std::vector<std::string> names;
    if (plan.label_output) names.push_back(*plan.label_output);
    for (const OutputRecord& o : plan.outputs) {
        if (names.size() >= 4) break;
        std::optional<std::string> t = fig_json_short_text(o.value);
        const bool exact = o.name.size() >= 6 && o.name.compare(o.name.size() - 6, 6, "_exact") == 0;
        if (!t || t->empty() || exact) continue;
        // The plan's label output may come up again among the outputs; it must not take a second
        // slot.
        if (std::find(names.begin(), names.end(), o.name) == names.end()) names.push_back(o.name);
    }
    return names;
}

// Compares trial answers with the user's own answer, which is read once from the plan. It keeps
// references to the plan and the context, so both must outlive it.
class Prober {
public:
    Prober(const FigurePlan& plan, FigureEvalContext& ctx) : plan_(plan), ctx_(ctx), labels_(label_outputs(plan)) {
        for (const SeriesSelector& s : plan.series) answer_values_.push_back(fig_selector_value(plan.outputs, s));
        for (const std::string& name : labels_) answer_labels_.push_back(fig_output_short_text(plan.outputs, name));
    }

    // The candidate with its score, step, flags and plotted outputs, or nothing when it does not respond.
    std::optional<SweepCandidate> probe(SweepCandidate c) {
        // Taken before accept() sets the step and the flags, since fig_sweep_range depends on
        // them.
        const auto [lo, hi] = fig_sweep_range(c);
        size_t attempted = 0;
        for (const ProbeSet& set : probe_sets(c)) {
            const bool dense = set.mode == ProbeMode::Dense;
            if (fig_evaluations_left(ctx_) < 3 || (attempted >= kTrialsPerCandidate && !dense)) return std::nullopt;
            std::vector<Trial> trials;
            size_t dense_tried = 0;
            for (double x : set.values) {
                if (dense) {
                    // The dense set is held to the input's own limits, not to the plotted range.
                    // Skipped values do not count as tried: with v = 100 and a lower limit of 100,
                    // the eight tried are 101 to 108.
                    if ((c.lower && x < *c.lower) || (c.upper && x > *c.upper)) continue;
                    if (dense_tried == kDenseTrials || fig_evaluations_left(ctx_) < 3) break;
                    ++dense_tried;
                } else if (c.integer && (x < lo || x > hi || x == c.value)) {
                    continue;
                }
                // Counted before the solve, so a trial without an answer uses up the allowance
                // too.
                ++attempted;
                if (std::optional<Trial> t = trial(c, x)) trials.push_back(std::move(*t));
            }
            if (accept(c, set, trials)) return c;
        }
        return std::nullopt;
    }

private:
    std::optional<Trial> trial(const SweepCandidate& c, double x) {
        std::optional<Answer> answer = fig_budgeted_solve(ctx_, fig_inputs_at_sample(plan_.given, c, x));
        if (!answer) return std::nullopt;
        const std::vector<OutputRecord> outputs = fig_answer_outputs(*ctx_.model, ctx_.key, *answer);
        Trial t;
        for (const SeriesSelector& s : plan_.series) t.values.push_back(fig_selector_value(outputs, s));
        for (const std::string& name : labels_) t.labels.push_back(fig_output_short_text(outputs, name));
        return t;
    }

    // Judges one set by its largest response. On false the candidate is left untouched for the
    // next set; with no trials the effect is 0 and the set is refused.
    bool accept(SweepCandidate& c, const ProbeSet& set, const std::vector<Trial>& trials) const {
        std::vector<double> change(plan_.series.size(), 0.0);
        for (size_t j = 0; j < change.size(); ++j)
            for (const Trial& t : trials) {
                if (!t.values[j] || !answer_values_[j]) continue;
                const double a = *t.values[j], b = *answer_values_[j];
                // A symmetric relative change between 0 and 1: 10 against 30 gives 20 / 40 = 0.5,
                // and opposite signs give 1. The tiny term avoids 0 / 0 when both are zero; an
                // infinite value yields NaN, which is skipped.
                const double r = std::fabs(a - b) / (std::fabs(a) + std::fabs(b) + 1e-300);
                if (!std::isnan(r)) change[j] = std::max(change[j], r);
            }
        std::optional<size_t> changed_label;
        for (size_t k = 0; k < labels_.size() && !changed_label; ++k)
            for (const Trial& t : trials)
                if (t.labels[k] != answer_labels_[k]) {
                    changed_label = k;
                    break;
                }
        // A changed label weighs as much as the largest possible numeric change, so scores run up
        // to 2.
        const double effect = (change.empty() ? 0.0 : *std::max_element(change.begin(), change.end())) +
                              (changed_label ? 1.0 : 0.0);
        if (!(effect > kNoEffect)) return false;

        c.score = effect;
        c.step = set.step;
        c.wide = set.mode == ProbeMode::Wide;
        c.scale = set.mode == ProbeMode::Scale;
        c.dense = set.mode == ProbeMode::Dense;
        c.plotted.clear();
        // All series are drawn together if the first one moved or is a single entry of an output.
        // Otherwise only the one that moved most is drawn, the later one on a tie: changes of 0,
        // 0.2 and 0.2 pick the third. If only a label changed, nothing is plotted and the label
        // alone carries the figure.
        if (!plan_.series.empty() && (change[0] > kNoEffect || plan_.series[0].element)) {
            c.plotted = plan_.series;
        } else {
            std::optional<size_t> best;
            for (size_t j = 0; j < change.size(); ++j)
                if (change[j] > kNoEffect && (!best || change[j] >= change[*best])) best = j;
            if (best) c.plotted.push_back(plan_.series[*best]);
        }
        c.responsive_label = changed_label ? std::optional<std::string>(labels_[*changed_label]) : std::nullopt;
        return true;
    }

    const FigurePlan& plan_;
    FigureEvalContext& ctx_;
    std::vector<std::string> labels_;
    std::vector<std::optional<double>> answer_values_;
    std::vector<std::optional<std::string>> answer_labels_;
};

// Few evaluations left: the candidates as they are, with a handful of explicit values when even fewer are left.
void take_unprobed(const FigurePlan& plan, uint64_t left, std::vector<SweepCandidate>& candidates) {
    for (SweepCandidate& c : candidates) {
        c.score = 1.0;
        c.plotted = plan.series;
        c.responsive_label = plan.label_output;
        const double v = c.value;
        // Fractions of v, rounded, without repeats: 16 gives 8, 4, 12, 2, 6, 1 and 14, and the
        // last fraction rounds to 1 again and is dropped. v itself is left out because
        // fig_sweep_samples adds it.
        if (c.kind == SweepCandidate::Kind::Whole && c.integer && v >= 16 && !c.holding && left <= 2) {
            std::vector<double> samples;
            const double floor = c.lower.value_or(0);
            for (double f : {0.5, 0.25, 0.75, 0.125, 0.375, 0.0625, 0.875, 0.03125}) {
                const double s = std::round(f * v);
                if (s >= floor && s < v && std::find(samples.begin(), samples.end(), s) == samples.end())
                    samples.push_back(s);
            }
            c.explicit_samples = std::move(samples);
            c.scale = true;
        } else if (!c.integer && v != 0 && left <= 5) {
            // Together with the user's own value these make three points, the fewest Sweep::draw
            // accepts for an input that is neither whole nor stepped.
            c.explicit_samples = std::vector<double>{0.7 * v, 1.3 * v};
        }
    }
}

}  // namespace

std::vector<SweepCandidate> fig_sweep_candidates(const FigurePlan& plan, FigureEvalContext& ctx) {
    std::vector<SweepCandidate> candidates = fig_raw_candidates(plan);
    // One candidate for every ten evaluations left, and at least one: 45 left keeps the first 4.
    // On the unprobed path this leaves at most one.
    const size_t affordable = static_cast<size_t>(std::max<uint64_t>(fig_evaluations_left(ctx) / 10, 1));
    if (candidates.size() > affordable) candidates.resize(affordable);

    const uint64_t left = fig_evaluations_left(ctx);
    if (left <= kQuickPath) {
        take_unprobed(plan, left, candidates);
    } else {
        Prober prober(plan, ctx);
        std::vector<SweepCandidate> kept;
        for (SweepCandidate& c : candidates) {
            if (fig_evaluations_left(ctx) < 3) break;  // this one and every later one are dropped
            if (std::optional<SweepCandidate> probed = prober.probe(std::move(c))) kept.push_back(std::move(*probed));
        }
        candidates = std::move(kept);
        // Stable, so candidates with equal scores keep the order fig_raw_candidates gave them.
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const SweepCandidate& a, const SweepCandidate& b) { return a.score > b.score; });
    }
    // Probing may have used up the budget; without solves there is nothing to draw, so no
    // candidate is offered.
    if (fig_budget_refuses(ctx)) candidates.clear();
    return candidates;
}

}  // namespace wy
