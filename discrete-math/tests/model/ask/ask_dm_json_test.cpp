// The dm-json driver end to end: questions on its standard input, one per
// line, each answered by one AskReply line on its standard output, in order.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "json/json.hpp"

#ifndef DM_JSON_BIN
#error "DM_JSON_BIN names the dm-json executable"
#endif

namespace {

// Runs `dm-json --ask` with the questions as its input lines; its output lines.
std::vector<std::string> ask_through_driver(const std::vector<std::string>& questions) {
    // The process id keeps the file names of test processes running at the same time apart.
    const std::string input = testing::TempDir() + "dm_json_ask_questions_" + std::to_string(getpid()) + ".txt";
    {
        // The inner block closes and flushes the file before the shell opens it. Binary mode
        // writes the bytes unchanged, which the test with invalid UTF-8 depends on.
        std::ofstream out(input, std::ios::binary);
        // A question must hold no newline of its own, or it would count as two. An empty question
        // still makes a line, so it gets its own reply.
        for (const std::string& q : questions) out << q << '\n';
    }
    std::vector<std::string> lines;
    // The quotes keep a path with spaces as one shell word.
    const std::string command = std::string("'") + DM_JSON_BIN + "' --ask < '" + input + "'";
    FILE* pipe = popen(command.c_str(), "r");
    // With no process there are no lines, and the callers' size check then fails.
    if (!pipe) return lines;
    std::string line;
    // An int holds EOF apart from the byte 0xFF, which a char could confuse with it.
    for (int c; (c = std::fgetc(pipe)) != EOF;) {
        if (c != '\n') {
            line.push_back(static_cast<char>(c));
            continue;
        }
        lines.push_back(line);
        line.clear();
    }
    // pclose waits for the command and gives its exit status, so a driver that prints good replies
    // and then fails is still caught.
    EXPECT_EQ(pclose(pipe), 0);
    std::remove(input.c_str());
    // Text after the last newline is never added to the result, so it is reported here.
    EXPECT_TRUE(line.empty()) << "unterminated last line: " << line;
    return lines;
}

// A string comes back without quotes and other values as JSON text, so an object can be compared
// with a literal such as {"a":7,"p":13}. An absent key gives "<missing>", distinct from a null
// member.
std::string json_text_at(const wy::JsonValue& v, std::string_view key) {
    const wy::JsonValue* m = v.find(key);
    if (!m) return "<missing>";
    return m->is_string() ? m->as_string() : wy::json_write(*m);
}

TEST(AskDmJson, RepliesLineByLine) {
    // 400 words of two characters make 800, well under the 2000 character limit, so this question
    // is refused by a different limit with its own message.
    std::string words;
    for (int i = 0; i < 400; ++i) words += "a ";
    const std::vector<std::string> questions = {
        std::string(2001, 'x'),
        words,
        "the the the",
        "",
        "Compute the Legendre symbol (7/13)?",
        "Euler totient phi of n = 36, not rounded",
        "Carmichael lambda of n = 100",
    };
    const std::vector<std::string> lines = ask_through_driver(questions);
    // Stops the test here, since the lines below are indexed without a check.
    ASSERT_EQ(lines.size(), questions.size());

    // The four refusals are compared as whole lines, which also fixes the order of the members and
    // the spacing.
    EXPECT_EQ(lines[0],
              R"({"outcome":"INVALID_INPUT","capability":null,"inputs":{},"target":null,"message":"The question is longer than 2000 characters."})");
    EXPECT_EQ(lines[1],
              R"({"outcome":"INVALID_INPUT","capability":null,"inputs":{},"target":null,"message":"The question is too long to read."})");
    EXPECT_EQ(lines[2],
              R"({"outcome":"UNRECOGNIZED_FORMAT","capability":null,"inputs":{},"target":null,"message":"No capability of this model matches these words. Search the capabilities or use one of the documented examples."})");
    EXPECT_EQ(lines[3],
              R"({"outcome":"UNRECOGNIZED_FORMAT","capability":null,"inputs":{},"target":null,"message":"Type a question, e.g. one of the documented examples."})");

    std::vector<wy::JsonValue> replies;
    // Reply k comes from line k + 4, so a question added before the Legendre one shifts these
    // indices.
    for (size_t i = 4; i < lines.size(); ++i) {
        wy::JsonParseResult parsed = wy::json_parse(lines[i]);
        ASSERT_TRUE(parsed.ok()) << lines[i];
        replies.push_back(*parsed.value);
    }
    const wy::JsonValue& legendre = replies[0];
    EXPECT_EQ(json_text_at(legendre, "capability"), "legendre_symbol");
    EXPECT_EQ(json_text_at(legendre, "reading"), "form");
    EXPECT_EQ(json_text_at(legendre, "inputs"), R"({"a":7,"p":13})");
    EXPECT_EQ(json_text_at(legendre, "outcome"), "SOLVED");
    EXPECT_EQ(json_text_at(legendre, "message"), "Legendre symbol.");

    // The question gives n = 36, yet "not" keeps it from being answered.
    const wy::JsonValue& negated = replies[1];
    EXPECT_EQ(json_text_at(negated, "outcome"), "NEEDS_INPUT");
    EXPECT_NE(json_text_at(negated, "message").find("the word 'not' changes the meaning in a way this reader does not read"),
              std::string::npos);

    // Worded unlike a documented form, so its reading is "reader" where the Legendre question has
    // "form".
    const wy::JsonValue& worded = replies[2];
    EXPECT_EQ(json_text_at(worded, "capability"), "carmichael_lambda");
    EXPECT_EQ(json_text_at(worded, "reading"), "reader");
    EXPECT_EQ(json_text_at(worded, "outcome"), "SOLVED");
    EXPECT_EQ(json_text_at(worded, "inputs"), R"({"n":100})");
}

// Bytes that are no UTF-8 are refused as a request that is not UTF-8 is,
// saying where the first one stands, and the reply is UTF-8 JSON all the same.
TEST(AskDmJson, BytesThatAreNoUtf8AreRefusedInUtf8) {
    // Columns start at 1 and count characters, not bytes: in the last row the two-byte \xc3\xa9 is
    // one column, so the cut sequence stands at 21, not 22. The first literal is split because a
    // hex escape would otherwise take in the 7.
    const struct {
        std::string question, column;
    } rows[] = {
        {"Is 9\xff" "7 prime?", "5"},
        {"\x80 Is 97 prime?", "1"},
        {"Is \xc0\xaf 97 prime?", "4"},                 // overlong "/"
        {"Is \xed\xa0\x80 97 prime?", "4"},             // an encoded surrogate
        {"Is 97 prim\xc3\xa9 or not? \xe2\x82", "21"},  // a sequence cut by the line's end
    };
    std::vector<std::string> questions;
    for (const auto& row : rows) questions.push_back(row.question);
    const std::vector<std::string> lines = ask_through_driver(questions);
    ASSERT_EQ(lines.size(), questions.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        wy::JsonParseResult parsed = wy::json_parse(lines[i]);
        ASSERT_TRUE(parsed.ok()) << rows[i].question << ": " << parsed.error.describe();
        EXPECT_EQ(json_text_at(*parsed.value, "outcome"), "UNRECOGNIZED_FORMAT") << lines[i];
        EXPECT_EQ(json_text_at(*parsed.value, "message"),
                  "The question is not UTF-8 text: invalid UTF-8 at line 1 column " + rows[i].column + ".");
    }
}

// A first word of ten digits or more is a number, never a time stamp worked out
// past what an int holds.
TEST(AskDmJson, ALongNumberFirstIsTheQuestionsNumber) {
    // 4294967297 is 2^32 + 1, and the second number stands in brackets as a time stamp might. Only
    // the capability is checked.
    const std::vector<std::string> lines = ask_through_driver({"4294967297 is prime?", "[11000000000] Is 97 prime?"});
    ASSERT_EQ(lines.size(), 2u);
    for (const std::string& line : lines) {
        wy::JsonParseResult parsed = wy::json_parse(line);
        ASSERT_TRUE(parsed.ok()) << line;
        EXPECT_EQ(json_text_at(*parsed.value, "capability"), "is_prime") << line;
    }
}

}  // namespace
