// The form of a question and the noun it asks about, read from its grammar;
// the opposite words and the bases it names.
#include <gtest/gtest.h>

#include <string>

#include "ask/roles/question_roles.hpp"

namespace wy {
namespace {

// Reads questions by their grammar alone and checks what comes out: the form, the noun asked
// about, a number stated as its value, an asked unknown, pairs of opposite words, and the number
// bases with the side each belongs to. Each table row is tokenized and given to ask_question_role,
// and the parts of the role are compared one by one. The helpers turn forms and word lists into
// text, so that a failure prints something readable.
const char* form_name(AskedForm f) {
    switch (f) {
        case AskedForm::None: return "none";
        case AskedForm::Count: return "count";
        case AskedForm::Object: return "object";
        case AskedForm::Named: return "named";
        case AskedForm::Being: return "being";
        case AskedForm::Having: return "having";
        case AskedForm::YesNo: return "yes-no";
        case AskedForm::Rewrite: return "rewrite";
        case AskedForm::Solve: return "solve";
    }
    // The switch has no default, so a compiler that warns about unhandled enumerators can point at
    // a new form; until it is added here, its name shows as "?".
    return "?";
}

std::string join(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
    return out;
}

// The last three fields have defaults, so a row spells them out only when the question asks for a
// listing, states a value or names an unknown.
struct RoleCase {
    const char* question;
    const char* form;
    const char* noun;  // folded words, the head last
    bool listing = false;
    const char* stated = "";  // the number stated as the noun's value
    const char* unknown = "";
};

TEST(QuestionRoles, FormAndNoun) {
    const RoleCase cases[] = {
        {"Tell me how many edges the graph [[1, 2], [2, 3]] has.", "count", "edge"},
        {"How many positive integers below 100 are divisible by 3?", "count", "positive integer"},
        {"Number of bridges of the graph [[1, 2]].", "count", "bridge"},
        {"Find an Euler circuit in [[1, 2], [2, 3], [3, 1]].", "object", "euler circuit", true},
        {"Which edges of [[1, 2], [2, 3]] are bridges?", "object", "edge", true},
        {"What is the sum of the proper divisors of 220?", "object", "sum"},
        {"What is the graph's chromatic number?", "object", "chromatic number"},
        {"Cut edges of [[1, 2], [2, 3]].", "named", "cut edge"},
        {"Is the graph [[1, 2], [2, 3], [3, 1]] a cycle?", "being", "cycle"},
        {"Is 12x + 18y = 30 an integer solution?", "being", "integer solution"},
        {"Check whether 144 is a perfect square.", "being", "perfect square"},
        {"Can 21 be written as a sum of two squares?", "being", "sum"},
        {"Does the graph [[1, 2], [2, 3]] have a Hamiltonian cycle?", "having", "hamiltonian cycle"},
        {"Is there a cycle in [[1, 2], [2, 3]]?", "having", "cycle"},
        {"Which Fibonacci number is 233?", "object", "fibonacci number", false, "233"},
        {"the index of 144 among the Fibonacci numbers", "named", "index", false, "144"},
        {"What number is 17 mod 5?", "object", "number"},  // computed from 17: not its value
        {"For which n is n! = 120?", "object", "n", false, "", "n"},
        {"Convert 693 to base 2.", "rewrite", ""},
        {"What is 255 in binary?", "rewrite", ""},
        // Written as a noun: what the given is asked as; a verb before "as" asks how many ways.
        {"Express 649/200 as a continued fraction.", "rewrite", "continued fraction"},
        {"415/93 as a continued fraction.", "rewrite", "continued fraction"},
        {"Factor 360 into primes.", "rewrite", "prime"},
        {"Ways to write 325 as a sum of two squares.", "none", ""},
        {"Solve x^2 ≡ 10 (mod 13).", "solve", ""},
        {"BFS from 2 in [[1, 2], [2, 3]].", "named", "bfs"},
        {"Is the number 2047 prime?", "being", "prime"},
    };
    for (const RoleCase& c : cases) {
        SCOPED_TRACE(c.question);
        const QuestionTokens t = ask_tokenize(c.question);
        const QuestionRole r = ask_question_role(t);
        EXPECT_STREQ(form_name(r.form), c.form);
        // The words are folded, so "edges" is expected as "edge", and qualifiers such as
        // "positive" stay in front of the head.
        EXPECT_EQ(join(r.noun.words), c.noun);
        EXPECT_EQ(r.listing, c.listing);
        // The stated value is an optional index into the tokens, not a number, so its raw text is
        // looked up in t. "Which Fibonacci number is 233?" yields the token 233; a question
        // without such a value compares as "".
        EXPECT_EQ(r.stated_value ? t[*r.stated_value].raw : "", c.stated);
        // Set for "For which n is n! = 120?", where the noun asked about is itself the unknown n.
        EXPECT_EQ(r.asked_unknown.value_or(""), c.unknown);
    }
}

TEST(QuestionRoles, OppositesAndBases) {
    auto opposites = [](const char* q) { return ask_question_role(ask_tokenize(q)).opposites.size(); };
    // Joined by "and", the two words are claimed of the same number and count as one opposition;
    // "or" in the next question offers a choice and counts as none.
    EXPECT_EQ(opposites("Is 97 a prime number and composite?"), 1u);
    EXPECT_EQ(opposites("Is 97 prime or composite?"), 0u);           // alternatives
    EXPECT_EQ(opposites("Are there at least 3 and at most 5?"), 0u);  // bounds, not qualifiers

    struct BaseCase {
        const char* question;
        std::vector<std::pair<long long, BaseSide>> bases;
    };
    // Bases are expected in the order the question names them, words and numbers alike: "decimal"
    // gives 10, "binary" 2 and "hex" 16. "from" marks the given side and "to" the result. A plain
    // "in" settles neither, as 255 "in binary" may be the number given or the form wanted, so its
    // side is Unknown.
    const BaseCase cases[] = {
        {"Convert decimal 255 (base 16) to base 7.", {{10, BaseSide::Given}, {16, BaseSide::Given}, {7, BaseSide::Result}}},
        {"Convert 255 from decimal to hex.", {{10, BaseSide::Given}, {16, BaseSide::Result}}},
        {"What is 255 in binary?", {{2, BaseSide::Unknown}}},
        // The base of the number asked for: an adjective of the asked noun, or after "what".
        {"What decimal number is 1011011 in base 2?", {{10, BaseSide::Result}, {2, BaseSide::Unknown}}},
        {"What hex is 255?", {{16, BaseSide::Result}}},
        {"Give the binary representation of 255.", {{2, BaseSide::Result}}},
        {"What is the decimal number 255 in hex?", {{10, BaseSide::Given}, {16, BaseSide::Unknown}}},
        // A hyphen joins "base" to its number; it is no sign.
        {"Convert 403 from base-8 to base 3.", {{8, BaseSide::Given}, {3, BaseSide::Result}}},
    };
    for (const BaseCase& c : cases) {
        SCOPED_TRACE(c.question);
        const std::vector<NamedBase> got = ask_question_role(ask_tokenize(c.question)).bases;
        // A wrong count ends the test here, because the loop below uses the same index for both
        // lists and a longer result would read past the expected one.
        ASSERT_EQ(got.size(), c.bases.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].base, c.bases[i].first);
            // The side is checked apart from the base, since the same base can stand on either
            // side: 10 is Given in "from decimal to hex" and Result in "What decimal number is
            // 1011011 in base 2?".
            EXPECT_EQ(got[i].side, c.bases[i].second);
        }
    }
}

}  // namespace
}  // namespace wy
