// Tokens, folded words and normalised word lists of typed texts.
#include <gtest/gtest.h>

#include <cmath>

#include "ask/tokens.hpp"

namespace wy {
namespace {

// Tokens shown as "kind:raw" joined by blanks (w word, n number, l list, p punctuation).
std::string show(const QuestionTokens& tokens) {
    std::string out;
    for (const QuestionToken& t : tokens) {
        if (!out.empty()) out += ' ';
        switch (t.kind) {
            case TokenKind::WordToken: out += "w:"; break;
            case TokenKind::NumberToken: out += "n:"; break;
            case TokenKind::ListToken: out += "l:"; break;
            case TokenKind::PunctToken: out += "p:"; break;
        }
        out += t.raw;
    }
    return out;
}

std::string tokens_join(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
    return out;
}

struct TokenCase {
    const char* typed;
    const char* tokens;
};

TEST(Tokenize, TypedTexts) {
    const TokenCase cases[] = {
        {"A 3 kg object moves at 4 m/s.", "w:A n:3 w:kg w:object w:moves w:at n:4 w:m p:/ w:s p:."},
        {"x = -2.5e3", "w:x p:= n:-2.5e3"},   // the sign follows a blank
        {"x=-2", "w:x p:= n:-2"},             // the sign follows "="
        {"a-2", "w:a p:- n:2"},               // a digit after "-" ends the word
        {"3e5kg", "n:3 w:e5kg"},              // a letter after the exponent digits
        {"3e", "n:3 w:e"},
        {"5.", "n:5 p:."},
        {"e-mail, don't and m²", "w:e-mail p:, w:don't w:and w:m²"},
        {"students'", "w:students p:'"},
        // A word broken at a line's end is one word; a hyphen between values or before
        // "and" stays a sign.
        {"the permu- tations of 5", "w:the w:permutations w:of n:5"},
        {"inde-\n  pendent sets", "w:independent w:sets"},
        {"the in- verse of 3", "w:the w:inverse w:of n:3"},
        {"x- y and 10- 3", "w:x p:- w:y w:and n:10 p:- n:3"},
        {"first- and second-order", "w:first p:- w:and w:second-order"},
        {"the \ufb01rst e\ufb03cient", "w:the w:first w:efficient"},
        // A language's name with its version is one word, its digits no number of the question.
        {"in C++20: is 7 prime", "w:in w:C++20 p:: w:is n:7 w:prime"},
        {"C++ or a++b", "w:C++ w:or w:a p:+ p:+ w:b"},
        // A time of day is one word; digits joined by colons otherwise stay numbers.
        {"At 10:42, is 7 prime", "w:At w:10:42 p:, w:is n:7 w:prime"},
        {"1:2:3 and 10:75", "n:1 p:: n:2 p:: n:3 w:and n:10 p:: n:75"},
        {"( 3,4 )", "l:(3, 4)"},
        {"(3)", "p:( n:3 p:)"},
        {"(a, b)", "p:( w:a p:, w:b p:)"},
        {"(1, , 2)", "p:( n:1 p:, p:, n:2 p:)"},
        {"[[1, 2], [3]] and [4", "l:[[1, 2], [3]] w:and p:[ n:4"},
        {"1.2.3", "n:1.2 n:.3"},
        // Digits in groups of three, and a count of a scale word, are one number.
        {"1,000", "n:1000"},
        {"-1,000,037 and 1_000_003 or 1'000'003", "n:-1000037 w:and n:1000003 w:or n:1000003"},
        {"10 000 or 1 048 576", "n:10000 w:or n:1048576"},
        {"12 345.5", "n:12345.5"},
        {"10 million, 2.5 billion, a hundred thousand", "n:10000000 p:, n:2500000000 p:, n:100000"},
        {"ten thousand and fifty-two thousand", "n:10000 w:and n:52000"},
        // A number in words with a scale or a multiplier is read whole, its "and" too.
        {"five hundred and twenty-one, two thousand and five", "n:521 p:, n:2005"},
        {"one hundred twenty three, one hundred and two hundred", "n:123 p:, n:100 w:and n:200"},
        {"two score, three score and ten, a dozen, half a dozen, 2 dozen", "n:40 p:, n:70 p:, n:12 p:, n:6 p:, n:24"},
        {"dozens of twenty-one", "w:dozens w:of w:twenty-one"},  // no multiplier nor scale: read elsewhere
        {"1,0000 1,00 1,000,2", "n:1 p:, n:0000 n:1 p:, n:00 n:1 p:, n:000 p:, n:2"},  // groups of three only
        {"3 3 300, 1, 000 and 012,345", "n:3 n:3 n:300 p:, n:1 p:, n:000 w:and n:012 p:, n:345"},
        // "(1,000, 3)" keeps its groups as written, to be doubted by name; "(120,180)" is a pair: no group led by 0.
        {"(1,000), (1,000, 3), (120,180)", "p:( n:1000 p:) p:, l:(1,000, 3) p:, l:(120, 180)"},
        {"2^10 thousand, a book", "n:2 p:^ n:10 w:thousand p:, w:a w:book"},
        {"\u22125 \u2264 x \u00d7 2", "n:-5 p:< p:= w:x p:* n:2"},  // minus, less-or-equal, times signs
        {"\u201cq\u201d it\u2019s", "p:\" w:q p:\" w:it's"},
        {"C(52, 5)", "w:C l:(52, 5)"},
        {"2^10", "n:2 p:^ n:10"},
        // Superscript digits after a number or a bracket are the power they typeset; "÷" says "divided by".
        {"10\u2074, (x + 1)\u00B2, m\u00B2, 2\u2075\u22121", "n:10 p:^ n:4 p:, p:( w:x p:+ n:1 p:) p:^ n:2 p:, w:m\u00B2 p:, n:2 p:^ n:5 p:- n:1"},
        {"\u00B9\u2077 and 12\u00F74", "p:\u00B9 p:\u2077 w:and n:12 w:divided w:by n:4"},
        {"17\u207B\u00B9 10\u207B", "n:17 p:^ p:- n:1 n:10 p:\u207B"},  // a superscript minus signs an exponent only
        {"ord_17(5), B_10", "w:ord p:_ n:17 p:( n:5 p:) p:, w:B p:_ n:10"},  // a subscript is a number
        // A typeset power of letters or index reads as it is written out: "nᵏ" as "n^k", "Fₙ₋₁" as "F_(n-1)".
        {"n\u1D4F, g\u1D43\u1D47, F\u2099\u208B\u2081, m\u1D62", "w:n p:^ w:k p:, w:g p:^ p:( w:ab p:) p:, w:F_ p:( w:n p:- n:1 p:) p:, w:m_i"},
        // Characters that show nothing are left out, inside a word too.
        {"\uFEFFgcd \u200Bof (12,\u200F 18)?\u200E", "w:gcd w:of l:(12, 18) p:?"},
        {"HEL\u200BLO WO\u00ADRLD", "w:HELLO w:WORLD"},
        // A combining mark on a letter is its accent; on anything else a mark of its own, its run one token.
        {"17?\u0301 \u0301x q\u0303 4\u0332\u03053", "n:17 p:? p:\u0301 p:\u0301 w:x w:q\u0303 n:4 p:\u0332\u0305 n:3"},
        {"Vigene\u0300re", "w:Vigen\u00e8re"},                      // and is composed with it
        {"m_i _x snake_case2", "w:m_i w:_x w:snake_case2"},
        {"", ""},
        {" ?! ", "p:? p:!"},
    };
    for (const TokenCase& c : cases) EXPECT_EQ(show(ask_tokenize(c.typed)), c.tokens) << c.typed;
}

// A title's or an abbreviation's full stop is part of its word, so it ends no
// sentence; a stop after any other word, or after "etc" before a capital, does.
TEST(Tokenize, AbbreviationsKeepTheirStop) {
    const TokenCase cases[] = {
        {"Dr. Knuth asked: is 97 prime?", "w:Dr. w:Knuth w:asked p:: w:is n:97 w:prime p:?"},
        {"St. Mary's quiz", "w:St. w:Mary's w:quiz"},
        {"primes, e.g. 7 and 11", "w:primes p:, w:e.g. n:7 w:and n:11"},
        {"at 9 a.m. tomorrow", "w:at n:9 w:a.m. w:tomorrow"},
        {"squares etc. and cubes", "w:squares w:etc. w:and w:cubes"},
        {"squares etc. Is 9 one?", "w:squares w:etc p:. w:Is n:9 w:one p:?"},
        {"Is 9 a square. Dr", "w:Is n:9 w:a w:square p:. w:Dr"},
        {"Thanks, Dr. Is 9 a square?", "w:Thanks p:, w:Dr p:. w:Is n:9 w:a w:square p:?"},  // the question opens
        {"cf. 415/93", "w:cf p:. n:415 p:/ n:93"},  // "cf" is a word of the model's questions
    };
    for (const TokenCase& c : cases) {
        const QuestionTokens tokens = ask_tokenize(c.typed);
        EXPECT_EQ(show(tokens), c.tokens) << c.typed;
        for (size_t i = 0; i < tokens.size(); ++i) EXPECT_EQ(tokens[i].at, i) << c.typed;
    }
    EXPECT_EQ(ask_tokenize("Dr. Gauss").front().text, "dr");
    EXPECT_EQ(ask_tokenize("e.g.").front().text, "eg");
}

TEST(Tokenize, ControlCharactersAndAccents) {
    const std::string nul(1, '\0');
    EXPECT_EQ(show(ask_tokenize(nul + "17 mod 5?" + nul + "\x7f")), "n:17 w:mod n:5 p:?");
    EXPECT_EQ(ask_tokenize("Vigen\u00e8re")[0].text, "vigenere");  // a word's text is compared without accents
    EXPECT_EQ(ask_tokenize("Vigen\u00e8re")[0].raw, "Vigen\u00e8re");
}

// A digit of another script or a fullwidth sign is the ASCII one it shows.
TEST(Tokenize, DigitsOfOtherScriptsAndFullwidthSigns) {
    EXPECT_EQ(show(ask_tokenize("Is \u0669\u0667 prime\uFF1F")), "w:Is n:97 w:prime p:?");
    EXPECT_EQ(show(ask_tokenize("C(\uFF15\uFF12, \u096B)")), show(ask_tokenize("C(52, 5)")));
    EXPECT_EQ(show(ask_tokenize("\U0001D7D7 mod \U0001D7DD")), "n:9 w:mod n:5");
    EXPECT_EQ(show(ask_tokenize("\u2010" "5 and \uFE63" "5")), show(ask_tokenize("-5 and -5")));
    const QuestionTokens t = ask_tokenize("Is \uFF19\uFF17");
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[1].value, 97.0);
    // An ordinal's suffix raised after its number is the suffix written plain.
    EXPECT_EQ(show(ask_tokenize("the 10\u1D57\u02B0 and 3\u02B3\u1D48")), show(ask_tokenize("the 10th and 3rd")));
    EXPECT_NE(show(ask_tokenize("the 10\u1D57\u02B0\u1D49")), show(ask_tokenize("the 10the")));
    // Superscripts and circled numbers are no plain digits: they stay what they are.
    EXPECT_NE(show(ask_tokenize("\u2464")), "n:5");
}

TEST(Tokenize, ValuesTextsAndBlanks) {
    QuestionTokens t = ask_tokenize("x = -2.5e3 1,000 1e999 ΣΑΣ");
    ASSERT_EQ(t.size(), 6u);
    EXPECT_TRUE(std::isnan(t[0].value));
    EXPECT_EQ(t[2].value, -2500.0);
    EXPECT_TRUE(t[2].space_before);
    EXPECT_EQ(t[3].value, 1000.0);  // "1,000": its text is as written, its raw the digits
    EXPECT_EQ(t[3].text, "1,000");
    EXPECT_EQ(t[3].raw, "1000");
    EXPECT_EQ(t[3].at, 3u);
    EXPECT_TRUE(std::isinf(t[4].value));      // an exponent too large reads as infinity
    EXPECT_EQ(t[5].text, "σας");              // a capital sigma ending a word becomes final
    EXPECT_EQ(t[5].raw, "ΣΑΣ");
    EXPECT_EQ(ask_tokenize("below 10 million")[1].text, "10 million");
    EXPECT_TRUE(std::isnan(ask_tokenize("( 3,4 )")[0].value));
}

TEST(Tokenize, Limits) {
    std::string long_text(2500, 'a');
    QuestionTokens t = ask_tokenize(long_text);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].raw.size(), 2000u);  // characters after the 2000th are dropped
    std::string words;
    for (int i = 0; i < 450; ++i) words += "a ";
    EXPECT_EQ(ask_tokenize(words).size(), 400u);
    EXPECT_EQ(ask_tokenize("\xff\xfe ok").back().raw, "ok");  // broken bytes never stop the reader
}

TEST(FoldWord, Table) {
    const std::pair<const char*, const char*> cases[] = {
        {"π", "pi"},         {"γ", "γ"},         {"µ", "mu"},       {"bus", "bus"},
        {"times", "times"},  {"lies", "lie"},    {"probabilities", "probability"},
        {"series", "sery"},  {"sets", "set"},    {"vertices", "vertice"}, {"class", "class"},
        {"modulus", "modulus"}, {"basis", "basis"}, {"sigmas", "sigma"}, {"", ""},
    };
    for (auto [word, folded] : cases) EXPECT_EQ(ask_fold_word(word), folded) << word;
}

TEST(Words, NormalisedLists) {
    EXPECT_EQ(tokens_join(ask_words("What's the number of spanning trees?")), "number spanning tree");
    EXPECT_EQ(tokens_join(ask_words("The values")), "");  // values folds to a stop word
    EXPECT_EQ(tokens_join(ask_words("kinetic-energy of the one-way trip")),
              "kinetic-energy kinetic energy one-way one way trip");
    EXPECT_EQ(tokens_join(ask_words("the-end")), "the-end end");  // a stop-word piece is dropped
    EXPECT_EQ(tokens_join(ask_words("Euler's totient of 36")), "euler totient");
}

TEST(Words, PiecesAndFoldPieces) {
    EXPECT_EQ(tokens_join(ask_word_pieces(ask_tokenize("Don't use anti-clockwise 3 turns"))),
              "dont use anti clockwise turns");
    std::vector<std::string> pieces = ask_fold_pieces("spanning--trees", '-');
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0], "spanning");
    EXPECT_EQ(pieces[1], "");
    EXPECT_EQ(pieces[2], "tree");
    EXPECT_EQ(ask_fold_pieces("", '-').size(), 1u);
}

TEST(StopWords, ListIsExact) {
    EXPECT_EQ(STOP_WORDS.size(), 110u);
    EXPECT_TRUE(ask_is_stop_word("what's"));
    EXPECT_TRUE(ask_is_stop_word("answer"));
    EXPECT_FALSE(ask_is_stop_word("The"));  // membership is exact text equality
}

}  // namespace
}  // namespace wy
