// A question as it shows: its marks read as what they mark, its labels,
// bullets and numbering set aside as typed, and the signs that are operators
// or parts of a formula left as they are.
#include <gtest/gtest.h>

#include <string>

#include "ask/tokens.hpp"
#include "ask/text/typography.hpp"

namespace wy {
namespace {

struct Case {
    const char* typed;
    const char* shows;
    const char* set_aside;  // joined by " | "
};

std::string typography_joined(const std::vector<std::string>& texts) {
    std::string out;
    for (const std::string& t : texts) out += (out.empty() ? "" : " | ") + t;
    return out;
}

void expect_shown(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        const PlainQuestion plain = ask_plain_typography(c.typed);
        EXPECT_EQ(plain.text, c.shows) << c.typed;
        EXPECT_EQ(typography_joined(plain.set_aside), c.set_aside) << c.typed;
    }
}

TEST(Typography, EmphasisAndCodeMarksAreReadAsWhatTheyMark) {
    expect_shown({
        {"**Is 97 prime?**", "Is 97 prime?", ""},
        {"*Is 97 prime?*", "Is 97 prime?", ""},
        {"__Is__ _97_ prime?", "Is 97 prime?", ""},
        {"***gcd(12, 18)***", "gcd(12, 18)", ""},
        {"**bold *and italic***", "bold and italic", ""},
        {"What is **gcd**(12, 18)?", "What is gcd(12, 18)?", ""},
        {"Encrypt `HELLO` with shift 3", "Encrypt HELLO with shift 3", ""},
        {"``a`b``", "a`b", ""},
        {"```\nIs 97 prime?\n```", "\nIs 97 prime?\n", ""},
        {"```text\nIs 97 prime?\n```", "\nIs 97 prime?\n", ""},
        {"<b>Is 97 prime?</b>", "Is 97 prime?", ""},
        {"3<sup>100</sup> mod 7, 2<sup>n-1</sup>", "3^100 mod 7, 2^(n-1)", ""},
        // A break opportunity shows nothing, not even a blank; a tag no page knows stays.
        {"Is 9<wbr>7 prime? 1<WBR/>00", "Is 97 prime? 100", ""},
        {"Is 9<foo>7 prime?", "Is 9<foo>7 prime?", ""},
        // Operators and parts of formulas are no emphasis, nor is a mark without its partner.
        {"p * q and a*b mod m", "p * q and a*b mod m", ""},
        {"What is 3**200 mod 13?", "What is 3**200 mod 13?", ""},
        {"**What is 3**200 mod 13?**", "What is 3**200 mod 13?", ""},
        {"x_1 + x_2 = 10", "x_1 + x_2 = 10", ""},
        {"(2)*(3)*(4) mod 5", "(2)*(3)*(4) mod 5", ""},
        {"gcd(12, 18) = ___", "gcd(12, 18) = ___", ""},
        {"`a*b*c` and *x", "a*b*c and *x", ""},
        {"\\*Is 97 prime?\\*", "*Is 97 prime?*", ""},  // escaped: the stars as typed
        {"a<b>c is no tag", "a<b>c is no tag", ""},  // a tag without its closing one is no tag
    });
}

TEST(Typography, MathIsReadAsWhatItTypesets) {
    expect_shown({
        {"$\\gcd(12, 18)$", "gcd(12, 18)", ""},
        {"What is $3^{100} \\bmod 7$?", "What is 3^100 mod 7?", ""},
        {"$\\binom{9}{4}$ and ${9 \\choose 4}$", "C(9, 4) and C(9, 4)", ""},
        // Group sizes below the line: the multinomial coefficient's own notation.
        {"$\\binom{9}{4,1,4}$", "multinomial(9: 4,1,4)", ""},
        {"\\(\\varphi(36)\\), \\[\\phi(36)\\], $$\\sigma(28)$$", "φ(36), φ(36), σ(28)", ""},
        {"$x \\equiv 2 \\pmod{5}$, $x \\equiv 3 \\pmod 13$", "x ≡ 2 (mod 5), x ≡ 3 (mod 13)", ""},
        {"$2^{n-1} \\cdot 3 \\times 4 \\le 5 \\ge 6 \\ne 7$", "2^(n-1) · 3 × 4 ≤ 5 ≥ 6 ≠ 7", ""},
        {"$\\mathbb{Z}_{11}$, $\\text{lcm}(4, 6)$, $\\operatorname{lcm}(4,6)$", "Z_11, lcm(4, 6), lcm(4,6)", ""},
        {"$\\{1, 2\\}$ and $\\left( \\frac{12}{4} \\right)$ and $\\frac{n+1}{2}$", "{1, 2} and ( 12/4 ) and (n+1)/2", ""},
        {"$\\lfloor \\sqrt{1000} \\rfloor$", "⌊ √1000 ⌋", ""},
        {"$p \\land q \\to \\lnot r$", "p ∧ q → ¬ r", ""},
        {"$a \\not\\equiv b$, $a \\not= b$", "a ≢ b, a ≠ b", ""},
        {"Is \\gcd(12,18) = 6?", "Is gcd(12,18) = 6?", ""},  // commands typed without a math span
        {"2^{10} mod 7", "2^10 mod 7", ""},
        // An ordinal's letters raised after its number.
        {"the $12^{th}$, $1^\\text{st}$ and 3<sup>rd</sup> prime", "the 12th, 1st and 3rd prime", ""},
        // A command without a plain form stays a word; "$" as money opens no span.
        {"$\\overline{A}$", "overline{A}", ""},
        {"I have $5 and $10 coins", "I have $5 and $10 coins", ""},
        {"A \\ B", "A \\ B", ""},
        {"2^{10 mod 7", "2^{10 mod 7", ""},  // a group never closed is as typed
        {"\\$5 and 50\\%", "$5 and 50%", ""},
    });
}

TEST(Typography, LabelsBulletsAndNumberingAreSetAside) {
    expect_shown({
        {"Question 7 (5 points): What is φ(36)?", "What is φ(36)?", "Question 7 (5 points):"},
        {"Q2 (3 marks): Is 97 prime?", "Is 97 prime?", "Q2 (3 marks):"},
        {"Exercise 4.2: gcd(12, 18)", "gcd(12, 18)", "Exercise 4.2:"},
        {"Problem 3 — gcd(12, 18)", "gcd(12, 18)", "Problem 3 —"},
        {"Ex. 5: gcd(12, 18)", "gcd(12, 18)", "Ex. 5:"},
        {"Task #4: gcd(12, 18)", "gcd(12, 18)", "Task #4:"},
        {"Question 3 of 10: gcd(12, 18)", "gcd(12, 18)", "Question 3 of 10:"},
        {"Task 4/10: gcd(12, 18)", "gcd(12, 18)", "Task 4/10:"},
        {"Question 2/5 (3 marks): Is 97 prime?", "Is 97 prime?", "Question 2/5 (3 marks):"},
        {"Part (b) Compute gcd(12, 18).", "Compute gcd(12, 18).", "Part (b)"},
        {"[Q3] gcd(12, 18)", "gcd(12, 18)", "[Q3]"},
        {"**Q3.** gcd(12, 18)", "gcd(12, 18)", "Q3."},
        {"- Is 97 prime?", "Is 97 prime?", "-"},
        {"• Is 97 prime?", "Is 97 prime?", "•"},
        {"- [x] Is 97 prime?", "Is 97 prime?", "- [x]"},
        {"1. Is 97 prime?", "Is 97 prime?", "1."},
        {"3) Is 97 prime?", "Is 97 prime?", "3)"},
        {"(b) Is 97 prime?", "Is 97 prime?", "(b)"},
        {"7 a) Compute L(21).", "Compute L(21).", "7 a)"},
        {"12 (b) Is 97 prime?", "Is 97 prime?", "12 (b)"},
        {"2 (a + b) mod 5", "2 (a + b) mod 5", ""},  // a bracket of a formula after a number, no item's part
        {"iv. Is 97 prime?", "Is 97 prime?", "iv."},
        {"#3 Is 97 prime?", "Is 97 prime?", "#3"},
        {"- 1. Is 97 prime?", "Is 97 prime?", "- | 1."},
        {"Is 97 prime? (2 marks)", "Is 97 prime?", "(2 marks)"},
        {"gcd(12, 18) [3 pts].", "gcd(12, 18).", "[3 pts]"},
        {"Question 7 (5 points)\nIs 97 prime?", "\nIs 97 prime?", "Question 7 (5 points)"},
        {"1. Is 97 prime?\n2. Is 91 prime?", "Is 97 prime?\nIs 91 prime?", "1. | 2."},
        {"Hi! Question 7 (5 points): is 97 prime?", "Hi! is 97 prime?", "Question 7 (5 points):"},
        {"\U0001F4DD Q3: Is 97 prime?", "Is 97 prime?", "Q3:"},
        {"Problem 3.b: gcd(12, 18)", "gcd(12, 18)", "Problem 3.b:"},
        {"Exercise 12 (b): gcd(12, 18)", "gcd(12, 18)", "Exercise 12 (b):"},
        {"Problem 12 a) C(20, 6)", "C(20, 6)", "Problem 12 a)"},
        {"Question 2 iv) Is 97 prime?", "Is 97 prime?", "Question 2 iv)"},
        {"Problem 12 ab) Is 97 prime?", "Problem 12 ab) Is 97 prime?", ""},  // two letters name no part
        {"<li>\\textbf{Question 7.} gcd(12, 18)</li>", "gcd(12, 18)", "Question 7."},
        // Quote, heading and table marks only format: set aside without a word.
        {"> ## Is 97 prime?", "Is 97 prime?", ""},
        {"| Is 97 prime? |\n|---|", "Is 97 prime?\n", ""},
        // A table's first cell that numbers its row is set aside; a cell of data stays.
        {"| 3 | Is 97 prime? |", "Is 97 prime?", "3"},
        {"| Q12 | What is the next prime? |", "What is the next prime?", "Q12"},
        {"| n | 97 |", "n | 97", ""},
        // So is a first cell holding only a label's word, bold or not; a lone "q" may be a column of a truth table.
        {"| **Q** | <i>$3^{200} \\bmod 13$</i> |", "3^200 mod 13", "Q"},
        {"| Question | is 97 prime? |", "is 97 prime?", "Question"},
        {"| q | p -> q |", "q | p -> q", ""},
    });
}

// A worksheet's numbering and marks in any style, before or after the question,
// also where a greeting or a colon opens the part; a chat's or a mail's time
// stamp and nick; quotes around the whole question.
TEST(Typography, AWorksheetsAndAChatsFramingIsSetAsideInAnyStyle) {
    expect_shown({
        {"(ii) Is 221 a prime? [2]", "Is 221 a prime?", "(ii) | [2]"},
        {"Sheet 4, task 2: Is 97 prime?", "Is 97 prime?", "Sheet 4, task 2:"},
        {"Part B, question 4: Is 97 prime?", "Is 97 prime?", "Part B, question 4:"},
        {"Unit 3, Lesson 2, Q4: Is 97 prime?", "Is 97 prime?", "Unit 3, Lesson 2, Q4:"},
        {"HW5 #2: Is 97 prime?", "Is 97 prime?", "HW5 #2:"},  // the item's number by its sign alone
        {"Sheet 4 #3 Is 97 prime?", "Is 97 prime?", "Sheet 4 #3"},
        {"Aufgabe 3: Is 97 prime?", "Is 97 prime?", "Aufgabe 3:"},
        {"4.1 Is 97 prime?", "Is 97 prime?", "4.1"},
        {"1.2.3 how many primes below 50?", "how many primes below 50?", "1.2.3"},
        {"Exercise 2.7 is 97 prime?", "is 97 prime?", "Exercise 2.7"},  // a section's number, a question's word after it
        {"> 3. Is 97 prime?", "Is 97 prime?", "3."},                      // a numbered item quoted in a mail
        // a question pasted from a program's comment, its tag set aside as a label is
        {"// TODO(ana): Is 97 prime?", "Is 97 prime?", "TODO(ana):"},
        {"/* Is 97 prime? */", "Is 97 prime?", ""},
        {"# FIXME: Is 97 prime?", "Is 97 prime?", "FIXME:"},
        {"\u00A72.4 Is 97 prime?", "Is 97 prime?", "\u00A72.4"},
        {"Hola! (ii) Is 97 prime?", "Hola! Is 97 prime?", "(ii)"},
        {"Bonjour, Problem 12(a): is 97 prime?", "Bonjour, is 97 prime?", "Problem 12(a):"},
        {"Hi all, 7) Is 97 prime?", "Hi all, Is 97 prime?", "7)"},
        {"Sheet: 1. Is 97 prime? 2. Is 91 prime?", "Is 97 prime? Is 91 prime?", "Sheet: | 1. | 2."},
        {"Is 97 prime? (4 marks) Thanks!", "Is 97 prime? Thanks!", "(4 marks)"},
        {"'Largest prime before 100. (4 marks)'", "'Largest prime before 100.'", "(4 marks)"},
        {"Is 97 prime? [2]. Cheers", "Is 97 prime?. Cheers", "[2]"},
        {"[10:42] Is 97 prime?", "Is 97 prime?", "[10:42]"},
        {"10:42 PM is 97 prime?", "is 97 prime?", "10:42 PM"},
        {"2024-03-01: is 97 prime?", "is 97 prime?", "2024-03-01:"},
        {"03/01/2024 - is 97 prime?", "is 97 prime?", "03/01/2024 -"},
        {"[3/1/24, 10:42:05 PM] Sam: Is 97 prime?", "Sam: Is 97 prime?", "[3/1/24, 10:42:05 PM]"},
        {"Mon 3 Mar, 10:42 - Is 97 prime?", "Is 97 prime?", "Mon 3 Mar, 10:42 -"},
        {"Yesterday at 9:41 PM Is 97 prime?", "Is 97 prime?", "Yesterday at 9:41 PM"},
        {"<Kai> Is 97 prime?", "Is 97 prime?", "<Kai>"},
        {"bob at 09:15: is 91 prime?", "is 91 prime?", "bob at 09:15:"},  // a nick and a bare stamp, closed by its separator
        {"kai 2024-03-01 | is 91 prime?", "is 91 prime?", "kai 2024-03-01 |"},
        {"On Mon, 3 Mar 2025 at 10:42, Bob <bob@x.org> wrote: Is 97 prime?", "Is 97 prime?",
         "On Mon, 3 Mar 2025 at 10:42, Bob <bob@x.org> wrote:"},
        {"Subject: Re: [hw3] Is 97 prime?", "Is 97 prime?", "Subject: Re: [hw3]"},
        {"[Sam] Is 97 prime?", "Is 97 prime?", "[Sam]"},
        {"(a)(ii) Is 97 prime?", "Is 97 prime?", "(a) | (ii)"},
        {"Is 97 prime? [Total: 6 marks]", "Is 97 prime?", "[Total: 6 marks]"},
        {"Is 97 prime? (marks: 3)", "Is 97 prime?", "(marks: 3)"},
        {"\"Is 97 prime?\"", "Is 97 prime?", ""},
        {"\u201CIs 97 prime?\u201D", "Is 97 prime?", ""},
        // A run of marks quotes as one mark does, however long.
        {"\"\"Is 97 prime?\"\"", "Is 97 prime?", ""},
        {"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"Is 97 prime?\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"", "Is 97 prime?", ""},
        {"\u201C\u201CIs 97 prime?\u201D\u201D", "Is 97 prime?", ""},
        {"\"\"Say \"hi\" to 97\"\"", "\"\"Say \"hi\" to 97\"\"", ""},  // a quote inside keeps every mark
        // What kind of item, a course's code, a place in brackets, a label's word after its number.
        {"Bonus question 2: Is 97 prime?", "Is 97 prime?", "Bonus question 2:"},
        {"Review problem 5 - Is 97 prime?", "Is 97 prime?", "Review problem 5 -"},
        {"CS201 Homework 3, problem 2: Is 97 prime?", "Is 97 prime?", "CS201 Homework 3, problem 2:"},
        {"Exercise 3 (page 12): Is 97 prime?", "Is 97 prime?", "Exercise 3 (page 12):"},
        {"Tutorial 6 question 2: Is 97 prime?", "Is 97 prime?", "Tutorial 6 question 2:"},
        {"Week 6 tutorial: Is 97 prime?", "Is 97 prime?", "Week 6 tutorial:"},
        // A table's empty cells at the row's ends: columns left for the answer or the marks.
        {"| 4 | Is 97 prime? | |", "Is 97 prime?", "4"},
        {"|  | | Is 97 prime? |", "Is 97 prime?", ""},
        {"| Is |x| < 2 for x = 1? | |", "Is |x| < 2 for x = 1?", ""},
        // A forum post's title and body labels.
        {"Title: quick question. Body: Is 97 prime?", "quick question. Is 97 prime?", "Title: | Body:"},
        {"Title: Is 97 prime? Details: I tried 2 and 3.", "Is 97 prime? I tried 2 and 3.", "Title: | Details:"},
        // A chat's mention of who the message is for, wherever it stands apart.
        {"@tutorbot Is 97 prime?", "Is 97 prime?", "@tutorbot"},
        {"hey @sam_2, is 97 prime?", "hey is 97 prime?", "@sam_2"},
        {"Is 97 prime? @everyone.", "Is 97 prime? .", "@everyone"},
        {"@ana @leo.k: Is 97 prime?", "Is 97 prime?", "@ana | @leo.k"},
    });
}

// What could be a value or a sign of the question is never a label.
TEST(Typography, WhatCouldBeAValueStays) {
    expect_shown({
        {"- 5 mod 3", "- 5 mod 3", ""},  // a minus sign before a number
        {"-5 mod 3", "-5 mod 3", ""},
        {"> 5 primes", "> 5 primes", ""},
        {"7 // 2", "7 // 2", ""},                              // floor division, no comment
        {"Exercise 2.7 people sit in a row", "Exercise 2.7 people sit in a row", ""},  // no word that asks follows
        {"|x| and |p | q|", "|x| and |p | q|", ""},
        {"# of divisors of 12", "# of divisors of 12", ""},  // "#" for "number"
        {"q(30)", "q(30)", ""},                      // a function's value
        {"(2n) choose n", "(2n) choose n", ""},      // a formula's term, no item
        {"Q5 gcd(12, 18)", "Q5 gcd(12, 18)", ""},    // no mark ends it and no sentence starts
        {"Test 97: is it prime?", "Test 97: is it prime?", ""},
        {"RSA 3233: encrypt 65", "RSA 3233: encrypt 65", ""},  // capitals and a number alone are no course's code
        {"Bonus question 2 is 97 prime?", "Bonus question 2 is 97 prime?", ""},  // said before the label's word, it needs its mark
        {"1.5 is no numbering", "1.5 is no numbering", ""},
        {"i.e. is 97 prime?", "i.e. is 97 prime?", ""},
        {"Is 97 prime? Then 2. Is 91?", "Is 97 prime? Then 2. Is 91?", ""},  // numbering only where a line starts
        // A number after a colon is what the words before it ask of, unless a list goes on from it.
        {"Prime or not: 97. Prime or not: 102", "Prime or not: 97. Prime or not: 102", ""},
        {"Prime or not: 97 b) Is 5 prime?", "Prime or not: 97 b) Is 5 prime?", ""},
        {"F(A, B) = \u03A3m(1, 3)", "F(A, B) = \u03A3m(1, 3)", ""},  // a bracket closing one opened before
        {"What is 0.5 as a fraction?", "What is 0.5 as a fraction?", ""},
        {"10:42 simplified", "10:42 simplified", ""},   // a time alone, before no capital or separator
        {"Compute 10:30 - 9:15", "Compute 10:30 - 9:15", ""},  // a dash after a word and a time is a difference
        {"meet at 10:42 and is 91 prime?", "meet at 10:42 and is 91 prime?", ""},  // no separator closes a head
        {"2024 Is it prime?", "2024 Is it prime?", ""},  // a year alone is no date
        {"J. Smith wrote: is 97 prime?", "J. Smith wrote: is 97 prime?", ""},  // an initial, no list's letter
        {"gcd of [2]", "gcd of [2]", ""},
        {"Encrypt \"HELLO\" with shift 3", "Encrypt \"HELLO\" with shift 3", ""},
        {"\"A\" or \"B\"", "\"A\" or \"B\"", ""},  // quotes of one kind inside keep them all
        {"mail bob@x.org: is 97 prime?", "mail bob@x.org: is 97 prime?", ""},  // an at sign inside a word
        {"A @ B for A = [1], B = [2]", "A @ B for A = [1], B = [2]", ""},    // an operator between blanks
        {"@2x scale", "@2x scale", ""},                                       // no letter after the sign
        {"Encrypt it. Message: HELLO", "Encrypt it. Message: HELLO", ""},  // a label an input's value follows
    });
}

// Markup of a web page or a forum shows what it marks: HTML's character
// references are the characters they show (a "<" written "&lt;" opens no tag),
// tags with attributes and BBCode's tags go, a comment or an image shows nothing.
TEST(Typography, PageAndForumMarkupShowsWhatItMarks) {
    expect_shown({
        {"Is&nbsp;97 prime?", "Is\u00A097 prime?", ""},
        {"Reduce &minus;17, &#8722;17 and &#x2212;17 mod 5", "Reduce \u221217, \u221217 and \u221217 mod 5", ""},
        {"Is p &and; &not;p a contradiction? &lt;br&gt;", "Is p \u2227 \u00ACp a contradiction? <br>", ""},
        {"Is 9&#55; prime?", "Is 97 prime?", ""},
        {"Encrypt HEL&shy;LO and HEL&#8203;LO", "Encrypt HELLO and HELLO", ""},
        {"AT&T, p & q, &unknown; and &#0; stay", "AT&T, p & q, &unknown; and &#0; stay", ""},
        {"<section id=\"q-42\"><h3>Is 97 prime?</h3></section>", "Is 97 prime?", ""},
        {"<a href=\"https://x.org/q/91\">Is 97 prime?</a>", "Is 97 prime?", ""},
        {"<!-- n = 91 --> Is 97 prime?", "Is 97 prime?", ""},
        {"<img alt=\"Is 91 prime?\" src=\"q91.png\">Is 97 prime?", "Is 97 prime?", ""},
        {"Is <s>91</s> 97 prime?", "Is ~~91~~ 97 prime?", ""},  // what is struck out stays marked as such, for the reading to ask about
        {"[b]Is 97 prime?[/b]", "Is 97 prime?", ""},
        {"[color=red]Is[/color] [size=12]97[/size] [url=https://x.org/91]prime?[/url]", "Is 97 prime?", ""},
        {"What is 3[sup]4[/sup] mod 7?", "What is 3^4 mod 7?", ""},
        {"[quote]Is 97 prime?[/quote]", "Is 97 prime?", ""},
        {"[Is 97 prime?](https://example.org/q/91)", "Is 97 prime?", ""},  // a link shows its text
        {"Is [[1, 2], [2, 3]](x) a tree?", "Is [[1, 2], [2, 3]](x) a tree?", ""},
        {"Is [b] prime? and [i, j]", "Is [b] prime? and [i, j]", ""},  // no closing tag: no tag
        // Digits of another script and fullwidth signs show the ASCII ones: a numbering so written is one.
        {"\uFF08\uFF11\uFF09 Is \uFF19\uFF17 prime\uFF1F", "Is 97 prime?", "(1)"},
        {"\u0663) Is \u0669\u0667 prime?", "Is 97 prime?", "3)"},
        {"\uFF0A\uFF0AIs 97 prime?\uFF0A\uFF0A", "**Is 97 prime?**", ""},  // fullwidth stars mark nothing
        // A rule of stars, equals signs or hashes and a terminal's colours show nothing; tildes and dashes stay.
        {"**************** Is 97 prime? ====", "Is 97 prime?", ""},
        {"\x1b[1;31mIs 97 prime?\x1b[0m", "Is 97 prime?", ""},
        {"Is ~~~~~p equivalent to p ---> q?", "Is ~~~~~p equivalent to p ---> q?", ""},
    });
}

// Characters that show nothing are nothing: "HEL\u200bLO" is the word HELLO.
TEST(Typography, InvisibleCharactersAreNothing) {
    expect_shown({
        {"Encrypt HEL\u200bLO", "Encrypt HELLO", ""},
        {"Encrypt HEL\u00adLO", "Encrypt HELLO", ""},     // a soft hyphen
        {"\u200eIs 97 prime?\u200f", "Is 97 prime?", ""},  // direction marks
        {"**\u200bIs 97 prime?**", "Is 97 prime?", ""},
    });
    const QuestionTokens t = ask_tokenize("HEL\u200bLO WORLD");
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].raw, "HELLO");
}

// The record of what the typography took out: every piece of the question as
// it shows is found where it was typed, however long the markup before it, a
// label's number never taken for the value it numbers. A case writes the
// typed question with the piece's typed text in brackets.
TEST(Typography, EachShownPieceIsFoundWhereItWasTyped) {
    const struct {
        const char* typed;  // with "[" and "]" around what `piece` shows
        const char* piece;
    } cases[] = {
        {"3) [3] is prime?", "3"},
        {"<div class=\"question-body\" data-id=\"12345\"><p><strong>[Is 97] prime?</strong></p></div>", "Is 97"},
        {"\u200B\u200B\u200B\u200B\u200B\u200B\u200B\u200B\u200B\u200B\u200B\u200B\u200B\u200B\u200B\u200B\u200B[Is] 97 prime?", "Is"},
        {"Q2 (3 marks): [gcd(12, 18)]", "gcd(12, 18)"},
        {"**[gcd]**(12, 18)", "gcd"},
        {"\"[Is 97 prime?]\"", "Is 97 prime?"},
        {"What is $[\\varphi](36)$?", "\u03C6"},
        {"What is $3^{100} \\pmod{7}$ and [5]?", "5"},
        {"What is $3^{100} \\b[mod] 7$?", "mod"},
        {"[Vigene\u0300re]", "Vigen\u00E8re"},
        {"The [12<sup>th]</sup> prime", "12th"},
        {"Is&nbsp;[p&nbsp;&amp;&nbsp;~p] a contradiction?", "p\u00A0&\u00A0~p"},
        {"Is &lt;b&gt; [97] prime?", "97"},
        {"<!-- id 12345 -->[Is 97] prime?", "Is 97"},
    };
    for (const auto& c : cases) {
        std::string typed = c.typed;
        const size_t open = typed.find('['), close = typed.find(']');
        ASSERT_NE(close, std::string::npos) << c.typed;
        typed.erase(close, 1);
        typed.erase(open, 1);
        const PlainQuestion plain = ask_plain_typography(typed);
        const size_t at = plain.text.find(c.piece);
        ASSERT_NE(at, std::string::npos) << c.typed << " shows " << plain.text;
        const auto [b, e] = plain.typed.span(at, at + std::string_view(c.piece).size());
        EXPECT_EQ(b, open) << c.typed;
        EXPECT_EQ(e, close - 1) << c.typed;
    }
}

}  // namespace
}  // namespace wy
