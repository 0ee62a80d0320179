// The input reader against small procedures made to show each step: written
// assignments, lists, numbers, choice words, and the doubts of the reading.
#include <gtest/gtest.h>

#include "ask/roles/asked_output.hpp"
#include "ask/inputs/input_reader.hpp"
#include "../ask_fixture.hpp"

namespace wy {
namespace {

constexpr const char* kReaderPack = R"json({
  "model": "reader_tests", "version": "1",
  "kinds": {
    "number": {"dim": ["0","0","0","0","0","0","0","0"], "unit": "1"},
    "length": {"dim": ["0","1","0","0","0","0","0","0"], "unit": "m"},
    "time": {"dim": ["0","0","1","0","0","0","0","0"], "unit": "s"}
  },
  "relations": [],
  "procedures": [
    {"key": "pair_sum", "name": "Sum of two numbers", "primary": "s", "keywords": ["addition"],
     "inputs": [{"symbol": "x", "kind": "number", "type": "number", "meaning": "first addend"},
                {"symbol": "y", "kind": "number", "type": "number", "meaning": "second addend"}],
     "outputs": [{"symbol": "s", "kind": "number", "meaning": "sum"}]},
    {"key": "tally", "name": "Tally", "primary": "count",
     "inputs": [{"symbol": "n", "kind": "number", "type": "integer", "meaning": "a number"}],
     "outputs": [{"symbol": "count", "kind": "number", "meaning": "tally count"}]},
    {"key": "modpow", "name": "Modular power", "primary": "r",
     "inputs": [{"symbol": "base", "kind": "number", "type": "integer", "meaning": "base"},
                {"symbol": "e", "kind": "number", "type": "integer", "meaning": "exponent"},
                {"symbol": "m", "kind": "number", "type": "integer", "meaning": "modulus of the ring"}],
     "outputs": [{"symbol": "r", "kind": "number", "meaning": "modular power"}]},
    {"key": "share", "name": "Share of an amount", "primary": "part",
     "inputs": [{"symbol": "amount", "kind": "number", "type": "number", "meaning": "whole amount"},
                {"symbol": "p", "kind": "number", "type": "number", "meaning": "percentage rate"},
                {"symbol": "q", "kind": "number", "type": "number", "meaning": "plain rate", "required": false}],
     "outputs": [{"symbol": "part", "kind": "number", "meaning": "part of the amount"}]},
    {"key": "matvec", "name": "Matrix times vector", "primary": "y",
     "inputs": [{"symbol": "M", "kind": "number", "type": "matrix", "meaning": "the matrix"},
                {"symbol": "v", "kind": "number", "type": "vector", "meaning": "the vector"}],
     "outputs": [{"symbol": "y", "kind": "number", "meaning": "product vector"}]},
    {"key": "vecmat", "name": "Vector and matrix", "primary": "y",
     "inputs": [{"symbol": "v", "kind": "number", "type": "vector", "meaning": "the vector", "required": false},
                {"symbol": "M", "kind": "number", "type": "matrix", "meaning": "the matrix"}],
     "outputs": [{"symbol": "y", "kind": "number", "meaning": "product vector"}]},
    {"key": "two_series", "name": "Two series", "primary": "c",
     "inputs": [{"symbol": "u", "kind": "number", "type": "vector", "meaning": "heights"},
                {"symbol": "w", "kind": "number", "type": "vector", "meaning": "weights"}],
     "outputs": [{"symbol": "c", "kind": "number", "meaning": "covariance"}]},
    {"key": "rotor", "name": "Rotor cipher", "primary": "out",
     "inputs": [{"symbol": "text", "kind": "text", "type": "text", "meaning": "message"},
                {"symbol": "mode", "kind": "text", "type": "choice", "choices": ["rot", "rot thirteen", "swap"], "meaning": "scheme"},
                {"symbol": "flag", "kind": "number", "type": "boolean", "meaning": "a flag", "required": false}],
     "outputs": [{"symbol": "out", "kind": "text", "meaning": "ciphertext"}]},
    {"key": "fall", "name": "Fall time", "primary": "t",
     "inputs": [{"symbol": "h", "kind": "length", "meaning": "drop height"}],
     "outputs": [{"symbol": "t", "kind": "time", "meaning": "fall duration"}]},
    {"key": "solve_pell", "name": "Pell equation", "primary": "x",
     "inputs": [{"symbol": "d", "kind": "number", "type": "integer", "meaning": "nonsquare d"}],
     "outputs": [{"symbol": "x", "kind": "number", "meaning": "smallest positive solution"}]},
    {"key": "bracelets", "name": "Necklaces and bracelets", "primary": "necklaces",
     "inputs": [{"symbol": "n", "kind": "number", "type": "integer", "meaning": "beads"}],
     "outputs": [{"symbol": "bracelets", "kind": "number", "meaning": "classes under rotation and reflection"},
                 {"symbol": "necklaces", "kind": "number", "meaning": "classes under rotation only"}]},
    {"key": "cf_rational", "name": "Continued fraction of a rational number", "primary": "length",
     "inputs": [{"symbol": "x", "kind": "number", "type": "text", "meaning": "rational"}],
     "outputs": [{"symbol": "terms", "kind": "number", "meaning": "partial quotients"},
                 {"symbol": "length", "kind": "number", "meaning": "term count"}]},
    {"key": "connected_components", "name": "Connected components", "primary": "count",
     "inputs": [{"symbol": "edges", "kind": "graph", "type": "edges", "meaning": "edge list"}],
     "outputs": [{"symbol": "count", "kind": "number", "meaning": "number of connected components"},
                 {"symbol": "sizes", "kind": "number", "meaning": "component sizes"},
                 {"symbol": "is_connected", "kind": "number", "meaning": "single piece"},
                 {"symbol": "components", "kind": "number", "meaning": "vertex lists"}]},
    {"key": "choose", "name": "Choices", "primary": "c",
     "inputs": [{"symbol": "n", "kind": "number", "type": "integer", "meaning": "number of items to choose from (0..1000)"},
                {"symbol": "k", "kind": "number", "type": "integer", "meaning": "number chosen (0..n)"}],
     "outputs": [{"symbol": "c", "kind": "number", "meaning": "choices"}]},
    {"key": "sop", "name": "Sum of products", "primary": "terms",
     "inputs": [{"symbol": "minterms", "kind": "number", "type": "vector", "meaning": "rows where the function is 1"},
                {"symbol": "variables", "kind": "number", "type": "integer", "meaning": "number of variables"}],
     "outputs": [{"symbol": "terms", "kind": "number", "meaning": "product terms"}]},
    {"key": "root_mod", "name": "Square roots modulo a prime", "primary": "roots",
     "inputs": [{"symbol": "a", "kind": "number", "type": "integer", "meaning": "the integer a"},
                {"symbol": "p", "kind": "number", "type": "integer", "meaning": "a prime modulus"}],
     "outputs": [{"symbol": "roots", "kind": "number", "meaning": "square roots of a modulo p"}]},
    {"key": "degree_test", "name": "Degree sequence test", "primary": "is_graphical",
     "inputs": [{"symbol": "degrees", "kind": "number", "type": "vector", "meaning": "vertex degrees"}],
     "outputs": [{"symbol": "is_graphical", "kind": "boolean", "meaning": "true when a simple graph has them"}]},
    {"key": "rsa_keys", "name": "RSA key pair", "primary": "n", "keywords": ["rsa"],
     "inputs": [{"symbol": "p", "kind": "number", "type": "integer", "meaning": "first prime"}],
     "outputs": [{"symbol": "n", "kind": "number", "meaning": "modulus"}]}
  ]
})json";

const ModelPack& reader_pack() {
    static const ModelPack p = ask_fixture::load(kReaderPack);
    return p;
}

const Procedure& procedure(std::string_view key) { return *pack_find_procedure(reader_pack().procedures, key); }

std::string show(const Reading& r) {
    std::string out;
    for (const NamedInput& in : r.inputs) out += in.name + "=" + json_write(ask_input_value_to_json(in.value)) + " ";
    for (const std::string& n : r.needs) out += "need:" + n + " ";
    if (r.unread) out += "unread:" + std::to_string(r.unread) + " ";
    for (const std::string& d : r.doubt) out += "<" + d + "> ";
    if (!out.empty()) out.pop_back();
    return out;
}

Reading read(std::string_view key, std::string_view question) {
    std::shared_ptr<const AskIndex> index = ask_index(reader_pack());
    return ask_read_inputs(reader_pack(), *index, procedure(key), ask_tokenize(question));
}

// Only the value-placing part of a reading: inputs, needs and unread, no doubts.
std::string values(std::string_view key, std::string_view question) {
    Reading r = read(key, question);
    r.doubt.clear();
    return show(r);
}

bool has_doubt(const Reading& r, std::string_view text) {
    return std::find(r.doubt.begin(), r.doubt.end(), text) != r.doubt.end();
}

struct ValueCase {
    const char* key;
    const char* question;
    const char* values;
};

TEST(InputReader, WrittenAssignments) {
    const ValueCase cases[] = {
        {"tally", "n = 12", "n=12"},                          // a whole number is an integer
        {"tally", "N = 12", "n=12"},                         // symbols compared lower-cased
        {"share", "p = 15 %, amount = 3", "amount=3.0 p=0.15"},
        {"rotor", "mode = swap and text = hello.", "text=\"hello\" mode=\"swap\""},
        {"rotor", "text = hello and mode = swap", "text=\"hello\" mode=\"swap\""},
        {"rotor", "text = salt and pepper", "need:text need:mode"},  // a text may go on past "and": not read
        {"rotor", "mode = swap and pepper", "mode=\"swap\" need:text"},  // a choice ends at "and"
        {"rotor", "mode = very swap", "mode=\"swap\" need:text"},  // doubted, then read as a choice word
        {"tally", "m = 3", "need:n unread:1"},               // another procedure's input: consumed, unread
        {"tally", "z = 3", "n=3"},                           // no procedure's input: the 3 stays free
        {"vecmat", "v = [1, 2, 3] and M = [[1, 2], [3, 4]]", "v=[1,2,3] M=[[1,2],[3,4]]"},
        {"tally", "n = [1, 2]", "need:n unread:1"},          // a list after an integer input's name
        {"rotor", "flag = [1]", "flag=[1] need:text need:mode"},
        {"tally", "n = 4, n = 5", "n=5"},
        {"tally", "n =", "need:n"},
        {"tally", "n = 9007199254740993", "n=9007199254740993"},  // exact, beyond what a double holds
        {"tally", "n = 123456789012345678901", "need:n unread:1"},
        {"pair_sum", "x = 12345678901234567891 y = 1", "y=1.0 need:x unread:1"},
        {"fall", "h = 3 m", "h=\"3 m\""},
        {"fall", "h = 3", "need:h unread:1"},
        {"pair_sum", "x = 3 m and y = 2", "y=2.0 need:x unread:1"},
        {"modpow", "base=7 m=5 e=2", "base=7 e=2 m=5"},    // the m of "m=5" names an input, it is no metre
        {"fall", "h = 3 m = 4", "need:h unread:2"},               // and then the 3 has no unit
    };
    for (const ValueCase& c : cases) EXPECT_EQ(values(c.key, c.question), c.values) << c.question;
    EXPECT_TRUE(has_doubt(read("rotor", "mode = very swap"), "mode is written as an expression this reader does not read"));
    EXPECT_TRUE(has_doubt(read("rotor", "text = salt and pepper"), "text is written as an expression this reader does not read"));
    EXPECT_TRUE(has_doubt(read("tally", "n = 4, n = 5"), "n is given twice"));
    EXPECT_TRUE(has_doubt(read("fall", "h = 3"), "h needs a unit of its kind"));
    EXPECT_TRUE(has_doubt(read("pair_sum", "x = 3 m and y = 2"), "x is a pure number, but a unit is written after it"));
    EXPECT_TRUE(has_doubt(read("tally", "n = 123456789012345678901"),
                          "the number '123456789012345678901' is not a whole number within 64 bits"));
    EXPECT_TRUE(has_doubt(read("pair_sum", "x = 12345678901234567891 y = 1"),
                          "the number '12345678901234567891' has more digits than a number input holds exactly"));
}

// What the reader keeps of a question is the question's alone: read against one capability and
// then another, in either order, each reading is its own.
TEST(InputReader, CapabilitiesReadInTurnShareOnlyTheQuestion) {
    const struct {
        const char* question;
        ValueCase first, second;
    } cases[] = {
        {"(x, y) = (3, 4)", {"pair_sum", "", "x=3.0 y=4.0"}, {"tally", "", "need:n unread:2"}},
        {"x, y = 3, 4 and n = 7", {"pair_sum", "", "x=3.0 y=4.0 unread:1"}, {"tally", "", "n=7 unread:2"}},
        {"the base 2^10 and the modulus of the ring 7", {"modpow", "", "base=2 e=10 m=7"}, {"tally", "", "need:n unread:2"}},
        {"(1, 2) and (3, 4)", {"vecmat", "", "v=[1,2] need:M unread:1"}, {"tally", "", "need:n unread:2"}},
    };
    for (const auto& c : cases)
        for (bool swapped : {false, true}) {
            const ValueCase& a = swapped ? c.second : c.first;
            const ValueCase& b = swapped ? c.first : c.second;
            EXPECT_EQ(values(a.key, c.question), a.values) << c.question << " read first against " << a.key;
            EXPECT_EQ(values(b.key, c.question), b.values) << c.question << " read next against " << b.key;
        }
}

// The question kept for the capabilities read in turn is found again only for the same tokens:
// a text that differs in one byte, at any place and any length, is another question's.
TEST(InputReader, KeptQuestionFoundOnlyForTheSameTexts) {
    const QuestionTokens tokens = ask_tokenize("is 97 prime");
    for (size_t length = 1; length <= 20; ++length)
        for (size_t at = 0; at < length; ++at)
            for (bool raw : {false, true}) {
                QuestionTokens same = tokens, other = tokens;
                for (QuestionTokens* t : {&same, &other}) (*t)[2].text = (*t)[2].raw = std::string(length, 'p');
                (raw ? other[2].raw : other[2].text)[at] = 'q';
                const std::shared_ptr<const InputQuestion> kept = ask_input_question(same);
                EXPECT_NE(ask_input_question(other).get(), kept.get()) << length << " bytes, byte " << at << (raw ? " raw" : " text");
                EXPECT_EQ(ask_input_question(QuestionTokens(same)).get(), kept.get()) << length << " bytes";
            }
}

TEST(InputReader, Lists) {
    const ValueCase cases[] = {
        {"vecmat", "the values 3, 4 and 5", "v=[3,4,5] need:M"},
        {"vecmat", "the values 3, 4", "need:M unread:2"},            // no run of two; nothing takes the numbers
        {"vecmat", "3 4 5", "need:M unread:3"},
        {"vecmat", "1, 2 and 3, 4", "need:M unread:4"},             // the run ends before 3 and is dropped
        {"vecmat", "1, 2, and 3", "v=[1,2,3] need:M"},
        {"vecmat", "[1, 2] then [[1, 2], [3, 4]]", "v=[1,2] M=[[1,2],[3,4]]"},
        {"matvec", "[1, 2] then [[1, 2], [3, 4]]", "M=[[1,2],[3,4]] need:v unread:1"},  // a required matrix first
        {"vecmat", "[]", "v=[] need:M"},
        {"tally", "[1, 2]", "need:n unread:1"},                     // a bracketed list is consumed whatever the inputs
        {"vecmat", "(1, 2)", "v=[1,2] need:M"},
    };
    for (const ValueCase& c : cases) EXPECT_EQ(values(c.key, c.question), c.values) << c.question;
    Reading pairs = read("vecmat", "(1, 2) and (3, 4)");
    // Said once however many pairs; bracketed runs of three values are lists, no points.
    EXPECT_EQ(std::count(pairs.doubt.begin(), pairs.doubt.end(), "points written as pairs are read only by a documented form"), 1);
    EXPECT_FALSE(has_doubt(read("vecmat", "(1, 2, 3) and (4, 5, 6)"), "points written as pairs are read only by a documented form"));
    EXPECT_TRUE(has_doubt(read("vecmat", "[a, b]"), "a list that is not a list of numbers"));
}

TEST(InputReader, ListsPlacedByWords) {
    // The words before each list name the input: crosswise to the order of the inputs.
    EXPECT_EQ(values("two_series", "weights [1, 2] and heights [3, 4]"), "u=[3,4] w=[1,2]");
    Reading unclear = read("two_series", "weights [1, 2] and weights [3, 4]");
    EXPECT_EQ(show(unclear).substr(0, 15), "u=[1,2] w=[3,4]");  // placed in order after all
    EXPECT_TRUE(has_doubt(unclear, "which list is which is not clear from the words before them"));
}

TEST(InputReader, Numbers) {
    const ValueCase cases[] = {
        {"tally", "2^10", "n=1024"},                                 // the power is stated, not its base
        {"modpow", "the base 7^222 and the modulus of the ring 1000", "base=7 e=222 m=1000"},  // but an exponent's
        {"modpow", "the base 3^4 and the modulus of the ring 7^2", "need:base need:e need:m unread:2"},  // two: none
        {"modpow", "the base 3^e and the modulus of the ring 7", "base=3 m=7 need:e"},  // the unknown exponent
        {"share", "an amount of 200 and a percentage rate of 15 %", "amount=200.0 p=15.0"},  // the meaning says percent
        {"share", "amount 200 and plain rate 15 %", "amount=200.0 q=0.15 need:p"},
        {"tally", "2.5", "need:n unread:1"},                         // not whole
        {"pair_sum", "first addend 3 and second addend 4", "x=3.0 y=4.0"},
        {"pair_sum", "addend 3 addend 4", "need:x need:y unread:2"}, // equal evidence: both columns blocked
        {"tally", "count 7", "need:n unread:1"},                     // the lone number's words describe a result
        {"tally", "only 7", "n=7"},                                  // lone number, generic meaning
        {"solve_pell", "only 7", "need:d unread:1"},               // the meaning says more than "a number"
        {"fall", "a drop height of 20 m", "h=\"20 m\""},
        {"fall", "a drop height of 20", "need:h unread:1"},
    };
    for (const ValueCase& c : cases) EXPECT_EQ(values(c.key, c.question), c.values) << c.question;
    EXPECT_TRUE(has_doubt(read("tally", "the tally count of number 7"), "the words around 7 describe a result, not n"));
}

// The page opens with what the reader placed, so a number whose words say it is
// something else stays off an input; the input is then asked for.
TEST(InputReader, NumbersStayOffInputsTheirWordsContradict) {
    const ValueCase cases[] = {
        // An input's name between two numbers names the second.
        {"modpow", "raise 5 base 3", "base=3 need:e need:m unread:1"},
        // The words after "mod" describe the modulus, not the number reduced.
        {"modpow", "raise 7 modulo the ring", "need:base need:e need:m unread:1"},
        // The number after "and" that a number input's word follows is that input's.
        {"sop", "minterms 1, 5, 9, 13 and 4 variables", "minterms=[1,5,9,13] variables=4"},
        {"sop", "minterms 1, 5, 9 and 13", "minterms=[1,5,9,13] need:variables"},
        {"sop", "minterms 1, 5, 9 and 13 terms", "minterms=[1,5,9,13] need:variables"},
        // Words describing a result far more than the input keep the number off it,
        // when it might have been another input; a lone input's number is its own.
        {"root_mod", "square root of 10 modulo a prime", "need:a need:p unread:1"},
        {"root_mod", "square root of 10 modulo the prime 13", "p=13 need:a unread:1"},
        {"tally", "the tally count of number 7", "n=7"},
    };
    for (const ValueCase& c : cases) EXPECT_EQ(values(c.key, c.question), c.values) << c.question;
}

TEST(InputReader, ChoiceWords) {
    EXPECT_EQ(values("rotor", "use swap"), "mode=\"swap\" need:text");
    Reading both = read("rotor", "use rot thirteen");
    EXPECT_EQ(show(both).substr(0, 19), "need:text need:mode");
    EXPECT_TRUE(has_doubt(both, "several values of mode are written"));
    EXPECT_EQ(values("rotor", "rot by thirteen"), "mode=\"rot\" need:text");  // the words must be one run
}

TEST(InputReader, OptionalInputMentionedButNotRead) {
    Reading r = read("share", "amount = 200, p = 5 and a plain rate");
    EXPECT_TRUE(has_doubt(r, "the question mentions 'plain' of the optional input q, which is not read"));
    EXPECT_FALSE(has_doubt(read("share", "amount = 200, p = 5"), "the question mentions 'plain' of the optional input q, which is not read"));
}

TEST(InputReader, DoubtsAboutTheAskedResult) {
    EXPECT_TRUE(has_doubt(read("tally", "n = 3"), "the question does not name a result this capability gives"));
    EXPECT_TRUE(has_doubt(read("solve_pell", "What is the solution x for d = 7?"),
                          "this capability gives smallest positive solution; the question does not say smallest"));
    EXPECT_TRUE(has_doubt(read("solve_pell", "What is the smallest solution x for d = 7?"),
                          "this capability gives smallest positive solution; the question does not say positive"));
    Reading r = read("solve_pell", "What is the smallest positive solution of the Pell equation for d = 7?");
    EXPECT_EQ(r.target, "x");
    EXPECT_TRUE(r.complete()) << show(r);
}

TEST(InputReader, WordsTheCapabilityDoesNotMention) {
    EXPECT_TRUE(has_doubt(read("tally", "What is the tally count of RSA 3?"),
                          "the question asks about 'rsa', which this capability does not mention"));
    EXPECT_FALSE(has_doubt(read("tally", "Rsa 3. What is the tally count?"),
                           "the question asks about 'rsa', which this capability does not mention"));
    // In a question typed all in capitals no word is an acronym; one before the clause that asks
    // is not read, quoted as typed, and not asked about.
    EXPECT_TRUE(has_doubt(read("tally", "ADDITION aside, what is the tally count of 3?"),
                          "the question says 'ADDITION', which this reading does not account for"));
    EXPECT_TRUE(has_doubt(read("tally", "What is the tally count of ADDITION 3?"),
                          "the question asks about 'addition', which this capability does not mention"));
    EXPECT_FALSE(has_doubt(read("tally", "ADDITION ASIDE, WHAT IS THE TALLY COUNT OF 3?"),
                           "the question asks about 'addition', which this capability does not mention"));
    EXPECT_TRUE(has_doubt(read("tally", "What is the tally count product of 3?"),
                          "the question asks about 'product', which this capability does not mention"));
    EXPECT_TRUE(has_doubt(read("tally", "What is the tally count of 3 + 4?"),
                          "the question asks about '+', which this capability does not mention"));
    EXPECT_FALSE(has_doubt(read("tally", "3 + 4. What is the tally count?"),
                           "the question asks about '+', which this capability does not mention"));
}

TEST(InputReader, Siblings) {
    // pair_sum and share take two plain numbers; share's name says "share" and "amount".
    Reading r = read("share", "What is the part of 200 at a percentage rate 5?");
    EXPECT_TRUE(has_doubt(r, "the question does not say 'amount', which tells this capability from Sum of two numbers"));
    EXPECT_FALSE(has_doubt(read("share", "What is the share of the amount 200 at a percentage rate 5?"),
                           "the question does not say 'amount', which tells this capability from Sum of two numbers"));
}

TEST(InputReader, AskedQuantityBonus) {
    Reading r = read("pair_sum", "Is x = 3 and y = 4?");
    EXPECT_TRUE(has_doubt(r, "the question does not say which quantity it asks for"));
    EXPECT_FALSE(r.target.has_value());
    EXPECT_EQ(r.bonus, 0.0f);
    r = read("bracelets", "How many bracelets with 6 beads?");
    EXPECT_EQ(r.target, "bracelets");
    EXPECT_EQ(r.bonus, 1.0f);  // one asked word; not the primary output
    r = read("bracelets", "How many necklaces with 6 beads?");
    EXPECT_EQ(r.bonus, 2.5f);  // one asked word and the primary output
    EXPECT_TRUE(has_doubt(read("modpow", "What is the power of the modulus ring?"), "the asked quantity is the input m"));
    EXPECT_TRUE(has_doubt(read("pair_sum", "What is x for y = 2?"), "the asked quantity is written as the symbol 'x'"));
    EXPECT_TRUE(has_doubt(read("pair_sum", "What is the product of x = 2 and y = 3?"),
                          "the asked 'product' is not a word of this capability"));
    EXPECT_TRUE(has_doubt(read("pair_sum", "What is the sum of apples x = 2 and y = 3?"),
                          "the question asks about 'apple', which this capability does not mention"));
    EXPECT_FALSE(has_doubt(read("pair_sum", "What is the sum of the sample x = 2 and y = 3?"),
                           "the question asks about 'sample', which this capability does not mention"));
}

// A reading whose doubts are put off is the whole reading in all else, and once its doubts are
// read they stand where the whole reading has them, before any added since. Only a reading its
// values already make incomplete puts them off. Each question is read against every capability.
TEST(InputReader, DoubtsPutOffAreTheWholeReadingsOnceRead) {
    const char* questions[] = {
        "n = 4, n = 5",                                                // a doubt among the values
        "x = 3 m and y = 2",                                           // a unit where none fits
        "What is the smallest positive solution of the Pell equation for d = 7?",  // complete
        "What is the solution x for d = 7?",                          // a doubt of the asked result
        "What is the tally count of RSA 3?",                           // a word not mentioned
        "What is the part of 200 at a percentage rate 5?",            // a sibling told apart
        "amount = 200, p = 5 and a plain rate",                        // an optional input mentioned
        "How many necklaces with 6 beads?",                            // a bonus for the asked words
        "What is the modular power of 2^100 mod 7?",                   // a power beyond 64 bits
        "use rot thirteen on HELLO",                                   // several choices
        "Is x = 3 and y = 4?",                                         // no quantity asked
        "how many ways can 4 of 12 people be chosen and 7",           // a value unread
    };
    std::shared_ptr<const AskIndex> index = ask_index(reader_pack());
    for (const char* question : questions) {
        const QuestionTokens tokens = ask_tokenize(question);
        for (const Procedure& p : reader_pack().procedures) {
            const Reading whole = ask_read_inputs(reader_pack(), *index, p, tokens);
            Reading later = ask_read_inputs_doubts_later(reader_pack(), *index, p, tokens, ask_input_question(tokens));
            const std::string at = std::string(question) + " read against " + p.key;
            EXPECT_EQ(later.key, whole.key) << at;
            EXPECT_EQ(later.target, whole.target) << at;
            EXPECT_EQ(later.bonus, whole.bonus) << at;
            EXPECT_EQ(later.read, whole.read) << at;
            if (later.doubts_to_read) EXPECT_FALSE(whole.complete()) << at;
            later.doubt.push_back("added after");
            ask_finish_reading(later);
            std::vector<std::string> doubts = whole.doubt;
            doubts.push_back("added after");
            EXPECT_EQ(later.doubt, doubts) << at;
            later.doubt.pop_back();
            EXPECT_EQ(show(later), show(whole)) << at;
            EXPECT_FALSE(later.doubts_to_read) << at;
        }
    }
}

TEST(AskedOutput, Examples) {
    EXPECT_EQ(ask_asked_output(procedure("bracelets"), ask_tokenize("How many bracelets with 6 beads can be made using 2 colours?")),
              "bracelets");
    EXPECT_EQ(ask_asked_output(procedure("cf_rational"), ask_tokenize("Find the continued fraction of 415/93.")), "length");
    EXPECT_EQ(ask_asked_output(procedure("connected_components"), ask_tokenize("Is the graph with edges 1-2, 2-3, 4-5 connected?")),
              "count");
    EXPECT_EQ(ask_asked_output(procedure("bracelets"), ask_tokenize("How many classes under rotation?")), std::nullopt);  // a tie
    EXPECT_EQ(ask_asked_output(procedure("tally"), ask_tokenize("Is it?")), std::nullopt);
    // No meaning shares a word with the question, the symbol does.
    EXPECT_EQ(ask_asked_output(procedure("degree_test"), ask_tokenize("Is 3, 3, 2, 2, 2 a graphical sequence?")),
              "is_graphical");
    EXPECT_EQ(ask_asked_output(procedure("degree_test"), ask_tokenize("Is 3, 3, 2, 2, 2 a sequence?")), std::nullopt);
}

// "4 of 12" and "5 out of 8" write a part and its whole: the part goes to the
// input whose meaning bounds it by the other, whatever words stand near the
// numbers; numbers written otherwise are left to those words.
TEST(InputReader, PartOfAWhole) {
    EXPECT_EQ(values("choose", "how many ways can 4 of 12 people be chosen"), "n=12 k=4");
    EXPECT_EQ(values("choose", "choices of 5 out of 8 items"), "n=8 k=5");
    EXPECT_EQ(values("choose", "choose 3 from 10"), "n=10 k=3");
    EXPECT_EQ(values("choose", "choose 3 from 10 if order matters"), "n=10 k=3");
    // "choose 3" is the part; 10 is written as no pool.
    EXPECT_EQ(values("choose", "choose 3 and then 10"), "k=3 need:n unread:1");
    EXPECT_EQ(values("choose", "choose 4 from a deck"), "k=4 need:n");  // the whole is not a number
    EXPECT_EQ(values("choose", "how many ways can 4 of 12 be chosen and 7"), "n=12 k=4 unread:1");
    EXPECT_EQ(values("share", "4 of 12"), "need:amount need:p unread:2");  // no input bounds another
}

// A yes-or-no question names its true-or-false result by the adjective and has
// no asked noun phrase; a question that names no such result still has to say
// what it asks for.
TEST(InputReader, YesOrNoQuestionsAskForTheirTruthValue) {
    const char* doubt = "the question does not say which quantity it asks for";
    EXPECT_FALSE(has_doubt(read("degree_test", "is 3, 3, 2, 2, 2 a graphical sequence"), doubt));
    EXPECT_FALSE(has_doubt(read("degree_test", "Are the degrees 2, 2, 2 graphical?"), doubt));
    EXPECT_FALSE(has_doubt(read("degree_test", "can 3, 3, 1, 1 be graphical"), doubt));
    EXPECT_FALSE(has_doubt(read("degree_test", "Does a simple graph have the degrees 3, 3, 2, 2, 2?"), doubt));
    EXPECT_EQ(show(read("degree_test", "is 3, 3, 2, 2, 2 a graphical sequence")), "degrees=[3,3,2,2,2]");
    EXPECT_TRUE(has_doubt(read("degree_test", "is 3, 3, 2, 2, 2 a sequence"), doubt));         // no result named
    EXPECT_TRUE(has_doubt(read("degree_test", "is 4, 4, 4, 4, 4 graphical and planar"), doubt));  // asks more than it gives
    EXPECT_TRUE(has_doubt(read("connected_components", "Is [[1,2],[2,3]] connected?"), doubt));  // the count is no yes or no
    EXPECT_TRUE(has_doubt(read("degree_test", "check 3, 3, 2, 2, 2 graphical"), doubt));       // not a question
}

}  // namespace
}  // namespace wy
