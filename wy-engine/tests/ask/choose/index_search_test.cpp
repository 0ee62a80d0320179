// The ask index, capability scoring and the search box's ranking.
#include <gtest/gtest.h>

#include <cmath>

#include "ask/choose/search.hpp"
#include "num/number_text.hpp"
#include "../ask_fixture.hpp"

namespace wy {
namespace {

using ask_fixture::pack;

// The returned reference points into index, so the caller has to keep the index's shared_ptr alive
// while using it. An unknown key throws, which fails the test at the lookup.
const AskCapability& capability(const AskIndex& index, std::string_view key) {
    for (const AskCapability& c : index.capabilities)
        if (c.key == key) return c;
    throw std::runtime_error("no capability");
}

TEST(AskIndex, FieldsWeightsAndVocabulary) {
    std::shared_ptr<const AskIndex> index = ask_index(pack());
    const AskCapability& affine = capability(*index, "affine_cipher");
    // ASSERT rather than EXPECT, because the lines below read fields 1 and 6 and must not run on a
    // shorter list.
    ASSERT_EQ(affine.word_fields.size(), 7u);
    EXPECT_FLOAT_EQ(affine.word_fields[1].weight, 3.5f);
    EXPECT_EQ(affine.word_fields[1].words, (WordSet{"affine", "cipher"}));  // the key with "_" as a blank
    EXPECT_EQ(affine.word_fields[6].weight, 0.7f);
    EXPECT_EQ(affine.topic, "cryptography");
    // The pack gives percent_of an empty topic, and the index replaces it with "other".
    EXPECT_EQ(capability(*index, "percent_of").topic, "other");
    EXPECT_EQ(affine.kind, "procedure");
    // affine_cipher has no templates or questions in the pack; its method text closes the snippet
    // lines.
    EXPECT_EQ(affine.snippet_lines.back(), "multiply and shift each letter");

    // A word's weight is ln(n / holders + 1), so rarer words weigh more. With nine capabilities,
    // "affine" gets ln(10), about 2.30, and "cipher" gets ln(5.5), about 1.70.
    const float n = static_cast<float>(index->capabilities.size());
    EXPECT_FLOAT_EQ(index->word_weights.at("affine"), std::log(n / 1.0f + 1.0f));  // one capability
    EXPECT_FLOAT_EQ(index->word_weights.at("cipher"), std::log(n / 2.0f + 1.0f));  // two
    EXPECT_EQ(index->word_weights.count("the"), 0u);                              // stop words never enter
    EXPECT_TRUE(std::is_sorted(index->vocabulary.begin(), index->vocabulary.end()));
    EXPECT_EQ(index->vocabulary.size(), index->word_weights.size());
    // The pack lists "Shift the word apple." twice with different keys, so equal sizes also show
    // that repeated questions are not merged.
    EXPECT_EQ(index->forms.size(), pack().forms.size());
    EXPECT_TRUE(index->input_names.count("mode"));
}

TEST(AskIndex, InputSignatures) {
    std::shared_ptr<const AskIndex> index = ask_index(pack());
    // A signature holds type and kind pairs without the input names, which is why a and b, a and
    // p, and n and k all fall under the same entry.
    InputSignature two_integers = {{"integer", "number"}, {"integer", "number"}};
    EXPECT_EQ(index->input_signatures.at(two_integers),
              (std::vector<std::string>{"gcd_lcm", "legendre_symbol", "binomial"}));  // pack order
    // Since weights is optional, data_mean is filed twice: once with all its inputs, marked by the
    // extra {"*", "all"} pair, and once with the required ones alone.
    InputSignature mean_full = {{"vector", "number"}, {"vector", "number"}, {"*", "all"}};
    EXPECT_EQ(index->input_signatures.at(mean_full), (std::vector<std::string>{"data_mean"}));
    InputSignature mean_required = {{"vector", "number"}};
    EXPECT_EQ(index->input_signatures.at(mean_required), (std::vector<std::string>{"data_mean"}));
}

TEST(AskIndex, CacheReturnsTheSameIndexAndDropsTheOldest) {
    std::shared_ptr<const AskIndex> first = ask_index(pack());
    EXPECT_EQ(ask_index(pack()).get(), first.get());
    // Held through unique_ptr so that each pack keeps its own address while the vector grows.
    std::vector<std::unique_ptr<ModelPack>> others;
    // These packs fill the cache to its limit by themselves, so the entry made before them has to
    // go.
    for (size_t i = 0; i < ASK_INDEX_CACHE_LIMIT; ++i) {
        others.push_back(std::make_unique<ModelPack>());
        others.back()->model = "other";
        ask_index(*others.back());
    }
    // first still owns the old index, so a rebuilt one cannot land at the same address and make
    // this comparison fail by chance. The same holds for before, further down.
    EXPECT_NE(ask_index(pack()).get(), first.get());  // evicted, so built again
    // A changed pack at the same address is a different fingerprint.
    ModelPack changed = ask_fixture::load(ask_fixture::kPackText);
    std::shared_ptr<const AskIndex> before = ask_index(changed);
    changed.procedures.pop_back();
    EXPECT_NE(ask_index(changed).get(), before.get());
}

// Builds one match list per word, each with a single match of full quality 1.0, so scoring can be
// tested without the step that matches typed words to the vocabulary.
std::vector<MatchList> exact(std::initializer_list<const char*> words) {
    std::vector<MatchList> lists;
    for (const char* w : words) lists.push_back({WordMatch{w, 1.0f}});
    return lists;
}

std::string ranked(const AskIndex& index, const std::vector<ScoredCapability>& scored) {
    std::string out;
    for (const ScoredCapability& s : scored) out += (out.empty() ? "" : " ") + index.capabilities[s.capability].key;
    return out;
}

TEST(Scoring, BaseScoreNameBonusAndTies) {
    std::shared_ptr<const AskIndex> index = ask_index(pack());
    EXPECT_TRUE(ask_score_capabilities(*index, {}).empty());
    // Words that matched nothing behave like no words at all.
    EXPECT_TRUE(ask_score_capabilities(*index, {{}, {}}).empty());
    std::vector<ScoredCapability> s = ask_score_capabilities(*index, exact({"cipher"}));
    // "affine" and "caesar" each occur in one capability, so both names have the same total weight
    // and the scores tie. Key order then puts affine first, although caesar comes first in the
    // pack.
    EXPECT_EQ(ranked(*index, s), "affine_cipher caesar_cipher");  // equal scores: key order
    EXPECT_EQ(s[0].score, s[1].score);
    const float w = index->word_weights.at("cipher");
    // Best field: the name (4.0); name bonus 4 x w / (w(affine) + w(cipher)).
    EXPECT_FLOAT_EQ(s[0].score, 4.0f * 1.0f * w + 4.0f * w / index->name_words[s[0].capability].total);

    std::vector<ScoredCapability> twice = ask_score_capabilities(*index, exact({"cipher", "cipher"}));
    EXPECT_GT(twice[0].score, s[0].score);  // a word written twice counts twice

    std::vector<ScoredCapability> prefix = ask_score_capabilities(*index, {{WordMatch{"cipher", 0.7f}}});
    EXPECT_FLOAT_EQ(prefix[0].score, 4.0f * 0.7f * w);  // no name bonus below 1.0
    EXPECT_TRUE(ask_score_capabilities(*index, exact({"unknownword"})).empty());
}

std::string keys(const JsonValue& v) {
    std::string out;
    for (const auto& [k, value] : v.members()) out += (out.empty() ? "" : ",") + k;
    return out;
}

TEST(Search, RankEntries) {
    EXPECT_EQ(ask_search(pack(), "", 60), "[]");
    EXPECT_EQ(ask_search(pack(), "   ", 60), "[]");
    EXPECT_EQ(ask_search(pack(), "12 [3] ?", 60), "[]");  // no word tokens
    EXPECT_EQ(ask_search(pack(), "the of ", 60), "[]");   // stop words, nothing being typed
    EXPECT_EQ(ask_search(pack(), "the in ", 60), "[]");
    EXPECT_NE(ask_search(pack(), "the in", 60), "[]");    // "in" still being typed: a prefix of "integer"
    JsonValue r = *json_parse(ask_search(pack(), "Affine cipher", 1)).value;
    // Stops the test before items()[0] is read from an empty list.
    ASSERT_EQ(r.items().size(), 1u);
    const JsonValue& e = r.items()[0];
    EXPECT_EQ(keys(e), "key,name,kind,topic,score,snippet");
    EXPECT_EQ(e.find("key")->as_string(), "affine_cipher");
    EXPECT_EQ(e.find("topic")->as_string(), "cryptography");
    EXPECT_EQ(e.find("snippet")->as_string(), "multiply and shift each letter");
    // The key is found although the query has a capital letter and a blank where the key has an
    // underscore.
    EXPECT_GT(std::stod(e.find("score")->number_text()), 10.0);  // the key bonus
    EXPECT_NE(ask_search(pack(), "ci", 60), "[]");    // two letters being typed: a prefix
    EXPECT_EQ(ask_search(pack(), "ci ", 60), "[]");   // finished: exact only
    EXPECT_EQ(json_parse(ask_search(pack(), "cipher", 60)).value->items().size(), 2u);
    EXPECT_EQ(json_parse(ask_search(pack(), "cipher", 100)).value->items().size(), 2u);  // a larger limit returns all
}

TEST(Search, BonusesAndSnippets) {
    // "caesar cipher" typed as the key: the key bonus of 10 beats the name bonus.
    std::string r = ask_search(pack(), "caesar cipher ", 2);
    // Position 1 is just after the opening bracket, so the entry is the first in the list.
    EXPECT_EQ(r.find(R"({"key":"caesar_cipher")"), 1u);
    std::string snippet = R"("snippet":"{text} becomes {result}")";  // the first line holding a matched word
    EXPECT_NE(ask_search(pack(), "becomes", 1).find(snippet), std::string::npos);
    EXPECT_EQ(ask_cut_snippet(std::string(160, 'x')), std::string(160, 'x'));
    // A text of 160 characters passes unchanged, while 179 are cut to 160 plus the ellipsis.
    EXPECT_EQ(ask_cut_snippet(std::string(179, 'x')), std::string(160, 'x') + "\u2026");
    std::string accented;
    for (int i = 0; i < 170; ++i) accented += "é";
    // Each "é" takes two bytes in UTF-8, so the 170 characters are 340 bytes. The expected 161 is
    // 160 kept characters plus the ellipsis.
    EXPECT_EQ(ask_char_count(ask_cut_snippet(accented)), 161u);  // characters, not bytes
}

TEST(Search, ScoreTexts) {
    EXPECT_EQ(num_float_repr(ask_rank_score(12.3456f)), "12.346");
    EXPECT_EQ(num_float_repr(ask_rank_score(3.0f)), "3.0");
    EXPECT_EQ(num_float_repr(ask_rank_score(0.0004f)), "0.0");
    // As a double, 0.7f is about 0.69999999; rounding to three decimals has to come before the
    // text is made, or those digits would show.
    EXPECT_EQ(num_float_repr(ask_rank_score(0.7f)), "0.7");
}

}  // namespace
}  // namespace wy
