// What the figures read of one solved answer: the quantities to plot, the
// label output, the headline, the declared inputs and the inputs line.
#include <algorithm>
#include <cmath>

#include "coerce/coerce.hpp"
#include "figures/answer_outputs.hpp"
#include "figures/label_texts.hpp"
#include "figures/planner.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

// Turns one solved answer and the request's inputs into the FigurePlan that the drawing code
// reads. fig_read_plan runs the readers in a fixed order: the primary name and the outputs come
// first, the series is chosen from both, and the summary needs all three. Input records come from
// the model's procedure or relation with the same key; later, fig_input_info finds them by symbol
// and fig_coerce_given uses their declarations to convert given values. Those records point into
// the model, so the model must outlive the plan.
constexpr size_t kMaxSeries = 4;

// A procedure's own primary output wins over the requested target. With neither the name is empty,
// and the readers below fall back to other outputs.
std::string primary_name(const ModelPack& model, const std::string& key, const std::optional<std::string>& target) {
    if (const Procedure* p = pack_find_procedure(model.procedures, key)) return p->primary;
    return target.value_or("");
}

// Infinities and NaN count as 0, which fails the "m > 0 && a > 0" test in read_series, so such a
// number never joins another.
double magnitude(double x) { return std::isfinite(x) ? std::fabs(x) : 0; }

// The primary output (or the first number), joined by numbers of the same unit
// and of a comparable size; else the first elements of a short number list.
std::vector<SeriesSelector> read_series(const std::vector<OutputRecord>& outputs, const std::string& primary) {
    std::vector<const OutputRecord*> numeric;
    for (const OutputRecord& o : outputs)
        if (fig_json_number(o.value)) numeric.push_back(&o);
    std::vector<SeriesSelector> series;
    if (!numeric.empty()) {
        const OutputRecord* first = numeric.front();
        for (const OutputRecord* o : numeric)
            if (o->name == primary) {
                first = o;
                break;
            }
        series.push_back({first->name, {}});
        const std::string& unit = first->unit;
        const double m = magnitude(*fig_json_number(first->value));
        // Numbers without a real unit give no ground for sharing an axis, so the first one is
        // plotted alone.
        if (unit.empty() || unit == "1") return series;
        for (const OutputRecord* o : numeric) {
            if (series.size() >= 3) break;
            if (o == first || o->unit != unit) continue;
            const double a = magnitude(*fig_json_number(o->value));
            // The larger size may be at most 30 times the smaller: beside m = 2, a = 50 gives 25
            // and joins, a = 70 gives 35 and does not. The test for zero comes first, so neither
            // quotient divides by 0.
            if (m > 0 && a > 0 && std::max(m / a, a / m) <= 30) series.push_back({o->name, {}});
        }
        return series;
    }
    // Reached only when no output is a number. The primary's list is tried before the others,
    // which keep their order.
    std::vector<const OutputRecord*> ordered;
    for (const OutputRecord& o : outputs)
        if (o.name == primary) ordered.push_back(&o);
    for (const OutputRecord& o : outputs)
        if (o.name != primary) ordered.push_back(&o);
    for (const OutputRecord* o : ordered) {
        if (!o->value.is_array()) continue;
        const std::vector<JsonValue>& items = o->value.items();
        // A list of more than 6 entries is passed over whole, while one of 5 or 6 is cut to its
        // first 4: five entries give the elements 0 to 3.
        if (items.empty() || items.size() > 6 || !fig_json_numbers(items)) continue;
        for (size_t i = 0; i < items.size() && i < kMaxSeries; ++i) series.push_back({o->name, i});
        break;
    }
    return series;
}

// Picks the first output with a non-empty short text and returns its name, not the text. Names
// ending in "_exact" are passed over, as are names with "form" anywhere in them, so "formula" is
// skipped too.
std::optional<std::string> read_label_output(const std::vector<OutputRecord>& outputs) {
    for (const OutputRecord& o : outputs) {
        std::optional<std::string> label = fig_json_short_text(o.value);
        if (!label || label->empty()) continue;
        const bool exact = o.name.size() >= 6 && o.name.compare(o.name.size() - 6, 6, "_exact") == 0;
        if (!exact && o.name.find("form") == std::string::npos) return o.name;
    }
    return std::nullopt;
}

std::string read_summary(const std::vector<OutputRecord>& outputs, const std::string& primary,
                         const std::vector<SeriesSelector>& series) {
    if (outputs.empty()) return {};
    // Tried in turn: the primary if it has a text, the first series entry if it is a whole output
    // rather than a list element, then simply the first output.
    const OutputRecord* headline = nullptr;
    for (const OutputRecord& o : outputs)
        if (o.name == primary && fig_output_value_text(o)) {
            headline = &o;
            break;
        }
    if (!headline && !series.empty() && !series.front().element)
        for (const OutputRecord& o : outputs)
            if (o.name == series.front().name) {
                headline = &o;
                break;
            }
    if (!headline) headline = &outputs.front();
    std::string summary = fig_output_value_text(*headline).value_or("");

    if (!fig_json_number(headline->value)) {
        for (const OutputRecord& o : outputs) {
            if (o.name == headline->name || !fig_json_number(o.value)) continue;
            std::optional<std::string> t = fig_output_value_text(o);
            if (!t) continue;
            // The separator adds 3 characters, so lengths of 40 and 20 make 63 and stay within the
            // 64 allowed below. From a sum of 61 on, the number goes in front.
            summary = utf8_length(summary) + utf8_length(*t) < 61 ? summary + ";  " + *t : *t + ";  " + summary;
            break;
        }
    } else if (utf8_length(summary) < 35) {
        for (const OutputRecord& o : outputs) {
            if (o.name == headline->name) continue;
            std::optional<std::string> t = fig_output_value_text(o);
            if (!t) continue;
            // Only the first other output with a text is considered. With lengths 30 and 30
            // nothing is added, and the loop still ends.
            if (utf8_length(summary) + utf8_length(*t) < 56) summary += ";  " + *t;
            break;
        }
    }
    return fig_shorten(summary, 64);
}

std::optional<double> bound_value(const std::optional<InputBound>& b) {
    return b ? std::optional<double>(b->value) : std::nullopt;
}

// A relation is looked up only when no procedure has the key; a key that is neither gives an empty
// list.
std::vector<FigureInputInfo> read_input_infos(const ModelPack& model, const std::string& key) {
    std::vector<FigureInputInfo> infos;
    if (const Procedure* p = pack_find_procedure(model.procedures, key)) {
        for (const InputDecl& d : p->inputs) {
            FigureInputInfo info;
            info.lower = bound_value(d.min);
            info.upper = bound_value(d.max);
            info.symbol = d.symbol;
            info.label = d.meaning.empty() ? d.symbol : d.meaning;
            info.type = d.type.empty() ? "number" : d.type;
            info.unit = pack_kind_unit(model, d.kind);
            // A yes/no input gets its two choices spelled out, so that code comparing choices can
            // treat it like any choice input.
            info.choices = info.type == "boolean" ? std::vector<std::string>{"true", "false"} : d.choices;
            info.min_length = d.min_length;
            info.max_length = d.max_length;
            info.required = d.required;
            // Points at the declaration inside the model, not at a copy. fig_coerce_given needs
            // it.
            info.decl = &d;
            infos.push_back(std::move(info));
        }
    } else if (const Relation* r = pack_find_procedure(model.relations, key)) {
        for (const RelationSymbol& s : r->symbols) {
            FigureInputInfo info;
            // The bound does not tell the two signs apart: for "positive", 0 itself is the lower
            // end although it is no allowed value.
            if (s.sign == "nonnegative" || s.sign == "positive") info.lower = 0;
            info.symbol = s.name;
            info.label = s.desc.empty() ? s.name : s.desc;
            info.type = "number";
            info.unit = pack_kind_unit(model, s.kind);
            infos.push_back(std::move(info));
        }
    }
    return infos;
}

// Names at most the first 8 inputs, each value shortened to 120, and starts with a space: " Your
// inputs: n = 5, k = 2.". A value without a text of its own shows as "(list)".
std::string read_inputs_line(const std::vector<NamedInput>& given) {
    if (given.empty()) return {};
    std::string items;
    for (size_t i = 0; i < given.size() && i < 8; ++i) {
        if (i > 0) items += ", ";
        items += given[i].name + " = " + fig_shorten(fig_input_text(given[i].value).value_or("(list)"), 120);
    }
    return " Your inputs: " + items + ".";
}

}  // namespace

// The pointer leads into plan.inputs and holds only while that list is unchanged; null when no
// input has the symbol.
const FigureInputInfo* fig_input_info(const FigurePlan& plan, std::string_view symbol) {
    for (const FigureInputInfo& info : plan.inputs)
        if (info.symbol == symbol) return &info;
    return nullptr;
}

// Gives nothing for an input without a record, for a record without a declaration, and for a value
// that does not coerce, so callers can skip all three alike.
std::optional<CoercedInput> fig_coerce_given(const FigurePlan& plan, const NamedInput& input) {
    const FigureInputInfo* info = fig_input_info(plan, input.name);
    if (!info || !info->decl) return std::nullopt;
    CoerceResult r = coerce_input(*info->decl, input.value);
    if (r.status != CoerceResult::Status::Ok) return std::nullopt;
    return std::move(r.value);
}

FigurePlan fig_read_plan(const ModelPack& model, const std::string& key, const Answer& answer, const std::vector<NamedInput>& given) {
    FigurePlan plan;
    plan.primary = primary_name(model, key, answer.target);
    plan.outputs = fig_answer_outputs(model, key, answer);
    plan.series = read_series(plan.outputs, plan.primary);
    plan.label_output = read_label_output(plan.outputs);
    plan.summary = read_summary(plan.outputs, plan.primary, plan.series);
    plan.inputs = read_input_infos(model, key);
    plan.given = given;
    plan.inputs_line = read_inputs_line(given);
    plan.slug_base = key;
    // The slug uses hyphens where the key has underscores: "binomial_tail" becomes
    // "binomial-tail".
    std::replace(plan.slug_base.begin(), plan.slug_base.end(), '_', '-');
    return plan;
}

}  // namespace wy
