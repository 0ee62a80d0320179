// The asked phrase and the routines shared by the question readers.
#include <gtest/gtest.h>

#include "ask/asked_phrase.hpp"
#include "ask/reader_routines.hpp"

namespace wy {
namespace {

// Checks the helpers that question readers share: finding the asked span and its head noun,
// splitting and finding phrases, weighing the words around a number, scoring them against a word
// set, and pairing rows with columns by score. Results are flattened to short strings so that a
// table row can state a whole expectation. The tests are independent of each other, and many
// inputs sit right at a limit, such as a ninth head word or a fourth word after a number.
std::string routines_join(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
    return out;
}

struct AskedCase {
    const char* question;
    const char* span_from;  // raw text of the span's first token
    const char* span_to;    // raw text of the token that ends it, "" for the end of the question
    const char* head;
    const char* of_words;
};

TEST(AskedPhrase, Table) {
    const AskedCase cases[] = {
        {"A graph has 5 vertices. How many edges does it have?", "How", "?", "edges", ""},
        {"What is the total number of spanning trees of K5?", "What", "?", "number", "spanning trees k5"},
        {"Compute the gcd of 12 and 18.", "Compute", ".", "gcd", ""},
        {"Number of divisors of 360", "Number", "", "number", "divisors"},
        {"Is 97 prime?", "Is", "?", "", ""},
        {"Find the gcd. Then compute the lcm.", "compute", ".", "lcm", ""},
    };
    for (const AskedCase& c : cases) {
        QuestionTokens t = ask_tokenize(c.question);
        auto [start, end] = ask_asked_span(t);
        EXPECT_EQ(t[start].raw, c.span_from) << c.question;
        // The end is one past the span and may equal the token count, as in "Number of divisors of
        // 360", so it is compared before it is used as an index.
        EXPECT_EQ(end == t.size() ? std::string() : t[end].raw, c.span_to) << c.question;
        EXPECT_EQ(routines_join(ask_asked_head_words(t)), c.head) << c.question;
        // The span may begin with a verb such as one in QUESTION_VERBS, but the phrase is read
        // from the word after it.
        size_t s = ask_in_list(QUESTION_VERBS, t[start].text) ? start + 1 : start;
        // A question without a head, such as "Is 97 prime?", has no phrase whose "of" words could
        // be compared.
        if (*c.head) {
            EXPECT_EQ(routines_join(ask_asked_phrase(t, s, end).of_words), c.of_words) << c.question;
        }
    }
    // The second "Find ... Then compute" span really ends at the second full stop.
    QuestionTokens t = ask_tokenize("Find the gcd. Then compute the lcm.");
    // The table compares raw text, and both sentences end in the same "."; only the index tells
    // the two apart.
    EXPECT_EQ(ask_asked_span(t).second, t.size() - 1);
}

TEST(AskedPhrase, MeaningTextsAndLimits) {
    QuestionTokens meaning = ask_tokenize("number of spanning trees");
    AskedPhrase p = ask_asked_phrase(meaning, 0, meaning.size());
    EXPECT_EQ(routines_join(p.head), "number");
    EXPECT_EQ(routines_join(p.of_words), "spanning trees");
    QuestionTokens many = ask_tokenize("w1 w2 w3 w4 w5 w6 w7 w8 w9 of o1 o2 o3 o4 o5 o6 o7");
    p = ask_asked_phrase(many, 0, 100);  // the end is clamped to the token count
    EXPECT_EQ(routines_join(p.head), "w1 w2 w3 w4 w5 w6 w7 w8");
    EXPECT_TRUE(p.of_words.empty());  // the ninth word is where the head stopped, not "of"
    QuestionTokens eight = ask_tokenize("w1 w2 w3 w4 w5 w6 w7 w8 of o1 o2 o3 o4 o5 o6 o7");
    // Eight head words still leave the "of" to be read, and the words after it stop at six, so o7
    // is left out.
    EXPECT_EQ(routines_join(ask_asked_phrase(eight, 0, eight.size()).of_words), "o1 o2 o3 o4 o5 o6");
    EXPECT_TRUE(ask_asked_head_words({}).empty());
}

TEST(PhraseWords, Table) {
    EXPECT_EQ(routines_join(ask_phrase_words("Kinetic_energy")), "kinetic energy");
    EXPECT_EQ(routines_join(ask_phrase_words("it's")), "its");
    EXPECT_TRUE(ask_phrase_words("").empty());
    std::vector<std::string> q = {"a", "b", "c"};
    EXPECT_TRUE(ask_phrase_found({"b", "c"}, q));
    // Both words occur in the question, but a phrase must be found as an unbroken run.
    EXPECT_FALSE(ask_phrase_found({"a", "c"}, q));
    EXPECT_FALSE(ask_phrase_found({}, q));
}

// Cuts each weight to three characters, so 1.5 prints as "1.5". Digits beyond the first decimal
// are dropped, not rounded.
std::string show(const std::vector<ContextWord>& words) {
    std::string out;
    for (const ContextWord& w : words) out += (out.empty() ? "" : " ") + w.word + "/" + std::to_string(w.weight).substr(0, 3);
    return out;
}

TEST(ContextWords, Passes) {
    QuestionTokens t = ask_tokenize("5 apples");
    EXPECT_EQ(show(ask_context_words(t, 0, 0)), "apple/1.5");  // no backward pass at 0
    t = ask_tokenize("mass, 5 kg");
    EXPECT_EQ(show(ask_context_words(t, 2, 0)), "kg/1.5");  // the comma stops the backward pass
    t = ask_tokenize("a mass and 5");
    // The backward pass does not get past "and", so "mass" is not credited to the 5.
    EXPECT_EQ(show(ask_context_words(t, 3, 0)), "");
    t = ask_tokenize("the air-track 3");
    // The hyphenated word is one token; its pieces are listed separately, each with the full
    // weight of that place.
    EXPECT_EQ(show(ask_context_words(t, 2, 0)), "air/1.0 track/1.0");
    t = ask_tokenize("w1 w2 w3 w4 w5 w6 w7 9 f1 f2 f3 f4");
    // Backward, the two nearest words weigh 1.0 and the next four 0.8, so w1 is out of reach.
    // Forward, the first word weighs 1.5 and two more 0.5, so f4 is out of reach.
    EXPECT_EQ(show(ask_context_words(t, 7, 0)), "w7/1.0 w6/1.0 w5/0.8 w4/0.8 w3/0.8 w2/0.8 f1/1.5 f2/0.5 f3/0.5");
    t = ask_tokenize("speed 4 m/s of the car");  // the unit takes three tokens after the number
    // After the unit, "of" and "the" use up the first two forward places, which leaves "car" the
    // third place and its 0.5.
    EXPECT_EQ(show(ask_context_words(t, 1, 3)), "speed/1.0 car/0.5");
    t = ask_tokenize("is the 3");  // stop-word pieces are dropped but the words count
    EXPECT_EQ(show(ask_context_words(t, 2, 0)), "");
}

TEST(ContextScore, Factors) {
    std::vector<ContextWord> words = {{"mass", 1.5f}, {"mass", 0.5f}, {"rare", 1.0f}, {"common", 1.0f}, {"other", 1.0f}};
    WordSet set = {"mass", "rare", "common"};
    WordWeights weights = {{"mass", 2.0f}, {"common", 0.2f}};
    // mass once at 1.5 x 2.0; rare has no weight (factor 1); common's 0.2 is raised to 0.5
    EXPECT_FLOAT_EQ(ask_context_score(words, set, weights), 3.0f + 1.0f + 0.5f);
    // Without weights each factor is 1, and "mass" still counts once, at the higher of its two
    // context weights.
    EXPECT_FLOAT_EQ(ask_context_score(words, set, {}), 1.5f + 1.0f + 1.0f);
    EXPECT_EQ(ask_context_score(words, {}, weights), 0.0f);
}

std::string show(const Assignment& a) {
    std::string out = "pairs";
    for (auto [r, c] : a.pairs) out += " " + std::to_string(r) + "-" + std::to_string(c);
    out += "; rows";
    for (size_t r : a.rows_left) out += " " + std::to_string(r);
    out += "; cols";
    for (size_t c : a.columns_left) out += " " + std::to_string(c);
    return out;
}

// The margin is a ratio, not a difference: 3 against 2 passes because 2 x 1.25 = 2.5, while 3
// against 2.5 fails because 3.125 would be needed. In the fourth row the 1 stays unpaired beside
// the 4, even though column 0 is already taken. Cells of zero or NaN pair with nothing.
TEST(Assign, MarginTable) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::pair<ScoreMatrix, const char*> cases[] = {
        {{{3, 2}}, "pairs 0-0; rows; cols 1"},
        {{{3, 2.5f}}, "pairs; rows 0; cols 0 1"},
        {{{2, 2}}, "pairs; rows 0; cols 0 1"},
        {{{5, 0}, {4, 1}}, "pairs 0-0; rows 1; cols 1"},
        {{{0, 0}, {0, 0}}, "pairs; rows 0 1; cols 0 1"},
        {{{nan, 0}, {0, nan}}, "pairs; rows 0 1; cols 0 1"},
        {{{1, 0}, {0, 2}}, "pairs 1-1 0-0; rows; cols"},  // the largest cell pairs first
        {{}, "pairs; rows; cols"},
    };
    for (const auto& [m, expected] : cases) EXPECT_EQ(show(ask_assign(m, 1.25f)), expected);
    // With a ratio of 1 the lead of 3 over 2.5 is enough.
    EXPECT_EQ(show(ask_assign({{3, 2.5f}}, 1.0f)), "pairs 0-0; rows; cols 1");
}

TEST(WordSets, CommonCount) {
    WordSet a = ask_word_set({"x", "y", "y"});
    EXPECT_EQ(a.size(), 2u);
    EXPECT_EQ(ask_common_count(a, {"y", "z"}), 1u);
    EXPECT_EQ(ask_common_count({}, a), 0u);
    // Pins the size of the list, so adding or removing a word means changing this number as well.
    EXPECT_EQ(DATA_SET_WORDS.size(), 26u);
}

}  // namespace
}  // namespace wy
