// The input quantities a figure may vary, read from the given inputs by their
// declared types: whole number inputs, entries of list and matrix inputs, and
// whole numbers written inside texts.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "figures/formula_reader.hpp"
#include "figures/label_texts.hpp"
#include "figures/planner.hpp"
#include "figures/prime_inputs.hpp"
#include "figures/sweep_sampling.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

constexpr size_t kMaxCandidates = 10;
// Entries of lists and numbers in texts share this limit, which holds even when no whole input
// takes a place.
constexpr size_t kMaxListCandidates = 8;
constexpr size_t kMaxTextChars = 400;

bool digit(char c) { return c >= '0' && c <= '9'; }

// Serves both number types. With integer set, a value with a unit, a fraction or a size above 1e15
// gives no candidate; up to there a double still holds each whole number exactly. Without it,
// fractions and units are kept.
std::optional<SweepCandidate> whole_input(const NamedInput& in, const FigureInputInfo& info, bool integer) {
    std::optional<std::string> text = fig_input_text(in.value);
    if (!text) return std::nullopt;
    std::optional<std::pair<double, std::string>> read = fig_read_number_with_unit(*text);
    if (!read) return std::nullopt;
    auto& [v, unit] = *read;
    if (integer && (!unit.empty() || v != std::trunc(v) || std::fabs(v) > 1e15)) return std::nullopt;
    SweepCandidate c;
    c.lower = info.lower;
    c.upper = info.upper;
    c.input_name = in.name;
    c.label = info.label;
    c.value = v;
    c.integer = integer;
    c.primes = integer && fig_names_a_prime(info.label);
    if (!integer) {
        // The written unit wins over the declared one. It is copied here before the next line
        // moves it away, so the two lines must keep this order.
        c.unit = unit.empty() ? info.unit : unit;
        c.written_unit = std::move(unit);
    }
    return c;
}

// Whether a list's entries are counts rather than measures: a list of a kind
// without a unit whose entries are all written as whole numbers. Its entries
// are varied in whole steps, so a sweep never asks for the 2.8th group.
bool whole_entries(const FigureInputInfo& info, const std::vector<double>& entries) {
    // One fraction decides for the whole list: {3, 4, 5} is varied in whole steps, {3, 4.5} is
    // not, not even at its entry 3.
    return (info.unit.empty() || info.unit == "1") &&
           std::all_of(entries.begin(), entries.end(), [](double v) { return v == std::trunc(v) && std::fabs(v) <= 1e15; });
}

// The candidate carries all the entries beside the one it varies; position must be a valid index
// into them. A matrix comes in flattened, and its caller adds the shape afterwards.
SweepCandidate element(const NamedInput& in, const FigureInputInfo& info, const std::vector<double>& entries,
                       size_t position, std::string label) {
    SweepCandidate c;
    c.kind = SweepCandidate::Kind::Element;
    c.position = position;
    c.input_name = in.name;
    c.label = std::move(label);
    c.unit = info.unit;
    c.elements = entries;
    c.value = entries[position];
    c.integer = whole_entries(info, entries);
    return c;
}

// The first two whole numbers of 1 to 6 digits written in the text, not part of a decimal.
void text_numbers(const NamedInput& in, const std::string& text, std::vector<SweepCandidate>& out) {
    size_t found = 0;
    // The list may already hold candidates of earlier inputs, so this text's own start here.
    const size_t first = out.size();
    for (size_t i = 0; i < text.size() && found < 2;) {
        if (!digit(text[i])) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < text.size() && digit(text[j])) ++j;
        const bool after_point = i > 0 && text[i - 1] == '.';
        // Digits ending a name ("x2", "p_1") are part of the name: another number there names another thing.
        const bool in_name = i > 0 && (std::isalpha(static_cast<unsigned char>(text[i - 1])) || text[i - 1] == '_');
        // With the check before it, this refuses both halves of "3.14", while the 12 of "n = 12."
        // is kept, as no digit follows its point.
        const bool before_fraction = j + 1 < text.size() && text[j] == '.' && digit(text[j + 1]);
        // A run of seven digits or more is passed over whole, never cut to its first six.
        if (j - i <= 6 && !after_point && !before_fraction && !in_name) {
            const std::string number = text.substr(i, j - i);
            SweepCandidate c;
            c.input_name = in.name;
            c.label = "the number " + number + " in " + in.name + " (" + fig_shorten(text, 24) + ")";
            // The span from i up to but not including j is in bytes of the text, not in
            // characters.
            c.holding = SweepCandidate::HoldingText{text, i, j, ""};
            c.lower = 0;
            c.integer = true;
            int64_t whole = 0;
            // At most six digits reach this point, so the conversion can neither fail nor
            // overflow.
            std::from_chars(number.data(), number.data() + number.size(), whole);
            c.value = static_cast<double>(whole);
            out.push_back(std::move(c));
            ++found;
        }
        // Continues after the whole run, taken or not, so that the tail of a refused number is not
        // read as a number of its own.
        i = j;
    }
    // Two numbers that read alike are told apart by their order, else the
    // figures of each would bear the same name.
    if (found == 2) {
        SweepCandidate& a = out[first];
        SweepCandidate& b = out[first + 1];
        const std::string digits = text.substr(a.holding->start, a.holding->end - a.holding->start);
        // The digits are compared as written, not by value: "7 and 7" gets the ordered labels,
        // while "7 and 07" already reads differently.
        if (digits == text.substr(b.holding->start, b.holding->end - b.holding->start)) {
            const std::string shown = " in " + in.name + " (" + fig_shorten(text, 24) + ")";
            a.holding->which = "first";
            b.holding->which = "second";
            a.label = "the first number, " + digits + "," + shown;
            b.label = "the second number, " + digits + "," + shown;
        }
    }
}

}  // namespace

std::vector<std::string> fig_vertex_names(const FigurePlan& plan) {
    std::vector<std::string> names;
    for (const NamedInput& in : plan.given) {
        const FigureInputInfo* info = fig_input_info(plan, in.name);
        if (!info || info->type != "edges") continue;
        std::optional<CoercedInput> c = fig_coerce_given(plan, in);
        // Points into c, which therefore has to outlive the loop below.
        const auto* edges = c ? std::get_if<CoercedInput::Edges>(&c->v) : nullptr;
        if (!edges) continue;
        for (size_t i = 0; i < edges->edges.size() && i < 200; ++i) {
            const Edge e = edges->edges[i];
            for (const std::string* name : {&e.u, &e.v})
                if (std::find(names.begin(), names.end(), *name) == names.end()) names.push_back(*name);
        }
    }
    return names;
}

// Collects candidates in three groups, then joins them by rank: number inputs first, then list
// entries and numbers in texts in the order given, and matrix cells only when there is nothing
// else. The result may be empty.
std::vector<SweepCandidate> fig_raw_candidates(const FigurePlan& plan) {
    std::vector<SweepCandidate> wholes, elements, cells;
    for (const NamedInput& in : plan.given) {
        const FigureInputInfo* info = fig_input_info(plan, in.name);
        if (!info) continue;
        const std::string& type = info->type;
        if (type == "number" || type == "integer") {
            if (std::optional<SweepCandidate> c = whole_input(in, *info, type == "integer")) wholes.push_back(std::move(*c));
        } else if (type == "vector") {
            std::optional<CoercedInput> c = fig_coerce_given(plan, in);
            const auto* v = c ? std::get_if<CoercedInput::Vector>(&c->v) : nullptr;
            // A list of more than 64 entries is left out altogether; a shorter one offers its
            // first six.
            if (!v || v->values.empty() || v->values.size() > 64) continue;
            for (size_t i = 0; i < v->values.size() && i < 6; ++i)
                elements.push_back(element(in, *info, v->values, i, info->label + ", entry " + std::to_string(i + 1)));
        } else if (type == "matrix") {
            std::optional<CoercedInput> c = fig_coerce_given(plan, in);
            const auto* m = c ? std::get_if<CoercedInput::Matrix>(&c->v) : nullptr;
            if (!m || m->rows.empty()) continue;
            const size_t columns = m->rows.front().size();
            // Refusing zero columns also guards the divisions by columns in the labels below.
            if (columns == 0 || m->rows.size() * columns > 400) continue;
            std::vector<double> entries;
            // Row after row, so that an index gives its place back: with 3 columns, index 3 is row
            // 2 column 1. This relies on each row being as long as the first.
            for (const std::vector<double>& row : m->rows) entries.insert(entries.end(), row.begin(), row.end());
            for (size_t i = 0; i < entries.size() && i < 4; ++i) {
                SweepCandidate e = element(in, *info, entries, i,
                                           info->label + ", row " + std::to_string(i / columns + 1) + " column " +
                                               std::to_string(i % columns + 1));
                e.matrix = true;
                e.matrix_columns = columns;
                cells.push_back(std::move(e));
            }
        } else if (type == "text") {
            std::optional<std::string> text = fig_input_text(in.value);
            if (!text || utf8_length(*text) > kMaxTextChars) continue;
            // A formula or an assignment list holds names and truth values, not quantities.
            if (fig_read_assignments(*text) || fig_read_formula(*text)) continue;
            text_numbers(in, *text, elements);
        }
    }

    std::vector<SweepCandidate> out = std::move(wholes);
    if (out.size() > kMaxCandidates) out.resize(kMaxCandidates);
    // The cut just above keeps this subtraction from wrapping below zero. Seven number inputs
    // leave room for 3 entries; none leave room for 8, not 10.
    const size_t room = std::min(kMaxCandidates - out.size(), kMaxListCandidates);
    for (size_t i = 0; i < elements.size() && i < room; ++i) out.push_back(std::move(elements[i]));
    if (out.empty())
        for (size_t i = 0; i < cells.size() && i < kMaxCandidates; ++i) out.push_back(std::move(cells[i]));

    const std::vector<std::string> vertices = fig_vertex_names(plan);
    // With a graph given, candidates that may not be swept over its vertices are dropped. This
    // comes after the limits, so the places it frees are not filled again.
    if (!vertices.empty())
        std::erase_if(out, [&](const SweepCandidate& c) { return !fig_sweep_allowed(vertices, plan.inputs, c); });
    return out;
}

}  // namespace wy
