#pragma once
// The input reader: reads a question against one candidate procedure and
// returns a Reading of it. Steps in a fixed order place values (written
// assignments, lists, numbers, choice words), each seeing only the inputs no
// earlier step filled and the tokens no earlier step consumed; then the inputs
// are collected in declaration order and the reading is doubted where the
// question's words do not fit the procedure. Nothing fails: every problem is a
// doubt, a missing input or an unread value.
//
//   "n = 12" for an integer input n   -> n = 12.0, the three tokens consumed
//   "3, 4 and 5" for a vector input   -> [3.0, 4.0, 5.0]
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ask/ask_index.hpp"
#include "ask/inputs/input_question.hpp"
#include "ask/inputs/procedure_words.hpp"
#include "ask/roles/asked_output.hpp"
#include "ask/values/literals.hpp"
#include "ask/reading.hpp"
#include "ask/reader_routines.hpp"
#include "ask/tokens.hpp"
#include "pack/model_pack.hpp"

namespace wy {

Reading ask_read_inputs(const ModelPack& pack, const AskIndex& index, const Procedure& procedure,
                        const QuestionTokens& tokens);
// The same reading, its doubts put off where what is read before them already makes it incomplete
// (an input lacking, a value unread, a doubt): its values, needs, unread values, asked result and
// score bonus are the whole reading's, its doubts only those read so far. The choice weighs most
// such readings by those alone; ask_finish_reading reads the rest before any weighs its doubts.
// The pack, index, procedure and tokens must outlive the reading's doubts to read. `question` is
// ask_input_question(tokens), looked up once for the candidates read of the same tokens.
Reading ask_read_inputs_doubts_later(const ModelPack& pack, const AskIndex& index, const Procedure& procedure,
                                     const QuestionTokens& tokens, std::shared_ptr<const InputQuestion> question);
// Reads the doubts a reading put off, in their place before any added to it since: the reading is
// then the one ask_read_inputs makes, with those added after. Nothing where none is put off.
void ask_finish_reading(Reading& r);

// The working state of one call of ask_read_inputs, shared by its steps.
struct ListCandidate {
    size_t position = 0;
    JsonValue value;              // a JSON array
    std::vector<size_t> written;  // the tokens that write it
};

struct InputReaderState {
    InputReaderState(const ModelPack& pack, const AskIndex& index, const Procedure& procedure, const QuestionTokens& tokens,
                     std::shared_ptr<const InputQuestion> question = nullptr);

    const ModelPack& pack;
    const AskIndex& index;
    const Procedure& procedure;
    const QuestionTokens& tokens;
    std::shared_ptr<const ProcedureWords> words;   // of the procedure's own texts
    std::shared_ptr<const InputQuestion> question;  // of the question alone
    std::unordered_map<std::string, InputValue> assigned;
    // By input, where the question writes its value: the bytes of the tokens read for it.
    std::unordered_map<std::string, std::vector<std::pair<uint32_t, uint32_t>>> written;
    std::vector<bool> used;
    std::vector<ListCandidate> lists;
    // The words of texts read as typed ("ZEBRA" of "Encrypt ZEBRA"), folded: values, no words of asking.
    WordSet text_words;
    Reading reading;

    bool filled(const InputDecl& in) const { return assigned.count(in.symbol) > 0; }
    // The value of an input and the tokens [first, last] it was read from.
    void store(const std::string& symbol, InputValue value, size_t first, size_t last) {
        assigned.insert_or_assign(symbol, std::move(value));
        // A value given twice ("p = 13 ... p = 13") was read from both.
        auto& at = written[symbol];
        for (size_t k = first; k <= last && k < tokens.size(); ++k)
            if (tokens[k].end > tokens[k].begin) at.emplace_back(tokens[k].begin, tokens[k].end);
    }
    void store(const std::string& symbol, InputValue value, const std::vector<size_t>& read) {
        store(symbol, std::move(value), 1, 0);  // no token: the value alone
        auto& at = written[symbol];
        for (size_t k : read)
            if (k < tokens.size() && tokens[k].end > tokens[k].begin) at.emplace_back(tokens[k].begin, tokens[k].end);
    }
    void doubt(std::string text) { reading.doubt.push_back(std::move(text)); }
    // Whether the question writes a call of the capability's key (ask_calls_the_capability), once looked for.
    mutable std::optional<bool> calls_the_capability;

    // What several steps read of the question.
    const std::vector<std::string>& word_pieces() const { return question->word_pieces(); }
    const WordSet& question_words() const { return question->words(); }
    const AskedOfQuestion& asked() const { return question->asked(); }
    std::pair<size_t, size_t> asked_span() const { return asked().span; }
    bool typed_in_capitals() const { return question->typed_in_capitals(); }
    // The question's words, with the words a keyword acronym it writes stands
    // for among the procedure's keywords: "gcd" says "greatest common divisor".
    const WordSet& said_with_acronyms() const;

private:
    mutable const WordSet* said_ = nullptr;
    mutable std::optional<WordSet> said_with_acronyms_;  // where an acronym is written
};

// Whether the asked noun closes with the result's own symbol after a word the capabilities of the
// procedure's topic call that symbol by, a word none of its inputs is called by ("find the message m"
// of RSA decryption's m): the noun names that result.
bool ask_names_result_by_symbol(const InputReaderState& s, const std::string& symbol);

// The expression the question writes in the capability's input names ("a^b mod m") where the
// formula the capability's name writes in them ("ax \u2261 b (mod m)") joins two of them otherwise:
// its span [first, last), none where every step of it is the capability's own. The names then
// stand for another quantity, and their values are none of this capability's inputs.
std::optional<std::pair<size_t, size_t>> ask_foreign_expression(const Procedure& p, const QuestionTokens& t);
// The same, looked for only at `steps`, where single letters stand either side of a sign (ask_letter_steps).
std::optional<std::pair<size_t, size_t>> ask_foreign_expression(const Procedure& p, const QuestionTokens& t,
                                                                const std::vector<size_t>& steps);
// Each k where tokens k and k + 2 are single letters and token k + 1 a sign of an expression ("a^b", "b mod m"),
// in order: the only places any capability's names can write an expression.
std::vector<size_t> ask_letter_steps(const QuestionTokens& t);

// The steps, in the order ask_read_inputs runs them.
void ask_read_assignments(InputReaderState& s);    // n = 12, mode: fast, v = [1, 2, 3]
void ask_find_lists(InputReaderState& s);          // bracketed lists, tuples, runs of numbers
void ask_place_lists(InputReaderState& s);         // lists onto list inputs
void ask_read_vertex_names(InputReaderState& s);  // from A, between 1 and 4: the start and end vertices
void ask_read_letter_texts(InputReaderState& s);  // ZEBRA, key LEMON, "Hello, World!": texts of letters
void ask_place_numbers(InputReaderState& s);       // numbers onto number inputs
void ask_read_formula_texts(InputReaderState& s); // p -> (q | r): a formula typed whole
// The 0 or 1 at p given by "=" to a variable of a formula the question writes
// ("Let p = 0. Evaluate p \u2295 q"), where the capability takes that formula:
// the formula's truth value, which the formula's reading takes, no number.
bool ask_gives_formula_truth_value(const InputReaderState& s, size_t p);
void ask_doubt_asked_result(InputReaderState& s);  // doubts of the asked result and its qualifying words
// Whether the question writes a call named by the capability's key ("nth_prime(n=25)"): it names the capability.
bool ask_calls_the_capability(const InputReaderState& s);
// The letters of a notation written at i with a letter for each input, in
// order: "nPr" -> n, r (head "P"); "C(n, k)" -> n, k (head "C"). Empty where none is written there.
std::vector<std::string> ask_notation_letters(const QuestionTokens& tokens, size_t i, std::string* head = nullptr);
// Whether the notation's letters name the capability's inputs in order: as
// many letters as inputs, each letter that is an input's symbol in its place.
bool ask_notation_in_place(const Procedure& p, const std::vector<std::string>& letters);
// Whether the question writes, with letters, a notation headed `head` (case aside; any, where empty) that the
// capability's name or keywords write and no other capability's does
// ("P(n, k); n = 7; k = 2" names the permutations).
bool ask_writes_own_notation(const InputReaderState& s, std::string_view head);
// Whether the question calls the head of the capability's own notation, which no other capability
// writes, with as many numbers as its letters ("p(12)" of "Integer partitions p(n)").
bool ask_calls_own_notation(const InputReaderState& s, std::string_view head);
// The input a result's meaning writes as the subscript of `letter` ("n" of "the Bell number Bₙ"
// for "B"); none where no meaning writes the letter so.
const InputDecl* ask_input_of_indexed_symbol(const Procedure& p, std::string_view letter);
// Whether the letter so indexed tells this capability: no other capability's result is written with
// it, or the question writes a word of this capability's name that no such other one's name has.
bool ask_indexed_symbol_told(const InputReaderState& s, std::string_view letter);
// Whether the question writes `head` (case aside) with a number as its subscript where the
// capability's result is that letter indexed by an input ("B_5" of "the Bell number Bₙ").
bool ask_indexes_own_symbol(const InputReaderState& s, std::string_view head);
void ask_doubt_unmentioned_words(InputReaderState& s);
// Whether every writing of the folded word is a token the reading took with a value.
bool ask_read_with_a_value(const InputReaderState& s, const std::string& word);
// Whether every writing of the word names the graph whose edges follow it
// ("independence number of the star 1-2, 1-3, 1-4"): the graph's name, set
// aside, no thing asked about.
bool ask_names_the_given_graph(const InputReaderState& s, const std::string& word);
// Where `word` (a sign or a folded word) is written outside the clause that asks and nowhere in it:
// its first writing there, as typed; none where the clause writes it or no token shows it.
std::optional<std::string> ask_written_outside_asking(const InputQuestion& q, const std::string& word);
// Whether the word at k is a verb that asks with the statement it opens ("Show that", "Check
// whether", "Find out whether", "Tell me whether"), or the "that" or "whether" that opens it after such a verb.
bool ask_opens_a_statement(const QuestionTokens& tokens, size_t k);
void ask_doubt_siblings(InputReaderState& s);
// The asked result (ask_asked_output) and the bonus its words earn from the asked quantity's.
void ask_weigh_asked_result(InputReaderState& s);
void ask_read_asked_quantity(InputReaderState& s); // the asked words

// Whether the word names a text input read from the words right after it
// ("the message MEET ME", "the word BOOK"): it says what the question gives.
bool ask_names_text_read(const InputReaderState& s, const std::string& word);

// Where the question goes on past a list read from the bytes `written` ("12, 18, 24, etc.", "1-2, 2-3,
// ...", "and so on"): the words that say so, as typed. The list read is then cut short.
std::optional<std::string> ask_list_going_on(const QuestionTokens& t, const std::vector<std::pair<uint32_t, uint32_t>>& written);
// The optional yes-no input whose meaning writes its edges as arcs ("true for a directed graph
// (edges u->v)"): edges the question writes with arrows give it true. None where no input does.
const InputDecl* ask_arc_input(const Procedure& p);
// Whether the question says the opposite of a word of the input's meaning ("undirected" of "directed").
bool ask_says_unlike(const WordSet& said, const InputDecl& in);
// Inputs still to fill of one class, in declaration order.
std::vector<const InputDecl*> ask_next_list_input(const InputReaderState& s);
std::vector<const InputDecl*> ask_next_number_input(const InputReaderState& s);
std::vector<const InputDecl*> ask_next_choice_input(const InputReaderState& s);

// Word-set operations of the reader.
WordSet ask_name_word_set(std::string_view text);
// The same set for a model's name, kept per thread once made and shared: no copy made.
std::shared_ptr<const WordSet> ask_name_word_set_shared(std::string_view text);
void ask_add_asked_word(WordSet& set, std::string_view word);
std::vector<std::string> ask_collect_fold_pieces(std::string_view word);
std::optional<std::string> ask_next_unsaid_word(const std::vector<std::string>& folded, const WordSet& said);

// The dimension of a physical kind (some exponent non-zero), or none.
const Dimension* ask_physical_dimension(const ModelPack& pack, std::string_view kind);

// The unit after the number at p, as ask_read_unit_after reads it, except a
// one-word unit that an "=" follows: in "p=23 g=5" the g names the next input,
// it is no gram.
std::optional<UnitAfter> ask_unit_of_number(const QuestionTokens& tokens, size_t p);

// The input class of a declared type.
bool ask_is_list_type(std::string_view type);
bool ask_is_number_type(std::string_view type);

// The value of a stated number for an input, or a doubt saying why the number
// is not read: a whole number beyond 64 bits, or digits a double would round.
std::optional<InputValue> ask_number_value(InputReaderState& s, const QuestionToken& number, bool integer);

}  // namespace wy
