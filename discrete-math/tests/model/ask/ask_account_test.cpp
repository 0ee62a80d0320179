// The reply's account of a question: each span as typed, in the role the step
// that read it gives it. An answer stands only where the account is whole;
// a mark no step reads makes the reply ask, quoting it as typed, and a value
// carrying such a mark is not left in the form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "answer.hpp"
#include "ask/ask.hpp"
#include "documented_answers.hpp"
#include "model/dm_model.hpp"
#include "property.hpp"
#include "worded.hpp"

namespace wy::dm {
namespace {

using testing::output_value;
using testing::text_at;

// "text|role" for every span, or "text|value:input".
std::vector<std::string> spans_of(const JsonValue& r) {
    std::vector<std::string> out;
    const JsonValue* account = r.find("account");
    if (!account || !account->is_array()) return out;
    for (const JsonValue& s : account->items()) {
        std::string role = text_at(s, "role");
        if (role == "value") role += ":" + text_at(s, "input");
        out.push_back(text_at(s, "text") + "|" + role);
    }
    return out;
}

struct Accounted {
    const char* q;
    std::vector<std::string> spans;
};

// Each question's account, span by span; with `answered`, an answer stands on it.
template <size_t N>
void expect_spans(const Accounted (&cases)[N], bool answered = false) {
    for (const Accounted& c : cases) {
        SCOPED_TRACE(c.q);
        const JsonValue r = ask_question(dm_model(), c.q);
        if (answered) EXPECT_EQ(text_at(r, "outcome"), "SOLVED") << text_at(r, "message");
        EXPECT_EQ(spans_of(r), c.spans);
    }
}

// A question answered, and the value of one output of its answer.
struct AnsweredOutput {
    const char* q;
    const char* output;
    const char* value;
};

template <size_t N>
void expect_answered(const AnsweredOutput (&cases)[N]) {
    for (const AnsweredOutput& c : cases) {
        SCOPED_TRACE(c.q);
        const JsonValue r = ask_question(dm_model(), c.q);
        EXPECT_EQ(text_at(r, "outcome"), "SOLVED") << text_at(r, "message");
        EXPECT_EQ(output_value(r, c.output), c.value);
    }
}

TEST(AskAccount, EachSpanAsTypedInItsRole) {
    const Accounted cases[] = {
        {"Question 7 (5 points): **What is $\\varphi(36)$?** Thanks, Sam",
         {"Question 7 (5 points): **|typography", "What is|asking", "$|typography", "\\varphi|result", "(|asking", "36|value:n",
          ")|asking",
          "$|typography", "?|end", "**|typography", "Thanks, Sam|aside"}},
        {"Diffie-Hellman with p = 23, g = 5, a = 6\u00B2 and b = 15: find the shared secret.",
         {"Diffie-Hellman with p =|asking", "23|value:p", ",|typography", "g =|asking",
          "5|value:g", ",|typography", "a =|asking", "6\u00B2|value:a", "and b =|asking", "15|value:b", ":|typography",
          "find the|asking", "shared secret|result", ".|end"}},
        // A text with its marks is its input's, the input's name before it no result's.
        {"Is the formula p | ~p a tautology?",
         {"Is the formula|asking", "p | ~p|value:formula", "a|asking", "tautology|result", "?|end"}},
        {"What is $\\gcd(12, 18)^2$?",
         {"What is|asking", "$\\|typography", "gcd|result", "(12, 18)|value:numbers", "^2|unclaimed", "$|typography",
          "?|end"}},
        // A refusal that placed no value claims none of them as words of asking.
        {"What is C(10,3)\u2033?", {"What is|asking", "C|result", "(10,3)\u2033|unclaimed", "?|end"}},
        {"Girth of G_{3,3}?", {"Girth|result", "of|asking", "G_{3,3}|unclaimed", "?|end"}},
        // A graph written by its standard name is the edges' value, claimed whole.
        {"Girth of K_{3,3}?", {"Girth|result", "of|asking", "K_{3,3}|value:edges", "?|end"}},
    };
    expect_spans(cases);
}

// A text quoted after a word is claimed whole by the input that holds a text, or by none: its words
// are no words of asking and its numbers no number's value.
TEST(AskAccount, AQuotedTextIsItsTextInputsOrUnread) {
    const Accounted cases[] = {
        {"Encrypt \"IS 97 PRIME?\" with Atbash",
         {"Encrypt|capability", "\"|typography", "IS 97 PRIME|unclaimed", "?\"|end", "with Atbash|unclaimed"}},
        {"Apply Atbash to \"WHAT IS GCD OF 4 AND 6\"",
         {"Apply|asking", "Atbash|unclaimed", "to|asking", "\"|typography", "WHAT IS GCD OF 4 AND 6|unclaimed", "\"|typography"}},
        {"Encrypt \"HELLO 12\" with Caesar",
         {"Encrypt|value:mode", "\"|typography", "HELLO 12|value:message", "\"|typography", "with|asking", "Caesar|capability"}},
    };
    expect_spans(cases);
}

// A correction the question's last words take back leaves the question as first written: the
// correction and the words taking it back are set aside whole and named, and name no other result.
TEST(AskAccount, ACorrectionTakenBackIsLeftAsideWhole) {
    const Accounted cases[] = {
        {"What is gcd(17, 88)? Oops, I meant the lcm. No, it's right as written.",
         {"What is|asking", "gcd|result", "(17, 88)|value:numbers", "?|end", "Oops, I meant the lcm. No, it's right as written.|aside"}},
        {"Is 91 prime? Sorry, I meant 97. Scratch that.",
         {"Is|asking", "91|value:n", "prime|result", "?|end", "Sorry, I meant 97. Scratch that.|aside"}},
    };
    expect_spans(cases, true);
    const JsonValue r = ask_question(dm_model(), cases[0].q);
    EXPECT_EQ(output_value(r, "gcd"), "1");
    const JsonValue* aside = r.find("left_aside");
    ASSERT_TRUE(aside && aside->is_array() && aside->items().size() == 1);
    EXPECT_EQ(aside->items()[0].as_string(), "Oops, I meant the lcm. No, it's right as written.");
    const AnsweredOutput answered[] = {
        {"Is 97 prime? sorry, I think I meant \u2026 No, it's right as written.", "is_prime", "true"},
        {"What is gcd(12, 18)? sorry, I think I meant \u2026 no, it's right as written.", "gcd", "6"},
    };
    expect_answered(answered);
    // Words that take back only where they end the question, after a correction: otherwise the reply asks.
    for (const char* q : {"Is 91 prime? Oops, I meant 97. Scratch that. Is 98 prime?", "Is 91 prime? Scratch that.",
                          "Is 91 prime? Oops, I meant 97. Scratch that, 99."}) {
        SCOPED_TRACE(q);
        EXPECT_NE(text_at(ask_question(dm_model(), q), "outcome"), "SOLVED");
    }
}

// A sentence that only says how the answer is written or worked stands where the answer bears it out: a
// whole number asked for where the answer is one, a method the capability's own name or method names.
// Any other form, and a hint that says something of the things counted, stays the question's: it asks.
TEST(AskAccount, AnInstructionOnTheAnswerStandsWhereTheAnswerBearsItOut) {
    const Accounted cases[] = {
        {"What is 10 choose 3? Give your answer as an integer.",
         {"What is|asking", "10|value:n", "choose|asking", "3|value:k", "?|end", "Give your answer as an integer|asking", ".|end"}},
        {"Count the integers from 1 to 100 divisible by 3 or 5. Hint: use inclusion-exclusion.",
         {"Count the integers from 1 to|asking", "100|value:n", "divisible by|asking", "3 or 5|value:divisors", ".|end",
          "Hint|asking", ":|typography", "use inclusion-exclusion|asking", ".|end"}},
    };
    expect_spans(cases, true);
    const AnsweredOutput answered[] = {
        {"How many derangements of 9 elements? Answer as a whole number.", "derangements", "133496"},
        {"What is gcd(84, 36)? Round your answer to the nearest whole number.", "gcd", "12"},
        // The mark that ends the question may be left out where a capital opens the instruction.
        {"phi(49) Give your final answer as an integer, please.", "phi", "42"},
        {"How many integers from 1 to 1000 are divisible by 3, 5 or 7? Use the inclusion-exclusion principle.",
         "divisible_by_any", "543"},
        {"Choose 8 from 6 types with repetition. Hint: think of stars and bars.", "multisets", "1287"},
        {"Use inclusion-exclusion: how many integers from 1 to 100 are divisible by 3 or 5?", "divisible_by_any", "47"},
        // Where the answer is written, and no form of it, asks nothing of its value.
        {"How many derangements of 6 elements? Write your final answer in the box.", "derangements", "265"},
        {"What is gcd(84, 36)? Simplify your answer.", "gcd", "12"},
        // A hint in brackets, and one that names only a method's noun and no method.
        {"How many derangements of 5 objects? (Hint: use the definition.)", "derangements", "44"},
        {"What is 10 choose 3? (Give your answer as an integer).", "combinations", "120"},
    };
    expect_answered(answered);
    const char* const asks[] = {
        // A form the answer does not have already may change it.
        "What is 10 choose 3? Give your answer in binary.", "What is 10 choose 3? Give your answer mod 7.",
        "What is 10 choose 3? Give your answer as a fraction.", "What is 10 choose 3? Round to the nearest ten.",
        "What is 10 choose 3? Write your answer in the box in binary.", "What is 10 choose 3? Simplify your answer mod 7.",
        "What is 10 choose 3? (Hint: order matters.)",
        // A yes or no is no whole number.
        "Is 91 prime? Give your answer as an integer.",
        // A method that is not the capability's own, and a hint about the things counted.
        "How many derangements of 9 elements? Hint: use inclusion-exclusion.",
        // The method's first clause only: what a bracket adds speaks of a variant.
        "How many necklaces of 6 beads with 2 colours? Hint: use the dihedral group.",
        "How many ways to choose 3 of 10 books? Hint: order matters.",
        // A keyword written negated ("order does not matter") is not named by its words without the negation.
        "What is 10 choose 3? Hint: order matters.", "Compute C(10, 3). Order matters.",
        "What is 10 choose 3? The order matters.",
        "How many 3-letter strings from 26 letters? Hint: repetition is allowed.",
    };
    for (const char* q : asks) {
        SCOPED_TRACE(q);
        EXPECT_NE(text_at(ask_question(dm_model(), q), "outcome"), "SOLVED");
    }
}

// A verb that only asks for the work to be done, and the word that opens a yes-or-no question, are the
// question's own grammar: read as asking, they leave the reading as the rest of the question makes it.
TEST(AskAccount, AVerbThatOnlyAsksForTheWorkIsAWordOfAsking) {
    const AnsweredOutput answered[] = {
        {"Perform a depth-first search starting at A in the graph with edges A-B, B-C. How many vertices are reached?",
         "reached", "3"},
        {"Starting at A, perform a breadth-first search on edges A-B, A-C, C-D. How many vertices are reached?", "reached",
         "4"},
        {"Whether 28 is perfect. (due tomorrow)", "classification", "\"perfect\""},
    };
    expect_answered(answered);
}

// A later part that takes back the values asked of and writes as many in their place: the part that
// asks is answered with them, the values taken back claimed as replaced, never as the inputs' values.
TEST(AskAccount, AValueTakenBackIsReplacedByTheOneWritten) {
    const Accounted cases[] = {
        {"Is 51 prime? Oops, I meant 53.",
         {"Is|asking", "51|replaced", "prime|result", "?|end", "Oops|asking", ",|end", "I meant|asking", "53|value:n", ".|end"}},
        {"phi(35) - wait, phi(36)",
         {"phi|result", "(|asking", "35|replaced", ")|asking", "-|end", "wait|asking", ",|end", "phi|result", "(|asking",
          "36|value:n", ")|asking"}},
        // An ordinal is replaced whole, with its suffix.
        {"What is the 10th Fibonacci number? Oops, I meant the 12th.",
         {"What is the|asking", "10th|replaced", "Fibonacci|result", "number|asking", "?|end", "Oops|asking", ",|end",
          "I meant the|asking", "12th|value:n", ".|end"}},
        // A value written again as it was stays the one read.
        {"Is 91 prime [sorry: 97]", {"Is|asking", "91|replaced", "prime|result", "[|end", "sorry|asking", ":|end", "97|value:n", "]|end"}},
        {"What is 17 mod 5? Sorry, 17 mod 6.",
         {"What is|asking", "17|value:a", "mod|capability", "5|replaced", "?|end", "Sorry|asking", ",|end", "17|value:a",
          "mod|capability", "6|value:m", ".|end"}},
    };
    expect_spans(cases, true);
    const AnsweredOutput answered[] = {
        {"What is the gcd of 24 and 36? Sorry, typo: I meant 24 and 40.", "gcd", "8"},
        {"How many primes are there up to 100? I mean up to 1000.", "count", "168"},
        {"Prime factors of 84. Sorry, 85.", "distinct_primes", "2"},
        {"Encrypt HELLO with a Caesar shift of 3, no, 4.", "result", "\"LIPPS\""},
        {"Encrypt HELLO with a Caesar shift of 3. No, 4.", "result", "\"LIPPS\""},
        {"Is 51 prime? Oops, I meant 53. Thanks!", "is_prime", "true"},
        {"Is 97 thousand prime? Sorry, typo: I meant 101 thousand.", "is_prime", "false"},
        {"Is 51 prime? (edit: 53)", "is_prime", "true"},
        {"Compute C(10, 3). Oops, I meant C(10, 4).", "combinations", "210"},
        {"How many derangements of 5 items? Oops, 6 items.", "derangements", "265"},
        // A correction in brackets is set off by them as by commas, square ones too (which hold no list).
        {"how many ways to choose 4 from 9 (typo: 4 from 10)", "combinations", "210"},
        {"Lucas number 15 [sorry: 16]", "lucas", "2207"},
        {"Lucas number 15 [sorry: 16]?", "lucas", "2207"},
        {"What is the Lucas number 15 [oops, 16]?", "lucas", "2207"},
        // ... or when the bracket opens a part of its own after the question.
        {"Is 91 prime? [oops, 97]", "is_prime", "true"},
        {"Is 91 prime? (sorry, 97)", "is_prime", "true"},
        {"Totient of 48. [sorry: 50]", "phi", "20"},
        // "Make that", "make it" put the value after them in place of the one asked.
        {"What is phi(36)? Make that 40.", "phi", "16"},
        {"How many primes not exceeding 1000? Wait, make it 1011.", "count", "169"},
        // Marks typed together close one sentence, however many.
        {"fib(40) make that 39.?", "fibonacci", "63245986"},
        {"Lucas number 10, make that 16.?", "lucas", "2207"},
        // The question's mark after the correction closes the whole sentence: the part before it asks.
        {"Is 51 prime sorry 53?", "is_prime", "true"},
    };
    expect_answered(answered);
    // Where the correction says more than which values, or which value it replaces is not plain, the
    // reply asks, and its form holds none of the values taken back.
    const char* const asks[] = {
        "What is the gcd of 24 and 36? Sorry, I meant 40.", "Is 51 prime? Oops, I meant 53 squared.",
        "Is 51 prime? Sorry, I meant -53.",                 "Is 51 prime? Oops, I meant 53 - 2.",
        "I love 7. Is 51 prime? Oops, I meant 53.",         "What is the gcd of 24 and 36? Oops, I meant the lcm of 24 and 40.",
        "Is 51 prime? Oops, I meant 53. Is 54 prime?",
        // A sentence after the correction that writes a value of its own asks more than it says.
        "Is 51 prime? Oops, I meant 53. And 59?",
        "What is the gcd of 24 and 36? Sorry, typo: I meant 24 and 40. Or 44.",
        // Which of several values "make that" replaces is not said; a word that declines takes nothing back.
        "RSA: e = 17, n = 3233, encrypt m = 65. Make that 3234.",
        "What is phi(36)? Don't make that 40.",
        "Is 51 prime? Don't wait, 53.",
        // A "!" glued to the value written anew may be its factorial: 7! is no prime.
        "Is 5 prime? Make that 7!", "Is 5 prime? Make that 7!?",
        "What is phi(36)? I meant 40!",
        // A bracket that opens the correction and never closes sets nothing off.
        "Is 91 prime [sorry: 97", "Lucas number 15 (sorry: 16",
        // A correction writes values anew and nothing more: a part the question with the values first
        // written leaves unread stays unread with the new ones.
        "What is the largest prime factor of 360, times two? Sorry, typo: I meant 370.",
        "Compute Euler's totient of 36 squared. Oops, make that 40.",
        "Compute Euler's totient of 36\\:'. Oops, make that 40.", "Lucas number 15 [sorry: 16] squared",
        // A "!" after the value written anew is its factorial however a blank or a spacing command sets it apart.
        "Compute C(10, 3). Oops, I meant C(10, 4)\\,!.", "Is 5 prime? Make that 7 !",
        // A number written with a multiplier, corrected by one in bare digits: the multiplier may be kept or not.
        "Is 97 thousand prime? Sorry, typo: I meant 101.",
        // An edit that takes a value back keeps it out of the form, however it writes the new one.
        "Solve 3x ≡ 6 (mod 13). Edit: 9, not 3.",
    };
    for (const char* q : asks) {
        SCOPED_TRACE(q);
        const JsonValue r = ask_question(dm_model(), q);
        EXPECT_EQ(text_at(r, "outcome"), "NEEDS_INPUT");
        EXPECT_EQ(text_at(r, "inputs"), "{}");
    }
}

struct Marked {
    const char* q;
    const char* quoted;     // the refusal quotes it as typed
    const char* kept;       // an input the form keeps, or nullptr
    const char* taken_off;  // an input not left in the form, or nullptr
};

// A mark on a value or a call that no step reads: the reply asks.
TEST(AskAccount, AMarkNoStepReadsMakesTheReplyAsk) {
    const Marked cases[] = {
        {"What is gcd(12, 18)^2?", "'gcd(12, 18)^2'", "numbers", nullptr},
        {"gcd(12, 18)\u00B2", "'gcd(12, 18)\u00B2'", "numbers", nullptr},
        {"F(7)!", "'F(7)!'", "n", nullptr},
        {"How many primes below 100!", "'100!'", nullptr, "x"},
        // A spacing command of typeset maths leaves the mark on the call; a quote mark that closes no quote is read by none.
        {"Evaluate $\\gcd(21,35)\\,!$.", "'\\gcd(21,35)\\,!'", "numbers", nullptr},
        {"Compute lcm(4, 6)\u2019 please.", "'lcm(4, 6)\u2019'", "numbers", nullptr},
        {"Compute lcm(4, 6)\u00B4 please.", "'lcm(4, 6)\u00B4'", "numbers", nullptr},
        // So is a double quote mark or a closing guillemet, straight or curly, glued after a value or a call.
        {"Compute lcm(4, 6)\u201D please.", "'lcm(4, 6)\u201D'", "numbers", nullptr},
        {"Compute the multinomial coefficient for 2, 3, 5\".", "'5\"'", nullptr, "counts"},
        {"Is 97\u00BB prime?", "'97\u00BB'", nullptr, "n"},
        // A blank or a no-break space between a value or a call and its mark leaves it on them,
        // also where the sentence goes on after it.
        {"phi(36) !", "'phi(36) !'", "n", nullptr},
        {"gcd(12, 18)\u00A0!", "'gcd(12, 18)\u00A0!'", "numbers", nullptr},
        {"Factor 5040\u202F!.", "'5040\u202F!'", nullptr, "n"},
        {"RSA: encrypt m = 65\u00A0! with e = 17 and n = 3233.", "'65\u00A0!'", nullptr, "m"},
        {"Solve 6x \u2261 4 (mod 10)\u2009!.", "'!'", "m", nullptr},
        // A sign glued to a number under a power is the power's: -2^4 is -(2^4), no base -2.
        {"What is -2^4 mod 7?", "'-2^4'", "modulus", "base"},
        {"Compute \u22123^2 mod 5", "'\u22123^2'", "modulus", "base"},
        // A joining word right after another and right before a value says how many roughly or at the
        // least ("with over 4", "of about 7"), where it joins no two things: the value is not the number.
        {"bracelets of 7 beads with over 4 colours", "'over'", "beads", "colours"},
        {"necklaces of about 7 beads, each bead one of 4 colours", "'about'", "colours", "beads"},
        {"how many ways can over 4 marbles out of 13 be chosen", "'over'", "n", "k"},
        {"Solve 12x + 18y = over 30 in integers.", "'over'", "a", "c"},
    };
    // ... while the same word that joins two things is read as the joint it is.
    EXPECT_EQ(output_value(ask_question(dm_model(), "number of length-8 sequences over 3 symbols"), "sequences"), "6561");
    EXPECT_EQ(output_value(ask_question(dm_model(), "Jacobi symbol of 2 over 15."), "symbol"), "1");
    // A mark that closes a quote opened before it, one mark or a run of them, quotes the value.
    EXPECT_EQ(output_value(ask_question(dm_model(), "What is \"gcd(12, 18)\"?"), "gcd"), "6");
    EXPECT_EQ(output_value(ask_question(dm_model(), "**\"\"\"I have 3 cats and 14 fish. Catalan number for n = 4\"\"\"**"), "catalan"),
              "14");
    // An odd exponent gives the same value whichever the sign is on: -2^5 is (-2)^5.
    EXPECT_EQ(output_value(ask_question(dm_model(), "What is -2^5 mod 7?"), "result"), "3");
    for (const Marked& c : cases) {
        SCOPED_TRACE(c.q);
        const JsonValue r = ask_question(dm_model(), c.q);
        EXPECT_EQ(text_at(r, "outcome"), "NEEDS_INPUT");
        EXPECT_NE(text_at(r, "message").find(c.quoted), std::string::npos) << text_at(r, "message");
        const JsonValue* inputs = r.find("inputs");
        ASSERT_NE(inputs, nullptr);
        if (c.kept) EXPECT_NE(inputs->find(c.kept), nullptr);
        if (c.taken_off) EXPECT_EQ(inputs->find(c.taken_off), nullptr);
        // A value it writes is never said to be missing.
        EXPECT_EQ(text_at(r, "message").find("does not give"), std::string::npos) << text_at(r, "message");
    }
    // Three marks or more only exclaim.
    const JsonValue r = ask_question(dm_model(), "14 choose 5!!!");
    EXPECT_EQ(text_at(r, "outcome"), "SOLVED");
    EXPECT_EQ(output_value(r, "combinations"), "2002");
}

// The spans of a reply that are no typography, their texts without the
// characters that show nothing.
std::vector<std::string> read_spans_of(const JsonValue& r) {
    std::vector<std::string> out;
    for (std::string s : spans_of(r)) {
        if (s.ends_with("|typography")) continue;
        for (size_t at; (at = s.find("\u200B")) != std::string::npos;) s.erase(at, 3);
        out.push_back(std::move(s));
    }
    return out;
}

// Each span's text stands in the question as typed, after the span before it.
bool spans_in_order(const JsonValue& r, const std::string& typed) {
    const JsonValue* account = r.find("account");
    if (!account) return true;
    size_t from = 0;
    for (const JsonValue& s : account->items()) {
        const size_t at = typed.find(text_at(s, "text"), from);
        if (at == std::string::npos) return false;
        from = at + text_at(s, "text").size();
    }
    return true;
}

// Typography of any length before, around or inside a documented question
// changes no span of its account: each is the question's own text, as typed,
// in the same role, in order.
TEST(AskAccount, EverySpanIsTheQuestionsOwnWhateverTheTypography) {
    const std::string long_attribute(300, 'x');
    const std::pair<const char*, std::function<std::string(const std::string&)>> kTypography[] = {
        {"html around", [](const std::string& q) {
             return "<div class=\"question-body\" data-id=\"12345\"><p><strong>" + q + "</strong></p></div>";
         }},
        {"a long tag before", [&](const std::string& q) { return "<span title=\"" + long_attribute + "\">" + q + "</span>"; }},
        {"17 zero-width spaces before", [](const std::string& q) {
             std::string out;
             for (int k = 0; k < 17; ++k) out += "\u200B";
             return out + q;
         }},
        {"zero-width spaces inside", [](const std::string& q) {
             std::string out;
             for (char c : q) out += c == ' ' ? std::string(" \u200B\u200B") : std::string(1, c);
             return out;
         }},
        {"bold and a label", [](const std::string& q) { return "Question 7 (5 points): **" + q + "**"; }},
    };
    const std::vector<testing::DocumentedAnswer>& all = testing::documented_answers();
    ASSERT_FALSE(all.empty());
    testing::Draws draws(64);
    for (int n = 0; n < 60; ++n) {
        const testing::DocumentedAnswer& d = all[static_cast<size_t>(draws.integer(0, static_cast<int64_t>(all.size()) - 1))];
        const std::vector<std::string> plain = read_spans_of(d.reply);
        for (const auto& [name, typeset] : kTypography) {
            const std::string typed = typeset(d.question);
            SCOPED_TRACE(std::string(name) + ": " + typed);
            const JsonValue r = ask_question(dm_model(), typed);
            EXPECT_TRUE(spans_in_order(r, typed));
            EXPECT_EQ(read_spans_of(r), plain);
        }
    }
}

// Typeset maths: each span shows the bytes typed for it, a command's own
// letters where they are what the reader reads ("mod" of "\pmod{7}"), the
// command whole where its form is made up ("\binom{" for "C(").
TEST(AskAccount, TypesetMathsSpansTheBytesTyped) {
    const Accounted cases[] = {
        {"What is $3^{100} \\bmod 7$?",
         {"What is|asking", "$|typography", "3|value:base", "^|asking", "{|typography", "100|value:exponent",
          "} \\b|typography", "mod|result", "7|value:modulus", "$|typography", "?|end"}},
        {"What is $2^{10} \\pmod{7}$?",
         {"What is|asking", "$|typography", "2|value:base", "^|asking", "{|typography", "10|value:exponent", "}|typography",
          "\\p|typography", "mod|result", "{|typography", "7|value:modulus", "}|typography", "$|typography", "?|end"}},
        {"What is $\\binom{9}{4}$?",
         {"What is|asking", "$|typography", "\\binom{|result", "9}{4}|value:n, k", "$|typography", "?|end"}},
    };
    expect_spans(cases);
}

// An ordinal is its value with its suffix, whichever letters the suffix
// takes, on the documented wording and off it.
TEST(AskAccount, AnOrdinalIsClaimedWithItsSuffix) {
    const struct {
        const char* q;
        const char* capability;
        const char* ordinal;
        const char* n;
    } cases[] = {
        {"What is the 3rd Catalan number?", "catalan", "3rd", "3"},
        {"What is the 21st Catalan number?", "catalan", "21st", "21"},
        {"What is the 22nd Fibonacci number?", "fibonacci", "22nd", "22"},
        {"Compute the 2nd Bell number.", "bell", "2nd", "2"},
        {"What is the 23rd prime number?", "nth_prime", "23rd", "23"},
        {"Which prime is the 101st?", "nth_prime", "101st", "101"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.q);
        const JsonValue r = ask_question(dm_model(), c.q);
        EXPECT_EQ(text_at(r, "outcome"), "SOLVED") << text_at(r, "message");
        EXPECT_EQ(text_at(r, "capability"), c.capability);
        EXPECT_EQ(text_at(r, "inputs"), std::string("{\"n\":") + c.n + "}");
        const std::vector<std::string> spans = spans_of(r);
        EXPECT_NE(std::find(spans.begin(), spans.end(), std::string(c.ordinal) + "|value:n"), spans.end());
    }
}

// Each value is claimed for the input the step that read it put it in, at the
// tokens it read: of two equal numbers, each its own input's; a choice word as
// its input's value; a tuple read for two inputs as both's.
TEST(AskAccount, EachValueIsClaimedWhereItsStepReadIt) {
    const Accounted cases[] = {
        {"find 11^11 mod 100", {"find|asking", "11|value:base", "^|asking", "11|value:exponent", "mod|result", "100|value:modulus"}},
        {"number of walks of length 3 from 1 to 3 in [[1,2],[2,3],[3,1]]",
         {"number|result", "of|asking", "walks|result", "of|asking", "length|capability", "3|value:length", "from|asking",
          "1|value:source", "to|asking", "3|value:target", "in|asking", "[[1,2],[2,3],[3,1]]|value:edges"}},
        {"x ≡ 2 (mod 3), x ≡ 3 (mod 5)",
         {"x|result", "≡|asking", "2|value:residues", "(|typography", "mod|asking", "3|value:moduli", "),|typography",
          "x|result", "≡|asking", "3|value:residues", "(|typography", "mod|asking", "5|value:moduli", ")|typography"}},
        {"Decrypt KHOOR with a Caesar shift of 3",
         {"Decrypt|value:mode", "KHOOR|value:message", "with a|asking", "Caesar shift|capability", "of|asking", "3|value:shift"}},
        {"P(12, 4)", {"P|result", "(12, 4)|value:n, k"}},
        // A documented question typed as documented: its values where the form's own slots read them.
        {"What is the coefficient of x^3 in (2x + 3)^5?",
         {"What is the|asking", "coefficient|result", "of x^|asking", "3|value:k", "in|asking", "(|typography", "2|value:a",
          "x +|asking", "3|value:b", ")|typography", "^|asking", "5|value:n", "?|end"}},
        // A value a word writes is that word's input's.
        {"Convert 777 from octal to hexadecimal.",
         {"Convert|capability", "777|value:digits", "from|asking", "octal|value:from_base", "to|asking",
          "hexadecimal|value:to_base", ".|end"}},
        // A base written in words is the value of the input it places, on the documented form too.
        {"Convert 1011 from base 2 to base ten.",
         {"Convert|capability", "1011|value:digits", "from|asking", "base|result", "2|value:from_base", "to|asking",
          "base|result", "ten|value:to_base", ".|end"}},
        {"Convert 255 from base ten to base 7.",
         {"Convert|capability", "255|value:digits", "from|asking", "base|result", "ten|value:from_base", "to|asking",
          "base|result", "7|value:to_base", ".|end"}},
        {"In how many ways can 5 people be arranged in a row?",
         {"In how many ways can|asking", "5|value:n, k", "people be arranged in a row|asking", "?|end"}},
        {"How many partitions of 2 gross are there?",
         {"How many|asking", "partitions|result", "of|asking", "2 gross|value:n", "are there|asking", "?|end"}},
    };
    expect_spans(cases, true);
}

// Where a reply asks, its form and its account hold one record: a fault of the
// form (a value it holds that no span claims for that input) or of the account
// (a span claimed for an input the form holds no such value for), of a question
// as typed. A number in bare digits is the form's value or the one next to it
// (a bound: "less than 31" holds 30).
std::string form_account_fault(const JsonValue& r, const std::string& typed) {
    const JsonValue* inputs = r.find("inputs");
    const JsonValue* account = r.find("account");
    if (!inputs || !inputs->is_object() || !account || !account->is_array()) return "no form or no account";
    const auto names = [](const JsonValue& span) {
        std::vector<std::string> out;
        std::string all = text_at(span, "input");
        for (size_t at; (at = all.find(", ")) != std::string::npos; all.erase(0, at + 2)) out.push_back(all.substr(0, at));
        out.push_back(all);
        return out;
    };
    std::vector<std::string> claimed;
    for (const JsonValue& span : account->items()) {
        if (text_at(span, "role") != "value") continue;
        const std::string text = text_at(span, "text");
        for (const std::string& name : names(span)) {
            claimed.push_back(name);
            const JsonValue* held = inputs->find(name);
            if (!held) return "'" + text + "' is claimed for " + name + ", which the form does not hold";
            const bool digits = !text.empty() && text.size() < 16 && std::all_of(text.begin(), text.end(), ::isdigit);
            if (digits && held->is_number() && std::regex_match(held->number_text(), std::regex("[0-9]{1,15}")) &&
                std::llabs(std::stoll(text) - std::stoll(held->number_text())) > 1)
                return "'" + text + "' is claimed for " + name + ", which the form holds as " + held->number_text();
        }
    }
    for (const auto& [name, value] : inputs->members()) {
        // A number read from words ("binary" as base 2) is no span of digits to claim.
        const bool written = value.is_array() || (value.is_number() && std::regex_search(typed, std::regex("(^|[^0-9A-Za-z_.])" +
                                                                                                           value.number_text() +
                                                                                                           "($|[^0-9])")));
        if (written && std::find(claimed.begin(), claimed.end(), name) == claimed.end())
            return "the form holds " + name + ", which no span claims";
    }
    return "";
}

TEST(AskAccount, AReplyThatAsksClaimsWhatItsFormHolds) {
    // A value taken off the form, or never the asked one, is claimed by no input, and a number the
    // question gives is no word of asking; a text the form holds is claimed where it stands.
    const struct {
        const char* q;
        const char* span;  // "text|role" of the account
    } cases[] = {
        {"Encrypt HELLO with a Caesar shift of 3. Sorry, I meant WORLD.", "HELLO|unclaimed"},
        {"Convert 255 to binary. Sorry, to octal.", "255|unclaimed"},
        {"How many primes less than 31 end in 3?", "3|unclaimed"},
        {"How many primes less than 31 end in 3?", "31|value:x"},
        {"Q8 (n = 12): Bell numbers: n = 9", "12|unclaimed"},
        {"Count the integers in [1, 200] that are divisible by 2, 3 and 5.", "1, 200|unclaimed"},
        {"Diffie-Hellman with p = 23, g = 5, A = 8, b = 15: shared secret?", "8|unclaimed"},
        {"Find the RSA private key d for p = 61, q = 53 and e = 17.5.", "17.5|unclaimed"},
        {"Encrypt the message using the public key (e, n) = (7, 187).", "(7, 187)|value:e, n"},
        {"Encrypt the message 42 using the public key (e, x) = (7, 187).", "7, 187|unclaimed"},
        {"Caesar-encrypt attack at dawn with key 13.", "encrypt|value:mode"},
        // A number the documented wording writes after the same sign is the wording's own.
        {"Solve x^2 - 13y^2 = 1 today.", "y^2 = 1|asking"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.q);
        const JsonValue r = ask_question(dm_model(), c.q);
        EXPECT_EQ(text_at(r, "outcome"), "NEEDS_INPUT");
        const std::vector<std::string> spans = spans_of(r);
        std::string all;
        for (const std::string& span : spans) all += "[" + span + "] ";
        EXPECT_NE(std::find(spans.begin(), spans.end(), c.span), spans.end()) << all;
        EXPECT_EQ(form_account_fault(r, c.q), "");
    }
    // Documented questions given a story's number, a label's, a correction, or a value with a mark
    // in place of one of theirs: every reply that asks holds one record, and no digit of the part
    // added is claimed as a word of asking.
    const char* const before[] = {"I love the number 7. ", "Q8 (n = 12): ", "My lucky number is 13. ", "Question 4 (10 points): "};
    const char* const after[] = {" Sorry, typo: I meant 24 and 40.", " Actually I meant 5.", " (see example 13)"};
    const char* const marked[] = {"10k", "0x100", "3rd", "a dozen and a half", "4\u03053", "12'"};
    static const std::regex number(R"((^|[\s(,=])(\d+)(?=[\s),.?]|$))");
    const std::vector<testing::DocumentedAnswer>& documented = testing::documented_answers();
    ASSERT_FALSE(documented.empty());
    testing::Draws draws(91);
    for (int round = 0; round < 300; ++round) {
        const std::string& q = documented[static_cast<size_t>(draws.integer(0, static_cast<int64_t>(documented.size()) - 1))].question;
        std::string typed;
        size_t from = 0, to = 0;  // the part added
        switch (draws.integer(0, 2)) {
            case 0: {
                const std::string b = before[draws.integer(0, static_cast<int64_t>(std::size(before)) - 1)];
                typed = b + q, to = b.size();
                break;
            }
            case 1: {
                const std::string a = after[draws.integer(0, static_cast<int64_t>(std::size(after)) - 1)];
                typed = q + a, from = q.size(), to = typed.size();
                break;
            }
            default: {
                std::vector<std::pair<size_t, size_t>> spots;
                for (std::sregex_iterator it(q.begin(), q.end(), number), end; it != end; ++it)
                    spots.push_back({static_cast<size_t>(it->position(2)), static_cast<size_t>(it->length(2))});
                if (spots.empty()) continue;
                const auto [at, length] = spots[static_cast<size_t>(draws.integer(0, static_cast<int64_t>(spots.size()) - 1))];
                const std::string put = marked[draws.integer(0, static_cast<int64_t>(std::size(marked)) - 1)];
                typed = q.substr(0, at) + put + q.substr(at + length);
            }
        }
        const JsonValue r = ask_question(dm_model(), typed);
        if (text_at(r, "outcome") != "NEEDS_INPUT") continue;
        SCOPED_TRACE(typed);
        EXPECT_EQ(form_account_fault(r, typed), "") << text_at(r, "inputs");
        size_t at = 0;
        for (const JsonValue& span : r.find("account")->items()) {
            const std::string text = text_at(span, "text");
            const size_t found = typed.find(text, at);
            if (found == std::string::npos) continue;
            at = found + text.size();
            if (found >= from && at <= to && text_at(span, "role") == "asking")
                EXPECT_FALSE(std::regex_search(text, std::regex("[0-9]"))) << "'" << text << "' claimed as asking";
        }
    }
}

}  // namespace
}  // namespace wy::dm
