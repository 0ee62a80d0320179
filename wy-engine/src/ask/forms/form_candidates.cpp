// The index's forms by what a core must have to match them, worked out once
// per index (a pass over the forms, which a long-lived process's warm-up
// makes) and kept in its memo.
#include "ask/forms/form_candidates.hpp"

#include <algorithm>
#include <mutex>

#include "ask/index_memo.hpp"

namespace wy {

namespace {

// Whether the form's first token is compared as a word by its text or by its
// raw text (ask_form_word_agrees): no slot, no unit word, no acronym.
bool first_word_compared(const FormEntry& form) {
    if (form.tokens.empty() || form.tokens[0].kind != TokenKind::WordToken) return false;
    if ((!form.verbatim.empty() && form.verbatim[0]) || (!form.any_case.empty() && form.any_case[0])) return false;
    return std::none_of(form.inputs.begin(), form.inputs.end(), [](const auto& in) {
        const FormSlot* slot = std::get_if<FormSlot>(&in.second);
        return slot && slot->position == 0;
    });
}

const FormCandidates& candidates_of_forms(const AskIndex& index) {
    AskIndexMemo& memo = *index.memo;
    std::call_once(memo.candidates_made, [&] {
        FormCandidates& out = memo.candidates;
        for (size_t f = 0; f < index.forms.size(); ++f) {
            const FormEntry& form = index.forms[f];
            if (!form.texts.empty()) {
                out.text_forms.emplace_back(f, form.texts.front().first + form.tokens.size() - form.texts.back().last);
                continue;
            }
            const size_t n = form.tokens.size();
            if (out.word_forms.size() <= n) out.word_forms.resize(n + 1);
            FormCandidates::OfSize& of = out.word_forms[n];
            if (!first_word_compared(form)) {
                of.open.push_back(f);
                continue;
            }
            of.by_text[form.tokens[0].text].push_back(f);
            of.by_bare_raw[ask_without_marks(form.tokens[0].raw)].push_back(f);
        }
    });
    return memo.candidates;
}

void append(std::vector<size_t>& out, const std::unordered_map<std::string, std::vector<size_t>>& by, const std::string& key) {
    if (auto at = by.find(key); at != by.end()) out.insert(out.end(), at->second.begin(), at->second.end());
}

}  // namespace

std::vector<size_t> ask_form_candidates(const AskIndex& index, TokenSpan core) {
    const FormCandidates& forms = candidates_of_forms(index);
    std::vector<size_t> out = ask_text_form_candidates(index, core.size());
    if (core.size() < forms.word_forms.size()) {
        const FormCandidates::OfSize& of = forms.word_forms[core.size()];
        out.insert(out.end(), of.open.begin(), of.open.end());
        if (!core.empty()) {
            append(out, of.by_text, core[0].text);
            append(out, of.by_bare_raw, ask_without_marks(core[0].raw));
        }
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());  // a form under both its texts
    return out;
}

std::vector<size_t> ask_text_form_candidates(const AskIndex& index, size_t size) {
    std::vector<size_t> out;
    for (const auto& [f, around] : candidates_of_forms(index).text_forms)
        if (around <= size) out.push_back(f);
    return out;
}

}  // namespace wy
