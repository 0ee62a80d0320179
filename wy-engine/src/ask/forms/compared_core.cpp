// The notation in which questions and documented forms are compared: one
// spelling of congruences, no words that only say a value is a number, a
// yes-or-no question opened by a verb of checking or typed tersely read as the
// question itself, and one sign for each side of a bound written on a number.
// Questions, forms and the checks that prove a form's slots all pass through
// it, so they always meet in the same notation.
#include <cmath>

#include "ask/words/bound_words.hpp"
#include "ask/forms.hpp"
#include "ask/words/harmless_words.hpp"
#include "ask/roles/question_roles.hpp"
#include "ask/words/contradiction_words.hpp"

namespace wy {

namespace {

// "97 prime?" asks what "is 97 prime?" asks: it compares with that question,
// the "is" standing where the notation starts.
QuestionTokens with_is(QuestionTokens&& core) {
    QuestionToken is;
    is.text = is.raw = "is";
    is.kind = TokenKind::WordToken;
    is.value = std::nan("");
    is.at = core.front().at;
    core.insert(core.begin(), std::move(is));
    return std::move(core);
}

// "777 (octal)", "1011 (base 2)": a base named in brackets right after the value it is
// the base of says what "777 octal" and "1011 base 2" say; the brackets only set the
// name apart. Both sides are compared without them, so the documented "1011 (base 2)"
// and a question's "1011 base 2" meet too.
QuestionTokens without_base_brackets(QuestionTokens&& core) {
    const auto punct = [&](size_t k, std::string_view raw) {
        return k < core.size() && core[k].kind == TokenKind::PunctToken && core[k].raw == raw;
    };
    const auto base_named = [&](size_t open) -> size_t {  // the closing bracket's place, or 0
        if (open == 0 || core[open - 1].kind == TokenKind::PunctToken || !punct(open, "(")) return 0;
        const size_t w = open + 1;
        if (w >= core.size() || core[w].kind != TokenKind::WordToken) return 0;
        if (ask_base_word(ask_without_apostrophes(core[w].text)) != 0) return punct(w + 1, ")") ? w + 1 : 0;
        if (core[w].text != "base" || w + 1 >= core.size() || core[w + 1].kind != TokenKind::NumberToken) return 0;
        return punct(w + 2, ")") ? w + 2 : 0;
    };
    QuestionTokens out;
    out.reserve(core.size());
    for (size_t i = 0; i < core.size(); ++i) {
        if (const size_t close = base_named(i)) {
            for (size_t k = i + 1; k < close; ++k) {
                out.push_back(core[k]);
                if (k == i + 1) out.back().space_before = true;
            }
            i = close;
            continue;
        }
        out.push_back(core[i]);
    }
    return out;
}

}  // namespace

QuestionTokens ask_compared_core(QuestionTokens&& all, size_t start, size_t end) {
    // Only a question that opens with its notation is terse: "what is the" before it asks for the value.
    std::optional<size_t> predicate;
    if (start == ask_harmless_opening(all, 0, all.size())) predicate = ask_terse_predicate(all, start, end);
    // "97 is prime?": the copula moves to where the notation starts.
    std::optional<size_t> copula_at;
    if (predicate && ask_terse_notation_end(all, *predicate) != *predicate) copula_at = all[*predicate - 1].at;
    QuestionTokens core = without_base_brackets(ask_congruence_notation(std::move(all), start, end));
    if (copula_at)
        std::erase_if(core, [&](const QuestionToken& t) { return t.kind == TokenKind::WordToken && t.at == *copula_at; });
    if (predicate && !core.empty()) core = with_is(std::move(core));
    return ask_bound_notation(ask_yes_no_as_question(ask_without_number_qualifiers(std::move(core))));
}

}  // namespace wy
