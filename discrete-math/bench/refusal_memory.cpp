// Peak memory and time of refusing oversized requests through the engine's
// JSON entry with the real model: each request is answered in a child process
// of its own, whose peak resident size the kernel reports on exit. The figure
// includes the model, the request text itself and everything the refusal
// needs. Exits with 1 when any peak reaches the ceiling (100 MB).
//
//   refusal_memory            the table of requests below
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

#include "solve/compute.hpp"
#include "model/dm_model.hpp"

namespace {

constexpr long kCeilingKb = 100 * 1024;

struct Request {
    const char* what;
    std::string (*make)();  // run in the child, so the parent holds no request
};

// `count` entries joined by commas: two-digit numbers, or the one-digit 1.
std::string entries(size_t count, bool two_digits) {
    std::string out;
    out.reserve(count * 3);
    for (size_t i = 0; i < count; ++i) {
        if (i) out += ',';
        out += two_digits ? std::to_string(10 + i % 90) : "1";
    }
    return out;
}

struct Measure {
    long peak_kb = 0;
    double seconds = 0;
    std::string answer;  // its first 100 bytes
};

Measure measure(const Request& r) {
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0) return {};
    auto start = std::chrono::steady_clock::now();
    pid_t child = fork();
    if (child == 0) {
        close(pipe_fds[0]);
        std::string request = r.make();
        std::string answer = std::to_string(request.size()) + " " +
                             wy::engine_compute_json(wy::dm::dm_model(), request).substr(0, 100);
        ssize_t written = write(pipe_fds[1], answer.data(), answer.size());
        _exit(written < 0 ? 2 : 0);
    }
    close(pipe_fds[1]);
    Measure m;
    char buf[160];
    ssize_t n = read(pipe_fds[0], buf, sizeof buf);
    if (n > 0) m.answer.assign(buf, static_cast<size_t>(n));
    close(pipe_fds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    m.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    m.peak_kb = usage.ru_maxrss;
    return m;
}

}  // namespace

const std::string kGcd = R"({"key":"gcd_lcm","inputs":{"numbers":)";

// About `bytes` of edges "1-2, 2-3, ..." (a path of distinct names, refused
// for its size) as text, or the same pairs as a JSON array of pairs of strings.
std::string path_edges(size_t bytes, bool as_array) {
    std::string out;
    out.reserve(bytes + 64);
    for (size_t i = 1; out.size() < bytes; ++i) {
        const std::string u = std::to_string(i), v = std::to_string(i + 1);
        if (as_array) out += (i > 1 ? ",[\"" : "[\"") + u + "\",\"" + v + "\"]";
        else out += (i > 1 ? ", " : "") + u + "-" + v;
    }
    return as_array ? "[" + out + "]" : "\"" + out + "\"";
}

// Pairs of random names below a million, and a repeated edge at the end: the
// refusal is the first fault in edge order, so every edge is read.
std::string random_edges(size_t bytes) {
    std::string out = "\"";
    uint64_t x = 88172645463325252ull;
    auto next = [&] { return (x ^= x << 13, x ^= x >> 7, x ^= x << 17) % 1000000; };
    while (out.size() < bytes) out += (out.size() > 1 ? ", " : "") + std::to_string(next()) + "-" + std::to_string(next());
    return out + ", 5-6, 6-5\"";
}

const std::string kComponents = R"({"key":"connected_components","inputs":{"edges":)";

const Request kRequests[] = {
    {"a small request, for scale", [] { return std::string(R"({"key":"is_prime","inputs":{"n":97}})"); }},
    {"3.5 million entries as a JSON array", [] { return kGcd + "[" + entries(3'500'000, true) + "]}}"; }},
    {"3.5 million entries as text", [] { return kGcd + "\"" + entries(3'500'000, true) + "\"}}"; }},
    {"a million entries as a JSON array", [] { return kGcd + "[" + entries(1'000'000, false) + "]}}"; }},
    {"900000 entries as a JSON object's keys",
     [] {
         std::string keys;
         for (size_t i = 0; i < 900'000; ++i) keys += (i ? ",\"" : "\"") + std::to_string(i) + "\":1";
         return kGcd + "{" + keys + "}}}";
     }},
    {"a 10 MB edge list as text", [] { return kComponents + path_edges(10'000'000, false) + "}}"; }},
    {"a 10 MB edge list as a JSON array", [] { return kComponents + path_edges(10'000'000, true) + "}}"; }},
    {"a 10 MB edge list of random pairs", [] { return kComponents + random_edges(10'000'000) + "}}"; }},
    {"a 10 MB text for a whole number",
     [] { return R"({"key":"is_prime","inputs":{"n":")" + std::string(10'000'000, '7') + "x\"}}"; }},
    {"a 10 MB text for a choice",
     [] {
         return R"({"key":"caesar_cipher","inputs":{"message":"HELLO","shift":3,"mode":")" +
                std::string(10'000'000, 'e') + "\"}}";
     }},
    {"a 10 MB start vertex",
     [] { return R"({"key":"bfs_order","inputs":{"edges":"A-B, B-C","source":")" + std::string(10'000'000, 'A') + "\"}}"; }},
    {"a 10 MB end vertex",
     [] {
         return R"({"key":"walks_count","inputs":{"edges":"A-B, B-C","source":"A","length":2,"target":")" +
                std::string(10'000'000, 'C') + "\"}}";
     }},
    {"a 10 MB vertex name in an edge",
     [] { return kComponents + "\"A-" + std::string(10'000'000, 'B') + ", B-C\"}}"; }},
    {"a 10 MB vertex name in a JSON edge",
     [] { return kComponents + "[[\"A\",\"" + std::string(10'000'000, 'B') + "\"],[\"B\",\"C\"]]}}"; }},
};

int main() {
    bool within = true;
    std::printf("%-40s %10s %8s  %s\n", "request", "peak MB", "seconds", "bytes and answer");
    for (const Request& r : kRequests) {
        Measure m = measure(r);
        within = within && m.peak_kb < kCeilingKb;
        std::printf("%-40s %10.1f %8.2f  %s\n", r.what, m.peak_kb / 1024.0, m.seconds, m.answer.c_str());
    }
    std::printf("%s: every peak %s 100 MB\n", within ? "PASS" : "FAIL", within ? "below" : "NOT below");
    return within ? 0 : 1;
}
