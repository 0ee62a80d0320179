// The hint an empty graph field shows is a graph that every graph capability
// takes as it is: numbered vertices (a tree numbered from 1 as well), no
// weights, which each of them refuses.
#include <gtest/gtest.h>

#include "app/page_sections.hpp"
#include "model/dm_model.hpp"
#include "solve/compute.hpp"

namespace velmor {
namespace {

TEST(GraphFieldHint, EveryGraphCapabilityTakesTheHintedGraph) {
    const std::optional<std::string_view> hint = app_field_hint(InputRow{.name = "edges", .type = "edges"});
    ASSERT_TRUE(hint && hint->starts_with("e.g. "));
    const std::string edges(hint->substr(5));
    int graphs = 0;
    for (const wy::Procedure& proc : wy::dm::dm_model().procedures) {
        std::string inputs;
        bool graph = false;
        for (const wy::InputDecl& in : proc.inputs) {
            std::string value;
            if (in.type == "edges") value = '"' + edges + '"', graph = true;
            else if (in.symbol == "source") value = R"("1")";
            else if (in.symbol == "target") value = R"("3")";
            else if (in.symbol == "length") value = "2";
            else if (in.required) value = "null";  // a required input the graph capabilities do not have
            if (!value.empty()) inputs += (inputs.empty() ? "" : ", ") + ('"' + in.symbol + "\": " + value);
        }
        if (!graph) continue;
        ++graphs;
        const std::string answer =
            wy::engine_compute_json(wy::dm::dm_model(), R"({"key": ")" + proc.key + R"(", "inputs": {)" + inputs + "}}");
        EXPECT_NE(answer.find(R"("outcome":"SOLVED")"), std::string::npos) << proc.key << ": " << answer.substr(0, 300);
    }
    EXPECT_GT(graphs, 0);
}

}  // namespace
}  // namespace velmor
