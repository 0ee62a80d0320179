// Documented forms: the core range, reading a form into slots, proving the
// slots with the form's checks, and matching questions against entries.
#include <gtest/gtest.h>

#include "ask/forms.hpp"
#include "../ask_fixture.hpp"

namespace wy {
namespace {

using ask_fixture::pack;

JsonValue json(std::string_view text) { return *json_parse(text).value; }

std::string core_text(std::string_view q) {
    QuestionTokens t = ask_tokenize(q);
    auto [start, end] = ask_question_core(t, t.size());
    std::string out;
    for (size_t i = start; i < end; ++i) out += (out.empty() ? "" : " ") + t[i].raw;
    return out;
}

TEST(QuestionCore, FillersAndEndPunctuation) {
    EXPECT_EQ(core_text("Please compute the gcd of 12 and 18."), "gcd of 12 and 18");
    EXPECT_EQ(core_text("Please to find the gcd of 12 and 18."), "gcd of 12 and 18");  // a learner's "to"
    EXPECT_EQ(core_text("Please to 12 and 18."), "to 12 and 18");  // no verb that asks: "to" stays
    EXPECT_EQ(core_text("What is the gcd of 12 and 18?"), "gcd of 12 and 18");
    EXPECT_EQ(core_text("Can you tell me the gcd?!?"), "gcd");
    EXPECT_EQ(core_text("Find"), "Find");          // at least one token must remain
    EXPECT_EQ(core_text("Find the"), "the");       // "find" applies, then "the" is all that is left
    EXPECT_EQ(core_text("gcd of 12 ,"), "gcd of 12 ,");  // other end punctuation stays
    EXPECT_EQ(core_text("?"), "");
}

FormEntry read(std::string_view form) {
    std::optional<FormEntry> e = ask_read_form(json(form), pack());
    EXPECT_TRUE(e.has_value()) << form;
    return e.value_or(FormEntry{});
}

// Slots as "name@position:how" in input order; fixed inputs as "name=value".
std::string slots(const FormEntry& e) {
    static const char* kHow[] = {"same", "percent", "unit-text", "unit-scaled", "element", "list", "list-text", "in-list"};
    std::string out;
    for (const auto& [name, input] : e.inputs) {
        if (!out.empty()) out += " ";
        if (const FormSlot* s = std::get_if<FormSlot>(&input)) {
            out += name + "@" + std::to_string(s->position) + ":" + kHow[static_cast<int>(s->how.kind)];
            if (s->how.integer) out += "/int";
            if (s->how.kind == SlotHow::Kind::ListElement || s->how.kind == SlotHow::Kind::InList)
                out += "[" + std::to_string(s->how.index) + "]";
            if (!s->how.unit.empty()) out += "/" + s->how.unit;
        } else {
            out += name + "=" + json_write(std::get<FormFixed>(input).value);
        }
    }
    return out;
}

std::string match(const FormEntry& e, std::string_view q) {
    QuestionTokens t = ask_tokenize(q);
    auto [start, end] = ask_question_core(t, t.size());
    auto inputs = ask_match_form(e, TokenSpan(t.data() + start, end - start), ask_typed_in_capitals(t));
    if (!inputs) return "no match";
    std::string out;
    for (const NamedInput& in : *inputs) out += (out.empty() ? "" : " ") + in.name + "=" + json_write(ask_input_value_to_json(in.value));
    return out;
}

TEST(ReadForm, CandidatesAndUniqueness) {
    struct Case {
        const char* form;
        const char* slots;
    };
    const Case cases[] = {
        {R"j({"q": "Find the Legendre symbol (5/11).", "outcome": "SOLVED", "key": "legendre_symbol", "inputs": {"a": 5, "p": 11}})j",
         "a@3:same/int p@5:same/int"},
        {R"j({"q": "gcd of 12 and 12", "outcome": "SOLVED", "key": "gcd_lcm", "inputs": {"a": 12, "b": 12}})j",
         "a=12 b=12"},  // one number for two inputs is no slot for either
        {R"j({"q": "gcd of 12 and 18 and 12", "outcome": "SOLVED", "key": "gcd_lcm", "inputs": {"a": 12, "b": 18}})j",
         "a=12 b@4:same/int"},  // 12 occurs twice
        {R"j({"q": "coefficient of x^3 in (2x + 3)^5", "outcome": "SOLVED", "key": "binomial", "inputs": {"n": 5, "k": 3}})j",
         "n=5 k@10:same/int"},  // words after "^" are never slots, nor do they count as repeats
        {R"j({"q": "coefficient of x^3 in (2x + 3)^5", "outcome": "SOLVED", "key": "binomial", "inputs": {"n": 5, "k": 3, "c": 3}})j",
         "n=5 k=3 c=3"},  // two candidates at one position
        {R"j({"q": "digits of 255", "outcome": "SOLVED", "key": "euler_phi", "inputs": {"n": "255"}})j", "n=\"255\""},
        {R"j({"q": "rate of 5 %", "outcome": "SOLVED", "key": "percent_of", "inputs": {"rate": 0.05}})j", "rate@2:percent"},
        {R"j({"q": "rate of 5 %", "outcome": "SOLVED", "key": "percent_of", "inputs": {"rate": 5}})j", "rate@2:same/int"},
        {R"j({"q": "totient of 12.0", "outcome": "SOLVED", "key": "euler_phi", "inputs": {"n": 12.0}})j", "n@2:same"},
        {R"j({"q": "totient of 100", "outcome": "SOLVED", "key": "euler_phi", "inputs": {"n": 1e2}})j", "n@2:same"},
        {R"j({"q": "C(52, 5)", "outcome": "SOLVED", "key": "binomial", "inputs": {"n": 52, "k": 5}})j",
         "n@1:element/int[0] k@1:element/int[1]"},
        {R"j({"q": "mean of [4, 4, 4, 5]", "outcome": "SOLVED", "key": "data_mean", "inputs": {"x": 4, "data": [4, 4, 4, 5]}})j",
         "x=4 data=[4,4,4,5]"},  // several element candidates for x, and the whole word conflicts with them
        {R"j({"q": "mean of [4, 4, 4, 5]", "outcome": "SOLVED", "key": "data_mean", "inputs": {"data": [4, 4, 4, 5]}})j",
         "data@2:list"},
        {R"j({"q": "mean of 4, 5, 6", "outcome": "SOLVED", "key": "data_mean", "inputs": {"data": "4, 5, 6"}})j",
         "data=\"4, 5, 6\""},  // a text documented value needs a list word
        {R"j({"q": "mean of (4, 5, 6)", "outcome": "SOLVED", "key": "data_mean", "inputs": {"data": "4, 5, 6"}})j",
         "data@2:list-text"},
        {R"j({"q": "trip of 3 km in 2 h", "outcome": "SOLVED", "key": "travel", "inputs": {"d": "3 km", "t": 7200}})j",
         "d@2:unit-text/km t@5:unit-scaled/h"},
        {R"j({"q": "gcd of 12 and 18", "outcome": "SOLVED", "key": "gcd_lcm", "inputs": {"a": 12, "b": 18}, "checks": []})j",
         "a=12 b=18"},  // an empty checks array proves nothing
    };
    for (const Case& c : cases) EXPECT_EQ(slots(read(c.form)), c.slots) << c.form;
    FormEntry trip = read(cases[15].form);
    EXPECT_EQ(trip.verbatim, (std::vector<bool>{false, false, false, true, false, false, true}));
}

// "a^b mod m" writes the exponent after "^": a slot only of an input that is an
// exponent or a power; the x^2 of a procedure without one stays fixed.
TEST(ReadForm, ExponentAfterCaret) {
    const ModelPack powers = ask_fixture::load(R"json({
      "model": "powers", "version": "1", "kinds": {"number": {"dim": ["0","0","0","0","0","0","0","0"], "unit": "1"}},
      "relations": [],
      "procedures": [
        {"key": "mod_pow", "name": "Modular power", "primary": "r", "native": true,
         "inputs": [{"symbol": "base", "kind": "number", "type": "integer", "meaning": "the base a"},
                    {"symbol": "exponent", "kind": "number", "type": "integer", "meaning": "the exponent e"},
                    {"symbol": "modulus", "kind": "number", "type": "integer", "meaning": "the modulus m"}],
         "outputs": [{"symbol": "r", "kind": "number", "meaning": "a^e mod m"}]},
        {"key": "sqrt_mod", "name": "Square roots modulo a prime", "primary": "roots", "native": true,
         "inputs": [{"symbol": "a", "kind": "number", "type": "integer", "meaning": "the residue"},
                    {"symbol": "k", "kind": "number", "type": "integer", "meaning": "the degree of x"},
                    {"symbol": "p", "kind": "number", "type": "integer", "meaning": "the prime"}],
         "outputs": [{"symbol": "roots", "kind": "number", "meaning": "the roots"}]},
        {"key": "binomial_term", "name": "Coefficient in a binomial expansion", "primary": "c", "native": true,
         "inputs": [{"symbol": "b", "kind": "number", "type": "integer", "meaning": "constant inside the bracket"},
                    {"symbol": "n", "kind": "number", "type": "integer", "meaning": "the power n"},
                    {"symbol": "k", "kind": "number", "type": "integer", "meaning": "the power of x asked for"}],
         "outputs": [{"symbol": "c", "kind": "number", "meaning": "the coefficient"}]}
      ]
    })json");
    auto read_with = [&](const char* form) { return *ask_read_form(json(form), powers); };
    FormEntry power = read_with(R"j({"q": "What is 3^200 mod 13?", "outcome": "SOLVED", "key": "mod_pow",
                                     "inputs": {"base": 3, "exponent": 200, "modulus": 13}})j");
    EXPECT_EQ(slots(power), "base@0:same/int exponent@2:same/int modulus@4:same/int");
    EXPECT_EQ(match(power, "Compute 7^222 mod 1000."), "base=7 exponent=222 modulus=1000");
    FormEntry root = read_with(R"j({"q": "Solve x^2 = 10 mod 13.", "outcome": "SOLVED", "key": "sqrt_mod",
                                    "inputs": {"a": 10, "k": 2, "p": 13}})j");
    EXPECT_EQ(slots(root), "a@5:same/int k=2 p@7:same/int");
    EXPECT_EQ(match(root, "Solve x^3 = 10 mod 13."), "no match");
    // Inputs that are powers take their numbers after "^" too, each proven by its own check.
    FormEntry term = read_with(R"j({"q": "coefficient of x^3 in (x + 4)^9", "outcome": "SOLVED", "key": "binomial_term",
                                    "inputs": {"b": 4, "n": 9, "k": 3},
                                    "checks": [{"q": "coefficient of x^5 in (x + 4)^9", "inputs": {"b": 4, "n": 9, "k": 5}},
                                               {"q": "coefficient of x^3 in (x + 4)^10", "inputs": {"b": 4, "n": 10, "k": 3}}]})j");
    EXPECT_EQ(slots(term), "b=4 n@12:same/int k@4:same/int");
    EXPECT_EQ(match(term, "coefficient of x^2 in (x + 4)^6"), "b=4 n=6 k=2");
    EXPECT_EQ(match(term, "coefficient of x^2 in (x + 5)^6"), "no match");
}

// One congruence written in its usual spellings compares as one question; an
// "≡" in a question that names no modulus keeps its meaning.
TEST(CongruenceNotation, SpellingsOfOneCongruenceCompareAlike) {
    const struct {
        const char* question;
        const char* folded;
    } cases[] = {
        {"x ≡ 2 (mod 3)", "x = 2 mod 3"},
        {"x = 2 modulo 3", "x = 2 mod 3"},
        {"x ≡ 2 (modulo 3), x ≡ 4 (mod 5)", "x = 2 mod 3 , x = 4 mod 5"},
        {"X ≡ 2 (MODULO 3)", "X = 2 MOD 3"},  // capitals keep their case for the capitals rule
        {"17 (mod m)", "17 mod m"},
        {"p ≡ q", "p ≡ q"},                    // no modulus: a logical equivalence
        {"f (mod 3", "f ( mod 3"},             // an unclosed bracket stays
        // A system typed one per line, its breaks read as blanks: parted as by a comma.
        {"x ≡ 1 (mod 3) x ≡ 2 (mod 5) find x", "x = 1 mod 3 , x = 2 mod 5 find x"},
        {"x ≡ 1 (mod 3) and x ≡ 2 (mod 5)", "x = 1 mod 3 and x = 2 mod 5"},  // joined already
        {"2^k ≡ 3 (mod 7) k", "2 ^ k = 3 mod 7 k"},  // a letter that opens no congruence
        // A system's one unknown reads as the documented systems name it, wherever it is written.
        {"smallest N such that N ≡ 2 mod 3, N ≡ 3 mod 5", "smallest x such that x = 2 mod 3 , x = 3 mod 5"},
        {"find a with a ≡ 1 (mod 4), a ≡ 3 (mod 5)", "find a with x = 1 mod 4 , x = 3 mod 5"},  // "a" is a word too
        {"a ≡ 1 (mod 4), b ≡ 3 (mod 5)", "a = 1 mod 4 , b = 3 mod 5"},  // two unknowns
        {"N ≡ 1 (mod 4), n ≡ 3 (mod 5)", "N = 1 mod 4 , n = 3 mod 5"},  // two unknowns by their case
        {"N mod 3 = 2, N mod 5 = 3", "x mod 3 = 2 , x mod 5 = 3"},       // remainders set equal
        {"find n with n ≡ 1 (mod 4)", "find n with n = 1 mod 4"},         // one congruence is no system
    };
    for (const auto& c : cases) {
        QuestionTokens t = ask_tokenize(c.question);
        std::string out;
        for (const QuestionToken& w : ask_congruence_notation(t)) out += (out.empty() ? "" : " ") + w.raw;
        EXPECT_EQ(out, c.folded) << c.question;
    }
    // A documented system reads every spelling of it.
    FormEntry system = read(R"j({"q": "Solve x ≡ 2 (mod 3), x ≡ 4 (mod 5).", "outcome": "SOLVED", "key": "crt",
                                 "inputs": {"residues": [2, 4], "moduli": [3, 5]}})j");
    QuestionTokens q = ask_tokenize("Solve x = 1 modulo 7, x = 3 mod 8");
    auto inputs = ask_match_form(system, ask_congruence_notation(q));
    ASSERT_TRUE(inputs);
    std::string read_back;
    for (const NamedInput& in : *inputs) read_back += (read_back.empty() ? "" : " ") + in.name + "=" + json_write(ask_input_value_to_json(in.value));
    EXPECT_EQ(read_back, "residues=[1,3] moduli=[7,8]");
    // The comma a line break stands for spans no typed text.
    for (const QuestionToken& w : ask_congruence_notation(ask_tokenize("x ≡ 1 (mod 3) x ≡ 2 (mod 5)")))
        if (w.raw == ",") EXPECT_EQ(w.begin, w.end);
}

// A qualifier that only says a value is a number is left out on both sides, so
// one documented question reads "the whole number 97" and "the integers 84 and
// 36"; a noun that names something else, or is not followed by a value, stays.
TEST(NumberQualifiers, LeftOutBeforeAValue) {
    const struct {
        const char* question;
        const char* compared;
    } cases[] = {
        {"Test whether the whole number 97 is prime", "Test whether 97 is prime"},
        {"gcd of the numbers 84, 36 and 12", "gcd of 84 , 36 and 12"},
        {"gcd of the positive integers [84, 36]", "gcd of [84, 36]"},
        {"factorize the non-negative integer 2024", "factorize 2024"},
        {"Integer 97: prime?", "97 : prime ?"},               // a noun that begins the question
        {"factorize whole number 2024", "factorize 2024"},    // an adjective without "the"
        {"continued fraction of the rational number 415/93", "continued fraction of 415 / 93"},
        {"continued fraction of the fraction 415/93", "continued fraction of 415 / 93"},
        {"convert the binary number 101 to decimal", "convert the binary number 101 to decimal"},
        {"is prime number 97 odd", "is prime number 97 odd"}, // "prime" names what the number is
        {"the number of primes below 100", "the number of primes below 100"},
        {"the number x", "the number x"},
    };
    for (const auto& c : cases) {
        std::string out;
        for (const QuestionToken& w : ask_without_number_qualifiers(ask_tokenize(c.question))) out += (out.empty() ? "" : " ") + w.raw;
        EXPECT_EQ(out, c.compared) << c.question;
    }
    // The documented question and a question with a qualifier read the same
    // value; the form's own qualifier is left out too.
    FormEntry prime = read(R"j({"q": "Is the number 97 prime?", "outcome": "SOLVED", "key": "is_prime", "inputs": {"n": 97}})j");
    QuestionTokens q = ask_tokenize("Is the whole number 7919 prime");
    auto inputs = ask_match_form(prime, ask_without_number_qualifiers(std::move(q)));
    ASSERT_TRUE(inputs);
    ASSERT_EQ(inputs->size(), 1u);
    EXPECT_EQ(json_write(ask_input_value_to_json((*inputs)[0].value)), "7919");
}

// A yes-or-no question opened by a verb of checking compares as the question
// itself, so one documented "Is 144 a perfect square?" reads every opening; a
// clause whose subject is more than one value keeps its words.
TEST(YesNoOpenings, ReadAsTheQuestionTheyWrap) {
    const struct {
        const char* question;
        const char* compared;
    } cases[] = {
        {"Check whether 144 is a perfect square", "is 144 a perfect square"},
        {"Verify that 28 is a perfect number", "is 28 a perfect number"},
        {"Figure out if [3, 3, 2] is graphical", "is [3, 3, 2] graphical"},
        {"Is it true that 561 is prime", "is 561 prime"},
        {"whether 97 is prime", "is 97 prime"},                              // "determine" already left out
        {"out if 97 is prime", "is 97 prime"},                               // "find" already left out
        {"Check whether 2^61 - 1 is prime", "Check whether 2 ^ 61 - 1 is prime"},
        {"Check whether 97 divides 291", "Check whether 97 divides 291"},
        {"Check 97 is prime", "Check 97 is prime"},                           // no "if", "whether" or "that"
        {"Prove that 5 is", "Prove that 5 is"},                              // nothing after "is"
    };
    for (const auto& c : cases) {
        std::string out;
        for (const QuestionToken& w : ask_yes_no_as_question(ask_tokenize(c.question))) out += (out.empty() ? "" : " ") + w.raw;
        EXPECT_EQ(out, c.compared) << c.question;
    }
    // The documented question and its checks meet the question in that notation.
    FormEntry square = read(R"j({"q": "Is 144 a perfect square?", "outcome": "SOLVED", "key": "integer_sqrt", "inputs": {"n": 144},
                                 "checks": [{"q": "Is 145 a perfect square?", "inputs": {"n": 145}}]})j");
    QuestionTokens q = ask_tokenize("Check whether 2025 is a perfect square");
    auto [start, end] = ask_question_core(q, q.size());
    auto inputs = ask_match_form(square, ask_compared_core(std::move(q), start, end));
    ASSERT_TRUE(inputs);
    ASSERT_EQ(inputs->size(), 1u);
    EXPECT_EQ(json_write(ask_input_value_to_json((*inputs)[0].value)), "2025");
}

// The digits of a base conversion are a text input written as a number word: a
// slot that reads the word as written (leading zeros and all), proven by a
// check; a number input documented as such a text keeps it fixed.
TEST(ReadForm, TextInputWrittenAsNumberWord) {
    const ModelPack bases = ask_fixture::load(R"json({
      "model": "bases", "version": "1", "kinds": {"number": {"dim": ["0","0","0","0","0","0","0","0"], "unit": "1"}},
      "relations": [],
      "procedures": [
        {"key": "base_convert", "name": "Base conversion", "primary": "result", "native": true,
         "inputs": [{"symbol": "digits", "kind": "text", "type": "text", "meaning": "the number written in the source base"},
                    {"symbol": "from_base", "kind": "number", "type": "integer", "meaning": "the source base"},
                    {"symbol": "to_base", "kind": "number", "type": "integer", "meaning": "the target base"}],
         "outputs": [{"symbol": "result", "kind": "text", "meaning": "the digits in the target base"}]},
        {"key": "phi", "name": "Totient", "primary": "phi", "native": true,
         "inputs": [{"symbol": "n", "kind": "number", "type": "integer", "meaning": "the number"}],
         "outputs": [{"symbol": "phi", "kind": "number", "meaning": "the totient"}]}
      ]
    })json");
    auto read_with = [&](const char* form) { return *ask_read_form(json(form), bases); };
    FormEntry binary = read_with(R"j({"q": "Convert 1011 from base 2 to base 10.", "outcome": "SOLVED", "key": "base_convert",
                                      "inputs": {"digits": "1011", "from_base": 2, "to_base": 10},
                                      "checks": [{"q": "Convert 1101 from base 2 to base 10.", "inputs": {"digits": "1101", "from_base": 2, "to_base": 10}},
                                                 {"q": "Convert 1011 from base 3 to base 10.", "inputs": {"digits": "1011", "from_base": 3, "to_base": 10}},
                                                 {"q": "Convert 1011 from base 2 to base 8.", "inputs": {"digits": "1011", "from_base": 2, "to_base": 8}}]})j");
    EXPECT_EQ(match(binary, "Convert 0110 from base 2 to base 16."), R"(digits="0110" from_base=2 to_base=16)");
    EXPECT_EQ(match(binary, "Convert ABC from base 2 to base 16."), "no match");  // a word is no number word

    FormEntry unproven = read_with(R"j({"q": "Convert 255 to binary.", "outcome": "SOLVED", "key": "base_convert",
                                        "inputs": {"digits": "255", "from_base": 10, "to_base": 2}, "checks": []})j");
    EXPECT_EQ(match(unproven, "Convert 100 to binary."), "no match");

    FormEntry number_input = read_with(R"j({"q": "totient of 255", "outcome": "SOLVED", "key": "phi", "inputs": {"n": "255"}})j");
    EXPECT_EQ(match(number_input, "totient of 256"), "no match");
}

// A list input written number by number: each number word is a slot of its
// element, proven one by one; an element without its own word keeps its value.
TEST(ReadForm, ListWrittenNumberByNumber) {
    const char* unproven = R"j({"q": "mean of 4, 5 and 6", "outcome": "SOLVED", "key": "data_mean", "inputs": {"data": [4, 5, 6]}})j";
    FormEntry all = read(unproven);
    EXPECT_EQ(slots(all), "data@2:in-list/int[0] data@4:in-list/int[1] data@6:in-list/int[2]");
    EXPECT_EQ(match(all, "mean of 7, 8 and 9"), "data=[7,8,9]");
    EXPECT_EQ(match(all, "mean of 7, 8.5 and 9"), "no match");  // an element written as an integer reads integers

    FormEntry repeated = read(R"j({"q": "mean of 4, 4 and 6", "outcome": "SOLVED", "key": "data_mean", "inputs": {"data": [4, 4, 6]}})j");
    EXPECT_EQ(slots(repeated), "data@6:in-list/int[2]");  // a number written twice carries neither element
    EXPECT_EQ(match(repeated, "mean of 4, 4 and 9"), "data=[4,4,9]");

    FormEntry proven = read(R"j({"q": "mean of 4, 5 and 6", "outcome": "SOLVED", "key": "data_mean", "inputs": {"data": [4, 5, 6]},
                                "checks": [{"q": "mean of 4, 5 and 7", "inputs": {"data": [4, 5, 7]}},
                                           {"q": "mean of 3, 5 and 6", "inputs": {"data": [3, 5, 6]}},
                                           {"q": "mean of 4, 8 and 6", "inputs": {"data": [4, 5, 6]}}]})j");
    EXPECT_EQ(slots(proven), "data@2:in-list/int[0] data@6:in-list/int[2]");  // the third check reads 8, not 5
    EXPECT_EQ(match(proven, "mean of 1, 5 and 2"), "data=[1,5,2]");
    EXPECT_EQ(match(proven, "mean of 1, 3 and 2"), "no match");
}

TEST(ReadForm, UnreadableAndUnanswered) {
    EXPECT_FALSE(ask_read_form(json(R"j({"outcome": "SOLVED", "key": "x", "inputs": {}})j"), pack()));
    EXPECT_FALSE(ask_read_form(json(R"j({"q": "x", "outcome": "SOLVED", "key": "", "inputs": {}})j"), pack()));
    EXPECT_FALSE(ask_read_form(json(R"j({"q": "x", "outcome": "SOLVED", "key": "k", "inputs": []})j"), pack()));
    FormEntry e = read(R"j({"q": "Divide 7 by zero.", "outcome": "INVALID_INPUT", "key": "gcd_lcm", "inputs": {"a": 7}})j");
    EXPECT_EQ(e.outcome, "INVALID_INPUT");
    EXPECT_EQ(e.key, "");
    EXPECT_TRUE(e.inputs.empty());
    EXPECT_EQ(match(e, "Divide 7 by zero!"), "");
    EXPECT_EQ(match(e, "Divide 8 by zero!"), "no match");
    EXPECT_EQ(read(R"j({"q": "x", "outcome": 3})j").outcome, "");
}

TEST(ProveSlots, ChecksConfirmAndRefute) {
    struct Case {
        const char* checks;
        const char* slots;
    };
    const char* form = R"j({"q": "Find the Legendre symbol (5/11).", "outcome": "SOLVED", "key": "legendre_symbol", "inputs": {"a": 5, "p": 11}, "checks": %s})j";
    const Case cases[] = {
        {R"j([{"q": "Find the Legendre symbol (6/11).", "inputs": {"a": 6, "p": 11}},
             {"q": "Find the Legendre symbol (5/13).", "inputs": {"a": 5, "p": 13}}])j", "a@3:same/int p@5:same/int"},
        {R"j([{"q": "Find the Legendre symbol (6/11).", "inputs": {"a": 6, "p": 11}}])j", "a@3:same/int p=11"},
        {R"j([{"q": "Find the Legendre symbol (6/11).", "inputs": {"a": 7, "p": 11}}])j", "a=5 p=11"},   // the value read differs
        {R"j([{"q": "Find the Legendre symbol (6/12).", "inputs": {"a": 6, "p": 12}}])j", "a=5 p=11"},   // two words change
        {R"j([{"q": "Find the Legendre symbol (5/11).", "inputs": {"a": 5, "p": 11}}])j", "a=5 p=11"},   // nothing changes
        {R"j([{"q": "Find the Legendre symbol (6/11).", "inputs": {"a": 6, "p": 11}},
             {"q": "Find the Legendre symbol (7/11).", "inputs": {"a": 7, "p": 12}}])j", "a=5 p=11"},  // confirmed, then refuted
        {R"j([{"q": 3, "inputs": {}}, {"q": "Find the Legendre symbol (6/11).", "inputs": 4},
             {"q": "Find the Legendre symbol (6/11).", "inputs": {"a": 6, "p": 11}}])j", "a@3:same/int p=11"},  // malformed checks skipped
    };
    for (const Case& c : cases) {
        char text[1024];
        std::snprintf(text, sizeof text, form, c.checks);
        EXPECT_EQ(slots(read(text)), c.slots) << c.checks;
    }
    // A tuple holding two slots: one changed input against two entries refutes both.
    EXPECT_EQ(slots(read(R"j({"q": "C(52, 5)", "outcome": "SOLVED", "key": "binomial", "inputs": {"n": 52, "k": 5},
                             "checks": [{"q": "C(53, 5)", "inputs": {"n": 53, "k": 5}}]})j")),
              "n=52 k=5");
    // Within one millionth the input does not count as changed.
    EXPECT_EQ(slots(read(R"j({"q": "totient of 1000004", "outcome": "SOLVED", "key": "euler_phi", "inputs": {"n": 1000004},
                             "checks": [{"q": "totient of 1000003", "inputs": {"n": 1000003}}]})j")),
              "n=1000004");
}

TEST(ValuesAgree, Table) {
    struct Case {
        const char* a;
        const char* b;
        bool agree;
    };
    const Case cases[] = {
        {"5", "5.000001", true},         // 1e-6 for proofs
        {"5", "5.0001", false},
        {R"j("3, 4")j", R"j("[3, 4.0]")j", true},  // texts read as lists
        {R"j("3 km")j", R"j("3.0 km")j", true},    // token by token, numbers by value
        {R"j("3 km")j", R"j("3 m")j", false},
        {R"j("1, 2")j", "[1, 2]", true},
        {"[1, [2]]", "[1, [2]]", true},
        {"true", "true", true},
        {"5", R"j("5")j", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ask_values_agree(json(c.a), json(c.b), false), c.agree) << c.a << " ~ " << c.b;
    EXPECT_TRUE(ask_values_agree(json(R"j({"si": 2})j"), json(R"j({"si": 2.000001})j"), true));
    EXPECT_FALSE(ask_values_agree(json(R"j({"si": "2"})j"), json(R"j({"si": 2})j"), true));
}

TEST(MatchForm, SlotsAndWords) {
    FormEntry legendre = read(R"j({"q": "Find the Legendre symbol (5/11).", "outcome": "SOLVED", "key": "legendre_symbol", "inputs": {"a": 5, "p": 11}})j");
    EXPECT_EQ(match(legendre, "Compute the Legendre symbol (7/13)?"), "a=7 p=13");
    EXPECT_EQ(match(legendre, "Compute the Legendre symbol of (7/13)?"), "no match");  // one word more
    EXPECT_EQ(match(legendre, "legendre symbol (7.5/13)"), "no match");             // the integer flag wants a whole number
    EXPECT_EQ(match(legendre, "legendre symbol (9007199254740993/13)"), "no match"); // above 9e15
    EXPECT_EQ(match(legendre, "legendre symbol (1e3/13)"), "a=1000 p=13");

    FormEntry fixed = read(R"j({"q": "mean of [4,4,4,5]", "outcome": "SOLVED", "key": "data_mean", "inputs": {"data": [4, 4, 4, 5]}, "checks": []})j");
    EXPECT_EQ(match(fixed, "Mean of [4, 4, 4, 5]"), "data=[4,4,4,5]");  // list words agree without blanks
    EXPECT_EQ(match(fixed, "mean of [4, 4, 4, 6]"), "no match");

    FormEntry list = read(R"j({"q": "mean of [4, 4, 4, 5]", "outcome": "SOLVED", "key": "data_mean", "inputs": {"data": [4, 4, 4, 5]}})j");
    EXPECT_EQ(match(list, "mean of [5, 4, 4, 5]"), "data=[5,4,4,5]");
    EXPECT_EQ(match(list, "mean of [[1, 2]]"), "no match");  // depths differ

    FormEntry tuple = read(R"j({"q": "C(52, 5)", "outcome": "SOLVED", "key": "binomial", "inputs": {"n": 52, "k": 5}})j");
    EXPECT_EQ(match(tuple, "C(53, 6)"), "n=53 k=6");
    EXPECT_EQ(match(tuple, "c(53, 6)"), "no match");  // a symbol word is compared as written
    EXPECT_EQ(match(tuple, "C\u0301(53, 6)"), "n=53 k=6");  // but without combining marks
    FormEntry one = read(R"j({"q": "C(52, 5)", "outcome": "SOLVED", "key": "binomial", "inputs": {"n": 52, "k": 6}})j");
    EXPECT_EQ(slots(one), "n@1:element/int[0] k=6");
    EXPECT_EQ(match(one, "C(53, 5)"), "n=53 k=6");
    EXPECT_EQ(match(one, "C(52, 6)"), "no match");  // the element that is no slot must stay

    FormEntry rate = read(R"j({"q": "rate of 5 %", "outcome": "SOLVED", "key": "percent_of", "inputs": {"rate": 0.05}})j");
    EXPECT_EQ(match(rate, "rate of 20 %"), "rate=0.2");

    FormEntry trip = read(R"j({"q": "trip of 3 km in 2 h", "outcome": "SOLVED", "key": "travel", "inputs": {"d": "3 km", "t": 7200}})j");
    EXPECT_EQ(match(trip, "trip of 5 km in 1.5 h"), "d=\"5 km\" t=5400.0");
    EXPECT_EQ(match(trip, "trip of 5 Km in 1.5 h"), "no match");  // unit words verbatim
    EXPECT_EQ(match(trip, "TRIP OF 5 KM IN 1.5 H"), "no match");  // also in a question typed in capitals

    // Typed in capitals, a question says nothing by the case of its words.
    EXPECT_EQ(match(legendre, "COMPUTE THE LEGENDRE SYMBOL (7/13)?"), "a=7 p=13");
    EXPECT_EQ(match(tuple, "WHAT IS C(53, 6)"), "n=53 k=6");
    EXPECT_EQ(match(tuple, "what is c(53, 6)"), "no match");

    FormEntry text = read(R"j({"q": "mean of (4, 5, 6)", "outcome": "SOLVED", "key": "data_mean", "inputs": {"data": "4, 5, 6"}})j");
    EXPECT_EQ(match(text, "mean of (1, 2.5, 3)"), "data=\"1, 2.5, 3\"");
}

// Filler words left out on either side; the rest must match, slots and all.
TEST(MatchForm, WithFillerWords) {
    FormEntry legendre = read(R"j({"q": "Find the Legendre symbol (5/11).", "outcome": "SOLVED", "key": "legendre_symbol", "inputs": {"a": 5, "p": 11}})j");
    auto with_fillers = [&](const FormEntry& e, std::string_view q, std::initializer_list<const char*> fillers) {
        QuestionTokens t = ask_tokenize(q);
        auto [start, end] = ask_question_core(t, t.size());
        TokenSpan core(t.data() + start, end - start);
        std::vector<bool> filler(core.size()), form_filler(e.tokens.size());
        for (size_t j = 0; j < core.size(); ++j)
            for (const char* w : fillers) filler[j] = filler[j] || core[j].text == w;
        for (size_t i = 0; i < e.tokens.size(); ++i)
            for (const char* w : fillers) form_filler[i] = form_filler[i] || e.tokens[i].text == w;
        std::optional<std::vector<NamedInput>> in = ask_match_form_with_fillers(e, core, filler, form_filler);
        if (!in) return std::string("no match");
        std::string out;
        for (const NamedInput& n : *in) out += (out.empty() ? "" : " ") + n.name + "=" + json_write(ask_input_value_to_json(n.value));
        return out;
    };
    EXPECT_EQ(with_fillers(legendre, "the Legendre symbol of the pair (7/13)", {"of", "the", "pair"}), "a=7 p=13");
    EXPECT_EQ(with_fillers(legendre, "Legendre symbol of the pair (7/13)", {"of", "the"}), "no match");  // "pair" is no filler
    EXPECT_EQ(with_fillers(legendre, "symbol of Legendre (7/13)", {"of"}), "no match");  // the form's words in its order
    EXPECT_EQ(with_fillers(legendre, "Legendre symbol (7/13) 2", {"of"}), "no match");   // a number is never filler
    EXPECT_EQ(with_fillers(legendre, "symbol (7/13)", {"legendre"}), "a=7 p=13");        // the form's own filler left out
    EXPECT_EQ(with_fillers(legendre, "Legendre symbol (7.5/13)", {}), "no match");       // the slots read as the form's

    // Filler between two slots: each number still reads into its own slot.
    FormEntry gcd = read(R"j({"q": "gcd of 12 and 18", "outcome": "SOLVED", "key": "gcd_lcm", "inputs": {"a": 12, "b": 18}})j");
    EXPECT_EQ(with_fillers(gcd, "gcd of the numbers 30 and also 45", {"the", "numbers", "also"}), "a=30 b=45");
}

TEST(MatchForm, NegatedNumberUnitText) {
    FormEntry e;
    e.tokens = ask_tokenize("drop of 3 m");
    e.verbatim.assign(e.tokens.size(), false);
    e.outcome = "SOLVED";
    e.key = "k";
    SlotHow how;
    how.kind = SlotHow::Kind::NumberUnitText;
    how.unit = "m";
    how.negated = true;
    e.inputs.emplace_back("h", FormSlot{how, 2});
    EXPECT_EQ(match(e, "drop of -3 m"), "h=\"3 m\"");
    EXPECT_EQ(match(e, "drop of +3 m"), "h=\"-3 m\"");
}

TEST(JsonEquality, NumbersByText) {
    EXPECT_FALSE(ask_json_equal(json("5"), json("5.0")));
    EXPECT_TRUE(ask_json_equal(json(R"j({"a": 1, "b": [2]})j"), json(R"j({"b": [2], "a": 1})j")));
    EXPECT_FALSE(ask_json_equal(json(R"j({"a": 1})j"), json(R"j({"a": 1, "b": 2})j")));
    EXPECT_EQ(json_write(ask_input_value_to_json(InputValue::floating(NAN))), "null");
    EXPECT_EQ(json_write(ask_input_value_to_json(InputValue::integer(-7))), "-7");
    EXPECT_EQ(json_write(ask_input_value_to_json(InputValue::floating(0.2))), "0.2");
}

TEST(SymbolWords, Table) {
    const std::pair<const char*, bool> cases[] = {{"x", true}, {"C", true}, {"GCD", true}, {"pH", true},
                                                  {"gcd", false}, {"the", false}, {"an", false}, {"3", false}};
    for (auto [word, symbol] : cases) EXPECT_EQ(ask_is_symbol_word(ask_tokenize(word)[0]), symbol) << word;
}

}  // namespace
}  // namespace wy
