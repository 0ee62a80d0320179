// The question matcher on the real discrete-mathematics pack: the start-up and
// the first question from cold (the model read, then its documented forms and
// ask index), building the index alone, the latency of asking every documented
// question (each form and each of its checks, solved as asked; median and worst
// per question) and of documented questions changed as users change them, and
// the questions whose computation is heaviest, solved on the asking thread as
// every question is.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "ask/ask.hpp"
#include "ask/step_budget.hpp"
#include "ask/words/spelling.hpp"
#include "model/dm_model.hpp"

namespace {

std::vector<std::string> documented_questions() {
    std::vector<std::string> out;
    for (const wy::JsonValue& form : wy::dm::dm_model().forms) {
        out.push_back(form.find("q")->as_string());
        if (const wy::JsonValue* checks = form.find("checks"))
            for (const wy::JsonValue& c : checks->items()) out.push_back(c.find("q")->as_string());
    }
    return out;
}

void BM_IndexBuild(benchmark::State& state) {
    const wy::ModelPack& pack = wy::dm::dm_model();
    for (auto _ : state) benchmark::DoNotOptimize(wy::ask_index_build(pack));
    state.counters["capabilities"] = static_cast<double>(pack.procedures.size());
    state.counters["forms"] = static_cast<double>(pack.forms.size());
}
BENCHMARK(BM_IndexBuild)->Unit(benchmark::kMicrosecond);

// What every process pays at start, a compute request's as much as a
// question's: the bundled model read from its text, its documented forms left
// unread.
void BM_ColdStart(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(wy::dm::dm_model_build_embedded());
    state.counters["text_bytes"] = static_cast<double>(wy::dm::dm_pack_text().size());
}
BENCHMARK(BM_ColdStart)->Unit(benchmark::kMillisecond);

// What the first question waits for in a fresh process: the start above, then
// the documented forms read and the ask index built from them.
void BM_ColdModelAndIndex(benchmark::State& state) {
    for (auto _ : state) {
        wy::ModelPack pack = wy::dm::dm_model_build_embedded();
        benchmark::DoNotOptimize(wy::ask_index_build(pack));
    }
    state.counters["text_bytes"] =
        static_cast<double>(wy::dm::dm_pack_text().size() + wy::dm::dm_forms_text().size());
}
BENCHMARK(BM_ColdModelAndIndex)->Unit(benchmark::kMillisecond);

// Each iteration asks every documented question once. The counters give the
// median and the worst latency of one ask over all iterations, and the median
// of the slowest question (a single worst ask is often the scheduler's).
void BM_AskDocumented(benchmark::State& state) {
    const wy::ModelPack& pack = wy::dm::dm_model();
    const std::vector<std::string> qs = documented_questions();
    wy::ask_index(pack);  // built once, as the warm-up does
    std::vector<std::vector<double>> per_question(qs.size());
    for (auto _ : state)
        for (size_t i = 0; i < qs.size(); ++i) {
            auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(wy::ask_question_json(pack, qs[i]));
            per_question[i].push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
    std::vector<double> all;
    double slowest = 0;
    size_t slowest_at = 0;
    for (size_t i = 0; i < qs.size(); ++i) {
        std::vector<double>& t = per_question[i];
        all.insert(all.end(), t.begin(), t.end());
        std::sort(t.begin(), t.end());
        if (t[t.size() / 2] > slowest) slowest = t[t.size() / 2], slowest_at = i;
    }
    std::sort(all.begin(), all.end());
    state.counters["questions"] = static_cast<double>(qs.size());
    state.counters["median_us"] = all[all.size() / 2];
    state.counters["worst_us"] = all.back();
    state.counters["slowest_question_us"] = slowest;
    state.SetLabel("slowest: " + qs[slowest_at]);
}
BENCHMARK(BM_AskDocumented)->Unit(benchmark::kMillisecond);

// The documented questions changed as users change them (a sample of every
// fifth form): a harmless addition, a qualifier inserted, a number replaced by
// a token that does not read, a second question joined on. None reads word for
// word, so each takes the word path and the filler path, and every reading is
// accounted for against the whole question: the reader's slowest questions.
std::vector<std::string> changed_questions() {
    std::vector<std::string> out;
    std::vector<std::string> forms;
    for (const wy::JsonValue& form : wy::dm::dm_model().forms) forms.push_back(form.find("q")->as_string());
    for (size_t i = 0; i < forms.size(); i += 5) {
        const std::string& q = forms[i];
        out.push_back("Hi! " + q + " Thanks!");
        const size_t middle = q.find(' ', q.size() / 2);
        out.push_back(middle == std::string::npos ? q + " with repetition"
                                                  : q.substr(0, middle) + " with repetition" + q.substr(middle));
        const size_t digit = q.find_first_of("0123456789");
        if (digit != std::string::npos) {
            const size_t end = q.find_first_not_of("0123456789", digit);
            out.push_back(q.substr(0, digit) + "0x10" + (end == std::string::npos ? "" : q.substr(end)));
        }
        out.push_back(q + " And " + forms[(i + forms.size() / 2) % forms.size()]);
    }
    return out;
}

// The documented questions (every fifth form) inside parts around them: a
// sentence about the asker before, a clause that acts on the answer after a
// comma, an aside in brackets and a follow-up on "that": each part is judged,
// and one that stays is named through a reading without it.
std::vector<std::string> questions_in_context() {
    std::vector<std::string> out;
    std::vector<std::string> forms;
    for (const wy::JsonValue& form : wy::dm::dm_model().forms) forms.push_back(form.find("q")->as_string());
    for (size_t i = 0; i < forms.size(); i += 5) {
        const std::string& q = forms[i];
        const char last = q.empty() ? ' ' : q.back();
        const bool marked = last == '.' || last == '?' || last == '!';
        const std::string body = marked ? q.substr(0, q.size() - 1) : q;
        out.push_back("I'm revising for my exam with a friend. " + q);
        out.push_back(body + ", halved" + (marked ? std::string(1, last) : ""));
        out.push_back(q + (marked ? "" : ".") + " (feeling a bit rusty today)");
        out.push_back(q + (marked ? "" : ".") + " Then reverse that.");
    }
    return out;
}

// The processor time of the calling thread: on a loaded machine the clock on
// the wall also counts the time the thread waited for a processor.
double thread_cpu_us() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// Times each question once per iteration, in a process warmed up as the
// window is: the median, 99th percentile and worst, on the wall and in the
// thread's processor time, and which question was slowest.
void time_each(benchmark::State& state, const std::vector<std::string>& qs) {
    const wy::ModelPack& pack = wy::dm::dm_model();
    wy::ask_warm_up(pack);
    std::vector<double> all, cpu, steps;
    std::string slowest_question;
    double slowest = 0;
    // WY_ASK_BENCH_LIST names a file to list each question's processor time
    // and steps in, one a line, to find the ones that cost most.
    const char* list_path = std::getenv("WY_ASK_BENCH_LIST");
    std::ofstream list;
    if (list_path) list.open(list_path);
    for (auto _ : state)
        for (const std::string& q : qs) {
            const wy::AskStepBudget budget;  // held here to read what the question spent
            const double cpu_start = thread_cpu_us();
            auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(wy::ask_question_json(pack, q));
            const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
            cpu.push_back(thread_cpu_us() - cpu_start);
            all.push_back(us);
            steps.push_back(static_cast<double>(budget.spent()));
            if (list.is_open()) list << cpu.back() << '\t' << budget.spent() << '\t' << q << '\n';
            if (us > slowest) slowest = us, slowest_question = q;
        }
    std::sort(all.begin(), all.end());
    std::sort(cpu.begin(), cpu.end());
    state.counters["questions"] = static_cast<double>(qs.size());
    state.counters["median_us"] = all[all.size() / 2];
    state.counters["p99_us"] = all[all.size() * 99 / 100];
    state.counters["worst_us"] = all.back();
    state.counters["cpu_median_us"] = cpu[cpu.size() / 2];
    state.counters["cpu_p99_us"] = cpu[cpu.size() * 99 / 100];
    state.counters["cpu_worst_us"] = cpu.back();
    // The reader's counted work: how far the questions stay from the step budget.
    std::sort(steps.begin(), steps.end());
    state.counters["steps_median"] = steps[steps.size() / 2];
    state.counters["steps_worst"] = steps.back();
    state.SetLabel("slowest: " + slowest_question);
}

void BM_AskInContext(benchmark::State& state) { time_each(state, questions_in_context()); }
BENCHMARK(BM_AskInContext)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_AskChangedDocumented(benchmark::State& state) { time_each(state, changed_questions()); }
BENCHMARK(BM_AskChangedDocumented)->Unit(benchmark::kMillisecond)->Iterations(1);

// Questions that write a number as a power, a product of powers or in digit
// groups: one that writes a power is read twice, as written and with the
// power as the number it writes (a capability that takes the exponent reads
// the first). The worst of them stays under a few milliseconds.
const char* const kWrittenNumbers[] = {
    "How many primes below 2^7 - 1?",
    "\u03C4(2^10 \u00B7 3^5) \u2014 number of divisors?",
    "3\u00B9\u2070\u2070 mod 7",
    "gcd(2^10, 768)",
    "What is 2^10 \u00B7 3^5 mod 7?",
    "Count the primes p with p \u2264 10\u2074.",
    "gcd(1,024, 768)",
    "123,456,789 \u00F7 97 leaves what remainder?",
};

void BM_AskWrittenNumbers(benchmark::State& state) {
    const wy::ModelPack& pack = wy::dm::dm_model();
    wy::ask_index(pack);
    std::vector<double> all;
    for (auto _ : state)
        for (const char* q : kWrittenNumbers) {
            auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(wy::ask_question_json(pack, q));
            all.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
    std::sort(all.begin(), all.end());
    state.counters["median_us"] = all[all.size() / 2];
    state.counters["worst_us"] = all.back();
}
BENCHMARK(BM_AskWrittenNumbers)->Unit(benchmark::kMillisecond);

// Each capability near the bound of its inputs where its work grows, asked in
// the documented wording so that the form path reads it at once.
const char* const kHeavy[] = {
    "How many primes are there up to 5000000?",                // sieve to the bound
    "What is the 300000th prime?",
    "Find the continued fraction of sqrt(999999999989).",      // a period of 1103497 terms
    "Find the continued fraction of sqrt(999999989179).",      // 3560250 terms: the check's convergent outgrows the integer limit
    "Write 999999999989 as a sum of two squares.",             // the search runs to sqrt(n/2)
    "List the divisors of 963761198400.",                      // 6720 divisors
    "Factor 999998950017311 into primes.",                     // balanced semiprime: Pollard's rho at its slowest
    "Compute Euler's totient of 999998950017311.",
    "Find the fundamental solution of x^2 - 991y^2 = 1.",
    "Find the prime factorization of 999999999999989.",
};

void BM_AskHeavy(benchmark::State& state) {
    const wy::ModelPack& pack = wy::dm::dm_model();
    const char* q = kHeavy[state.range(0)];
    wy::ask_index(pack);
    size_t reply_bytes = 0;
    for (auto _ : state) {
        std::string reply = wy::ask_question_json(pack, q);
        reply_bytes = reply.size();
        benchmark::DoNotOptimize(reply);
    }
    state.counters["reply_bytes"] = static_cast<double>(reply_bytes);
    state.SetLabel(q);
}
BENCHMARK(BM_AskHeavy)->DenseRange(0, static_cast<int>(std::size(kHeavy)) - 1)->Unit(benchmark::kMillisecond);

// Questions whose words are judged against the spelling dictionary: words of
// the language near a model word, words typed wrong, and a question in
// nobody's words. The dictionary is read before the first iteration, as a
// long-lived process has read it after its first such question; the first
// iteration also pays each word's search for suggestions once.
const char* const kJudged[] = {
    "Tell me the prime that comes just before 2^16.",
    "The bride and groom invite 8 guests; in how many ways can they sit in a row?",
    "is 561 a prme number?",
    "Compute the totinet of 36.",
    "How many combnatons of 4 from 12?",
    "A 3 kg object moves at 4 m/s. What is its kinetic energy?",
};

void BM_AskJudgedWords(benchmark::State& state) {
    const wy::ModelPack& pack = wy::dm::dm_model();
    wy::ask_index(pack);
    wy::ask_spell_dictionary();
    std::vector<double> micros;
    for (auto _ : state)
        for (const char* q : kJudged) {
            auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(wy::ask_question_json(pack, q));
            micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["worst_us"] = micros.back();
}
BENCHMARK(BM_AskJudgedWords)->Unit(benchmark::kMillisecond);

// Questions as people type them (natural_questions.txt beside this file, one a
// line): plain and chatty wordings, typing errors, words of other languages,
// names and made-up words, and questions outside the model. Each is asked once,
// in a long-lived process that has warmed up as the window does (its index,
// dictionary and each stage's one-time tables built), so a word the dictionary
// must suggest for is searched as a user meets it the first time.
std::vector<std::string> natural_questions() {
    std::vector<std::string> out;
    std::ifstream in(DM_NATURAL_QUESTIONS);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.push_back(line);
    return out;
}

void BM_AskNatural(benchmark::State& state) { time_each(state, natural_questions()); }
BENCHMARK(BM_AskNatural)->Unit(benchmark::kMillisecond)->Iterations(1);

// The longest question the reader takes, 2000 characters of made-up words it
// has never met: each is judged against the dictionary, and none may make the
// question wait long. Every iteration makes new words.
std::string unknown_words_question(unsigned seed) {
    static const char consonants[] = "bcdfghjklmnprstvwz", vowels[] = "aeiou";
    std::string q = "How many ways to choose 5 from 11? ";
    while (true) {
        std::string w;
        const size_t letters = 6 + seed % 4;
        for (size_t i = 0; i < letters; ++i) {
            seed = seed * 1103515245u + 12345u;
            w += i % 2 ? vowels[(seed >> 16) % 5] : consonants[(seed >> 16) % 18];
        }
        if (q.size() + w.size() + 1 > wy::ASK_TEXT_CHAR_LIMIT) break;
        q += w + " ";
    }
    return q;
}

void BM_AskUnknownWords(benchmark::State& state) {
    const wy::ModelPack& pack = wy::dm::dm_model();
    wy::ask_index(pack);
    wy::ask_spell_dictionary();
    unsigned seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string q = unknown_words_question(seed++);
        state.ResumeTiming();
        benchmark::DoNotOptimize(wy::ask_question_json(pack, q));
    }
}
BENCHMARK(BM_AskUnknownWords)->Unit(benchmark::kMillisecond)->Iterations(3);

// The matcher's own worst case: the longest question it reads (399 tokens),
// numbers everywhere, read on the word path against every candidate.
void BM_AskLongestQuestion(benchmark::State& state) {
    const wy::ModelPack& pack = wy::dm::dm_model();
    std::string q = "Is 0";
    for (int i = 1; i <= 197; ++i) q += " and " + std::to_string(i);
    q += " prime?!";  // 2 + 197 * 2 + 3 tokens
    wy::ask_index(pack);
    for (auto _ : state) benchmark::DoNotOptimize(wy::ask_question_json(pack, q));
    state.counters["tokens"] = static_cast<double>(wy::ask_tokenize(q).size());
}
BENCHMARK(BM_AskLongestQuestion)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
