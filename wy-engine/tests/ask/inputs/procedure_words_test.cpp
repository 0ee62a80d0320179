// The input reader's words of each procedure, made once per index: a
// procedure is always read by its own words, however the memo was filled.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "ask/inputs/input_reader.hpp"
#include "ask/inputs/procedure_words.hpp"
#include "../ask_fixture.hpp"

namespace wy {
namespace {

const ModelPack& words_pack() {
    static const ModelPack p = ask_fixture::load(ask_fixture::kPackText);
    return p;
}

std::string reading_shown(const Reading& r) {
    std::string out = r.target.value_or("-");
    for (const NamedInput& in : r.inputs) out += " " + in.name + "=" + json_write(ask_input_value_to_json(in.value));
    for (const std::string& n : r.needs) out += " need:" + n;
    for (const std::string& d : r.doubt) out += " <" + d + ">";
    return out;
}

const char* const kWordsQuestions[] = {
    "What is the gcd of 12 and 18?",
    "How many ways to choose 5 cards from 52?",
    "Find the totient of 36",
    "Is 5 a quadratic residue modulo 11?",
    "Average speed over 120 km in 2 hours",
    "What is 15 percent of 80?",
    "WHAT IS THE LCM OF 4 AND 6",
};

// Every question read against every procedure, in turn.
std::vector<std::string> read_every_procedure(const AskIndex& index) {
    std::vector<std::string> out;
    for (const char* q : kWordsQuestions)
        for (const Procedure& p : words_pack().procedures)
            out.push_back(reading_shown(ask_read_inputs(words_pack(), index, p, ask_tokenize(q))));
    return out;
}

// A word a documented question writes whole is one the capability mentions: told from the
// procedure's texts and from its words kept lower-cased alike, a word of letters and digits or not.
TEST(ProcedureWords, AWordIsDocumentedWhereAQuestionWritesItWhole) {
    const AskIndex index = ask_index_build(words_pack());
    Procedure documented = *pack_find_procedure(words_pack().procedures, "euler_phi");
    documented.questions = {"Hat check problem with 8 people", "Run BFS from x1 on edges 1-2, 2-3", "phi(36)?"};
    const auto words = ask_procedure_words(words_pack(), index, documented);
    const struct {
        const char* word;  // lower case, as the reader asks
        bool documented;
    } cases[] = {
        {"check", true}, {"hat", true}, {"bfs", true}, {"people", true}, {"8", true},
        {"chec", false}, {"heck", false}, {"x", false}, {"1", true}, {"x1", true}, {"problems", false},
        {"1-2", true}, {"2, 2", true}, {"phi(36)", true}, {"-2", false}, {"bfs from", true}, {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ask_procedure_documents_word(documented, c.word), c.documented) << c.word;
        EXPECT_EQ(ask_procedure_documents_word(*words, c.word), c.documented) << c.word;
    }
}

// A procedure the index does not hold, though its key is one the index has,
// is read by its own texts, and leaves the index's words of the key alone.
TEST(ProcedureWords, AProcedureOfAnotherPackKeepsItsOwnWords) {
    const AskIndex index = ask_index_build(words_pack());
    const Procedure& own = *pack_find_procedure(words_pack().procedures, "euler_phi");
    Procedure other = own;
    other.name = "Carmichael lambda";
    other.outputs[0].symbol = "lambda";
    other.outputs[0].meaning = "exponent of the unit group";

    const auto theirs = ask_procedure_words(words_pack(), index, other);
    EXPECT_EQ(theirs->procedure, &other);
    EXPECT_TRUE(theirs->name_words.count("carmichael"));
    const auto ours = ask_procedure_words(words_pack(), index, own);
    EXPECT_EQ(ours->procedure, &own);
    EXPECT_TRUE(ours->name_words.count("totient"));
    EXPECT_FALSE(ours->name_words.count("carmichael"));

    const Reading r = ask_read_inputs(words_pack(), index, other, ask_tokenize("What is the exponent of the unit group of 36?"));
    EXPECT_EQ(r.target, "lambda");
}

// Threads that read at once on an index whose words are not made yet read
// as one thread alone does: each procedure's words are made once, whole.
TEST(ProcedureWords, ThreadsReadingAtOnceReadAsOneDoes) {
    const std::vector<std::string> alone = read_every_procedure(ask_index_build(words_pack()));
    const AskIndex shared = ask_index_build(words_pack());
    std::vector<std::vector<std::string>> read(4);
    std::vector<std::thread> threads;
    for (std::vector<std::string>& out : read) threads.emplace_back([&] { out = read_every_procedure(shared); });
    for (std::thread& t : threads) t.join();
    for (const std::vector<std::string>& out : read) EXPECT_EQ(out, alone);
}

}  // namespace
}  // namespace wy
