// Typography around and inside a question is no word of it: emphasis and code
// marks, LaTeX, HTML emphasis, bullets, numbering, worksheet labels with their
// marks and characters that show nothing leave the reading the question has
// as it shows. A label's numbers are never inputs, and a sign that is an
// operator or a minus stays what it is.
//
// The property puts documented questions in typography of kinds a generator
// combines (a label or a bullet before, emphasis or code around, marks after,
// LaTeX for the formula's signs, an invisible character inside a word);
// WY_ASK_TYPOGRAPHY_ALL=1 tries every answered documented question (minutes).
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
using testing::output_value;
using testing::same_values;
using testing::text_at;
using testing::solved;
using testing::same_reading;

constexpr uint64_t kSeed = 50;
constexpr size_t kSample = 400;

struct TypedMark {
    const char* typed;
    const char* capability;
    const char* output;
    const char* value;
};

// Questions in typography of our own, answered as they show.
TEST(AskTypography, AQuestionIsReadAsItShows) {
    const TypedMark cases[] = {
        {"Question 7 (5 points): What is $\\varphi(36)$?", "euler_phi", "phi", "12"},
        {"Q2 (3 marks): **Is 221 a prime?**", "is_prime", "is_prime", "false"},
        {"- Convert 255 into hex.", "base_convert", "result", "\"FF\""},
        {"1. $\\gcd(84, 36)$", "gcd_lcm", "gcd", "12"},
        {"Exercise 4.2: What is $3^{100} \\bmod 7$?", "mod_pow", "result", "4"},
        {"Problem 3 \u2014 Compute $\\binom{9}{4}$.", "combinations", "combinations", "126"},
        {"\u2022 Solve $x \\equiv 2 \\pmod{5}$, $x \\equiv 3 \\pmod{7}$.", "crt", "x", "17"},
        {"> How many anagrams of `BANANA` are there?", "word_arrangements", "arrangements", "60"},
        {"*Encrypt HEL\u200bLO with a Caesar shift of 3.*", "caesar_cipher", "result", "\"KHOOR\""},
        {"<b>Is 2<sup>31</sup> - 1 prime?</b>", "is_prime", "is_prime", "true"},
        {"Is $p \\lor \\lnot p$ a tautology? [2 pts]", "logic_tautology", "tautology", "true"},
        {"(b) What is the inverse of 3 in $\\mathbb{Z}_{11}$?", "mod_inverse", "inverse", "4"},
        {"Task #4: \\(\\sigma(28)\\)", "divisor_functions", "sum", "56"},
        {"## Q3. $\\lfloor \\sqrt{1000} \\rfloor$", "integer_sqrt", "isqrt", "31"},
        {"How many primes $\\le 100$?", "prime_counting", "count", "25"},
        {"- [ ] __Stirling first kind__ c(9, 4)", "stirling1", "stirling1", "67284"},
        {"iv) How many derangements of 8 items?", "derangements", "derangements", "14833"},
        // a word broken at a printed line's end, letters a typeset page joined into one
        // ligature, a blank left for the answer
        {"Problem 8. How many derang- ements of 7 objects are there?", "derangements", "derangements", "1854"},
        {"Find the \ufb01rst prime after 100. Answer: ________", "next_prime", "prime", "101"},
        {"Is $p \\land \\neg q$ satis\ufb01able? Justify your answer.", "logic_satisfiable", "satisfiable", "true"},
        {"Question 3 of 10 (2 marks) \u2014 Vertex degrees in [[1, 2], [2, 3], [3, 1], [3, 4]].", "graph_degrees",
         "max_degree", "3"},
        {"Part 2:\n  **How many primes below 50?**", "prime_counting", "count", "15"},
        {"**What is 3**200 mod 13?**", "mod_pow", "result", "9"},  // the stars of the power stay
        // a question pasted from a program's comment, its tag and owner too
        {"// TODO(ana): Is 221 a prime?", "is_prime", "is_prime", "false"},
        {"/* Compute $\\binom{9}{4}$. */", "combinations", "combinations", "126"},
        {"# FIXME: How many primes below 50?", "prime_counting", "count", "15"},
        // a section's number before a question typed in small letters
        {"Exercise 2.7 is 221 a prime?", "is_prime", "is_prime", "false"},
        {"Problem 4.1.3 find gcd(84, 36)", "gcd_lcm", "gcd", "12"},
        {"> 3. How many primes below 50?", "prime_counting", "count", "15"},  // a numbered item quoted in a mail
        // A web page's or a forum's markup, and digits in another script or in fullwidth forms.
        {"<section id=\"q-42\"><h3>What is 17&nbsp;mod&nbsp;5?</h3></section>", "mod_reduce", "remainder", "2"},
        {"Reduce &#x2212;17 mod 5.", "mod_reduce", "remainder", "3"},
        {"Is p &and; &not;p a contradiction?", "logic_contradiction", "contradiction", "true"},
        {"[b]What is 3[sup]4[/sup] mod 7?[/b]", "mod_pow", "result", "4"},
        // A bare "Q" heading the question, by a prompt's mark, a summary's tags or a table's cell, is no symbol q.
        {"Q> Is 97 prime?", "is_prime", "is_prime", "true"},
        {"<details><summary>Q</summary>> `Is p & ~p a contradiction?`", "logic_contradiction", "contradiction", "true"},
        {"| **Q** | <i>$3^{200} \\bmod 13$</i> |", "mod_pow", "result", "9"},
        {"Is 9<wbr>7 prime?", "is_prime", "is_prime", "true"},
        {"[quote=Sam][color=red]How many derangements of 5 objects are there?[/color][/quote]", "derangements",
         "derangements", "44"},
        // Emphasis inside a tag, and a tag inside emphasis.
        {"<b>**Is 221 a prime?**</b>", "is_prime", "is_prime", "false"},
        {"[spoiler]**Encrypt `HELLO` with a Caesar shift of <b>3</b>.**[/spoiler]", "caesar_cipher", "result", "\"KHOOR\""},
        {"Compute C(\uFF15\uFF12, \uFF15).", "combinations", "combinations", "2598960"},
        {"Find the inverse of \u0663 modulo \u0661\u0661.", "mod_inverse", "inverse", "4"},
        {"Find the 8-bit two's complement of \u2010" "5.", "twos_complement", "bits_text", "\"11111011\""},
        // A worksheet's LaTeX environment framing the question, starred or glued to it.
        {"\\begin{problem} Is 97 prime? \\end{problem}", "is_prime", "is_prime", "true"},
        {"\\begin{exercise}Compute phi(36).\\end{exercise}", "euler_phi", "phi", "12"},
        {"\\begin{question*} What is gcd(12, 18)? \\end{question*}", "gcd_lcm", "gcd", "6"},
        // A displayed formula's environment is typeset maths.
        {"\\begin{equation} 3^{100} \\bmod 7 \\end{equation}", "mod_pow", "result", "4"},
        {"\\begin{problem}Evaluate \\begin{align*} \\binom{9}{4} \\end{align*}\\end{problem}", "combinations", "combinations", "126"},
        // The module a call is qualified with names the library, not what is computed.
        {"sympy.factorint(360)", "prime_factorization", "text", "\"2^3 \u00D7 3^2 \u00D7 5\""},
        {"sympy.ntheory.totient(36)", "euler_phi", "phi", "12"},
        {"`np.gcd(12, 18)`", "gcd_lcm", "gcd", "6"},
        // A line break typed as its escape parts a question from what follows it.
        {"Is 97 prime?\\nThanks", "is_prime", "is_prime", "true"},
        // A word broken at a line's end by a hyphen and a blank is read whole.
        {"Deter- mine the totient of 97.", "euler_phi", "phi", "96"},
        {"Calcu-\n late the totient of 36.", "euler_phi", "phi", "12"},
        {"Com- pute gcd(84, 36).", "gcd_lcm", "gcd", "12"},
        // Subscript digits write one index however many there are, as "F_30" does.
        {"F\u2083\u2080 = ?", "fibonacci", "fibonacci", "832040"},
        {"What is the Lucas number L\u2081\u2082?", "lucas", "lucas", "322"},
        // An ordinal's suffix set off by a hyphen is still the ordinal's.
        {"What is the 100-th prime?", "nth_prime", "prime", "541"},
        {"the 5-th Catalan number", "catalan", "catalan", "42"},
    };
    for (const TypedMark& c : cases) {
        SCOPED_TRACE(c.typed);
        const JsonValue r = ask_question(dm_model(), c.typed);
        ASSERT_TRUE(solved(r)) << text_at(r, "message");
        EXPECT_EQ(text_at(r, "capability"), c.capability);
        EXPECT_EQ(output_value(r, c.output), c.value);
    }
}

// What typography must never make of a question: a label's number read as
// its input, a minus sign or a product dropped.
TEST(AskTypography, NoLabelNumberOrSignIsLostToTypography) {
    const TypedMark never[] = {
        {"Question 7 (5 points): What is \u03c6(n)?", "euler_phi", "phi", "6"},  // phi(7) or phi(5)
        {"Q12: Is it prime?", "is_prime", "is_prime", "false"},
        {"Problem 3 \u2014 what is the next prime?", "next_prime", "prime", "5"},
        {"Exercise 5: Euler's totient", "euler_phi", "phi", "4"},
        {"- 5 mod 3", "mod_reduce", "remainder", "2"},  // 5 mod 3 where -5 mod 3 was typed
        {"- 17 mod 5", "mod_reduce", "remainder", "2"},
        {"What is (2)*(3)*(4) mod 5?", "mod_reduce", "remainder", "2"},  // 234 mod 5 without its products
        {"Is $\\overline{A} \\land B$ satisfiable?", "logic_satisfiable", "satisfiable", "true"},
        // A digit typed after a raised power is none of it: no "1^00" nor "1^20" read as 1.
        {"How many primes are there up to 1<sup>0</sup>0?", "prime_counting", "count", "0"},
        {"How many primes are there up to 1\u20700?", "prime_counting", "count", "0"},
        {"How many primes are there up to $1^{2}0$?", "prime_counting", "count", "0"},
        {"What is F\u20830?", "fibonacci", "fibonacci", "832040"},  // no "F_30"
        // A struck-out value is taken back, never read.
        {"Is <del>91</del> prime?", "is_prime", "is_prime", "false"},
        {"Is [s]91[/s] prime?", "is_prime", "is_prime", "false"},
        {"What is 17 mod <s>5</s>?", "mod_reduce", "remainder", "2"},
        {"<!-- n = 91 --> Is n prime?", "is_prime", "is_prime", "false"},  // a comment shows nothing
        {"<img alt=\"Is 91 prime?\" src=\"q.png\"> Is n prime?", "is_prime", "is_prime", "false"},
    };
    for (const TypedMark& c : never) {
        const JsonValue r = ask_question(dm_model(), c.typed);
        EXPECT_FALSE(solved(r) && text_at(r, "capability") == c.capability && output_value(r, c.output) == c.value)
            << c.typed;
    }
}

// A mark that reads as no part of the question is quoted as it was typed,
// however the reader folded it.
TEST(AskTypography, AnUnreadMarkIsQuotedAsTyped) {
    const struct {
        const char* typed;
        const char* quoted;
    } cases[] = {
        {"Compute lcm(4, 6)\u2019 please.", "'\u2019' of 'lcm(4, 6)\u2019'"},
        {"Compute lcm(\uFF14, \uFF16)\u2018 please.", "'\u2018' of 'lcm(\uFF14, \uFF16)\u2018'"},
        {"\u2019\u2019\u2019\u2019\u2019Is 97 prime?", "'\u2019\u2019\u2019\u2019\u2019'"},
        {"Is \uFF19\uFF17\u2032 prime?", "'\uFF19\uFF17\u2032'"},
        // A run is quoted whole, ended where a bracket it would leave unpaired stands.
        {"$\\text{**<b>Is 97 prime?</b>**}$", "'prime?</b>**'"},
        // ("np.lcm" glued to its call's bracket is a qualified call, read; apart from it, a run of its own).
        {"What is np.lcm (4, 6)?", "'What is np.lcm'"},
        // A command with its backslash; a prime that closes no quote with its letters; one run once.
        {"What is the 5\\textsuperscript{th} Catalan number?", "'\\textsuperscript{th}'"},
        {"Find the minimal DNF of AB' + AB.", "\"AB' + AB\" is not read as formula"},
        {"What is the 1&#8201;0th Fibonacci number?", "but '1&#8201;0th' is not read"},
    };
    for (const auto& c : cases) {
        const JsonValue r = ask_question(dm_model(), c.typed);
        EXPECT_FALSE(solved(r)) << c.typed;
        EXPECT_NE(text_at(r, "message").find(c.quoted), std::string::npos) << c.typed << ": " << text_at(r, "message");
    }
}

// Typography of kinds combined from parts: what stands before the question,
// what marks it, what follows it, and how its formula is typeset.
struct Typesetting {
    std::vector<std::string> before = {
        "Question {n} ({m} points): ", "Q{n} ({m} marks): ", "Exercise {n}.{m}: ", "Problem {n} \u2014 ",
        "{n}. ", "{n}) ", "({a}) ", "- ", "\u2022 ", "* ", "> ", "## ", "[Q{n}] ", "Task #{n}: ",
        "Question {n}\n", "- [ ] ", "Part ({a}) ", "{r}. ", "Ex. {n} - ", "**Q{n}.** ", "1. **Problem {n}:** ",
        "Hi! Question {n} ({m} points): ", "\U0001F4DD Q{n}: ", "// ", "/** ", "// TODO({a}): ", "# NOTE: ",
    };
    std::vector<std::pair<std::string, std::string>> around = {
        {"", ""}, {"**", "**"}, {"*", "*"}, {"_", "_"}, {"__", "__"}, {"`", "`"}, {"<b>", "</b>"},
        {"<em>", "</em>"}, {"***", "***"}, {"<strong>", "</strong>"},
    };
    std::vector<std::string> after = {"", " ({m} marks)", " [{m} pts]", " ({m} points)", " [{m} marks]",
                                      " Answer: ________", " Justify your answer. [{m} marks]"};
    std::vector<std::string> letters = {"a", "b", "c", "d"};
    std::vector<std::string> romans = {"i", "ii", "iii", "iv", "IV"};

    static const std::string& pick(Draws& d, const std::vector<std::string>& from) {
        return from[static_cast<size_t>(d.integer(0, static_cast<int64_t>(from.size()) - 1))];
    }
    std::string filled(Draws& d, std::string s) const {
        for (auto [slot, value] : {std::pair<std::string, std::string>{"{n}", std::to_string(d.integer(1, 40))},
                                   {"{m}", std::to_string(d.integer(1, 20))}, {"{a}", pick(d, letters)},
                                   {"{r}", pick(d, romans)}})
            for (size_t at = s.find(slot); at != std::string::npos; at = s.find(slot)) s.replace(at, slot.size(), value);
        return s;
    }
    std::string typeset(Draws& d, const std::string& q) const {
        std::string inner = d.integer(0, 2) == 0 ? in_latex(d, q) : q;
        if (d.integer(0, 3) == 0) inner = with_invisible(d, inner);
        const auto& [open, close] = around[static_cast<size_t>(d.integer(0, static_cast<int64_t>(around.size()) - 1))];
        std::string out = open + inner + close;
        if (d.integer(0, 1)) out = filled(d, pick(d, before)) + out;
        if (d.integer(0, 3) == 0) out += filled(d, pick(d, after));
        return out;
    }
    // The formula's signs as LaTeX writes them, its numbers in math spans.
    static std::string in_latex(Draws& d, const std::string& q) {
        static const std::pair<const char*, const char*> kSigns[] = {
            {"\u2261", "$\\equiv$"}, {"\u03c6", "$\\varphi$"}, {"\u03c3", "$\\sigma$"}, {"\u03c4", "$\\tau$"},
            {"\u03bc", "$\\mu$"},    {"\u2264", "$\\le$"},     {"\u2265", "$\\ge$"},
        };
        std::string out;
        for (size_t i = 0; i < q.size();) {
            bool replaced = false;
            for (const auto& [sign, tex] : kSigns) {
                const std::string_view s(sign);
                if (q.compare(i, s.size(), s) == 0) {
                    out += tex;
                    i += s.size();
                    replaced = true;
                    break;
                }
            }
            if (replaced) continue;
            // A power's exponent in braces ("3^{100}"); a number standing alone in a math span.
            if (q[i] == '^' && i + 1 < q.size() && std::isdigit(static_cast<unsigned char>(q[i + 1]))) {
                size_t e = i + 1;
                while (e < q.size() && std::isdigit(static_cast<unsigned char>(q[e]))) ++e;
                out += "^{" + q.substr(i + 1, e - i - 1) + "}";
                i = e;
                continue;
            }
            const bool alone_before = i == 0 || q[i - 1] == ' ' || q[i - 1] == '(';
            if (alone_before && std::isdigit(static_cast<unsigned char>(q[i])) && d.integer(0, 1)) {
                size_t e = i;
                while (e < q.size() && std::isdigit(static_cast<unsigned char>(q[e]))) ++e;
                const bool alone_after = e == q.size() || q[e] == ' ' || q[e] == '?' || q[e] == ')' ||
                                         (q[e] == ',' && (e + 1 == q.size() || q[e + 1] == ' ')) ||
                                         (q[e] == '.' && (e + 1 == q.size() || q[e + 1] == ' '));
                if (alone_after) {
                    out += "$" + q.substr(i, e - i) + "$";
                    i = e;
                    continue;
                }
            }
            out += q[i++];
        }
        return out;
    }
    // A zero-width space, a soft hyphen or a direction mark inside a word of letters.
    static std::string with_invisible(Draws& d, const std::string& q) {
        static const char* const kInvisible[] = {"\u200b", "\u00ad", "\u200e", "\u2060", "\ufeff"};
        std::vector<size_t> inside;
        for (size_t i = 1; i + 1 < q.size(); ++i)
            if (std::isalpha(static_cast<unsigned char>(q[i - 1])) && std::isalpha(static_cast<unsigned char>(q[i])))
                inside.push_back(i);
        if (inside.empty()) return q;
        const size_t at = inside[static_cast<size_t>(d.integer(0, static_cast<int64_t>(inside.size()) - 1))];
        return q.substr(0, at) + kInvisible[d.integer(0, 4)] + q.substr(at);
    }
};

std::string first(const std::vector<std::string>& v) { return v.empty() ? std::string() : v.front(); }

// Typography around and inside a documented question keeps its reading and
// never gives another answer. The goal is 9 in 10 for kinds the reader was
// not written against; this generator's are its own, so it stays close to all.
TEST(AskTypography, TypographyAroundADocumentedQuestionKeepsItsReading) {
    const auto& answered = testing::documented_answers();
    Draws d(kSeed);
    std::vector<size_t> chosen(answered.size());
    for (size_t i = 0; i < chosen.size(); ++i) chosen[i] = i;
    const char* all = std::getenv("WY_ASK_TYPOGRAPHY_ALL");
    if (!(all && std::string_view(all) == "1")) {
        std::shuffle(chosen.begin(), chosen.end(), d.engine());
        chosen.resize(std::min(kSample, chosen.size()));
    }
    const Typesetting typesetting;
    size_t tried = 0, kept = 0;
    std::vector<std::string> wrong, lost;
    for (size_t i : chosen) {
        const testing::DocumentedAnswer& a = answered[i];
        const std::string q = typesetting.typeset(d, a.question);
        const JsonValue r = ask_question(dm_model(), q);
        ++tried;
        if (same_reading(r, a.reply)) ++kept;
        else if (solved(r)) wrong.push_back(q + "  ->  " + text_at(r, "capability") + " " + text_at(r, "inputs"));
        else lost.push_back(q + "  ->  " + text_at(r, "message"));
    }
    std::cout << tried << " questions in typography, " << kept << " kept their reading\n";
    for (size_t i = 0; i < lost.size() && i < 5; ++i) std::cout << "    " << lost[i] << "\n";
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " answered otherwise, the first: " << first(wrong);
    EXPECT_GE(kept * 10, tried * 9) << lost.size() << " lost, the first: " << first(lost);
}

}  // namespace
}  // namespace wy::dm
