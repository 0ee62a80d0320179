// The index's forms by the size of core they can match, worked out once per
// index (a pass over the forms, well under a millisecond) and kept in its memo.
#include "ask/forms/forms_of_size.hpp"

#include <mutex>

#include "ask/index_memo.hpp"

namespace wy {

namespace {

const FormSizes& sizes_of_forms(const AskIndex& index) {
    AskIndexMemo& memo = *index.memo;
    // Callers on several threads wait for the first to finish, then share the result. index.forms
    // must not change after that, because the sizes hold positions in it.
    std::call_once(memo.sizes_made, [&] {
        FormSizes& out = memo.sizes;
        for (size_t f = 0; f < index.forms.size(); ++f) {
            const FormEntry& form = index.forms[f];
            if (!form.texts.empty()) {
                // Tokens before the first text plus those after the last: with 7 tokens, first 2
                // and last 4 this is 2 + 7 - 4 = 5.
                out.text_forms.emplace_back(f, form.texts.front().first + form.tokens.size() - form.texts.back().last);
                continue;
            }
            const size_t n = form.tokens.size();
            if (out.word_forms.size() <= n) out.word_forms.resize(n + 1);
            // Forms are visited in order, so both lists are ascending, which the merge in
            // ask_forms_of_size relies on.
            out.word_forms[n].push_back(f);
        }
    });
    return memo.sizes;
}

}  // namespace

std::vector<size_t> ask_forms_of_size(const AskIndex& index, size_t size) {
    const FormSizes& sizes = sizes_of_forms(index);
    static const std::vector<size_t> none;
    const std::vector<size_t>& words = size < sizes.word_forms.size() ? sizes.word_forms[size] : none;
    std::vector<size_t> out;
    out.reserve(words.size() + sizes.text_forms.size());
    auto w = words.begin();
    // Merges two ascending lists: word forms 1, 5, 9 and fitting text forms 3, 6 give 1, 3, 5, 6,
    // 9. The insert after the loop adds the word forms past the last text form.
    for (const auto& [f, around] : sizes.text_forms) {
        if (around > size) continue;
        for (; w != words.end() && *w < f; ++w) out.push_back(*w);
        out.push_back(f);
    }
    out.insert(out.end(), w, words.end());
    return out;
}

std::vector<size_t> ask_text_forms_of_size(const AskIndex& index, size_t size) {
    std::vector<size_t> out;
    for (const auto& [f, around] : sizes_of_forms(index).text_forms)
        if (around <= size) out.push_back(f);
    return out;
}

}  // namespace wy
