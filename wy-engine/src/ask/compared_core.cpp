// The notation in which questions and documented forms are compared: one
// spelling of congruences, no words that only say a value is a number, a
// yes-or-no question opened by a verb of checking read as the question
// itself, and one sign for each side of a bound written on a number. Questions, forms and the checks that prove a form's slots all pass
// through it, so they always meet in the same notation.
#include "ask/bound_words.hpp"
#include "ask/forms.hpp"

namespace wy {

QuestionTokens ask_compared_core(QuestionTokens&& all, size_t start, size_t end) {
    return ask_bound_notation(
        ask_yes_no_as_question(ask_without_number_qualifiers(ask_congruence_notation(std::move(all), start, end))));
}

}  // namespace wy
