// The process-wide records over the embedded documents (the test fixtures in
// this binary): built once, shared by every caller.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "data/data.hpp"

namespace velmor {
namespace {

TEST(ModelRecords, TheCatalogKeepsTheCarriedEntryOnly) {
    const std::vector<IndexModel>& catalog = data_catalog();
    ASSERT_EQ(catalog.size(), 1u);  // the fixture lists three models
    EXPECT_EQ(catalog[0].id, "discrete_math");
    EXPECT_EQ(catalog[0].display, "Discrete Math");
    EXPECT_EQ(&data_catalog(), &catalog);
}

TEST(ModelRecords, ConcurrentFirstCallersShareOneDescriptor) {
    std::vector<const ModelData*> seen(8);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i) threads.emplace_back([&seen, i] { seen[i] = &data_model(0); });
    for (std::thread& t : threads) t.join();
    for (const ModelData* m : seen) EXPECT_EQ(m, seen[0]);
    const ModelData& m = *seen[0];
    EXPECT_EQ(MODELS[0].id, "discrete_math");
    EXPECT_EQ(m.id, "discrete_math");
    EXPECT_EQ(m.caps.size(), 3u);
    // Every topic's capability has a record; one has no explanation.
    for (const IndexTopic& topic : data_catalog()[0].topics)
        for (const CapTriple& cap : topic.caps) {
            ASSERT_TRUE(m.caps.count(cap.key)) << cap.key;
            EXPECT_EQ(m.caps.at(cap.key).name, cap.name);
        }
    EXPECT_FALSE(m.explain.count("euler_phi"));
}

// The documents the program ships (not the fixtures above) read under the
// strict rules, and every capability the catalog lists has its record.
TEST(ModelRecords, TheShippedDocumentsRead) {
    auto load = [](const char* name) {
        std::ifstream in(std::string(VELMOR_DATA_DIR) + "/" + name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return in ? std::optional<std::string>(text.str()) : std::nullopt;
    };
    std::optional<std::string> catalog_text = load("catalog.json"), descriptor_text = load("descriptor.json");
    ASSERT_TRUE(catalog_text && descriptor_text) << "the shipped documents are not in " VELMOR_DATA_DIR;
    DataRead<std::vector<IndexModel>> catalog = data_read_catalog(*catalog_text);
    ASSERT_TRUE(catalog.ok()) << catalog.error;
    DataRead<ModelData> model = data_read_model(*descriptor_text);
    ASSERT_TRUE(model.ok()) << model.error;
    EXPECT_EQ(model.value->id, "discrete_math");
    std::vector<IndexModel> kept = data_catalog_init(*catalog_text);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].display, "Discrete Math");
    for (const IndexTopic& topic : kept[0].topics)
        for (const CapTriple& cap : topic.caps) EXPECT_TRUE(model.value->caps.count(cap.key)) << cap.key;
}

}  // namespace
}  // namespace velmor
