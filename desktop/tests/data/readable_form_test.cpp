// Which text output writes out another output: the one whose meaning begins by
// naming it, in a hand-made pack and in the carried model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/readable_form.hpp"
#include "model/dm_model.hpp"
#include "pack/model_pack.hpp"

namespace velmor {
namespace {

TEST(ReadableForm, ATextOutputWritesOutTheOutputItsMeaningNames) {
    wy::ModelPack pack;
    wy::Procedure p;
    p.key = "factor";
    p.outputs = {
        {"prime_factors", "list", "pairs [p, e]", std::nullopt},
        {"count", "number", "how many", std::nullopt},
        {"sum", "number", "their sum", std::nullopt},
        {"summary", "text", "the sums written out", std::nullopt},      // "sums" is not `sum`
        {"written", "text", "The prime factors, as 2^3 × 5", std::nullopt},
        {"label", "text", "the count", std::nullopt},
    };
    pack.procedures.push_back(p);
    const struct {
        const char* key;
        const char* symbol;
        std::optional<std::string> readable;
    } cases[] = {
        {"factor", "prime_factors", "written"},  // the symbol's words, "_" read as a space, capitals aside
        {"factor", "count", "label"},            // the whole meaning names it
        {"factor", "sum", std::nullopt},
        {"factor", "written", std::nullopt},  // a text is readable already
        {"factor", "absent", std::nullopt},
        {"nothing", "prime_factors", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(data_readable_form(pack, c.key, c.symbol), c.readable) << c.key << " " << c.symbol;
}

// In the carried model only the prime factorization is written out beside
// another output; its other texts (a cipher's result, a minimal formula, a bit
// pattern, a classification) are results of their own.
TEST(ReadableForm, TheCarriedModelWritesOutThePrimeFactorization) {
    wy::dm::dm_model_force();
    std::vector<std::string> written;
    for (const wy::Procedure& p : wy::dm::dm_model().procedures)
        for (const wy::OutputDecl& out : p.outputs)
            if (std::optional<std::string> readable = data_readable_form(p.key, out.symbol))
                written.push_back(p.key + "." + out.symbol + " -> " + *readable);
    EXPECT_EQ(written, std::vector<std::string>{"prime_factorization.factorization -> text"});
}

}  // namespace
}  // namespace velmor
