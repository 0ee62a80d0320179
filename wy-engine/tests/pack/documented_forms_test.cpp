// Documented forms handed over as text are read on their first use, once, by
// whichever thread asks first, and give the values a whole pack reading gives.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "pack/model_pack.hpp"

namespace wy {
namespace {

constexpr std::string_view kForms = R"([{"q": "Is 7 prime?", "outcome": "SOLVED", "key": "is_prime", "inputs": {"n": 7}},
                                        {"q": "é?", "outcome": "OUT_OF_SCOPE"}, 2])";

TEST(DocumentedForms, ReadOnFirstUseAsTheWholePackReadsThem) {
    DocumentedForms lazy = DocumentedForms::from_lasting_text(kForms);
    const DocumentedForms copy = lazy;  // a copy shares the one reading
    EXPECT_FALSE(lazy.is_read());
    EXPECT_FALSE(copy.is_read());

    auto whole = pack_load(R"({"kinds": {}, "relations": [], "forms": )" + std::string(kForms) + "}");
    ASSERT_TRUE(whole.ok());
    EXPECT_TRUE(whole.value().forms.is_read());  // a pack text's own forms are read with it
    ASSERT_EQ(lazy.size(), 3u);
    EXPECT_TRUE(lazy.is_read());
    EXPECT_TRUE(copy.is_read());
    EXPECT_EQ(lazy.all(), whole.value().forms.all());
    EXPECT_EQ(&copy.all(), &lazy.all());
    EXPECT_EQ(lazy[0].find("q")->as_string(), "Is 7 prime?");
}

TEST(DocumentedForms, OnlyAnArrayGivesForms) {
    for (std::string_view text : {"{\"q\": \"?\"}", "null", "[1", ""}) {
        EXPECT_TRUE(DocumentedForms::from_lasting_text(text).empty()) << text;
    }
    EXPECT_TRUE(DocumentedForms().empty());
    EXPECT_TRUE(DocumentedForms().is_read());
}

TEST(DocumentedForms, ThreadsAskingAtOnceShareOneReading) {
    const DocumentedForms forms = DocumentedForms::from_lasting_text(kForms);
    std::vector<const std::vector<JsonValue>*> seen(8);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i) threads.emplace_back([&forms, &seen, i] { seen[i] = &forms.all(); });
    for (std::thread& t : threads) t.join();
    for (const std::vector<JsonValue>* s : seen) {
        EXPECT_EQ(s, &forms.all());
        EXPECT_EQ(s->size(), 3u);
    }
}

}  // namespace
}  // namespace wy
