// The sym-json driver end to end: every request of data/driver_cases.tsv goes
// through one run of the driver, and each printed line is compared with the
// expected one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#ifndef SYM_JSON_BIN
#error "SYM_JSON_BIN names the sym-json executable"
#endif

namespace {

// Feeds all requests to one run of the sym-json executable and matches its output to the expected
// texts by position. The cases are read from a tab-separated table, written to a temporary file as
// the driver's standard input, and the printed lines are collected from a pipe. The driver must
// print exactly one line for each request, or every later pair would shift.
struct Case {
    std::string request;
    std::string expected;
};

std::vector<Case> read_cases() {
    std::ifstream in(std::filesystem::path(WY_TEST_DATA_DIR).parent_path() / "pysym" / "data" / "driver_cases.tsv");
    std::vector<Case> cases;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        // Only the first tab separates, so the expected text may contain tabs itself. A line
        // without a tab is a request that expects an empty line.
        size_t tab = line.find('\t');
        cases.push_back({line.substr(0, tab), tab == std::string::npos ? "" : line.substr(tab + 1)});
    }
    return cases;
}

std::vector<std::string> run_driver(const std::vector<Case>& cases) {
    const std::string input = testing::TempDir() + "sym_json_requests_" + std::to_string(getpid()) + ".txt";
    {
        // The block closes the stream, which flushes the requests to disk before the driver opens
        // the file.
        std::ofstream out(input, std::ios::binary);
        for (const Case& c : cases) out << c.request << '\n';
    }
    std::vector<std::string> lines;
    FILE* pipe = popen((std::string("'") + SYM_JSON_BIN + "' < '" + input + "'").c_str(), "r");
    if (!pipe) return lines;
    std::string line;
    // c is an int so that EOF stays distinct from every byte value.
    for (int c; (c = std::fgetc(pipe)) != EOF;) {
        if (c != '\n') {
            line.push_back(static_cast<char>(c));
            continue;
        }
        lines.push_back(line);
        line.clear();
    }
    EXPECT_EQ(pclose(pipe), 0);
    std::remove(input.c_str());
    return lines;
}

TEST(SymJsonDriver, PrintsEachResultOnItsLine) {
    std::vector<Case> cases = read_cases();
    ASSERT_GT(cases.size(), 20u);
    std::vector<std::string> lines = run_driver(cases);
    // Must stop the test on a mismatch, since the loop below indexes both vectors with the same i.
    ASSERT_EQ(lines.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(lines[i], cases[i].expected) << cases[i].request;
}

}  // namespace
