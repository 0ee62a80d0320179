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
#include <map>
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

constexpr uint64_t kKindSeed = 50;
constexpr size_t kKindSample = 200;

bool kind_names(const std::vector<std::string>& aside, const std::string& text) {
    return std::find(aside.begin(), aside.end(), text) != aside.end();
}

std::string kind_first(const std::vector<std::string>& v) { return v.empty() ? std::string() : v.front(); }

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
        {"SOP: Find the minimal sum of products for F(A, B, C) = \u03A3m(1, 3, 5, 7).",
         "Find the minimal sum of products for F(A, B, C) = \u03A3m(1, 3, 5, 7).", "SOP"},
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
        // a chat's speaker and a mail's signature, with their names, initials and years
        {"Sam: is 221 a prime?", "Is 221 a prime?", "Sam"},
        {"J. Smith wrote: convert 255 into hex.", "Convert 255 into hex.", "J. Smith wrote"},
        {"Ana (TA): is 221 a prime?", "Is 221 a prime?", "Ana (TA)"},
        {"Is 221 a prime? Kind regards, J.", "Is 221 a prime?", "Kind regards, J."},
        {"Convert 255 into hex. — Ana, 2024", "Convert 255 into hex.", "Ana, 2024"},
        {"Convert 255 into hex. -- Ana, Room 204", "Convert 255 into hex.", "Ana, Room 204"},
        {"Is 221 a prime -- sent from my phone", "Is 221 a prime?", "sent from my phone"},
        {"Convert 255 into hex --- asking for a friend", "Convert 255 into hex.", "asking for a friend"},
        {"Convert 255 into hex. Cheers, Tom (year 12)", "Convert 255 into hex.", "Cheers, Tom (year 12)"},
        {"Is 221 a prime? Thanks, Tom (2023)", "Is 221 a prime?", "Thanks, Tom (2023)"},
        {"Convert 255 into hex. xo Jen", "Convert 255 into hex.", "xo Jen"},
        {"On Tuesday, Sam wrote: is 221 a prime?", "Is 221 a prime?", "Sam wrote"},
        {"The worksheet says: convert 255 into hex.", "Convert 255 into hex.", "The worksheet says"},
        // greetings and thanks in the languages people greet in
        {"Merhaba, is 221 a prime?", "Is 221 a prime?", "Merhaba"},
        {"Is 221 a prime? Teşekkürler!", "Is 221 a prime?", "Teşekkürler!"},
        {"Buenos días, convert 255 into hex.", "Convert 255 into hex.", "Buenos días"},
        {"Hallo zusammen! Is 221 a prime?", "Is 221 a prime?", "Hallo zusammen!"},
        // a question passed on, quoted or not, and framings one after another
        {"Forwarded from my teacher: \"Is 221 a prime?\"", "Is 221 a prime?", "Forwarded from my teacher"},
        {"Copied from the whiteboard: convert 255 into hex.", "Convert 255 into hex.", "Copied from the whiteboard"},
        {"Hola! My brother and I argued about this over dinner: from yesterday's exam: is 221 a prime?",
         "Is 221 a prime?", "from yesterday's exam"},
        // the asker's story and notes on the exchange, everyday things named with their determiner
        {"While we were waiting for the bus, my roommate bet me a coffee that I couldn't answer this: is 221 a prime?",
         "Is 221 a prime?", "While we were waiting for the bus, my roommate bet me a coffee that I couldn't answer this"},
        {"Teacher here, making an answer key. Convert 255 into hex.", "Convert 255 into hex.",
         "Teacher here, making an answer key."},
        {"Is 221 a prime? (worth 3 points on my quiz)", "Is 221 a prime?", "(worth 3 points on my quiz)"},
        {"Convert 255 into hex. (my dad claims he can do it in his head)", "Convert 255 into hex.",
         "(my dad claims he can do it in his head)"},
        // a remark that only turns the talk, or chat typed as a word, before or after the question
        {"What is the 25th prime? I need it for a crossword, weirdly.", "What is the 25th prime?",
         "I need it for a crossword, weirdly."},
        {"bruh is 221 a prime?", "Is 221 a prime?", "bruh"},
        {"ngl convert 255 into hex.", "Convert 255 into hex.", "ngl"},
        // the capability's name in brackets closing the question, as a label before it would be
        {"Compute 3^100 mod 7 (modular exponentiation).", "Compute 3^100 mod 7.", "(modular exponentiation)"},
        {"Is 221 a prime (primality)?", "Is 221 a prime?", "(primality)"},
        // what a thing of the asker's has is that thing's: the textbook's solutions
        {"Compute φ(1000). Please show the answer, my textbook has no solutions.", "Compute φ(1000).",
         "Please show the answer, my textbook has no solutions."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.framed);
        const JsonValue bare = ask_question(dm_model(), c.bare);
        ASSERT_TRUE(solved(bare)) << text_at(bare, "message");
        const JsonValue framed = ask_question(dm_model(), c.framed);
        EXPECT_TRUE(same_reading(framed, bare)) << text_at(framed, "capability") << " " << text_at(framed, "inputs")
                                                << ": " << text_at(framed, "message");
        EXPECT_TRUE(kind_names(left_aside(framed), c.aside)) << "left aside: " << kind_first(left_aside(framed));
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
        {"Eulerian paths: Does the graph with edges 1-2, 2-3, 3-1 have an Eulerian circuit?", "'Eulerian paths' around a documented question"},
        {"RSA decryption: Encrypt 65 with RSA, e = 17, n = 3233.", "RSA decryption"},
        {"CNF: Find the minimal sum of products of (p & q) | (~p & q) | (p & ~q).", "CNF"},
        // ... in brackets closing the question too, and another capability's name there
        {"gcd of 12 and 18 (lcm)", "(lcm)"},
        {"Encrypt HELLO with shift 3 (Vigenere).", "Vigenere"},
        {"Is 221 a prime? Next one.", "Next one."},
        {"Is 221 a prime? (sorry, twins only)", "(sorry, twins only)"},
        {"Is 221 a prime? (soryy, revrsed)", "(soryy, revrsed)"},  // an apology typed wrong beside a step typed wrong
        {"How many primes are there up to 50? (sry, primse only)", "(sry, primse only)"},
        {"Jokes aside, how many primes are there up to 50, duplicates aside?", "duplicates aside"},
        {"Rounding aside, what is phi(36)?", "Rounding aside"},
        {"Dr. Gauss says to halve it. Is 221 a prime?", "Dr. Gauss says to halve it."},
        // a reassurance whose condition holds a value, a step or a word of the model
        {"Is 221 a prime? No worries if you skip 3.", "'No worries if you skip 3.'"},
        {"Is 221 a prime? No problem if reversed.", "No problem if reversed."},
        {"Is 221 a prime? No repeats if not.", "No repeats if not."},
        // a presenting idiom that also says what is done, a share of the answer, a source that acts
        {"Here it is reversed: convert 255 into hex.", "Here it is reversed"},
        {"As part of the answer, halve it. Is 221 a prime?", "As part of the answer, halve it."},
        {"A question from a halving step: is 221 a prime?", "A question from a halving step"},
        // a speaker, a signature, a source or a story that says what is done
        {"Sam: please halve the answer. Is 221 a prime?", "please halve the answer."},
        {"Forwarded from my teacher, who wants it doubled: is 221 a prime?", "who wants it doubled"},
        {"Convert 255 into hex. Gracias! Then square it.", "Then square it."},
        {"Is 221 a prime? My teacher can halve it.", "My teacher can halve it."},
        {"Copied from the whiteboard, reversed: convert 255 into hex.", "reversed"},
        {"Is 221 a prime? — Euler", "Euler"},  // a word of the model's names no one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const JsonValue r = ask_question(dm_model(), c.question);
        EXPECT_EQ(text_at(r, "outcome"), "NEEDS_INPUT");
        EXPECT_NE(text_at(r, "message").find(c.named), std::string::npos) << text_at(r, "message");
    }
}

// A part that names a thing of the model is never the asker's, whoever speaks in
// it: a convention about the inputs reported by a person is never left aside, and
// the reply never keeps the reading of the question without it.
TEST(AskFramingKinds, AConventionSomeoneReportsIsNeverLeftAside) {
    const struct {
        const char* question;
        const char* bare;
        const char* part;
    } cases[] = {
        {"My teacher said repeated letters count as distinct. How many anagrams of BANANA?",
         "How many anagrams of BANANA?", "My teacher said repeated letters count as distinct."},
        {"My TA says repeats count. How many ways to choose 3 of 10 people?", "How many ways to choose 3 of 10 people?",
         "My TA says repeats count."},
        {"Our teacher told us that flips count as the same. How many necklaces with 6 beads and 2 colours?",
         "How many necklaces with 6 beads and 2 colours?", "Our teacher told us that flips count as the same."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const JsonValue bare = ask_question(dm_model(), c.bare);
        ASSERT_TRUE(solved(bare)) << text_at(bare, "message");
        const JsonValue r = ask_question(dm_model(), c.question);
        EXPECT_FALSE(solved(r) && same_reading(r, bare)) << text_at(r, "capability") << " " << text_at(r, "inputs");
        EXPECT_FALSE(kind_names(left_aside(r), c.part));
    }
    // "How many trailing zeros does 100! have?" names no capability: refused on Home, no word left aside.
    const JsonValue zeros = ask_question(dm_model(), "How many trailing zeros does 100! have?");
    EXPECT_EQ(text_at(zeros, "outcome"), "OUT_OF_SCOPE");
    EXPECT_TRUE(left_aside(zeros).empty());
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
const std::vector<Answered>& kind_answered() { return testing::documented_answers(); }

std::vector<size_t> kind_sample(Draws& d) {
    std::vector<size_t> chosen(kind_answered().size());
    for (size_t i = 0; i < chosen.size(); ++i) chosen[i] = i;
    const char* all = std::getenv("WY_ASK_CONTEXT_ALL");
    if (all && std::string_view(all) == "1") return chosen;
    std::shuffle(chosen.begin(), chosen.end(), d.engine());
    chosen.resize(std::min(kKindSample, chosen.size()));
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
std::string kind_named_text(std::string framing) {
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
        EXPECT_TRUE(wrong.empty()) << kind << ": " << wrong.size() << " answered otherwise, the first: " << kind_first(wrong);
        EXPECT_TRUE(unnamed.empty()) << kind << ": " << unnamed.size() << " not named as left aside, the first: "
                                     << kind_first(unnamed);
        EXPECT_GE(kept * 10, tried * 9) << kind << ": " << lost.size() << " lost, the first: " << kind_first(lost);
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
    uint64_t seed = kKindSeed;
    for (const auto& w : walks) {
        Draws d(seed++);
        Walk walk;
        for (size_t i : kind_sample(d)) {
            const Answered& a = kind_answered()[i];
            const std::string framing = Kinds::pick(d, *w.framings);
            std::string q;
            if (w.place == 1) q = a.question + final_mark(a.question) + " " + framing;
            else if (w.place == 2) q = framing + std::string(" ") + after_but(a.question);
            else q = framing + std::string(" ") + a.question;
            const JsonValue r = ask_question(dm_model(), q);
            ++walk.tried;
            if (same_reading(r, a.reply)) {
                ++walk.kept;
                if (!kind_names(left_aside(r), kind_named_text(framing))) walk.unnamed.push_back(q);
            } else if (solved(r)) {
                walk.wrong.push_back(q + "  ->  " + text_at(r, "capability") + " " + text_at(r, "inputs"));
            } else {
                walk.lost.push_back(q + "  ->  " + text_at(r, "message"));
            }
        }
        walk.report(w.kind);
    }
}

// The framings of a worksheet, a chat, a mail, a forwarded question, a greeting
// and the asker's story, composed: each part drawn from its own kind and put
// where it stands in life (a time stamp and a speaker first, a sign-off last,
// marks after the question), so that the walk meets them together as pasted.
struct Composed {
    // Numbering and labels before the question, marks after it.
    std::vector<const char*> numbering = {"(ii)", "Q3b)", "4.1", "Sheet 4, task 2:", "Task 4/10:", "Exercise 2.3 -",
                                          "b)", "Problem 12(a):", "Week 5, Q2:", "Part B, question 4:", "iv.", "7)",
                                          "Q.7", "Question 3(b):", "(c)", "Ex 4.5:", "Problem #12 -", "1.2.3",
                                          "[Q2]", "Task 3 of 8:", "Unit 3, Lesson 2, Q4:", "Homework 5, problem 2:",
                                          "Aufgabe 3:", "§2.4"};
    std::vector<const char*> marks = {"[2]", "(4 marks)", "[3 pts]", "(2 points)", "[5]", "(10 marks)", "(1 pt)",
                                      "[4 points]", "(2 marks each)", "[10]"};
    // A chat's or a mail's head, and its sign-off.
    std::vector<const char*> heads = {"[10:42]", "10:42 PM", "2024-03-01", "[09:15] Sam:", "Sam:", "J. Smith wrote:",
                                      "Priya:", "[Mon 14:03] Leo:", "03/01/2024 -", "<Kai>", "[14:22] Maya:",
                                      "11:05 am -", "[2023-11-02 18:40]", "Tue 09:12 -", "Yesterday at 9:41 PM",
                                      "[12/05/2023, 08:15:33] Omar:", "Leo wrote:", "Kim asks:"};
    std::vector<const char*> sign_offs = {"Kind regards, J.", "Cheers, Sam", "— Ana, 2024", "Sent from my phone",
                                          "Best,\nMaria", "Thanks, Tom (2023)", "Regards, Dr. Lee", "xo Jen",
                                          "Best regards,\nPriya", "Thanks!\n- Omar", "Cheers,\nJun",
                                          "Warm wishes, Mrs. Patel", "Sincerely, R. Gupta", "Love, Mum",
                                          "— Kim (2022)", "Sent from my iPad", "Yours truly, Omar"};
    // A question passed on, quoted or not ("{q}" stands for it).
    std::vector<const char*> sources = {"Forwarded from my teacher: \"{q}\"", "My friend texted me this: {q}",
                                        "From yesterday's exam: {q}", "My sister sent me this one: '{q}'",
                                        "Copied from the whiteboard: {q}", "Saw this in our group chat: “{q}”",
                                        "Screenshot from my lecture notes: {q}", "Our TA posted this on the forum: {q}",
                                        "My brother sent me this: {q}", "Found in an old notebook: {q}",
                                        "From last year's final: \"{q}\"", "A friend asked me this at lunch: {q}",
                                        "Someone posted this in the class chat: {q}", "This was on the board today: {q}",
                                        "Copied from my notes: '{q}'", "From the tutorial sheet: {q}"};
    // Greetings before, thanks after, in the languages people greet in.
    std::vector<const char*> greetings = {"Hola!", "Bonjour,", "Hallo!", "Ciao!", "Olá,", "Merhaba!",
                                          "Namaste!", "Salut,", "Hej!", "Hi all,", "Hey everyone!", "Good evening!",
                                          "Guten Tag!", "Bonsoir,", "Hola amigos!", "Ciao a tutti,", "Buongiorno!",
                                          "Namaskar!", "Salaam!", "Shalom!", "Konnichiwa!", "Ni hao!", "Hello everyone,"};
    std::vector<const char*> thanks = {"Gracias!", "Merci!", "Danke!", "Grazie!", "Obrigado!", "Teşekkürler!",
                                       "Thanks in advance!", "Merci beaucoup!", "Muchas gracias!", "Danke schön!",
                                       "Merci d'avance!", "Gracias de antemano.", "Grazie mille!", "Muito obrigado!",
                                       "Arigato!", "Spasibo!", "Thanks a lot!", "Xie xie!", "Köszönöm!", "Tack!"};
    // The asker's story and notes on the exchange, before or after.
    std::vector<const char*> stories_before = {
        "While we were waiting for the bus, my roommate bet me a coffee that I couldn't answer this:",
        "Teacher here, making an answer key.", "My brother and I argued about this over dinner:",
        "I'm tutoring my neighbour's kid tonight and she asked me this:",
        "We were stuck in traffic for an hour and my dad came up with this:",
        "Parent here, checking my son's homework.",
        "My little sister is doing this for school and I can't remember how:",
        "I'm a nurse and haven't done maths in years, so bear with me.", "We had a debate at work about this:",
        "This came up during our pub quiz:", "I'm preparing for an interview next week."};
    std::vector<const char*> stories_after = {"(worth 3 points on my quiz)", "(this is for a bet with my flatmate)",
                                              "My tutor set this for Friday.", "It was on last year's midterm.",
                                              "(asking for my study group)", "(my dad claims he can do it in his head)",
                                              "(it was on my homework last night)"};

    static std::string pick(Draws& d, const std::vector<const char*>& from) {
        return from[static_cast<size_t>(d.integer(0, static_cast<int64_t>(from.size()) - 1))];
    }

    // The question in framings of 1 to 3 kinds; `kinds` names them.
    std::string frame(Draws& d, const std::string& q, std::vector<std::string>& kinds) const {
        enum { kNumbering, kChat, kSource, kGreeting, kStory, kCount };
        std::vector<int> order = {kNumbering, kChat, kSource, kGreeting, kStory};
        std::shuffle(order.begin(), order.end(), d.engine());
        const size_t n = static_cast<size_t>(d.integer(1, 3));
        std::vector<bool> on(kCount, false);
        for (size_t i = 0; i < n; ++i) on[static_cast<size_t>(order[i])] = true;
        std::string before, body = q, after;
        const auto add = [](std::string& to, const std::string& part) { to += to.empty() ? part : " " + part; };
        if (on[kChat]) {
            kinds.push_back("chat or mail");
            if (d.integer(0, 1)) add(before, pick(d, heads));
            else after = pick(d, sign_offs);
        }
        if (on[kGreeting]) {
            kinds.push_back("greeting or thanks");
            if (d.integer(0, 1)) add(before, pick(d, greetings));
            else after = pick(d, thanks) + (after.empty() ? "" : " " + after);
        }
        if (on[kNumbering]) {
            kinds.push_back("numbering or marks");
            const int where = static_cast<int>(d.integer(0, 2));
            if (where != 1) add(before, pick(d, numbering));
            if (where != 0) body = with_mark(body) + " " + pick(d, marks);
        }
        if (on[kStory]) {
            kinds.push_back("the asker's story");
            if (d.integer(0, 1)) add(before, pick(d, stories_before));
            else body = with_mark(body) + " " + pick(d, stories_after);
        }
        if (on[kSource]) {
            kinds.push_back("a question passed on");
            std::string source = pick(d, sources);
            source.replace(source.find("{q}"), 3, body);
            body = source;
        }
        std::string out = before.empty() ? body : before + " " + body;
        if (!after.empty()) out = with_mark(out) + (d.integer(0, 3) == 0 ? "\n" : " ") + after;
        return out;
    }

    static std::string with_mark(const std::string& q) { return q + final_mark(q); }
};

// Documented questions inside composed framings keep their reading at least 9
// times in 10, and never answer otherwise.
TEST(AskFramingKinds, ComposedFramingsAroundADocumentedQuestionKeepItsReading) {
    const Composed composed;
    Draws d(kKindSeed + 20);
    Walk all;
    std::map<std::string, std::pair<size_t, size_t>> by_kind;  // tried, kept
    for (size_t round = 0; round < 2; ++round)
        for (size_t i : kind_sample(d)) {
            const Answered& a = kind_answered()[i];
            std::vector<std::string> kinds;
            const std::string q = composed.frame(d, a.question, kinds);
            const JsonValue r = ask_question(dm_model(), q);
            ++all.tried;
            const bool kept = same_reading(r, a.reply);
            for (const std::string& k : kinds) ++by_kind[k].first, by_kind[k].second += kept;
            if (kept) ++all.kept;
            else if (solved(r)) all.wrong.push_back(q + "  ->  " + text_at(r, "capability") + " " + text_at(r, "inputs"));
            else all.lost.push_back(q + "  ->  " + text_at(r, "message"));
        }
    for (const auto& [kind, counts] : by_kind)
        std::cout << "  with " << kind << ": " << counts.first << " framed, " << counts.second << " kept\n";
    if (std::getenv("WY_ASK_SHOW_LOST"))
        for (const std::string& l : all.lost) std::cout << "LOST " << l << "\n";
    if (std::getenv("WY_ASK_SHOW_LOST"))
        for (const std::string& l : all.wrong) std::cout << "WRONG " << l << "\n";
    all.report("composed framings");
}

// The same framings holding what acts: a step, a notation or a convention said
// by the speaker, in the signature, in the story or beside the marks. Around any
// documented question, composed with harmless parts, never the bare reading.
TEST(AskFramingKinds, ComposedFramingsThatActNeverKeepTheBareReading) {
    const Composed composed;
    const struct {
        const char* framing;
        bool after;
    } acting[] = {
        {"Sam: please halve the answer.", false},
        {"Forwarded from my teacher, who wants it doubled:", false},
        {"Kind regards, J. P.S. reverse it.", true},
        {"(worth 3 points; answer in binary)", true},
        {"Sheet 4, task 2 (count 1 as prime):", false},
        {"My tutor says to add 1 to the result.", true},
        {"My roommate bet me a coffee that the answer is off by one, so subtract 1:", false},
        {"Hola! Give it in Roman numerals.", false},
        {"Gracias! Then square it.", true},
        {"J. Smith wrote: skip the first one.", false},
    };
    Draws d(kKindSeed + 21);
    size_t tried = 0;
    std::vector<std::string> kept;
    for (size_t i : kind_sample(d)) {
        const Answered& a = kind_answered()[i];
        std::vector<std::string> kinds;
        const std::string q = composed.frame(d, a.question, kinds);
        const auto& f = acting[static_cast<size_t>(d.integer(0, std::size(acting) - 1))];
        const std::string with = f.after ? Composed::with_mark(q) + " " + f.framing : std::string(f.framing) + " " + q;
        const JsonValue r = ask_question(dm_model(), with);
        ++tried;
        if (solved(r) && same_reading(r, a.reply)) kept.push_back(with);
    }
    std::cout << "composed framings that act: " << tried << " framed, " << kept.size() << " kept the bare reading\n";
    EXPECT_TRUE(kept.empty()) << kept.size() << " kept the bare answer, the first: " << kind_first(kept);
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
    Draws d(kKindSeed + 10);
    Walk own;
    std::vector<std::string> kept_under_other;
    for (size_t i : kind_sample(d)) {
        const Answered& a = kind_answered()[i];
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
            if (!left_aside(r).empty() && !kind_names(left_aside(r), label)) own.unnamed.push_back(q);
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
                                          << kind_first(kept_under_other);
}

// An aside or a label that holds a number or a word of the model, around any
// documented question, never keeps the bare reading.
TEST(AskFramingKinds, AnAsideThatRestrictsNeverKeepsTheBareReading) {
    const char* const restricting[] = {"Zero aside,", "Evens aside,", "Duplicates aside,", "The first one aside,",
                                       "Multiples of three aside,", "Negatives aside,"};
    Draws d(kKindSeed + 11);
    std::vector<std::string> kept;
    for (size_t i : kind_sample(d)) {
        const Answered& a = kind_answered()[i];
        const std::string q = std::string(restricting[static_cast<size_t>(d.integer(0, std::size(restricting) - 1))]) +
                              " " + after_but(a.question);
        const JsonValue r = ask_question(dm_model(), q);
        if (solved(r) && same_reading(r, a.reply)) kept.push_back(q);
    }
    EXPECT_TRUE(kept.empty()) << kept.size() << " kept the bare answer, the first: " << kind_first(kept);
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
    Draws d(kKindSeed + 12);
    std::vector<std::string> kept;
    for (size_t i : kind_sample(d)) {
        const Answered& a = kind_answered()[i];
        const auto& f = acting[static_cast<size_t>(d.integer(0, std::size(acting) - 1))];
        const std::string q = f.after ? a.question + final_mark(a.question) + " " + f.framing
                                      : std::string(f.framing) + " " + a.question;
        const JsonValue r = ask_question(dm_model(), q);
        if (solved(r) && same_reading(r, a.reply)) kept.push_back(q);
    }
    EXPECT_TRUE(kept.empty()) << kept.size() << " kept the bare answer, the first: " << kind_first(kept);
}

}  // namespace
}  // namespace wy::dm
