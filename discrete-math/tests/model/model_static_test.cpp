// The model static: one pack per process with the native runner installed,
// a runner table that agrees with the pack's declarations, and a broken pack
// text that stops the program with its message instead of throwing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "ask/ask.hpp"
#include "ask/forms/forms_image.hpp"
#include "ask/choose/search.hpp"
#include "figures/figures.hpp"
#include "model/dm_model.hpp"
#include "pack/model_pack.hpp"
#include "procedures/runner.hpp"
#include "solve/compute.hpp"

namespace wy::dm {
namespace {

TEST(ModelStatic, BuiltOnceAndSharedByEveryThread) {
    std::vector<const ModelPack*> seen(8);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i) threads.emplace_back([&seen, i] { seen[i] = &dm_model(); });
    for (auto& t : threads) t.join();
    for (const ModelPack* p : seen) EXPECT_EQ(p, &dm_model());
    EXPECT_TRUE(static_cast<bool>(dm_model().runner));
}

// The documented forms are most of the pack and serve only questions and
// searches: computing (figures included) leaves them unread, and the first
// question or search loads their image, built beside them, in their place.
TEST(ModelStatic, DocumentedFormsAreReadOnlyForQuestionsAndSearches) {
    const std::string request = R"({"key":"next_prime","inputs":{"n":"100"},"target":null})";
    for (bool by_search : {false, true}) {
        SCOPED_TRACE(by_search ? "search" : "question");
        const ModelPack pack = dm_model_build_embedded();
        EXPECT_THAT(engine_compute_json(pack, request), testing::HasSubstr(R"("outcome":"SOLVED")"));
        EXPECT_NE(fig_figures_for_request(pack, request), "[]");
        if (by_search) EXPECT_THAT(ask_search(pack, "next prime", 5), testing::HasSubstr("next_prime"));
        else EXPECT_THAT(ask_question_json(pack, "Is 97 prime?"), testing::HasSubstr(R"("outcome":"SOLVED")"));
        EXPECT_FALSE(pack.forms.is_read());
        EXPECT_EQ(pack.forms.image(), dm_forms_image());
    }
}

// The image is the documented forms exactly as the reader reads them from the
// pack now, form by form: a change to the reader or to the forms that the
// build did not carry into the image shows here.
TEST(ModelStatic, TheFormsImageIsTheFormsAsTheReaderReadsThem) {
    const ModelPack pack = dm_model_build_embedded();
    const std::vector<ReadForm> now = ask_read_forms_json(pack);
    const std::optional<std::vector<ReadForm>> image = ask_read_forms_image(dm_forms_image());
    ASSERT_TRUE(image);
    ASSERT_EQ(image->size(), now.size());
    size_t answered = 0;
    for (size_t i = 0; i < now.size(); ++i) {
        ASSERT_EQ(ask_form_image((*image)[i]), ask_form_image(now[i])) << "form " << i << ": " << now[i].question.value_or("");
        answered += now[i].entry && now[i].entry->outcome == "SOLVED";
    }
    EXPECT_GT(answered, now.size() / 2);
    EXPECT_EQ(ask_forms_image(now), dm_forms_image());
}

const Procedure* pack_procedure(std::string_view key) {
    for (const Procedure& p : dm_model().procedures)
        if (p.key == key) return &p;
    return nullptr;
}

// Every row runs a native procedure of the pack and passes exactly its declared
// inputs in declaration order; only optional inputs have defaults.
TEST(ModelStatic, RunnerTableAgreesWithThePack) {
    for (const ProcedureRow& row : procedure_table()) {
        const Procedure* p = pack_procedure(row.key);
        ASSERT_NE(p, nullptr) << row.key << " is not in the pack";
        EXPECT_TRUE(p->native) << row.key;
        ASSERT_EQ(row.inputs.size(), p->inputs.size()) << row.key;
        size_t i = 0;
        for (const InputSpec& spec : row.inputs) {
            const InputDecl& decl = p->inputs[i++];
            EXPECT_EQ(spec.symbol, decl.symbol) << row.key;
            EXPECT_EQ(spec.fallback == Fallback::Required, decl.required) << row.key << "." << decl.symbol;
        }
    }
}

TEST(ModelStaticDeathTest, BrokenPackStopsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::pair<std::string_view, std::string> cases[] = {
        {"{", "\"EOF while parsing an object at line 1 column 2\""},
        {R"({"relations": []})", "\"no kinds\""},
        // The loader's message as a debug string: its quote and line feed escaped, one line.
        {R"({"kinds": {"a\"b\n": {"dim": ["x"]}}})", R"("bad dimension of a\"b\n")"},
    };
    for (const auto& [broken, quoted] : cases) {
        EXPECT_EXIT((void)dm_model_build(broken), testing::ExitedWithCode(1),
                    testing::StrEq("the bundled model data is valid: " + quoted + "\n"))
            << broken;
    }
}

}  // namespace
}  // namespace wy::dm
