// Doubts of the input reader about what the question is about: the result it
// names (or not), acronyms, operations and distinctive words this capability
// does not mention, and the words that tell it from procedures taking the
// same inputs.
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "ask/roles/asked_output.hpp"
#include "ask/text/quote_marks.hpp"
#include "ask/asked_phrase.hpp"
#include "ask/ask.hpp"
#include "ask/inputs/input_reader.hpp"
#include "ask/parts/context_part.hpp"
#include "ask/roles/question_roles.hpp"
#include "ask/words/asker_words.hpp"
#include "ask/words/harmless_words.hpp"
#include "ask/words/superlative_words.hpp"
#include "ask/values/graph_shape_names.hpp"
#include "ask/values/written_numbers.hpp"
#include "ask/word_classes.hpp"
#include "ask/word_sets.hpp"

namespace wy {

namespace {

constexpr size_t kSiblingLimit = 64;

const std::array<std::string_view, 30> OPERATION_WORDS = {
    "divided", "divide", "ratio", "times", "plus", "minus", "multiplied", "multiply", "product", "squared",
    "square", "root", "twice", "double", "triple", "half", "adding", "add", "subtract", "subtracting",
    "difference", "quotient", "reciprocal", "inverse", "percent", "percentage", "fraction", "proportion",
    "total", "combined",
};

// First: an acronym anywhere that the index knows and this capability does not.
std::optional<std::string> unmentioned_acronym(const InputReaderState& s, size_t c) {
    for (const std::string& w : s.question->acronyms())
        if (!s.text_words.count(w) && s.index.word_weights.count(w) && !ask_capability_has_word(s.index.capabilities, c, w) &&
            !ask_names_the_given_graph(s, w))
            return w;
    return std::nullopt;
}

// Whether the piece is written in the key between its "_" or ends ("pow" of "mod_pow"), no copy made.
bool key_piece(std::string_view key, std::string_view piece) {
    for (size_t at = key.find(piece); at != std::string_view::npos; at = key.find(piece, at + 1))
        if ((at == 0 || key[at - 1] == '_') && (at + piece.size() == key.size() || key[at + piece.size()] == '_')) return true;
    return false;
}

// Then: a word or operator of the asked clause that this capability lacks.
// Whether `word` is a verb asking for a thing made or shown, or its particle, that opens the
// clause that asks (and is written nowhere else): there it asks, and says nothing of the thing.
bool making_verb_heading(const InputReaderState& s, const std::string& word) {
    static const WordClass& making = ask_word_class("making_verbs");
    if (!making.has(word) && !making.in_phrase(word)) return false;
    const auto [first, last] = ask_making_verb_at_asking(s.tokens);
    if (first == last) return false;
    const std::vector<std::string>& folded = s.question->folded_texts();
    bool at_head = false;
    for (size_t k = 0; k < s.tokens.size(); ++k) {
        if (s.tokens[k].kind != TokenKind::WordToken || (s.tokens[k].text != word && folded[k] != word)) continue;
        if (k < first || k >= last) return false;
        at_head = true;
    }
    return at_head;
}

std::optional<std::string> unmentioned_asked_word(const InputReaderState& s, size_t c) {
    const float threshold = ask_distinctive_threshold(s.index);
    // A capability that takes a formula reads its operators: "|" of "p | ~p" is the formula's.
    const bool takes_formula = s.words->takes_a_formula;
    for (const ClausePiece& piece : s.question->clause_pieces()) {
        if (piece.sign) {
            // A sign of the capability's own notation is read with it ("(6|13)").
            if (!takes_formula && !s.index.capabilities[c].signs.count(piece.text)) return piece.text;
            continue;
        }
        if (s.text_words.count(piece.text)) continue;
        // A piece of the capability's key, written as the call's name ("pow" of "mod_pow(base=3, ...)").
        if (key_piece(s.procedure.key, piece.text) && ask_calls_the_capability(s)) continue;
        // "Show that ...", "Check whether ...", "Find out whether ...": the verb asks for the yes or no of
        // the statement after it, and the "that" or "whether" only opens that statement.
        if ((ask_is_request_verb(piece.text) || piece.text == "whether") &&
            std::any_of(s.tokens.begin(), s.tokens.end(), [&, k = size_t{0}](const QuestionToken& t) mutable {
                const size_t at = k++;
                return t.kind == TokenKind::WordToken && t.text == piece.text && ask_opens_a_statement(s.tokens, at);
            }))
            continue;
        // "Make a truth table of ...", "Write out the truth table of ...": a verb heading the clause
        // that asks, asking for a thing made or shown, with its particle, only asks for it.
        if (making_verb_heading(s, piece.text)) continue;
        bool lacks = !ask_capability_has_word(s.index.capabilities, c, piece.text);
        if (std::string_view e = ask_superlative_class(piece.text); lacks && !e.empty())
            lacks = !ask_capability_has_word(s.index.capabilities, c, std::string(e));
        if (!lacks) continue;
        // Told only of an acronym, an operation or a distinctive word: the words around it are read then.
        if (!piece.acronym && !ask_in_list(OPERATION_WORDS, piece.text)) {
            auto w = s.index.word_weights.find(piece.text);
            if (w == s.index.word_weights.end() || !(w->second >= threshold)) continue;
        }
        if (ask_read_with_a_value(s, piece.text) || ask_names_the_given_graph(s, piece.text)) continue;
        return piece.text;
    }
    return std::nullopt;
}

// Whether the question says the word; the verb says its gerund and its noun
// of action: "Count the primes" says "counting", "encode" says "encoding",
// "Decrypt c = ..." says "decryption", "factorize" says "factorization"; the
// adjective says its noun of state and its adverb: "equivalent" and
// "equivalently" say "equivalence", "congruent" says "congruence".
bool says(const WordSet& said, const std::string& w) {
    if (said.count(w)) return true;
    if (w.size() < 7) return false;
    if (w.ends_with("ence") || w.ends_with("ance")) {
        const std::string adjective = w.substr(0, w.size() - 2) + "t";
        if (said.count(adjective) || said.count(adjective + "ly")) return true;
    }
    const auto verb_said = [&](const std::string& verb) { return said.count(verb) > 0 || said.count(verb + "e") > 0; };
    if (w.ends_with("ing")) return verb_said(w.substr(0, w.size() - 3));
    if (w.ends_with("ation") && verb_said(w.substr(0, w.size() - 5))) return true;
    return w.ends_with("ion") && verb_said(w.substr(0, w.size() - 3));
}

// A word of the capability's keywords that the sibling's texts never write:
// "flipping" tells Bracelets from Necklaces as "bracelet" does
// ("How many necklaces of 8 beads ... if flipping is allowed?").
// A word of the given ("edges" of "trail using every edge") tells nothing.
// `keyword_stems` are the question's stems of the capability's keywords that
// are no word of the given, the same for every sibling.
bool keyword_tells(const std::vector<const StemOwners*>& keyword_stems, const ProcedureSibling& sibling_of) {
    const std::optional<size_t> sibling = sibling_of.capability;
    if (!sibling) return false;
    return std::any_of(keyword_stems.begin(), keyword_stems.end(),
                       [&](const StemOwners* stem) { return !stem->said_by(*sibling); });
}

}  // namespace

// A word every writing of which the reading took with a value ("below" of the
// bound "below 90", "equals" of "n equals 36") is that value's, no word asked about.
bool ask_names_the_given_graph(const InputReaderState& s, const std::string& word) {
    bool named = false;
    const std::vector<std::string>& folded = s.question->folded_texts();
    for (size_t k = 0; k < s.tokens.size(); ++k) {
        if (s.tokens[k].kind != TokenKind::WordToken || folded[k] != word) continue;
        if (!ask_graph_named_at(s.tokens, k, s.reading.inputs)) return false;
        named = true;
    }
    return named;
}

bool ask_read_with_a_value(const InputReaderState& s, const std::string& piece) {
    const std::vector<std::string>& folded = s.question->folded_texts();
    bool read = false;
    for (size_t k = 0; k < s.tokens.size(); ++k) {
        if (s.tokens[k].kind != TokenKind::WordToken || (s.tokens[k].text != piece && folded[k] != piece)) continue;
        if (k >= s.used.size() || !s.used[k]) return false;
        read = true;
    }
    return read;
}


// A call whose name is the capability's key ("nth_prime(n=25)", "is_prime(97)"):
// the question names the capability as its documented call does, whatever it
// writes inside the brackets.
bool ask_calls_the_capability(const InputReaderState& s) {
    if (s.calls_the_capability) return *s.calls_the_capability;  // asked by several doubts: looked for once
    bool calls = false;
    for (size_t k = 0; k + 1 < s.tokens.size() && !calls; ++k)
        calls = s.tokens[k].kind == TokenKind::WordToken && s.tokens[k].text == s.procedure.key && s.tokens[k + 1].raw == "(" &&
                !s.tokens[k + 1].space_before;
    s.calls_the_capability = calls;
    return calls;
}

// A call named by the start of the capability's result where that result names the capability too
// ("Fib(n)", "Fib(20)" of fibonacci), of one value or one input's symbol: the call asks for that
// result. A name only the key starts with ("mod(" of modular_inverse, whose result is "inverse")
// names no result, and a call inside a call ("factor(p(30))") is a question of its own.
static bool calls_the_result_shortened(const InputReaderState& s) {
    const std::string& primary = s.procedure.primary;
    if (!s.procedure.key.starts_with(primary)) return false;
    for (size_t k : s.question->calls_of_one()) {
        const QuestionToken& name = s.tokens[k];
        if (name.text.size() >= primary.size() || !primary.starts_with(name.text) || ask_char_count(name.text) < 3) continue;
        const QuestionToken& inside = s.tokens[k + 2];
        const bool symbol = inside.kind == TokenKind::WordToken &&
                            std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                                        [&](const InputDecl& in) { return in.symbol == inside.raw; });
        if (symbol || inside.kind == TokenKind::NumberToken) return true;
    }
    return false;
}

// Whether the capability's primary result is named by a Greek letter ("mu", "lambda") and the
// question writes that letter as a word of its own, by its name or its sign.
static bool greek_primary_written(const InputReaderState& s) {
    static constexpr std::string_view kLetters[] = {"alpha", "beta",  "gamma", "delta",   "epsilon", "zeta", "eta",   "theta",
                                                    "iota",  "kappa", "lambda", "mu",     "nu",      "xi",   "pi",    "rho",
                                                    "sigma", "tau",   "upsilon", "phi",   "chi",     "psi",  "omega"};
    const std::string& primary = s.procedure.primary;
    if (std::find(std::begin(kLetters), std::end(kLetters), primary) == std::end(kLetters)) return false;
    return std::any_of(s.tokens.begin(), s.tokens.end(), [&](const QuestionToken& t) {
        return t.kind == TokenKind::WordToken && (t.text == primary || ask_fold_word(t.text) == primary);
    });
}

// Whether the asked words are all the capability's own (its name, topic and
// keywords: "K-map", "minimal SOP") or the text it reads: such a question asks for what the
// capability gives, though it names none of its outputs, and is answered
// without a named target.
bool asks_for_the_capability(const InputReaderState& s) {
    const std::vector<std::string>& head = s.asked().head;
    if (head.empty()) return false;
    const WordSet& own = s.words->own_words;
    size_t said = 0;
    // The symbol of an input the question gives a value ("Decrypt c = 2790 with ..."), or a word
    // of a number's meaning ("decrypt ciphertext 2790, ..."), names what the verb acts on, not another quantity asked: the
    // verb alone says what is asked.
    const auto given_symbol = [&](const std::string& piece) {
        return std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                           [&](const InputDecl& in) {
                               if (std::none_of(s.reading.inputs.begin(), s.reading.inputs.end(),
                                                [&](const NamedInput& r) { return r.name == in.symbol; }))
                                   return false;
                               // A word of a number's meaning: of a text or a formula, its words may be what it holds.
                               return ask_lower(in.symbol) == piece ||
                                      (in.type == "integer" && ask_char_count(piece) >= 4 &&
                                       ask_input_words_shared(in.symbol, in.meaning)->count(piece) > 0);
                           });
    };
    for (const std::string& h : head) {
        const std::shared_ptr<const std::vector<std::string>> pieces = ask_words_shared(h);
        for (const std::string& piece : *pieces) {
            if (ask_is_data_set_word(piece) || given_symbol(piece)) continue;
            // The text it acts on ("Encrypt ZEBRA ...") asks for what the capability makes of it.
            if (!own.count(piece) && !s.text_words.count(piece) && !ask_names_text_read(s, piece)) return false;
            ++said;
        }
    }
    return said > 0;
}

// A result of a capability that takes the same inputs, named by the asked
// words, where every word of this capability's name the question says is a
// word of that result: "how many vertices does the graph have" asks for the
// vertex count, not for the capability whose name says "(cut vertices)".
std::optional<std::string> sibling_result_asked(const InputReaderState& s) {
    const WordSet& said = s.question_words();
    std::vector<std::string> name_said;
    for (const std::string& w : s.words->name_words)
        if (said.count(w)) name_said.push_back(w);
    if (name_said.empty()) return std::nullopt;
    for (const ProcedureSibling& of : s.words->siblings) {
        if (of.key == s.procedure.key) continue;
        const Procedure* sibling = of.procedure;
        if (!sibling) continue;
        // The result is named whole: every word of its symbol is said ("odd"
        // of odd_vertices too). Only such a result can be the asked one.
        // A symbol of one letter ("x") is a variable every equation has: it names no result of its own.
        auto named_whole = [&](const OutputDecl& o) {
            const std::shared_ptr<const WordSet> symbol_words_kept = ask_input_words_shared(o.symbol, "");
            const WordSet& symbol_words = *symbol_words_kept;
            if (std::all_of(symbol_words.begin(), symbol_words.end(), [](const std::string& w) { return ask_char_count(w) < 2; }))
                return false;
            return std::all_of(symbol_words.begin(), symbol_words.end(), [&](const std::string& w) { return said.count(w) > 0; });
        };
        if (std::none_of(sibling->outputs.begin(), sibling->outputs.end(), named_whole)) continue;
        const std::shared_ptr<const ProcedureWords> theirs = ask_procedure_words(s.pack, s.index, *sibling);
        const std::optional<std::string> asked = ask_asked_output(*theirs->asked_output, s.tokens, s.asked());
        if (!asked) continue;
        const auto output = std::find_if(sibling->outputs.begin(), sibling->outputs.end(),
                                         [&](const OutputDecl& o) { return o.symbol == *asked; });
        if (output == sibling->outputs.end() || !named_whole(*output)) continue;
        // "How many primes ...": a count asked is no result that is one of the things counted
        // (the previous prime), only one that counts them.
        if (s.asked().form == AskedForm::Count) {
            const std::string meaning = ask_lower(output->meaning);
            if (meaning.find("number of") == std::string::npos && meaning.find("count") == std::string::npos &&
                output->symbol != "count")
                continue;
        }
        const WordSet& words = theirs->output_words[static_cast<size_t>(output - sibling->outputs.begin())];
        // Every asked word must be one of that result's: "edge connectivity" is no count of edges.
        const std::vector<std::string>& asked_words = s.asked().asked;
        if (std::any_of(asked_words.begin(), asked_words.end(), [&](const std::string& w) { return words.count(w) == 0; }))
            continue;
        if (std::all_of(name_said.begin(), name_said.end(), [&](const std::string& w) { return words.count(w) > 0; }))
            return sibling->name;
    }
    return std::nullopt;
}

// Whether the asked words name a result at all: a question that asks by the
// capability's verb alone ("c = 3, d = 7, n = 33. Decrypt please.", its asked
// words no more than an input's symbol) names none whose qualifiers it could
// leave unsaid.
static bool names_a_result(const InputReaderState& s) {
    return std::any_of(s.asked().asked.begin(), s.asked().asked.end(), [&](const std::string& w) {
        return std::none_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                            [&](const InputDecl& in) { return ask_lower(in.symbol) == w; });
    });
}

// Whether the asked phrase opens with an indefinite determiner ("give a
// topological order", "find any spanning tree"): any one result of the name
// answers it, the one a qualifier picks among them too.
static bool asks_for_any_one(const InputReaderState& s) {
    // In a count or a yes or no, "a" is of the things counted or asked about, not of the result.
    const AskedForm form = s.asked().form;
    if (form == AskedForm::Count || form == AskedForm::Being || form == AskedForm::Having || form == AskedForm::YesNo)
        return false;
    const auto [start, end] = s.asked_span();
    for (size_t k = start; k < end && k < s.tokens.size(); ++k) {
        const QuestionToken& t = s.tokens[k];
        if (t.kind != TokenKind::WordToken) continue;
        if (t.text == "a" || t.text == "an" || t.text == "any") return true;
        if (t.text == "the" || t.text == "its" || t.text == "this" || t.text == "that") return false;
    }
    return false;
}

void ask_doubt_asked_result(InputReaderState& s) {
    if (!s.reading.target) {
        // "Is it prime?": a yes or no asked of a capability whose result is one; the roles
        // judge whether what is asked is that yes or no (role_account.hpp).
        const AskedForm form = s.asked().form;
        const bool yes_no = form == AskedForm::Being || form == AskedForm::Having || form == AskedForm::YesNo;
        const bool yes_no_result = std::any_of(s.procedure.outputs.begin(), s.procedure.outputs.end(), [&](const OutputDecl& o) {
            return o.symbol == s.procedure.primary && o.kind == "boolean";
        });
        if (yes_no && yes_no_result) return;
        if (ask_calls_the_capability(s) || calls_the_result_shortened(s)) return;
        // "Caesar-encrypt HELLO ...": the capability's own name joined to a choice it takes asks what
        // the capability makes, as the choice alone ("Encrypt HELLO ...") does.
        const bool takes_choice = std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                                              [](const InputDecl& in) { return in.type == "choice"; });
        for (const QuestionToken& tok : s.tokens) {
            if (!takes_choice) break;
            if (tok.kind != TokenKind::WordToken || tok.text.find('-') == std::string::npos) continue;
            const size_t dash = tok.text.rfind('-');
            const std::string last = tok.text.substr(dash + 1);
            const bool choice = std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [&](const InputDecl& in) {
                return in.type == "choice" && std::find(in.choices.begin(), in.choices.end(), last) != in.choices.end();
            });
            if (!choice) continue;  // most capabilities take no choice: the pieces are not folded then
            const std::vector<std::string> pieces = ask_fold_pieces(tok.text.substr(0, dash), '-');
            if (!pieces.empty() &&
                std::all_of(pieces.begin(), pieces.end(), [&](const std::string& p) { return s.words->own_words.count(p) > 0; }))
                return;
        }
        // A result's symbol written as asked ("c=8, p=5, q=11, e=3 -> m?"), not given a value, names it.
        const bool symbol_asked = [&] {
            // The symbol first, where the question types it: the sign after one is read only then.
            for (const OutputDecl& o : s.procedure.outputs)
                for (const auto& [typed, k] : s.question->words_typed(o.symbol))
                    if (k + 1 >= s.tokens.size() || s.tokens[k + 1].raw != "=") return true;
            return false;
        }();
        if (!asks_for_the_capability(s) && !symbol_asked) {
            s.doubt("the question does not name a result this capability gives");
        } else if (std::optional<std::string> other = sibling_result_asked(s)) {
            s.doubt("the question asks for a result of " + *other + ", which this capability does not give");
        }
        return;
    }
    auto output = std::find_if(s.procedure.outputs.begin(), s.procedure.outputs.end(),
                               [&](const OutputDecl& o) { return o.symbol == *s.reading.target; });
    if (output == s.procedure.outputs.end()) return;
    // An extreme the question says of what it asks that the asked result does not
    // hold, but another result does ("Which vertices have the maximum degree?" is no
    // question of the degree sequence): the result answers another question.
    {
        const size_t asked_at = static_cast<size_t>(output - s.procedure.outputs.begin());
        // What ask_add_extremes would add to the result's words, asked of them as they are: no copy made.
        const auto holds = [&](size_t k, std::string_view extreme) {
            const WordSet& words = s.words->target_words[k];
            return words.count(std::string(extreme)) > 0 ||
                   std::any_of(words.begin(), words.end(), [&](const std::string& w) { return ask_superlative_class(w) == extreme; });
        };
        // The extreme said of that other result's own word ("maximum degree"), not of
        // another thing ("the minimal SOP" is the capability's).
        for (const auto& [i, extreme] : s.question->extremes_said()) {
            if (s.used[i] || holds(asked_at, extreme) || s.tokens[i + 1].kind != TokenKind::WordToken) continue;
            const std::string next = ask_fold_word(s.tokens[i + 1].text);
            // The extreme and its word both of the capability's name ("a minimal sum of products" of
            // the minimal sum of products from minterms) name the capability, whichever result is asked.
            if (s.words->name_words.count(ask_fold_word(s.tokens[i].text)) && s.words->name_words.count(next)) continue;
            for (size_t k = 0; k < s.procedure.outputs.size(); ++k)
                if (k != asked_at && holds(k, extreme) && s.words->target_words[k].count(next)) {
                    s.doubt("the question says '" + ask_whole_text(s.tokens[i].raw) + "', which the " + *s.reading.target +
                            " result does not tell");
                    return;
                }
        }
    }
    const std::vector<std::vector<std::string>>& qualifiers =
        s.words->qualifiers[static_cast<size_t>(output - s.procedure.outputs.begin())];
    if (qualifiers.empty()) return;
    // A result named by its own name ("the radius", "the order") is named as
    // what it is: the words of its meaning say what that name means ...
    const std::shared_ptr<const WordSet> symbol_words_kept = ask_input_words_shared(output->symbol, "");
    const WordSet& symbol_words = *symbol_words_kept;
    const bool named = std::any_of(symbol_words.begin(), symbol_words.end(), [](const std::string& w) { return ask_char_count(w) >= 2; }) &&
                       std::all_of(symbol_words.begin(), symbol_words.end(), [&](const std::string& w) {
                           return ask_char_count(w) < 2 || s.question_words().count(w) > 0;
                       });
    // ... where it is the one result the question names ("Hamilton cycle of ... exists" names two).
    const bool other_named = std::any_of(s.procedure.outputs.begin(), s.procedure.outputs.end(), [&](const OutputDecl& o) {
        if (&o == &*output) return false;
        const std::shared_ptr<const WordSet> words_kept = ask_input_words_shared(o.symbol, "");
        const WordSet& words = *words_kept;
        return std::any_of(words.begin(), words.end(), [&](const std::string& w) { return ask_char_count(w) >= 2 && s.question_words().count(w) > 0; });
    });
    if (named && !other_named) return;
    // So is one named by its symbol and the word its topic calls the symbol by ("the message m").
    if (ask_names_result_by_symbol(s, output->symbol)) return;
    WordSet said = s.said_with_acronyms();
    // A result named by its own symbol, a word (no variable) no other result of the capability
    // has ("order" of a search's visiting order), needs no qualifier to tell it apart.
    const std::string symbol = ask_fold_word(ask_lower(output->symbol));
    const size_t o = static_cast<size_t>(output - s.procedure.outputs.begin());
    if (output->symbol.find('_') == std::string::npos && ask_char_count(symbol) > 2 && said.count(symbol)) {
        bool alone = true;
        for (size_t k = 0; k < s.procedure.outputs.size() && alone; ++k)
            alone = k == o || !s.words->target_words[k].count(symbol);
        if (alone) return;
    }
    ask_add_extremes(said);
    // "How many ..." asks for a count, as "the count of" or "the number of" would.
    if (s.asked().form == AskedForm::Count) said.insert({"count", "number"});
    // A result asked by its own name ("the diameter") is what its meaning's
    // qualifiers define ("largest distance"): the name says them all.
    // So only for a name its meaning does not hold ("order" is a word of "the
    // lexicographically smallest topological order": no definition), and where
    // the question says no extreme of its own ("the largest radius").
    const std::shared_ptr<const WordSet> name_kept = ask_input_words_shared(output->symbol, "");
    const WordSet& name = *name_kept;
    const WordSet meaning = ask_word_set(ask_words(output->meaning));
    const bool named_term = !name.empty() && std::all_of(name.begin(), name.end(), [&](const std::string& w) {
        return ask_char_count(w) >= 2 && said.count(w) > 0 && !meaning.count(w);
    });
    const bool extreme_of_its_own = std::any_of(said.begin(), said.end(), [&](const std::string& w) {
        return !ask_superlative_class(w).empty() && !meaning.count(w);
    });
    if (named_term && !extreme_of_its_own) return;
    if (!names_a_result(s) || asks_for_any_one(s)) return;
    // "Solve Pell's equation": a request verb and the capability's name, nothing else, asks for what
    // the capability is named for; a qualifier its name holds ("(fundamental solution)") is said by it.
    const std::vector<std::string>& head = s.asked().head;
    const bool by_name = head.size() >= 2 && ask_is_request_verb(head[0]) &&
                         std::all_of(head.begin() + 1, head.end(), [&](const std::string& h) {
                             const std::vector<std::string> pieces = ask_words(h);
                             return !pieces.empty() && std::all_of(pieces.begin(), pieces.end(), [&](const std::string& w) {
                                 return s.words->name_words.count(w) > 0;
                             });
                         });
    for (const std::vector<std::string>& pieces : qualifiers)
        if (std::optional<std::string> w = ask_next_unsaid_word(pieces, said)) {
            if (by_name && s.words->name_words.count(*w)) continue;
            // The qualifier is the capability's word, not the question's: said as a word, never quoted.
            s.doubt("this capability gives " + output->meaning + "; the question does not say " + *w);
            return;
        }
}

namespace {

// Where `word` (a sign or a folded word) is written outside the clause that asks and nowhere in
// it: its first writing there, as typed ("On page 212 of my book: What is ..."); none where
// the clause writes it or no token shows it.
std::optional<std::string> written_outside_asking(const InputQuestion& q, const std::string& word) {
    const QuestionTokens& t = q.tokens();
    const std::vector<std::string>& folded = q.folded_texts();
    auto [start, end] = q.asked().span;
    // A clause after a colon that opens with a verb that asks or acts ("...: Convert 255 to binary.")
    // is the one that asks, where no question word marks another.
    // So is one after a colon that closes a worksheet's label ("Q8 (n = 12): Minimum number of colours
    // ..."): the label says where the question was found.
    static const WordClass& label_words = ask_word_class("worksheet_label_words");
    std::string opening;
    if (start < end && t[start].kind == TokenKind::WordToken)
        for (const char c : t[start].text) {
            if (c >= '0' && c <= '9') break;
            opening += c;
        }
    const bool labelled = !opening.empty() && label_words.has(ask_lower(opening));
    const size_t first = start;
    for (size_t i = first; i + 1 < end; ++i)
        if (t[i].kind == TokenKind::PunctToken && t[i].raw == ":" && t[i + 1].kind == TokenKind::WordToken &&
            (ask_is_request_verb(t[i + 1].text) || ask_is_action_verb(t[i + 1].text)))
            start = i + 1;
    // The label holds no word but its own and the letters its values are named by ("Exercise 3.2, part
    // (p = 11):"); a word of another kind ("Q9 Prove or disprove:") makes the stretch a clause.
    for (size_t i = first + 1; labelled && start == first && i + 1 < end; ++i) {
        if (t[i].kind == TokenKind::WordToken && ask_char_count(t[i].text) > 1 && !label_words.has(ask_lower(t[i].text))) break;
        if (t[i].kind == TokenKind::PunctToken && t[i].raw.find(':') != std::string::npos) start = i + 1;
    }
    std::optional<std::string> outside;
    for (size_t k = 0; k < t.size(); ++k)
        if (t[k].raw == word || (t[k].kind == TokenKind::WordToken && (t[k].text == word || folded[k] == word))) {
            if (k >= start && k < end) return std::nullopt;
            if (!outside) outside = t[k].raw;
        }
    return outside;
}

}  // namespace

std::optional<std::string> ask_written_outside_asking(const InputQuestion& q, const std::string& word) {
    // The question's alone: each word is looked for once, whichever capability asks.
    return q.written_outside_asking(word, written_outside_asking);
}

bool ask_opens_a_statement(const QuestionTokens& t, size_t k) {
    const auto word = [&](size_t i, std::string_view w) { return i < t.size() && t[i].kind == TokenKind::WordToken && t[i].text == w; };
    if (word(k, "whether") || word(k, "that")) {
        size_t verb = k;
        if (verb > 0 && (word(verb - 1, "out") || word(verb - 1, "me") || word(verb - 1, "us"))) --verb;
        return verb > 0 && t[verb - 1].kind == TokenKind::WordToken && ask_is_request_verb(t[verb - 1].text);
    }
    if (k >= t.size() || t[k].kind != TokenKind::WordToken || !ask_is_request_verb(t[k].text)) return false;
    size_t next = k + 1;
    if (word(next, "out") || word(next, "me") || word(next, "us")) ++next;
    return word(next, "that") || word(next, "whether");
}

void ask_doubt_unmentioned_words(InputReaderState& s) {
    std::optional<size_t> c = s.words->capability;
    if (!c) return;
    std::optional<std::string> found = unmentioned_acronym(s, *c);
    if (!found) found = unmentioned_asked_word(s, *c);
    if (!found) return;
    // A number in words is a value, not something asked about ("twenty-two" of "a class of twenty-two").
    static const WordClass& number_words = ask_word_class("number_words");
    QuestionToken word;
    word.kind = TokenKind::WordToken;
    word.text = ask_fold_word(*found);
    // "one" after a determiner, with a word between or none, or after an
    // ordinal is a pronoun ("the 6th one", "an easy one", "that one").
    bool pronoun = false;
    static constexpr std::array<std::string_view, 10> kDeterminers = {"the", "a", "an", "this", "that", "another",
                                                                      "each", "which", "every", "any"};
    const auto determiner = [&](size_t k) { return s.tokens[k].kind == TokenKind::WordToken && ask_in_list(kDeterminers, s.tokens[k].text); };
    for (size_t k = 1; k < s.tokens.size() && word.text == "one"; ++k) {
        if (s.tokens[k].kind != TokenKind::WordToken || s.tokens[k].text != "one") continue;
        const bool ordinal = s.tokens[k - 1].kind == TokenKind::WordToken && k >= 2 && s.tokens[k - 2].kind == TokenKind::NumberToken &&
                             !s.tokens[k - 1].space_before;
        pronoun = pronoun || ordinal || determiner(k - 1) || (k >= 2 && determiner(k - 2)) ||
                  ask_one_is_pronoun(s.tokens, k);
    }
    // "three-valued logic": a number word joined to a word of another kind is one adjective, no number;
    // the phrase it makes with its noun is quoted.
    const bool number = number_words.has(word.text) || ask_reads_number_word(word);
    for (size_t k = 0; number && k < s.tokens.size(); ++k) {
        const QuestionToken& t = s.tokens[k];
        if (t.kind != TokenKind::WordToken || t.text.find('-') == std::string::npos) continue;
        bool has = false, other = false;
        for (const std::string& piece : ask_fold_pieces(t.text, '-')) {
            QuestionToken p;
            p.kind = TokenKind::WordToken;
            p.text = piece;
            if (piece == word.text) has = true;
            else if (!piece.empty() && !number_words.has(piece) && !ask_reads_number_word(p)) other = true;
        }
        if (!has || !other) continue;
        const bool named = k + 1 < s.tokens.size() && s.tokens[k + 1].kind == TokenKind::WordToken && s.tokens[k + 1].space_before &&
                           !ask_is_stop_word(s.tokens[k + 1].text);
        s.doubt("the question says '" + ask_whole_text(t.raw) + (named ? " " + ask_whole_text(s.tokens[k + 1].raw) : std::string()) +
                "', which this reading does not account for");
        return;
    }
    // A plural of a number word ("particular ones", "the red ones") is a pronoun or a noun, no number:
    // the word is compared folded, so what is typed tells.
    // Folded once per question, for every capability it is read against.
    const std::vector<std::string>& folded = s.question->folded_texts();
    bool plural = false, singular = false;
    for (size_t k = 0; number && k < s.tokens.size(); ++k) {
        const QuestionToken& t = s.tokens[k];
        if (t.kind != TokenKind::WordToken || folded[k] != word.text) continue;
        (ask_plural_of_number_word(ask_lower(t.text)) ? plural : singular) = true;
    }
    plural = plural && !singular;
    if (number && !pronoun && !plural && !ask_written_as_possessive(s.question->possessive_forms(), *found)) {
        // Quoted whole, as typed: "twenty one", never its "one".
        std::string quoted = *found;
        for (size_t k = 0; k < s.tokens.size(); ++k) {
            if (s.tokens[k].kind != TokenKind::WordToken || folded[k] != word.text) continue;
            auto [first, end] = ask_number_words_span(s.tokens, k);
            // "one" closing a compound ("twenty one") is that number's last word.
            if (k > 0 && first == k && s.tokens[k - 1].kind == TokenKind::WordToken && ask_reads_number_word(s.tokens[k - 1]))
                first = ask_number_words_span(s.tokens, k - 1).first;
            if (end > first + 1) {
                quoted.clear();
                for (size_t j = first; j < end; ++j) quoted += (j > first && s.tokens[j].space_before ? " " : "") + s.tokens[j].raw;
            }
            break;
        }
        s.doubt("the number '" + ask_whole_text(quoted) + "' is written in words, and this reading does not read it");
    }
    // A "one" that stands for a thing named before ("that one", "the 5 one") asks about nothing new: the
    // words it closes, from their determiner, are only not read.
    else if (pronoun && word.text == "one") {
        std::string quoted = *found;
        for (size_t k = 1; k < s.tokens.size(); ++k) {
            if (s.tokens[k].kind != TokenKind::WordToken || s.tokens[k].text != "one") continue;
            size_t first = k;
            for (size_t j = k; j-- > 0 && k - j <= 2;)
                if (determiner(j)) first = j;
            quoted.clear();
            for (size_t j = first; j <= k; ++j) quoted += (j > first && s.tokens[j].space_before ? " " : "") + s.tokens[j].raw;
            break;
        }
        s.doubt("the question says '" + ask_whole_text(quoted) + "', which this reading does not account for");
    }
    // "Show that ...", "Verify ...", "Can you tell me whether ...", "Please make ...": a word that asks,
    // or asks in some manner, is no thing asked about, nor is a relative pronoun ("the graph whose edges
    // are ...").
    else if (ask_is_question_frame_word(word.text) || ask_is_request_verb(word.text) || ask_is_manner_verb(word.text) ||
             word.text == "whether" || word.text == "whose")
        s.doubt("the question says '" + ask_whole_text(*found) + "', which this reading does not account for");
    // Only a word of the clause that asks is something asked about; one before or after it
    // ("On page 212 of my book: Convert ...") is only not read.
    else if (const std::optional<std::string> typed = ask_written_outside_asking(*s.question, *found))
        s.doubt("the question says '" + ask_whole_text(*typed) + "', which this reading does not account for");
    else s.doubt("the question asks about '" + ask_whole_text(*found) + "', which this capability does not mention");
}

namespace {

// Whether a result of the capability says the one word asked as what a value is: a yes or no meant
// "true when n is <word>", or a text whose values it lists ("perfect, abundant or deficient").
bool says_as_predicate(const Procedure& p, const AskedOfQuestion& asked) {
    if (asked.asked.size() != 1) return false;
    const std::string& word = asked.asked[0];
    for (const OutputDecl& o : p.outputs) {
        const QuestionTokens meaning = ask_tokenize(o.meaning);
        for (size_t k = 0; k < meaning.size(); ++k) {
            if (meaning[k].kind != TokenKind::WordToken || ask_fold_word(meaning[k].text) != word) continue;
            if (o.kind == "text") return true;
            if (o.kind == "boolean" && k > 0 && meaning[k - 1].text == "is") return true;
        }
    }
    return false;
}

// Whether a clause of the question opens with the word the capability's name opens with, a word the
// other capability is neither named nor keyed by.
bool opens_a_clause_with_name_of(const InputReaderState& s, const Procedure& other) {
    const std::string& verb = s.words->name_opening;
    if (verb.empty()) return false;
    // The clause's opening word first: it is rarely there, and the sibling's words cost more to compare.
    bool opens = false;
    for (size_t k = 0; k < s.tokens.size() && !opens; ++k) {
        if (s.tokens[k].kind != TokenKind::WordToken || s.tokens[k].text != verb) continue;
        const std::string& before = k == 0 ? std::string() : s.tokens[k - 1].raw;
        opens = k == 0 || before == ";" || before == "." || before == ":" || before == ",";
    }
    if (!opens) return false;
    const auto writes = [&](const std::string& text) { return ask_writes_whole(ask_lower(text), verb); };
    return !writes(other.name) && std::none_of(other.keywords.begin(), other.keywords.end(), writes);
}

}  // namespace

void ask_doubt_siblings(InputReaderState& s) {
    const std::vector<ProcedureSibling>& siblings = s.words->siblings;
    if (siblings.size() < 2) return;
    const std::optional<size_t> own_at = s.words->capability;
    // A call of its key or its own notation in letters ("P(n, k)") names the capability: no sibling is meant.
    if (!own_at || ask_calls_the_capability(s) || ask_writes_own_notation(s, "")) return;
    const WordSet& said = s.said_with_acronyms();
    const std::vector<std::string>& name = s.words->name_words_ascending;
    std::vector<bool> name_said(name.size());
    for (size_t i = 0; i < name.size(); ++i) name_said[i] = says(said, name[i]);
    // Made on the first sibling a said word does not tell apart.
    // Each by the capabilities that hold it: a sibling's said stems are then told by a bit.
    std::optional<std::vector<const StemOwners*>> keyword_stems;
    const auto own_keyword_stems = [&]() -> const std::vector<const StemOwners*>& {
        if (keyword_stems) return *keyword_stems;
        std::vector<const StemOwners*> out;
        const bool named = s.reading.target.has_value();
        const std::vector<std::string>& stems = s.question->telling_stems(named);
        const std::vector<const StemOwners*>& owners = s.question->telling_stem_owners(named, s.index);
        for (size_t i = 0; i < stems.size(); ++i)
            if (owners[i] && owners[i]->keyword_of(*own_at) && !s.words->given_stems.count(stems[i])) out.push_back(owners[i]);
        return keyword_stems.emplace(std::move(out));
    };
    // A yes or no asked ("Is it prime?") is told apart from a sibling that gives none by its form.
    const AskedForm form = s.asked().form;
    const auto gives_yes_no = [](const Procedure& p) {
        return std::any_of(p.outputs.begin(), p.outputs.end(), [](const OutputDecl& o) { return o.kind == "boolean"; });
    };
    const bool yes_no = (form == AskedForm::Being || form == AskedForm::Having || form == AskedForm::YesNo) &&
                        gives_yes_no(s.procedure);
    const bool asked_of_value = (form == AskedForm::Being || form == AskedForm::YesNo) && says_as_predicate(s.procedure, s.asked());
    for (size_t at : s.words->told_apart) {
        const ProcedureSibling& of = siblings[at];
        if (of.examined >= kSiblingLimit) return;
        const Procedure* sibling = of.procedure;
        if (yes_no && sibling && !gives_yes_no(*sibling)) continue;
        // Nor from one that says the one word asked of a value ("n=28; perfect?") of no value, only within
        // a noun ("true when n is a perfect square"), where this capability's own results say it.
        if (asked_of_value && sibling && !says_as_predicate(*sibling, s.asked())) continue;
        // The first word of this name that the sibling's does not say, in ascending order.
        const std::string& telling = name[of.telling[0]];
        const bool said_one = std::any_of(of.telling.begin(), of.telling.end(), [&](size_t i) { return name_said[i]; });
        if (said_one || (of.capability && keyword_tells(own_keyword_stems(), of))) continue;
        // The verb this capability's name opens with, opening the clause that asks ("Let p = 1 and q = 0;
        // evaluate ~p | q"), tells it from a sibling neither named nor keyed by it, as the name's other
        // words do; it asks anywhere else, so it is compared as written, not as a word of meaning.
        if (sibling && opens_a_clause_with_name_of(s, *sibling)) continue;
        // A phrase of several words among this capability's keywords and not the sibling's, written whole
        // ("always true" of the tautology test), tells them apart as a word would, where a result is asked.
        // The phrases are kept lower-cased between blanks with the procedure's words, and so are the
        // question's words with the question.
        if (sibling && s.reading.target &&
            std::any_of(s.words->phrase_keywords.begin(), s.words->phrase_keywords.end(), [&](const std::pair<std::string, size_t>& phrase) {
                const std::string& k = s.procedure.keywords[phrase.second];
                return s.question->spaced_lower_words().find(phrase.first) != std::string::npos &&
                       std::find(sibling->keywords.begin(), sibling->keywords.end(), k) == sibling->keywords.end();
            }))
            continue;
        // A call named by the word's start ("Fib(n)" of "fibonacci") says it, shortened.
        if (telling == s.procedure.primary && calls_the_result_shortened(s)) continue;
        // The Greek letter this capability's result is written with ("mu of 911", "μ of 911"), where the
        // sibling gives no result of that name, names it as the capability's own name would.
        if (sibling && greek_primary_written(s) &&
            std::none_of(sibling->outputs.begin(), sibling->outputs.end(),
                         [&](const OutputDecl& o) { return o.symbol == s.procedure.primary; }))
            continue;
        // So does a result named by its symbol and the word its topic calls it by ("find the message m" of
        // RSA decryption's m), where the sibling gives no result of that symbol.
        if (sibling && s.reading.target && ask_names_result_by_symbol(s, *s.reading.target) &&
            std::none_of(sibling->outputs.begin(), sibling->outputs.end(),
                         [&](const OutputDecl& o) { return o.symbol == *s.reading.target; }))
            continue;
        // A word that writes it glued to another, as a call's name does ("EulerPhi[36]", "nextprime(100)"),
        // says it in a form no step read: that word is not read, not "not said".
        for (const QuestionToken& k : s.tokens) {
            if (k.kind != TokenKind::WordToken || k.text.size() <= telling.size() || telling.size() < 3) continue;
            const size_t at = k.text.find(telling);
            const bool camel = at != std::string::npos && at > 0 && at < k.raw.size() && k.raw[at] >= 'A' && k.raw[at] <= 'Z';
            // "Rearrangements", "nonprime": a prefix before the whole word, which says it with a sense no step read.
            const std::string_view after = at == std::string::npos ? std::string_view() : std::string_view(k.text).substr(at + telling.size());
            const bool prefixed = at != std::string::npos && at > 0 && telling.size() >= 5 && (after.empty() || after == "s" || after == "es");
            if (at == 0 || camel || prefixed) {
                s.doubt("'" + ask_whole_text(k.raw) + "' is not read");
                return;
            }
        }
        // Truth values the question gives for an input the sibling has none of ("p = 1, q = 0" of the
        // formula evaluated) tell them apart as a word would.
        if (sibling && std::any_of(s.reading.inputs.begin(), s.reading.inputs.end(), [&](const NamedInput& in) {
                return std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                                   [&](const InputDecl& d) {
                                       return d.symbol == in.name && d.type == "text" &&
                                              ask_lower(d.meaning).find("truth value") != std::string::npos;
                                   }) &&
                       std::none_of(sibling->inputs.begin(), sibling->inputs.end(), [&](const InputDecl& d) { return d.symbol == in.name; });
            }))
            continue;
        // Where the question names no result of this capability, which word would tell it from a
        // sibling is no fact of the question ("Evaluate (p -> q) & r.").
        if (std::find(s.reading.doubt.begin(), s.reading.doubt.end(), "the question does not name a result this capability gives") !=
            s.reading.doubt.end())
            return;
        // The clause names the capability the question could as well mean: one of the same topic whose
        // name shares a word with this one's ("Combinations C(n, k)" of "Combinations with repetition
        // (multisets)"), where the question says no word of this name that its name lacks and no keyword
        // tells them apart; the sibling by inputs otherwise.
        const Procedure* told_from = sibling;
        const std::string* told_by = &telling;
        for (const Procedure& other : s.pack.procedures) {
            if (&other == &s.procedure || &other == sibling || other.topic != s.procedure.topic) continue;
            const std::shared_ptr<const WordSet> theirs_kept = ask_name_word_set_shared(other.name);
            const WordSet& theirs = *theirs_kept;
            bool shares = false, said_any = false;
            const std::string* first = nullptr;
            for (size_t i = 0; i < name.size(); ++i) {
                if (theirs.count(name[i])) shares = true;
                else {
                    if (!first) first = &name[i];
                    said_any = said_any || name_said[i];
                }
            }
            if (!shares || !first || said_any) continue;
            size_t c = 0;
            while (c < s.index.capabilities.size() && s.index.capabilities[c].key != other.key) ++c;
            if (c >= s.index.said_stems.size()) continue;
            const auto tells = [&](const StemOwners* stem) { return !stem->said_by(c); };
            if (std::any_of(own_keyword_stems().begin(), own_keyword_stems().end(), tells)) continue;
            told_from = &other;
            told_by = first;
            break;
        }
        s.doubt("the question does not say '" + *told_by + "', which tells this capability from " + told_from->name);
        return;
    }
}

}  // namespace wy
