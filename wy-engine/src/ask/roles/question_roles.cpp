// Reading the form of a question and the noun it asks about.
#include <algorithm>
#include <array>

#include "ask/ask.hpp"
#include "ask/asked_phrase.hpp"
#include "ask/words/contradiction_words.hpp"
#include "ask/words/harmless_words.hpp"
#include "ask/parts/context_part.hpp"
#include "ask/roles/question_roles.hpp"
#include "ask/question_memo.hpp"
#include "ask/reader_routines.hpp"
#include "ask/values/written_values.hpp"

namespace wy {

namespace {

constexpr size_t kNounWords = 6;

// Words before a noun that only point at it ("the", "all the", "its").
constexpr std::array<std::string_view, 17> kLeadWords = {
    "a", "an", "the", "all", "every", "each", "any", "some", "its", "their", "this", "these", "those", "me", "us",
    "exact", "resulting",
};

// Words after a noun that end it without being part of it.
// "ok" sets the next words apart ("find c1 ok h" asks for c1, not "c1 ok").
constexpr std::array<std::string_view, 26> kNounEnds = {
    "needed", "required", "necessary", "possible", "there", "such", "exist", "exists", "below", "above", "less",
    "more", "greater", "fewer", "smaller", "larger", "bigger", "up", "mod", "modulo", "divisible", "exceeding",
    "not", "ok", "okay", "but",
};

// Verbs that ask for the things themselves, not a value of them ("list the
// bridges", "show a Hamiltonian cycle").
constexpr std::array<std::string_view, 9> kListingVerbs = {
    "list", "enumerate", "name", "identify", "show", "display", "print", "output", "exhibit",
};

// Verbs that ask for a result as their object ("find the bridges").
constexpr std::array<std::string_view, 24> kObjectVerbs = {
    "find", "give", "list", "show", "name", "compute", "calculate", "determine", "get", "obtain", "state",
    "identify", "enumerate", "output", "print", "return", "produce", "construct", "exhibit", "write", "display",
    "provide", "evaluate", "tell",
};

// Verbs of asking that work out a value of their object rather than hand the
// object over ("compute the permutations of 8" may ask how many).
constexpr std::array<std::string_view, 4> kValueVerbs = {"compute", "calculate", "determine", "evaluate"};

// Verbs that act on what the question gives rather than ask for a noun.
constexpr std::array<std::string_view, 22> kActionVerbs = {
    "convert", "encrypt", "decrypt", "encode", "decode", "factor", "factorize", "factorise", "simplify", "solve",
    "reduce", "expand", "colour", "color", "sort", "minimize", "minimise", "express", "write", "rewrite",
    "translate", "represent",
};

// Verbs that run a procedure on what the question gives ("Perform depth-first
// search from A ...", "Run BFS on ..."): their object is the procedure, no
// asked noun.
// Verbs that ask to carry out or make what the capability names ("Run BFS", "Construct the truth table").
constexpr std::array<std::string_view, 10> kPerformingVerbs = {"perform", "run",   "execute", "apply",  "conduct",
                                                               "construct", "build", "produce", "create", "generate"};

// Actions whose result is the given written anew: a text ("1010110101",
// "KHOOR", "A & B | C").
constexpr std::array<std::string_view, 13> kRewriteVerbs = {
    "convert", "write", "express", "represent", "rewrite", "translate", "encode", "decode", "encrypt", "decrypt",
    "simplify", "minimize", "minimise",
};

// Verbs of checking that open a statement to be decided ("check whether ...").
constexpr std::array<std::string_view, 16> kCheckVerbs = {
    "check", "test", "decide", "verify", "see", "confirm", "show", "prove", "determine", "establish",
    "examine", "ascertain", "say", "tell", "find", "figure",
};

constexpr std::array<std::string_view, 5> kCopulas = {"is", "are", "was", "equals", "equal"};
constexpr std::array<std::string_view, 6> kHavingVerbs = {"have", "has", "contain", "contains", "possess", "include"};
constexpr std::array<std::string_view, 5> kAskingNouns = {"index", "position", "place", "rank", "term"};

struct RoleReader {
    const QuestionTokens& t;
    size_t end;  // the end of the asking sentence

    bool word(size_t i) const { return i < end && t[i].kind == TokenKind::WordToken; }
    bool value(size_t i) const {
        return i < end && (t[i].kind == TokenKind::NumberToken || t[i].kind == TokenKind::ListToken);
    }
    bool punct(size_t i, std::string_view raw) const { return i < end && t[i].kind == TokenKind::PunctToken && t[i].raw == raw; }
    std::string text(size_t i) const { return word(i) ? ask_without_apostrophes(t[i].text) : std::string(); }
    // The word at i without apostrophes, copied only when it has one.
    bool is(size_t i, std::string_view w) const {
        if (!word(i)) return false;
        const std::string& x = t[i].text;
        return x.find('\'') == std::string::npos ? x == w : ask_without_apostrophes(x) == w;
    }
    template <size_t N>
    bool among(size_t i, const std::array<std::string_view, N>& list) const {
        if (!word(i)) return false;
        const std::string& x = t[i].text;
        if (x.find('\'') == std::string::npos) return ask_in_list(list, std::string_view(x));
        return ask_in_list(list, ask_without_apostrophes(x));
    }
    bool sentence_end(size_t i) const {
        return i >= end || (t[i].kind == TokenKind::PunctToken &&
                            (t[i].raw == "." || t[i].raw == "?" || t[i].raw == "!" || t[i].raw == ";"));
    }
};

// Ordinals and words that go with them name which one ("S(9, 4) second kind"), not what it is.
constexpr std::array<std::string_view, 8> kOrdinalWords = {
    "first", "second", "third", "fourth", "fifth", "kind", "order", "type",
};

// The end of a notation from i: a value ("97", "2^31 - 1", "3^200 mod 13") or
// a function written on its arguments ("phi(36)", "C(10,3)", "floor(sqrt(200))"),
// with the signs, values and glued words that continue it. None when the
// question does not open with one, or a comma outside brackets splits it
// ("5x ≡ 3 (mod 11), find x").
std::optional<size_t> notation_end(const QuestionTokens& t, size_t i, size_t end) {
    const auto punct = [&](size_t k, std::string_view raw) {
        return k < end && t[k].kind == TokenKind::PunctToken && t[k].raw == raw;
    };
    const auto call = [&](size_t k) {  // a word glued to its bracket
        return k + 1 < end && t[k].kind == TokenKind::WordToken && !t[k + 1].space_before &&
               (punct(k + 1, "(") || t[k + 1].kind == TokenKind::ListToken);
    };
    if (i >= end) return std::nullopt;
    // "3rd prime": an ordinal says which one, it is no value.
    if (i + 1 < end && t[i].kind == TokenKind::NumberToken && t[i + 1].kind == TokenKind::WordToken &&
        !t[i + 1].space_before &&
        (t[i + 1].text == "st" || t[i + 1].text == "nd" || t[i + 1].text == "rd" || t[i + 1].text == "th"))
        return std::nullopt;
    if (t[i].kind != TokenKind::NumberToken && t[i].kind != TokenKind::ListToken && !call(i)) return std::nullopt;
    int depth = 0;
    size_t k = i;
    for (; k < end; ++k) {
        const QuestionToken& x = t[k];
        if (x.kind == TokenKind::PunctToken) {
            if (x.raw == "(") ++depth;
            else if (x.raw == ")" && --depth < 0) return std::nullopt;
            else if (depth == 0 && (x.raw == "," || x.raw == ":" || x.raw == ";")) return std::nullopt;
            continue;
        }
        if (x.kind != TokenKind::WordToken || depth > 0 || !x.space_before || call(k)) continue;
        // "3^200 mod 13": a modulus goes on with its value.
        if ((x.text == "mod" || x.text == "modulo") && k + 1 < end && t[k + 1].kind == TokenKind::NumberToken) continue;
        break;
    }
    if (depth != 0) return std::nullopt;
    return k;
}

// "5-letter", "3-element": a number joined to a word qualifies what follows.
bool number_compound(const RoleReader& r, size_t i) {
    return i + 2 < r.end && r.t[i].kind == TokenKind::NumberToken && r.punct(i + 1, "-") && !r.t[i + 1].space_before &&
           r.word(i + 2) && !r.t[i + 2].space_before;
}

// A person's pronoun as a clause's subject ("I'm implementing RSA", "we need"): it opens a clause, so no
// noun phrase runs into or through it.
bool noun_subject_pronoun(std::string_view word) {
    static constexpr std::array<std::string_view, 11> kSubjects = {"i",  "im",  "ive",  "we",    "you",   "youre",
                                                                   "youve", "he", "she", "they", "theyre"};
    if (word.size() > 10) return false;  // longer than any of them with its apostrophe
    if (word.find('\'') == std::string_view::npos && word.find("\u2019") == std::string_view::npos) return ask_in_list(kSubjects, word);
    std::string bare(word);
    for (std::string_view mark : {std::string_view("'"), std::string_view("\u2019")})
        for (size_t at = bare.find(mark); at != std::string::npos; at = bare.find(mark)) bare.erase(at, mark.size());
    return ask_in_list(kSubjects, bare);
}

// The noun phrase from i: lead words skipped, then words up to a word that
// ends a phrase, a value or a sign. A possessive ("the graph's") names what
// the noun is of: the noun starts again after it.
// `things`: the noun is what the question asks for by name ("which groups of
// 3", "how many sets"), so a word that elsewhere only presents values ("a set
// of 9 elements") is kept.
AskedNoun noun_at(const RoleReader& r, size_t i, bool things = false) {
    AskedNoun noun;
    for (;;) {
        if (r.among(i, kLeadWords)) ++i;
        else if (number_compound(r, i))
            i += 3;
        // An ordinal ("the 10th Catalan number") says which one, not what.
        else if (i < r.end && r.t[i].kind == TokenKind::NumberToken && r.word(i + 1) && !r.t[i + 1].space_before &&
                 (r.is(i + 1, "th") || r.is(i + 1, "st") || r.is(i + 1, "nd") || r.is(i + 1, "rd")))
            i += 2;
        // "the value of X" asks for X.
        else if ((r.is(i, "value") || r.is(i, "values")) && r.is(i + 1, "of"))
            i += 2;
        else
            break;
    }
    noun.first = i;
    for (; r.word(i) && noun.words.size() < kNounWords; ++i) {
        // "length-5 walks": a word joined to a number qualifies what follows.
        if (r.punct(i + 1, "-") && !r.t[i + 1].space_before && i + 2 < r.end &&
            r.t[i + 2].kind == TokenKind::NumberToken && !r.t[i + 2].space_before) {
            i += 2;
            noun.first = i + 1;
            noun.words.clear();
            continue;
        }
        const std::string w = r.text(i);
        // "onto functions": a preposition that qualifies.
        if (w == "onto" && noun.words.empty() && r.word(i + 1)) {
            noun.words.push_back(w);
            continue;
        }
        if (ask_in_list(PHRASE_END_WORDS, w) || ask_is_stop_word(w) || ask_in_list(kNounEnds, w) ||
            ask_in_list(ASK_NEGATION_WORDS, w) || (w != "number" && ask_is_question_frame_word(w)) || noun_subject_pronoun(w))
            break;
        const std::string& raw = r.t[i].text;
        if (raw.size() > 2 && (raw.ends_with("'s") || raw.ends_with("\u2019s"))) {
            noun.words.clear();
            noun.first = i + 1;
            continue;
        }
        // A one-letter variable after a noun is no part of it ("rows make p").
        if (!noun.words.empty() && ask_char_count(w) == 1) break;
        std::string folded = ask_fold_word(w);
        // A plural is the head: the phrase ends there ("positive integers below 100", "which rows make ...").
        // A name written with a capital ("Lucas number", "Stirling") is no plural.
        const bool named = !r.t[i].raw.empty() && r.t[i].raw[0] >= 'A' && r.t[i].raw[0] <= 'Z' && i > 0 &&
                           !ask_typed_in_capitals(r.t);
        const bool plural = !named && w.size() > 2 && w.back() == 's' && folded != w;
        // "What formula gives F(40)?", "Which algorithm computes D(9)?": a verb that asks for a result, in
        // the form said of a subject, after a noun and before what it acts on (no "of": "the lists of"),
        // is the clause's verb: the noun ends before it.
        if (plural && !noun.words.empty() && ask_in_list(kObjectVerbs, folded) && !r.sentence_end(i + 1) && !r.is(i + 1, "of"))
            break;
        noun.words.push_back(std::move(folded));
        if (plural) break;
        // A one-letter symbol that opens the phrase is the whole name of what is asked ("Which x satisfy
        // x² ≡ 2 mod 7"): the words after it say what holds of it.
        if (noun.words.size() == 1 && ask_char_count(w) == 1) break;
    }
    noun.last = noun.first + noun.words.size();
    // "the number 2047", "the integers 84 and 36", "a set of 9 elements": words that say how values are
    // given name no result.
    const bool data = std::all_of(noun.words.begin(), noun.words.end(), [](const std::string& w) { return ask_is_data_set_word(w); });
    const bool given = r.is(noun.last, "of") && !(noun.words.size() == 1 && noun.words[0] == "number");
    if ((data && given && !things) ||
        (r.value(noun.last) && std::all_of(noun.words.begin(), noun.words.end(), [](const std::string& w) {
             return ask_is_data_set_word(w) || w == "integer" || w == "numeral";
         })))
        noun.words.clear();
    if (!noun.words.empty() && r.is(noun.last, "of")) {
        size_t k = noun.last + 1;
        while (r.among(k, kLeadWords)) ++k;
        noun.of_first = k;
        for (; r.word(k) && noun.of.size() < kNounWords; ++k) {
            const std::string w = r.text(k);
            if (ask_in_list(PHRASE_END_WORDS, w) || ask_is_stop_word(w) || ask_is_question_frame_word(w)) break;
            noun.of.push_back(ask_fold_word(w));
        }
    }
    return noun;
}

// Past "number of", "count of", "value of": the noun the phrase is of.
bool of_phrase(const RoleReader& r, const AskedNoun& noun, std::initializer_list<std::string_view> heads) {
    if (noun.words.size() != 1 || !r.is(noun.last, "of")) return false;
    return std::find(heads.begin(), heads.end(), noun.words[0]) != heads.end();
}

// The end of a statement's subject: the first copula or having verb after i.
// "97 is prime", "the graph [[1, 2]] has a cycle", "there is a cycle".
void read_statement(const RoleReader& r, size_t i, QuestionRole& role) {
    if (r.is(i, "there") && r.among(i + 1, kCopulas)) {
        role.form = AskedForm::Having;
        role.noun = noun_at(r, i + 2);
        return;
    }
    size_t values = 0;
    for (size_t k = i; !r.sentence_end(k); ++k) {
        if (r.value(k)) ++values;
        // "The graph that has edges 1-2, 2-3 is connected?": the verb of a clause of the subject's own is none of the statement's.
        if (k > i && (r.is(k - 1, "that") || r.is(k - 1, "which") || r.is(k - 1, "who"))) continue;
        if (r.is(k, "is") || r.is(k, "are")) {
            role.form = AskedForm::Being;
            role.noun = noun_at(r, k + 1);
            if (values == 1 && k > i && r.t[k - 1].kind == TokenKind::NumberToken) role.subject_number = k - 1;
            return;
        }
        if (r.among(k, kHavingVerbs)) {
            role.form = AskedForm::Having;
            role.noun = noun_at(r, k + 1);
            return;
        }
    }
    role.form = AskedForm::YesNo;
}

// "is S X": the subject runs to the end of its first value ("is the graph
// [[1, 2], [2, 3]] a cycle", "is 2^31 - 1 prime", "is 5 a quadratic residue
// mod 11"), or to "a"/"an" when it has none ("is p -> q a tautology").
void read_being(const RoleReader& r, size_t i, QuestionRole& role) {
    if (r.is(i, "there")) {
        role.form = AskedForm::Having;
        role.noun = noun_at(r, i + 1);
        return;
    }
    size_t from = 0, k = i;
    if (i + 1 < r.end && r.word(i) && !r.t[i + 1].space_before && (r.punct(i + 1, "(") || r.value(i + 1)))
        if (const std::optional<size_t> notation = notation_end(r.t, i, r.end))
            role.computed_subject = std::make_pair(i, *notation);
    // "a 5-cycle", "a 4-element set": a number glued to a word names a kind, no value given.
    const auto compound = [&](size_t at) {
        return r.t[at].kind == TokenKind::NumberToken && at + 2 < r.end && r.punct(at + 1, "-") && !r.t[at + 1].space_before &&
               r.word(at + 2) && !r.t[at + 2].space_before;
    };
    while (!r.sentence_end(k) && (!r.value(k) || compound(k))) ++k;
    if (!r.sentence_end(k)) {
        const size_t value = k;
        // "Is 2147483647 (the Mersenne number 2^31 - 1) prime?": a bracket right after the value
        // glosses it; the complement is what follows the bracket, where a word follows it.
        bool glossed = false;
        if (r.punct(value + 1, "(")) {
            size_t close = value + 2;
            while (!r.sentence_end(close) && !r.punct(close, ")")) ++close;
            size_t after = close + 1;
            while (r.punct(close, ")") && !r.sentence_end(after) && !r.word(after)) ++after;
            if (r.punct(close, ")") && r.word(after)) k = after, glossed = true;
        }
        while (!r.sentence_end(k) && !r.word(k)) ++k;
        // "Is (RSA keygen p = 61, q = 53, e = 17) even?": a word that names the value after it is a setting
        // of the subject, no complement; the complement follows the settings.
        while (r.word(k) && r.punct(k + 1, "=")) {
            k += 2;
            while (!r.sentence_end(k) && !r.word(k)) ++k;
        }
        // "Is the graph with the edge 1-3 added bipartite?": a participle right after the value is said
        // of it; the complement follows.
        while (r.word(k) && r.word(k + 1) && !r.sentence_end(k + 1) && r.t[k].text.size() > 3 && r.t[k].text.ends_with("ed")) ++k;
        from = k;
        // "Is the totient of 36 prime?" asks it of the totient, not of 36.
        // So is "Is the star with center 1 ... a tree?" of the star: a number after a word that relates
        // it to the subject is a part of that subject, not the subject.
        bool of = false;
        for (size_t a = i; a < value; ++a) of = of || r.is(a, "of") || r.is(a, "with") || r.is(a, "whose");
        if ((k == value + 1 || glossed) && r.t[value].kind == TokenKind::NumberToken && !of) role.subject_number = value;
        // A written expression goes on ("12x + 18y = 30 an integer solution", "x^2 ≡ 10 (mod 13) a
        // solution"): its complement opens with the last article.
        for (size_t a = k; !r.sentence_end(a); ++a)
            if (r.word(a) && (r.t[a].raw == "a" || r.t[a].raw == "an")) from = a;
    } else {
        // The last article written as one ("A->B, C->A a cycle": vertex A is no article).
        for (k = i + 1; !r.sentence_end(k); ++k)
            if (r.word(k) && (r.t[k].raw == "a" || r.t[k].raw == "an")) from = k;
        // "Is it prime?": after a pronoun standing for what was given, its complement.
        // "Is this graph bipartite?": a demonstrative before a noun and its complement determines that
        // noun; the complement after it is what is asked of it.
        const bool determines = (r.is(i, "this") || r.is(i, "that")) && r.word(i + 1) && !r.sentence_end(i + 2) && r.word(i + 2);
        if (!from && determines) from = i + 2;
        // So does a letter the question gave a value before ("Let n = 91. Is n prime?").
        const auto assigned_letter = [&] {
            if (!r.word(i) || ask_char_count(r.t[i].raw) != 1) return false;
            for (size_t k = 0; k + 1 < i; ++k)
                if (r.t[k].kind == TokenKind::WordToken && r.t[k].raw == r.t[i].raw &&
                    (r.t[k + 1].raw == "=" || (r.t[k + 1].kind == TokenKind::WordToken && r.t[k + 1].text == "be")))
                    return true;
            return false;
        };
        if (!from && (r.is(i, "it") || r.is(i, "this") || r.is(i, "that") || assigned_letter()) && r.word(i + 1)) from = i + 1;
    }
    role.form = AskedForm::Being;
    if (from) role.noun = noun_at(r, from);
    if (role.noun.empty()) role.form = AskedForm::YesNo;
}

// "which Fibonacci number is 233", "which term of the sequence is 144": the
// number stated after the copula is the asked noun's value, when the clause
// ends there.
std::optional<size_t> stated_after(const RoleReader& r, size_t i) {
    // The noun may be followed by what it is of ("of the Fibonacci sequence"). A comparison before the
    // copula ("greater than or equal to 101", "at least equal to 7") makes the number a bound, no value
    // the noun is.
    static constexpr std::array<std::string_view, 4> kComparing = {"than", "least", "most", "or"};
    while (r.word(i) && !r.among(i, kCopulas) && !r.punct(i, "=")) {
        if (r.among(i, kComparing)) return std::nullopt;
        ++i;
    }
    if (!r.among(i, kCopulas) && !r.punct(i, "=")) return std::nullopt;
    ++i;
    while (r.is(i, "to") || r.is(i, "equal")) ++i;
    if (i >= r.end || r.t[i].kind != TokenKind::NumberToken) return std::nullopt;
    const size_t number = i;
    // A word naming the base it is written in ("What decimal number is 12506 octal?") makes it a value given
    // in that base, which the noun asks written anew: no value the noun is.
    if (r.word(i + 1) && ask_base_word(r.t[i + 1].text) != 0) return std::nullopt;
    // Nothing more is computed from it: the clause ends, or goes on in words.
    for (size_t k = i + 1; !r.sentence_end(k); ++k)
        if (!r.word(k) || (k == i + 1 && !r.t[k].space_before)) return std::nullopt;
    return number;
}

// "a list of": a noun of no words of its own, the word "list" before "of".
bool a_list_of(const RoleReader& r, const AskedNoun& noun) {
    return noun.empty() && noun.last == noun.first + 1 && r.is(noun.first, "list") && r.is(noun.last, "of");
}

void read_object(const RoleReader& r, size_t i, QuestionRole& role, bool which) {
    role.form = AskedForm::Object;
    role.which = which;
    role.noun = noun_at(r, i, which);
    // "Give a list of the primes below 30": a word that presents values names no thing of its own; the
    // things it lists are asked for, each of them, as "list the primes" asks.
    if (a_list_of(r, role.noun)) {
        role.listing = true;
        role.noun = noun_at(r, role.noun.last + 1, which);
    }
    // "find a cycle", "which edges are bridges", "what are the bridges": the things, not a value of them.
    const size_t lead = role.noun.first;
    // A plural asked by "which": its "s", or the verb after it ("which people are needed").
    const bool plural = !role.noun.empty() && (r.t[role.noun.last - 1].text.back() == 's' || r.is(role.noun.last, "are") ||
                                               r.is(role.noun.last, "were") || r.is(role.noun.last, "have"));
    // "all the solutions": every one of the things.
    bool all = false;
    for (size_t k = i; k < lead; ++k) all = all || r.is(k, "all");
    role.listing = role.listing || (lead > 0 && (r.is(lead - 1, "a") || r.is(lead - 1, "an"))) || (which && plural) ||
                   (all && plural);
    if (of_phrase(r, role.noun, {"number", "count"})) {
        role.form = AskedForm::Count;
        role.noun = noun_at(r, role.noun.last + 1);
    }
    if (role.noun.empty()) {
        role.form = AskedForm::None;
        return;
    }
    // "the index of 144 among the Fibonacci numbers"
    if (role.form == AskedForm::Object && role.noun.words.size() == 1 && ask_in_list(kAskingNouns, role.noun.head()) &&
        r.is(role.noun.last, "of") && r.t.size() > role.noun.last + 1 &&
        r.t[role.noun.last + 1].kind == TokenKind::NumberToken &&
        !(r.word(role.noun.last + 2) && !r.t[role.noun.last + 2].space_before)) {
        role.stated_value = role.noun.last + 1;
        role.stated_by_position = true;
    }
    // "which n is ...", "find n such that ...": a symbol asked for under a condition.
    if (role.noun.words.size() == 1 && ask_char_count(role.noun.head()) <= 2 && r.word(role.noun.last) &&
        (which || r.is(role.noun.last, "such") || r.is(role.noun.last, "that") || r.is(role.noun.last, "where") ||
         r.is(role.noun.last, "for") || r.is(role.noun.last, "with") || r.is(role.noun.last, "satisfying")))
        role.asked_unknown = role.noun.head();
    if (which && !role.stated_value) role.stated_value = stated_after(r, role.noun.last);
}

// "X as Y", "X into Y" from i, X being what the question gives (a value, or
// an expression ending in one: "649/200", "sqrt(61)", "the square root of
// 61"): the given written anew as the noun Y. No verb stands before "as":
// "ways to write 325 as a sum of two squares" asks how many.
bool written_as(const RoleReader& r, size_t i, QuestionRole& role) {
    for (size_t k = i; !r.sentence_end(k); ++k) {
        if (r.among(k, kActionVerbs)) return false;
        if (!r.is(k, "as") && !r.is(k, "into")) continue;
        if (k == i || !(r.value(k - 1) || r.punct(k - 1, ")"))) return false;
        AskedNoun noun = noun_at(r, k + 1);
        if (noun.empty()) return false;
        role.form = AskedForm::Rewrite;
        role.noun = std::move(noun);
        return true;
    }
    return false;
}

void read_form(const RoleReader& r, size_t i, QuestionRole& role) {
    // A request that asks nothing itself: "can you", "I want to know", "please tell me", "work out".
    i = ask_request_opening_end(r.t, i, r.end, true);
    role.asked_at = i;
    // "how many X" anywhere in the sentence ("In how many ways ...", "word = BANANA, how many arrangements");
    // "how much" before a plural counts the same ("how much primes are below 100").
    const auto plural = [&](size_t k) { return r.word(k) && ask_fold_word(r.text(k)) != r.text(k); };
    for (size_t k = i; !r.sentence_end(k); ++k)
        if (r.is(k, "how") && (r.is(k + 1, "many") || (r.is(k + 1, "much") && plural(k + 2)))) {
            role.form = AskedForm::Count;
            role.noun = noun_at(r, k + 2, true);
            if (role.noun.empty()) role.form = AskedForm::None;
            return;
        }
    if (r.sentence_end(i)) return;
    // "415/93 as a continued fraction"
    if (!r.word(i)) {
        written_as(r, i, role);
        return;
    }
    const std::string w = r.text(i);
    // For which n is n! = 120?
    if (w == "for" && (r.is(i + 1, "which") || r.is(i + 1, "what")) && r.word(i + 2)) {
        role.form = AskedForm::Object;
        role.noun = noun_at(r, i + 2);
        if (!role.noun.empty()) role.asked_unknown = role.noun.head();
        else role.form = AskedForm::None;
        return;
    }
    // "If it is raining (p true), what is the value of p -> q?": a condition, then after its comma the question.
    if (w == "if" || w == "when" || w == "suppose" || w == "assuming")
        for (size_t k = i + 1; !r.sentence_end(k + 1); ++k)
            if (r.punct(k, ",") && r.word(k + 1) && ask_in_list(QUESTION_VERBS, r.text(k + 1))) return read_form(r, k + 1, role);
    if (w == "whether" || w == "if") return read_statement(r, i + 1, role);
    if (ask_in_list(kCheckVerbs, w)) {
        size_t k = i + 1;
        if (r.is(k, "out") || r.is(k, "me") || r.is(k, "us")) ++k;
        if (r.is(k, "whether") || r.is(k, "if") || r.is(k, "that")) return read_statement(r, k + 1, role);
        // "check the primality of 97", "test satisfiability of ...": its object.
        if (!ask_in_list(kObjectVerbs, w)) return read_object(r, i + 1, role, false);
    }
    if (w == "count") {
        role.form = AskedForm::Count;
        role.noun = noun_at(r, i + 1);
        // "Count the number of components": the count is of the components.
        if (of_phrase(r, role.noun, {"number", "count"})) role.noun = noun_at(r, role.noun.last + 1);
        if (role.noun.empty()) role.form = AskedForm::None;
        return;
    }
    if (w == "what" || w == "whats" || w == "which") {
        role.listing = r.is(i + 1, "are");
        if (w == "whats" || r.among(i + 1, kCopulas)) return read_object(r, i + (w == "whats" ? 1 : 2), role, false);
        return read_object(r, i + 1, role, true);
    }
    // "Make a truth table of ...", "Show the truth table ...": a verb asking for a thing made or shown,
    // opening the clause that asks, asks for that one thing as "give" does; it lists nothing.
    if (ask_making_verb_at(r.t, i))
        if (const auto [first, last] = ask_making_verb_at_asking(r.t); first != last && first == i && last < r.end) {
            read_object(r, last, role, false);
            // "a truth table": the one thing made, not each of some things; "a list of the primes" lists them.
            bool listed = false;
            for (size_t k = last; k < role.noun.first; ++k) listed = listed || r.is(k, "list");
            role.listing = listed;
            role.handed = true;
            return;
        }
    // "List of primes below 30?": the noun, not the verb.
    if (w == "list" && r.is(i + 1, "of")) return read_object(r, i, role, false);
    if (ask_in_list(kObjectVerbs, w) && w != "write") {
        bool lists = ask_in_list(kListingVerbs, w);
        bool handed = !ask_in_list(kValueVerbs, w);
        // "Compute and list the partitions of 8": verbs joined on one object
        // share it, and one that lists asks for the things themselves.
        size_t k = i + 1;
        while ((r.is(k, "and") || r.is(k, "then")) && r.among(k + 1, kObjectVerbs)) {
            lists = lists || r.among(k + 1, kListingVerbs);
            handed = handed || !r.among(k + 1, kValueVerbs);
            k += 2;
        }
        read_object(r, k, role, false);
        role.handed = handed;
        // "List the sum of the divisors", "list the truth table": one thing named, which the verb
        // lists whole; only things named in the plural, or each of them, are listed one by one. A
        // number after the noun may count them ("the first 10 Fibonacci numbers").
        bool each = false;
        for (size_t j = k; j < role.noun.first; ++j) each = each || r.is(j, "every") || r.is(j, "each") || r.is(j, "all");
        const bool plural = role.noun.empty() || r.t[role.noun.last - 1].text.back() == 's' ||
                            r.is(role.noun.last, "are") || r.value(role.noun.last);
        role.listing = role.listing || (lists && (plural || each));
        return;
    }
    if (ask_in_list(kPerformingVerbs, w)) return;
    if (ask_in_list(kActionVerbs, w)) {
        role.written_anew = ask_in_list(kRewriteVerbs, w);
        // "Express 649/200 as a continued fraction", "Encode the tree ... as a Prüfer code": the given
        // written as the noun after "as".
        if (written_as(r, i + 1, role)) return;
        // "Convert ...", "Encrypt ...", "Factor ...": an action on what is given, no asked noun.
        if (role.written_anew) role.form = AskedForm::Rewrite;
        // "Solve x^2 ≡ 10 (mod 13)": every solution.
        if (w == "solve") role.form = AskedForm::Solve;
        return;
    }
    if (w == "is" || w == "are" || w == "was") return read_being(r, i + 1, role);
    if (w == "does" || w == "do" || w == "did") {
        for (size_t k = i + 1; !r.sentence_end(k); ++k)
            if (r.among(k, kHavingVerbs)) {
                role.form = AskedForm::Having;
                role.noun = noun_at(r, k + 1);
                if (role.noun.empty()) role.form = AskedForm::YesNo;
                return;
            }
        role.form = AskedForm::YesNo;
        return;
    }
    if (w == "can" || w == "could") {
        for (size_t k = i + 1; !r.sentence_end(k); ++k)
            if (r.is(k, "be")) {
                role.form = AskedForm::Being;
                // "can 21 be written as a sum of two squares"
                size_t at = k + 1;
                if (r.word(at) && r.is(at + 1, "as")) at += 2;
                role.noun = noun_at(r, at);
                if (role.noun.empty()) role.form = AskedForm::YesNo;
                return;
            }
        role.form = AskedForm::YesNo;
        return;
    }
    if (w == "has" || w == "have") {
        // "Has the graph 1-2, 2-3, 3-4 a cycle?": a having verb that opens the question puts its
        // subject first; what it asks whether the subject has opens with the last article. With no
        // article ("Has anyone got the gcd of 12 and 18?") what is had is not known.
        size_t from = 0;
        for (size_t k = i + 1; !r.sentence_end(k); ++k)
            if (r.word(k) && (r.t[k].raw == "a" || r.t[k].raw == "an")) from = k;
        role.form = from ? AskedForm::Having : AskedForm::YesNo;
        if (!from) return;
        role.noun = noun_at(r, from);
        if (role.noun.empty()) role.form = AskedForm::YesNo;
        return;
    }
    // "The graph [[1, 2], [2, 3]] is connected?", "6x + 9y = 4 has integer
    // solutions?": a statement asked with its mark, no word asking, is the
    // yes or no of "is ...?" and "does ... have ...?".
    if (ask_statement_asked(r.t, i, r.end)) return read_statement(r, i, role);
    // "sqrt(61) as a continued fraction", "The square root of 61 as a continued fraction".
    if (written_as(r, i, role)) return;
    // A noun phrase alone: "Number of bridges of ...", "Cut edges of ...", "the index of 144 ...".
    AskedNoun noun = noun_at(r, i);
    if (a_list_of(r, noun)) {
        read_object(r, i, role, false);
        if (role.form == AskedForm::Object) role.form = AskedForm::Named;
        return;
    }
    if (noun.empty()) return;
    const size_t after = noun.last;
    const bool alone = noun.words.size() == 1 && (r.sentence_end(after) || r.value(after));
    // "BFS from 2 in ...", "DFS starting at 1 on ...": a noun phrase and where it starts or runs.
    const bool placed = r.is(after, "from") || r.is(after, "on") || r.is(after, "starting") || r.is(after, "at");
    if (alone || placed || r.is(after, "of") || r.is(after, "in") || r.is(after, "for")) {
        read_object(r, i, role, false);
        if (role.form == AskedForm::Object) role.form = AskedForm::Named;
    }
}

}  // namespace

// A word that may say what a value is ("prime", "bipartite"): no word of grammar, asking or ordering.
bool ask_terse_predicate_word(const QuestionToken& x) {
    const std::string w = ask_without_apostrophes(x.text);
    return !(ask_in_list(PHRASE_END_WORDS, w) || ask_in_list(kNounEnds, w) || ask_in_list(QUESTION_VERBS, w) ||
             ask_in_list(kObjectVerbs, w) || ask_in_list(kActionVerbs, w) || ask_in_list(kCopulas, w) ||
             ask_in_list(kHavingVerbs, w) || ask_in_list(kOrdinalWords, w) || ask_is_stop_word(w));
}

std::optional<size_t> ask_terse_predicate(const QuestionTokens& t, size_t start, size_t end) {
    // "97 prime or not?": the alternative left open before the mark closes the yes or no, as after "is 97 prime".
    size_t mark = end;
    if (mark + 2 < t.size() && t[mark].kind == TokenKind::WordToken && t[mark].text == "or" &&
        t[mark + 1].kind == TokenKind::WordToken && t[mark + 1].text == "not") {
        mark += 2;
        // "97 prime or not prime?": the words before "or" said again after "not" leave the same choice.
        size_t again = 0;
        while (mark + again < t.size() && again < 3 && t[mark + again].kind == TokenKind::WordToken) ++again;
        bool same = again > 0 && end >= start + again;
        for (size_t j = 0; j < again && same; ++j) same = t[end - again + j].kind == TokenKind::WordToken && t[end - again + j].text == t[mark + j].text;
        if (same) mark += again;
    }
    if (mark >= t.size() || t[mark].kind != TokenKind::PunctToken || t[mark].raw != "?") return std::nullopt;
    const std::optional<size_t> notation = notation_end(t, start, end);
    if (!notation || *notation >= end) return std::nullopt;
    size_t p = *notation;
    // "97 is prime?": the statement asked with its mark.
    if ((t[p].text == "is" || t[p].text == "are") && t[p].kind == TokenKind::WordToken && p + 1 < end) ++p;
    const bool article = t[p].text == "a" || t[p].text == "an";
    size_t words = 0;
    for (size_t k = p + (article ? 1 : 0); k < end; ++k, ++words) {
        const QuestionToken& x = t[k];
        // "221 prime or composite?": a choice between two predicates asks the yes or no of either; "or"
        // (with the article the other may take) joins them.
        // "97 prime or not prime?": the other is the first denied.
        if (words > 0 && x.kind == TokenKind::WordToken && x.text == "or" && k + 1 < end) {
            if (k + 2 < end && t[k + 1].kind == TokenKind::WordToken && t[k + 1].text == "not") ++k;
            if (k + 2 < end && (t[k + 1].text == "a" || t[k + 1].text == "an")) ++k;
            continue;
        }
        if (x.kind != TokenKind::WordToken || !x.space_before || !ask_terse_predicate_word(x)) return std::nullopt;
        const std::string w = ask_without_apostrophes(x.text);
        // Without an article a capital or a plural names what the notation is
        // ("F(44) Fibonacci", "D(15) derangements"), not what it is said to be.
        if (!article && ((x.raw[0] >= 'A' && x.raw[0] <= 'Z') || (w.size() > 2 && w.back() == 's' && ask_fold_word(w) != w)))
            return std::nullopt;
    }
    if (words == 0) return std::nullopt;
    return p;
}

std::optional<size_t> ask_predicate_first(const QuestionTokens& t, size_t start, size_t end) {
    if (end > t.size() || start >= end) return std::nullopt;
    // Nothing after the notation but the sentence's own mark.
    if (end < t.size() && !(end + 1 == t.size() && t[end].kind == TokenKind::PunctToken && (t[end].raw == "?" || t[end].raw == ".")))
        return std::nullopt;
    size_t mark = start;
    while (mark < end && t[mark].kind == TokenKind::WordToken) {
        const QuestionToken& x = t[mark];
        const std::string w = ask_without_apostrophes(x.text);
        // As after the notation: a capital or a plural names a thing, no predicate ("Fibonacci? 233").
        if (!ask_terse_predicate_word(x) || (x.raw[0] >= 'A' && x.raw[0] <= 'Z' && mark > start) ||
            (w.size() > 2 && w.back() == 's' && ask_fold_word(w) != w))
            return std::nullopt;
        ++mark;
    }
    if (mark == start || mark - start > 3 || mark + 1 >= end) return std::nullopt;
    if (t[mark].kind != TokenKind::PunctToken || t[mark].raw != "?") return std::nullopt;
    const std::optional<size_t> notation = notation_end(t, mark + 1, end);
    if (!notation || *notation != end) return std::nullopt;
    return mark;
}

size_t ask_terse_notation_end(const QuestionTokens& t, size_t predicate) {
    const bool copula = predicate > 0 && t[predicate - 1].kind == TokenKind::WordToken &&
                        (t[predicate - 1].text == "is" || t[predicate - 1].text == "are");
    return copula ? predicate - 1 : predicate;
}

QuestionRole ask_question_role(const QuestionTokens& tokens) {
    QuestionRole role = ask_question_form(tokens);
    role.opposites = ask_opposites_in(tokens);
    role.bases = ask_named_bases(tokens);
    // "What is 255 in binary?" asks for the number written anew.
    // "What is the decimal number 255 in hexadecimal?": the noun only names the
    // given's base; the number is asked written in the other.
    bool base_noun = false;
    if (role.form == AskedForm::Object && !role.noun.empty())
        for (const NamedBase& b : role.bases)
            base_noun = base_noun || (b.word && b.side != BaseSide::Result && b.first >= role.noun.first && b.first < role.noun.last);
    if (role.form == AskedForm::None || (role.form == AskedForm::Object && (role.noun.empty() || base_noun)))
        for (const NamedBase& b : role.bases)
            if (b.side == BaseSide::Result || (b.first > 0 && tokens[b.first - 1].text == "in")) {
                role.form = AskedForm::Rewrite;
                role.written_anew = true;
            }
    return role;
}

namespace {

QuestionRole question_form_of(const QuestionTokens& tokens);

// Every reading of a question, and each capability read against it, asks its form again.
thread_local AskTokensMemo<QuestionRole> t_question_forms;

}  // namespace

bool ask_comma_closes_a_value(const QuestionTokens& t, size_t comma) {
    if (comma == 0 || comma + 2 >= t.size() || t[comma].kind != TokenKind::PunctToken || t[comma].raw != ",") return false;
    const QuestionToken& value = t[comma - 1];
    if (value.kind != TokenKind::NumberToken && value.kind != TokenKind::ListToken) return false;
    const QuestionToken& verb = t[comma + 1];
    const QuestionToken& pronoun = t[comma + 2];
    return verb.kind == TokenKind::WordToken && (verb.text == "is" || verb.text == "are" || verb.text == "does" || verb.text == "can") &&
           pronoun.kind == TokenKind::WordToken && (pronoun.text == "it" || pronoun.text == "this" || pronoun.text == "they");
}

QuestionRole ask_question_form(const QuestionTokens& tokens) {
    return t_question_forms.get(tokens, [&] { return question_form_of(tokens); });
}

namespace {

bool word_at(const QuestionTokens& t, size_t k, std::string_view w) { return k < t.size() && t[k].kind == TokenKind::WordToken && t[k].text == w; }

// Words that open the clause setting a value ("Let n = 7", "Given n = 7"): no thing of their own.
constexpr std::array<std::string_view, 8> kSettingWords = {"let", "set", "given", "take", "suppose", "assume", "with", "for"};

QuestionRole question_form_of(const QuestionTokens& tokens) {
    QuestionRole role;
    const size_t start = ask_harmless_opening(tokens, 0, tokens.size());
    // "prime? 561": the predicate asked first is said of the notation after its mark, as "561 prime?" asks;
    // its mark ends no sentence.
    size_t whole = tokens.size();
    if (whole > start && tokens[whole - 1].kind == TokenKind::PunctToken && (tokens[whole - 1].raw == "?" || tokens[whole - 1].raw == "."))
        --whole;
    if (const std::optional<size_t> mark = ask_predicate_first(tokens, start, whole)) {
        role.form = AskedForm::Being;
        role.noun = noun_at(RoleReader{tokens, *mark}, start);
        const size_t notation = *mark + 1;
        if (notation + 1 == whole && tokens[notation].kind == TokenKind::NumberToken) role.subject_number = notation;
        if (tokens[notation].kind == TokenKind::WordToken) role.computed_subject = std::make_pair(notation, whole);
        if (role.noun.empty()) role.form = AskedForm::YesNo;
        return role;
    }
    // The sentence that asks: the first one that holds a question word or
    // mark, else the last.
    size_t from = start, end = tokens.size();
    for (size_t s = start; s < tokens.size();) {
        size_t e = s;
        // A factorial's "!" ends no sentence ("For which n is n! = 120?").
        while (e < tokens.size() && !(tokens[e].kind == TokenKind::PunctToken &&
                                      (tokens[e].raw == "." || tokens[e].raw == "?" || tokens[e].raw == ";" ||
                                       (tokens[e].raw == "!" && !ask_factorial_at(tokens, e)))))
            ++e;
        from = s, end = e;
        if (e < tokens.size() && tokens[e].raw == "?") break;
        s = e + 1;
        if (s >= tokens.size()) break;
        // A sentence that states data ("A graph has 5 vertices.", "The graph
        // [[1, 2], [2, 3]].") before the question, which a question word or
        // mark opens or closes ("Is it connected?").
        bool asks = false;
        for (size_t k = s; k < tokens.size() && !asks; ++k)
            asks = (tokens[k].kind == TokenKind::WordToken && ask_in_list(QUESTION_VERBS, tokens[k].text) &&
                    !ask_relative_which(tokens, k)) ||
                   (tokens[k].kind == TokenKind::PunctToken && tokens[k].raw == "?");
        if (!asks) break;
    }
    // "The graph [[1, 2], [2, 3]]: is it connected?": a clause that gives,
    // then after a colon the one that asks; so after a comma that closes a
    // value set ("n = 5, is it prime?").
    bool set = false;
    for (size_t c = from; c + 1 < end; ++c) {
        if (tokens[c].kind == TokenKind::WordToken && ask_in_list(QUESTION_VERBS, tokens[c].text)) break;
        set = set || (tokens[c].kind == TokenKind::PunctToken && tokens[c].raw == "=");
        static constexpr std::array<std::string_view, 10> kAsking = {"is", "are", "does", "do", "can", "could", "has", "have", "was", "will"};
        const bool value_given = c > from && c + 2 < end && ask_comma_closes_a_value(tokens, c);
        const QuestionToken& next = tokens[c + 1];
        // "Using the Euclidean algorithm, find ...": a clause of the method, before a verb that asks, asks nothing itself.
        static constexpr std::array<std::string_view, 5> kMethodOpenings = {"using", "via", "by", "applying", "employing"};
        const bool asked_after = tokens[c].raw == "," && c > from && next.kind == TokenKind::WordToken &&
                                 ask_in_list(QUESTION_VERBS, next.text) && tokens[from].kind == TokenKind::WordToken &&
                                 ask_in_list(kMethodOpenings, tokens[from].text);
        if (tokens[c].kind != TokenKind::PunctToken ||
            !(tokens[c].raw == ":" || (tokens[c].raw == "," && (set || value_given || asked_after))))
            continue;
        const bool asks = next.kind == TokenKind::WordToken && (ask_in_list(QUESTION_VERBS, next.text) || ask_in_list(kAsking, next.text));
        if (asks) from = c + 1;
        // A comma between values set ("p = 23, g = 5, is ...") goes on to the next.
        if (asks || tokens[c].raw == ":") break;
    }
    // "Is it true that 91 is prime?": the clause after "that" is what is asked, as "check whether" opens it.
    if (from + 4 < end && word_at(tokens, from, "is") && word_at(tokens, from + 1, "it") &&
        (word_at(tokens, from + 2, "true") || word_at(tokens, from + 2, "correct") || word_at(tokens, from + 2, "right")) &&
        word_at(tokens, from + 3, "that"))
        from += 3;
    // "Is 57 prime, yes or no?", "it is prime yes?": the answers offered at the close are no words of the thing asked.
    if (const size_t choice = ask_closing_answer_choice(tokens, from, end); choice > 0 && end - choice > from + 1) end -= choice;
    // Thanks closing the sentence that asks ("is this a tree: 1-2, 2-3 thanks") is no word of the thing asked either.
    if (const size_t closing = ask_harmless_closing(tokens, from, end); closing > 0 && end - closing > from + 1) end -= closing;
    const RoleReader r{tokens, end};
    // "phi(36) prime?", "97 prime?": asked of the notation's value, as "is ... prime?".
    if (const std::optional<size_t> predicate = ask_terse_predicate(tokens, from, end)) {
        role.form = AskedForm::Being;
        role.noun = noun_at(r, *predicate);
        const size_t notation = ask_terse_notation_end(tokens, *predicate);
        if (notation == from + 1 && tokens[from].kind == TokenKind::NumberToken) role.subject_number = from;
        if (tokens[from].kind == TokenKind::WordToken) role.computed_subject = std::make_pair(from, notation);
        if (role.noun.empty()) role.form = AskedForm::YesNo;
        return role;
    }
    // "n=561; prime?", "561. Prime?": a lone word asked of the value the clause before sets asks
    // whether that value is it, as "561 prime?" does.
    const auto plural = [](const QuestionToken& x) {
        const std::string w = ask_without_apostrophes(x.text);
        return w.size() > 2 && w.back() == 's' && ask_fold_word(w) != w;
    };
    // The same lone word closing the question with no mark ("n=561; prime") is asked the same: the
    // mark only closes it, and the clause before stays the one that gives.
    size_t lone = from;
    bool closes = from > start && end == from + 1 && end < tokens.size() && tokens[end].raw == "?";
    if (!closes && end + 1 < tokens.size() && (tokens[end].raw == ";" || tokens[end].raw == ".")) {
        const size_t after = end + 2;
        closes = after == tokens.size() ||
                 (after + 1 == tokens.size() && (tokens[after].raw == "." || tokens[after].raw == "!"));
        if (closes) lone = end + 1;
    }
    // "n=7: prime?", "n=7, prime": a colon or comma right after the value set closes its clause as
    // ";" does, and the lone word after it is asked of that value the same.
    if (!closes && end >= from + 4 && end - 2 > start && tokens[end - 3].kind == TokenKind::NumberToken &&
        (tokens[end - 2].raw == ":" || tokens[end - 2].raw == ",") &&
        (end == tokens.size() || tokens[end].raw == "?" || tokens[end].raw == ".")) {
        closes = end == tokens.size() || end + 1 == tokens.size() ||
                 (end + 2 == tokens.size() && (tokens[end + 1].raw == "." || tokens[end + 1].raw == "!"));
        if (closes) lone = end - 1;
    }
    if (closes && tokens[lone].kind == TokenKind::WordToken && ask_terse_predicate_word(tokens[lone]) && !plural(tokens[lone])) {
        size_t numbers = 0, number = 0;
        for (size_t k = lone; k-- > start && numbers < 2;) {
            if (tokens[k].kind == TokenKind::NumberToken) ++numbers, number = k;
            else if (tokens[k].kind == TokenKind::WordToken && k + 1 < lone && tokens[k + 1].raw != "=" &&
                     !(ask_in_list(kSettingWords, tokens[k].text) && k + 2 < lone && tokens[k + 2].raw == "="))
                numbers = 2;
        }
        if (numbers == 1) {
            role.form = AskedForm::Being;
            role.noun = noun_at(RoleReader{tokens, lone + 1}, lone);
            role.subject_number = number;
            role.lone_predicate = true;
            if (!role.noun.empty()) return role;
            role = QuestionRole{};
        }
    }
    read_form(r, from, role);
    return role;
}

}  // namespace

bool ask_is_action_verb(std::string_view word) { return ask_in_list(kActionVerbs, word); }
bool ask_is_performing_verb(std::string_view word) { return ask_in_list(kPerformingVerbs, word); }

std::optional<size_t> ask_asking_verb(const QuestionTokens& tokens, const QuestionRole& role) {
    if (role.form == AskedForm::None || !role.asked_at || *role.asked_at >= tokens.size()) return std::nullopt;
    const QuestionToken& t = tokens[*role.asked_at];
    const std::string w = ask_without_apostrophes(t.text);
    if (t.kind != TokenKind::WordToken || !ask_is_request_verb(w)) return std::nullopt;
    // A verb of checking asks the yes or no of a statement ("Verify p(12)" states none).
    const bool yes_no = role.form == AskedForm::YesNo || role.form == AskedForm::Being || role.form == AskedForm::Having;
    if (ask_in_list(kCheckVerbs, w) && !ask_in_list(kObjectVerbs, w) && !yes_no) return std::nullopt;
    return role.asked_at;
}

}  // namespace wy
