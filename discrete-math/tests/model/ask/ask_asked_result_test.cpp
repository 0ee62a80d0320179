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

}  // namespace
}  // namespace wy::dm
