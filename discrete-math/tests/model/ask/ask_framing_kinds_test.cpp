// Kinds of framing that say something only of the asker or the exchange, each
// with words of its own: a person named with a title and what they set, an
// apology or an aside about typing (typed wrong too), the asker's background
// and a request for patience, a part the asker declares irrelevant, the
// exchange presenting the question (an idiom too: "here goes"), a label naming
// the capability, a reassurance whose condition is only on answering, the
// asker's activity, who the question comes from, and a remark on the wording. Each
// keeps the question's reading and is named in "left_aside" as typed; the
// same shapes holding a number or a word of the model ("Zero aside", a label of
// another capability) never keep the bare answer.
//
// The walks put each kind around a seeded sample of the documented questions;
// WY_ASK_CONTEXT_ALL=1 tries every answered documented question.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "ask/ask.hpp"
#include "model/dm_model.hpp"
#include "answer.hpp"
#include "documented_answers.hpp"
#include "property.hpp"
#include "worded.hpp"

namespace wy::dm {
namespace {

using testing::Draws;
using testing::same_values;
using testing::text_at;
using testing::solved;
using testing::same_reading;
using testing::left_aside;

constexpr uint64_t kSeed = 50;
constexpr size_t kSample = 200;

bool names(const std::vector<std::string>& aside, const std::string& text) {
    return std::find(aside.begin(), aside.end(), text) != aside.end();
}

std::string first(const std::vector<std::string>& v) { return v.empty() ? std::string() : v.front(); }

std::string final_mark(const std::string& q) {
    const char last = q.empty() ? ' ' : q.back();
    return last == '.' || last == '?' || last == '!' ? "" : ".";
}

// Each kind around one question: the reading of the bare question, and the
// part named as left aside exactly as typed.
TEST(AskFramingKinds, EachKindKeepsTheReadingAndIsNamed) {
    const struct {
        const char* framed;
        const char* bare;
        const char* aside;
    } cases[] = {
        // a title's full stop is no sentence end; the person and what they set
        {"Mrs. Okafor gave us this: is 221 a prime?", "Is 221 a prime?", "Mrs. Okafor gave us this"},
        {"Is 221 a prime? (e.g. for my revision notes)", "Is 221 a prime?", "(e.g. for my revision notes)"},
        {"Dr. Euler's problem set: Convert 255 into hex.", "Convert 255 into hex.", "Dr. Euler's problem set"},
        {"From St. Anne's maths club: is 221 a prime?", "Is 221 a prime?", "From St. Anne's maths club"},
        {"Convert 255 into hex. (Prof. Moreau's quiz)", "Convert 255 into hex.", "(Prof. Moreau's quiz)"},
        {"Cheers, Dr. Is 221 a prime?", "Is 221 a prime?", "Cheers, Dr."},  // the question opens after the title
        // an apology or an aside about typing, in brackets, after the question or
        // before its mark, a word of it typed wrong
        {"Is 221 a prime? (srry, typing on my tablet)", "Is 221 a prime?", "(srry, typing on my tablet)"},
        {"Is 221 a prime (apologys, first post)?", "Is 221 a prime?", "(apologys, first post)"},
        {"Convert 255 into hex. Sorry for the typoes.", "Convert 255 into hex.", "Sorry for the typoes."},
        // the asker's background and a request for patience
        {"I did history at uni, so bear with me: is 221 a prime?", "Is 221 a prime?",
         "I did history at uni, so bear with me"},
        {"My background is in nursing, be gentle. Convert 255 into hex.", "Convert 255 into hex.",
         "My background is in nursing, be gentle."},
        {"My cousin is named Dr. Fermat. Is 221 a prime?", "Is 221 a prime?", "My cousin is named Dr. Fermat."},
        // a part declared irrelevant
        {"My cat has nothing to do with this, but is 221 a prime?", "Is 221 a prime?",
         "My cat has nothing to do with this"},
        {"Totally unrelated, but convert 255 into hex.", "Convert 255 into hex.", "Totally unrelated"},
        {"Pleasantries aside, is 221 a prime?", "Is 221 a prime?", "Pleasantries aside"},
        // the exchange presenting the question
        {"A new one for you: is 221 a prime?", "Is 221 a prime?", "A new one for you"},
        {"Final question. Convert 255 into hex.", "Convert 255 into hex.", "Final question."},
        {"Bonus puzzle - is 221 a prime?", "Is 221 a prime?", "Bonus puzzle"},
        {"Last one, I promise: convert 255 into hex.", "Convert 255 into hex.", "Last one, I promise"},
        {"First question: convert 255 into hex.", "Convert 255 into hex.", "First question"},
        // a label of the capability's own words, typed wrong too
        {"Primality: is 221 a prime?", "Is 221 a prime?", "Primality"},
        {"Totinet: phi(36)", "phi(36)", "Totinet"},
        {"Anagrams: How many anagrams of BANANA are there?", "How many anagrams of BANANA are there?", "Anagrams"},
        // a label whose word in capitals is the model's own, not data
        {"RSA encryption: Encrypt 65 with RSA, e = 17, n = 3233.", "Encrypt 65 with RSA, e = 17, n = 3233.",
         "RSA encryption"},
        {"SOP: Find the minimal sum of products of (p & q) | (~p & q) | (p & ~q).",
         "Find the minimal sum of products of (p & q) | (~p & q) | (p & ~q).", "SOP"},
        // the capability's whole name, though it holds the words of another result
        {"Eulerian circuits and paths: Does the graph with edges 1-2, 2-3, 3-4 have an Eulerian path?",
         "Does the graph with edges 1-2, 2-3, 3-4 have an Eulerian path?", "Eulerian circuits and paths"},
        // a reassurance whose "no" and "if not" negate nothing of the question
        {"Is 221 a prime? No hurry if not.", "Is 221 a prime?", "No hurry if not."},
        {"No worries if you're swamped. Convert 255 into hex.", "Convert 255 into hex.", "No worries if you're swamped."},
        {"Is 221 a prime? No problem if it takes ages.", "Is 221 a prime?", "No problem if it takes ages."},
        // the idiom of handing the question over
        {"Okay, here it is: is 221 a prime?", "Is 221 a prime?", "Okay, here it is"},
        {"Here goes: convert 255 into hex.", "Convert 255 into hex.", "Here goes"},
        // the asker's activity owned by the asker, "part of" it included
        {"As part of our revision group, is 221 a prime?", "Is 221 a prime?", "As part of our revision group"},
        {"Part of my homework: convert 255 into hex.", "Convert 255 into hex.", "Part of my homework"},
        // who the question comes from, in everyday words
        {"A question from a grumpy goat: is 221 a prime?", "Is 221 a prime?", "A question from a grumpy goat"},
        {"Puzzle from a retired plumber: convert 255 into hex.", "Convert 255 into hex.", "Puzzle from a retired plumber"},
        // a remark on the wording or language of the question itself
        {"Is 221 a prime? Sorry if it's awkwardly worded.", "Is 221 a prime?", "Sorry if it's awkwardly worded."},
        {"Excuse the clumsy phrasing. Convert 255 into hex.", "Convert 255 into hex.", "Excuse the clumsy phrasing."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.framed);
        const JsonValue bare = ask_question(dm_model(), c.bare);
        ASSERT_TRUE(solved(bare)) << text_at(bare, "message");
        const JsonValue framed = ask_question(dm_model(), c.framed);
        EXPECT_TRUE(same_reading(framed, bare)) << text_at(framed, "capability") << " " << text_at(framed, "inputs")
                                                << ": " << text_at(framed, "message");
        EXPECT_TRUE(names(left_aside(framed), c.aside)) << "left aside: " << first(left_aside(framed));
    }
}

// The same shapes holding what acts: a number or a word of the model set
// aside, a label of another capability, a presenting word after the question,
// an apology that also restricts. Each asks, naming the part.
TEST(AskFramingKinds, TheSameShapesThatActStay) {
    const struct {
        const char* question;
        const char* named;
    } cases[] = {
        {"Seven aside, how many primes are there up to 50?", "Seven aside"},
        {"Odd ones aside, how many primes are there up to 50?", "Odd ones aside"},
        {"Derangements: C(9, 4)", "Derangements"},
        {"Totient: 9 choose 4", "Totient"},
        {"Divisor sum: tau(60)", "Divisor sum"},  // the capability's name, but another of its results
        {"Proper divisors: sigma(60)", "Proper divisors"},
        // a result of the capability other than the one its question asks
        {"Eulerian circuits: Does the graph with edges 1-2, 2-3, 3-4 have an Eulerian path?", "Eulerian circuits"},
        {"Eulerian paths: Does the graph with edges 1-2, 2-3, 3-1 have an Eulerian circuit?", "Eulerian paths"},
        {"RSA decryption: Encrypt 65 with RSA, e = 17, n = 3233.", "RSA decryption"},
        {"CNF: Find the minimal sum of products of (p & q) | (~p & q) | (p & ~q).", "CNF"},
        // Words of a keyword ("order does not matter") that are not one of its phrases.
        {"Order matters: how many ways to choose 4 of 10 people?", "Order matters"},
        {"Is 221 a prime? Next one.", "Next one."},
        {"Is 221 a prime? (sorry, twins only)", "(sorry, twins only)"},
        {"Is 221 a prime? (soryy, revrsed)", "(soryy, revrsed)"},  // an apology typed wrong beside a step typed wrong
        {"How many primes are there up to 50? (sry, primse only)", "(sry, primse only)"},
        {"Jokes aside, how many primes are there up to 50, duplicates aside?", "duplicates aside"},
        {"Rounding aside, what is phi(36)?", "Rounding aside"},
        {"Dr. Gauss says to halve it. Is 221 a prime?", "Dr. Gauss says to halve it."},
        // a reassurance whose condition holds a value, a step or a word of the model
        {"Is 221 a prime? No worries if you skip 3.", "the word 'No'"},
        {"Is 221 a prime? No problem if reversed.", "No problem if reversed."},
        {"Is 221 a prime? No repeats if not.", "No repeats if not."},
        // a presenting idiom that also says what is done, a share of the answer, a source that acts
        {"Here it is reversed: convert 255 into hex.", "Here it is reversed"},
        {"As part of the answer, halve it. Is 221 a prime?", "As part of the answer, halve it."},
        {"A question from a halving step: is 221 a prime?", "A question from a halving step"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const JsonValue r = ask_question(dm_model(), c.question);
        EXPECT_EQ(text_at(r, "outcome"), "NEEDS_INPUT");
        EXPECT_NE(text_at(r, "message").find(c.named), std::string::npos) << text_at(r, "message");
    }
}

// Framings of each kind, in words of their own.
struct Kinds {
    std::vector<const char*> titled = {"Mr. Dlamini set this:", "Ms. Ito's worksheet:", "Prof. Varga asked us:",
                                       "Dr. Quinn's homework:", "From Mrs. Haddad's class:", "Mx. Rowe gave us this:"};
    std::vector<const char*> apology = {"(sry, on my tablet)", "(soz, typing one-handed)", "(apologies, first time here)",
                                        "(sorry for the typoes)", "(sorrry, new here)", "(apols, on my phone)"};
    std::vector<const char*> background = {"I studied economics, so be patient with me:", "My major is dance, go easy:",
                                           "Art student here, bear with me:", "I work in accounting, so be gentle:",
                                           "My tutor is called Dr. Hilbert:", "I'm a philosophy grad, be kind:"};
    std::vector<const char*> irrelevant = {"Jokes aside,", "The weather has nothing to do with this, but",
                                           "Unrelated, but", "That aside,", "Totally unrelated, but",
                                           "My dog has nothing to do with it, but"};
    std::vector<const char*> presenting = {"Another one:", "Next question:", "One more for you:", "Last one:",
                                           "Here's a quick one:", "A new problem for you:"};
    std::vector<const char*> reassurance = {"No hurry if not.", "No worries if you can't.", "No stress if it takes ages.",
                                            "No problem if not.", "No rush if you're busy.", "No pressure if you can't."};
    std::vector<const char*> idiom = {"Okay, here it is:", "Well, here we go:", "So here goes:", "Here it comes:",
                                      "Alright then, here you go:", "Here goes:"};
    std::vector<const char*> activity = {"As part of my revision,", "For our homework club,", "During my lunch break,",
                                         "As part of our study group,", "For my own curiosity,", "While on my commute,"};
    std::vector<const char*> sender = {"A question from a retired plumber:", "Puzzle from a grumpy neighbour:",
                                       "A problem from a bored accountant:", "Question from a keen gardener:",
                                       "A quick one from a night owl:", "A puzzle from a sleepy toddler:"};
    std::vector<const char*> wording = {"Sorry if the wording is awkward.", "Apologies for the clumsy phrasing.",
                                        "Excuse my grammar.", "Forgive my spelling.", "Sorry if this is poorly worded.",
                                        "Pardon my English."};
    std::vector<const char*> contraction = {"I'll check it later.", "I'd appreciate it.", "I've been stuck for ages.",
                                            "I'm revising tonight.", "We'll compare notes tomorrow.", "I'd be thankful."};
    std::vector<const char*> level = {"(I'm a first-year undergrad)", "I'm in grade 9.", "(I'm in my third year)",
                                      "I'm a year 10 student.", "I'm in year 11.", "(third-year student here)"};
    std::vector<const char*> where = {"My tutor said it's on the test.", "Our teacher says this will be in the quiz.",
                                      "My professor said it might be on the exam.",
                                      "Our lecturer mentioned it's on the final.", "My teacher says this is in the test.",
                                      "My coach said this came up in a quiz."};

    static const char* pick(Draws& d, const std::vector<const char*>& from) {
        return from[static_cast<size_t>(d.integer(0, static_cast<int64_t>(from.size()) - 1))];
    }
};

using Answered = testing::DocumentedAnswer;
const std::vector<Answered>& answered() { return testing::documented_answers(); }

std::vector<size_t> sample(Draws& d) {
    std::vector<size_t> chosen(answered().size());
    for (size_t i = 0; i < chosen.size(); ++i) chosen[i] = i;
    const char* all = std::getenv("WY_ASK_CONTEXT_ALL");
    if (all && std::string_view(all) == "1") return chosen;
    std::shuffle(chosen.begin(), chosen.end(), d.engine());
    chosen.resize(std::min(kSample, chosen.size()));
    return chosen;
}

// "..., but how many": a plain first word lower-cased after ", but".
std::string after_but(const std::string& q) {
    const size_t end = q.find(' ');
    const std::string w = q.substr(0, end);
    const bool plain = end != std::string::npos && w.size() > 1 &&
                       std::all_of(w.begin(), w.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }) &&
                       std::all_of(w.begin() + 1, w.end(), [](char c) { return std::islower(static_cast<unsigned char>(c)); });
    std::string out = q;
    if (plain) out[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(out[0])));
    return out;
}

// The framing's text as the reply names it: without the colon, comma or "but"
// that only join it to the question.
std::string named_text(std::string framing) {
    for (const std::string end : {", but", " but", ":", ","})
        if (framing.size() > end.size() && framing.ends_with(end)) {
            framing.resize(framing.size() - end.size());
            break;
        }
    return framing;
}

struct Walk {
    size_t tried = 0, kept = 0;
    std::vector<std::string> wrong, lost, unnamed;

    void report(const char* kind) const {
        std::cout << kind << ": " << tried << " questions framed, " << kept << " kept their reading\n";
        for (size_t i = 0; i < lost.size() && i < 3; ++i) std::cout << "    " << lost[i] << "\n";
        EXPECT_TRUE(wrong.empty()) << kind << ": " << wrong.size() << " answered otherwise, the first: " << first(wrong);
        EXPECT_TRUE(unnamed.empty()) << kind << ": " << unnamed.size() << " not named as left aside, the first: "
                                     << first(unnamed);
        EXPECT_GE(kept * 10, tried * 9) << kind << ": " << lost.size() << " lost, the first: " << first(lost);
    }
};

// Every kind before, after or inside a documented question keeps its reading
// and names the framing as typed.
TEST(AskFramingKinds, EachKindAroundADocumentedQuestionKeepsItsReading) {
    const Kinds kinds;
    const struct {
        const char* kind;
        const std::vector<const char*>* framings;
        int place;  // 0 before, 1 after, 2 after ", but"-style framings
    } walks[] = {
        {"a person named with a title", &kinds.titled, 0},
        {"an apology about typing", &kinds.apology, 1},
        {"the asker's background", &kinds.background, 0},
        {"a part declared irrelevant", &kinds.irrelevant, 2},
        {"the exchange presenting the question", &kinds.presenting, 0},
        {"a reassurance with a condition on answering", &kinds.reassurance, 1},
        {"an idiom handing the question over", &kinds.idiom, 0},
        {"the asker's activity", &kinds.activity, 0},
        {"who the question comes from", &kinds.sender, 0},
        {"a remark on the wording", &kinds.wording, 1},
        {"the asker as a contracted subject", &kinds.contraction, 1},
        {"the asker's year or level", &kinds.level, 1},
        {"where the asker's people say it appears", &kinds.where, 0},
    };
    uint64_t seed = kSeed;
    for (const auto& w : walks) {
        Draws d(seed++);
        Walk walk;
        for (size_t i : sample(d)) {
            const Answered& a = answered()[i];
            const std::string framing = Kinds::pick(d, *w.framings);
            std::string q;
            if (w.place == 1) q = a.question + final_mark(a.question) + " " + framing;
            else if (w.place == 2) q = framing + std::string(" ") + after_but(a.question);
            else q = framing + std::string(" ") + a.question;
            const JsonValue r = ask_question(dm_model(), q);
            ++walk.tried;
            if (same_reading(r, a.reply)) {
                ++walk.kept;
                if (!names(left_aside(r), named_text(framing))) walk.unnamed.push_back(q);
            } else if (solved(r)) {
                walk.wrong.push_back(q + "  ->  " + text_at(r, "capability") + " " + text_at(r, "inputs"));
            } else {
                walk.lost.push_back(q + "  ->  " + text_at(r, "message"));
            }
        }
        walk.report(w.kind);
    }
}

// The words of a capability's name, lower-cased.
std::vector<std::string> name_words(const std::string& name) {
    std::vector<std::string> out;
    std::string w;
    for (size_t i = 0; i <= name.size(); ++i) {
        const unsigned char c = i < name.size() ? static_cast<unsigned char>(name[i]) : ' ';
        if (std::isalpha(c)) w.push_back(static_cast<char>(std::tolower(c)));
        else if (!w.empty()) out.push_back(std::move(w)), w.clear();
    }
    return out;
}

// A documented question under its capability's name as a label keeps its
// reading and names the label; under the name of a capability of another
// topic that shares no word with its own, it never keeps the bare answer.
TEST(AskFramingKinds, ALabelKeepsTheReadingOnlyForTheCapabilityItNames) {
    const std::vector<Procedure>& procedures = dm_model().procedures;
    Draws d(kSeed + 10);
    Walk own;
    std::vector<std::string> kept_under_other;
    for (size_t i : sample(d)) {
        const Answered& a = answered()[i];
        const Procedure* p = nullptr;
        for (const Procedure& x : procedures)
            if (x.key == text_at(a.reply, "capability")) p = &x;
        ASSERT_NE(p, nullptr);
        // The name without its notation: "Combinations C(n, k)" is labelled "Combinations".
        std::string label = p->name.substr(0, p->name.find_first_of("(:"));
        while (!label.empty() && (label.back() == ' ' || std::isupper(static_cast<unsigned char>(label.back())))) label.pop_back();
        // A label is a few words: a name that lists its inputs ("RSA key from p, q and e") is none.
        if (label.empty() || !std::all_of(label.begin(), label.end(), [](char c) {
                return std::isalpha(static_cast<unsigned char>(c)) || c == ' ' || c == '-' || c == '\'';
            }))
            continue;
        const std::string q = label + ": " + a.question;
        const JsonValue r = ask_question(dm_model(), q);
        ++own.tried;
        const JsonValue* inputs = r.find("inputs");
        const JsonValue* documented = a.reply.find("inputs");
        if (same_reading(r, a.reply)) {
            ++own.kept;
            if (!left_aside(r).empty() && !names(left_aside(r), label)) own.unnamed.push_back(q);
        } else if (solved(r) && text_at(r, "capability") == text_at(a.reply, "capability") && inputs && documented &&
                   same_values(*inputs, *documented)) {
            // Read whole, the name's words may say which of its results is asked
            // ("Minimal sum of products: ..." the expression): the same reading.
            ++own.kept;
        } else if (solved(r)) {
            own.wrong.push_back(q + "  ->  " + text_at(r, "capability"));
        } else {
            own.lost.push_back(q + "  ->  " + text_at(r, "message"));
        }
        // Another topic's capability whose name shares no word with this one's texts.
        const Procedure& other = procedures[static_cast<size_t>(d.integer(0, static_cast<int64_t>(procedures.size()) - 1))];
        if (other.topic.substr(0, other.topic.find('/')) == p->topic.substr(0, p->topic.find('/'))) continue;
        std::string texts = p->name + " " + p->key + " " + p->topic + " " + a.question;
        for (const std::string& k : p->keywords) texts += " " + k;
        const std::vector<std::string> mine = name_words(texts);
        const std::vector<std::string> theirs = name_words(other.name);
        if (theirs.empty() || std::any_of(theirs.begin(), theirs.end(), [&](const std::string& w) {
                return w.size() < 3 || std::find(mine.begin(), mine.end(), w) != mine.end();
            }))
            continue;
        const std::string under_other = other.name.substr(0, other.name.find_first_of("(:")) + ": " + a.question;
        const JsonValue o = ask_question(dm_model(), under_other);
        if (solved(o) && same_reading(o, a.reply)) kept_under_other.push_back(under_other);
    }
    own.report("a label of the capability's own name");
    EXPECT_TRUE(kept_under_other.empty()) << kept_under_other.size()
                                          << " answered under another capability's label, the first: "
                                          << first(kept_under_other);
}

// An aside or a label that holds a number or a word of the model, around any
// documented question, never keeps the bare reading.
TEST(AskFramingKinds, AnAsideThatRestrictsNeverKeepsTheBareReading) {
    const char* const restricting[] = {"Zero aside,", "Evens aside,", "Duplicates aside,", "The first one aside,",
                                       "Multiples of three aside,", "Negatives aside,"};
    Draws d(kSeed + 11);
    std::vector<std::string> kept;
    for (size_t i : sample(d)) {
        const Answered& a = answered()[i];
        const std::string q = std::string(restricting[static_cast<size_t>(d.integer(0, std::size(restricting) - 1))]) +
                              " " + after_but(a.question);
        const JsonValue r = ask_question(dm_model(), q);
        if (solved(r) && same_reading(r, a.reply)) kept.push_back(q);
    }
    EXPECT_TRUE(kept.empty()) << kept.size() << " kept the bare answer, the first: " << first(kept);
}

// A reassurance whose condition acts, a presenting idiom that says what is
// done, a share of the answer, a source that is a step: around any documented
// question, never the bare reading.
TEST(AskFramingKinds, AReassuranceOrIdiomThatActsNeverKeepsTheBareReading) {
    const struct {
        const char* framing;
        bool after;
    } acting[] = {
        {"No worries if you skip 2.", true},   {"No problem if it's reversed.", true},
        {"No hurry if the last one is dropped.", true}, {"No repeats if not.", true},
        {"No worries if you count 1 as prime.", true}, {"Here it is doubled:", false},
        {"As part of the answer, double it.", false}, {"A question from a halving step:", false},
    };
    Draws d(kSeed + 12);
    std::vector<std::string> kept;
    for (size_t i : sample(d)) {
        const Answered& a = answered()[i];
        const auto& f = acting[static_cast<size_t>(d.integer(0, std::size(acting) - 1))];
        const std::string q = f.after ? a.question + final_mark(a.question) + " " + f.framing
                                      : std::string(f.framing) + " " + a.question;
        const JsonValue r = ask_question(dm_model(), q);
        if (solved(r) && same_reading(r, a.reply)) kept.push_back(q);
    }
    EXPECT_TRUE(kept.empty()) << kept.size() << " kept the bare answer, the first: " << first(kept);
}

}  // namespace
}  // namespace wy::dm
