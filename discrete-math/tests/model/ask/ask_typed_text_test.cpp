// Texts a question types (a message or key of a cipher, a formula, an
// assignment of truth values, the digits of a conversion) are read whole as
// typed or not at all: a word more or less inside one never leaves the
// documented question's text standing in for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "ask/ask.hpp"
#include "model/dm_model.hpp"
#include "answer.hpp"
#include "worded.hpp"

namespace wy::dm {
namespace {

using testing::output_value;
using testing::text_at;

// The text input read and one output's value; no output: the reply asks, and
// the text input is left to type.
struct Typed {
    const char* question;
    const char* capability;
    const char* input;
    const char* text;    // the text input as read; nullptr: not read
    const char* output;  // nullptr: NEEDS_INPUT
    const char* value;
};

std::string input_of(const JsonValue& reply, const char* name) {
    const JsonValue* inputs = reply.find("inputs");
    const JsonValue* v = inputs ? inputs->find(name) : nullptr;
    return v && v->is_string() ? v->as_string() : "<none>";
}

TEST(AskTypedText, ReadWholeAsTypedOrNotAtAll) {
    const Typed cases[] = {
        // A run of capitals is the message or key, a word more or less and all.
        {"Encrypt ATTACK DAWN with the Vigenère cipher and the key LEMON.", "vigenere_cipher", "message", "ATTACK DAWN",
         "result", R"("LXFOPVHMKA")"},
        {"Encrypt HELLO THE WORLD with a Caesar shift of 3.", "caesar_cipher", "message", "HELLO THE WORLD", "result",
         R"("KHOORWKHZRUOG")"},
        {"Encrypt ATTACK AT DAWN with the Vigenère cipher and the key LEMONS.", "vigenere_cipher", "key", "LEMONS",
         "result", R"("LXFOPCLXPOJF")"},
        {"Decrypt KHOOR ZRUOG with a Caesar shift of 3.", "caesar_cipher", "message", "KHOOR ZRUOG", "result",
         R"("HELLOWORLD")"},
        {"Convert FE from base 16 to base 2.", "base_convert", "digits", "FE", "result", R"("11111110")"},
        // Digits and capitals typed together are the digits of one number, never its first digit and a word.
        {"Convert 1F4 from base 16 to base 10.", "base_convert", "digits", "1F4", "decimal", "500"},
        {"Convert 7E1 from hexadecimal to decimal.", "base_convert", "digits", "7E1", "decimal", "2017"},
        // The number of a base named is that base's, no digits of the number converted.
        {"Convert FF from base 16 to binary.", "base_convert", "digits", "FF", "decimal", "255"},
        {"How many anagrams of APPLE are there?", "word_arrangements", "word", "APPLE", "arrangements", "60"},
        // Quotes show where any text begins and ends.
        {"Encrypt 'hello world' with a Caesar shift of 3.", "caesar_cipher", "message", "hello world", "result",
         R"("KHOORZRUOG")"},
        // ... on every path, a one-letter word inside and all.
        {"Decrypt 'WKLV LV D WHVW' with Caesar shift 3", "caesar_cipher", "message", "WKLV LV D WHVW", "result",
         R"("THISISATEST")"},
        {"Encrypt 'MEET ME' using the affine cipher with a = 5 and b = 8", "affine_cipher", "message", "MEET ME", "result",
         R"("QCCZQC")"},
        // A quote is the text as typed, its digits and marks and all; a quote without a letter is none.
        {"Decrypt 'KHOOR 3' with Caesar shift 3", "caesar_cipher", "message", "KHOOR 3", "result", R"("HELLO")"},
        {"Encrypt \"Hello, World!\" with a Caesar shift of 3.", "caesar_cipher", "message", "Hello, World!", "result",
         R"("KHOORZRUOG")"},
        {"Encrypt \"AGENT 007\" with a Caesar shift of 3.", "caesar_cipher", "message", "AGENT 007", "result", R"("DJHQW")"},
        // The words of a quoted text are the text's: they name no other capability and ask nothing.
        {"Vigen\u00e8re-decrypt \"WHAT IS GCD\" with key ABC", "vigenere_cipher", "message", "WHAT IS GCD", "result",
         R"("WGYTHQGBB")"},
        {"Vigen\u00e8re-encrypt \"HELLO\" with key KEY", "vigenere_cipher", "message", "HELLO", "result", R"("RIJVS")"},
        {"Affine-encrypt \"FIND THE GCD\" with a = 5 and b = 8", "affine_cipher", "message", "FIND THE GCD", "result",
         R"("HWVXZRCMSX")"},
        {"Decrypt '123' with Caesar shift 3", "caesar_cipher", "message", nullptr, nullptr, nullptr},
        // The cipher's name joined to the verb asks what the cipher makes, as the verb alone does.
        {"Caesar-encrypt \"Hello, World!\" with shift 3.", "caesar_cipher", "message", "Hello, World!", "result",
         R"("KHOORZRUOG")"},
        {"Vigen\u00E8re-encrypt ATTACKATDAWN with key LEMON.", "vigenere_cipher", "message", "ATTACKATDAWN", "result",
         R"("LXFOPVEFRNHR")"},
        // A well-formed formula, and truth values given to its variables.
        {"Give the truth table of (p -> q) & (q -> r) & (r -> s).", "truth_table", "formula",
         "(p -> q) & (q -> r) & (r -> s)", "values", R"("1101000100000001")"},
        {"Is p -> (q -> r) logically equivalent to (p & q) -> r?", "logic_equivalence", "formula1", "p -> (q -> r)",
         "equivalent", "true"},
        // Two formulas joined by the one "and" outside brackets that leaves each whole; where another
        // "and" could split them too, neither is read.
        {"Are p -> q and ~q -> ~p equivalent?", "logic_equivalence", "formula2", "~q -> ~p", "equivalent", "true"},
        {"Are ~(p & q) and ~p & ~q equivalent?", "logic_equivalence", "formula1", "~(p & q)", "equivalent", "false"},
        // "equivalent" says the "equivalence" that tells the capability from evaluating one formula.
        {"Are p -> q and not q -> not p equivalent?", "logic_equivalence", "formula2", "not q -> not p", "equivalent", "true"},
        {"Are p and q and q and p equivalent?", "logic_equivalence", "formula1", nullptr, nullptr, nullptr},
        {"Evaluate (p -> q) & ~r & s when p = true, q = false, r = false, s = true.", "logic_evaluate", "assignment",
         "p = true, q = false, r = false, s = true", "value", "false"},
        // Truth values given in words: "p is true", as the capability reads them.
        {"Evaluate (p | q) -> r when p is true, q is false and r is false", "logic_evaluate", "assignment",
         "p is true, q is false and r is false", "value", "false"},
        {"Evaluate p & ~q if p is true and q is false.", "logic_evaluate", "assignment", "p is true and q is false",
         "value", "true"},
        // A truth value spelt out says what it gives with no sign before it: each pair is read with the
        // sign put in; a letter alone after a variable ("p T") gives it nothing.
        {"Evaluate p -> q with p true, q false", "logic_evaluate", "assignment", "p = true, q = false", "value", "false"},
        {"Evaluate (p and q) -> r with p true, q true and r false", "logic_evaluate", "assignment",
         "p = true, q = true and r = false", "value", "false"},
        {"Evaluate p | q when p = false and q false", "logic_evaluate", "assignment", "p = false and q = false", "value",
         "false"},
        {"Evaluate p -> q with p T, q F", "logic_evaluate", "assignment", nullptr, nullptr, nullptr},
        // Truth values given first, then the formula asked of: "is ... true" asks its value, never
        // whether some assignment satisfies it (p & q can be true, but not for p = 1, q = 0).
        {"Given p = 1, q = 0, is p & q true?", "logic_evaluate", "assignment", "p = 1, q = 0", "value", "false"},
        {"Given p = 0, q = 1, r = 1, is ~p -> (q & r) true?", "logic_evaluate", "assignment", "p = 0, q = 1, r = 1",
         "value", "true"},
        {"Given p = 1, q = 0, what is the value of p & q?", "logic_evaluate", "assignment", "p = 1, q = 0", "value",
         "false"},
        // A word that is no truth value ("not", "maybe") leaves the assignment unread.
        {"Evaluate p -> q when p is true and q is not false", "logic_evaluate", "assignment", nullptr, nullptr, nullptr},
        {"Evaluate p -> q with p true, q not false", "logic_evaluate", "assignment", nullptr, nullptr, nullptr},
        {"Evaluate p -> q with p maybe true, q false", "logic_evaluate", "assignment", nullptr, nullptr, nullptr},
        // In a question typed in capitals the case says nothing.
        {"ENCRYPT ATTACK AT DAWN WITH THE VIGENERE CIPHER AND THE KEY LEMON", "vigenere_cipher", "message",
         "ATTACK AT DAWN", "result", R"("LXFOPVEFRNHR")"},
        // A word inside that does not belong to the text: no text is read.
        {"Encrypt HELLO the WORLD with a Caesar shift of 3.", "caesar_cipher", "message", nullptr, nullptr, nullptr},
        // A number typed after the words, unquoted, may be the text's: where it ends is not told.
        {"Encrypt AGENT 007 with shift 3", "caesar_cipher", "message", nullptr, nullptr, nullptr},
        {"Give the truth table of (p -> the q) & (q -> r).", "truth_table", "formula", nullptr, nullptr, nullptr},
        {"Is (p -> q) | (q -> ) a tautology?", "logic_tautology", "formula", nullptr, nullptr, nullptr},
        {"Evaluate (p -> q) & ~r when p = true, q = the false, r = false.", "logic_evaluate", "assignment", nullptr,
         nullptr, nullptr},
    };
    for (const Typed& c : cases) {
        SCOPED_TRACE(c.question);
        JsonValue r = ask_question(dm_model(), c.question);
        EXPECT_EQ(text_at(r, "capability"), c.capability);
        EXPECT_EQ(input_of(r, c.input), c.text ? c.text : "<none>") << text_at(r, "inputs");
        if (!c.output) {
            EXPECT_EQ(text_at(r, "outcome"), "NEEDS_INPUT") << text_at(r, "message");
            continue;
        }
        EXPECT_EQ(text_at(r, "outcome"), "SOLVED") << text_at(r, "message");
        EXPECT_EQ(output_value(r, c.output), c.value);
    }
}

TEST(AskTypedText, ATextThatDoesNotReadWholeIsAskedForByName) {
    struct Case {
        const char* question;
        const char* capability;
        const char* inputs;  // the other values, read
        const char* doubt;
    };
    const Case cases[] = {
        {"Encrypt HELLO the WORLD with a Caesar shift of 3.", "caesar_cipher", R"({"shift":3,"mode":"encrypt"})",
         "'HELLO the WORLD' does not read whole as the message"},
        {"Give the truth table of (p -> the q) & (q -> r).", "truth_table", "{}",
         "'(p -> the q) & (q -> r)' does not read whole as the formula"},
        {"Evaluate (p -> q) & ~r when p = true, q = the false, r = false.", "logic_evaluate",
         R"({"formula":"(p -> q) & ~r"})", "'p = true, q = the false, r = false' does not read whole as the assignment"},
        // A text holding a quote mark of its own is quoted in double marks, whole.
        {"Is p' + q equivalent to p -> q?", "logic_equivalence", R"({"formula2":"p -> q"})",
         "\"p' + q\" does not read whole as the formula1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        JsonValue r = ask_question(dm_model(), c.question);
        EXPECT_EQ(text_at(r, "outcome"), "NEEDS_INPUT");
        EXPECT_EQ(text_at(r, "capability"), c.capability);
        EXPECT_EQ(text_at(r, "inputs"), c.inputs);
        EXPECT_NE(text_at(r, "message").find(c.doubt), std::string::npos) << text_at(r, "message");
    }
}

TEST(AskTypedText, ATextThatDoesNotComputeIsRefusedAsTyped) {
    // The assignment gives no value for r: the capability says so of the text typed.
    JsonValue r = ask_question(dm_model(), "Evaluate (p -> q) & ~r when p = true, q = false.");
    EXPECT_EQ(text_at(r, "outcome"), "INVALID_INPUT");
    EXPECT_EQ(input_of(r, "assignment"), "p = true, q = false");
    EXPECT_NE(text_at(r, "message").find("no truth value given for r"), std::string::npos) << text_at(r, "message");
}

// Each documented question whose text input the question writes, with a word
// put inside that text or taken from it (and, for a text in capitals, a word in
// capitals put beside it): the reply never reads the documented text, and a
// text it reads is the one typed.
TEST(AskTypedText, AWordMoreOrLessNeverKeepsTheDocumentedText) {
    const char* inserted[] = {"THE", "the", "AT", "and", "x"};
    size_t tried = 0, solved = 0;
    std::vector<std::string> wrong;
    for (const JsonValue& f : dm_model().forms) {
        if (text_at(f, "outcome") != "SOLVED") continue;
        const Procedure* p = pack_find_procedure(dm_model().procedures, text_at(f, "key"));
        const std::string q = text_at(f, "q");
        const JsonValue* inputs = f.find("inputs");
        if (!p || !inputs) continue;
        for (const InputDecl& in : p->inputs) {
            const JsonValue* doc = inputs->find(in.symbol);
            if (in.type != "text" || !doc || !doc->is_string() || doc->as_string().empty()) continue;
            const std::string text = doc->as_string();
            const size_t at = q.find(text);
            if (at == std::string::npos || q.find(text, at + 1) != std::string::npos) continue;
            std::vector<std::string> pieces;
            for (size_t from = 0;;) {
                const size_t blank = text.find(' ', from);
                pieces.push_back(text.substr(from, blank == std::string::npos ? std::string::npos : blank - from));
                if (blank == std::string::npos) break;
                from = blank + 1;
            }
            const bool capitals = std::all_of(text.begin(), text.end(), [](char c) { return (c >= 'A' && c <= 'Z') || c == ' '; });
            auto join = [](const std::vector<std::string>& words) {
                std::string out;
                for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
                return out;
            };
            std::vector<std::string> variants;
            for (size_t k = 1; k < pieces.size(); ++k)
                for (const char* w : inserted) {
                    std::vector<std::string> more = pieces;
                    more.insert(more.begin() + static_cast<std::ptrdiff_t>(k), w);
                    variants.push_back(join(more));
                }
            // Typings that say the text itself: the sign of a truth value spelt out ("q false").
            std::vector<std::string> same;
            for (size_t k = 0; pieces.size() > 1 && k < pieces.size(); ++k) {
                std::vector<std::string> fewer = pieces;
                fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(k));
                variants.push_back(join(fewer));
                const std::string next = k + 1 < pieces.size() ? pieces[k + 1].substr(0, pieces[k + 1].find(',')) : "";
                if (pieces[k] == "=" && (next == "true" || next == "false")) same.push_back(variants.back());
            }
            if (capitals) variants.push_back("THE " + text), variants.push_back(text + " THE");
            for (const std::string& typed : variants) {
                const std::string changed = q.substr(0, at) + typed + q.substr(at + text.size());
                JsonValue r = ask_question(dm_model(), changed);
                ++tried;
                if (text_at(r, "outcome") != "SOLVED") continue;
                ++solved;
                const std::string read = input_of(r, in.symbol.c_str());
                const bool says_text = std::find(same.begin(), same.end(), typed) != same.end();
                if (says_text ? read != text : (read == text || (read != typed && read != "<none>")))
                    wrong.push_back(changed + " -> " + in.symbol + " = " + read);
            }
        }
    }
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " of " << solved << " answered, e.g. " << wrong.front() << (wrong.size() > 1 ? "; " + wrong[1] : "")
                               << (wrong.size() > 2 ? "; " + wrong[2] : "");
    std::cout << "[ typed texts ] " << tried << " changed texts, " << solved << " answered as typed\n";
}

}  // namespace
}  // namespace wy::dm
