#pragma once
// Which output of a procedure a question asks for, or that it cannot tell:
// the words of the asked phrase against each output's meaning and symbol.
//
//   bracelets, "How many bracelets with 6 beads can be made using 2 colours?" -> bracelets
//   cf_rational, "Find the continued fraction of 415/93." -> the primary output, by the name
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ask/asked_form.hpp"
#include "ask/tokens.hpp"
#include "pack/model_pack.hpp"

namespace wy {

// The words of a procedure's own texts that the choice of its asked output
// compares: they depend on the procedure alone, so a reader that asks it of
// many questions makes them once (inputs/procedure_words.hpp).
struct AskedOutputWords;

// What the choice reads of the question, the same for every procedure.
struct AskedOfQuestion {
    std::vector<std::string> head;  // ask_asked_head_words
    AskedForm form = AskedForm::None;
    std::pair<size_t, size_t> span;  // ask_asked_span
    // The head words folded, each with its "-" pieces, but the stop and
    // data-set words; and the one of them the choice turns on.
    std::vector<std::string> asked;
    std::optional<std::string> key_word;

    // The text of the word token at i folded, as written and without its
    // apostrophes: made on first need, for the tokens the question was read of.
    const std::string& folded(const QuestionTokens& tokens, size_t i) const;
    const std::string& bare(const QuestionTokens& tokens, size_t i) const;

private:
    mutable std::vector<std::optional<std::string>> folded_, bare_;
};

// Made whole, to be read by any thread; they point into the procedure.
std::shared_ptr<const AskedOutputWords> ask_asked_output_words(const Procedure& procedure);
AskedOfQuestion ask_asked_of_question(const QuestionTokens& tokens);

std::optional<std::string> ask_asked_output(const Procedure& procedure, const QuestionTokens& tokens);
// The same, with the procedure's words and the question's made already.
std::optional<std::string> ask_asked_output(const AskedOutputWords& words, const QuestionTokens& tokens,
                                            const AskedOfQuestion& question);

}  // namespace wy
