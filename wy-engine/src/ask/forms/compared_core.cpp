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

}  // namespace

QuestionTokens ask_compared_core(QuestionTokens&& all, size_t start, size_t end) {
    // Only a question that opens with its notation is terse: "what is the" before it asks for the value.
    std::optional<size_t> predicate;
    if (start == ask_harmless_opening(all, 0, all.size())) predicate = ask_terse_predicate(all, start, end);
    // "97 is prime?": the copula moves to where the notation starts.
    std::optional<size_t> copula_at;
    if (predicate && ask_terse_notation_end(all, *predicate) != *predicate) copula_at = all[*predicate - 1].at;
    QuestionTokens core = ask_congruence_notation(std::move(all), start, end);
    if (copula_at)
        std::erase_if(core, [&](const QuestionToken& t) { return t.kind == TokenKind::WordToken && t.at == *copula_at; });
    if (predicate && !core.empty()) core = with_is(std::move(core));
    return ask_bound_notation(ask_yes_no_as_question(ask_without_number_qualifiers(std::move(core))));
}

}  // namespace wy
