// The truth-table figure: the answer over every assignment of truth values to
// the variables of a typed assignment list, or of the typed formulas. It never
// evaluates a formula: each row's value comes from solving the capability
// again with the row written into the text inputs.
#include <algorithm>

#include "figures/answer_outputs.hpp"
#include "figures/drawers.hpp"
#include "figures/formula_reader.hpp"
#include "figures/label_texts.hpp"
#include "figures/planner.hpp"
#include "figures/sweep_sampling.hpp"
#include "figures/truth_grids.hpp"

namespace wy {

namespace {

constexpr size_t kMostTableVariables = 4;  // more are drawn as a Karnaugh map
// Formulas after the third are not read; their texts stay as entered in each solve.
constexpr size_t kMostFormulaInputs = 3;

struct TextInput {
    std::string name, text;
};

// The formula's occurrences are offsets into text, so the two must travel together and text must
// stay unchanged.
struct FormulaInput {
    std::string name, text;
    FigureFormula formula;
};

// A value a cell can show: true 1, false 0, or a finite number.
std::optional<double> usable(const JsonValue& value) {
    if (value.is_bool()) return value.as_bool() ? 1.0 : 0.0;
    return fig_json_number(value);
}

// Empty covers three cases alike: the solve gave no outputs, the output is absent, or its value is
// nothing a cell can show. Callers turn that into a "-" cell or a failed probe.
std::optional<double> usable_in(const std::optional<std::vector<OutputRecord>>& outputs, std::string_view name) {
    const OutputRecord* o = outputs ? fig_find_output(*outputs, name) : nullptr;
    return o ? usable(o->value) : std::nullopt;
}

// The name and text of each given input declared as text, in request order.
std::vector<TextInput> text_inputs(const FigurePlan& plan) {
    std::vector<TextInput> out;
    for (const NamedInput& in : plan.given) {
        const FigureInputInfo* info = fig_input_info(plan, in.name);
        if (!info || info->type != "text") continue;
        if (std::optional<std::string> text = fig_input_text(in.value)) out.push_back({in.name, std::move(*text)});
    }
    return out;
}

// Variable 0 is the most significant bit, as in the grids' row order; change one and the other
// must follow. With n = 3, row 4 sets variable 0 and clears 1 and 2.
bool row_bit(size_t row, size_t i, size_t n) { return (row >> (n - 1 - i)) & 1; }

// Counts cells that hold a value, zeros included.
size_t computed(const TruthColumn& c) {
    return std::count_if(c.cells.begin(), c.cells.end(), [](const auto& v) { return v.has_value(); });
}
// Absent cells count neither as zero nor as nonzero.
size_t nonzero(const TruthColumn& c) {
    return std::count_if(c.cells.begin(), c.cells.end(), [](const auto& v) { return v && *v != 0; });
}

// The map shows one column, the last, so callers put the column that matters most at the end and
// never pass an empty list.
std::string grid(const std::vector<std::string>& variables, const std::vector<TruthColumn>& columns,
                 std::optional<size_t> ring, const std::string& headline) {
    if (variables.size() <= kMostTableVariables) return fig_truth_table_grid(variables, columns, ring, headline);
    return fig_karnaugh_map_grid(variables, columns.back().cells, ring, headline);
}

// The output's label as a sentence start: meaning (or name) without its unit part, capitalised.
std::string sentence_label(const FigurePlan& plan, const std::string& name) {
    return fig_capitalize_first(fig_strip_paren_suffix(fig_output_display_name(plan.outputs, name)));
}

// --- assignment mode ---------------------------------------------------------

// The value word for a bit, in the form and letter case of the word it replaces.
std::string row_word(std::string_view old, bool value) {
    const bool digit = old.size() == 1 && old[0] >= '0' && old[0] <= '9';
    if (digit) return value ? "1" : "0";
    std::string word = old.size() == 1 ? (value ? "t" : "f") : (value ? "true" : "false");
    const bool capitals = std::all_of(old.begin(), old.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    // A lone capital letter counts as all capitals, so "T" becomes "F". The shift by 'A' - 'a'
    // works because word holds lowercase letters alone at this point.
    if (capitals)
        for (char& c : word) c = static_cast<char>(c - 'a' + 'A');
    else if (old[0] >= 'A' && old[0] <= 'Z')
        word[0] = static_cast<char>(word[0] - 'a' + 'A');
    return word;
}

// Only the value words are replaced; names, separators and spacing are copied as typed. In "p=1,
// q=F" with p and q as entries, row 1 gives "p=0, q=T". The entries must be in text order without
// overlap, since at only moves forward and the length e.value_start - at is unsigned.
std::string assignment_row_text(const std::string& text, const std::vector<AssignmentEntry>& entries, size_t row) {
    std::string out;
    size_t at = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        const AssignmentEntry& e = entries[i];
        out.append(text, at, e.value_start - at);
        out += row_word(std::string_view(text).substr(e.value_start, e.value_end - e.value_start),
                        row_bit(row, i, entries.size()));
        at = e.value_end;
    }
    return out + text.substr(at);
}

std::optional<DrawnFigure> assignment_table(const FigurePlan& plan, FigureEvalContext& ctx, const OutputRecord& shown,
                                            const TextInput& input, const std::vector<AssignmentEntry>& entries) {
    const size_t n = entries.size(), R = size_t{1} << n;
    // The given row needs no solve, so R rows cost R - 1 evaluations: three variables make 8 rows
    // and need 7 left.
    if (fig_evaluations_left(ctx) + 1 < R) return std::nullopt;
    std::vector<std::string> variables;
    size_t given_row = 0;
    for (const AssignmentEntry& e : entries) {
        variables.push_back(e.name);
        // Shifting in entry order makes the first variable the top bit, as row_bit expects: values
        // 1, 0, 1 give row 5.
        given_row = given_row << 1 |
                    (fig_assignment_word_true(std::string_view(input.text).substr(e.value_start, e.value_end - e.value_start)) ? 1 : 0);
    }
    TruthColumn column{shown.name, std::vector<std::optional<double>>(R)};
    for (size_t r = 0; r < R; ++r) {
        // The user's own row takes the answer already at hand, which saves a solve and keeps the
        // ringed cell equal to the value in the caption.
        if (r == given_row) {
            column.cells[r] = usable(shown.value);
            continue;
        }
        const std::string text = assignment_row_text(input.text, entries, r);
        column.cells[r] = usable_in(fig_resolve_outputs(ctx, fig_inputs_with_text(plan.given, input.name, text)), shown.name);
    }
    // The given row's cell is present, because the caller picks an output with a usable value;
    // this therefore asks for at least one other row that solved.
    if (computed(column) < 2) return std::nullopt;

    const bool map = n > kMostTableVariables;
    const std::optional<double> own = usable(shown.value);
    DrawnFigure figure;
    figure.body = grid(variables, {column}, given_row, plan.summary);
    // Titles and captions are not cut: the window wraps them, and six variables are few.
    figure.title = "Truth table: " + shown.name + " for every value of " + fig_join(variables, ", ");
    figure.caption = sentence_label(plan, shown.name) + " for each of the " + std::to_string(R) +
                     " assignments of 0 and 1 to " + fig_join(variables, ", ") +
                     (map ? " (cells ordered as a Karnaugh map)" : "") + ", each computed with that assignment as " +
                     input.name + " and your other inputs as entered; " + std::to_string(nonzero(column)) + " of " +
                     std::to_string(R) + " give a nonzero value. " + (map ? "Ringed cell" : "Ringed row") + ": your " +
                     input.name + " (" + fig_shorten(input.text, 120) + ") gives " + shown.name + " = " +
                     (own ? fig_number(*own) : "") + ".";
    return figure;
}

// --- formula mode ------------------------------------------------------------

// The formula with every variable written as the true or the false text of its bit in the row.
std::string substitute_variables(const FormulaInput& f, const std::vector<std::string>& variables, size_t row,
                                 const std::string& true_text, const std::string& false_text) {
    std::string out;
    size_t at = 0;
    for (const VariableOccurrence& o : f.formula.occurrences) {
        out.append(f.text, at, o.start - at);
        const auto it = std::find(variables.begin(), variables.end(), o.name);
        // The bit comes from the position in the shared variable list, not in this formula's own,
        // so a variable has the same value in each formula of a row. For "p & q" over p, q, row 2
        // gives "1 & 0". A name not in the list is written as false.
        const bool bit = it != variables.end() && row_bit(row, static_cast<size_t>(it - variables.begin()), variables.size());
        out += bit ? true_text : false_text;
        at = o.end;
    }
    return out + f.text.substr(at);
}

// Works on its own copy of the inputs, so the plan's given inputs stay as entered for the next
// solve.
std::vector<NamedInput> with_all(std::vector<NamedInput> inputs, const std::vector<FormulaInput>& formulas,
                                 const std::string& text) {
    for (const FormulaInput& f : formulas) inputs = fig_inputs_with_text(inputs, f.name, text);
    return inputs;
}

// The row an output names: an object of 1 to n truth values (booleans or
// finite numbers), keyed by variables only.
std::optional<std::pair<std::string, size_t>> ringed_row(const FigurePlan& plan, const std::vector<std::string>& variables) {
    // Variables the object leaves out count as 0: over p, q, r an object with only q true gives
    // row 2. One unknown key or one value without a truth value rejects the whole output, and the
    // first output that qualifies wins.
    const size_t n = variables.size();
    for (const OutputRecord& o : plan.outputs) {
        if (!o.value.is_object()) continue;
        const auto& members = o.value.members();
        if (members.empty() || members.size() > n) continue;
        size_t row = 0;
        bool qualifies = true;
        for (const auto& [key, value] : members) {
            const auto it = std::find(variables.begin(), variables.end(), key);
            const std::optional<double> truth = usable(value);
            if (it == variables.end() || !truth) {
                qualifies = false;
                break;
            }
            if (*truth != 0) row |= size_t{1} << (n - 1 - static_cast<size_t>(it - variables.begin()));
        }
        if (qualifies) return std::pair{o.name, row};
    }
    return std::nullopt;
}

// A formula's truth is read off the answer. All formulas are first set to the true constant to get
// a baseline; then one formula at a time has its variables replaced while the others stay true,
// and a row counts as true when the answer equals the baseline. A last column, where needed, holds
// the answer with all formulas replaced together. Each step checks the evaluations left before it
// spends them.
std::optional<DrawnFigure> formula_table(const FigurePlan& plan, FigureEvalContext& ctx, const OutputRecord& usable_shown,
                                         const std::vector<TextInput>& texts) {
    const OutputRecord* shown = fig_find_output(plan.outputs, plan.primary);
    // A boolean primary output is preferred, then the first boolean output of the plan.
    if (!shown || !shown->value.is_bool()) {
        shown = nullptr;
        for (const OutputRecord& o : plan.outputs)
            if (o.value.is_bool()) {
                shown = &o;
                break;
            }
    }
    // An answer with no truth value of its own (a count of true rows, of terms)
    // may still follow the formula: it is shown when the constant formulas 1
    // and 0 give it the values 1 and 0, in either order (checked below).
    const bool counted = !shown;
    if (counted) shown = &usable_shown;

    std::vector<FormulaInput> formulas;
    for (const TextInput& t : texts) {
        // Only texts that read as formulas count towards the limit; other texts are passed over
        // and keep their entered value.
        if (formulas.size() == kMostFormulaInputs) break;
        if (std::optional<FigureFormula> f = fig_read_formula(t.text)) formulas.push_back({t.name, t.text, std::move(*f)});
    }
    if (formulas.empty()) return std::nullopt;
    std::vector<std::string> variables;
    for (const FormulaInput& f : formulas) variables.insert(variables.end(), f.formula.variables.begin(), f.formula.variables.end());
    // Sorting comes first because unique drops only adjacent duplicates. The sorted order also
    // fixes the row numbering for all formulas: variables q, p and p, r merge to p, q, r.
    std::sort(variables.begin(), variables.end());
    variables.erase(std::unique(variables.begin(), variables.end()), variables.end());
    const size_t n = variables.size();
    if (n > MAX_FIGURE_VARIABLES) return std::nullopt;
    // With no variables R is 1, and the check for two computed cells further down then yields no
    // figure.
    const size_t R = size_t{1} << n;
    // The least useful run is one baseline solve and one column of R rows.
    if (fig_evaluations_left(ctx) < R + 1) return std::nullopt;

    // Which constants the capability reads as formulas: "1" and "0", or "true" and "false".
    std::string true_text = "1", false_text = "0";
    std::optional<double> baseline = usable_in(fig_resolve_outputs(ctx, with_all(plan.given, formulas, "1")), shown->name);
    // No usable answer is taken to mean that "1" was not read as a formula, so the words get a
    // try.
    if (!baseline) {
        true_text = "true";
        false_text = "false";
        baseline = usable_in(fig_resolve_outputs(ctx, with_all(plan.given, formulas, "true")), shown->name);
    }
    if (!baseline) return std::nullopt;
    if (counted) {
        // 1 and 0 on the two constant formulas: the answer then tells the formula's truth.
        if (true_text != "1" || (*baseline != 0 && *baseline != 1)) return std::nullopt;
        const std::optional<double> falsity =
            usable_in(fig_resolve_outputs(ctx, with_all(plan.given, formulas, false_text)), shown->name);
        // The two constants must give opposite answers, 1 and 0 or 0 and 1. An answer that is 1
        // for both says nothing about the formula and is refused.
        if (!falsity || *falsity != 1 - *baseline) return std::nullopt;
    }
    // The probes and the formulas' own columns each change one formula from this all-true state.
    const std::vector<NamedInput> base = with_all(plan.given, formulas, true_text);

    // A formula whose falsity does not move the answer gets no column of its own.
    std::vector<const FormulaInput*> sensitive;
    for (const FormulaInput& f : formulas) {
        const uint64_t left = fig_evaluations_left(ctx);
        // After this probe there must be room for the columns already accepted, this one and the
        // answer's, R solves each. With R = 8 and one accepted, that is 24 solves after the probe,
        // so 25 now. The test for 0 keeps the unsigned subtraction from wrapping. A formula
        // skipped here loses its own column but is still replaced in the answer's.
        if ((left == 0 ? 0 : left - 1) < (sensitive.size() + 2) * R) continue;
        const std::optional<double> v = usable_in(fig_resolve_outputs(ctx, fig_inputs_with_text(base, f.name, false_text)), shown->name);
        if (v && *v != *baseline) sensitive.push_back(&f);
    }

    std::vector<TruthColumn> columns;
    for (const FormulaInput* f : sensitive) {
        TruthColumn column{f->name, std::vector<std::optional<double>>(R), f->text};
        for (size_t r = 0; r < R; ++r) {
            const std::string text = substitute_variables(*f, variables, r, true_text, false_text);
            const std::optional<double> v =
                usable_in(fig_resolve_outputs(ctx, fig_inputs_with_text(base, f->name, text)), shown->name);
            // Equality with the baseline is the test, not the answer's own truth, so it also works
            // when true formulas give a false answer: with baseline 0, an answer of 0 makes the
            // cell 1. A failed solve leaves the cell absent.
            if (v) column.cells[r] = *v == *baseline ? 1 : 0;
        }
        columns.push_back(std::move(column));
    }
    // For a lone sensitive formula with a boolean answer, the answer's column would only repeat
    // the formula's or its negation, so it is left out. Otherwise it is added last, where the map
    // and the count in the caption look for it.
    if (!(formulas.size() == 1 && sensitive.size() == 1)) {
        TruthColumn column{shown->name, std::vector<std::optional<double>>(R)};
        for (size_t r = 0; r < R; ++r) {
            std::vector<NamedInput> inputs = plan.given;
            // All formulas take the same row at once here, including those without a column of
            // their own.
            for (const FormulaInput& f : formulas)
                inputs = fig_inputs_with_text(inputs, f.name, substitute_variables(f, variables, r, true_text, false_text));
            column.cells[r] = usable_in(fig_resolve_outputs(ctx, inputs), shown->name);
        }
        columns.push_back(std::move(column));
    }
    if (std::none_of(columns.begin(), columns.end(), [](const TruthColumn& c) { return computed(c) >= 2; }))
        return std::nullopt;

    const std::optional<std::pair<std::string, size_t>> ring = ringed_row(plan, variables);
    const bool map = n > kMostTableVariables;
    // Counts the last column: the answer's, or the lone formula's when the answer has none.
    const size_t t = nonzero(columns.back());
    std::vector<std::string> names, formula_columns;
    for (const FormulaInput& f : formulas) names.push_back(f.name);
    for (const TruthColumn& c : columns)
        if (c.name != shown->name) formula_columns.push_back(c.name);

    DrawnFigure figure;
    figure.body = grid(variables, columns, ring ? std::optional<size_t>(ring->second) : std::nullopt, plan.summary);
    figure.title = "Truth table of " + fig_join(names, " and ") + " over " + fig_join(variables, ", ");
    std::string& caption = figure.caption;
    caption = "Every assignment of true (1) and false (0) to " + fig_join(variables, ", ") + " (" + std::to_string(R) +
              (map ? " cells, ordered as a Karnaugh map" : " rows") + "), each computed with the variables of " +
              fig_join(names, " and ") + " replaced by those values. ";
    // The name test tells a lone formula column from a formula column followed by the answer's,
    // whose name is that of the shown output.
    if (formula_columns.size() == 1 && columns.back().name != shown->name) {
        caption += "Column " + formula_columns.front() + ": the formula's value in that row; " + std::to_string(t) +
                   " of " + std::to_string(R) + " rows make it true.";
    } else {
        // A map draws only the last column, so the formulas' columns go unmentioned there.
        if (!map && !formula_columns.empty())
            caption += "Columns " + fig_join(formula_columns, ", ") + ": each formula's value in that row; ";
        caption += "column " + shown->name + " (" +
                   fig_lowercase_leading_word(fig_output_display_name(plan.outputs, shown->name)) +
                   "): the answer for that row's values alone; " + std::to_string(t) + " of " + std::to_string(R) +
                   " rows give true.";
    }
    if (ring) {
        std::vector<std::string> pairs;
        // The pairs are spelled from the row, not from the output's object, so variables it left
        // out appear as 0.
        for (size_t i = 0; i < n; ++i) pairs.push_back(variables[i] + " = " + (row_bit(ring->second, i, n) ? "1" : "0"));
        caption += " Ringed: " + ring->first + " (" + fig_join(pairs, ", ") + ").";
    }
    return figure;
}

}  // namespace

// Picks the output to show, the primary if a cell can hold it and else the first that fits, then
// the mode. An assignment list takes precedence over formulas.
std::optional<DrawnFigure> fig_draw_truth_table(const FigurePlan& plan, FigureEvalContext& ctx) {
    // The answer must have something a cell can show.
    const OutputRecord* shown = fig_find_output(plan.outputs, plan.primary);
    if (!shown || !usable(shown->value)) {
        shown = nullptr;
        for (const OutputRecord& o : plan.outputs)
            if (usable(o.value)) {
                shown = &o;
                break;
            }
    }
    if (!shown) return std::nullopt;
    const std::vector<TextInput> texts = text_inputs(plan);
    // The first text that reads as assignments decides: if its table cannot be made, no figure is
    // drawn and the formulas are not tried.
    for (const TextInput& t : texts)
        if (std::optional<std::vector<AssignmentEntry>> entries = fig_read_assignments(t.text))
            return assignment_table(plan, ctx, *shown, t, *entries);
    return formula_table(plan, ctx, *shown, texts);
}

}  // namespace wy
