// What a question names beyond the part that asks: a later part naming
// another result of the capability corrects the asked one ("Sorry, lcm") or
// asks which; a condition that tells a capability from its variant opens it
// on every path, its own result answered; a convention the question reports
// about its inputs is read as a condition or makes the reply ask. And a
// refusal says only what holds, its form filled only with values the
// question states as that input.
//
// The walks are seeded and deterministic: each kind of change is tried on a
// fixed sample of the answered documented questions; WY_ASK_NAMING_ALL=1
// tries every one (minutes).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ask/ask.hpp"
#include "ask/ask_index.hpp"
#include "ask/choose/result_named_later.hpp"
#include "model/dm_model.hpp"
#include "answer.hpp"
#include "documented_answers.hpp"
#include "property.hpp"
#include "worded.hpp"

namespace wy::dm {
namespace {

using testing::AskedOrRefused;
using testing::Draws;
using testing::same_values;
using testing::solved;
using testing::text_at;

constexpr uint64_t kNamingSeed = 58;
constexpr size_t kNamingSample = 150;  // questions per kind of change, unless every one is asked for

bool every_question() {
    const char* all = std::getenv("WY_ASK_NAMING_ALL");
    return all && std::string_view(all) == "1";
}

std::string answered_result(const JsonValue& reply) {
    const JsonValue* answer = reply.find("answer");
    return answer ? text_at(*answer, "solved_for") : std::string();
}

bool same_question_read(const JsonValue& reply, const JsonValue& documented) {
    const JsonValue* a = reply.find("inputs");
    const JsonValue* b = documented.find("inputs");
    return text_at(reply, "capability") == text_at(documented, "capability") && a && b && same_values(*a, *b);
}

TEST(AskNaming, ALaterPartNamingAnotherResultCorrectsItOrAsksWhich) {
    const AskedOrRefused cases[] = {
        // Plainly corrected, with or without a mark before the correction: the corrected result answers.
        {"What is gcd(12, 18) Sorry, lcm", "gcd_lcm", "lcm", "36"},
        {"What is gcd(12, 18)? Sorry, lcm", "gcd_lcm", "lcm", "36"},
        {"What is gcd(12, 18)? I meant the lcm.", "gcd_lcm", "lcm", "36"},
        {"What is gcd(12, 18)? Actually the lcm.", "gcd_lcm", "lcm", "36"},
        {"What is the maximum degree of the graph with edges 1-2, 1-3, 1-4, 2-3? Oops, minimum.", "graph_degrees",
         "min_degree", "1"},
        // Another result named without a correction: which one is meant is asked.
        {"Find the degree sequence of the graph 1-2, 2-3, 3-1, 3-4. I need the maximum degree.", "graph_degrees",
         nullptr, nullptr, "'I need the maximum degree' names the max_degree result"},
        {"What is the lcm of 4 and 6? Never mind, just the gcd.", "gcd_lcm", "gcd", "2"},
        // A later sentence asking how many asks for the result that counts.
        {"List the divisors of 12. Actually, just tell me how many there are.", "divisor_functions", "count", "6"},
        {"Find the bridges of the graph with edges 1-2, 2-3, 3-1, 3-4. How many are there?", "bridges", nullptr, nullptr,
         "'How many are there' names the count result"},
        // A correction whose words name no result of their own is not read as keeping the first.
        {"Diffie-Hellman with p = 23, g = 5, a = 4, b = 3: what is Bob's public value? Sorry, Alice's.", "diffie_hellman",
         nullptr, nullptr, "'Sorry, Alice's' names another result"},
        // A part of the asker's that says what the inputs are is the question's.
        {"My teacher shifts letters backwards. Encrypt ABC with a Caesar shift of 2.", "caesar_cipher", nullptr, nullptr,
         "'My teacher shifts letters backwards.'"},
        // A correction that also changes a value is no plain correction of the result.
        {"What is gcd(12, 18)? Sorry, I meant the lcm of 12 and 24.", "gcd_lcm", nullptr, nullptr, "24"},
        // What is set apart is not asked; a later part that names no result changes nothing.
        {"What is gcd(12, 18)? Sorry for the bother.", "gcd_lcm", "gcd", "6"},
        // A given sentence before the question: the sentence that asks says which result.
        {"The graph [[1, 2], [2, 3], [3, 1]]. Does it have an Euler circuit?", "eulerian", "has_circuit", "true"},
        {"The graph with edges [[1, 2], [2, 3], [4, 5]]. Is it connected?", "connected_components", "is_connected", "false"},
    };
    testing::expect_asked_or_refused(cases);
    // The later part that was read is no part of the asker's, its end mark and all.
    const JsonValue r = ask_question(dm_model(), "List the divisors of 12. Actually, just tell me how many there are.");
    EXPECT_EQ(text_at(r, "left_aside").find("Actually"), std::string::npos) << text_at(r, "left_aside");
    // A base named in place of another corrects a value: it names no other result, and the
    // form keeps no base it takes back.
    for (const char* question : {"Convert 255 to binary. Sorry, to octal.", "Convert 255 to hex. No wait, octal."}) {
        SCOPED_TRACE(question);
        const JsonValue b = ask_question(dm_model(), question);
        EXPECT_EQ(text_at(b, "outcome"), "NEEDS_INPUT");
        EXPECT_EQ(text_at(b, "message").find("another result"), std::string::npos) << text_at(b, "message");
        const JsonValue* inputs = b.find("inputs");
        EXPECT_TRUE(inputs == nullptr || inputs->find("to_base") == nullptr);
    }
}

// A number made into pieces ("break 26 into positive parts") is no count of the pieces: whatever the reply,
// no input that counts them holds it.
TEST(AskNaming, ANumberMadeIntoPiecesIsNoCountOfThem) {
    const struct {
        const char* question;
        const char* input;
        int64_t value;
    } cases[] = {
        {"Problem 11: how many ways can you break 26 into positive parts, ignoring order?", "k", 26},
        {"In how many ways can we split 12 into positive parts?", "k", 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const JsonValue r = ask_question(dm_model(), c.question);
        const JsonValue* inputs = r.find("inputs");
        const JsonValue* held = inputs ? inputs->find(c.input) : nullptr;
        EXPECT_FALSE(held && held->is_number() && held->number_text() == std::to_string(c.value)) << text_at(r, "inputs");
    }
}

TEST(AskNaming, AConditionOpensItsVariantOnEveryPath) {
    const AskedOrRefused cases[] = {
        // The documented wording's path: the variant's own result, not the one its noun names.
        {"How many necklaces with 8 beads and 2 colours if flipping is allowed?", "bracelets", "bracelets", "30"},
        {"necklaces with 6 beads and 2 colours up to rotation and reflection", "bracelets", "bracelets", "13"},
        {"turnover necklaces with 6 beads and 3 colors", "bracelets", "bracelets", "92"},
        // The reader's path, the condition in words of the variant the documented questions do not write.
        {"How many necklaces with 8 beads and 2 colours, flipping allowed?", "bracelets", "bracelets", "30"},
        {"How many necklaces with 8 beads and 2 colours if turning over is allowed?", "bracelets", "bracelets", "30"},
        {"Repetition allowed: choose 3 from 5", "multisets", "multisets", "35"},
        // A negated condition names nothing.
        {"How many necklaces with 8 beads and 2 colours if flipping is not allowed?", "necklaces", nullptr, nullptr,
         "the word 'not'"},
        // A condition the capability's own texts write only negated is its opposite.
        {"Pick 2 of 6 books in order: how many ways?", "combinations", nullptr, nullptr,
         "which this capability writes only as order does not matter"},
        // Without the condition the noun's own capability answers.
        {"How many necklaces with 8 beads and 2 colours?", "necklaces", "necklaces", "36"},
    };
    testing::expect_asked_or_refused(cases);
}

TEST(AskNaming, RefusalsSayWhatHoldsAndFillOnlyStatedValues) {
    const struct {
        const char* question;
        const char* capability;
        const char* inputs;  // the form's values, exactly
        const char* cause;   // the message holds it
        const char* untrue;  // the message never says it
    } cases[] = {
        // A vertex named beside the graph is written: read as typed, never "not given".
        {"DFS from C in the graph A-B, A-C, B-D, C-D", "dfs_order", R"({"edges":[["A","B"],["A","C"],["B","D"],["C","D"]],"source":"C"})",
         "the question does not say visiting", "does not give"},
        // A number unread words turn to its other side is no value of the form, and the cause quotes it whole.
        {"Encrypt HELLO with a Caesar shift of 3 places backwards.", "caesar_cipher", R"({"message":"HELLO","mode":"encrypt"})",
         "'3 places backwards' is not read as shift", "does not give shift"},
        // A value the documented wording implies is not one the question states ("at least one" is no lower 0);
        // the words beside the documented question are quoted as typed.
        {"How many ways can 10 identical candies be given to 4 children if each child gets at least one?",
         "stars_and_bars", R"({"total":10,"variables":4})", "'if each child gets at least one'", "gets ... least"},
        // An acronym of a hyphenated name says its words: "BFS" says "breadth".
        {"Run BFS from vertex 1 on the graph with edges 1-2, 1-3, 2-4", "bfs_order",
         R"({"edges":[[1,2],[1,3],[2,4]],"source":"1"})", "Breadth-first search order", "does not say 'breadth'"},
        // A graph the question goes on past is not the edge list it writes.
        {"Find the chromatic number of the graph with edges 1-2, 2-3, 3-1, 3-4, 4 - 5", "chromatic_number", "{}",
         "'4 - 5' is arithmetic", "does not give"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const JsonValue r = ask_question(dm_model(), c.question);
        EXPECT_EQ(text_at(r, "outcome"), "NEEDS_INPUT");
        EXPECT_EQ(text_at(r, "capability"), c.capability);
        const JsonValue* inputs = r.find("inputs");
        const JsonParseResult expected = json_parse(c.inputs);
        EXPECT_TRUE(inputs && expected.ok() && same_values(*inputs, *expected.value)) << text_at(r, "inputs");
        const std::string message = text_at(r, "message");
        EXPECT_NE(message.find(c.cause), std::string::npos) << message;
        EXPECT_EQ(message.find(c.untrue), std::string::npos) << message;
    }
    // The reason a refusal gives is never the answer itself, and a word of the language is no word typed wrong.
    const AskedOrRefused answered[] = {
        {"How many odd-degree vertices does the graph 1-2, 2-3, 3-4 have?", "eulerian", "odd_vertices", "2"},
        {"What is 11111111111 in base 2 converted to base 10?", "base_convert", "result", "\"2047\""},
    };
    testing::expect_asked_or_refused(answered);
}

// What a later part calls a result by: its symbol's words, or its meaning
// without the remarks in brackets. None where that holds a digit, which
// would be a value of its own.
std::optional<std::string> name_of(const OutputDecl& o, bool by_symbol) {
    std::string name;
    if (by_symbol) {
        name = o.symbol;
        std::replace(name.begin(), name.end(), '_', ' ');
    } else {
        int depth = 0;
        for (char ch : o.meaning) {
            depth += ch == '(' ? 1 : ch == ')' ? -1 : 0;
            if (depth == 0 && ch != ')') name += ch;
        }
        if (const size_t colon = name.find(':'); colon != std::string::npos) name.resize(colon);
        while (!name.empty() && name.back() == ' ') name.pop_back();
    }
    if (name.empty() || std::any_of(name.begin(), name.end(), [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); }))
        return std::nullopt;
    // A name in words: a formula alone ("!n / n!") or a symbol of grammar words ("has cycle") is no one's.
    const std::vector<std::string> words = ask_words(name);
    const size_t pieces = static_cast<size_t>(std::count(name.begin(), name.end(), ' ') + 1);
    if (by_symbol ? pieces > 1 && words.size() != pieces
                  : std::none_of(words.begin(), words.end(), [](const std::string& w) { return w.size() >= 3; }))
        return std::nullopt;
    return name;
}

struct Tally {
    size_t tried = 0, solved = 0, asking = 0;
    std::vector<std::string> wrong;
};

void report(const std::map<std::string, Tally>& tallies) {
    std::string table;
    for (const auto& [name, t] : tallies) {
        table += name + ": " + std::to_string(t.tried) + " tried, " + std::to_string(t.solved) + " solved, " +
                 std::to_string(t.asking) + " asking, " + std::to_string(t.wrong.size()) + " wrong\n";
        for (size_t i = 0; i < t.wrong.size() && i < 5; ++i) table += "    " + t.wrong[i] + "\n";
    }
    std::cout << table;
    for (const auto& [name, t] : tallies) EXPECT_TRUE(t.wrong.empty()) << name << ": " << t.wrong.size() << " wrong";
}

std::vector<size_t> naming_sample(size_t size, Draws& draws) {
    std::vector<size_t> chosen(size);
    for (size_t i = 0; i < size; ++i) chosen[i] = i;
    if (!every_question()) {
        std::shuffle(chosen.begin(), chosen.end(), draws.engine());
        chosen.resize(std::min(kNamingSample, size));
    }
    return chosen;
}

// A later sentence naming another result of the same capability never keeps
// the first result: the reply answers the one named or asks which.
TEST(AskNaming, ALaterSentenceNamingAnotherResultNeverKeepsTheFirst) {
    const std::vector<testing::DocumentedAnswer>& all = testing::documented_answers();
    ASSERT_FALSE(all.empty());
    const std::vector<std::pair<std::string, std::function<std::string(const std::string&, const std::string&)>>> styles = {
        {"sorry", [](const std::string& q, const std::string& r) { return q + " Sorry, " + r; }},
        {"i meant", [](const std::string& q, const std::string& r) { return q + " I meant the " + r + "."; }},
        {"actually", [](const std::string& q, const std::string& r) { return q + " Actually, the " + r + "."; }},
        {"never mind", [](const std::string& q, const std::string& r) { return q + " Never mind, just the " + r + "."; }},
        {"i need", [](const std::string& q, const std::string& r) { return q + " I need the " + r + "."; }},
    };
    std::map<std::string, Tally> tallies;
    uint64_t seed = kNamingSeed;
    for (const auto& [style, make] : styles) {
        Draws draws(seed++);
        Tally& tally = tallies["later part: " + style];
        for (size_t i : naming_sample(all.size(), draws)) {
            const testing::DocumentedAnswer& d = all[i];
            const Procedure* p = pack_find_procedure(dm_model().procedures, text_at(d.reply, "capability"));
            const std::string first = answered_result(d.reply);
            if (!p || first.empty()) continue;
            std::vector<std::pair<std::string, std::string>> others;  // symbol, name
            for (const OutputDecl& o : p->outputs)
                if (o.symbol != first)
                    if (std::optional<std::string> name = name_of(o, draws.integer(0, 1) == 1)) others.emplace_back(o.symbol, *name);
            if (others.empty()) continue;
            const auto& [other, name] = others[static_cast<size_t>(draws.integer(0, static_cast<int64_t>(others.size()) - 1))];
            const std::string changed = make(d.question, name);
            const JsonValue r = ask_question(dm_model(), changed);
            ++tally.tried;
            tally.solved += solved(r);
            tally.asking += text_at(r, "outcome") == "NEEDS_INPUT";
            // Answered, it is the named result's value on the question's values, whichever capability gives it.
            if (solved(r) && (answered_result(r) != other ||
                              testing::output_value(r, other) != testing::output_value(d.reply, other)))
                tally.wrong.push_back(changed + "  ->  " + text_at(r, "capability") + " " + answered_result(r) +
                                      " (named: " + other + ")");
            // The part that named it was read: it is not the asker's.
            else if (solved(r) && text_at(r, "left_aside").find(name) != std::string::npos)
                tally.wrong.push_back(changed + "  ->  left aside: " + text_at(r, "left_aside"));
        }
    }
    report(tallies);
}

// Before the part that asks is read again to learn its capability, the later
// parts are looked at for any capability's result: a later part that names a
// result of some capability, each of its results answered, is never passed over.
TEST(AskNaming, ALaterPartNamingAResultIsNeverPassedOver) {
    const ModelPack& pack = dm_model();
    const std::shared_ptr<const AskIndex> index = ask_index(pack);
    const std::vector<std::function<std::string(const std::string&)>> later = {
        [](const std::string& r) { return "Sorry, " + r; },
        [](const std::string& r) { return "I meant the " + r + "."; },
        [](const std::string& r) { return "Oops, the " + r + " instead."; },
        [](const std::string& r) { return "I need the " + r + "."; },
        [](const std::string& r) { return "Never mind, just the " + r + "."; },
        [](const std::string& r) { return "Which " + r + " is it?"; },
    };
    const std::vector<std::string> plain_later = {"How many are there?", "Sorry, Alice's.", "Thanks, that helps.",
                                                  "Sorry for the bother.", "Actually, never mind."};
    for (const Procedure& p : pack.procedures) {
        std::vector<std::string> parts = plain_later;
        for (const OutputDecl& o : p.outputs) {
            const std::optional<std::string> names[] = {o.symbol, name_of(o, true), name_of(o, false)};
            for (const std::optional<std::string>& name : names) {
                if (!name) continue;
                for (const auto& make : later) parts.push_back(make(*name));
            }
        }
        for (const std::string& part : parts) {
            const std::string question = "What is it for 12 and 18? " + part;
            const QuestionTokens tokens = ask_tokenize(question);
            for (const OutputDecl& answered : p.outputs) {
                if (!ask_result_named_later(p, tokens, answered.symbol)) continue;
                EXPECT_TRUE(ask_may_name_later_result(pack, *index, tokens)) << p.key << ": " << question;
            }
        }
    }
}

// A convention the question reports about its inputs never keeps the bare
// reading, unless the capability's own words say it: the reply reads it as a
// condition, opening the variant it names, or asks.
TEST(AskNaming, AReportedConventionNeverKeepsTheBareReading) {
    const std::vector<testing::DocumentedAnswer>& all = testing::documented_answers();
    ASSERT_FALSE(all.empty());
    const struct {
        const char* convention;
        const char* words;  // a capability whose texts write one of these may mean it already
    } conventions[] = {
        {"repeated letters count as distinct", "distinct repeated letter"},
        {"the order of the chosen items matters", "order ordered arrangement permutation"},
        {"repetition is allowed", "repetition repeated allowed"},
        {"the numbers are written in base 8", "base octal"},
        {"the graph is directed", "directed digraph"},
        {"flipping the beads over is allowed", "flip flips flipping turned reflection"},
        {"indexing starts at 0", "index indexing zero"},
    };
    const std::vector<std::pair<std::string, std::function<std::string(const std::string&, const std::string&)>>> frames = {
        {"assume before", [](const std::string& q, const std::string& c) { return "Assume " + c + ". " + q; }},
        {"assume after", [](const std::string& q, const std::string& c) { return q + " Assume " + c + "."; }},
        {"where", [](const std::string& q, const std::string& c) {
             std::string bare = q;
             while (!bare.empty() && (bare.back() == '.' || bare.back() == '?' || bare.back() == ' ')) bare.pop_back();
             return bare + ", where " + c + "?";
         }},
    };
    std::map<std::string, Tally> tallies;
    uint64_t seed = kNamingSeed + 100;
    for (const auto& [frame, make] : frames) {
        Draws draws(seed++);
        Tally& tally = tallies["convention: " + frame];
        for (size_t i : naming_sample(all.size(), draws)) {
            const testing::DocumentedAnswer& d = all[i];
            const auto& c = conventions[static_cast<size_t>(draws.integer(0, static_cast<int64_t>(std::size(conventions)) - 1))];
            const Procedure* p = pack_find_procedure(dm_model().procedures, text_at(d.reply, "capability"));
            if (!p) continue;
            std::string own = p->name + " " + p->key;
            for (const std::string& k : p->keywords) own += " " + k;
            for (const InputDecl& in : p->inputs) own += " " + in.meaning;
            for (const OutputDecl& o : p->outputs) own += " " + o.meaning;
            for (char& ch : own) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            bool its_own = false;
            for (const std::string& w : ask_words(c.words)) its_own = its_own || own.find(w) != std::string::npos;
            if (its_own) continue;
            const std::string changed = make(d.question, c.convention);
            const JsonValue r = ask_question(dm_model(), changed);
            ++tally.tried;
            tally.solved += solved(r);
            tally.asking += text_at(r, "outcome") == "NEEDS_INPUT";
            if (solved(r) && same_question_read(r, d.reply) && text_at(r, "answer") == text_at(d.reply, "answer"))
                tally.wrong.push_back(changed + "  ->  " + text_at(r, "capability") + " " + answered_result(r));
        }
    }
    report(tallies);
}

// A capability's notation written with letters ("nPr", "C(n, k)") names it, and
// its letters name the inputs in order ("r" of "nPr" is k); letters out of their
// places, or a notation two capabilities share, name nothing.
TEST(AskNaming, ANotationInLettersNamesTheCapabilityAndItsInputs) {
    const AskedOrRefused cases[] = {
        {"nPr with n=9 r=4", "permutations", "permutations", "3024"},
        {"nCr with n=9, r=4", "combinations", "combinations", "126"},
        {"P(n,k); n=7; k=2", "permutations", "permutations", "42"},
        {"C(n,k) with n=8, k=3", "combinations", "combinations", "56"},
        {"S(n,k) with n=7, k=3", "stirling2", "stirling2", "301"},
        // C(k, n) with these values is C(3, 8): never C(8, 3).
        {"C(k,n) with n=8, k=3", nullptr, nullptr, nullptr, ""},
        // Bell's and Bernoulli's numbers are both written B(n).
        {"B(n) with n=8", nullptr, nullptr, nullptr, ""},
        // A second notation, the other case of the same letter, asks of the other kind too.
        {"S(n,k) for n=5 and k=2, and s(n,k)?", nullptr, nullptr, nullptr, ""},
    };
    testing::expect_asked_or_refused(cases);
}

}  // namespace
}  // namespace wy::dm
