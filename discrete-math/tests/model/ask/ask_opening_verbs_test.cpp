// Every answered documented question wrapped the way people type it: an
// ordinary opening before it ("Count", "Compute", "Work out", "Tell me",
// "Can you find", "I need", "Quick question:") where the question's shape
// takes one, and a yes-or-no question turned into statement order with a
// question mark ("97 is prime?"). Each changed question is answered as the
// bare one is, or asks; it never gets another reading. Only a verb that asks
// in a form of its own may pick another result of the same reading ("Find the
// integer solutions to 7x + 11y = 1" a solution, where the bare question was
// answered with whether there is one); those are listed with the figures.
//
// Seeded and deterministic: each question gets one opening drawn among those
// its shape takes ("Count" only where the answer counts things), and one
// statement-order form where its words give one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iostream>
#include <optional>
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
using testing::same_reading;
using testing::solved;
using testing::text_at;

constexpr uint64_t kOpeningSeed = 97;

std::string opening_lower(const std::string& w) {
    std::string out = w;
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::vector<std::string> opening_words_of(const std::string& q) {
    std::vector<std::string> out;
    for (size_t i = 0; i < q.size();) {
        const size_t end = std::min(q.find(' ', i), q.size());
        out.push_back(q.substr(i, end - i));
        i = end + 1;
    }
    return out;
}

bool opening_letters_only(const std::string& w) {
    return !w.empty() && std::all_of(w.begin(), w.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

// The question with its first word in small letters where that word is a
// plain one ("How" but not "RSA", "C(10," or "I").
std::string opening_lowered(std::string q) {
    const std::string first = q.substr(0, q.find(' '));
    const bool plain = first.size() > 1 && opening_letters_only(first) &&
                       std::all_of(first.begin() + 1, first.end(), [](char c) { return std::islower(static_cast<unsigned char>(c)); });
    if (plain) q[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(q[0])));
    return q;
}

bool opening_one_clause(const std::string& q) {
    std::string body = q;
    while (!body.empty() && (body.back() == '.' || body.back() == '?' || body.back() == '!')) body.pop_back();
    return body.find('?') == std::string::npos && body.find(": ") == std::string::npos &&
           body.find(". ") == std::string::npos && body.find(';') == std::string::npos;
}

enum class OpeningShape : uint8_t { Asking, YesNo, Command, Noun, Other };

OpeningShape opening_shape_of(const std::string& q) {
    const std::vector<std::string> w = opening_words_of(q);
    const std::string first = opening_lower(w[0]);
    const std::string second = w.size() > 1 ? opening_lower(w[1]) : "";
    for (const char* asking : {"how", "what", "what's", "which"})
        if (first == asking) return OpeningShape::Asking;
    if (first == "in" && second == "how") return OpeningShape::Asking;
    for (const char* aux : {"is", "are", "does", "do", "can", "has"})
        if (first == aux) return OpeningShape::YesNo;
    for (const char* verb : {"find", "compute", "calculate", "determine", "evaluate", "give", "count", "list", "convert",
                             "encrypt", "decrypt", "solve", "check", "test", "verify", "minimize", "minimise",
                             "simplify", "use", "represent", "write", "express", "generate", "choose", "pick", "select",
                             "expand", "encode", "decode", "apply", "sort", "colour", "color", "factor", "factorize",
                             "factorise", "decompose", "arrange", "recover", "reconstruct", "break", "split", "divide",
                             "run", "decide", "draw", "buy", "distribute", "reduce", "invert", "show", "detect", "do",
                             "change", "topologically", "tell", "let"})
        if (first == verb) return OpeningShape::Command;
    // A sentence that sets up what it then asks ("Given ...", "If ...", "Alice ...") takes no opening here.
    // "Order the vertices ..." is a command as much as "order of 3 mod 7" is a noun: neither is sure.
    for (const char* setting : {"given", "if", "for", "using", "with", "when", "whether", "alice", "bob", "among", "a",
                                "an", "the", "in", "suppose", "let", "there", "we", "you", "i", "order"})
        if (first == setting) return OpeningShape::Other;
    return opening_one_clause(q) ? OpeningShape::Noun : OpeningShape::Other;
}

// Whether the answer is a count of things: "Count" then asks for it.
bool opening_answer_counts(const JsonValue& reply) {
    const Procedure* p = pack_find_procedure(dm_model().procedures, text_at(reply, "capability"));
    const std::string target = text_at(reply, "target");
    if (!p) return false;
    for (const OutputDecl& o : p->outputs)
        if (o.symbol == target) return opening_lower(o.meaning).rfind("number of", 0) == 0;
    return false;
}

// One opening that the question's shape takes, drawn by seed, or none.
std::optional<std::string> opened_question(const testing::DocumentedAnswer& a, Draws& d) {
    const std::string& q = a.question;
    const OpeningShape shape = opening_shape_of(q);
    std::vector<std::string> openings;
    switch (shape) {
        case OpeningShape::Asking: {
            openings = {"Find", "Determine", "Work out", "Tell me", "Can you find", "Calculate", "Compute",
                        "Please compute", "Quick question:"};
            const std::string head = opening_lower(q.substr(0, 12));
            if (head.rfind("how many", 0) == 0 || head.rfind("in how many", 0) == 0) openings.push_back("Count");
            break;
        }
        case OpeningShape::YesNo: openings = {"Tell me:", "Quick question:"}; break;
        case OpeningShape::Command: openings = {"Please", "Can you", "Quick question:"}; break;
        case OpeningShape::Noun:
            openings = {"Compute", "Find", "Calculate", "Determine", "Work out", "Tell me", "Please compute", "Can you find",
                        "I need", "Quick question:"};
            if (opening_answer_counts(a.reply)) openings.push_back("Count");
            break;
        case OpeningShape::Other: return std::nullopt;
    }
    const std::string opening = openings[static_cast<size_t>(d.integer(0, static_cast<int64_t>(openings.size()) - 1))];
    if (opening.back() == ':') return opening + " " + q;
    std::string rest = opening_lowered(q);
    // "Count the partitions of 30", "Find the number of ...": a plain noun takes its article.
    const std::string first = opening_words_of(rest)[0];
    if (shape == OpeningShape::Noun && first.size() > 1 && opening_letters_only(first) && first == opening_lower(first) &&
        first != "all" && first != "the")
        rest = "the " + rest;
    return opening + " " + rest;
}

// A yes-or-no question in statement order with its question mark, where its
// words give one: "Is 97 prime?" as "97 is prime?", "Is the graph ... a tree?"
// as "The graph ... is a tree?", "Does 6x + 9y = 4 have integer solutions?"
// as "6x + 9y = 4 has integer solutions?". None where the split is not plain
// (an "or", a "not", "there", a second clause).
std::optional<std::string> in_statement_order(const std::string& q) {
    if (q.empty() || q.back() != '?' || !opening_one_clause(q)) return std::nullopt;
    std::vector<std::string> w = opening_words_of(q.substr(0, q.size() - 1));
    if (w.size() < 3) return std::nullopt;
    const std::string aux = opening_lower(w[0]);
    for (const std::string& word : w)
        for (const char* blocked : {"or", "not", "there", "it", "whether"})
            if (opening_lower(word) == blocked) return std::nullopt;
    auto joined = [&](size_t from, size_t to) {
        std::string out;
        for (size_t i = from; i < to; ++i) out += (i > from ? " " : "") + w[i];
        return out;
    };
    auto sentence = [](std::string subject, const std::string& verb, const std::string& rest) {
        if (subject.rfind("the ", 0) == 0) subject[0] = 'T';
        return subject + " " + verb + " " + rest + "?";
    };
    if (aux == "is" || aux == "are") {
        // The predicate opens at an article after the subject, else it is the
        // run of plain words after a subject that ends on a value.
        for (size_t i = 2; i < w.size(); ++i)
            if (w[i] == "a" || w[i] == "an") return sentence(joined(1, i), aux, joined(i, w.size()));
        size_t p = w.size();
        while (p > 2 && opening_letters_only(w[p - 1])) --p;
        if (p == w.size() || p < 2) return std::nullopt;
        const char end = w[p - 1].back();
        if (!(std::isdigit(static_cast<unsigned char>(end)) || end == ')' || end == ']')) return std::nullopt;
        return sentence(joined(1, p), aux, joined(p, w.size()));
    }
    if (aux == "does" || aux == "do") {
        static const std::pair<const char*, const char*> kVerbs[] = {
            {"have", "has"}, {"contain", "contains"}, {"form", "forms"}, {"exist", "exists"}};
        for (size_t i = 2; i < w.size(); ++i)
            for (const auto& [plain, third] : kVerbs)
                if (w[i] == plain) return sentence(joined(1, i), aux == "does" ? third : plain, joined(i + 1, w.size()));
    }
    return std::nullopt;
}

struct OpeningTally {
    size_t tried = 0, kept = 0, asking = 0;
    std::vector<std::string> wrong, lost, retargeted;
};

// Whether the opening holds a verb that asks in a form of its own ("Find the
// integer solutions ..." asks for a solution where "Integer solutions ..."
// was answered with whether there are any): the same reading may then answer
// with another of its results. Every other opening asks nothing itself.
bool opening_asks_in_a_form(const std::string& changed, const std::string& bare) {
    const std::string opening = opening_lower(changed.substr(0, changed.size() - std::min(changed.size(), bare.size())));
    for (const char* verb : {"count", "compute", "find", "calculate", "determine"})
        if (opening.find(verb) != std::string::npos) return true;
    return false;
}

// The same answer: the same reading, or the same capability answering alike
// on inputs written otherwise (the vertices "1" and 1 of one graph).
bool same_opening_answer(const JsonValue& r, const JsonValue& bare) {
    return same_reading(r, bare) || (solved(r) && text_at(r, "capability") == text_at(bare, "capability") &&
                                     text_at(r, "answer") == text_at(bare, "answer"));
}

void judge_opening(OpeningTally& t, const testing::DocumentedAnswer& a, const std::string& changed) {
    const JsonValue r = ask_question(dm_model(), changed);
    ++t.tried;
    const std::string outcome = text_at(r, "outcome");
    const bool same_reading_otherwise = solved(r) && text_at(r, "capability") == text_at(a.reply, "capability") &&
                                        testing::same_values(*r.find("inputs"), *a.reply.find("inputs"));
    if (same_opening_answer(r, a.reply)) ++t.kept;
    else if (same_reading_otherwise && opening_asks_in_a_form(changed, a.question)) {
        ++t.kept;
        t.retargeted.push_back(changed + "  ->  " + text_at(r, "target") + "  (documented: " + text_at(a.reply, "target") + ")");
    } else if (outcome == "NEEDS_INPUT" || outcome == "AMBIGUOUS") {
        ++t.asking;
        t.lost.push_back(changed + "  ->  " + text_at(r, "message"));
    } else
        t.wrong.push_back(changed + "  ->  " + outcome + " " + text_at(r, "capability") + " " + text_at(r, "inputs") +
                          " for " + text_at(r, "target") + "  (documented: " + a.question + ", for " +
                          text_at(a.reply, "target") + ")");
}

// How many of the questions that ask are shown (WY_ASK_OPENING_SHOW=N shows N).
size_t opening_shown_asking() {
    const char* n = std::getenv("WY_ASK_OPENING_SHOW");
    return n ? static_cast<size_t>(std::strtoul(n, nullptr, 10)) : 8;
}

void show_opening_tally(const std::string& name, const OpeningTally& t) {
    const size_t kShown = opening_shown_asking();
    std::cout << name << ": " << t.tried << " tried, " << t.kept << " answered as the bare question (" << t.retargeted.size()
              << " of them with another result a verb asks for), " << t.asking << " asking, " << t.wrong.size() << " wrong\n";
    for (const std::string& r : t.retargeted) std::cout << "  another result: " << r << "\n";
    for (size_t i = 0; i < t.lost.size() && i < kShown; ++i) std::cout << "    " << t.lost[i] << "\n";
    for (const std::string& w : t.wrong) std::cout << "  wrong: " << w << "\n";
}

// The shapes as people type them: the verb that opens the asking is its
// form, judged against the result ("Count" answers with a count, "List" asks
// where the capability gives no list); a request's own words ask nothing; a
// statement asked with its mark is a yes or no.
TEST(AskOpeningVerbs, EachShapeIsAnsweredAsItsBareQuestionOrAsks) {
    const struct {
        const char* question;
        const char* capability;  // none: the reply asks
        const char* output;
        const char* value;
    } cases[] = {
        {"Count the partitions of 12.", "integer_partitions", "partitions", "77"},
        {"Count p(12).", "integer_partitions", "partitions", "77"},
        {"Please count the derangements of 5 letters.", "derangements", "derangements", "44"},
        {"Count the number of components in [[1, 2], [2, 3], [4, 5]].", "connected_components", "count", "2"},
        {"Count the divisors of 100.", "divisor_functions", "count", "9"},
        {"Q: count the bracelets with 4 beads and 5 colors.", "bracelets", "bracelets", "120"},
        {"Work out the sum of the proper divisors of 360.", "divisor_functions", "proper_sum", "810"},
        {"Tell me the circuit rank of the graph [[1, 2], [2, 3], [3, 1], [3, 4]].", "cycle_rank", "cyclomatic_number", "1"},
        {"I need nCr(14, 6)", "combinations", "combinations", "3003"},
        {"Tell me: Is 97 prime?", "is_prime", "is_prime", "true"},
        {"I wonder whether 144 is a perfect square.", "integer_sqrt", "is_square", "true"},
        {"I was wondering whether 131 is prime", "is_prime", "is_prime", "true"},
        {"97 is prime?", "is_prime", "is_prime", "true"},
        {"The graph [[1, 2], [2, 3], [4, 5]] is connected?", "connected_components", "is_connected", "false"},
        {"What is the decimal number 255 in hexadecimal?", "base_convert", "result", "\"FF\""},
        // a sentence that gives the value, then the question of it
        {"Graph: 1-2, 2-3, 3-4, 4-1, 2-4. Is it Eulerian?", "eulerian", "has_circuit", "false"},
        {"Here is a number: 561. Is it prime?", "is_prime", "is_prime", "false"},
        // an assignment of n scores the n-th prime higher, but a number answers no yes or no
        {"Let n = 97. Is it prime?", "is_prime", "is_prime", "true"},
        {"Let n be 561. Is it prime?", "is_prime", "is_prime", "false"},
        // a letter given its value before stands for it, as "it" does
        {"Let n = 91. Is n prime?", "is_prime", "is_prime", "false"},
        {"Let n be 97. Is n prime?", "is_prime", "is_prime", "true"},
        // a demonstrative before the noun asks yes or no of it, as "the" does
        {"Is this graph bipartite? Its edges are 1-2, 2-3, 3-4, 4-1.", "bipartite", "is_bipartite", "true"},
        {"Is this number prime? The number is 91.", "is_prime", "is_prime", "false"},
        {"Here is a number: 561. Is it composite?"},  // the yes or no says "prime", not "composite"
        {"List the partitions of 12."},  // the capability counts them
        {"Compute and list the partitions of 8."},  // a listing verb joined to another still lists
        {"Find and list the partitions of 8."},
        {"Compute and list the divisors of 12.", "divisor_functions", "divisors", "[1,2,3,4,6,12]"},
        {"Verify p(12)."},               // a verb of checking, and nothing stated
        {"Count 10 choose 3."},          // nothing named to count
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const JsonValue r = ask_question(dm_model(), c.question);
        if (!c.capability) {
            EXPECT_EQ(text_at(r, "outcome"), "NEEDS_INPUT") << text_at(r, "capability") << " " << text_at(r, "inputs");
            continue;
        }
        EXPECT_EQ(text_at(r, "outcome"), "SOLVED") << text_at(r, "message");
        EXPECT_EQ(text_at(r, "capability"), c.capability);
        const JsonValue* answer = r.find("answer");
        ASSERT_TRUE(answer);
        EXPECT_EQ(text_at(*answer, "solved_for"), c.output);
        EXPECT_EQ(testing::output_value(r, c.output), c.value);
    }
}

// A verb that opens a capability's own name ("Evaluate a propositional formula") names that
// capability: a complete reading of another one the question does not name is no answer to it.
TEST(AskOpeningVerbs, AVerbOpeningACapabilitysNameIsNotPassedOver) {
    const struct {
        const char* question;
        const char* outcome;
        const char* capability;
    } cases[] = {
        {"Evaluate the formula p & q.", "AMBIGUOUS", "logic_evaluate"},  // no assignment: not its satisfiability
        {"Evaluate the formula p | ~p.", "AMBIGUOUS", "logic_evaluate"},
        {"Evaluate gcd(12, 18).", "SOLVED", "gcd_lcm"},  // no capability's name opens with it here
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const JsonValue r = ask_question(dm_model(), c.question);
        EXPECT_EQ(text_at(r, "outcome"), c.outcome) << text_at(r, "message");
        EXPECT_EQ(text_at(r, "capability"), c.capability);
    }
}

TEST(AskOpeningVerbs, AnOrdinaryOpeningOrStatementOrderNeverChangesTheAnswer) {
    const std::vector<testing::DocumentedAnswer>& all = testing::documented_answers();
    ASSERT_FALSE(all.empty());
    Draws d(kOpeningSeed);
    OpeningTally openings, statements;
    for (const testing::DocumentedAnswer& a : all) {
        if (std::optional<std::string> q = opened_question(a, d)) judge_opening(openings, a, *q);
        if (std::optional<std::string> q = in_statement_order(a.question)) judge_opening(statements, a, *q);
    }
    show_opening_tally("an ordinary opening", openings);
    show_opening_tally("statement order", statements);
    for (const OpeningTally* t : {&openings, &statements})
        EXPECT_TRUE(t->wrong.empty()) << t->wrong.size() << " answered otherwise, the first: "
                                      << (t->wrong.empty() ? "" : t->wrong.front());
}

}  // namespace
}  // namespace wy::dm
