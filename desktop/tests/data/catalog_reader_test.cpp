// The strict reading of the catalog, the entries kept, and the stop on a
// catalog that does not read.
#include <gtest/gtest.h>

#include <string>

#include "data/data.hpp"

namespace velmor {
namespace {

// Checks the two ways of loading a catalog from JSON text. `data_read_catalog` hands back either a
// value or an error message, so its tests can inspect both; `data_catalog_init` returns the
// filtered entries directly and ends the process when the text does not read. The tests build
// their input from `entry`, which gives a complete record with one topic and one triple unless
// other topics are passed, so a case differs from a good catalog only in the part it spoils.
std::string entry(const std::string& id, const std::string& topics = R"([{"name": "T", "caps": [["k", "K", "procedure"]]}])") {
    return R"({"id": ")" + id + R"(", "display": "D )" + id +
           R"(", "field": "F", "summary": "S", "version": "1", "topics": )" + topics + "}";
}

TEST(CatalogReader, ReadsEntriesTopicsAndTriples) {
    // The second topic carries an undeclared `note`, which must be passed over without failing the
    // entry.
    DataRead<std::vector<IndexModel>> read = data_read_catalog(
        "[" + entry("a") + ", " +
        entry("discrete_math", R"([{"name": "T1", "caps": []}, {"name": "T2", "caps": [["x", "X", "formula"]], "note": 1}])") +
        "]");
    ASSERT_TRUE(read.ok()) << read.error;
    ASSERT_EQ(read.value->size(), 2u);
    const IndexModel& m = (*read.value)[1];
    EXPECT_EQ(m.display, "D discrete_math");
    ASSERT_EQ(m.topics.size(), 2u);
    EXPECT_EQ(m.topics[0].name, "T1");
    ASSERT_EQ(m.topics[1].caps.size(), 1u);
    EXPECT_EQ(m.topics[1].caps[0].key, "x");
    EXPECT_EQ(m.topics[1].caps[0].name, "X");
    EXPECT_EQ(m.topics[1].caps[0].kind, "formula");
}

TEST(CatalogReader, RefusesWhatBreaksARecordRule) {
    // A triple must hold exactly three strings, so lengths 2 and 4 both fail, as does a number in
    // the middle place.
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {R"([{"id": "a", "display": "A", "field": "F", "version": "1", "topics": []}])", "missing field `summary`"},
        {"[" + entry("a", R"([{"name": "T", "caps": [["k", "K"]]}])") + "]", "invalid length 2"},
        {"[" + entry("a", R"([{"name": "T", "caps": [["k", "K", "procedure", "x"]]}])") + "]", "invalid length 4"},
        {"[" + entry("a", R"([{"name": "T", "caps": [["k", 1, "procedure"]]}])") + "]", "invalid type: number `1`"},
        {"[" + entry("a", R"([{"name": "T", "name": "U", "caps": []}])") + "]", "duplicate field `name`"},
        {"[" + entry("a", R"([{"caps": []}])") + "]", "missing field `name`"},
        {R"({"id": "a"})", "invalid type: map, expected a sequence"},
        {"[" + entry("a") + "] []", "trailing characters"},
    };
    for (const auto& c : cases) {
        DataRead<std::vector<IndexModel>> read = data_read_catalog(c.text);
        EXPECT_FALSE(read.ok()) << c.text;
        // Only the start is compared, since the reader may add further text after the expected
        // words.
        EXPECT_EQ(read.error.substr(0, c.error.size()), c.error) << c.text << "\n got: " << read.error;
    }
}

TEST(CatalogInit, KeepsOnlyTheCarriedModelsInCatalogOrder) {
    std::vector<IndexModel> kept = data_catalog_init("[" + entry("x") + "," + entry("discrete_math") + "," + entry("y") + "]");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].id, "discrete_math");
    // Ids match by exact case, and a catalog with no match gives an empty vector instead of ending
    // the process.
    EXPECT_TRUE(data_catalog_init("[" + entry("x") + "," + entry("Discrete_Math") + "]").empty());
}

TEST(CatalogInitDeathTest, ACatalogThatDoesNotReadStopsTheProgram) {
    // The statement runs in a child process, and the pattern is searched for in what that child
    // writes to stderr.
    EXPECT_EXIT(data_catalog_init(R"([{"id": "discrete_math", "display": "D", "field": "F", "version": "1", "topics": []}])"),
                testing::ExitedWithCode(1), "the bundled index is valid: missing field `summary`");
    EXPECT_EXIT(data_catalog_init("[" + entry("discrete_math", R"([{"name": "T", "caps": [["k", "K"]]}])") + "]"),
                testing::ExitedWithCode(1), "the bundled index is valid: invalid length 2");
    // The element 1 is no record either, yet the message is about the text breaking off: the
    // syntax fault is the one reported.
    EXPECT_EXIT(data_catalog_init("[1,"), testing::ExitedWithCode(1),
                "the bundled index is valid: EOF while parsing a value at line 1 column 4");
}

}  // namespace
}  // namespace velmor
