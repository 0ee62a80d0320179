// The ask and search wrappers over a fake matcher that counts its calls; the
// catalog is this binary's fixture (discrete_math: bell_number and binomial
// under "Counting", euler_phi under "Number theory").
#include <gtest/gtest.h>

#include <map>

#include "search/search.hpp"

namespace velmor {
namespace {

using wy::JsonValue;

// Text that does not parse fails the running test but still yields a null value, so the caller
// goes on with something it can look into.
JsonValue parse(const std::string& text) {
    wy::JsonParseResult r = wy::json_parse(text);
    EXPECT_TRUE(r.ok()) << text;
    return r.value.value_or(JsonValue::null());
}

// A matcher that answers with fixed texts and records what it was asked.
struct FakeMatcher {
    // The default reply names no capability, so search_ask ends in a notice unless a test sets
    // another one.
    std::string reply = R"({"outcome":"OUT_OF_SCOPE","capability":null,"inputs":{},"target":null,"message":""})";
    // Kept as text and handed over unparsed, because search_capabilities does the parsing; that is
    // how a test can feed it something that is not JSON.
    std::string ranking = "[]";
    int questions = 0;
    std::vector<std::pair<std::string, size_t>> searches;

    // The three callbacks hold a pointer to this object, not copies of its fields. The fake must
    // therefore outlive the matcher and stay where it is, and a reply or ranking changed later is
    // seen by a matcher taken earlier.
    SearchMatcher matcher() {
        return {[this](std::string_view q) {
                    ++questions;
                    return parse(reply);
                },
                [this](std::string_view q, size_t limit) {
                    // The view is copied into a string, since the record is read after the call,
                    // when the text behind the view may be gone.
                    searches.emplace_back(std::string(q), limit);
                    return ranking;
                },
                [this](std::string_view q, std::string_view key) {
                    read_for.emplace_back(std::string(q), std::string(key));
                    auto it = values.find(std::string(key));
                    // A key without an entry in values reads as no inputs and not complete, so a
                    // test lists just the capabilities for which the question states something.
                    return parse(it == values.end() ? R"({"inputs":{},"complete":false})" : it->second);
                }};
    }
    std::map<std::string, std::string> values;                   // key -> {"inputs", "complete"}
    std::vector<std::pair<std::string, std::string>> read_for;  // (question, key) asked for
};

// Keeps order and repeats, so one comparison checks the ranking, the cut at the limit and the
// dropped entries together.
std::vector<std::string> keys(const std::vector<SearchHit>& hits) {
    std::vector<std::string> out;
    for (const SearchHit& h : hits) out.push_back(h.key);
    return out;
}

// ---- the value split ---------------------------------------------------------

TEST(SearchSplitValue, ALeadingNumberAndItsUnit) {
    // A split needs a sign or none, digits and points with at least one digit, an optional
    // exponent that has digits, then white space and a unit. If a part is missing, the whole
    // trimmed text is the value and the unit is empty. In "1e kg" the number stops after "1" and
    // the next character is "e", not white space, so nothing is split.
    const struct {
        const char* text;
        const char* value;
        const char* unit;
    } cases[] = {
        {"3 kg", "3", "kg"},
        {"+2 m", "+2", "m"},
        {"3\t kg ", "3", "kg"},
        {"-1.5e3  m/s", "-1.5e3", "m/s"},
        {"1E+5 Hz", "1E+5", "Hz"},
        {"5\u00a0kg", "5", "kg"},      // any Unicode white space separates
        {"1.2.3 kg", "1.2.3", "kg"},   // digits and points in any mix
        {"2.5", "2.5", ""},
        {"3kg", "3kg", ""},            // no white space after the number
        {"1e kg", "1e kg", ""},        // the number ends before a bare "e"
        {"kg", "kg", ""},
        {"12", "12", ""},
        {"1.2.3", "1.2.3", ""},
        {"x 3", "x 3", ""},
        {". kg", ". kg", ""},          // no digit
        {"- 3", "- 3", ""},
        {"  ", "", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        auto [value, unit] = search_split_value(c.text);
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(unit, c.unit) << c.text;
    }
}

// ---- search_capabilities -------------------------------------------------------

TEST(SearchCapabilities, RanksByScoreThenModelThenKey) {
    FakeMatcher fake;
    // Ten entries, of which eight survive: the one without a key and the one whose key is the
    // number 5 go, while an empty text is still a key. The score "7" is a text and 1e999 is beyond
    // the range of a float, so both count as unscored.
    fake.ranking = R"([
        {"key":"zeta","name":"Zeta","topic":"T","score":1.5},
        {"key":"beta","name":"Beta","topic":"T","score":1.5},
        {"key":"top","name":"Top","topic":"T","score":9},
        {"key":"nos","name":"No score"},
        {"key":"str","score":"7"},
        {"key":"inf","score":1e999},
        {"name":"keyless","score":100},
        {"key":5,"score":100},
        {"key":"Beta","score":1.5},
        {"key":"","score":-1}
    ])";
    std::vector<SearchHit> hits = search_capabilities("rank order", 60, fake.matcher());
    // Unscored entries get 0 and stay; entries without a text key are dropped;
    // "Beta" < "beta" by bytes.
    EXPECT_EQ(keys(hits), (std::vector<std::string>{"top", "Beta", "beta", "zeta", "inf", "nos", "str", ""}));
    // Index 5 is "nos", listed without a score, and index 7 is the empty key. A negative score is
    // kept as it is and sorts below the zeros of the unscored entries.
    EXPECT_EQ(hits[0].score, 9.0f);
    EXPECT_EQ(hits[5].score, 0.0f);
    EXPECT_EQ(hits[7].score, -1.0f);

    // The limit cuts after the sorting: "top" is third in the matcher's text and "Beta" ninth, yet
    // these two remain. A cut made first would have left "zeta" and "beta".
    EXPECT_EQ(keys(search_capabilities("rank order", 2, fake.matcher())), (std::vector<std::string>{"top", "Beta"}));
    EXPECT_TRUE(search_capabilities("rank order", 0, fake.matcher()).empty());
    // Each changed ranking goes with a new query text. Under the old query and limit the stored
    // answer could come back and the new ranking would not be looked at.
    fake.ranking = "not json";
    EXPECT_TRUE(search_capabilities("rank other", 60, fake.matcher()).empty());
    fake.ranking = R"({"key":"top"})";
    EXPECT_TRUE(search_capabilities("rank object", 60, fake.matcher()).empty());
}

TEST(SearchCapabilities, TheLastQueryIsAnsweredFromTheSlot) {
    FakeMatcher fake;
    fake.ranking = R"([{"key":"a","score":1}])";
    // One matcher serves the whole test. The query texts begin with "slot", so that an answer
    // stored by another test in this binary cannot match them and spoil the counts.
    const SearchMatcher m = fake.matcher();
    EXPECT_EQ(keys(search_capabilities("slot query", 60, m)), std::vector<std::string>{"a"});
    EXPECT_EQ(keys(search_capabilities("slot query", 60, m)), std::vector<std::string>{"a"});
    EXPECT_EQ(keys(search_capabilities(" \t slot query", 60, m)), std::vector<std::string>{"a"});  // leading space: same
    EXPECT_EQ(fake.searches.size(), 1u);

    // White space only: nothing asked, nothing stored, the slot keeps its entry.
    EXPECT_TRUE(search_capabilities(" \u3000 ", 60, m).empty());
    EXPECT_TRUE(search_capabilities("", 60, m).empty());
    // Asking the first query again shows that the blank ones did not push it out: the count of
    // searches stays at 1.
    search_capabilities("slot query", 60, m);
    EXPECT_EQ(fake.searches.size(), 1u);

    // Three calls, three searches: the query text and the limit both belong to what is compared,
    // and there is room for one entry. The last call repeats the very first query, but the two
    // before it have replaced its entry, so the count goes from 1 to 4.
    search_capabilities("slot query ", 60, m);  // trailing space: another query
    search_capabilities("slot query ", 6, m);   // another limit
    search_capabilities("slot query", 60, m);   // the slot now holds the previous call
    ASSERT_EQ(fake.searches.size(), 4u);
    // The trailing space reaches the matcher, so a search query is trimmed at its front alone.
    // search_ask differs and trims its question at both ends.
    EXPECT_EQ(fake.searches[1], (std::pair<std::string, size_t>{"slot query ", 60}));
    EXPECT_EQ(fake.searches[2], (std::pair<std::string, size_t>{"slot query ", 6}));

    // An empty answer is stored like any other.
    fake.ranking = "[]";
    search_capabilities("slot nothing", 60, m);
    // Answered from the slot although the stored list is empty: the two calls add one search, from
    // 4 to 5.
    search_capabilities("slot nothing", 60, m);
    EXPECT_EQ(fake.searches.size(), 5u);
}

TEST(SearchMakeHit, TheCatalogNamesWhatItLists) {
    // For a listed capability the catalog's title and topic win over the matcher's, while the
    // score is passed through.
    SearchHit listed = search_make_hit("discrete_math", "binomial", "Matcher name", 2.0f, "Matcher topic");
    EXPECT_EQ(listed.title, "Binomial coefficient");
    EXPECT_EQ(listed.topic, "Counting");
    EXPECT_EQ(listed.model_name, "Discrete Math");
    EXPECT_EQ(listed.model_id, "discrete_math");
    EXPECT_EQ(listed.score, 2.0f);

    SearchHit unlisted = search_make_hit("discrete_math", "zeta", "", 0.0f, "Matcher topic");
    EXPECT_EQ(unlisted.title, "zeta");  // no name: the key
    EXPECT_EQ(unlisted.topic, "Matcher topic");
    EXPECT_EQ(search_make_hit("discrete_math", "zeta", "Zeta", 0.0f, "").title, "Zeta");

    // The key "binomial" is in the catalog, but under another model, so its title must not be
    // borrowed. The matcher's name is used, and the model's id stands in for its name.
    SearchHit other = search_make_hit("graph_theory", "binomial", "B", 0.0f, "T");  // not a carried model
    EXPECT_EQ(other.title, "B");
    EXPECT_EQ(other.model_name, "graph_theory");
}

// ---- search_ask ----------------------------------------------------------------

TEST(SearchAsk, AnEmptyQuestionAsksNothing) {
    FakeMatcher fake;
    // The no-break space counts as white space here too, so all three texts are empty once trimmed
    // and the matcher is not called at all.
    for (const char* q : {"", "  \t\n", "\u00a0"}) {
        AskOutcome out = search_ask(q, fake.matcher());
        ASSERT_TRUE(std::holds_alternative<AskNotice>(out));
        EXPECT_EQ(std::get<AskNotice>(out).message, "Type a question, e.g. one of the worked examples.");
        EXPECT_TRUE(std::get<AskNotice>(out).closest.empty());
    }
    EXPECT_EQ(fake.questions, 0);
    EXPECT_TRUE(fake.searches.empty());
}

TEST(SearchAsk, AReadingOfOneCapability) {
    FakeMatcher fake;
    // The inputs and the target come from "request"; the "inputs" beside it must not show up in
    // the reading. The values of the request cover each JSON kind, and the ten alternatives mix
    // the named capability, a repeat, a key that is no text and more entries than are shown.
    fake.reply = R"({"capability":"bell_number","name":"Bell","kind":"procedure",
        "request":{"key":"bell_number","inputs":{
            "a":"3 kg","b":5.50,"c":true,"d":null,"e":[1,2,3],"f":["x",null,false],"g":[[1],2],"h":{"k":1},"i":"3kg"},
            "target":"B"},
        "inputs":{"ignored":"1"},
        "alternatives":[{"capability":"bell_number","name":"again"},{"capability":"binomial"},
            {"capability":"binomial","name":"twice"},{"capability":7},{"capability":"a1"},{"capability":"a2"},
            {"capability":"a3"},{"capability":"a4"},{"capability":"a5"},{"capability":"a6"}],
        "outcome":"SOLVED","message":"done","answer":{"outcome":"SOLVED"},"needs":["x",3,"y"],
        "left_aside":["Hi!",4,"","Thanks, Sam"]})";
    // The named capability stands second on purpose: its score must be looked up by key, so 2.5 is
    // right and the 9 of the first entry would be wrong.
    fake.ranking = R"([{"key":"euler_phi","score":9},{"key":"bell_number","score":2.5}])";
    AskOutcome out = search_ask("  how many partitions?  ", fake.matcher());
    ASSERT_TRUE(std::holds_alternative<AskReading>(out));
    const AskReading& r = std::get<AskReading>(out);

    EXPECT_EQ(r.hit.key, "bell_number");
    EXPECT_EQ(r.hit.title, "Bell number");  // the catalog's name
    EXPECT_EQ(r.hit.topic, "Counting");
    EXPECT_EQ(r.hit.score, 2.5f);
    ASSERT_EQ(fake.searches.size(), 1u);
    // The question is trimmed at both ends before it is used as a query, and the score is looked
    // for among 20 ranked entries.
    EXPECT_EQ(fake.searches[0], (std::pair<std::string, size_t>{"how many partitions?", 20}));

    // A flat list is joined with ", ", while a list holding a list, and an object, stay JSON text.
    // A null is empty as a value of its own but is written out inside a list. The rows follow the
    // order of the request, which the reading keeps.
    const struct {
        const char* name;
        const char* value;
        const char* unit;
    } inputs[] = {
        {"a", "3", "kg"}, {"b", "5.50", ""},  // a number keeps its text
        {"c", "true", ""}, {"d", "", ""}, {"e", "1, 2, 3", ""}, {"f", "x, null, false", ""},
        {"g", "[[1],2]", ""}, {"h", R"({"k":1})", ""}, {"i", "3kg", ""},
    };
    // Stops the test when the counts differ, since the loop below indexes both lists with the same
    // i.
    ASSERT_EQ(r.inputs.size(), std::size(inputs));
    for (size_t i = 0; i < std::size(inputs); ++i) {
        EXPECT_EQ(r.inputs[i].name, inputs[i].name);
        EXPECT_EQ(r.inputs[i].value, inputs[i].value) << inputs[i].name;
        EXPECT_EQ(r.inputs[i].unit, inputs[i].unit) << inputs[i].name;
    }
    // The named capability and repeats are left out; at most 6 remain.
    EXPECT_EQ(keys(r.alternatives), (std::vector<std::string>{"binomial", "a1", "a2", "a3", "a4", "a5"}));
    // Of the ten entries, "bell_number", the second "binomial" and the key 7 go, which leaves
    // seven; "a6" is the one cut off. "binomial" came without a name and gets its title from the
    // catalog.
    EXPECT_EQ(r.alternatives[0].title, "Binomial coefficient");
    EXPECT_EQ(r.alternatives[0].score, 0.0f);
    EXPECT_EQ(r.outcome, "SOLVED");
    EXPECT_EQ(r.message, "done");
    EXPECT_EQ(r.needs, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(r.left_aside, (std::vector<std::string>{"Hi!", "Thanks, Sam"}));  // texts only, none empty
    EXPECT_EQ(r.target, "B");
    EXPECT_TRUE(r.answered);
    EXPECT_EQ(fake.questions, 1);
}

// Each other reading offered is read for itself: its page shows what the
// question states for it, not the values read for the named capability.
TEST(SearchAsk, EveryAlternativeIsReadForItself) {
    FakeMatcher fake;
    fake.reply = R"({"capability":"bell_number","name":"Bell","request":{"key":"bell_number","inputs":{"n":9}},
        "alternatives":[{"capability":"binomial"},{"capability":"euler_phi"}],"outcome":"NEEDS_INPUT"})";
    // An entry for "binomial" alone, so that "euler_phi" falls to the fake's empty reading.
    fake.values["binomial"] = R"({"capability":"binomial","inputs":{"n":9,"k":4},"needs":[],"complete":true})";
    AskOutcome out = search_ask(" In how many ways can 4 of 9 be chosen? ", fake.matcher());
    ASSERT_TRUE(std::holds_alternative<AskReading>(out));
    const AskReading& r = std::get<AskReading>(out);
    ASSERT_EQ(r.values_for.size(), 2u);
    EXPECT_EQ(r.values_for[0].key, "binomial");
    ASSERT_EQ(r.values_for[0].inputs.size(), 2u);
    EXPECT_EQ(r.values_for[0].inputs[1].name, "k");
    EXPECT_EQ(r.values_for[0].inputs[1].value, "4");
    EXPECT_TRUE(r.values_for[0].complete);
    // An alternative for which nothing could be read still has its entry, in the order of the
    // alternatives.
    EXPECT_EQ(r.values_for[1].key, "euler_phi");
    EXPECT_TRUE(r.values_for[1].inputs.empty());
    EXPECT_FALSE(r.values_for[1].complete);
    // The whole list is compared, so it also shows that "bell_number", the named capability, is
    // not read a second time this way.
    const std::vector<std::pair<std::string, std::string>> asked = {
        {"In how many ways can 4 of 9 be chosen?", "binomial"}, {"In how many ways can 4 of 9 be chosen?", "euler_phi"}};
    EXPECT_EQ(fake.read_for, asked) << "the trimmed question, once per alternative";
}

TEST(SearchAsk, WhenAReadingCountsAsAnswered) {
    // An answer object is needed, and an outcome of AMBIGUOUS overrides it even when the answer
    // itself says SOLVED.
    const struct {
        const char* tail;
        bool answered;
    } cases[] = {
        {R"("outcome":"SOLVED","answer":{"outcome":"SOLVED"})", true},
        {R"("outcome":"AMBIGUOUS","answer":{"outcome":"SOLVED"})", false},  // answered, but doubted
        {R"("outcome":"SOLVED","answer":null)", false},
        {R"("outcome":"NEEDS_INPUT")", false},
        {R"("answer":{})", true},  // no outcome at all
    };
    for (const auto& c : cases) {
        FakeMatcher fake;
        // The tail is the inside of an object without its braces, so each case changes only what
        // follows the capability.
        fake.reply = std::string(R"({"capability":"binomial",)") + c.tail + "}";
        AskOutcome out = search_ask("q", fake.matcher());
        ASSERT_TRUE(std::holds_alternative<AskReading>(out)) << c.tail;
        EXPECT_EQ(std::get<AskReading>(out).answered, c.answered) << c.tail;
    }
}

// The result the question asks for: the answer's target where the matcher
// answered, else the reading's; none when neither names one.
TEST(SearchAsk, TheAskedResult) {
    // In the second row the reading names no target and the answer's "max_degree" is taken. In the
    // fourth the outcome is AMBIGUOUS, so the reading does not count as answered and "edges"
    // stands against the answer's "vertices".
    const struct {
        const char* tail;
        const char* asked;
    } cases[] = {
        {R"("target":"edges","outcome":"SOLVED","answer":{"outcome":"SOLVED","target":"edges"})", "edges"},
        {R"("target":null,"outcome":"SOLVED","answer":{"outcome":"SOLVED","target":"max_degree"})", "max_degree"},
        {R"("target":"edges","outcome":"NEEDS_INPUT","needs":["edges"])", "edges"},
        {R"("target":"edges","outcome":"AMBIGUOUS","answer":{"target":"vertices"})", "edges"},
        {R"("target":null,"outcome":"NEEDS_INPUT")", nullptr},
    };
    for (const auto& c : cases) {
        FakeMatcher fake;
        fake.reply = std::string(R"({"capability":"graph_degrees",)") + c.tail + "}";
        // std::get throws if a notice came back, which fails the test; the reading is moved out of
        // the temporary outcome, so it may be used afterwards.
        const AskReading r = std::get<AskReading>(search_ask("q", fake.matcher()));
        EXPECT_EQ(r.asked, c.asked ? std::optional<std::string>(c.asked) : std::nullopt) << c.tail;
    }
}

TEST(SearchAsk, InputsOfTheReplyWhenTheRequestHasNone) {
    FakeMatcher fake;
    // The request's "inputs" is a list, not an object, so the reply's own are used. The white
    // space around "12" is trimmed, and what is left has no unit to split off.
    fake.reply = R"({"capability":"zeta","request":{"inputs":[1]},"inputs":{"n":" 12 "}})";
    AskOutcome out = search_ask("q", fake.matcher());
    const AskReading& r = std::get<AskReading>(out);
    ASSERT_EQ(r.inputs.size(), 1u);
    EXPECT_EQ(r.inputs[0].value, "12");
    EXPECT_FALSE(r.target);
    EXPECT_EQ(r.hit.title, "zeta");  // neither in the catalog nor named by the reply
    EXPECT_EQ(r.hit.score, 0.0f);    // the ranking ("[]") does not list it
    EXPECT_TRUE(r.outcome.empty());

    // Now both places hold an object, and the empty one in the request wins over the reply's "n".
    fake.reply = R"({"capability":"zeta","request":{"inputs":{}},"inputs":{"n":"1"}})";
    EXPECT_TRUE(std::get<AskReading>(search_ask("q", fake.matcher())).inputs.empty());  // an empty object counts
}

TEST(SearchAsk, ANoticeKeepsItsAlternatives) {
    FakeMatcher fake;
    fake.reply = R"({"outcome":"AMBIGUOUS","capability":null,"message":"Which one?","alternatives":[
        {"capability":"a","name":"A"},{"capability":"a","name":"A"},{"capability":"b"},{"capability":"c"},
        {"capability":"d"},{"capability":"e"},{"capability":"f"},{"capability":"g"}]})";
    AskOutcome out = search_ask("which", fake.matcher());
    ASSERT_TRUE(std::holds_alternative<AskNotice>(out));
    const AskNotice& n = std::get<AskNotice>(out);
    EXPECT_EQ(n.message, "Which one?");
    // Eight alternatives are cut to the first six, and the repeated "a" takes up one of them; a
    // reading would have dropped it.
    EXPECT_EQ(keys(n.closest), (std::vector<std::string>{"a", "a", "b", "c", "d", "e"}));  // repeats stay
    // A notice that has alternatives of its own does not ask for a ranking.
    EXPECT_TRUE(fake.searches.empty());
}

// The reader's refusal of the whole question says what to change; a documented
// refusal read from a form ("reading") is no such refusal.
TEST(SearchAsk, ANoticeShowsTheReadersRefusalOfTheWholeQuestion) {
    const std::string kDefault =
        "No model reads this question. Try other words, use a worked example's wording, or search on the left.";
    // Both replies carry the same outcome and a message; the "reading" field alone makes the
    // second message give way to the default text.
    const std::pair<const char*, std::string> replies[] = {
        {R"({"outcome":"INVALID_INPUT","capability":null,"inputs":{},"target":null,"message":"Too intricate."})",
         "Too intricate."},
        {R"({"outcome":"INVALID_INPUT","capability":null,"message":"Not answered.","reading":"form"})", kDefault},
    };
    for (const auto& [reply, message] : replies) {
        FakeMatcher fake;
        fake.reply = reply;
        AskOutcome out = search_ask(std::string("refused ") + reply, fake.matcher());
        ASSERT_TRUE(std::holds_alternative<AskNotice>(out)) << reply;
        EXPECT_EQ(std::get<AskNotice>(out).message, message) << reply;
    }
}

TEST(SearchAsk, ANoticeWithoutAlternativesSuggestsTheSearchRanking) {
    const std::string kDefault =
        "No model reads this question. Try other words, use a worked example's wording, or search on the left.";
    const char* replies[] = {
        R"({"outcome":"OUT_OF_SCOPE","capability":null,"message":"not mine"})",  // only AMBIGUOUS messages are shown
        R"({"outcome":"AMBIGUOUS","capability":null,"message":""})",
        R"({"outcome":"AMBIGUOUS","capability":null,"message":5,"alternatives":[]})",
        "not an object",
    };
    for (const char* reply : replies) {
        FakeMatcher fake;
        // The last entry is not JSON, and parse would fail the test on it, so the matcher answers
        // with a JSON null instead: a reply that is no object at all.
        fake.reply = reply[0] == '{' ? reply : "null";
        fake.ranking = R"([{"key":"k1","score":8},{"key":"k2","score":7},{"key":"k3","score":6},
            {"key":"k4","score":5},{"key":"k5","score":4},{"key":"k6","score":3},{"key":"k7","score":2}])";
        // The reply is made part of the question because the test below expects exactly one search
        // for each new fake, which a stored answer would prevent.
        const std::string question = std::string("no reading ") + reply;  // a fresh query for the slot
        AskOutcome out = search_ask(question, fake.matcher());
        ASSERT_TRUE(std::holds_alternative<AskNotice>(out)) << reply;
        const AskNotice& n = std::get<AskNotice>(out);
        EXPECT_EQ(n.message, kDefault) << reply;
        EXPECT_EQ(keys(n.closest), (std::vector<std::string>{"k1", "k2", "k3", "k4", "k5", "k6"})) << reply;
        ASSERT_EQ(fake.searches.size(), 1u);
        // The limit of 6 is passed to the matcher, but the fake ignores it and returns all seven,
        // so the missing "k7" shows that the wrapper cuts the list as well.
        EXPECT_EQ(fake.searches[0].second, 6u);
    }
}

TEST(SearchAsk, AQuestionOutsideTheModelHasNoClosestCapability) {
    FakeMatcher fake;
    // Unlike the OUT_OF_SCOPE reply of the test above, this one carries "inputs", "target" and an
    // empty "alternatives" list. The message is still not shown, and no ranking takes the place of
    // the empty list.
    fake.reply = R"({"outcome":"OUT_OF_SCOPE","capability":null,"inputs":{},"target":null,"message":"m","alternatives":[]})";
    fake.ranking = R"([{"key":"k1","score":8}])";
    AskOutcome out = search_ask("What is its kinetic energy?", fake.matcher());
    ASSERT_TRUE(std::holds_alternative<AskNotice>(out));
    const AskNotice& n = std::get<AskNotice>(out);
    EXPECT_EQ(n.message, "No model reads this question. Try other words, use a worked example's wording, or search on the left.");
    EXPECT_TRUE(n.closest.empty());
    // The ranking offers "k1", so an empty list alone could hide a search that was made and thrown
    // away; this shows that none was made.
    EXPECT_TRUE(fake.searches.empty());
    // The carried model judges another model's question so.
    out = search_ask("A 3 kg object moves at 4 m/s. What is its kinetic energy?");
    ASSERT_TRUE(std::holds_alternative<AskNotice>(out));
    EXPECT_TRUE(std::get<AskNotice>(out).closest.empty());
}

// The real matcher of the carried model, through the default wrappers.
TEST(SearchAsk, TheCarriedMatcherReadsAQuestion) {
    AskOutcome out = search_ask("What is Euler's totient of 36?");
    ASSERT_TRUE(std::holds_alternative<AskReading>(out));
    const AskReading& r = std::get<AskReading>(out);
    EXPECT_EQ(r.hit.key, "euler_phi");
    EXPECT_EQ(r.hit.title, "Euler's totient");  // the catalog's name
    // Only the sign is checked, as the real matcher's exact score is not fixed by this test. A
    // score above zero means that the ranking lists the capability too, since an unlisted one gets
    // 0.
    EXPECT_GT(r.hit.score, 0.0f);
    ASSERT_EQ(r.inputs.size(), 1u);
    EXPECT_EQ(r.inputs[0].name, "n");
    EXPECT_EQ(r.inputs[0].value, "36");
    EXPECT_EQ(r.outcome, "SOLVED");
    EXPECT_TRUE(r.answered);
    EXPECT_FALSE(search_capabilities("totient", 60).empty());
}

}  // namespace
}  // namespace velmor
