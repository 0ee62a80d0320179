// Finding a documented question inside a longer question.
#include "ask/form_within.hpp"

#include <algorithm>
#include <unordered_set>

#include "ask/harmless_words.hpp"
#include "text/echo.hpp"

namespace wy {

namespace {

// Looks for the longest documented question that fits as one unbroken stretch inside a longer
// question, and judges the words left over around it. The search slides each eligible form over
// the core and returns the form, the inputs read and the positions of the tokens it did not cover.
// Those positions have the shape the second function takes: it refuses them, passes them as saying
// nothing, or quotes the words that still matter. Two equally long forms that read differently
// cancel each other.
constexpr size_t kShortestPart = 3;  // tokens: a lone "phi(36)" inside a sentence names too little

// The form's first word that is no slot: a part must begin with it there.
std::optional<size_t> first_fixed_word(const FormEntry& form) {
    // Numbers and punctuation are passed over even when fixed; a form without a fixed word gives
    // none and is never tried as a part.
    for (size_t i = 0; i < form.tokens.size(); ++i) {
        if (form.tokens[i].kind != TokenKind::WordToken) continue;
        const bool slot = std::any_of(form.inputs.begin(), form.inputs.end(), [&](const auto& in) {
            const FormSlot* s = std::get_if<FormSlot>(&in.second);
            return s && s->position == i;
        });
        if (!slot) return i;
    }
    return std::nullopt;
}

// Order counts, and numbers compare by their text, so 5 and 5.0 are different readings.
bool same_reading(const std::vector<NamedInput>& a, const std::vector<NamedInput>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].name != b[i].name || !ask_json_equal(ask_input_value_to_json(a[i].value), ask_input_value_to_json(b[i].value)))
            return false;
    return true;
}

}  // namespace

std::optional<FormWithin> ask_form_within(const AskIndex& index, TokenSpan core, size_t count, std::string_view key) {
    std::optional<FormWithin> best;
    size_t best_length = 0;
    // Tells of a conflict at the current best length only; a longer match clears it.
    bool disagree = false;
    for (const FormEntry& form : index.forms) {
        // Forms as long as the best still go on, since they may contradict it.
        const size_t n = form.tokens.size();
        // The whole core is the form path's; a part is shorter.
        if (form.key.empty() || (!key.empty() && form.key != key) || form.outcome != "SOLVED" || n < kShortestPart || n >= core.size() || n < best_length)
            continue;
        const std::optional<size_t> fixed = first_fixed_word(form);
        if (!fixed) continue;
        // With 4 form tokens in a core of 6, s runs from 0 to 2, so s + *fixed stays inside the
        // core.
        for (size_t s = 0; s + n <= core.size(); ++s) {
            const QuestionToken& q = core[s + *fixed];
            if (q.kind != TokenKind::WordToken || q.text != form.tokens[*fixed].text) continue;
            std::optional<std::vector<NamedInput>> inputs = ask_match_form(form, core.subspan(s, n));
            if (!inputs) continue;
            if (n > best_length || !best) {
                // Runs over all count question tokens, so words outside the core are listed too.
                std::vector<size_t> skipped;
                for (size_t i = 0; i < count; ++i)
                    if (std::none_of(core.begin() + static_cast<std::ptrdiff_t>(s),
                                     core.begin() + static_cast<std::ptrdiff_t>(s + n),
                                     [&](const QuestionToken& t) { return t.at == i; }))
                        skipped.push_back(i);
                // Keeps a pointer into index.forms, so the index must outlive the result.
                best = FormWithin{&form, std::move(*inputs), std::move(skipped)};
                best_length = n;
                disagree = false;
            } else if (form.key != best->form->key || !same_reading(*inputs, best->inputs)) {
                disagree = true;
            }
            // Only a form's first matching place counts; later ones are not compared.
            break;
        }
    }
    if (disagree) return std::nullopt;
    return best;
}

// An empty outer optional refuses the surroundings; an empty inner one means nothing telling was
// found.
std::optional<std::optional<std::string>> ask_words_around(const QuestionTokens& tokens, const std::vector<size_t>& around) {
    // Brackets too: the compared core writes "(mod 7)" as "mod 7".
    static const std::unordered_set<std::string_view> marks = {",", ":", ".", "?", "!", ";", "'", "\"", "(", ")"};
    std::vector<size_t> telling;
    for (size_t i : around) {
        const QuestionToken& t = tokens[i];
        if (t.kind == TokenKind::NumberToken || t.kind == TokenKind::ListToken) return std::nullopt;
        if (t.kind == TokenKind::PunctToken) {
            if (!marks.count(t.raw)) return std::nullopt;
            continue;
        }
        // Only politeness and the grammar of a question say nothing there: a
        // stop word may negate or relate ("No.", "only", "after").
        const std::string w = ask_without_apostrophes(t.text);
        if (!ask_is_harmless_word(w) && !ask_is_question_frame_word(w)) telling.push_back(i);
    }
    if (telling.empty()) return std::optional<std::string>();
    std::string words;
    for (size_t k = 0; k < telling.size(); ++k) {
        // Positions 2, 3 and 6 give "a b ... c": the dots mark a gap.
        if (k > 0) words += telling[k] == telling[k - 1] + 1 ? " " : " ... ";
        words += text_echo(tokens[telling[k]].raw);
    }
    return std::optional<std::string>("the question says '" + words + "' beside a documented question, which this reading does not account for");
}

}  // namespace wy
