// A question that asks of two results at once is refused, never answered for
// one of them, and the page it opens is a capability it names: the function's
// whose brackets hold another question ("gcd(F(10), F(15))"), else the one it
// names first (a comparison or combination of two results, several questions
// in one, capabilities named one after the other). The refusal names what
// stops the answer in the user's words.
//
// The walks compose the documented notations and questions: two side by side
// in a comparison or a sum, one inside another's brackets, and two questions
// joined in one sentence.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "ask/ask.hpp"
#include "model/dm_model.hpp"
#include "answer.hpp"
#include "property.hpp"
#include "worded.hpp"

namespace wy::dm {
namespace {

using testing::Draws;
using testing::solved;
using testing::text_at;

constexpr uint64_t kSeed = 52;
constexpr size_t kCompositions = 150;

// The message's first cause: what follows "but " up to the next ";" or ".".
std::string first_cause(const std::string& message) {
    const size_t but = message.find(", but ");
    if (but == std::string::npos) return {};
    const size_t from = but + 6;
    const size_t end = std::min(message.find("; ", from), message.find(". Check", from));
    return message.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

TEST(AskCompoundRefusal, OpensTheCapabilityTheQuestionAsksFirst) {
    const struct {
        const char* question;
        const char* capability;
        const char* inputs;  // as prefilled; nullptr where the page's own reading decides
        const char* cause;   // a text of the first cause
    } cases[] = {
        // Another question inside a function's brackets is a value of that function.
        {"What is gcd(F(10), F(15))?", "gcd_lcm", "{}", "'F(10)', 'F(15)' are questions of their own"},
        {"lcm(C(6,2), 4)", "gcd_lcm", "{}", "is a question of its own"},
        {"phi(P(5,2))", "euler_phi", "{}", "'P(5,2)' is a question of its own"},
        {"Compute phi(gcd(56, 98)).", "euler_phi", "{}", "'gcd(56, 98)' is a question of its own"},
        {"isprime(F(11))", "is_prime", "{}", "'F(11)' is a question of its own"},
        // In words: the capability named right before them with "of", not an operation between them.
        {"What is the gcd of C(10,3) and P(10,2)?", "gcd_lcm", "{}", "'C(10,3)', 'P(10,2)' are questions of their own"},
        {"What is the lcm of the numbers F(6) and L(6)?", "gcd_lcm", "{}", "'F(6)', 'L(6)' are questions of their own"},
        // Two results compared or combined: the first one's page, with its values.
        {"Which is bigger, C(10, 3) or P(10, 2)?", "combinations", R"({"n":10,"k":3})",
         "'C(10, 3)' and 'P(10, 2)' are two questions"},
        {"Is φ(36) larger than λ(36)?", "euler_phi", R"({"n":36})", "'φ(36)' and 'λ(36)' are two questions"},
        {"What is P(10, 3) divided by C(10, 3)?", "permutations", R"({"n":10,"k":3})", "are two questions"},
        {"What is the sum of phi(36) and tau(36)?", "euler_phi", R"({"n":36})", "'phi(36)' and 'tau(36)'"},
        {"Is 3^100 mod 7 the same as 3^4 mod 7?", "mod_pow", nullptr, "'3^100 mod 7' and '3^4 mod 7'"},
        {"Which is greater, the 10th prime or F(12)?", "nth_prime", R"({"n":10})", "'10th prime' and 'F(12)'"},
        // Capabilities named one after the other: the one named first.
        {"Compare the number of necklaces and bracelets with 6 beads in 3 colours.", "necklaces", "{}",
         "'necklaces' and 'bracelets with 6 beads in 3 colours' are two questions"},
        {"Lucas and Fibonacci numbers of 10: which is larger?", "lucas", nullptr, ""},
        {"Which is bigger for n = 10, the Catalan number or the Bell number?", "catalan", R"({"n":10})", ""},
        // Several questions in one: the first one's page, with its values.
        {"Is 97 prime and what is the next prime?", "is_prime", R"({"n":97})",
         "'what is the next prime' is a second question"},
        {"How many primes are there between 10^6 and 10^6 + 1000, and which is the largest?", "prime_counting", nullptr,
         "'which is the largest' is a second question"},
        // A documented question that opens the question is the first of two, not a value of the second.
        {"multinomial coefficient for sizes 2, 3, 5 and is p & ~p a contradiction?", "multinomial", R"({"counts":[2,3,5]})", ""},
        // One more result asked after a whole clause that another capability answers: that clause's page.
        {"Factor 360, and also the number of divisors.", "prime_factorization", R"({"n":360})",
         "'and also the number of divisors' is a second question"},
        {"Factor 360 and count its divisors.", "prime_factorization", R"({"n":360})", "'and count its divisors' is a second question"},
        // A condition going on after "and" is no second question.
        {"How many primes are odd and are below 100?", "prime_counting", R"({"x":99})", "'odd and'"},
        // One result compared with a number, on no page its words name: the notation's page.
        {"Is C(10, 3) bigger than 100?", "combinations", nullptr, "'bigger than 100'"},
        {"Is F(20) smaller than 10000?", "fibonacci", nullptr, "'smaller than 10000'"},
        // A yes or no asked of each value listed: the predicate's page, the values named.
        {"Which of 91, 97 and 101 are prime?", "is_prime", "{}", "the values 91, 97 and 101 are not read as n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const JsonValue r = ask_question(dm_model(), c.question);
        // Never "does not give" an input the question writes, nor a value placed as having no place.
        EXPECT_EQ(text_at(r, "message").find("does not give"), std::string::npos) << text_at(r, "message");
        EXPECT_EQ(text_at(r, "outcome"), "NEEDS_INPUT");
        EXPECT_EQ(text_at(r, "capability"), c.capability);
        if (c.inputs) {
            EXPECT_EQ(text_at(r, "inputs"), c.inputs);
        }
        EXPECT_NE(first_cause(text_at(r, "message")).find(c.cause), std::string::npos) << text_at(r, "message");
    }
}

struct Documented {
    std::string question;  // without its final mark
    std::string key;
};

std::string without_mark(std::string q) {
    while (!q.empty() && (q.back() == '.' || q.back() == '?' || q.back() == '!' || q.back() == ' ')) q.pop_back();
    return q;
}

// The documented notations "name(values)": a name without blanks, then one
// bracket of numbers; `single`, of one number only ("phi(48)").
std::vector<Documented> notations(bool single) {
    std::vector<Documented> out;
    for (const JsonValue& f : dm_model().forms) {
        if (text_at(f, "outcome") != "SOLVED") continue;
        const std::string q = without_mark(text_at(f, "q"));
        const size_t open = q.find('(');
        if (open == 0 || open == std::string::npos || q.back() != ')' || q.find(' ') < open) continue;
        const std::string inside = q.substr(open + 1, q.size() - open - 2);
        const bool numbers = !inside.empty() && std::all_of(inside.begin(), inside.end(), [&](char ch) {
            return (ch >= '0' && ch <= '9') || (!single && (ch == ',' || ch == ' '));
        });
        if (numbers) out.push_back({q, text_at(f, "key")});
    }
    return out;
}

const Documented& pick(Draws& d, const std::vector<Documented>& from) {
    return from[static_cast<size_t>(d.integer(0, static_cast<int64_t>(from.size()) - 1))];
}

struct Walk {
    explicit Walk(const char* k) : kind(k) {}
    const char* kind;
    size_t tried = 0, opened = 0;
    std::vector<std::string> answered, elsewhere;

    void check(const std::string& q, const std::string& expected) {
        const JsonValue r = ask_question(dm_model(), q);
        ++tried;
        if (solved(r)) answered.push_back(q + "  ->  " + text_at(r, "capability") + " " + text_at(r, "inputs"));
        else if (text_at(r, "capability") != expected) elsewhere.push_back(q + "  ->  " + text_at(r, "capability"));
        else ++opened;
    }
    ~Walk() {
        std::cout << kind << ": " << tried << " composed, " << opened << " opened on the capability asked first\n";
        EXPECT_TRUE(answered.empty()) << kind << ": answered, the first: " << answered.front();
        EXPECT_TRUE(elsewhere.empty()) << kind << ": opened elsewhere, the first: " << elsewhere.front();
    }
};

TEST(AskCompoundRefusal, TwoDocumentedNotationsSideBySideOpenTheFirst) {
    const std::vector<Documented> all = notations(false);
    ASSERT_FALSE(all.empty());
    const char* frames[] = {"Which is bigger, {A} or {B}?", "Is {A} larger than {B}?", "What is {A} divided by {B}?",
                            "{A} vs {B}", "What is the sum of {A} and {B}?", "Is {A} the same as {B}?",
                            "Compare {A} with {B}.", "What is {A} + {B}?", "Is {A} equal to {B}?"};
    Draws d(kSeed);
    Walk walk("two notations side by side");
    while (walk.tried < kCompositions) {
        const Documented& a = pick(d, all);
        const Documented& b = pick(d, all);
        if (a.key == b.key) continue;
        std::string q = frames[d.integer(0, std::size(frames) - 1)];
        q.replace(q.find("{A}"), 3, a.question);
        q.replace(q.find("{B}"), 3, b.question);
        walk.check(q, a.key);
    }
}

TEST(AskCompoundRefusal, ANotationInsideAnothersBracketsOpensTheOuter) {
    const std::vector<Documented> outer = notations(true);
    const std::vector<Documented> inner = notations(false);
    ASSERT_FALSE(outer.empty());
    const char* frames[] = {"{Q}", "What is {Q}?", "Compute {Q}."};
    Draws d(kSeed + 1);
    Walk walk("a notation inside another's brackets");
    while (walk.tried < kCompositions) {
        const Documented& f = pick(d, outer);
        const Documented& g = pick(d, inner);
        if (f.key == g.key) continue;
        const size_t open = f.question.find('(');
        const std::string nested = f.question.substr(0, open + 1) + g.question + ")";
        std::string q = frames[d.integer(0, std::size(frames) - 1)];
        q.replace(q.find("{Q}"), 3, nested);
        walk.check(q, f.key);
    }
}

TEST(AskCompoundRefusal, TwoDocumentedQuestionsInOneOpenTheFirst) {
    std::vector<Documented> all, asked;
    for (const JsonValue& f : dm_model().forms) {
        if (text_at(f, "outcome") != "SOLVED") continue;
        const std::string q = text_at(f, "q");
        all.push_back({without_mark(q), text_at(f, "key")});
        const std::string first = q.substr(0, q.find(' '));
        if (q.ends_with("?") && (first == "What" || first == "Which" || first == "How" || first == "Is" || first == "Does"))
            asked.push_back({q, text_at(f, "key")});
    }
    ASSERT_FALSE(asked.empty());
    Draws d(kSeed + 2);
    Walk walk("two questions in one");
    while (walk.tried < kCompositions) {
        const Documented& a = pick(d, all);
        const Documented& b = pick(d, asked);
        if (a.key == b.key) continue;
        std::string second = b.question;
        second[0] = static_cast<char>(second[0] - 'A' + 'a');
        const int64_t join = d.integer(0, 2);
        const std::string q = join == 0   ? a.question + ", and " + second
                              : join == 1 ? a.question + " and " + second
                                          : a.question + "? " + b.question;
        walk.check(q, a.key);
    }
}

}  // namespace
}  // namespace wy::dm
