// Question matcher benchmarks: building the ask index of a pack the size of
// the real model (the fixture's procedures repeated to 99 capabilities), and
// the latency of asking its documented questions, the same changed as users
// change them (greetings, a qualifier, a number that does not read, a second
// question) and a few word-path questions, reported as median and worst per
// question; and the pass that reads a question's typography.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "../tests/ask/ask_fixture.hpp"
#include "ask/ask.hpp"
#include "ask/choose/search.hpp"
#include "ask/text/typography.hpp"

namespace wy {
namespace {

// The fixture's procedures copied with new keys until there are 99 capabilities.
const ModelPack& large_pack() {
    static const ModelPack pack = [] {
        JsonValue root = *json_parse(ask_fixture::kPackText).value;
        JsonValue* procedures = nullptr;
        for (auto& [key, value] : root.members())
            if (key == "procedures") procedures = &value;
        std::vector<JsonValue> base = procedures->items();
        for (size_t copy = 1; procedures->items().size() < 99; ++copy)
            for (const JsonValue& p : base) {
                if (procedures->items().size() == 99) break;
                JsonValue clone = p;
                for (auto& [key, value] : clone.members())
                    if (key == "key" || key == "name") value = JsonValue::string(value.as_string() + " " + std::to_string(copy));
                procedures->push_back(std::move(clone));
            }
        return ask_fixture::load(json_write(root));
    }();
    return pack;
}

std::vector<std::string> questions() {
    std::vector<std::string> out;
    for (const JsonValue& form : large_pack().forms) {
        out.push_back(form.find("q")->as_string());
        if (const JsonValue* checks = form.find("checks"))
            for (const JsonValue& c : checks->items()) out.push_back(c.find("q")->as_string());
    }
    // The documented questions changed as users change them: none reads word
    // for word, so each is read word by word and accounted for.
    for (const JsonValue& form : large_pack().forms) {
        const std::string q = form.find("q")->as_string();
        out.push_back("Hi! " + q + " Thanks!");
        out.push_back("with repetition " + q);
        const size_t digit = q.find_first_of("0123456789");
        if (digit != std::string::npos) out.push_back(q.substr(0, digit) + "0x10" + q.substr(digit + 1));
        out.push_back(q + " And is 97 prime?");
    }
    for (const char* q : {"What is the binomial coefficient with n = 10 and k = 3?",
                          "What is the mean of the data [3, 4, 5] with weights 1, 2 and 3?",
                          "Encrypt hello with the Caesar cipher, shift = 3.", "the the the",
                          "Is the cipher not the average of apples?"})
        out.push_back(q);
    return out;
}

void BM_IndexBuild(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ask_index_build(large_pack()));
    state.counters["capabilities"] = static_cast<double>(large_pack().procedures.size());
}
BENCHMARK(BM_IndexBuild)->Unit(benchmark::kMillisecond);

// Each iteration asks every question once; the counters give the median and
// the worst latency of one question over all iterations.
void BM_AskQuestions(benchmark::State& state) {
    const std::vector<std::string> qs = questions();
    ask_index(large_pack());  // built once, as the warm-up does
    std::vector<double> micros;
    for (auto _ : state)
        for (const std::string& q : qs) {
            auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(ask_question_json(large_pack(), q));
            micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
    std::sort(micros.begin(), micros.end());
    state.counters["questions"] = static_cast<double>(qs.size());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["worst_us"] = micros.back();
}
BENCHMARK(BM_AskQuestions)->Unit(benchmark::kMillisecond);

// The pass that reads a question as it shows, before it is tokenized: a
// plain question, one in worksheet labels, Markdown and LaTeX, and one of
// 2000 characters with a mark at every word.
void BM_PlainTypography(benchmark::State& state) {
    std::string marked;
    while (marked.size() < 1990) marked += "**gcd** $\\binom{9}{4}$ ";
    const std::string qs[] = {"What is the gcd of 12 and 18?",
                              "Question 7 (5 points): **What is $3^{100} \\bmod 7$?** [2 marks]", marked};
    const std::string& q = qs[static_cast<size_t>(state.range(0))];
    for (auto _ : state) benchmark::DoNotOptimize(ask_plain_typography(q));
}
BENCHMARK(BM_PlainTypography)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_Search(benchmark::State& state) {
    ask_index(large_pack());
    for (auto _ : state) benchmark::DoNotOptimize(ask_search(large_pack(), "greatest comon divis", 60));
}
BENCHMARK(BM_Search)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wy

BENCHMARK_MAIN();
