// The genotype figures: for text inputs written as genotypes (genes of two
// copies of one letter, as AaBb), the plotted output with one gene changed at
// a time (bars), and over the first genes of the first two inputs (a grid).
#include <algorithm>

#include "figures/answer_outputs.hpp"
#include "figures/drawers.hpp"
#include "figures/label_texts.hpp"
#include "figures/planner.hpp"
#include "figures/plots.hpp"
#include "figures/sweep_sampling.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

// Caps an input at 16 letters, which also bounds the bar chart: 8 genes make 24 bars and need 16
// solves.
constexpr size_t kMostGenes = 8;
// A 3 by 3 grid has nine cells, and the one for the genotypes as entered reuses the known value,
// so eight are left to solve.
constexpr size_t kGridSolves = 8;

struct GenotypeInput {
    std::string name;
    std::string text;                // trimmed
    std::vector<std::string> genes;  // pairs of letters as entered
};

// Plain ASCII arithmetic, so the result depends on no locale and bytes above 127 pass through
// unchanged.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
bool genotype_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Keeps the order of plan.given, which decides later which input gets the bars and which two span
// the grid. Inputs that don't qualify are skipped without stopping the search.
std::vector<GenotypeInput> genotype_inputs(const FigurePlan& plan) {
    std::vector<GenotypeInput> out;
    for (const NamedInput& in : plan.given) {
        const FigureInputInfo* info = fig_input_info(plan, in.name);
        // Without info nothing is read, so the `!given` test below also guards the `info->type`
        // that follows it.
        const std::optional<std::string> given = info ? fig_input_text(in.value) : std::nullopt;
        if (!given || info->type != "text") continue;
        const std::string text(trim_white_space(*given));
        const size_t n = text.size();  // only ASCII letters qualify, so bytes are characters
        if (n % 2 != 0 || n < 2 || n > 2 * kMostGenes || !std::all_of(text.begin(), text.end(), genotype_letter)) continue;
        GenotypeInput g{in.name, text, {}};
        for (size_t i = 0; i < n; i += 2) {
            // A pair of two different letters ends the reading early and leaves genes short, so
            // the length test after the loop drops the whole input: "AaBc" yields one gene, and 1
            // * 2 is not 4.
            if (lower(text[i]) != lower(text[i + 1])) break;
            g.genes.push_back(text.substr(i, 2));
        }
        if (g.genes.size() * 2 == n) out.push_back(std::move(g));
    }
    return out;
}

// One lower-case letter per gene, in order, so that inputs can be compared gene by gene: "AaBb"
// and "aabb" both give "ab", but "BbAa" gives "ba".
std::string gene_letters(const GenotypeInput& g) {
    std::string out;
    for (const std::string& gene : g.genes) out.push_back(lower(gene[0]));
    return out;
}

// Both upper, the mixed pair (as entered when it was entered mixed), both lower.
std::vector<std::string> gene_genotypes(const std::string& gene) {
    // The entered gene is exactly one of the three results, whatever its case order: "AA" gives
    // AA, Aa, aa and "aA" gives AA, aA, aa. Both figures rely on this to find the entered genotype
    // by comparing strings and to count their solves.
    const char a = gene[0], b = gene[1];
    const std::string mixed = a == b ? std::string{upper(a), lower(a)} : gene;
    return {std::string{upper(a), upper(a)}, mixed, std::string{lower(a), lower(a)}};
}

// Rebuilds the whole text with one gene replaced: "AaBb" with index 1 and "bb" gives "Aabb". The
// index counts genes, not letters.
std::string with_gene(const GenotypeInput& g, size_t index, const std::string& replacement) {
    std::string out;
    for (size_t i = 0; i < g.genes.size(); ++i) out += i == index ? replacement : g.genes[i];
    return out;
}

// Nothing when the solve gives no outputs or the selector finds no value in them; callers then
// leave that bar or cell without a value.
std::optional<double> resolved(FigureEvalContext& ctx, const std::vector<NamedInput>& inputs, const SeriesSelector& s) {
    const std::optional<std::vector<OutputRecord>> outputs = fig_resolve_outputs(ctx, inputs);
    return outputs ? fig_selector_value(*outputs, s) : std::nullopt;
}

std::string base_text(const std::optional<double>& base) { return base ? fig_number(*base) : std::string(); }

std::optional<DrawnFigure> bar_figure(const FigurePlan& plan, FigureEvalContext& ctx, const GenotypeInput& g,
                                      const SeriesSelector& plotted, const std::optional<double>& base,
                                      const std::string& label, const std::string& phrase) {
    const size_t m = g.genes.size();
    // Two solves per gene, since the third genotype is the entered one and takes base: "AaBb"
    // draws six bars from four solves. Checked up front, so a chart is not begun that the
    // remaining evaluations cannot finish.
    if (fig_evaluations_left(ctx) < 2 * m) return std::nullopt;
    std::vector<std::string> categories;
    BarSeries bars;
    std::vector<size_t> highlighted;
    for (size_t i = 0; i < m; ++i)
        for (const std::string& t : gene_genotypes(g.genes[i])) {
            if (t == g.genes[i]) {
                // The size before this category is added is the bar's own index, so this must stay
                // ahead of the push to categories. Each gene highlights one bar.
                highlighted.push_back(categories.size());
                bars.values.push_back(base);
            } else {
                // A failed solve still adds an empty value, which keeps values and categories the
                // same length and in step.
                bars.values.push_back(resolved(ctx, fig_inputs_with_text(plan.given, g.name, with_gene(g, i, t)), plotted));
            }
            categories.push_back(t);
        }
    if (std::count_if(bars.values.begin(), bars.values.end(), [](const auto& v) { return v.has_value(); }) < 2)
        return std::nullopt;
    DrawnFigure figure;
    figure.body = fig_draw_bar_chart(categories, {bars}, highlighted, "Genotype of one gene of " + g.name, label,
                                     plan.summary);
    figure.title = fig_capitalize_first(phrase) + " for each genotype of each gene of " + g.name;
    figure.caption = "Each bar: " + fig_lowercase_leading_word(phrase) + " with one gene of " + g.name +
                     " changed to the genotype under it, every other gene and input as you entered them. "
                     "Highlighted: your " + g.name + " = " + g.text + ", which gives " + fig_selector_name(plotted) +
                     " = " + base_text(base) + ".";
    return figure;
}

std::optional<DrawnFigure> grid_figure(const FigurePlan& plan, FigureEvalContext& ctx, const GenotypeInput& a,
                                       const GenotypeInput& b, const SeriesSelector& plotted,
                                       const std::optional<double>& base, const std::string& phrase) {
    // Counted after the bars have been drawn, so the grid needs eight evaluations beyond whatever
    // they used.
    if (fig_evaluations_left(ctx) < kGridSolves) return std::nullopt;
    const std::vector<std::string> rows = gene_genotypes(a.genes[0]), columns = gene_genotypes(b.genes[0]);
    // Cells start as NaN and stay so when their solve gives no value.
    std::vector<std::vector<double>> grid(3, std::vector<double>(3, NAN));
    size_t finite = 0;
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = 0; j < 3; ++j) {
            std::optional<double> v;
            // True for one cell only, where both genes are as entered; a match on one axis alone
            // still needs a solve.
            if (rows[i] == a.genes[0] && columns[j] == b.genes[0]) {
                v = base;
            } else {
                // The inner call replaces the first input's text and the outer one replaces the
                // second's in that result, so both changes reach the same solve.
                const std::vector<NamedInput> inputs = fig_inputs_with_text(
                    fig_inputs_with_text(plan.given, a.name, with_gene(a, 0, rows[i])), b.name, with_gene(b, 0, columns[j]));
                v = resolved(ctx, inputs, plotted);
            }
            if (v) {
                grid[i][j] = *v;
                ++finite;
            }
        }
    // At least four of the nine cells must have a value, or there is no grid.
    if (finite < 4) return std::nullopt;
    std::vector<std::string> row_labels, column_labels;
    for (const std::string& r : rows) row_labels.push_back(a.name + " " + r);
    for (const std::string& c : columns) column_labels.push_back(b.name + " " + c);
    DrawnFigure figure;
    figure.body = fig_draw_value_grid(grid, row_labels, column_labels, plan.summary);
    figure.title = fig_capitalize_first(phrase) + " for every genotype of the first gene of " + a.name +
                   " and " + b.name;
    figure.caption = "Each cell: " + fig_lowercase_leading_word(phrase) + " with the first gene of " + a.name +
                     " (row) and of " + b.name + " (column) as labelled, every other gene and input as you entered them (your " +
                     a.name + " = " + a.text + ", " + b.name + " = " + b.text + "; " + fig_selector_name(plotted) + " = " +
                     base_text(base) + ").";
    return figure;
}

}  // namespace

std::vector<DrawnFigure> fig_draw_genotype_figures(const FigurePlan& plan, FigureEvalContext& ctx) {
    // Must come before `front()`, which is undefined on an empty vector.
    if (plan.series.empty()) return {};
    const SeriesSelector& plotted = plan.series.front();
    const std::vector<GenotypeInput> inputs = genotype_inputs(plan);
    // Two genotypes are the least the grid can use; this also makes the `front()`, `back()` and
    // `[1]` below valid.
    if (inputs.size() < 2) return {};
    const std::string letters = gene_letters(inputs.front());
    // A single input with other genes, or the same genes in another order, rules out both figures,
    // even when the first two inputs agree.
    if (std::any_of(inputs.begin(), inputs.end(), [&](const GenotypeInput& g) { return gene_letters(g) != letters; }))
        return {};
    // Read from the outputs already in the plan, so the entered genotypes cost no further solve.
    const std::optional<double> base = fig_selector_value(plan.outputs, plotted);
    const std::string label = fig_series_label(plan.outputs, plotted);
    const std::string phrase = fig_strip_paren_suffix(label);

    std::vector<DrawnFigure> figures;
    // The bars vary the last genotype input, while the grid takes the first two; with exactly two
    // inputs, the bars show the second. Either figure can be missing without affecting the other's
    // place in the result.
    if (std::optional<DrawnFigure> bars = bar_figure(plan, ctx, inputs.back(), plotted, base, label, phrase))
        figures.push_back(std::move(*bars));
    if (std::optional<DrawnFigure> grid = grid_figure(plan, ctx, inputs[0], inputs[1], plotted, base, phrase))
        figures.push_back(std::move(*grid));
    return figures;
}

}  // namespace wy
