// The input reader's outline: its steps in order, the choice words, the
// collection of the inputs, the optional inputs mentioned but not read, and
// the word-set helpers its steps share.
#include <algorithm>
#include <cmath>

#include "ask/inputs/input_reader.hpp"
#include "ask/text/quote_marks.hpp"
#include "ask/asked_phrase.hpp"
#include "ask/values/literals.hpp"
#include "ask/word_hash.hpp"
#include "ask/word_sets.hpp"
#include "ask/values/written_numbers.hpp"

namespace wy {

namespace {


// The words of the question that write a choice: each word all of whose pieces are the choice's.
std::vector<size_t> choice_tokens(const InputReaderState& s, const std::vector<std::string>& phrase) {
    std::vector<size_t> out;
    for (size_t i = 0; i < s.tokens.size(); ++i) {
        if (s.tokens[i].kind != TokenKind::WordToken) continue;
        const std::vector<std::string> pieces = ask_word_pieces(QuestionTokens{s.tokens[i]});
        if (!pieces.empty() && std::all_of(pieces.begin(), pieces.end(), [&](const std::string& w) {
                return std::find(phrase.begin(), phrase.end(), w) != phrase.end();
            }))
            out.push_back(i);
    }
    return out;
}

// A choice whose words occur as one run of the question words.
void read_choice_words(InputReaderState& s, const std::vector<std::string>& words) {
    for (const InputDecl* in : ask_next_choice_input(s)) {
        const std::string* match = nullptr;
        size_t matches = 0;
        for (const std::string& choice : in->choices)
            if (ask_phrase_found(ask_phrase_words(choice), words)) ++matches, match = match ? match : &choice;
        if (matches == 1) s.store(in->symbol, InputValue::text(*match), choice_tokens(s, ask_phrase_words(*match)));
        else if (matches > 1) s.doubt("several values of " + in->symbol + " are written");
    }
}

// An optional input whose distinctive meaning word the question says.
void doubt_optional_mentioned(InputReaderState& s, const InputDecl& in, const WordSet& said, float threshold) {
    for (const std::string& w : ask_words(in.meaning)) {
        if (ask_is_data_set_word(w) || !said.count(w)) continue;
        // A word of another input's meaning may be that input's ("groups of size 3, 3 and 2" of the sizes,
        // not of the total they sum to): it tells of no optional input.
        const bool filled_word = std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [&](const InputDecl& other) {
            if (&other == &in) return false;
            const std::vector<std::string> words = ask_words(other.meaning);
            return std::find(words.begin(), words.end(), w) != words.end();
        });
        if (filled_word) continue;
        auto weight = s.index.word_weights.find(w);
        if (weight == s.index.word_weights.end() || !(weight->second >= threshold)) continue;
        s.doubt("the question mentions '" + w + "' of the optional input " + in.symbol + ", which is not read");
        return;
    }
}

std::vector<const InputDecl*> unfilled(const InputReaderState& s, bool (*of_class)(std::string_view)) {
    std::vector<const InputDecl*> out;
    for (const InputDecl& in : s.procedure.inputs)
        if (of_class(in.type) && !s.filled(in)) out.push_back(&in);
    return out;
}

bool is_choice_type(std::string_view type) { return type == "choice"; }

// Edges written with arrows ("1->2, 2->3") are arcs: the arrows give the value true of the
// optional yes-no input whose meaning writes its edges as arcs, read from the run they join.
// Read undirected, the walks and search orders would follow each arc both ways.
void read_arc_direction(InputReaderState& s) {
    const InputDecl* arcs = ask_arc_input(s.procedure);
    if (!arcs || s.filled(*arcs) || ask_says_unlike(s.question_words(), *arcs)) return;
    const auto read_as_edges = [&](const QuestionToken& t) {
        return std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [&](const InputDecl& in) {
            if (in.type != "edges" || !s.filled(in)) return false;
            auto at = s.written.find(in.symbol);
            return at != s.written.end() &&
                   std::find(at->second.begin(), at->second.end(), std::make_pair(t.begin, t.end)) != at->second.end();
        });
    };
    for (size_t k = 0; k < s.tokens.size(); ++k)
        if (s.tokens[k].arcs && read_as_edges(s.tokens[k])) {
            s.store(arcs->symbol, InputValue::json(JsonValue::boolean(true)), k, k);
            return;
        }
}

// A list the question goes on past ("12, 18, 24, etc.", "1-2, 2-3, ...", "and so on") is not the
// list it writes: its values after are not given, and the list read is cut short.
void doubt_list_going_on(InputReaderState& s) {
    for (const InputDecl& in : s.procedure.inputs) {
        if (!ask_is_list_type(in.type) || !s.filled(in)) continue;
        auto at = s.written.find(in.symbol);
        if (at == s.written.end()) continue;
        if (std::optional<std::string> going_on = ask_list_going_on(s.tokens, at->second)) {
            s.doubt("'" + ask_whole_text(*going_on) + "' says the list of " + in.symbol + " goes on past the values it writes");
            return;
        }
    }
}

}  // namespace

std::optional<std::string> ask_list_going_on(const QuestionTokens& t, const std::vector<std::pair<uint32_t, uint32_t>>& written) {
    if (written.empty()) return std::nullopt;
    uint32_t last_byte = 0;
    for (const auto& [b, e] : written) last_byte = std::max(last_byte, e);
    size_t j = 0;
    while (j < t.size() && t[j].end != last_byte) ++j;
    if (++j < t.size() && t[j].kind == TokenKind::PunctToken && t[j].raw == ",") ++j;
    if (j >= t.size()) return std::nullopt;
    size_t last = j;
    const auto word = [&](size_t k, std::string_view w) { return k < t.size() && t[k].kind == TokenKind::WordToken && t[k].text == w; };
    const auto dot = [&](size_t k) { return k < t.size() && t[k].raw == "." && !t[k].space_before; };
    if (word(j, "etc") || word(j, "etc.") || t[j].raw == "..." || t[j].raw == "\u2026") {
    } else if (t[j].raw == "." && dot(j + 1) && dot(j + 2)) {
        last = j + 2;
    } else if (word(j, "and") && word(j + 1, "so") && word(j + 2, "on")) {
        last = j + 2;
    } else {
        return std::nullopt;
    }
    std::string typed;
    for (size_t k = j; k <= last; ++k) typed += (k > j && t[k].space_before ? " " : "") + t[k].raw;
    return typed;
}

const InputDecl* ask_arc_input(const Procedure& p) {
    for (const InputDecl& in : p.inputs)
        if (in.type == "boolean" && !in.required && in.meaning.find("->") != std::string::npos) return &in;
    return nullptr;
}

bool ask_says_unlike(const WordSet& said, const InputDecl& in) {
    for (const std::string& w : ask_words(in.meaning))
        if (w.size() > 3 && (said.count("un" + w) || said.count("non" + w) || said.count("non-" + w))) return true;
    return false;
}

InputReaderState::InputReaderState(const ModelPack& pack, const AskIndex& index, const Procedure& procedure,
                                   const QuestionTokens& tokens, std::shared_ptr<const InputQuestion> question)
    : pack(pack), index(index), procedure(procedure), tokens(tokens), words(ask_procedure_words(pack, index, procedure)),
      question(question ? std::move(question) : ask_input_question(tokens)), used(tokens.size(), false) {}

const WordSet& InputReaderState::said_with_acronyms() const {
    if (said_) return *said_;
    said_ = &question_words();
    for (const auto& [initials, words] : this->words->acronyms) {
        if (!said_->count(initials)) continue;
        if (!said_with_acronyms_) said_ = &said_with_acronyms_.emplace(*said_);
        said_with_acronyms_->insert(words.begin(), words.end());
    }
    return *said_;
}

bool ask_is_list_type(std::string_view type) { return type == "edges" || type == "vector" || type == "matrix"; }
bool ask_is_number_type(std::string_view type) { return type.empty() || type == "integer" || type == "number"; }

std::vector<const InputDecl*> ask_next_list_input(const InputReaderState& s) { return unfilled(s, ask_is_list_type); }
std::vector<const InputDecl*> ask_next_number_input(const InputReaderState& s) { return unfilled(s, ask_is_number_type); }
std::vector<const InputDecl*> ask_next_choice_input(const InputReaderState& s) { return unfilled(s, is_choice_type); }

std::optional<UnitAfter> ask_unit_of_number(const QuestionTokens& tokens, size_t p) {
    std::optional<UnitAfter> unit = ask_read_unit_after(tokens, tokens.size(), p);
    if (unit && unit->span == 1 && p + 2 < tokens.size() && tokens[p + 2].raw == "=") return std::nullopt;
    return unit;
}

WordSet ask_name_word_set(std::string_view text) {
    WordSet set;
    const std::shared_ptr<const std::vector<std::string>> words = ask_words_shared(text);
    for (const std::string& w : *words)
        if (ask_char_count(w) > 2 && w.find('-') == std::string::npos && !ask_is_data_set_word(w)) set.insert(w);
    return set;
}

std::shared_ptr<const WordSet> ask_name_word_set_shared(std::string_view text) {
    constexpr size_t kNamesKept = 4096;  // names whose sets are kept per thread
    thread_local std::unordered_map<std::string, std::shared_ptr<const WordSet>, AskWordHash, std::equal_to<>> kept;
    if (auto it = kept.find(text); it != kept.end()) return it->second;
    if (kept.size() >= kNamesKept) kept.clear();
    return kept.emplace(text, std::make_shared<const WordSet>(ask_name_word_set(text))).first->second;
}

void ask_add_asked_word(WordSet& set, std::string_view word) {
    std::string f = ask_fold_word(word);
    if (!ask_is_stop_word(f) && !ask_is_data_set_word(f)) set.insert(std::move(f));
}

std::vector<std::string> ask_collect_fold_pieces(std::string_view word) { return ask_fold_pieces(word, '-'); }

std::optional<std::string> ask_next_unsaid_word(const std::vector<std::string>& folded, const WordSet& said) {
    for (const std::string& w : folded)
        if (ask_char_count(w) > 2 && !ask_is_stop_word(w) && !ask_is_data_set_word(w) && !said.count(w)) return w;
    return std::nullopt;
}

const Dimension* ask_physical_dimension(const ModelPack& pack, std::string_view kind) {
    auto it = pack.kinds.find(std::string(kind));
    if (it == pack.kinds.end()) return nullptr;
    for (const Rational& r : it->second.dim.exponents)
        if (r.num != 0) return &it->second.dim;
    return nullptr;
}

std::optional<InputValue> ask_number_value(InputReaderState& s, const QuestionToken& number, bool integer) {
    if (integer) {
        int64_t v = 0;
        if (num_exact_whole(number.raw, v) == ExactWhole::Fits) return InputValue::integer(v);
        s.doubt("the number '" + ask_whole_text(ask_as_written(number)) + "' is not a whole number within 64 bits");
        return std::nullopt;
    }
    if (!ask_double_is_exact(number.raw, number.value)) {
        s.doubt("the number '" + ask_whole_text(ask_as_written(number)) + "' has more digits than a number input holds exactly");
        return std::nullopt;
    }
    return InputValue::floating(number.value);
}

namespace {

// The steps that place values, then the inputs collected, the asked result and its bonus: all
// of the reading but the doubts read after. The optional inputs left unread are kept for those.
void read_values(InputReaderState& s, std::vector<const InputDecl*>& optional_unread) {
    s.reading.key = s.procedure.key;
    ask_read_assignments(s);
    ask_find_lists(s);
    ask_place_lists(s);
    read_arc_direction(s);
    ask_read_vertex_names(s);
    // Before the numbers: a number inside a quoted text ("AGENT 007") is the text's.
    ask_read_letter_texts(s);
    ask_place_numbers(s);
    const std::vector<std::string>& words = s.word_pieces();
    read_choice_words(s, words);
    ask_read_formula_texts(s);
    doubt_list_going_on(s);

    for (const InputDecl& in : s.procedure.inputs) {
        auto it = s.assigned.find(in.symbol);
        if (it != s.assigned.end()) {
            s.reading.inputs.push_back({in.symbol, std::move(it->second), std::move(s.written[in.symbol])});
            s.assigned.erase(it);
        } else if (in.required) {
            s.reading.needs.push_back(in.symbol);
        } else if (in.type != "choice") {
            optional_unread.push_back(&in);
        }
    }
    ask_weigh_asked_result(s);
}

// The steps that read the doubts after the values, in order; each only adds doubts.
constexpr size_t kDoubtSteps = 5;

void read_doubt_step(InputReaderState& s, const std::vector<const InputDecl*>& optional_unread, size_t step) {
    switch (step) {
        case 0:
            if (!optional_unread.empty()) {
                const float threshold = ask_distinctive_threshold(s.index);
                for (const InputDecl* in : optional_unread) doubt_optional_mentioned(s, *in, s.question_words(), threshold);
            }
            break;
        case 1: ask_doubt_asked_result(s); break;
        case 2: ask_doubt_unmentioned_words(s); break;
        case 3: ask_doubt_siblings(s); break;
        default: ask_read_asked_quantity(s); break;
    }
}

// The doubts of the reading read after its values, from the step `from` on.
void read_doubts(InputReaderState& s, const std::vector<const InputDecl*>& optional_unread, size_t from = 0) {
    for (size_t step = from; step < kDoubtSteps; ++step) read_doubt_step(s, optional_unread, step);
}

}  // namespace

// A reading's state kept from its values to its doubts, and the doubts once read.
struct DoubtsToRead {
    DoubtsToRead(const ModelPack& pack, const AskIndex& index, const Procedure& procedure, const QuestionTokens& tokens,
                 std::shared_ptr<const InputQuestion> question)
        : state(pack, index, procedure, tokens, std::move(question)) {}
    InputReaderState state;
    std::vector<const InputDecl*> optional_unread;
    size_t next_step = 0;    // the first doubt step not yet read
    size_t read_before = 0;  // the doubts read before it
    std::optional<std::vector<std::string>> read_after;
};

Reading ask_read_inputs(const ModelPack& pack, const AskIndex& index, const Procedure& procedure,
                        const QuestionTokens& tokens) {
    InputReaderState s(pack, index, procedure, tokens);
    std::vector<const InputDecl*> optional_unread;
    read_values(s, optional_unread);
    read_doubts(s, optional_unread);
    s.reading.read = std::move(s.used);
    return std::move(s.reading);
}

Reading ask_read_inputs_doubts_later(const ModelPack& pack, const AskIndex& index, const Procedure& procedure,
                                     const QuestionTokens& tokens, std::shared_ptr<const InputQuestion> question) {
    auto later = std::make_shared<DoubtsToRead>(pack, index, procedure, tokens, std::move(question));
    InputReaderState& s = later->state;
    read_values(s, later->optional_unread);
    // A reading that may yet be complete reads its doubts until the first: whether it is, they tell.
    if (s.reading.needs.empty() && s.reading.unread == 0)
        while (later->next_step < kDoubtSteps && s.reading.doubt.empty()) read_doubt_step(s, later->optional_unread, later->next_step++);
    if (later->next_step == kDoubtSteps) {
        s.reading.read = std::move(s.used);
        return std::move(s.reading);
    }
    later->read_before = s.reading.doubt.size();
    Reading r = s.reading;
    r.read = s.used;
    r.doubts_to_read = std::move(later);
    return r;
}

void ask_finish_reading(Reading& r) {
    if (!r.doubts_to_read) return;
    DoubtsToRead& later = *r.doubts_to_read;
    if (!later.read_after) {
        read_doubts(later.state, later.optional_unread, later.next_step);
        std::vector<std::string>& doubt = later.state.reading.doubt;
        later.read_after.emplace(std::make_move_iterator(doubt.begin() + static_cast<std::ptrdiff_t>(later.read_before)),
                                 std::make_move_iterator(doubt.end()));
    }
    r.doubt.insert(r.doubt.begin() + static_cast<std::ptrdiff_t>(later.read_before), later.read_after->begin(),
                   later.read_after->end());
    r.doubts_to_read.reset();
}

}  // namespace wy
