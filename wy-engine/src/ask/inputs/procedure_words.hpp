#pragma once
// What the input reader compares of a procedure's own texts: the words of its
// name, keywords, inputs and outputs, and the procedures that take the same
// inputs. No question changes them, so they are worked out once per index, for
// each procedure on the first question read against it, and kept with the
// index (index_memo.hpp). A procedure the index does not hold (another pack's
// of the same key) is worked out on each read.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ask/ask_index.hpp"
#include "ask/roles/asked_output.hpp"
#include "ask/words/bound_words.hpp"
#include "pack/model_pack.hpp"

namespace wy {

// A procedure that takes the same inputs (or may be this one).
struct ProcedureSibling {
    std::string key;
    const Procedure* procedure = nullptr;  // none where the pack has no procedure of the key
    std::optional<size_t> capability;      // its position in the index
    size_t examined = 0;                   // its position among the siblings other than this procedure
    // The words of this procedure's name that the sibling's name does not say,
    // by their positions in ProcedureWords::name_words_ascending.
    std::vector<size_t> telling;
};

struct ProcedureWords {
    const ModelPack* pack = nullptr;       // what they were made of
    const Procedure* procedure = nullptr;
    std::optional<size_t> capability;      // its position in the index

    std::shared_ptr<const AskedOutputWords> asked_output;
    WordSet name_words;                    // ask_name_word_set of the name
    std::vector<std::string> name_words_ascending;  // the same, ascending by bytes
    WordSet own_words;                     // the words of the name, the topic and the keywords
    // A keyword of two words or more whose initials are a keyword too: the
    // initials, and the words they stand for ("gcd", "greatest common divisor").
    std::vector<std::pair<std::string, std::vector<std::string>>> acronyms;
    std::vector<ProcedureSibling> siblings;  // the same inputs, this one among them
    // The others the pack holds whose names lack a word of this one's, by their positions in `siblings`.
    std::vector<size_t> told_apart;
    WordSet given_stems;                     // the stems of the inputs' words

    std::vector<WordSet> input_words;      // per input: ask_input_words of its symbol and meaning
    std::vector<WordSet> output_words;     // per output: the same
    std::vector<WordSet> output_meanings;  // per output: the words of its meaning
    // Per input and per output: the words that tell a number written beside
    // them as its value. The question's "number of" ("number of ways to
    // distribute 10 ...") is the count of what follows it, a word "number of"
    // of its own: it names an input that is the number itself ("the whole
    // number n"), never one that is a count of things ("the number of
    // variables or boxes k"), which is named by what it counts.
    std::vector<WordSet> number_input_words;
    std::vector<WordSet> number_output_words;
    // Per output: the words its meaning's asked head writes before the last,
    // each as its "-" pieces folded ("odd-degree vertices": {"odd", "degree"}).
    std::vector<std::vector<std::vector<std::string>>> qualifiers;
    // What the asked words are held against: the name, topic and keywords, and
    // with an asked output its words too (`asked_about`, per output).
    WordSet asked_about_none;
    std::vector<WordSet> asked_about;
    // The words of every text of the procedure; and per output, the words of its
    // meaning and its symbol folded whole.
    WordSet all_words;
    std::vector<WordSet> target_words;

    std::vector<size_t> solved_forms;  // the index's documented forms of it that are answered, in order
    // The words its answered documented questions open with, folded ("run" of "Run BFS starting at 1 ...").
    WordSet opening_words;

    bool takes_an_exponent = false;  // ask_takes_an_exponent
    bool takes_a_formula = false;    // a text input whose meaning says "formula"
    bool takes_a_formula_any_case = false;  // the same, "Formula" too
    // Every "number" an input's meaning writes is a "number of ..." (none written counts too).
    bool inputs_number_of_only = true;
    // Per input, of its meaning in lower case: whether it says what a count does ("number",
    // "size", "length", "count"), and whether it says "percent".
    std::vector<char> counting_inputs;
    std::vector<char> percent_inputs;
    // Per input: the physical dimension of its kind (ask_physical_dimension), and the bound it is
    // (ask_input_bound).
    std::vector<const Dimension*> input_dimensions;
    // Per input: the thing its meaning names (ask_input_thing).
    std::vector<std::string> input_things;
    std::vector<std::optional<BoundKind>> input_bounds;
    // The part and the whole among the inputs, where exactly one such pair is.
    std::optional<std::pair<const InputDecl*, const InputDecl*>> part_and_whole;
    // A documented question of it writes one number for the part and the whole
    // alike ("In how many ways can 5 people be arranged in a row?": all of them
    // arranged): a lone number the words put on neither side is both.
    bool one_number_for_both = false;

    // Its documented questions in lower case, and every run of letters and
    // digits they write, for ask_procedure_documents_word: a word of letters
    // and digits is written whole exactly where it is one of those runs.
    std::vector<std::string> documented_lower;
    WordSet documented_runs;
    // Its templates and keywords in lower case: with the documented questions, the texts a call
    // glued to a name is looked for in.
    std::vector<std::string> templates_lower, keywords_lower;
    // Each keyword of several words, in lower case between blanks (" always true "), and its
    // position among the keywords: a phrase looked for in the question's words as written.
    std::vector<std::pair<std::string, size_t>> phrase_keywords;
    // The first word of its name in lower case ("evaluate" of "Evaluate a formula"); the whole name where it is one word.
    std::string name_opening;
};

// The capabilities of the index whose keyword stems, and whose said stems, hold
// a stem (AskIndex::keyword_stems and said_stems turned around), a bit each by
// the capability's position: a question's stem is looked up once, then told
// for each capability by its bit.
struct StemOwners {
    std::vector<uint64_t> keyword, said;
    static bool has(const std::vector<uint64_t>& bits, size_t c) { return c / 64 < bits.size() && ((bits[c / 64] >> (c % 64)) & 1) != 0; }
    bool keyword_of(size_t c) const { return has(keyword, c); }
    bool said_by(size_t c) const { return has(said, c); }
};

// The thing an input's meaning names, folded: the last word before "as", a bracket or a comma
// ("message" of "the message as a number (0 <= m < n)", "modulus" of "the prime modulus").
std::string ask_input_thing(const std::string& meaning);

// The owners of a stem, kept with the index once made; none where no
// capability's keyword stems or said stems hold it.
const StemOwners* ask_stem_owners(const AskIndex& index, std::string_view stem);

// The procedure's words, as made for the index, or made now for a procedure
// the index does not hold.
std::shared_ptr<const ProcedureWords> ask_procedure_words(const ModelPack& pack, const AskIndex& index,
                                                          const Procedure& procedure);

// Whether one of the procedure's documented questions writes the word (lower case) as a whole
// word ("check" of "hat check problem with 8 people"): a word the capability mentions.
bool ask_procedure_documents_word(const Procedure& procedure, std::string_view word);
// The same, of the procedure the words were made of, from their documented questions kept in lower case.
bool ask_procedure_documents_word(const ProcedureWords& words, std::string_view word);

}  // namespace wy
