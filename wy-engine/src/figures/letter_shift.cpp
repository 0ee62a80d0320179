// The letter-shift figure: for an answer that turns a text into another
// letter by letter, how far each letter moved along the alphabet. It compares
// a text input with a text output written in letters alone; nothing is solved again.
#include "figures/drawers.hpp"
#include "figures/label_texts.hpp"
#include "figures/planner.hpp"
#include "figures/plots.hpp"

namespace wy {

namespace {

constexpr size_t kMostBars = 40;
constexpr size_t kMostLetters = 400;

// The ASCII letters of the text, in order and as written.
std::string letters_of(std::string_view text) {
    std::string out;
    for (char c : text)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) out.push_back(c);
    return out;
}

int upper_index(char c) { return c >= 'a' ? c - 'a' : c - 'A'; }

// A text turned letter by letter is written in letters (and blanks) alone; one
// with other signs is something else that happens to hold as many letters (a
// formula's minimal form "a & b | c" beside the formula "a & b | c").
bool letters_only(std::string_view text) {
    for (char c : text)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ' ')) return false;
    return true;
}

}  // namespace

std::optional<DrawnFigure> fig_draw_letter_shift(const FigurePlan& plan) {
    for (const NamedInput& in : plan.given) {
        const FigureInputInfo* info = fig_input_info(plan, in.name);
        if (!info || info->type != "text") continue;
        const std::optional<std::string> text = fig_input_text(in.value);
        if (!text) return std::nullopt;
        const std::string from = letters_of(*text);
        const size_t n = from.size();
        if (n < 2 || n > kMostLetters) continue;
        for (const OutputRecord& o : plan.outputs) {
            if (!o.value.is_string() || !letters_only(o.value.as_string())) continue;
            const std::string to = letters_of(o.value.as_string());
            if (to.size() != n) continue;

            std::vector<std::string> labels;
            BarSeries shifts;
            for (size_t i = 0; i < n && i < kMostBars; ++i) {
                labels.push_back(std::string{from[i], to[i]});
                shifts.values.push_back(static_cast<double>((upper_index(to[i]) - upper_index(from[i]) + 26) % 26));
            }
            DrawnFigure figure;
            figure.body = fig_draw_bar_chart_one(labels, shifts, std::nullopt, "Letter (in, out)",
                                                 "Shift in the alphabet", plan.summary);
            figure.title = "How far each letter of " + in.name + " moves";
            figure.caption = "For each letter of " + in.name + " and the same position of " + o.name +
                             ": how many places along the alphabet (A to Z, wrapping round) it moved" +
                             (n > kMostBars ? " (first 40 letters)" : "") + ".";
            return figure;
        }
    }
    return std::nullopt;
}

}  // namespace wy
