// Edge texts read as the two patterns of the edges input read them: the
// patterns written in Python's syntax and matched by the runtime's own regular
// expressions are the reference for every piece, so a piece the reader takes
// without the patterns (the plain ASCII ones, most of a long list) must come out
// exactly as the patterns would have it.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "coerce/coerce.hpp"
#include "py/re/regex.hpp"
#include "text/utf8.hpp"

namespace wy {
namespace {

// Python's \s on str patterns is str.isspace(), which holds the separators
// U+001C to U+001F as well; spelled out here, since that is what a piece's
// white space is.
#define WS "\\t-\\r\\x1c-\\x20\\x85\xc2\xa0\xe1\x9a\x80\xe2\x80\x80-\xe2\x80\x8a\xe2\x80\xa8\xe2\x80\xa9\xe2\x80\xaf\xe2\x81\x9f\xe3\x80\x80"
// The en dash, the em dash and the minus sign, as UTF-8.
#define EN "\xe2\x80\x93"
#define EM "\xe2\x80\x94"
#define MINUS "\xe2\x88\x92"

constexpr const char* kWeight = "(?:[" WS "]+([-+" MINUS "]?[\\d.]+(?:[eE][-+]?\\d+)?))?";

// "u|v|weight text", "u|v|", or "unreadable".
std::string by_patterns(const std::string& piece) {
    const std::string dash = std::string("[" WS "]*([^" WS "\\-" EN EM "]+)[" WS "]*[-" EN EM "]>?[" WS "]*([^" WS "\\-" EN EM "]+)") +
                             kWeight + "[" WS "]*";
    const std::string blank = std::string("[" WS "]*([^" WS "]+)[" WS "]+([^" WS "]+)") + kWeight + "[" WS "]*";
    for (const std::string& pattern : {dash, blank}) {
        PatternRef p = pyre_compile(pattern, 0).value();
        PyValue m = pyre_match("fullmatch", p, make_str(piece)).value();
        if (m.is_none()) continue;
        std::string out;
        for (int64_t g = 1; g <= 3; ++g) {
            PyValue group = pyre_group_value(m.payload<MatchObj>(), PyValue(g)).value();
            out += (g > 1 ? "|" : "") + (group.is_none() ? std::string() : group.text());
        }
        return out;
    }
    return "unreadable";
}

// The same from the edges input's reader, the weight given as its text when
// it reads as the number that text writes.
std::string by_reader(const std::string& piece) {
    InputDecl d;
    d.symbol = "e";
    d.type = "edges";
    CoerceResult r = coerce_input(d, InputValue::text(piece));
    if (r.status == CoerceResult::Status::Failed)
        return r.message.find("cannot read the edge") != std::string::npos ? "unreadable" : "refused: " + r.message;
    if (r.status != CoerceResult::Status::Ok) return "mismatch";
    const EdgeList& edges = std::get<CoercedInput::Edges>(r.value.v).edges;
    if (edges.size() != 1) return "edges: " + std::to_string(edges.size());
    return edges[0].u + "|" + edges[0].v + "|" + (edges[0].weight ? "=" + std::to_string(*edges[0].weight) : "");
}

// The patterns' answer in the reader's terms.
std::string expected(const std::string& piece) {
    std::string read = by_patterns(piece);
    if (read == "unreadable") return read;
    const size_t bar = read.rfind('|');
    const std::string weight = read.substr(bar + 1);
    if (weight.empty()) return read;
    PyResult<double> w = coerce_number(InputValue::text(weight), "e");
    if (!w.ok()) return "refused: " + w.error().message;
    return read.substr(0, bar + 1) + "=" + std::to_string(w.value());
}

TEST(EdgeText, PiecesReadAsThePatternsReadThem) {
    const char* cases[] = {
        "A-B", " A - B ", "A->B", "A-> B", "A->", "A->>B", "A-B-C", "A--B", "A -B 3", "A-B 3", "A-B 3 ",
        "A-B 1e5", "A-B 1e", "A-B 1e+", "A-B 2.5.1", "A-B +.5", "A-B -3E-2", "A B", "A B 4", "A B C",
        "A\x1c-\x1c""B", "A\t-\tB\t7", "1-2", "-1-2", "A-B3", "A-B 3x", "A-B 3 4", ">-B", "A->B 1",
        "A\xe2\x80\x93""B 2.5", "A \xe2\x80\x94 B", "\xc3\xa9-\xce\xb2", "A-B \xe2\x88\x92""1e2", "A\xc2\xa0-B",
    };
    for (const char* c : cases) EXPECT_EQ(by_reader(c), expected(c)) << c;
}

// Random pieces over the characters that decide how a piece is read.
TEST(EdgeText, RandomPiecesReadAsThePatternsReadThem) {
    const char* parts[] = {"A", "B", "x", "1", "7", ".", "e", "E", "+", "-", ">", " ", "  ", "\t", "\x1c", "\xc2\xa0", "\xe2\x80\x93"};
    std::mt19937 random(20261213);
    for (int n = 0; n < 20000; ++n) {
        std::string piece;
        const size_t length = 1 + random() % 9;
        for (size_t i = 0; i < length; ++i) piece += parts[random() % std::size(parts)];
        if (trim_white_space(piece).empty()) continue;
        ASSERT_EQ(by_reader(piece), expected(piece)) << "[" << piece << "]";
    }
}

}  // namespace
}  // namespace wy

#undef WS  // the texts above are this file's alone
#undef EN
#undef EM
#undef MINUS
