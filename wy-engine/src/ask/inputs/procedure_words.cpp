// The words the input reader compares of each procedure, made once per index:
// a table of one slot per capability, made on the first read, whose slots are
// filled one procedure at a time as questions are read against it.
#include "ask/inputs/procedure_words.hpp"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <unordered_map>

#include "ask/asked_phrase.hpp"
#include "ask/forms.hpp"
#include "ask/values/literals.hpp"
#include "ask/index_memo.hpp"
#include "ask/inputs/input_reader.hpp"
#include "ask/values/written_power.hpp"
#include "ask/word_hash.hpp"
#include "ask/word_sets.hpp"
#include "ask/words/pool_words.hpp"
#include "ask/words/superlative_words.hpp"

namespace wy {

// Works out, for each capability of an index, the word sets and sibling lists that a question is
// compared with, and hands them out as shared read-only objects. A request goes from table_of to
// the capability's slot, which make_words fills once; a fill reads the table's key map and the
// name words of sibling slots, never their full words, so one fill does not wait on another. A
// procedure or pack other than the one a slot was made of gets a fresh object that is not kept.
// The stem owners are made apart from the slots, on the first stem lookup.
struct ProcedureWordsTable {
    struct Slot {
        // Two flags, because make_words runs under words_made and asks for the name words of
        // siblings, its own slot often among them. With a single flag that call would enter
        // call_once again on the flag it already holds and hang.
        std::once_flag name_made, words_made;
        const Procedure* named = nullptr;  // what name_words were made of
        WordSet name_words;
        std::shared_ptr<const ProcedureWords> words;
    };
    // The views point at the key text held by the index's capabilities, so that text must stay in
    // place as long as the table is used.
    std::unordered_map<std::string_view, size_t> capability_of;  // by key, the first capability of it
    // A once_flag can be neither copied nor moved, so the slots sit in an array sized once and
    // never grown.
    std::unique_ptr<Slot[]> slots;                                // one per capability
    std::once_flag stems_made;
    // The transparent comparison lets ask_stem_owners look up a string_view without building a
    // string.
    std::unordered_map<std::string, StemOwners, AskWordHash, std::equal_to<>> stem_owners;
};

namespace {

// isalnum is undefined for negative values other than EOF, so the char is made unsigned first.
bool letter_or_digit(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// Whether the lower-case text writes the word with no letter or digit either side.
bool writes_whole_word(const std::string& lower, std::string_view word) {
    // A hit inside a longer word does not end the search: in "recheck check" the hit at 2 follows
    // an "e" and is passed over, and the one at 8 stands between a blank and the end of the text.
    for (size_t at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1)) {
        const size_t end = at + word.size();
        if ((at == 0 || !letter_or_digit(lower[at - 1])) && (end == lower.size() || !letter_or_digit(lower[end]))) return true;
    }
    return false;
}

void add_words(WordSet& set, std::string_view text) {
    for (std::string& w : ask_words(text)) set.insert(std::move(w));
}

ProcedureWordsTable& table_of(const AskIndex& index) {
    AskIndexMemo& memo = *index.memo;
    // Readers on other threads wait here until the table is whole. If making it throws, the flag
    // stays unset and the next read tries again.
    std::call_once(memo.procedure_words_made, [&] {
        auto table = std::make_shared<ProcedureWordsTable>();
        table->capability_of.reserve(index.capabilities.size());
        for (size_t c = 0; c < index.capabilities.size(); ++c) table->capability_of.emplace(index.capabilities[c].key, c);
        table->slots = std::make_unique<ProcedureWordsTable::Slot[]>(index.capabilities.size());
        // Stored last, so a failure above leaves no half-made table in the memo.
        memo.procedure_words = std::move(table);
    });
    return *memo.procedure_words;
}

std::optional<size_t> capability_of(const ProcedureWordsTable& table, std::string_view key) {
    auto it = table.capability_of.find(key);
    if (it == table.capability_of.end()) return std::nullopt;
    return it->second;
}

// The capabilities that take the same inputs as this one, this one among them.
std::vector<std::string> sibling_keys(const AskIndex& index, const Procedure& p) {
    std::vector<std::string> siblings;
    InputSignature full = ask_input_signature(p.inputs, false);
    // The index is asked under two signatures, and the second is found only where the index files
    // it with this same closing pair. Siblings found under the first come first, and that order
    // decides `examined` in make_words.
    full.emplace_back("*", "all");
    for (const InputSignature& sig : {ask_input_signature(p.inputs, true), full}) {
        auto it = index.input_signatures.find(sig);
        // Where neither signature is filed the list stays empty, without even this procedure in
        // it.
        if (it == index.input_signatures.end()) continue;
        for (const std::string& key : it->second)
            if (std::find(siblings.begin(), siblings.end(), key) == siblings.end()) siblings.push_back(key);
    }
    return siblings;
}

// The capability word set: name, topic, keywords and the asked output.
WordSet asked_about(const Procedure& p, const OutputDecl* target) {
    WordSet c;
    add_words(c, p.name);
    add_words(c, p.topic);
    for (const std::string& k : p.keywords) add_words(c, k);
    if (!target) return c;
    WordSet pieces = ask_input_words(target->symbol, target->meaning);  // meaning words and "_" pieces, folded
    c.insert(pieces.begin(), pieces.end());
    c.insert(ask_fold_word(ask_lower(target->symbol)));
    // It is given nothing but the set, so it has to run after all the words are in. The early
    // return above means that the set made without an output does not get this step.
    ask_add_extremes(c);
    return c;
}

// Every word of the procedure.
WordSet all_words(const Procedure& p) {
    WordSet w;
    add_words(w, p.name);
    for (const OutputDecl& o : p.outputs) {
        add_words(w, o.meaning);
        w.insert(ask_fold_word(ask_lower(o.symbol)));
    }
    for (const InputDecl& in : p.inputs) add_words(w, in.meaning);
    for (const std::string& k : p.keywords) add_words(w, k);
    return w;
}

// The words of the outputs of the symbol, meanings and symbols folded whole.
WordSet target_words(const Procedure& p, const std::string& symbol) {
    WordSet t;
    // Outputs that share a symbol are pooled, so each of them gets the same set.
    for (const OutputDecl& o : p.outputs)
        if (o.symbol == symbol) {
            add_words(t, o.meaning);
            t.insert(ask_fold_word(ask_lower(o.symbol)));
        }
    return t;
}

// Tries each ordered pair of inputs and gives up at the second that fits: where both a and b are
// parts of n, the pair (a, n) is found first, then (b, n) makes the answer none. The pointers lead
// into the procedure's own inputs and last no longer than they do.
std::optional<std::pair<const InputDecl*, const InputDecl*>> part_and_whole(const Procedure& procedure) {
    std::optional<std::pair<const InputDecl*, const InputDecl*>> found;
    for (const InputDecl& part : procedure.inputs)
        for (const InputDecl& whole : procedure.inputs) {
            if (&part == &whole || !ask_part_of(part, whole)) continue;
            if (found) return std::nullopt;
            found = {&part, &whole};
        }
    return found;
}

// The words of a sibling's name that tell it from another (ask_name_word_set),
// made once per index for each.
const WordSet& name_words(ProcedureWordsTable& table, const ProcedureSibling& sibling, WordSet& spare) {
    // `spare` is the caller's storage, so that a reference can be returned whether or not the
    // words are kept; it must outlive the use of the result. The sibling must have a procedure,
    // which make_words checks first.
    if (!sibling.capability) return spare = ask_name_word_set(sibling.procedure->name);
    ProcedureWordsTable::Slot& slot = table.slots[*sibling.capability];
    std::call_once(slot.name_made, [&] {
        slot.named = sibling.procedure;
        slot.name_words = ask_name_word_set(sibling.procedure->name);
    });
    // The slot may have been filled from another pack's procedure of the same key, whose name can
    // differ; then the words are made anew and the slot is left as it is.
    if (slot.named == sibling.procedure) return slot.name_words;
    return spare = ask_name_word_set(sibling.procedure->name);
}

// Usually runs under the slot's words_made flag, so nothing called from here may ask for the full
// words of the same capability. The result keeps pointers to the pack and to the procedure, and
// both must outlive it.
ProcedureWords make_words(const ModelPack& pack, const AskIndex& index, ProcedureWordsTable& table,
                          const Procedure& p) {
    ProcedureWords w;
    w.pack = &pack;
    w.procedure = &p;
    w.capability = capability_of(table, p.key);
    w.asked_output = ask_asked_output_words(p);
    w.name_words = ask_name_word_set(p.name);
    // Sorted before the siblings are read, because `telling` stores positions in this list.
    w.name_words_ascending.assign(w.name_words.begin(), w.name_words.end());
    std::sort(w.name_words_ascending.begin(), w.name_words_ascending.end());

    for (const std::string& text : {p.name, p.topic}) add_words(w.own_words, text);
    for (const std::string& k : p.keywords) add_words(w.own_words, k);
    for (const std::string& keyword : p.keywords) {
        // "breadth-first search" is "bfs": a hyphenated word gives the initials of
        // its pieces, which follow it among the words.
        std::vector<std::string> words = ask_words(ask_lower(keyword));
        std::erase_if(words, [](const std::string& word) { return word.find('-') != std::string::npos; });
        // One word alone gives no useful initials, and a keyword that was only a hyphenated word
        // can still pass here by its pieces.
        if (words.size() < 2) continue;
        std::string initials;
        for (const std::string& word : words) initials += word[0];
        // Initials count only when the procedure lists them as a keyword itself, in either case:
        // "breadth-first search" gives "bfs", kept if "BFS" is a keyword too, so chance initials
        // are left out.
        const bool own = std::any_of(p.keywords.begin(), p.keywords.end(), [&](const std::string& k) { return ask_lower(k) == initials; });
        if (own) w.acronyms.emplace_back(std::move(initials), std::move(words));
    }
    size_t others = 0;
    for (std::string& key : sibling_keys(index, p)) {
        ProcedureSibling& sibling = w.siblings.emplace_back();
        // For siblings a, this procedure and b, `examined` is 0, 0 and 1: this procedure keeps the
        // default and takes no number, so its 0 must not be read as a position.
        if (key != p.key) sibling.examined = others++;
        sibling.procedure = pack_find_procedure(pack.procedures, key);
        sibling.capability = capability_of(table, key);
        // Moved only after the lookups above have used the key.
        sibling.key = std::move(key);
        // A sibling the pack does not hold stays in the list and has taken its number, but has no
        // telling words and is never told apart.
        if (!sibling.procedure) continue;
        WordSet spare;
        const WordSet& theirs = name_words(table, sibling, spare);
        // If this name's words are "path" and "shortest" and the sibling's are "longest" and
        // "path", only position 1 is telling. A sibling whose name holds all of this one's words
        // leaves the list empty.
        for (size_t i = 0; i < w.name_words_ascending.size(); ++i)
            if (!theirs.count(w.name_words_ascending[i])) sibling.telling.push_back(i);
        if (sibling.key != p.key && !sibling.telling.empty()) w.told_apart.push_back(w.siblings.size() - 1);
    }
    for (const InputDecl& in : p.inputs)
        for (const std::string& word : ask_input_words(in.symbol, in.meaning)) w.given_stems.insert(ask_word_stem(word));

    for (const InputDecl& in : p.inputs) w.input_words.push_back(ask_input_words(in.symbol, in.meaning));
    // The set is taken by value, so the plain input and output words stay without the added entry.
    const auto number_words = [](std::string_view meaning, WordSet words) {
        // The blank after "of" keeps a text such as "number offset" from passing for a count of
        // things.
        if (words.count("number") && ask_lower(meaning).find("number of ") == std::string::npos) words.insert("number of");
        return words;
    };
    for (size_t i = 0; i < p.inputs.size(); ++i) w.number_input_words.push_back(number_words(p.inputs[i].meaning, w.input_words[i]));
    // Each output adds one entry to every list filled here, even an empty one, so a position means
    // the same output in all of them.
    for (const OutputDecl& o : p.outputs) {
        w.output_words.push_back(ask_input_words(o.symbol, o.meaning));
        w.number_output_words.push_back(number_words(o.meaning, w.output_words.back()));
        w.output_meanings.push_back(ask_word_set(ask_words(o.meaning)));
        const QuestionTokens meaning = ask_tokenize(o.meaning);
        const std::vector<std::string> head = ask_asked_phrase(meaning, 0, meaning.size()).head;
        std::vector<std::vector<std::string>>& qualifiers = w.qualifiers.emplace_back();
        // Written as i + 1 < size so that an empty head gives no turns instead of wrapping below
        // zero.
        for (size_t i = 0; i + 1 < head.size(); ++i) qualifiers.push_back(ask_collect_fold_pieces(head[i]));
        w.asked_about.push_back(asked_about(p, &o));
        w.target_words.push_back(target_words(p, o.symbol));
    }
    w.asked_about_none = asked_about(p, nullptr);
    w.all_words = all_words(p);

    // Positions are kept in ascending order, and the check for one number standing for both
    // inputs, further down, goes through this list, so it has to be filled first.
    for (size_t f = 0; f < index.forms.size(); ++f)
        if (index.forms[f].key == p.key && index.forms[f].outcome == "SOLVED") {
            w.solved_forms.push_back(f);
            const QuestionTokens& opening = index.forms[f].tokens;
            if (!opening.empty() && opening.front().kind == TokenKind::WordToken) w.opening_words.insert(ask_fold_word(opening.front().text));
        }

    w.takes_an_exponent = ask_takes_an_exponent(p);
    w.takes_a_formula = std::any_of(p.inputs.begin(), p.inputs.end(), [](const InputDecl& in) {
        return in.type == "text" && in.meaning.find("formula") != std::string::npos;
    });
    for (const InputDecl& in : p.inputs) {
        const std::string meaning = ask_lower(in.meaning);
        // A text input meaning "Formula to evaluate" sets this flag but not takes_a_formula, whose
        // search heeds case.
        w.takes_a_formula_any_case = w.takes_a_formula_any_case || (in.type == "text" && meaning.find("formula") != std::string::npos);
        // Each "number" is checked, not just the first: "the number of primes below a number n"
        // passes at the first and fails at the second. One failure in any input settles the flag
        // for the procedure. At the end of the text compare sees fewer than 10 characters and
        // counts as a failure.
        for (size_t at = meaning.find("number"); at != std::string::npos; at = meaning.find("number", at + 1))
            if (meaning.compare(at, 10, "number of ") != 0) w.inputs_number_of_only = false;
        w.counting_inputs.push_back(meaning.find("number") != std::string::npos || meaning.find("size") != std::string::npos ||
                                    meaning.find("length") != std::string::npos || meaning.find("count") != std::string::npos);
        w.percent_inputs.push_back(meaning.find("percent") != std::string::npos);
        w.input_dimensions.push_back(ask_physical_dimension(pack, in.kind));
        w.input_things.push_back(ask_input_thing(in.meaning));
        w.input_bounds.push_back(ask_input_bound(p, in));
    }
    for (const std::string& q : p.questions) {
        std::string& lower = w.documented_lower.emplace_back(ask_lower(q));
        // Cuts "hat-check with 8" into "hat", "check", "with" and "8". The cut uses the same
        // letter_or_digit test as writes_whole_word, and must go on doing so for the two forms of
        // ask_procedure_documents_word to agree.
        for (size_t at = 0; at < lower.size();) {
            if (!letter_or_digit(lower[at])) {
                ++at;
                continue;
            }
            size_t end = at;
            while (end < lower.size() && letter_or_digit(lower[end])) ++end;
            w.documented_runs.emplace(lower, at, end - at);
            at = end;
        }
    }
    for (const std::string& text : p.templates) w.templates_lower.push_back(ask_lower(text));
    for (const std::string& text : p.keywords) w.keywords_lower.push_back(ask_lower(text));
    const std::string lower_name = ask_lower(p.name);
    // With no blank, find gives npos and substr takes the whole name.
    w.name_opening = lower_name.substr(0, lower_name.find(' '));
    // The blanks at both ends make a match begin and end at word edges. The stored k counts all
    // keywords, including the single words skipped here.
    for (size_t k = 0; k < p.keywords.size(); ++k)
        if (p.keywords[k].find(' ') != std::string::npos) w.phrase_keywords.emplace_back(" " + ask_lower(p.keywords[k]) + " ", k);
    w.part_and_whole = part_and_whole(p);
    if (w.part_and_whole)
        for (size_t f : w.solved_forms) {
            const FormEntry& form = index.forms[f];
            const JsonValue* part = nullptr;
            const JsonValue* whole = nullptr;
            // Only inputs the form fixes to a value are looked at; the pointers lead into the
            // index's form and are started afresh for each form.
            for (const auto& [name, input] : form.inputs)
                if (const FormFixed* fixed = std::get_if<FormFixed>(&input)) {
                    if (name == w.part_and_whole->first->symbol) part = &fixed->value;
                    if (name == w.part_and_whole->second->symbol) whole = &fixed->value;
                }
            if (!part || !whole || !part->is_number() || !(*part == *whole)) continue;
            const double v = ask_json_number_value(*part);
            // Lists are counted with the numbers, so a question that also writes a list cannot
            // pass as writing one number.
            const size_t numbers = static_cast<size_t>(std::count_if(form.tokens.begin(), form.tokens.end(), [](const QuestionToken& t) {
                return t.kind == TokenKind::NumberToken || t.kind == TokenKind::ListToken;
            }));
            // With both inputs fixed at 5, a text with a single 5 passes, while "choose 5 of 5"
            // has two numbers and does not.
            const bool written_once = numbers == 1 && std::any_of(form.tokens.begin(), form.tokens.end(), [&](const QuestionToken& t) {
                                          return t.kind == TokenKind::NumberToken && t.value == v;
                                      });
            w.one_number_for_both = w.one_number_for_both || written_once;
        }
    return w;
}

}  // namespace

std::string ask_input_thing(const std::string& meaning) {
    std::string last;
    for (const QuestionToken& t : ask_tokenize(meaning)) {
        // Numbers and marks end the phrase as well. A meaning that opens with one leaves `last`
        // empty.
        if (t.kind != TokenKind::WordToken || t.text == "as") break;
        last = t.text;
    }
    return ask_fold_word(last);
}

const StemOwners* ask_stem_owners(const AskIndex& index, std::string_view stem) {
    ProcedureWordsTable& table = table_of(index);
    std::call_once(table.stems_made, [&] {
        // Rounded up to whole 64-bit words: 130 capabilities take 3.
        const size_t words = (index.capabilities.size() + 63) / 64;
        const auto add = [&](const std::vector<WordSet>& of, std::vector<uint64_t> StemOwners::*bits) {
            for (size_t c = 0; c < of.size(); ++c)
                for (const std::string& st : of[c]) {
                    StemOwners& owners = table.stem_owners[st];
                    std::vector<uint64_t>& b = owners.*bits;
                    // Sized when a capability first holds the stem, so a stem found only among
                    // keywords leaves `said` empty, which StemOwners::has reads as no bit set.
                    if (b.empty()) b.assign(std::max(words, c / 64 + 1), 0);
                    // Capability 70 is bit 6 of word 1. The one is 64 bits wide because shifting a
                    // plain int that far is undefined.
                    b[c / 64] |= uint64_t{1} << (c % 64);
                }
        };
        add(index.keyword_stems, &StemOwners::keyword);
        add(index.said_stems, &StemOwners::said);
    });
    auto it = table.stem_owners.find(stem);
    // The pointer stays good as long as the table, since no stem is added after the first call and
    // a map of this kind does not move its elements.
    return it == table.stem_owners.end() ? nullptr : &it->second;
}

std::shared_ptr<const ProcedureWords> ask_procedure_words(const ModelPack& pack, const AskIndex& index,
                                                          const Procedure& procedure) {
    ProcedureWordsTable& table = table_of(index);
    const std::optional<size_t> c = capability_of(table, procedure.key);
    if (c) {
        ProcedureWordsTable::Slot& slot = table.slots[*c];
        // Made of the pack's own procedure of the key, whichever procedure asks first.
        std::call_once(slot.words_made, [&] {
            const Procedure* own = pack_find_procedure(pack.procedures, procedure.key);
            slot.words = std::make_shared<const ProcedureWords>(make_words(pack, index, table, own ? *own : procedure));
        });
        // Compared by address, so even an equal copy of the procedure is refused: the words hold
        // pointers into the procedure they were made of, and the caller would get another's
        // inputs.
        if (slot.words->procedure == &procedure && slot.words->pack == &pack) return slot.words;
    }
    return std::make_shared<const ProcedureWords>(make_words(pack, index, table, procedure));
}

bool ask_procedure_documents_word(const Procedure& procedure, std::string_view word) {
    // An empty word would otherwise be found at the end of a question such as "how many?", after
    // the mark.
    if (word.empty()) return false;
    return std::any_of(procedure.questions.begin(), procedure.questions.end(),
                       [&](const std::string& q) { return writes_whole_word(ask_lower(q), word); });
}

bool ask_procedure_documents_word(const ProcedureWords& words, std::string_view word) {
    if (word.empty()) return false;
    // A word with a hyphen or other mark is never a single run, so it needs the search through the
    // texts below.
    if (std::all_of(word.begin(), word.end(), letter_or_digit)) return words.documented_runs.count(std::string(word)) > 0;
    return std::any_of(words.documented_lower.begin(), words.documented_lower.end(),
                       [&](const std::string& lower) { return writes_whole_word(lower, word); });
}

}  // namespace wy
