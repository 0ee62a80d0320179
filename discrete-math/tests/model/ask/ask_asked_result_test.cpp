// The result a question asks for leads its answer: the answer's value, symbol
// and words are that result's, and a question that asks for the thing a
// capability makes ("Express 649/200 as a continued fraction", "Cut vertices
// of ...", "Solve x^2 ≡ 5 (mod 11)") is answered with that thing whole, never
// with a count of its parts or its first one.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <regex>
#include <span>
#include <string>

#include "answer.hpp"
#include "ask/ask.hpp"
#include "ask/asked_phrase.hpp"
#include "ask/roles/question_roles.hpp"
#include "ask/reader_routines.hpp"
#include "ask/words/superlative_words.hpp"
#include "ask/tokens.hpp"
#include "documented_answers.hpp"
#include "model/dm_model.hpp"
#include "worded.hpp"

namespace wy::dm {
namespace {

using testing::output_value;
using testing::text_at;

struct Asked {
    const char* question;
    const char* capability;
    const char* target;
    const char* value;          // the target's value, compact JSON
    const char* answer_value;   // the answer's "value": the target's number, "null" for a list
};

void expect_asked(std::span<const Asked> table) {
    for (const Asked& a : table) {
        SCOPED_TRACE(a.question);
        const JsonValue r = ask_question(dm_model(), a.question);
        EXPECT_EQ(text_at(r, "capability"), a.capability);
        ASSERT_EQ(text_at(r, "outcome"), "SOLVED") << text_at(r, "message");
        const JsonValue& answer = *r.find("answer");
        EXPECT_EQ(text_at(answer, "target"), a.target);
        EXPECT_EQ(text_at(answer, "solved_for"), a.target);
        EXPECT_EQ(output_value(r, a.target), a.value);
        EXPECT_EQ(text_at(answer, "value"), a.answer_value);
    }
}

TEST(AskAskedResult, TheAnswerIsAboutTheAskedResult) {
    const Asked table[] = {
        {"How many edges does the graph 1-2, 1-3, 1-4, 2-3, 2-4, 3-4 have?", "graph_degrees", "edges", "6", "6.0"},
        {"What is the minimum degree of the graph 1-2, 2-3, 3-1, 3-4?", "graph_degrees", "min_degree", "1", "1.0"},
        {"What is the sum of the proper divisors of 220?", "divisor_functions", "proper_sum", "284", "284.0"},
        {"Is the graph 1-2, 2-3, 4-5 connected?", "connected_components", "is_connected", "false", "null"},
    };
    expect_asked(table);
    // The answer's words are the asked result's, not the first declared result's.
    const JsonValue r = ask_question(dm_model(), table[0].question);
    EXPECT_EQ(text_at(*r.find("answer"), "phrase"), "number of edges");
}

// A letter "A" or "a" asked for alone names a result or a symbol, never the article: the question is
// not answered with another result, nor its asking sentence set aside as a word of grammar.
TEST(AskAskedResult, ALetterAAskedForIsNoArticle) {
    for (const char* question : {"Diffie-Hellman p = 23, g = 5, a = 6, b = 15. What is A?",
                                 "Diffie-Hellman p = 23, g = 5, a = 6, b = 15. Find A.", "Is 97 prime? What is A?",
                                 // nor is a small "a" asked for alone after the asking verb
                                 "Is 97 prime? Find a.", "Is 97 prime? What is a?",
                                 "Diffie-Hellman p = 23, g = 5, a = 6, b = 15. Find a."}) {
        SCOPED_TRACE(question);
        const JsonValue r = ask_question(dm_model(), question);
        EXPECT_NE(text_at(r, "outcome"), "SOLVED") << text_at(r, "message");
        for (const JsonValue& claim : r.find("account")->items())
            EXPECT_NE(text_at(claim, "role"), "aside") << text_at(claim, "text");
    }
}

// "Express / Write X as Y", "X as Y", "Encode ... as Y", "Decode ...", "Solve
// ...", and a noun phrase that names the thing made: the thing, whole.
TEST(AskAskedResult, TheThingAskedNotACountOrAFirstTerm) {
    const Asked table[] = {
        {"Express 649/200 as a continued fraction.", "cf_rational", "terms", "[3,4,12,4]", "null"},
        {"73/29 as a continued fraction.", "cf_rational", "terms", "[2,1,1,14]", "null"},
        {"Continued fraction expansion of 17/5.", "cf_rational", "terms", "[3,2,2]", "null"},
        {"Express sqrt(19) as a continued fraction.", "cf_sqrt", "period", "[2,1,3,1,2,8]", "null"},
        {"Write 325 as a sum of two squares.", "two_squares", "representations", "[[1,18],[6,17],[10,15]]", "null"},
        {"Encode the tree 1-2, 2-3, 3-4, 3-5 as a Prüfer code.", "prufer_encode", "sequence", "[2,3,3]", "null"},
        {"Decode the Prüfer code [3, 3].", "prufer_decode", "edges", "[[1,3],[2,3],[3,4]]", "null"},
        {"Solve x^2 ≡ 5 (mod 11).", "sqrt_mod", "roots", "[4,7]", "null"},
        {"Cut vertices of the graph 1-2, 2-3, 3-4.", "articulation_points", "points", R"(["2","3"])", "null"},
        {"Factors of 28.", "divisor_functions", "divisors", "[1,2,4,7,14,28]", "null"},
        {"BFS of [[1, 2], [1, 3], [2, 4]] from 1.", "bfs_order", "order", R"(["1","2","3","4"])", "null"},
        // A count asked stays a count: a verb before "as" asks how many ways.
        {"Ways to write 50 as a sum of two squares.", "two_squares", "count", "2", "2.0"},
        // A sum or a function named is one value of the capability, not the list it makes.
        {"Divisor function of 28.", "divisor_functions", "count", "6", "6.0"},
        // Written as a product, the factorization stays written whole as before.
        {"Write 360 as a product of primes.", "prime_factorization", "text", R"("2^3 × 3^2 × 5")", "null"},
    };
    expect_asked(table);
}

// The noun asked, with its qualifiers, names the result: a sum is no count, a
// centre no diameter, a written form ("representation", "cf(...)") no number
// read from it, and how many colours no colouring.
TEST(AskAskedResult, TheAskedNounNamesTheResult) {
    const Asked table[] = {
        // Two results named by their own names, the documented one among them: the answer gives both.
        {"what is the quotient and remainder of 250 divided by 17", "mod_reduce", "quotient", "14", "14.0"},
        {"Aliquot sum of 496.", "divisor_functions", "proper_sum", "496", "496.0"},
        {"Sigma function of 12.", "divisor_functions", "sum", "28", "28.0"},
        {"Divisor sum of 10.", "divisor_functions", "sum", "18", "18.0"},
        {"Which vertices are in the centre of the graph 1-2, 2-3, 3-4, 4-5?", "graph_diameter", "center", R"(["3"])",
         "null"},
        {"Two squares that sum to 25.", "two_squares", "representations", "[[0,5],[3,4]]", "null"},
        {"Continued fraction representation of 43/19.", "cf_rational", "terms", "[2,3,1,4]", "null"},
        {"cf(13/8)", "cf_rational", "terms", "[1,1,1,1,2]", "null"},
        {"Binary representation of 200?", "base_convert", "result", R"("11001000")", "null"},
        // The notation the number is put in asks for it written so, whatever word describes the given.
        {"What is decimal 100 in octal?", "base_convert", "result", R"("144")", "null"},
        {"Decimal 100 to hex", "base_convert", "result", R"("64")", "null"},
        {"Convert 100 to base 7.", "base_convert", "result", R"("202")", "null"},
        {"Two's complement representation of -3 in 4 bits.", "twos_complement", "bits_text", R"("1101")", "null"},
        {"How many colours does the graph 1-2, 2-3, 3-1 need?", "chromatic_number", "chromatic_number", "3", "3.0"},
        // A capability named for what it counts counts it: "how many multiples" is its count, its bound kept.
        {"How many multiples of 2 or 3 are there up to 90?", "inclusion_exclusion", "divisible_by_any", "60", "60.0"},
        {"Count the multiples of 3 or 5 below 1000.", "inclusion_exclusion", "divisible_by_any", "466", "466.0"},
    };
    expect_asked(table);
    // Things asked for with a qualifier that one number of them has ("proper" of the sum of the proper
    // divisors) are still those things: never that number, which is no list of them.
    const Asked sums[] = {
        {"Find the proper divisor sum of 28.", "divisor_functions", "proper_sum", "28", "28.0"},
        {"What is the sum of the proper divisors of 28?", "divisor_functions", "proper_sum", "28", "28.0"},
    };
    expect_asked(sums);
    for (const char* q : {"List the proper divisors of 28.", "What are the proper divisors of 28?", "Find the proper divisors of 28."}) {
        SCOPED_TRACE(q);
        const JsonValue r = ask_question(dm_model(), q);
        if (text_at(r, "outcome") == "SOLVED") EXPECT_EQ(text_at(*r.find("answer"), "target"), "divisors");
        EXPECT_NE(text_at(r, "target"), "proper_sum");
    }
    // The words are always those of the result answered, the primary one too.
    const JsonValue r = ask_question(dm_model(), "What is the maximum degree of the graph 1-2, 1-3, 1-4?");
    EXPECT_EQ(text_at(*r.find("answer"), "phrase"), "maximum degree");
}

// A name given its value ("p = 61", "b = 46") is what the question gives: the
// words of a result's meaning that it writes ("modulus p q", "Bezout
// coefficient of b") do not make it the asked one.
TEST(AskAskedResult, AGivenNameAsksForNoResult) {
    const Asked table[] = {
        {"Given p = 61, q = 53 and e = 17, decrypt the RSA ciphertext c = 2790.", "rsa_decrypt_pq", "m", "65", "65.0"},
        {"Use the CRT to decrypt the RSA ciphertext c = 2790 with p = 61, q = 53 and e = 17.", "rsa_decrypt_pq", "m",
         "65", "65.0"},
        // Givens first, their names the question's first words: "p" names no "modulus p q".
        {"p = 5, q = 11, e = 3, decrypt c = 20", "rsa_decrypt_pq", "m", "15", "15.0"},
        {"Can someone help me with this? p=5 q=11 e=3, decrypt c=20", "rsa_decrypt_pq", "m", "15", "15.0"},
        {"Use the extended Euclidean algorithm on a = 240 and b = 46.", "extended_gcd", "gcd", "2", "2.0"},
        {"number of combinations with repetition, n = 6 types, k = 4", "multisets", "multisets", "126", "126.0"},
        // The verb naming the capability's act on a named given input asks for what it makes:
        // the name after the verb is the given, and "decrypt" says "decryption".
        {"Decrypt c = 2790 with n = 3233 and d = 2753", "rsa_decrypt", "m", "65", "65.0"},
        {"Decrypt c = 2790, n = 3233, d = 2753", "rsa_decrypt", "m", "65", "65.0"},
        // An input's noun written right before its value labels it: the result asked after it is the one asked.
        {"Prüfer sequence 5, 1, 1, 5: list the edges of the tree", "prufer_decode", "edges",
         "[[1,3],[1,4],[1,5],[2,5],[5,6]]", "null"},
        // Names in brackets given their values at once ("(d, n) = (27, 55)") are given as well.
        {"Given private key (d, n) = (27, 55), decrypt ciphertext 14.", "rsa_decrypt", "m", "9", "9.0"},
        {"elgamal encrypt m=4 p=23 g=5 x=3 k=7", "elgamal_encrypt", "c2", "10", "10.0"},
        // The asked result's own symbol after the givens names it, as the capability writes it.
        {"elgamal p=11 g=2 x=3 k=4 m=7, find c2", "elgamal_encrypt", "c2", "6", "6.0"},
        {"ElGamal: p = 23, g = 5, x = 6, k = 3, m = 10. What is c1?", "elgamal_encrypt", "c1", "10", "10.0"},
        // ... and after the word its topic calls that symbol by ("the message m" of the plaintext m).
        {"Given d = 389, n = 703, find the message m for c = 470.", "rsa_decrypt", "m", "602", "602.0"},
        {"With d = 7 and n = 33, what is the message m for ciphertext c = 13?", "rsa_decrypt", "m", "7", "7.0"},
        // Givens first, then the request: the clause after them asks, and a request verb with the
        // capability's name asks for what the name says it gives.
        {"Let d = 61. Solve Pell's equation.", "pell_equation", "x", "1766319049", "1766319049.0"},
        {"Given d = 2, solve Pell's equation.", "pell_equation", "x", "3", "3.0"},
        // A documented question with its own result asked after it by that result's symbol.
        {"RSA with primes 17 and 11 and public exponent 7, what is d?", "rsa_keygen", "d", "23", "23.0"},
        {"Given that x ≡ 1 (mod 2) and x ≡ 2 (mod 3), find x.", "crt", "x", "5", "5.0"},
        // A letter the conditions speak of is their unknown, no name: the system's solution is asked.
        {"Find the smallest N such that N ≡ 2 mod 3, N ≡ 0 mod 5 and N ≡ 3 mod 7.", "crt", "x", "80", "80.0"},
        // A letter right after the noun that asks the result, closing the clause, is the name given to it.
        {"Diffie-Hellman with p = 23, g = 5, a = 6, b = 15: what is the shared secret s?", "diffie_hellman", "shared", "2",
         "2.0"},
        // ... and so is one going on to what the result is taken of, a value or the thing holding it.
        {"Find the inverse x of 3 modulo 13.", "mod_inverse", "inverse", "9", "9.0"},
        {"Find the remainder r when 683 is divided by 8.", "mod_reduce", "remainder", "3", "3.0"},
        {"Find the sum s of the divisors of 344.", "divisor_functions", "sum", "660", "660.0"},
        {"Find the smallest primitive root g modulo 29.", "primitive_root", "root", "2", "2.0"},
        // A graph's name first, then the result's own name whole: one of its words ("clique") is
        // another result's symbol, and the name as a whole is the asked one.
        {"Let G have edges 1-2, 2-3, 3-1, 3-4. What is the clique number?", "clique_number", "clique_number", "3", "3.0"},
        {"Let G have edges [[0, 4], [0, 5], [4, 3], [3, 5], [3, 2], [5, 1], [2, 1]]. What is the clique number?",
         "clique_number", "clique_number", "2", "2.0"},
    };
    expect_asked(table);
    // A name after the verb that no value is given to is asked, not read as the given.
    const testing::AskedOrRefused asked[] = {
        {"Decrypt c = 2790 with n = 3233", "rsa_decrypt", nullptr, nullptr, "does not give d"},
        {"Decrypt c = 2790 with n = 3233 and d = 2753 and sign it", "rsa_decrypt", nullptr, nullptr, "'sign'"},
        {"Let d = 61. Find the second solution of Pell's equation.", "pell_equation", nullptr, nullptr, "'second'"},
        {"Let d = 61. Solve Pell's equation and give all solutions.", "pell_equation", nullptr, nullptr, "'all'"},
        {"RSA with primes 17 and 11 and public exponent 7, what is d mod 5?", "rsa_keygen", nullptr, nullptr, "'d'"},
        // ... but not a letter given a value, nor one followed by more words.
        {"Diffie-Hellman with p = 23, g = 5, a = 6, b = 15, s = 4: what is the shared secret s?", "diffie_hellman",
         nullptr, nullptr, "'s'"},
        {"Diffie-Hellman with p = 23, g = 5, a = 6, b = 15: what is the shared secret s of Alice?", "diffie_hellman",
         nullptr, nullptr, "'s'"},
        // A letter an input takes is its value's.
        {"Find the RSA private key d for p = 11, q = 13 and e = 7½.", "rsa_keygen", nullptr, nullptr, "'7½'"},
        {"Prüfer sequence 5, 1, 1, 5: what is the sequence?", "prufer_decode", nullptr, nullptr, "the input sequence"},
        // A word that names an input, not the result, before the result's symbol asks.
        {"Given d = 389, n = 703, find the ciphertext m for c = 470.", "rsa_decrypt", nullptr, nullptr, "'ciphertext'"},
        // The other result still asked after the asked one's name is another result named.
        {"Let G have edges 1-2, 2-3, 3-1, 3-4. What is the clique number? And the clique?", "clique_number", nullptr,
         nullptr, "'And the clique' names the clique result"},
    };
    testing::expect_asked_or_refused(asked);
    // Nor is a given's name the asked quantity, whatever the reply: "c" of "c=8" is the ciphertext given.
    // "e" first may name no result either, and the reply answers the plaintext or asks.
    for (const char* q : {"c=8, p=5, q=11, e=3 -> m?", "e = 3, p = 5, q = 11, decrypt c = 20"}) {
        SCOPED_TRACE(q);
        const JsonValue r = ask_question(dm_model(), q);
        EXPECT_EQ(text_at(r, "message").find("the asked quantity is the input"), std::string::npos) << text_at(r, "message");
        if (text_at(r, "outcome") == "SOLVED") EXPECT_EQ(text_at(*r.find("answer"), "target"), "m");
    }
    // An unknown set equal to what it is congruent to is no input's name: it stays the asked result.
    EXPECT_EQ(text_at(ask_question(dm_model(), "x = 4 mod 7, x = 1 mod 3"), "target"), "x");
}

const Procedure* procedure_of(const JsonValue& reply) {
    return pack_find_procedure(dm_model().procedures, text_at(reply, "capability"));
}

const OutputDecl* output_of(const Procedure& p, std::string_view symbol) {
    for (const OutputDecl& o : p.outputs)
        if (o.symbol == symbol) return &o;
    return nullptr;
}

// The target's number as the answer record keeps a primary's: a finite
// number's value, else none.
std::optional<double> number_of(const JsonValue& reply, std::string_view symbol) {
    for (const JsonValue& row : reply.find("answer")->find("values")->items())
        if (row.items()[0].as_string() == symbol) {
            const JsonValue& v = row.items()[1];
            if (!v.is_number()) return std::nullopt;
            const double d = std::strtod(v.number_text().c_str(), nullptr);
            return std::isfinite(d) ? std::optional(d) : std::nullopt;
        }
    return std::nullopt;
}

// The capability's own result symbols listed to close the request ("Give (c1, c2).") ask for
// each of them: the reply holds both values. Anything after the list may ask something else.
TEST(AskAskedResult, AListOfResultSymbolsAsksForEach) {
    const std::string given = "ElGamal: p = 23, g = 5, private key x = 6. Encrypt m = 10 with random k = 3. ";
    for (const char* ask : {"Give (c1, c2).", "Give c1 and c2.", "Find (c1, c2)?"}) {
        const std::string q = given + ask;
        SCOPED_TRACE(q);
        const JsonValue r = ask_question(dm_model(), q);
        ASSERT_EQ(text_at(r, "outcome"), "SOLVED") << text_at(r, "message");
        EXPECT_EQ(number_of(r, "c1"), 10.0);
        EXPECT_EQ(number_of(r, "c2"), 14.0);
    }
    for (const char* ask : {"Give (c1, c2) mod 5.", "Give (c1, m).", "Give (c1, c1)."}) {
        const std::string q = given + ask;
        SCOPED_TRACE(q);
        EXPECT_NE(text_at(ask_question(dm_model(), q), "outcome"), "SOLVED");
    }
}

// Every documented question's answer is about its target: the value, the
// symbol and, for another result than the primary, the words are the target's.
TEST(AskAskedResult, EveryDocumentedAnswerIsAboutItsTarget) {
    for (const testing::DocumentedAnswer& d : testing::documented_answers()) {
        const Procedure* p = procedure_of(d.reply);
        if (!p) continue;
        SCOPED_TRACE(d.question);
        const JsonValue& answer = *d.reply.find("answer");
        const std::string target = text_at(answer, "target");
        const OutputDecl* out = output_of(*p, target);
        ASSERT_TRUE(out);
        EXPECT_EQ(text_at(answer, "solved_for"), target);
        const std::optional<double> number = number_of(d.reply, target);
        const JsonValue* value = answer.find("value");
        if (number) EXPECT_EQ(value->is_number() ? std::strtod(value->number_text().c_str(), nullptr) : NAN, *number);
        else EXPECT_TRUE(value->is_null());
        if (target != p->primary) EXPECT_EQ(text_at(answer, "phrase"), out->meaning);
    }
}

// A count of the thing's parts, or its first one: "the number of partial
// quotients", "the smallest root", "the integer part floor(sqrt(d))".
bool count_or_first(const OutputDecl& o) {
    if (o.kind != "number") return false;
    for (const char* w : {"number of", "smallest", "integer part", "first"})
        if (o.meaning.find(w) != std::string::npos) return true;
    return false;
}

// Each documented question that writes the given as a noun ("Express X as Y",
// "Write X into Y") asks for the thing, never a count or a first term; so does
// the same question without its verb ("X as Y").
TEST(AskAskedResult, WrittenAsANounIsTheThingWhole) {
    const std::regex written(R"(^(Express|Write|Expand|Encode) (.+) (as|into) (.+)$)");
    size_t seen = 0;
    for (const testing::DocumentedAnswer& d : testing::documented_answers()) {
        std::smatch m;
        if (!std::regex_match(d.question, m, written)) continue;
        const Procedure* p = procedure_of(d.reply);
        if (!p) continue;
        SCOPED_TRACE(d.question);
        ++seen;
        const std::string target = text_at(*d.reply.find("answer"), "target");
        EXPECT_FALSE(count_or_first(*output_of(*p, target))) << target;
        std::string bare = m[2].str() + " " + m[3].str() + " " + m[4].str();
        bare[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(bare[0])));
        const JsonValue r = ask_question(dm_model(), bare);
        if (text_at(r, "outcome") != "SOLVED") continue;  // the bare wording may ask; it never answers another result
        EXPECT_EQ(text_at(r, "capability"), text_at(d.reply, "capability")) << bare;
        EXPECT_EQ(text_at(*r.find("answer"), "target"), target) << bare;
    }
    EXPECT_GT(seen, 0u);
}

// The words a result is named by: its meaning's and its symbol's pieces, with
// the extremes said in other words ("largest" of "maximum").
WordSet output_words(const OutputDecl& o) {
    WordSet set = ask_word_set(ask_words(o.meaning));
    for (const std::string& piece : ask_fold_pieces(ask_lower(o.symbol), '_'))
        if (!piece.empty()) set.insert(piece);
    ask_add_extremes(set);
    return set;
}

bool any_word(const WordSet& said, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (said.count(w)) return true;
    return false;
}

// Over the whole documented corpus, the result an answer is about is the one
// its asked words name: no other result of the capability shares more of the
// asked noun and its qualifiers ("Aliquot sum of 360" is the proper divisors'
// sum, not their count; "Centre of the graph ..." the center, not the
// diameter). A count competes only where a count is asked, a yes-or-no or an
// extreme ("the largest prime factor") only where one is; what the question
// gives ("p = 61", "decimal 255") names no result. Where
// several results share the most words the question asks for them together
// ("the Bezout coefficients"), which no one result answers alone; asked for
// one thing, the reply must ask which.
TEST(AskAskedResult, EveryDocumentedAnswerIsTheResultItsWordsName) {
    for (const testing::DocumentedAnswer& d : testing::documented_answers()) {
        const Procedure* p = procedure_of(d.reply);
        if (!p) continue;
        SCOPED_TRACE(d.question);
        const OutputDecl* answered = output_of(*p, text_at(*d.reply.find("answer"), "solved_for"));
        ASSERT_TRUE(answered);
        const QuestionTokens tokens = ask_tokenize(d.question);
        WordSet said;
        for (const std::string& w : ask_asked_head_words(tokens))
            if (!ask_is_stop_word(w)) said.insert(ask_fold_word(w));
        for (const InputDecl& in : p->inputs) said.erase(ask_fold_word(ask_lower(in.symbol)));
        // A word right before a number says what the given is ("decimal 255", "the decimal number 255"),
        // not what is asked.
        for (size_t n = 1; n < tokens.size(); ++n) {
            if (tokens[n].kind != TokenKind::NumberToken) continue;
            for (size_t i = n; i-- > 0 && tokens[i].kind == TokenKind::WordToken;) {
                said.erase(ask_fold_word(tokens[i].text));
                if (tokens[i].text != "number") break;
            }
        }
        ask_add_extremes(said);
        const bool count_asked =
            ask_question_form(tokens).form == AskedForm::Count || any_word(said, {"number", "count"});
        const std::string opening = ask_lower(tokens.empty() ? std::string() : tokens.front().text);
        const bool yes_no_asked = any_word(WordSet{opening}, {"is", "are", "does", "do", "can", "whether", "check"});
        // The capability asked by its name ("Extended Euclidean algorithm for 1071 and 462") is answered
        // with its primary result.
        WordSet own = ask_word_set(ask_words(p->name));
        for (const std::string& k : p->keywords)
            for (std::string& w : ask_words(k)) own.insert(std::move(w));
        WordSet named;  // the said words that a result or the capability's own texts hold
        for (const OutputDecl& o : p->outputs)
            for (const std::string& w : output_words(o))
                if (said.count(w)) named.insert(w);
        for (const std::string& w : said)
            if (own.count(w)) named.insert(w);
        if (answered->symbol == p->primary && named.size() > 1 &&
            std::all_of(named.begin(), named.end(), [&](const std::string& w) { return own.count(w) > 0; }))
            continue;
        const bool extreme_asked = std::any_of(said.begin(), said.end(), [](const std::string& w) {
            return !ask_superlative_class(w).empty();
        });
        auto says_extreme = [](const OutputDecl& o) {
            const std::vector<std::string> w = ask_words(o.meaning);
            return std::any_of(w.begin(), w.end(),
                               [](const std::string& x) { return !ask_superlative_class(x).empty(); });
        };
        auto fit = [&](const OutputDecl& o) { return ask_common_count(said, output_words(o)); };
        size_t best = fit(*answered);
        std::vector<std::string> rivals;
        for (const OutputDecl& o : p->outputs) {
            if (&o == answered) continue;
            if (o.meaning.find("number of") != std::string::npos && !count_asked) continue;
            if (o.meaning.starts_with("true when") && !yes_no_asked) continue;
            if (says_extreme(o) && !extreme_asked) continue;
            if (fit(o) > best) best = fit(o), rivals = {o.symbol};
            else if (fit(o) == best && !rivals.empty()) rivals.push_back(o.symbol);
        }
        const std::vector<std::string> head = ask_asked_head_words(tokens);
        const bool plural = !head.empty() && head.back().size() > 2 && head.back().back() == 's' &&
                            ask_fold_word(head.back()) != head.back();
        // A variant's own result named ("necklaces ... if flipping is allowed", of Bracelets): the condition
        // that names the capability makes its own result the answer.
        std::erase_if(rivals, [&](const std::string& rival) {
            return answered->symbol == p->primary &&
                   std::any_of(dm_model().procedures.begin(), dm_model().procedures.end(), [&](const Procedure& other) {
                       return &other != p && other.topic == p->topic && other.primary == rival;
                   });
        });
        if (!plural || rivals.size() == 1)
            EXPECT_TRUE(rivals.empty())
                << "answered " << answered->symbol << ", asked " << ::testing::PrintToString(rivals);
        // A number never answers a written form asked ("binary representation of 200").
        if (answered->kind == "number" && any_word(said, {"representation", "expansion", "decomposition", "form"}) &&
            std::any_of(p->outputs.begin(), p->outputs.end(), [](const OutputDecl& o) { return o.kind != "number"; }))
            ADD_FAILURE() << "a number answers a written form asked";
    }
}

// A result named in a sentence after one that only tells ("My nephew wrote 101101 in binary.")
// is what the question asks, so no message says it names a second result; after a sentence that
// asks ("What is gcd(20, 28)?") or requests ("... find the gcd of 20 and 28.") it still does. The
// result called "result" is named once.
TEST(AskAskedResult, AResultNamedAfterAToldSentenceIsTheOneAsked) {
    const struct {
        const char* q;
        const char* said;  // in the message, or nullptr
        const char* not_said;
    } cases[] = {
        {"My nephew wrote 101101 in binary. What is that in decimal numbers?", nullptr, "names the"},
        {"My tutor gave me the Pr\u00fcfer sequence 2, 2, 1. List the edges of its tree.", nullptr, "names the"},
        {"What is gcd(20, 28)? And the lcm?", "'And the lcm' names the lcm result", nullptr},
        {"Our teacher said: find the gcd of 20 and 28. Ok lcm.", "'Ok lcm' names the lcm result", nullptr},
        {"Convert 101101 from binary. Decimal please.", "asks for the result, and", "result result"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.q);
        const JsonValue r = ask_question(dm_model(), c.q);
        ASSERT_NE(text_at(r, "outcome"), "SOLVED");
        const std::string message = text_at(r, "message");
        if (c.said) {
            EXPECT_NE(message.find(c.said), std::string::npos) << message;
        }
        if (c.not_said) {
            EXPECT_EQ(message.find(c.not_said), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace wy::dm
