// A reading's result against the role the question asks it in.
#include <algorithm>
#include <array>

#include "ask/harmless_words.hpp"
#include "ask/input_reader.hpp"
#include "ask/output_roles.hpp"
#include "ask/role_account.hpp"
#include "text/echo.hpp"

namespace wy {

namespace {

struct Check {
    const ModelPack& pack;
    const AskIndex& index;
    const QuestionRole& role;
    const QuestionTokens& t;
    const std::vector<bool>& read;
    Reading& reading;
    std::vector<std::string>& doubts;
    const Procedure& procedure;
    const CapabilityResults& roles;
    const CapabilityRoles& lazy;
    WordSet said;  // every word of the question, folded

    // What the capability's texts say, read on first need.
    const CapabilityTexts& texts() const { return lazy.texts(procedure, index.forms); }
    const CapabilityAsks& asks() const { return lazy.asks(procedure, index.forms); }

    void doubt(std::string text) {
        if (std::find(doubts.begin(), doubts.end(), text) == doubts.end()) doubts.push_back(std::move(text));
    }
    bool read_all(size_t from, size_t to) const {
        for (size_t i = from; i < to && i < read.size(); ++i)
            if (!read[i]) return false;
        return from < to;
    }
    std::optional<size_t> output(const std::optional<std::string>& symbol) const {
        if (!symbol) return std::nullopt;
        for (size_t i = 0; i < procedure.outputs.size(); ++i)
            if (procedure.outputs[i].symbol == *symbol) return i;
        return std::nullopt;
    }
    bool boolean(size_t o) const { return procedure.outputs[o].kind == "boolean"; }
    bool number(size_t o) const { return procedure.outputs[o].kind == "number"; }
    void retarget(size_t o) { reading.target = procedure.outputs[o].symbol; }
};

// The tokens [from, to) as the question writes them.
std::string written(const QuestionTokens& t, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < to && i < t.size(); ++i) {
        if (i > from && t[i].space_before) out += ' ';
        out += t[i].raw;
    }
    return text_echo(out);
}

std::string noun_text(const Check& c) { return written(c.t, c.role.noun.first, c.role.noun.last); }

// The noun with the article the question puts before it ("an Euler circuit", "the cycles").
std::string noun_with_article(const Check& c, std::string_view otherwise) {
    const size_t before = c.role.noun.first;
    const bool article = before > 0 && c.t[before - 1].kind == TokenKind::WordToken &&
                         (c.t[before - 1].text == "a" || c.t[before - 1].text == "an" || c.t[before - 1].text == "the");
    const std::string a = article ? c.t[before - 1].text : std::string(otherwise);
    return (a.empty() ? "" : a + " ") + noun_text(c);
}

bool contains(const std::vector<std::string>& words, const std::string& w) {
    return std::find(words.begin(), words.end(), w) != words.end();
}

// What a result gives, in words: "the number of independent cycles",
// "whether the graph contains a cycle", "its clique number".
std::string gives(const Check& c, std::optional<size_t> o) {
    if (!o) {
        for (size_t i = 0; i < c.procedure.outputs.size(); ++i)
            if (c.procedure.outputs[i].symbol == c.procedure.primary) o = i;
        if (!o) return "another result";
    }
    const OutputDecl& out = c.procedure.outputs[*o];
    std::string meaning = out.meaning;
    if (size_t colon = meaning.find(": "); colon != std::string::npos && c.number(*o)) meaning = meaning.substr(colon + 2);
    if (c.boolean(*o)) {
        if (meaning.rfind("true when ", 0) == 0) return "whether " + meaning.substr(10);
        if (size_t colon = meaning.find(':'); colon != std::string::npos) meaning = meaning.substr(0, colon);
        return "whether " + meaning;
    }
    if (meaning.rfind("number of ", 0) == 0) return "the " + meaning;
    if (meaning.rfind("the number of ", 0) == 0) return meaning;
    // "a maximum clique (the lexicographically smallest), ascending" -> "a maximum clique"
    std::string described = meaning.substr(0, std::min(meaning.find(" ("), meaning.find(',')));
    if (std::count(described.begin(), described.end(), ' ') >= 1 && ask_words(described).size() >= 2) return described;
    std::string name = out.symbol;
    std::replace(name.begin(), name.end(), '_', ' ');
    return "its " + name;
}

// Whether a result counts the asked noun: the same head, every qualifier the
// question puts on it among the result's words, and every word the result
// qualifies its count with said in the question ("independent cycles" is not
// asked by "how many cycles").
bool counts_noun(const Check& c, const CountedNoun& n) {
    const std::vector<std::string>& asked = c.role.noun.words;
    if (n.words.empty() || n.words.back() != asked.back()) return false;
    for (size_t i = 0; i + 1 < asked.size(); ++i)
        if (!contains(n.words, asked[i]) && !contains(n.after, asked[i])) return false;
    // A qualifier the capability names itself by, in its name or a keyword,
    // must be said ("independent cycles", "strongly connected components");
    // one it only describes its count with need not ("the number of positive
    // divisors", "of product terms").
    auto names_itself = [&](const std::string& a, const std::string& b) {
        auto in = [&](std::string_view text) {
            const std::vector<std::string> w = ask_words(text);
            for (size_t k = 0; k + 1 < w.size(); ++k)
                if (w[k] == a && w[k + 1] == b) return true;
            return false;
        };
        return in(c.procedure.name) || std::any_of(c.procedure.keywords.begin(), c.procedure.keywords.end(), in);
    };
    for (size_t i = 0; i + 1 < n.words.size(); ++i)
        if (!c.said.count(n.words[i]) && names_itself(n.words[i], n.words[i + 1])) return false;
    return std::all_of(n.after.begin(), n.after.end(), [&](const std::string& w) { return c.said.count(w) > 0; });
}

bool output_counts(const Check& c, size_t o) {
    if (!c.number(o)) return false;
    const std::vector<CountedNoun>& counts = c.roles.outputs[o].counts;
    return std::any_of(counts.begin(), counts.end(), [&](const CountedNoun& n) { return counts_noun(c, n); });
}

const DocumentedAsk* documented(const Check& c, AskedForm form) {
    for (const DocumentedAsk& d : c.asks().documented)
        if (d.form == form && d.noun == c.role.noun.words) return &d;
    return nullptr;
}

// The documented questions of the capability ask this form and noun: the
// question is theirs. Their result is taken only where the reading's does
// not have the form asked (`fits`), since it was settled by their own words.
template <class Fits>
bool as_documented(Check& c, AskedForm form, std::optional<size_t> target, Fits fits) {
    const DocumentedAsk* d = documented(c, form);
    if (!d) return false;
    std::optional<size_t> theirs = c.output(d->target);
    if (theirs && fits(*theirs) && !(target && fits(*target))) c.retarget(*theirs);
    return true;
}

void check_count(Check& c, std::optional<size_t> target) {
    auto fits = [&](size_t o) { return output_counts(c, o); };
    if (target && fits(*target)) return;
    for (size_t o = 0; o < c.procedure.outputs.size(); ++o)
        if (fits(o)) return c.retarget(o);
    // The documented questions count this noun: a count of it whose own
    // qualifiers go unsaid is the one ("how many divisors": "the number of
    // positive divisors").
    if (as_documented(c, AskedForm::Count, target, [&](size_t o) { return c.number(o); })) {
        if (target && c.number(*target)) return;
        for (size_t o = 0; o < c.procedure.outputs.size(); ++o)
            for (const CountedNoun& n : c.roles.outputs[o].counts)
                if (c.number(o) && n.words.back() == c.role.noun.head()) return c.retarget(o);
        return;
    }
    if (c.roles.counts_ways || c.asks().counts_many) return;
    c.doubt("the question asks how many " + noun_text(c) + "; this capability gives " + gives(c, target));
}

// The words of a result: its symbol's pieces and its meaning's words.
WordSet result_words(const Check& c, size_t o) {
    return ask_input_words(c.procedure.outputs[o].symbol, c.procedure.outputs[o].meaning);
}

// A number that counts something: "number of bridges", "count divisible by ...".
bool a_count(const Check& c, size_t o) {
    return c.number(o) && (!c.roles.outputs[o].counts.empty() || c.procedure.outputs[o].meaning.rfind("count ", 0) == 0);
}

// Words of a noun that say it is a count, or how it is written, not what it is.
bool count_word(const std::string& w) {
    return w == "number" || w == "count" || w == "total" || w == "size" || w == "amount";
}

// Whether the asked noun names the result: each of its words is one of the result's.
bool names(const Check& c, size_t o) {
    const WordSet words = result_words(c, o);
    const std::vector<std::string>& noun = c.role.noun.words;
    return std::any_of(noun.begin(), noun.end(), [&](const std::string& w) { return !count_word(w); }) &&
           std::all_of(noun.begin(), noun.end(), [&](const std::string& w) { return count_word(w) || words.count(w) > 0; });
}

// The capability's words for itself: its name and keywords.
WordSet own_words(const Check& c) {
    WordSet own = ask_word_set(ask_words(c.procedure.name));
    for (const std::string& k : c.procedure.keywords)
        for (std::string& w : ask_words(k)) own.insert(std::move(w));
    return own;
}

// The one result of a kind (a list), or none.
std::optional<size_t> only(const Check& c, std::string_view kind) {
    std::optional<size_t> found;
    for (size_t o = 0; o < c.procedure.outputs.size(); ++o)
        if (c.procedure.outputs[o].kind == kind) {
            if (found) return std::nullopt;
            found = o;
        }
    return found;
}

// The result the asked noun names best, other than a count or a yes-or-no:
// all its words among the result's, ties settled by the words of its "of"
// phrase ("the sum of the proper divisors").
std::optional<size_t> named_result(const Check& c) {
    std::optional<size_t> best;
    size_t best_score = 0;
    bool tie = false;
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
        if (score > best_score) best = o, best_score = score, tie = false;
        else if (score == best_score) tie = true;
    }
    return tie ? std::nullopt : best;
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
    for (size_t i = 0; i + 1 < words.size(); ++i) {
        if (own.count(words[i])) continue;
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

// A reading that settled no result: the one the noun names, the one its
// qualifier names, or the capability's one list where the question asks for
// the things ("which vertices are cut vertices") or for what the capability
// is ("the continued fraction expansion of 67/29"), unless the documented
// questions ask it so and settle it otherwise.
void settle_object(Check& c) {
    std::optional<size_t> found = named_result(c);
    if (!found) found = qualified_result(c, std::nullopt);
    if (!found && !names_several(c) && (c.role.listing || (c.role.form == AskedForm::Object && names_capability(c))))
        found = only(c, "list");
    // Things asked for are not one number ("which partitions of 20 ..." of p(n, k)).
    if (found && c.role.listing && c.number(*found)) found.reset();
    if (found) return c.retarget(*found);
    // "Which numbers from 1 to 30 are divisible by 3 or 5?" of a capability that counts them, "which socks
    // must I draw" of one that gives how many.
    std::optional<size_t> primary = c.output(c.procedure.primary);
    if (c.role.listing && primary && c.number(*primary) && !documented(c, c.role.form))
        c.doubt("the question asks for " + noun_with_article(c, "the") + "; this capability gives " + gives(c, primary));
}

// "find an Euler circuit" of a result that says whether one exists; "list
// the cut vertices", "which numbers ..." of one that counts them; "the
// continued fraction expansion" of one that counts its partial quotients.
void check_object(Check& c, std::optional<size_t> target) {
    if (!target) return settle_object(c);
    const std::string& head = c.role.noun.head();
    const OutputRole& r = c.roles.outputs[*target];
    const bool whether = c.boolean(*target) && contains(r.having, head);
    const bool counted = a_count(c, *target);
    // Things asked for and one number given: a count of them, or a number that is not one of them ("which socks ...").
    // The things named by a count's symbol are counted too ("which partitions ..." of "partitions": p(n, k)).
    // One number is no list of things, unless the noun names several numbers ("the Bezout coefficients").
    size_t numbers_named = 0;
    for (size_t o = 0; o < c.procedure.outputs.size(); ++o) numbers_named += c.number(o) && names(c, o);
    const bool how_many = c.role.listing && c.number(*target) && (counted || numbers_named < 2);
    const bool other = !c.role.listing && counted && c.role.form == AskedForm::Object && !names(c, *target);
    if (!whether && !how_many && !other) {
        if (std::optional<size_t> qualified = qualified_result(c, target)) c.retarget(*qualified);
        return;
    }
    // A result that is the asked thing, lists it or gives it: "bridges" for
    // "find the bridges", "the solution's x" for "find the integer solutions".
    for (size_t o = 0; o < c.procedure.outputs.size() && !other; ++o) {
        if (c.boolean(o) || a_count(c, o) || (how_many && c.number(o))) continue;
        const OutputDecl& out = c.procedure.outputs[o];
        if (ask_input_words(out.symbol, c.number(o) ? out.meaning : "").count(head)) return c.retarget(o);
    }
    if (std::optional<size_t> named = named_result(c); named && !(how_many && c.number(*named))) return c.retarget(*named);
    // The things a capability lists: its one list ("which vertices are cut vertices", "the continued fraction").
    const bool itself = other && names_capability(c);
    if (how_many || (itself && !names_several(c)))
        if (std::optional<size_t> list = only(c, "list")) return c.retarget(*list);
    // "the binomial coefficient" of a capability that is one count; a documented question of its own.
    if (itself || documented(c, c.role.form)) return;
    c.doubt("the question asks for " + noun_with_article(c, "the") + "; this capability gives " + gives(c, target));
}

// "Is 233 a Fibonacci number?" of a capability that computes Fibonacci
// numbers and cannot tell one: the noun names the capability, and it has no
// yes-or-no, no list and no count to say whether there is one ("Is 21 a sum
// of two squares?" is told by its representations).
bool asks_membership(const Check& c) {
    if (!c.role.subject_number) return false;
    for (size_t o = 0; o < c.procedure.outputs.size(); ++o)
        if (c.boolean(o) || c.procedure.outputs[o].kind == "list" || !c.roles.outputs[o].counts.empty()) return false;
    const WordSet name = ask_word_set(ask_words(c.procedure.name));
    return std::any_of(c.role.noun.words.begin(), c.role.noun.words.end(), [&](const std::string& w) { return name.count(w) > 0; });
}

void take_off_input(Check& c, size_t token);

// "is G a X" / "does G have a X".
void check_yes_no(Check& c, std::optional<size_t> target, bool being) {
    const std::string& head = c.role.noun.head();
    auto fits = [&](size_t o) {
        if (!c.boolean(o)) return false;
        const OutputRole& r = c.roles.outputs[o];
        return being ? contains(r.being, head) : (contains(r.having, head) || contains(r.being, head));
    };
    if (target && fits(*target)) return;
    for (size_t o = 0; o < c.procedure.outputs.size(); ++o)
        if (fits(o)) return c.retarget(o);
    if (as_documented(c, being ? AskedForm::Being : AskedForm::Having, target, [&](size_t o) { return c.boolean(o); }))
        return;
    // A yes-or-no of another kind: only "is a X" of a result that says "has a X" is known to differ.
    std::optional<size_t> has = target && c.boolean(*target) ? target : std::nullopt;
    for (size_t o = 0; o < c.procedure.outputs.size() && being && !has; ++o)
        if (c.boolean(o) && contains(c.roles.outputs[o].having, head)) has = o;
    if (being && has && contains(c.roles.outputs[*has].having, head))
        return c.doubt("the question asks whether it is " + noun_with_article(c, "") + "; this capability gives " + gives(c, has));
    // A result that names what the subject is among its values ("perfect, abundant or deficient").
    for (size_t o = 0; o < c.procedure.outputs.size(); ++o)
        if (c.procedure.outputs[o].kind == "text" && being && contains(ask_words(c.procedure.outputs[o].meaning), head))
            return c.retarget(o);
    // No result says yes or no to it: "Is the graph a bridge?", "Is 233 a Fibonacci number?", "Is the graph an
    // Eulerian tour?" of whether it is connected.
    const std::string subject =
        c.role.subject_number ? written(c.t, *c.role.subject_number, *c.role.subject_number + 1) : std::string("it");
    c.doubt("the question asks whether " + subject + (being ? " is " : " has ") + noun_with_article(c, "") +
            ", which this capability does not tell");
    if (being && asks_membership(c)) take_off_input(c, *c.role.subject_number);
}

// "convert 693 to base 2", "write -15 in 8-bit two's complement", "simplify
// ...": the given written anew is the capability's one text result, where it
// has one and the reading settled on another.
void rewritten(Check& c, std::optional<size_t> target) {
    if (target && c.procedure.outputs[*target].kind == "text") return;
    if (std::optional<size_t> text = only(c, "text")) c.retarget(*text);
}

// A number read as an input that the question states as the result's value.
void take_off_input(Check& c, size_t token) {
    const double value = c.t[token].value;
    std::erase_if(c.reading.inputs, [&](const NamedInput& in) {
        double v = 0;
        if (const auto* i = std::get_if<InputValue::Int>(&in.value.v)) v = static_cast<double>(i->value);
        else if (const auto* f = std::get_if<InputValue::Float>(&in.value.v)) v = f->value;
        else return false;
        if (v != value) return false;
        for (const InputDecl& d : c.procedure.inputs)
            if (d.symbol == in.name && d.required) c.reading.needs.push_back(in.name);
        return true;
    });
}

void check_inverse(Check& c) {
    // "the index of 144" asks for what the capability takes ("the index n"); "the index of 9 to the base 2" of
    // a discrete logarithm names its result.
    bool inverse = c.role.stated_value.has_value();
    if (inverse && c.role.stated_by_position) {
        inverse = false;
        for (const InputDecl& in : c.procedure.inputs)
            inverse = inverse || ask_input_words(in.symbol, in.meaning).count(c.role.noun.head()) > 0;
    }
    if (inverse) {
        const size_t at = *c.role.stated_value;
        c.doubt("the question asks which " + noun_text(c) + " is " + written(c.t, at, at + 1));
        take_off_input(c, at);
    }
    if (c.role.asked_unknown)
        for (const InputDecl& in : c.procedure.inputs)
            if (ask_lower(in.symbol) == *c.role.asked_unknown) {
                c.doubt("the question asks for the " + in.symbol + " that gives what it states; this capability takes " +
                        in.symbol + " and gives the result");
                // Nor is a number it states left in the form as that input.
                std::erase_if(c.reading.inputs, [&](const NamedInput& n) { return n.name == in.symbol; });
                if (in.required && std::find(c.reading.needs.begin(), c.reading.needs.end(), in.symbol) == c.reading.needs.end())
                    c.reading.needs.push_back(in.symbol);
                break;
            }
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

// "edge chromatic number", "smallest clique": a word right before the asked
// noun qualifies it only where the capability's texts write it there, or
// where it is a word the capability names itself by ("polyalphabetic
// Vigenère encryption"); "edge" of the input "edges" and "smallest" of "the
// lexicographically smallest" clique are words in another role.
void check_qualifiers(Check& c) {
    const AskedNoun& n = c.role.noun;
    if (n.words.size() < 2 || c.read_all(n.first, n.last)) return;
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
    for (size_t i = 0; i + 1 < n.words.size(); ++i) {
        // "the bridge list": a word that presents the values ("list", "set") is qualified by what they are;
        // "number" is the head of a value's own name ("edge number", "clique number").
        const bool presents = ask_is_data_set_word(n.words[i + 1]) && n.words[i + 1] != "number";
        if (!modifier(n.words[i]) || presents || c.read_all(n.first + i, n.first + i + 2)) continue;
        if (own.count(n.words[i]) || ask_texts_write_pair(c.texts(), n.words[i], n.words[i + 1])) continue;
        c.doubt("the question asks for the " + noun_text(c) + ", which this capability does not give");
        return;
    }
}

// Two opposite words, unless they are the capability's own ("signed ...
// unsigned"), or each qualifies a result of its own ("the gcd and the lcm").
void check_opposites(Check& c) {
    for (const OppositeWords& o : c.role.opposites) {
        if (c.read_all(o.first, o.first + 1) && c.read_all(o.second, o.second + 1)) continue;
        const auto& theirs = c.texts().opposites;
        const auto own = std::find_if(theirs.begin(), theirs.end(), [&](const auto& p) {
            return (p.first == o.a && p.second == o.b) || (p.first == o.b && p.second == o.a);
        });
        if (own != theirs.end()) continue;
        std::optional<size_t> of_a, of_b;
        for (size_t k = 0; k < c.procedure.outputs.size(); ++k) {
            const WordSet words = ask_input_words(c.procedure.outputs[k].symbol, c.procedure.outputs[k].meaning);
            const bool a = words.count(o.a) > 0, b = words.count(o.b) > 0;
            if (a && !b && !of_a) of_a = k;
            if (b && !a && !of_b) of_b = k;
        }
        // "the greatest common divisor and the least common multiple": two results, each qualified.
        bool joined = false;
        for (size_t k = o.first + 1; k < o.second; ++k)
            joined = joined || c.t[k].text == "and" || c.t[k].text == "&" || c.t[k].text == ",";
        if (of_a && of_b && joined) continue;
        c.doubt("the question says both '" + written(c.t, o.first, o.first + 1) + "' and '" +
                written(c.t, o.second, o.second + 1) + "'");
        return;
    }
}

// "decimal 255 (base 16)": two bases said of one number, or a base the
// question names that no base read holds.
void check_bases(Check& c) {
    for (size_t a = 0; a < c.role.bases.size(); ++a)
        for (size_t b = a + 1; b < c.role.bases.size(); ++b) {
            const NamedBase& x = c.role.bases[a];
            const NamedBase& y = c.role.bases[b];
            if (x.side == BaseSide::Unknown || x.side != y.side || x.base == y.base) continue;
            return c.doubt("the question says '" + written(c.t, x.first, x.last) + "' and '" + written(c.t, y.first, y.last) +
                           "' of the same number");
        }
    std::vector<long long> read_bases;
    for (const NamedInput& in : c.reading.inputs) {
        if (ask_lower(in.name).find("base") == std::string::npos) continue;
        if (const auto* i = std::get_if<InputValue::Int>(&in.value.v)) read_bases.push_back(i->value);
        else if (const auto* f = std::get_if<InputValue::Float>(&in.value.v)) read_bases.push_back(static_cast<long long>(f->value));
    }
    if (read_bases.empty()) return;
    for (const NamedBase& b : c.role.bases) {
        if (std::find(read_bases.begin(), read_bases.end(), b.base) != read_bases.end()) continue;
        std::string other;
        for (const NamedBase& x : c.role.bases)
            if (x.base != b.base && std::find(read_bases.begin(), read_bases.end(), x.base) != read_bases.end())
                other = written(c.t, x.first, x.last);
        c.doubt(other.empty() ? "the question names base " + std::to_string(b.base) + " ('" + written(c.t, b.first, b.last) +
                                    "'), which no base read holds"
                              : "the question says '" + written(c.t, b.first, b.last) + "' and '" + other +
                                    "' of the same number");
        return;
    }
}

}  // namespace

void ask_account_for_roles(const ModelPack& pack, const AskIndex& index, const QuestionRole& role,
                           const QuestionTokens& tokens, const std::vector<bool>& read, Reading& reading,
                           std::vector<std::string>& doubts) {
    const Procedure* p = pack_find_procedure(pack.procedures, reading.key);
    if (!p || index.roles.empty()) return;
    size_t position = index.capabilities.size();
    for (size_t c = 0; c < index.capabilities.size(); ++c)
        if (index.capabilities[c].key == reading.key) position = c;
    if (position >= index.roles.size()) return;
    const CapabilityRoles& lazy = index.roles[position];
    Check c{pack, index, role, tokens, read, reading, doubts, *p, lazy.results(*p), lazy, ask_question_word_set(tokens)};

    check_inverse(c);
    check_opposites(c);
    check_bases(c);
    if (role.form == AskedForm::Rewrite) return rewritten(c, c.output(reading.target));
    if (role.noun.empty()) return;
    const std::optional<size_t> target = c.output(reading.target);
    switch (role.form) {
        case AskedForm::Count: check_count(c, target); break;
        case AskedForm::Object:
        case AskedForm::Named: check_object(c, target); break;
        case AskedForm::Being: check_yes_no(c, target, true); break;
        case AskedForm::Having: check_yes_no(c, target, false); break;
        default: break;
    }
    if (role.form != AskedForm::Count) check_qualifiers(c);
}

}  // namespace wy
