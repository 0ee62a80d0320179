// The work steps graph requests count. Figures budget their re-solves by these
// counts, so reading the edges natively, or recounting degrees without runtime
// additions, must leave them exactly as they were: the figures below were read
// off the runtime dicts and counters the graph capabilities used before.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "json/json.hpp"
#include "model/dm_model.hpp"
#include "py/work_limit.hpp"
#include "solve/compute.hpp"

namespace wy::dm::testing {
namespace {

std::string complete(int n) {
    std::string s;
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j) s += (s.empty() ? "" : ", ") + std::to_string(i) + "-" + std::to_string(j);
    return s;
}

std::string path(int n) {
    std::string s;
    for (int i = 1; i < n; ++i) s += (i > 1 ? ", " : "") + std::to_string(i) + "-" + std::to_string(i + 1);
    return s;
}

TEST(GraphWorkSteps, RequestsCountAsBefore) {
    const std::string example = "A-B, B-C, C-A, C-D, D-E";
    struct Case {
        std::string key, edges, more;
        uint64_t steps;
    };
    const Case cases[] = {
        // The check adds one for each end of each edge; the body sums the degrees.
        {"graph_degrees", example, "", 15},
        {"graph_degrees", complete(12), "", 144},
        {"graph_degrees", path(400), "", 1198},
        {"graph_degrees", complete(400), "", 160000},
        {"cycle_rank", complete(400), "", 3},                              // m - n + c, and 0 < it
        {"walks_count", example, R"(, "source": "A", "target": "B", "length": 3)", 2},  // the length's bounds
        {"is_tree", "1-2, 2-3, 2-4, 4-5, 4-6", "", 1},                       // vertices - 1
        {"chromatic_number", example, "", 10},                               // 1 <= colour <= k per vertex
        {"chromatic_number", complete(12), "", 24},
        {"bridges", complete(400), "", 0},
        {"dfs_order", complete(400), R"(, "source": "1")", 0},
        {"strongly_connected", complete(400), "", 0},
    };
    for (const Case& c : cases) {
        const std::string request =
            R"({"key": ")" + c.key + R"(", "inputs": {"edges": )" + json_quote(c.edges) + c.more + "}}";
        uint64_t before = work_steps();
        std::string answer = engine_compute_json(dm_model(), request);
        ASSERT_NE(answer.find(R"("outcome":"SOLVED")"), std::string::npos) << c.key << ": " << answer.substr(0, 300);
        EXPECT_EQ(work_steps() - before, c.steps) << c.key << " on " << c.edges.substr(0, 40);
    }
}

}  // namespace
}  // namespace wy::dm::testing
