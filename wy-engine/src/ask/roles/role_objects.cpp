// What an object question asks for ("find", "list", "which", "what is the X"),
// a rewrite ("convert ...") asks for, and the words that qualify the asked noun.
#include <algorithm>
#include <array>

#include "ask/words/same_qualifier_words.hpp"
#include "ask/text/quote_marks.hpp"
#include "ask/asked_phrase.hpp"
#include "ask/words/asker_words.hpp"
#include "ask/words/harmless_words.hpp"
#include "ask/roles/role_check.hpp"
#include "ask/values/written_numbers.hpp"
#include "ask/words/superlative_words.hpp"
#include "ask/word_classes.hpp"
#include "ask/word_sets.hpp"
#include "ask/parts/context_part.hpp"

namespace wy::roles {

namespace {


// The result the asked noun names best, other than a count or a yes-or-no:
// all its words among the result's, ties settled by the words of its "of"
// phrase ("the sum of the proper divisors").
std::optional<size_t> named_result(const Check& c) {
    std::optional<size_t> best;
    size_t best_score = 0;
    bool tie = false;
    std::vector<size_t> scores(c.procedure.outputs.size(), 0);
    for (size_t o = 0; o < c.procedure.outputs.size(); ++o) {
        if (c.boolean(o) || a_count(c, o) || !names(c, o)) continue;
        const WordSet words = result_words(c, o);
        // The noun's words (its count words too: "clique number"), the symbol
        // written word for word ("sum"), and most of all what it is of ("the
        // sum of the proper divisors").
        std::vector<std::string> pieces;
        for (std::string& p : ask_fold_pieces(ask_lower(c.procedure.outputs[o].symbol), '_'))
            if (!p.empty()) pieces.push_back(std::move(p));
        size_t score = pieces == c.role.noun.words;
        for (const std::string& w : c.role.noun.words) score += words.count(w);
        for (const std::string& w : c.role.noun.of) score += 2 * words.count(w);
        scores[o] = score;
        if (score > best_score) best = o, best_score = score, tie = false;
        else if (score == best_score) tie = true;
    }
    if (!tie || !best) return tie ? std::nullopt : best;
    // Results the noun names alike are told apart by what the question says of the things
    // ("which rows ... are true" of the true rows' indices, beside the value on every row): the one
    // result whose words hold most of the question's other words.
    std::optional<size_t> told;
    size_t told_score = 0;
    bool told_tie = false;
    for (size_t o = 0; o < c.procedure.outputs.size(); ++o) {
        if (c.boolean(o) || a_count(c, o) || !names(c, o) || scores[o] != best_score) continue;
        const WordSet words = result_words(c, o);
        size_t score = 0;
        for (const std::string& w : words)
            score += c.said.count(w) && !ask_is_stop_word(w) &&
                     std::find(c.role.noun.words.begin(), c.role.noun.words.end(), w) == c.role.noun.words.end();
        if (score > told_score) told = o, told_score = score, told_tie = false;
        else if (score == told_score) told_tie = true;
    }
    return told_tie ? std::nullopt : told;
}


// Whether the noun names more than one result equally ("the sum" of the sum and of the proper sum).
bool names_several(const Check& c) {
    size_t named = 0;
    for (size_t o = 0; o < c.procedure.outputs.size(); ++o) named += !c.boolean(o) && !a_count(c, o) && names(c, o);
    return named > 1;
}


// "signed Stirling number": a word before the asked noun that one result has
// and the reading's has not asks for that result.
std::optional<size_t> qualified_result(const Check& c, std::optional<size_t> target) {
    const std::vector<std::string>& words = c.role.noun.words;
    const WordSet own = target ? result_words(c, *target) : WordSet();
    // Beside a result settled, a word of the capability's name qualifies the capability, not another of
    // its results ("vertex" of "the highest vertex degree" in "Vertex degrees and degree sequence").
    const WordSet name = target ? ask_word_set(ask_words(c.procedure.name)) : WordSet();
    for (size_t i = 0; i + 1 < words.size(); ++i) {
        if (own.count(words[i]) || name.count(words[i])) continue;
        if (std::string_view e = ask_superlative_class(words[i]); !e.empty() && own.count(std::string(e))) continue;
        std::optional<size_t> holder;
        size_t holders = 0;
        // A count is asked by a count's words ("the number of ..."), not by a qualifier.
        for (size_t o = 0; o < c.procedure.outputs.size(); ++o)
            if (o != target && !c.boolean(o) && !a_count(c, o) && result_words(c, o).count(words[i])) holder = o, ++holders;
        if (holders == 1) return holder;
    }
    return std::nullopt;
}


bool names_capability(const Check& c) {
    const WordSet own = own_words(c);
    return std::all_of(c.role.noun.words.begin(), c.role.noun.words.end(), [&](const std::string& w) { return own.count(w) > 0; });
}


// The noun names what the capability makes, written whole ("the continued
// fraction expansion", "cut edges", "BFS of ..."), not one value of it: its
// head is no word of a number the capability gives ("aliquot sum" of the
// sums) and no function, which names its value ("sigma function of 28"); nor
// is it what the capability takes ("the graph").
bool names_the_thing_made(const Check& c) {
    if (!names_capability(c) || c.role.noun.head() == "function") return false;
    // "The graph ...: is it connected?": what it takes, not what it makes.
    for (const InputDecl& in : c.procedure.inputs) {
        const std::shared_ptr<const WordSet> taken_kept = ask_input_words_shared(in.symbol, in.meaning);
        const WordSet& taken = *taken_kept;
        if (std::all_of(c.role.noun.words.begin(), c.role.noun.words.end(), [&](const std::string& w) { return taken.count(w) > 0; }))
            return false;
    }
    for (size_t o = 0; o < c.procedure.outputs.size(); ++o)
        if (c.number(o) && result_words(c, o).count(c.role.noun.head())) return false;
    return true;
}


// The list that holds what the capability makes: its one list, else the one
// whose symbol names the head of its name ("components" of "Strongly
// connected components", beside the components' "sizes").
std::optional<size_t> thing_made(const Check& c) {
    if (std::optional<size_t> list = only(c, "list")) return list;
    const QuestionTokens name = ask_tokenize(c.procedure.name);
    const std::vector<std::string> head = ask_asked_phrase(name, 0, name.size()).head;
    if (head.empty()) return std::nullopt;
    const std::string thing = ask_fold_word(head.back());
    std::optional<size_t> found;
    for (size_t o = 0; o < c.procedure.outputs.size(); ++o) {
        if (c.procedure.outputs[o].kind != "list" || !ask_input_words_shared(c.procedure.outputs[o].symbol, "")->count(thing))
            continue;
        if (found) return std::nullopt;
        found = o;
    }
    return found;
}


// A reading that settled no result: the one the noun names, the one its
// qualifier names, or the capability's one list where the question asks for
// the things ("which vertices are cut vertices") or for what the capability
// is ("the continued fraction expansion of 67/29"), unless the documented
// questions ask it so and settle it otherwise.
void settle_object(Check& c) {
    std::optional<size_t> found = named_result(c);
    if (!found) found = qualified_result(c, std::nullopt);
    if (!found && !names_several(c) && c.role.listing) found = only(c, "list");
    if (!found && !names_several(c) && names_the_thing_made(c)) found = thing_made(c);
    // Things asked for are not one number ("which partitions of 20 ..." of p(n, k)).
    if (found && c.role.listing && c.number(*found)) found.reset();
    if (found) return c.retarget(*found);
    // "Which numbers from 1 to 30 are divisible by 3 or 5?" of a capability that counts them, "which socks
    // must I draw" of one that gives how many.
    std::optional<size_t> primary = c.output(c.procedure.primary);
    if (c.role.listing && primary && c.number(*primary) && !documented(c, c.role.form))
        c.doubt("the question asks for " + noun_with_article(c, "the") + "; this capability gives " + gives(c, primary));
}


// Words that say how a result is written, not which result it is.
constexpr std::array<std::string_view, 14> kFormatWords = {
    "ascending", "descending", "sorted", "increasing", "decreasing", "whole", "entire", "full", "final",
    "resulting", "actual", "explicit", "numerical", "numeric",
};


bool modifier(const std::string& w) {
    return ask_char_count(w) > 1 && !ask_is_stop_word(w) && !ask_is_harmless_word(w) && !ask_is_question_frame_word(w) &&
           !ask_is_data_set_word(w) && std::find(kFormatWords.begin(), kFormatWords.end(), w) == kFormatWords.end() &&
           !std::all_of(w.begin(), w.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

}  // namespace


// "find an Euler circuit" of a result that says whether one exists; "list
// the cut vertices", "which numbers ..." of one that counts them; "the
// continued fraction expansion" of one that counts its partial quotients.
void check_object(Check& c, std::optional<size_t> target) {
    // "the size of the largest clique", "the maximum clique size": how many things it holds, a number, never
    // the things.
    const std::vector<std::string>& words = c.role.noun.words;
    const bool size = c.role.noun.head() == "size" || c.role.noun.head() == "cardinality";
    // The thing sized: the word before "size", else the last of what it is the size of.
    const std::string sized_thing = !size                     ? std::string()
                                    : words.size() >= 2       ? words[words.size() - 2]
                                    : !c.role.noun.of.empty() ? c.role.noun.of.back()
                                                              : std::string();
    if (!sized_thing.empty() && !(target && c.number(*target)) &&
        std::none_of(c.procedure.outputs.begin(), c.procedure.outputs.end(),
                     [&](const OutputDecl& o) { return ask_input_words_shared(o.symbol, o.meaning)->count("size") > 0; })) {
        std::optional<size_t> sized;
        size_t numbers = 0;
        for (size_t o = 0; o < c.procedure.outputs.size(); ++o)
            if (c.number(o) && result_words(c, o).count(sized_thing)) sized = o, ++numbers;
        if (numbers == 1) return c.retarget(*sized);
        // "the max independent set size": the size of the one list of the things that a result gives, where
        // the capability gives one number, is that number.
        size_t lists = 0, all_numbers = 0;
        std::optional<size_t> number;
        for (size_t o = 0; o < c.procedure.outputs.size(); ++o) {
            if (c.number(o)) ++all_numbers, number = o;
            else if (c.procedure.outputs[o].kind == "list" && result_words(c, o).count(sized_thing)) ++lists;
        }
        if (numbers == 0 && lists == 1 && all_numbers == 1) return c.retarget(*number);
        if (target)
            return c.doubt("the question asks for the size of the " + sized_thing + "; this capability gives " +
                           gives(c, target));
    }
    if (!target) return settle_object(c);
    const std::string& head = c.role.noun.head();
    const OutputRole& r = c.roles.outputs[*target];
    // A yes-or-no for a thing asked: whether one exists ("find an Euler circuit"), or anything but what the
    // things picked are ("which graph has the degree sequence ...", "find all integers x, y with ...").
    const bool picked = c.boolean(*target) && (c.role.which || c.role.listing) && !contains(r.being, head) &&
                        !contains(r.having, head);
    const bool whether = c.boolean(*target) && (contains(r.having, head) || picked);
    const bool counted = a_count(c, *target);
    // Things asked for and one number given: a count of them, or a number that is not one of them ("which socks ...").
    // The things named by a count's symbol are counted too ("which partitions ..." of "partitions": p(n, k)).
    // One number is no list of things, unless the noun names several numbers ("the Bezout coefficients").
    size_t numbers_named = 0;
    for (size_t o = 0; o < c.procedure.outputs.size(); ++o) numbers_named += c.number(o) && names(c, o);
    // Nor is one of them picked by an extreme the question does not say ("smallest non-negative solution"
    // for "list all solutions").
    bool one_of = false;
    const std::string& last = c.t[c.role.noun.last - 1].text;
    const bool plural = last.size() > 2 && last.back() == 's' && ask_fold_word(last) != last;
    if (c.role.listing && plural && c.number(*target))
        for (const std::string& w : ask_words(c.procedure.outputs[*target].meaning)) {
            const std::span<const std::string_view> same = ask_same_extreme(w);
            one_of = one_of || (!same.empty() && std::none_of(same.begin(), same.end(), [&](std::string_view x) {
                                    return c.said.count(std::string(x)) > 0;
                                }));
        }
    // "Give the partitions of 5", "find the derangements of 4 objects": things handed over, which the
    // result only counts (what its meaning counts, or a number named by their plural), are asked for
    // themselves, as "list" asks them.
    const std::string& symbol = c.procedure.outputs[*target].symbol;
    const bool counts_head = std::any_of(r.counts.begin(), r.counts.end(), [&](const CountedNoun& n) {
        return !n.words.empty() && n.words.back() == head;
    }) || (symbol.find('_') == std::string::npos && ask_fold_word(ask_lower(symbol)) != ask_lower(symbol) &&
           ask_fold_word(ask_lower(symbol)) == head);
    const bool handed_things = c.role.handed && plural && c.number(*target) && counts_head;
    const bool listing = c.role.listing || handed_things;
    const bool how_many = listing && c.number(*target) && (counted || numbers_named < 2 || one_of);
    // A noun phrase alone ("Continued fraction of 1000/7.") asks for its noun as "find" does.
    // A symbol alone ("x") names no noun.
    const bool other = !listing && counted && !names(c, *target) &&
                       (c.role.form == AskedForm::Object || ask_char_count(head) > 2);
    if (!whether && !how_many && !other) {
        // The things asked for, qualified, are still those things: "the proper divisors" are no sum of them,
        // a number that another result holds of them.
        if (std::optional<size_t> qualified = qualified_result(c, target);
            qualified && !(c.procedure.outputs[*target].kind == "list" && c.number(*qualified)))
            c.retarget(*qualified);
        return;
    }
    // A result that is the asked thing, lists it or gives it: "bridges" for
    // "find the bridges", "the solution's x" for "find the integer solutions".
    for (size_t o = 0; o < c.procedure.outputs.size() && !other; ++o) {
        if (c.boolean(o) || a_count(c, o) || (how_many && c.number(o))) continue;
        const OutputDecl& out = c.procedure.outputs[o];
        if (ask_input_words_shared(out.symbol, c.number(o) ? out.meaning : "")->count(head)) return c.retarget(o);
    }
    if (std::optional<size_t> named = named_result(c); named && !(how_many && c.number(*named))) return c.retarget(*named);
    // The things a capability lists: its one list ("which vertices are cut vertices", "the continued fraction").
    const bool itself = other && names_capability(c);
    if (how_many || (itself && !names_several(c)))
        if (std::optional<size_t> list = only(c, "list")) return c.retarget(*list);
    // "the truth table": else the one result that writes it whole, as text.
    if (itself && !names_several(c))
        if (std::optional<size_t> text = only(c, "text")) return c.retarget(*text);
    // "the binomial coefficient" of a capability that is one count; a documented question of its own,
    // unless it gives a yes-or-no or one of the things listed.
    if (!picked && !one_of && (itself || documented(c, c.role.form))) return;
    c.doubt("the question asks for " + noun_with_article(c, "the") + "; this capability gives " + gives(c, target));
}


// "convert 693 to base 2", "write -15 in 8-bit two's complement", "simplify
// ...": the given written anew is the capability's one text result, where it
// has one and the reading settled on another, else its one list ("decode the
// Prüfer code [2, 2, 3]": the tree's edges). Written as a noun ("express
// 649/200 as a continued fraction", "encode the tree as a Prüfer code"), a
// number settled on (the primary one, where the reading settled none) gives
// way to the result that noun names, else to the thing the capability makes,
// whole: the given is never written as a count of its parts or its first one.
void rewritten(Check& c, std::optional<size_t> target) {
    const std::optional<size_t> settled = target ? target : c.output(c.procedure.primary);
    if (!c.role.noun.empty() && settled && (c.number(*settled) || c.boolean(*settled))) {
        if (std::optional<size_t> named = named_result(c)) return c.retarget(*named);
        if (names_the_thing_made(c) && !names_several(c))
            if (std::optional<size_t> list = thing_made(c)) return c.retarget(*list);
    }
    if (!c.role.written_anew) return;
    auto kind = [&](std::string_view k) { return target && c.procedure.outputs[*target].kind == k; };
    if (kind("text")) return;
    if (std::optional<size_t> text = only(c, "text")) return c.retarget(*text);
    if (kind("list")) return;
    if (std::optional<size_t> list = only(c, "list")) c.retarget(*list);
}


// "Solve x^2 ≡ 10 (mod 13)" asks for every solution: the capability's one
// list, where the reading settled on one number.
void solved(Check& c, std::optional<size_t> target) {
    if (target && !c.number(*target)) return;
    if (std::optional<size_t> list = only(c, "list")) c.retarget(*list);
}


// "edge chromatic number", "smallest clique": a word right before the asked
// noun qualifies it only where the capability's texts write it there, or
// where it is a word the capability names itself by ("polyalphabetic
// Vigenère encryption"); "edge" of the input "edges" and "smallest" of "the
// lexicographically smallest" clique are words in another role.
void check_qualifiers(Check& c) {
    const AskedNoun& n = c.role.noun;
    if (n.words.size() < 2 || c.read_all(n.first, n.last)) return;
    // "Shift every letter of ...": a phrase that quantifies over things names
    // what is acted on, not a result asked for.
    static const WordClass& quantifiers = ask_word_class("quantifiers");
    if (std::any_of(n.words.begin(), n.words.end(), [](const std::string& w) { return quantifiers.has(w); })) return;
    // "Is 2x10 prime?": a first word glued to a number no step read is a piece
    // of that written number, which its own cause quotes whole, not a qualifier.
    // So is one glued to marks on such a number ("x2B" of "0\u0338x2B").
    if (n.first > 0 && !c.t[n.first].space_before &&
        (c.t[n.first - 1].kind == TokenKind::NumberToken || ask_is_marks_token(c.t[n.first - 1])) &&
        n.first - 1 < c.read.size() && !c.read[n.first - 1])
        return;
    // "Caesar-encode ATTACK AT DAWN": a noun ending in a word typed in capitals that the capability
    // never says, where it takes a text, ends in the text it acts on, no result asked for; what is
    // read of that text is said of it.
    if (const size_t last = n.last - 1;
        last < c.t.size() && c.t[last].kind == TokenKind::WordToken && ask_char_count(c.t[last].raw) >= 2 &&
        ask_in_capitals(c.t[last].raw) && !own_words(c).count(n.words.back()) &&
        std::any_of(c.procedure.inputs.begin(), c.procedure.inputs.end(), [](const InputDecl& in) { return in.type == "text"; }))
        return;
    // The words that qualify another in its name and keywords ("distinct" of "distinct arrangements";
    // not "edge" of "cut edges").
    WordSet own;
    auto qualifiers = [&](std::string_view text) {
        const std::vector<std::string> w = ask_words(text);
        for (size_t k = 0; k + 1 < w.size(); ++k) own.insert(w[k]);
        if (w.size() == 1) own.insert(w[0]);  // a keyword of one word names the capability ("polyalphabetic")
    };
    qualifiers(c.procedure.name);
    for (const std::string& k : c.procedure.keywords) qualifiers(k);
    // An extreme the capability names in other words ("biggest" of "maximum degree").
    ask_add_extremes(own);
    for (size_t i = 0; i + 1 < n.words.size(); ++i) {
        // "the bridge list": a word that presents the values ("list", "set") is qualified by what they are;
        // "number" is the head of a value's own name ("edge number", "clique number").
        const bool presents = ask_is_data_set_word(n.words[i + 1]) && n.words[i + 1] != "number";
        if (!modifier(n.words[i]) || presents || c.read_all(n.first + i, n.first + i + 2)) continue;
        if (own.count(n.words[i]) || ask_texts_write_pair(c.texts(), n.words[i], n.words[i + 1])) continue;
        // A result's own name qualifying the noun its meaning opens with ("the smallest solution" of the
        // result `smallest`, the "smallest non-negative solution") names that result.
        if (std::any_of(c.procedure.outputs.begin(), c.procedure.outputs.end(), [&](const OutputDecl& out) {
                const std::string_view meaning = out.meaning;
                const std::vector<std::string> meant = ask_words(meaning.substr(0, meaning.find_first_of("(:=,")));
                return meant.size() >= 2 && meant[0] == n.words[i] && ask_fold_word(ask_lower(out.symbol)) == n.words[i] &&
                       std::find(meant.begin() + 1, meant.end(), n.words[i + 1]) != meant.end();
            }))
            continue;
        // A compound of the capability's own words ("Caesar-encrypt") names it and what it does, no result.
        if (n.words[i].find('-') != std::string::npos) {
            const WordSet said_words = own_words(c);
            const std::vector<std::string> pieces = ask_fold_pieces(n.words[i], '-');
            if (!pieces.empty() && std::all_of(pieces.begin(), pieces.end(), [&](const std::string& p) {
                    return own.count(p) > 0 || said_words.count(p) > 0;
                }))
                continue;
        }
        if (std::string_view e = ask_superlative_class(n.words[i]); !e.empty() && own.count(std::string(e))) continue;
        // An ordinal where the capability takes an index ("the sixth Bernoulli
        // number") writes that index, which is not read: the capability gives the
        // number it names.
        QuestionToken word;
        word.kind = TokenKind::WordToken;
        word.text = n.words[i];
        if (ask_reads_number_word(word) && n.first + i < c.t.size())
            for (const InputDecl& in : c.procedure.inputs)
                if (ask_words(in.meaning).size() >= 2 && ask_lower(in.meaning).find("index") != std::string::npos) {
                    c.doubt("'" + ask_whole_text(c.t[n.first + i].raw) + "' is not read as " + in.symbol);
                    return;
                }
        // A number in words ("five factorial divided by two factorial") is a
        // value, not a word that qualifies the result asked for; a "one" that stands for a
        // thing ("Which one is prime") is no number.
        if (ask_reads_number_word(word) && n.first + i < c.t.size() && !ask_one_is_pronoun(c.t, n.first + i)) {
            // "in thousands": a plural of a number word writes a unit or a vague amount, no number.
            if (ask_plural_of_number_word(ask_lower(c.t[n.first + i].raw)))
                c.doubt("the question says '" + ask_whole_text(c.t[n.first + i].raw) + "', which this reading does not account for");
            else
                c.doubt("the number '" + ask_whole_text(c.t[n.first + i].raw) + "' is written in words, and this reading does not read it");
            return;
        }
        // What is true of the word, not of the result: the capability may give
        // it under another name ("the common secret" is the shared one). A word
        // the capability does say ("secret" of "the shared secret squared") is
        // not the one it lacks: the first of the noun's words it never says is.
        // Its results' words are its own too ("smallest" of the result `smallest`).
        WordSet said = own_words(c);
        for (const OutputDecl& out : c.procedure.outputs) {
            for (std::string& w : ask_words(out.meaning)) said.insert(std::move(w));
            said.insert(ask_fold_word(ask_lower(out.symbol)));
        }
        size_t lacking = i;
        const auto says_word = [&](const std::string& w) {
            const std::string_view same = ask_same_qualifier(w);
            return said.count(w) > 0 || (!same.empty() && said.count(std::string(same)) > 0);
        };
        while (lacking < n.words.size() && says_word(n.words[lacking])) ++lacking;
        // A yes or no asks for no thing: it says the noun ("Is 97 a twin prime?").
        const bool yes_no = c.role.form == AskedForm::Being || c.role.form == AskedForm::Having || c.role.form == AskedForm::YesNo;
        // Nor does a phrase opened by a verb that asks ("make Caesar encryption" of "Please make Caesar
        // encryption of HELLO"): the verb asks, and the words after it are what it acts on, no result named.
        const std::string lead = ask_lower(c.t[n.first].raw);
        const bool opened_by_asking = ask_is_request_verb(lead) || ask_is_manner_verb(lead);
        const std::string asked = yes_no || opened_by_asking ? "the question says '" + noun_text(c) + "'"
                                                             : "the question asks for the " + noun_text(c);
        if (lacking == n.words.size()) {
            c.doubt(asked + ", which this reading does not read as a result of this capability");
            return;
        }
        c.doubt(asked + ", and '" + ask_whole_text(c.t[n.first + lacking].raw) + "' is not a word of this capability");
        return;
    }
}

}  // namespace wy::roles
