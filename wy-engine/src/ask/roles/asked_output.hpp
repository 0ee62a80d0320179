#pragma once
// Which output of a procedure a question asks for, or that it cannot tell:
// the words of the asked phrase against each output's meaning and symbol.
//
//   bracelets, "How many bracelets with 6 beads can be made using 2 colours?" -> bracelets
//   cf_rational, "Find the continued fraction of 415/93." -> the primary output, by the name
#include <optional>
#include <string>
#include <vector>

#include "ask/asked_form.hpp"
#include "ask/reader_routines.hpp"
#include "ask/tokens.hpp"
#include "pack/model_pack.hpp"

namespace wy {

// The words of a procedure's own texts that the choice of its asked output
// compares: they depend on the procedure alone, so a reader that asks it of
// many questions works them out once (inputs/procedure_words.hpp).
struct AskedOutputWords {
    struct Output {
        const OutputDecl* decl = nullptr;
        std::vector<std::string> meaning_words;  // ask_words of the meaning
        WordSet meaning_set;                     // the same as a set
        WordSet meaning_and_symbol;              // and the symbol, folded whole
        WordSet words;                           // and its "_" pieces, with the extremes they name
        std::vector<std::string> symbol_pieces;  // folded
        std::optional<std::string> last_head;    // the meaning's last asked head word, folded
        bool says_none = false;                  // the meaning says "none" outside brackets
    };
    std::vector<Output> outputs;                // in the procedure's order
    std::optional<std::string> name_last_head;  // the name's last asked head word, folded
    WordSet own;                                // the words of the name and the keywords
};

// What the choice reads of the question, the same for every procedure.
struct AskedOfQuestion {
    std::vector<std::string> head;  // ask_asked_head_words
    AskedForm form = AskedForm::None;
};

AskedOutputWords ask_asked_output_words(const Procedure& procedure);
AskedOfQuestion ask_asked_of_question(const QuestionTokens& tokens);

std::optional<std::string> ask_asked_output(const Procedure& procedure, const QuestionTokens& tokens);
// The same, with the procedure's words (made from `procedure`) and the question's worked out already.
std::optional<std::string> ask_asked_output(const Procedure& procedure, const AskedOutputWords& words,
                                            const QuestionTokens& tokens, const AskedOfQuestion& question);

}  // namespace wy
