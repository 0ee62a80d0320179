// A reading's result against the role the question asks it in: counts,
// yes-or-no questions and inverse questions here, objects and qualifiers in
// role_objects.cpp, contradictions in role_contradictions.cpp.
#include <algorithm>
#include <cmath>

#include "ask/asked_phrase.hpp"
#include "ask/values/quoted_texts.hpp"
#include "ask/values/written_values.hpp"
#include "ask/words/bound_words.hpp"
#include "ask/words/correcting_words.hpp"
#include "ask/roles/role_account.hpp"
#include "ask/roles/role_check.hpp"
#include "ask/word_classes.hpp"
#include "ask/word_sets.hpp"

namespace wy::roles {

namespace {

// Words that say how many of the number after them, never a thing: "exactly 15", "more than 10".
bool quantity_word(const std::string& w) {
    static constexpr std::string_view kWords[] = {"exactly", "precisely", "only", "more", "fewer", "less", "over", "under"};
    const std::string lower = ask_lower(w);
    return std::find(std::begin(kWords), std::end(kWords), lower) != std::end(kWords);
}


// Whether the counted noun holds the asked qualifier, whole or, written with
// a dash, each of its pieces: "odd-degree vertices" are the "vertices of odd
// degree".
bool holds_qualifier(const CountedNoun& n, const std::string& asked) {
    if (contains(n.words, asked) || contains(n.after, asked)) return true;
    if (asked.find('-') == std::string::npos) return false;
    const std::vector<std::string> pieces = ask_fold_pieces(asked, '-');
    return std::all_of(pieces.begin(), pieces.end(), [&](const std::string& p) {
        return p.empty() || contains(n.words, p) || contains(n.after, p);
    });
}

// Whether a result counts the asked noun: the same head, every qualifier the
// question puts on it among the result's words, and every word the result
// qualifies its count with said in the question ("independent cycles" is not
// asked by "how many cycles").
bool counts_noun(const Check& c, const CountedNoun& n) {
    const std::vector<std::string>& asked = c.role.noun.words;
    if (n.words.empty() || n.words.back() != asked.back()) return false;
    for (size_t i = 0; i + 1 < asked.size(); ++i)
        if (!holds_qualifier(n, asked[i])) return false;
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


// A count of the asked noun, whatever else it is qualified with.
bool counts_head(const Check& c, const CountedNoun& n) {
    const std::vector<std::string>& asked = c.role.noun.words;
    if (n.words.empty() || n.words.back() != asked.back()) return false;
    for (size_t i = 0; i + 1 < asked.size(); ++i)
        if (!holds_qualifier(n, asked[i])) return false;
    return true;
}

// Every word the count is qualified with is said in the question.
bool says_all(const Check& c, const CountedNoun& n) {
    for (size_t i = 0; i + 1 < n.words.size(); ++i)
        if (!c.said.count(n.words[i])) return false;
    return std::all_of(n.after.begin(), n.after.end(), [&](const std::string& w) { return c.said.count(w) > 0; });
}

bool output_counts(const Check& c, size_t o) {
    if (!c.number(o)) return false;
    const std::vector<CountedNoun>& counts = c.roles.outputs[o].counts;
    return std::any_of(counts.begin(), counts.end(), [&](const CountedNoun& n) { return counts_noun(c, n); });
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

}  // namespace


void check_count(Check& c, std::optional<size_t> target) {
    auto fits = [&](size_t o) { return output_counts(c, o); };
    // Two results that count the asked noun, each in a way the question leaves
    // unsaid ("the number of distinct prime factors", "the number of prime
    // factors counted with multiplicity"): either could be the answer.
    std::vector<size_t> unsaid_ways;
    bool plain = false;  // a count of it with every qualifier said
    for (size_t o = 0; o < c.procedure.outputs.size() && !plain; ++o) {
        if (!c.number(o)) continue;
        for (const CountedNoun& n : c.roles.outputs[o].counts) {
            if (!counts_head(c, n)) continue;
            if (says_all(c, n)) plain = true;
            else if (std::find(unsaid_ways.begin(), unsaid_ways.end(), o) == unsaid_ways.end()) unsaid_ways.push_back(o);
        }
    }
    if (!plain && unsaid_ways.size() >= 2)
        return c.doubt("the question asks how many " + noun_text(c) + "; this capability counts them as " +
                       gives(c, unsaid_ways[0]) + " and as " + gives(c, unsaid_ways[1]));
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
    // Where a result of it is a count, that count is what it gives of "how many", not another result.
    std::optional<size_t> count = target && c.number(*target) && !c.roles.outputs[*target].counts.empty() ? target : std::nullopt;
    for (size_t o = 0; o < c.procedure.outputs.size() && !count; ++o)
        if (c.number(o) && !c.roles.outputs[o].counts.empty()) count = o;
    c.doubt("the question asks how many " + noun_text(c) + "; this capability gives " + gives(c, count ? count : target));
    // A number written as a bound of the count asked, which this capability does not give ("n = 10^5,
    // the number of primes <= n", "divisors greater than 10"), bounds that count: it is no value of
    // this capability's inputs. A number read otherwise ("walks of length 3") stays.
    const auto bounds_the_count = [&](size_t p) {
        const std::optional<WrittenBound> bound = ask_written_bound(c.t, p);
        if (!bound) return false;
        for (size_t k = bound->first; k < bound->last; ++k)
            if (c.t[k].kind == TokenKind::NumberToken) return false;  // a range's end ("from 1 to 100")
        return true;
    };
    std::erase_if(c.reading.inputs, [&](const NamedInput& in) {
        double v = 0;
        if (const auto* i = std::get_if<InputValue::Int>(&in.value.v)) v = static_cast<double>(i->value);
        else if (const auto* f = std::get_if<InputValue::Float>(&in.value.v)) v = f->value;
        else return false;
        bool bounded = false;
        for (size_t p = 0; p < c.t.size() && !bounded; ++p) {
            if (c.t[p].kind != TokenKind::NumberToken || std::fabs(c.t[p].value - v) > 1) continue;
            bounded = bounds_the_count(p);
            // The value given to a letter that a bound is written on ("n = 10^5 ... <= n").
            if (!bounded && c.t[p].value == v && p >= 2 && c.t[p - 1].raw == "=" && c.t[p - 2].kind == TokenKind::WordToken)
                for (size_t k = 0; k < c.t.size() && !bounded; ++k)
                    bounded = k != p - 2 && c.t[k].kind == TokenKind::WordToken && c.t[k].raw == c.t[p - 2].raw && bounds_the_count(k);
        }
        if (bounded) c.reading.needs.push_back(in.name);
        return bounded;
    });
}


// "is G a X" / "does G have a X".
void check_yes_no(Check& c, std::optional<size_t> target, bool being) {
    const std::string& head = c.role.noun.head();
    // "Is 97 — actually 98 — prime?": a word that takes back, where a noun would stand, is no thing
    // asked of; it is left to the account, unread, with the values it sets against each other.
    if (c.role.noun.last == c.role.noun.first + 1 && ask_corrects_at(c.t, c.role.noun.first)) return;
    // "isqrt(1000) a perfect square?" asks it of 31, which no result of the capability is about.
    // "C(5,2) squared?", "gcd(12, 18) doubled?": one word that works on a value ("squared", "halved")
    // says what is done to it, no thing it is; asking whether it is one would be untrue.
    const bool works_on_value = c.role.noun.last == c.role.noun.first + 1 && c.role.noun.first < c.t.size() &&
                                c.t[c.role.noun.first].kind == TokenKind::WordToken &&
                                (ask_word_class("operation_words").has(c.t[c.role.noun.first].text) ||
                                 (c.t[c.role.noun.first].text.size() > 4 && c.t[c.role.noun.first].text.ends_with("ed")));
    auto fits = [&](size_t o) {
        if (!c.boolean(o)) return false;
        const OutputRole& r = c.roles.outputs[o];
        return being ? contains(r.being, head) : (contains(r.having, head) || contains(r.being, head));
    };
    if (being && c.role.computed_subject) {
        const auto [first, last] = *c.role.computed_subject;
        if (works_on_value && c.role.noun.first == last)
            return c.doubt("'" + noun_text(c) + "' works on the value of '" + written(c.t, first, last) +
                           "', which this reader does not work out");
        // "Is K_{3,3} bipartite?": the capability tells that yes or no, of what it reads; the notation
        // asked of is what the reading did not take.
        for (size_t o = 0; o < c.procedure.outputs.size(); ++o)
            if (fits(o)) return c.doubt("'" + written(c.t, first, last) + "' is not read");
        return c.doubt("the question asks whether '" + written(c.t, first, last) + "' is " + noun_with_article(c, "") +
                       ", which this capability does not tell");
    }
    if (target && fits(*target)) return;
    for (size_t o = 0; o < c.procedure.outputs.size(); ++o)
        if (fits(o)) return c.retarget(o);
    // A lone word no capability's yes or no is said as ("n=20; catalan?") names what is asked of the value.
    if (c.role.lone_predicate && being) {
        bool said_of_any = false;
        for (size_t k = 0; k < c.index.capabilities.size() && k < c.index.roles.size() && !said_of_any; ++k) {
            const Procedure* other = pack_find_procedure(c.pack.procedures, c.index.capabilities[k].key);
            if (!other) continue;
            for (const OutputRole& r : c.index.roles[k].results(*other).outputs)
                said_of_any = said_of_any || contains(r.being, head);
            // A result that names what a value is among its values ("perfect, abundant or deficient") says it too.
            for (const OutputDecl& o : other->outputs)
                said_of_any = said_of_any || (o.kind == "text" && contains(ask_words(o.meaning), head));
        }
        if (!said_of_any) return;
    }
    // A result that names what the subject is among its values ("perfect, abundant or deficient").
    const auto names_among_values = [&]() -> std::optional<size_t> {
        for (size_t o = 0; o < c.procedure.outputs.size(); ++o)
            if (c.procedure.outputs[o].kind == "text" && being && contains(ask_words(c.procedure.outputs[o].meaning), head))
                return o;
        return std::nullopt;
    };
    if (as_documented(c, being ? AskedForm::Being : AskedForm::Having, target, [&](size_t o) { return c.boolean(o); })) {
        // Their yes or no, where no result says it, is the result that names it among its values.
        if (!c.reading.target)
            if (const std::optional<size_t> o = names_among_values()) c.retarget(*o);
        return;
    }
    // A yes-or-no of another kind: only "is a X" of a result that says "has a X" is known to differ.
    std::optional<size_t> has = target && c.boolean(*target) ? target : std::nullopt;
    for (size_t o = 0; o < c.procedure.outputs.size() && being && !has; ++o)
        if (c.boolean(o) && contains(c.roles.outputs[o].having, head)) has = o;
    // Only a question that writes a verb of being before the noun ("Is it a Hamiltonian cycle?") asks
    // whether it is one; the noun alone ("hamiltonian cycle? 1-2, 2-3, 3-4, 4-1") names what is asked.
    const bool being_written = [&] {
        static const WordClass& linking = ask_word_class("linking_verbs");
        for (size_t k = 0; k < c.role.noun.first && k < c.t.size(); ++k)
            if (c.t[k].kind == TokenKind::WordToken && linking.has(c.t[k].text)) return true;
        return false;
    }();
    if (being && has && contains(c.roles.outputs[*has].having, head) && being_written)
        return c.doubt("the question asks whether it is " + noun_with_article(c, "") + "; this capability gives " + gives(c, has));
    if (const std::optional<size_t> o = names_among_values()) return c.retarget(*o);
    // A yes or no of one word that a result's meaning says ("Can p & ~q ever be true?" of "true when some
    // assignment satisfies the formula"): that result tells of it, maybe not the yes or no asked; said so.
    // So does one word before a participle that opens a clause of its own ("Is there an assignment
    // making ... true?": the noun is "assignment", of "some assignment").
    const bool participle_after = c.role.noun.last == c.role.noun.first + 2 && c.t[c.role.noun.first + 1].kind == TokenKind::WordToken &&
                                  c.t[c.role.noun.first + 1].text.ends_with("ing") && c.t[c.role.noun.first].kind == TokenKind::WordToken;
    const std::string one_word = c.role.noun.last == c.role.noun.first + 1 ? head
                                 : participle_after                         ? ask_fold_word(c.t[c.role.noun.first].text)
                                                                            : std::string();
    // A plural noun a number counts ("on 4 vertices Eulerian") is a size of the thing asked of, not what it is.
    const size_t noun_at = c.role.noun.first;
    const bool counted = noun_at > 0 && noun_at < c.t.size() && c.t[noun_at - 1].kind == TokenKind::NumberToken &&
                         c.t[noun_at].kind == TokenKind::WordToken && c.t[noun_at].text.size() > 2 &&
                         c.t[noun_at].text.back() == 's' && ask_fold_word(c.t[noun_at].text) != c.t[noun_at].text;
    if (!one_word.empty() && !counted)
        for (size_t o = 0; o < c.procedure.outputs.size(); ++o)
            if (c.boolean(o) && contains(ask_words(c.procedure.outputs[o].meaning), one_word))
                return c.doubt("the question asks whether it " + std::string(being ? "is " : "has ") +
                               noun_with_article(c, "") + ", which this capability tells only as " + gives(c, o));
    // No result says yes or no to it: "Is the graph a bridge?", "Is 233 a Fibonacci number?", "Is the graph an
    // Eulerian tour?" of whether it is connected.
    // A number with an ordinal suffix ("the 10th Catalan number") is the index of what is asked of:
    // the yes or no is quoted as typed, never said of the number.
    // So is a number that counts the plural noun after it ("on 5 vertices planar"): a size, not what is asked of.
    const auto counts_noun_after = [&] {
        const size_t k = *c.role.subject_number + 1;
        if (c.role.noun.first != k || k >= c.t.size() || c.t[k].kind != TokenKind::WordToken) return false;
        const std::string& w = c.t[k].text;
        return w.size() > 2 && w.back() == 's' && ask_fold_word(w) != w;
    };
    // So is a word set between two numbers ("10 choose 2", "7 over 2") of a capability that tells no
    // yes or no: it writes an operation on them, and what is asked of is what it makes, no number that
    // the word is.
    const auto between_numbers = [&] {
        const size_t k = *c.role.subject_number + 1;
        bool tells = false;
        for (size_t o = 0; o < c.procedure.outputs.size(); ++o) tells = tells || c.boolean(o);
        return !tells && c.role.noun.first == k && k + 1 < c.t.size() && c.t[k].kind == TokenKind::WordToken &&
               c.t[k + 1].kind == TokenKind::NumberToken;
    };
    if (c.role.subject_number &&
        (ask_ordinal_suffix_at(c.t, *c.role.subject_number + 1) || counts_noun_after() || between_numbers())) {
        size_t end = *c.role.subject_number;
        while (end < c.t.size() && !(c.t[end].kind == TokenKind::PunctToken && (c.t[end].raw == "?" || c.t[end].raw == "."))) ++end;
        // A capability that tells a yes or no may tell this one, written on a size ("on 4 vertices
        // Eulerian"): only that the words are not read is known.
        bool tells = false;
        for (size_t o = 0; o < c.procedure.outputs.size(); ++o) tells = tells || c.boolean(o);
        if (tells && counts_noun_after())
            c.doubt("'" + written(c.t, *c.role.subject_number, end) + "' is not read");
        else
            c.doubt("the question asks a yes or no of '" + written(c.t, *c.role.subject_number, end) +
                    "', which this capability does not tell");
    } else if (const size_t f = c.role.noun.first;
               !c.role.subject_number && f > 0 && f < c.t.size() && c.t[f].kind == TokenKind::WordToken &&
               ((c.t[f - 1].kind == TokenKind::NumberToken && c.t[f].text.size() > 2 && c.t[f].text.back() == 's' &&
                 ask_fold_word(c.t[f].text) != c.t[f].text) ||
                (c.role.noun.last == f + 1 && f + 1 < c.t.size() && c.t[f + 1].kind == TokenKind::NumberToken &&
                 quantity_word(c.t[f].text)))) {
        // A plural counted by the number before it ("of 5 objects"), or a word that says how many of a
        // number after it ("exactly 15"), is a size inside what is asked of, no thing the question asks
        // whether something is: the yes or no is quoted as typed, from its verb on.
        static constexpr std::string_view kVerbs[] = {"is", "are", "was", "were", "does", "do", "did", "can", "will", "has", "have"};
        size_t start = f - 1;
        for (size_t k = f - 1; k-- > 0;) {
            if (c.t[k].kind == TokenKind::PunctToken && (c.t[k].raw == "?" || c.t[k].raw == "." || c.t[k].raw == ":")) break;
            if (c.t[k].kind == TokenKind::WordToken &&
                std::find(std::begin(kVerbs), std::end(kVerbs), ask_lower(c.t[k].text)) != std::end(kVerbs)) {
                start = k + 1;
                break;
            }
        }
        size_t end = f;
        while (end < c.t.size() && !(c.t[end].kind == TokenKind::PunctToken && (c.t[end].raw == "?" || c.t[end].raw == "."))) ++end;
        c.doubt("the question asks a yes or no of '" + written(c.t, start, end) + "', which this capability does not tell");
    } else if (const size_t f = c.role.noun.first; f > 0 && f < c.t.size() && !c.t[f].space_before &&
                                                   c.t[f - 1].kind != TokenKind::WordToken) {
        // A noun typed glued to a number or a mark before it ("x" of "0x\u03052B", "wbr" of "9<wbr>7",
        // "i.e." of "(i.e. 91)") is a piece of that run, no thing the question asks whether something is.
        c.doubt("'" + noun_text(c) + "' is not read");
    } else if (const std::string noun = noun_text(c); noun.size() == 1 && noun[0] >= 'A' && noun[0] <= 'Z') {
        // A capital letter alone ("B" of "B: [A], C: [A]") names a vertex or a variable, no thing the
        // question asks whether something is: only that it is not read is known.
        c.doubt("'" + noun_text(c) + "' is not read");
    } else {
        // "5! squared?": a participle of an operation says what is done to a value, no thing it is.
        if (works_on_value && c.t[c.role.noun.first].text.ends_with("ed") &&
            ask_word_class("operation_words").has(c.t[c.role.noun.first].text))
            return c.doubt("'" + noun_text(c) + "' is not read");
        // "Is the graph with edges A-B 4, B-C 1 connected?": a noun written as a value (digits, or two
        // names a dash joins) is what the question gives, no thing it asks whether something is.
        for (size_t k = c.role.noun.first; k < c.role.noun.last && k < c.t.size(); ++k)
            if (c.t[k].kind == TokenKind::NumberToken || c.t[k].kind == TokenKind::ListToken ||
                (c.t[k].kind == TokenKind::WordToken && c.t[k].raw.find('-') != std::string::npos &&
                 std::any_of(c.t[k].raw.begin(), c.t[k].raw.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; }) &&
                 std::none_of(c.t[k].raw.begin(), c.t[k].raw.end(), [](char ch) { return ch >= 'a' && ch <= 'z'; })))
                return c.doubt("'" + noun_text(c) + "' is not read");
        // A noun right after a formula's letter glued to its sign ("always" after "~a" of "Is a & ~a always
        // false") follows a formula no step read: what is asked of it is not known, and the formula left
        // unread is what the reply says, where an input is still to be given.
        if (const size_t nf = c.role.noun.first;
            nf >= 2 && nf < c.t.size() && c.t[nf - 1].kind == TokenKind::WordToken && !c.t[nf - 1].space_before &&
            c.t[nf - 2].kind == TokenKind::PunctToken)
            if (std::any_of(c.procedure.inputs.begin(), c.procedure.inputs.end(), [&](const InputDecl& d) {
                    return d.required && std::none_of(c.reading.inputs.begin(), c.reading.inputs.end(),
                                                      [&](const NamedInput& in) { return in.name == d.symbol; });
                }))
                return;
        // The value as typed, with what is glued to its digits ("10k", "3rd"): never its digits alone.
        const size_t subject_end = [&] {
            size_t e = c.role.subject_number ? *c.role.subject_number + 1 : 0;
            while (c.role.subject_number && e < c.t.size() && !c.t[e].space_before && c.t[e].kind != TokenKind::PunctToken) ++e;
            return e;
        }();
        const std::string subject =
            c.role.subject_number ? written(c.t, *c.role.subject_number, subject_end) : std::string("it");
        // "Is 2 times 97 prime?": a word of an operation after the number writes
        // arithmetic on it, no thing the number is said to be.
        if (c.role.subject_number && c.role.noun.first == *c.role.subject_number + 1 && c.role.noun.first < c.t.size() &&
            ask_word_class("operation_words").has(c.t[c.role.noun.first].text))
            return c.doubt("the question asks about '" + noun_text(c) + "', which this capability does not mention");
        // Every word of it the capability's own ("valid" of the tautology test, "unsatisfiable" of the
        // contradiction test), where the capability's own result is a yes or no: that it does not tell is
        // not known, only that the reading did not tie them.
        const WordSet own = own_words(c);
        const std::optional<size_t> primary = c.output(c.procedure.primary);
        // The rest of the clause, as typed, one of the capability's own phrases for its yes or no ("is always
        // true" of the tautology test): it asks that yes or no.
        // Said of it, not named as a thing it is: "Is G a Hamiltonian circuit?" asks whether the list is one.
        const size_t nf = c.role.noun.first;
        const bool article = nf > 0 && nf <= c.t.size() && c.t[nf - 1].kind == TokenKind::WordToken &&
                             (c.t[nf - 1].text == "a" || c.t[nf - 1].text == "an" || c.t[nf - 1].text == "the");
        if (primary && c.boolean(*primary) && being && !article) {
            std::string rest;
            for (size_t k = c.role.noun.first;
                 k < c.t.size() && !(c.t[k].kind == TokenKind::PunctToken && (c.t[k].raw == "?" || c.t[k].raw == "."));
                 ++k)
                rest += (rest.empty() ? "" : " ") + (c.t[k].kind == TokenKind::WordToken ? c.t[k].text : c.t[k].raw);
            if (!rest.empty() && rest.find(' ') != std::string::npos &&
                std::any_of(c.procedure.keywords.begin(), c.procedure.keywords.end(),
                            [&](const std::string& k) { return ask_lower(k) == rest; }))
                return c.retarget(*primary);
        }
        const bool own_noun = primary && c.boolean(*primary) &&
                              std::all_of(c.role.noun.words.begin(), c.role.noun.words.end(),
                                          [&](const std::string& w) { return own.count(w) > 0; });
        // A result that counts the thing asked of tells whether there is one ("Does 5 have a square
        // root mod 11?" of the number of roots): it is never said not to be told.
        bool tells_yes_no = false;
        for (size_t o = 0; o < c.procedure.outputs.size(); ++o) tells_yes_no = tells_yes_no || c.boolean(o);
        if (!being && !tells_yes_no)
            for (size_t o = 0; o < c.procedure.outputs.size(); ++o)
                if (c.number(o))
                    for (const CountedNoun& n : c.roles.outputs[o].counts)
                        if (!n.words.empty() && n.words.back() == c.role.noun.head())
                            return c.doubt("the question asks whether " + subject + " has " + noun_with_article(c, "") +
                                           ", which this capability tells only as " + gives(c, o));
        // A relation said of the value holds its other side: "Is 21 coprime to 50?" asks whether 21 is
        // coprime to 50, never whether 21 is coprime.
        std::string said = noun_with_article(c, "");
        if (const size_t e = c.role.noun.last; being && e > 0 && e + 1 < c.t.size() && c.t[e].kind == TokenKind::WordToken &&
                                               (c.t[e].text == "to" || c.t[e].text == "with") &&
                                               c.t[e + 1].kind == TokenKind::NumberToken && said.ends_with(c.t[e - 1].raw))
            said += " " + written(c.t, e, e + 2);
        // So does a complement of the noun that writes a value ("a vertex of degree 3"): the thing asked of
        // is said whole, never cut before its value.
        else if (e > 0 && e + 1 < c.t.size() && c.t[e].kind == TokenKind::WordToken && c.t[e].text == "of" &&
                 said.ends_with(c.t[e - 1].raw)) {
            size_t j = e + 1;
            bool value = false;
            for (; j < c.t.size() && j < e + 4; ++j) {
                if (c.t[j].kind == TokenKind::NumberToken) {
                    value = true;
                    ++j;
                    break;
                }
                if (c.t[j].kind != TokenKind::WordToken || ask_in_list(PHRASE_END_WORDS, c.t[j].text)) break;
            }
            if (value) said += " " + written(c.t, e, j);
        }
        c.doubt("the question asks whether " + subject + (being ? " is " : " has ") + said +
                (own_noun ? ", which this reading does not tie to a result of this capability"
                          : ", which this capability does not tell"));
    }
    if (being && asks_membership(c)) take_off_input(c, *c.role.subject_number);
}


void check_inverse(Check& c) {
    // "the index of 144" asks for what the capability takes ("the index n"); "the index of 9 to the base 2" of
    // a discrete logarithm names its result.
    bool inverse = c.role.stated_value.has_value();
    if (inverse && c.role.stated_by_position) {
        inverse = false;
        for (const InputDecl& in : c.procedure.inputs)
            inverse = inverse || ask_input_words_shared(in.symbol, in.meaning)->count(c.role.noun.head()) > 0;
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

}  // namespace wy::roles

namespace wy {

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
    roles::Check c{pack, index, role, tokens, read, reading, doubts, *p, lazy.results(*p), lazy, ask_question_word_set_shared(tokens)};

    roles::check_inverse(c);
    roles::check_opposites(c);
    roles::check_bases(c);
    if (role.form == AskedForm::Rewrite) return roles::rewritten(c, c.output(reading.target));
    if (role.form == AskedForm::Solve) return roles::solved(c, c.output(reading.target));
    if (role.noun.empty()) return;
    // A noun every token of which the reading took into a text input's value ("a xor b" of "Is the
    // formula a xor b satisfiable?", its "a" a variable, no article) is a piece of what the question
    // gives, no thing it asks whether something is.
    const auto inside_text_value = [&](const QuestionToken& k) {
        return std::any_of(reading.inputs.begin(), reading.inputs.end(), [&](const NamedInput& in) {
            return std::holds_alternative<InputValue::Text>(in.value.v) &&
                   std::any_of(in.written.begin(), in.written.end(),
                               [&](const auto& w) { return k.begin < k.end && w.first <= k.begin && k.end <= w.second; });
        });
    };
    if (role.noun.first < role.noun.last && role.noun.last <= tokens.size() &&
        std::all_of(tokens.begin() + static_cast<std::ptrdiff_t>(role.noun.first),
                    tokens.begin() + static_cast<std::ptrdiff_t>(role.noun.last), inside_text_value))
        return;
    // So is a noun of a text quoted after a word ('Encode "HOW MANY PRIMES" with ...'), read or not:
    // the text's words ask nothing.
    if (role.noun.first < role.noun.last && role.noun.last <= tokens.size()) {
        const std::vector<bool> quoted = ask_text_quoted_after_word(tokens, 0, tokens.size());
        if (std::all_of(quoted.begin() + static_cast<std::ptrdiff_t>(role.noun.first),
                        quoted.begin() + static_cast<std::ptrdiff_t>(role.noun.last), [](bool q) { return q; }))
            return;
    }
    const std::optional<size_t> target = c.output(reading.target);
    switch (role.form) {
        case AskedForm::Count: roles::check_count(c, target); break;
        case AskedForm::Object:
        case AskedForm::Named: roles::check_object(c, target); break;
        case AskedForm::Being: roles::check_yes_no(c, target, true); break;
        case AskedForm::Having: roles::check_yes_no(c, target, false); break;
        default: break;
    }
    if (role.form != AskedForm::Count) roles::check_qualifiers(c);
    // "the size of the smallest clique": a count of the things an "of" phrase names asks for those
    // things as that phrase qualifies them, so its words are held to the capability as the noun's are.
    if (role.form != AskedForm::Count && role.noun.words.size() == 1 && roles::count_word(role.noun.head()) &&
        role.noun.of.size() >= 2 && doubts.empty()) {
        QuestionRole measured = role;
        measured.noun.words = role.noun.of;
        measured.noun.of.clear();
        measured.noun.first = role.noun.of_first;
        measured.noun.last = role.noun.of_first + role.noun.of.size();
        roles::Check of{c.pack, c.index, measured, c.t, c.read, c.reading, c.doubts, c.procedure, c.roles, c.lazy, c.said_kept};
        roles::check_qualifiers(of);
    }
}

}  // namespace wy

