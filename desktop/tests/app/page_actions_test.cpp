// Opening pages and reading questions: what the App holds afterwards.
#include <gtest/gtest.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>

#include "app/ask_job.hpp"
#include "app/page_actions.hpp"
#include "app_fixture.hpp"
#include "compute/compute_job.hpp"

namespace velmor {
namespace {

using testing_app::TestApp;

// One capability has a name and a topic in the catalog and the other has neither, so both
// fallbacks of the page's heading are covered: the key "twos_complement" turns into "twos
// complement" and the topic stays empty.
TEST(PageActions, OpeningACapabilityBuildsItsPage) {
    const struct {
        const char* key;
        const char* title;  // the descriptor's name, else the key with spaces
        const char* topic;  // the catalog topic that lists it, else none
    } cases[] = {
        {"euler_phi", "Euler's totient", "Number theory"},
        {"twos_complement", "twos complement", ""},
    };
    for (const auto& c : cases) {
        TestApp t;
        app_open_capability(t.app, "discrete_math", c.key, false);
        const CapabilityPage* page = app_capability_page(t.app);
        ASSERT_NE(page, nullptr) << c.key;
        EXPECT_EQ(page->title, c.title);
        EXPECT_EQ(page->topic, c.topic);
        EXPECT_FALSE(page->form.rows.empty()) << "prefilled from the worked example";
        EXPECT_FALSE(page->computing);
        // The number moves even though this opening computes nothing. Results are matched to the
        // page by it, so an opening that left it alone could receive the answer meant for the page
        // before.
        EXPECT_EQ(t.app.request_seq, 1u) << "every opening moves the sequence on";
        EXPECT_TRUE(t.app.scroll_to_top);
        EXPECT_EQ(t.app.reveal, (ModelCapability{"discrete_math", c.key}));
    }
    TestApp t;
    // Both calls ask for a computation as well, and both are refused as a whole: no page, no row
    // to reveal in the tree. Keys are compared with their case, so "Euler_Phi" is unknown.
    app_open_capability(t.app, "linear_algebra", "euler_phi", true);
    app_open_capability(t.app, "discrete_math", "Euler_Phi", true);
    EXPECT_TRUE(std::holds_alternative<PageHome>(t.app.page)) << "another model or an unknown key changes nothing";
    EXPECT_FALSE(t.app.reveal.has_value());
}

// A reader that answers each question only when the test lets it.
struct GatedReader {
    // Guards open_questions, which the test's thread fills while reading threads look into it.
    std::mutex lock;
    std::condition_variable opened;
    // A question stays in the set once let through, so it does not matter whether let() comes
    // before or after the reader starts to wait for it.
    std::set<std::string> open_questions;

    // The returned function keeps a pointer to this gate, so the gate must outlive every read. The
    // tests declare it before the TestApp and let each submitted question through before they end;
    // a question never let through would leave its thread waiting.
    std::function<AskOutcome(std::string_view)> reader() {
        return [this](std::string_view q) -> AskOutcome {
            std::unique_lock<std::mutex> guard(lock);
            // The condition is tested before the first wait and after each wake-up, so neither an
            // early let() nor a wake-up meant for another question gives a wrong answer.
            opened.wait(guard, [&] { return open_questions.count(std::string(q)) > 0; });
            return AskNotice{"answer to " + std::string(q), {}};
        };
    }
    void let(const std::string& q) {
        {
            // The lock is held for the insertion only; it is free again when the readers are
            // woken, as each of them needs it to look at the set.
            std::lock_guard<std::mutex> guard(lock);
            open_questions.insert(q);
        }
        // Several readers may wait for different questions. Waking just one could pick a reader
        // whose question is still closed and leave the right one asleep.
        opened.notify_all();
    }
};

TEST(PageActions, AQuestionIsReadOffTheInterfaceThreadAndALaterOneWins) {
    GatedReader gate;
    TestApp t;
    t.app.read_question = gate.reader();
    t.app.ask_text = "first";
    app_submit_ask(t.app);  // returns while the question is being read
    ASSERT_NE(t.app.pending_ask, nullptr);
    // With the answer still out, taking it returns at once and changes nothing, so it can be
    // called at any time without holding up the interface.
    app_take_ask_answer(t.app);
    EXPECT_FALSE(t.app.ask_notice.has_value());

    t.app.ask_text = "second";
    // The second submission takes the place of the first in pending_ask although the first is
    // still being read. From here on the first reader has nobody to answer to.
    app_submit_ask(t.app);
    gate.let("second");
    ASSERT_TRUE(t.wait_for_repaints(1));
    app_take_ask_answer(t.app);
    ASSERT_TRUE(t.app.ask_notice.has_value());
    EXPECT_EQ(t.app.ask_notice->message, "answer to second");
    EXPECT_EQ(t.app.pending_ask, nullptr);

    gate.let("first");  // answered late: nobody takes it
    // The outdated reader asks for a repaint too. Waiting for the second request makes sure the
    // late answer has been given before the notice is checked; without the wait the check could
    // pass simply by being early.
    ASSERT_TRUE(t.wait_for_repaints(2));
    app_take_ask_answer(t.app);
    EXPECT_EQ(t.app.ask_notice->message, "answer to second");
}

TEST(PageActions, AnOpeningDropsAQuestionStillBeingRead) {
    GatedReader gate;
    TestApp t;
    t.app.read_question = gate.reader();
    t.app.ask_text = "slow question";
    app_submit_ask(t.app);
    app_open_capability(t.app, "discrete_math", "euler_phi", false);
    // The opening itself lets go of the question. Otherwise its answer, arriving later, could
    // replace the page the user has chosen in the meantime.
    EXPECT_EQ(t.app.pending_ask, nullptr);
    gate.let("slow question");
    ASSERT_TRUE(t.wait_for_repaints(1));
    app_take_ask_answer(t.app);
    EXPECT_FALSE(t.app.ask_notice.has_value());
    EXPECT_NE(app_capability_page(t.app), nullptr);
}

TEST(PageActions, ABlankQuestionIsNotSubmitted) {
    TestApp t;
    t.app.ask_notice = AskNotice{"earlier", {}};
    // Blank is meant in the Unicode sense: the last text is a no-break space, a tab and an
    // ideographic space, which a test for ASCII spaces alone would take for a question.
    for (const char* blank : {"", "   ", "\u00a0\t\u3000"}) {
        t.app.ask_text = blank;
        app_submit_ask(t.app);
        EXPECT_EQ(t.app.pending_ask, nullptr) << "'" << blank << "'";
    }
    // The refusal comes before anything is cleared, so the notice of the question before stays on
    // show.
    EXPECT_EQ(t.app.ask_notice->message, "earlier");
}

// The outcome follows from answered, so the two never disagree in a test. The key may be one that
// no capability has; AQuestionNamingAnUndeclaredCapabilityLeavesThePageShown relies on that.
AskReading reading_of(std::string key, std::vector<AskInput> inputs, bool answered, std::vector<std::string> needs) {
    AskReading r;
    r.hit = search_make_hit("discrete_math", key, "", 1.0f, "");
    r.inputs = std::move(inputs);
    r.answered = answered;
    r.needs = std::move(needs);
    r.outcome = answered ? "SOLVED" : "NEEDS_INPUT";
    return r;
}

TEST(PageActions, AReadingOpensItsCapabilityWithTheReadValues) {
    TestApp answered;
    answered.app.ask_notice = AskNotice{"earlier", {}};
    app_apply_ask_outcome(answered.app, reading_of("euler_phi", {{"n", "36", ""}}, true, {}));
    const CapabilityPage* page = app_capability_page(answered.app);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(answered.app.ask_notice.has_value());
    EXPECT_EQ(answered.app.asked_capability, (ModelCapability{"discrete_math", "euler_phi"}));
    EXPECT_EQ(page->form.rows.front().value, "36");
    EXPECT_TRUE(page->computing) << "an answered reading computes at once";
    EXPECT_TRUE(answered.wait_for_repaints(1));

    TestApp unanswered;
    // No value and no answer: the worked example's 36 must not stay in the field, where it would
    // look like something read from the question. The name in needs becomes the input to focus.
    app_apply_ask_outcome(unanswered.app, reading_of("euler_phi", {}, false, {"n"}));
    page = app_capability_page(unanswered.app);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->form.rows.front().value, "") << "what the question did not give is emptied";
    EXPECT_FALSE(page->computing);
    EXPECT_EQ(unanswered.app.focus_input, "n");
}


// A reading of `hit` that offers `alternative` too, with the values the
// question states for the alternative when the matcher read them.
AskReading reading_with_alternative(std::string hit, std::string alternative, std::vector<AskInput> inputs,
                                    bool answered, std::vector<std::string> needs,
                                    std::optional<ValuesFor> for_alternative = std::nullopt) {
    AskReading r = reading_of(std::move(hit), std::move(inputs), answered, std::move(needs));
    r.alternatives.push_back(search_make_hit("discrete_math", alternative, "", 0.5f, ""));
    // Left out, values_for stays empty, which stands for a question that states nothing for the
    // alternative. That differs from a ValuesFor whose answered flag is false, which fills rows
    // but does not compute.
    if (for_alternative) r.values_for.push_back(std::move(*for_alternative));
    return r;
}

// Every way through the opening from a question. The pack's capabilities used:
// euler_phi (n; worked example n = 36 in the test documents), extended_gcd (a,
// b) and linear_diophantine (a, b, c), all inputs required and without a worked
// example in the test documents.
TEST(PageActions, OpeningFromAQuestion) {
    using Values = std::map<std::string, std::string>;
    // Where the values come from depends on what is opened. Without a reading it is the worked
    // example; for the reading's own capability, the reading's inputs; for an alternative, only
    // its entry in values_for. So extended_gcd's a = 3 and b = 5 do not carry over to
    // linear_diophantine, though both have rows of those names.
    const struct {
        const char* what;
        std::optional<AskReading> reading;
        const char* opened;
        // Filling the form is not enough to compute, the values must also answer the question: a =
        // 3 and b = 5 for extended_gcd are computed in one row of the table and wait in another,
        // with the answered flag as the only difference in those values.
        bool computes;
        // For a page that waits: the input the matcher names, else the first required row left
        // empty. With a = 3 read for linear_diophantine and nothing named, that is b. When no row
        // is empty, the reading's own capability gets no focus, while an alternative with its own
        // values gets its first row, a.
        std::optional<std::string> focus;
        // Keyed by name, as the values are matched to the rows by name and not by position: the
        // alternative's values list b before a and still end in their own rows.
        Values values;
    } cases[] = {
        {"no reading: the worked example, computed", std::nullopt, "euler_phi", true, std::nullopt, {{"n", "36"}}},
        {"the read capability, answered", reading_of("extended_gcd", {{"a", "240", ""}, {"b", "46", ""}}, true, {}),
         "extended_gcd", true, std::nullopt, {{"a", "240"}, {"b", "46"}}},
        {"the read capability, not answered: the matcher names the input it needs",
         reading_of("linear_diophantine", {{"a", "3", ""}}, false, {"c"}), "linear_diophantine", false, "c",
         {{"a", "3"}, {"b", ""}, {"c", ""}}},
        {"the read capability, not answered, nothing named: the first required input left empty",
         reading_of("linear_diophantine", {{"a", "3", ""}}, false, {}), "linear_diophantine", false, "b",
         {{"a", "3"}, {"b", ""}, {"c", ""}}},
        {"the read capability, not answered, nothing named and nothing empty: no focus",
         reading_of("extended_gcd", {{"a", "3", ""}, {"b", "5", ""}}, false, {}), "extended_gcd", false,
         std::nullopt, {{"a", "3"}, {"b", "5"}}},
        {"another reading the question states nothing for: empty, never its worked example",
         reading_with_alternative("extended_gcd", "euler_phi", {{"a", "3", ""}}, true, {}), "euler_phi", false, "n",
         {{"n", ""}}},
        {"another reading does not take the values read for the reading's own capability, names alike or not",
         reading_with_alternative("extended_gcd", "linear_diophantine", {{"a", "3", ""}, {"b", "5", ""}}, true, {}),
         "linear_diophantine", false, "a", {{"a", ""}, {"b", ""}, {"c", ""}}},
        {"another reading's own values that leave a required input empty: it takes the focus",
         reading_with_alternative("extended_gcd", "linear_diophantine", {{"a", "240", ""}, {"b", "46", ""}}, true, {},
                                  ValuesFor{"linear_diophantine", {{"a", "3", ""}, {"b", "5", ""}}, false}),
         "linear_diophantine", false, "c", {{"a", "3"}, {"b", "5"}, {"c", ""}}},
        {"another reading's own values that answer the question: computed",
         reading_with_alternative("linear_diophantine", "extended_gcd", {{"a", "1", ""}}, false, {"c"},
                                  ValuesFor{"extended_gcd", {{"b", "5", ""}, {"a", "3", ""}}, true}),
         "extended_gcd", true, std::nullopt, {{"a", "3"}, {"b", "5"}}},
        {"another reading's own values that fill the form but do not answer the question: not computed",
         reading_with_alternative("linear_diophantine", "extended_gcd", {{"a", "1", ""}}, false, {"c"},
                                  ValuesFor{"extended_gcd", {{"b", "5", ""}, {"a", "3", ""}}, false}),
         "extended_gcd", false, "a", {{"a", "3"}, {"b", "5"}}},
    };
    for (const auto& c : cases) {
        TestApp t;
        t.app.ask_reading = c.reading;
        // A request left over from before shows the difference between a focus left alone and one
        // cleared: a waiting page with nothing to focus must end with no request, not with this
        // one.
        t.app.focus_input = "stale";
        app_open_from_question(t.app, "discrete_math", c.opened);
        const CapabilityPage* page = app_capability_page(t.app);
        ASSERT_NE(page, nullptr) << c.what;
        EXPECT_EQ(page->key, c.opened) << c.what;
        EXPECT_EQ(page->computing, c.computes) << c.what;
        // A page that computes leaves an earlier focus request alone; one that waits replaces it.
        EXPECT_EQ(t.app.focus_input, c.computes ? std::optional<std::string>("stale") : c.focus) << c.what;
        Values values;
        // All rows are collected, not just those the table names, so a row that kept a worked
        // value by mistake, or one the table does not know, makes the maps differ.
        for (const InputRow& row : page->form.rows) values[row.name] = row.value;
        EXPECT_EQ(values, c.values) << c.what;
        // It names the capability that was opened, which for an alternative is not the reading's
        // own hit. Without a reading nothing was asked, so it stays unset.
        const std::optional<ModelCapability> asked =
            c.reading ? std::optional<ModelCapability>(ModelCapability{"discrete_math", c.opened}) : std::nullopt;
        EXPECT_EQ(t.app.asked_capability, asked) << c.what;
        // The computation runs on its own thread and has to end before this round's TestApp goes.
        if (c.computes) { EXPECT_TRUE(t.wait_for_repaints(1)) << c.what; }
    }
}

// Made by hand so that a test can choose the sequence number, which decides whether the page shown
// accepts the result.
ComputeResult result_of(uint64_t seq, std::string message) {
    ComputeResult r;
    r.outcome = "SOLVED";
    r.solved = true;
    r.message = std::move(message);
    r.seq = seq;
    return r;
}

// The dangerous case is a new page that does not compute. If only computations moved the sequence
// on, the number of the euler_phi request would still be current and its answer would appear on
// the linear_diophantine page.
TEST(PageActions, AResultForThePageBeforeNeverLandsOnANewOne) {
    TestApp t;
    t.app.start_compute = [](std::function<void()>) { return true; };  // the computation stays out
    app_open_capability(t.app, "discrete_math", "euler_phi", true);
    const uint64_t running = t.app.request_seq;
    // A question read but not answered opens its page without computing.
    t.app.ask_reading = reading_of("linear_diophantine", {{"a", "3", ""}}, false, {"b"});
    app_open_from_question(t.app, "discrete_math", "linear_diophantine");
    EXPECT_GT(t.app.request_seq, running);
    // Sent under the old number through the channel that real computations use, so
    // app_drain_results has to tell it apart by that number alone.
    ASSERT_TRUE(t.app.result_sender.send(result_of(running, "euler_phi's answer")));
    app_drain_results(t.app);
    EXPECT_FALSE(app_capability_page(t.app)->result.has_value());
}

// Computations whose threads the test runs by hand, one at a time.
struct HeldComputations : TestApp {
    // The function given to the App points back at this object, so a copy or a move would leave it
    // filling the held list of the original. Use it in place, as the tests do.
    HeldComputations() {
        app.start_compute = [this](std::function<void()> body) {
            held.push_back(std::move(body));
            return true;
        };
    }
    // The oldest held computation runs to its end on this thread (its result goes
    // on the channel) and its body is gone, as a finished thread's is.
    void finish_oldest() {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_FALSE(held.empty());
        // Taken out of the list before it runs, so that held counts just the computations not yet
        // run. The local variable also ends the body's life on return, which the App needs to see
        // before it treats the computation as over and starts a waiting one.
        std::function<void()> body = std::move(held.front());
        held.erase(held.begin());
        body();
    }
    // Oldest first. A Compute that waits for another is not in here, since the App calls
    // start_compute only when it is that one's turn.
    std::vector<std::function<void()>> held;
};

// Three Computes while one runs: never two at once, the newest kept. Pressing
// Enter again must not start another full job each time.
TEST(PageActions, ComputesWhileOneRunsWaitAndOnlyTheNewestStarts) {
    HeldComputations t;
    app_open_capability(t.app, "discrete_math", "euler_phi", true);
    CapabilityPage* page = app_capability_page(t.app);
    // The opening has started the worked example, n = 36. The two Computes below ask for 10 and
    // then 12 while it is held, and the request for 12 takes the place of the one for 10.
    ASSERT_EQ(t.held.size(), 1u);
    page->form.rows[0].value = "10";
    app_compute_start(t.app);
    page->form.rows[0].value = "12";
    app_compute_start(t.app);
    EXPECT_EQ(t.held.size(), 1u) << "the others wait";
    EXPECT_TRUE(page->computing);

    t.finish_oldest();
    // Draining does two things here: it throws away the result for 36, whose number is no longer
    // the latest, and it starts the request that waited. Without this call nothing would start the
    // waiting one.
    app_drain_results(t.app);
    EXPECT_FALSE(page->result.has_value()) << "the first result is outdated";
    ASSERT_EQ(t.held.size(), 1u) << "the newest starts once the first has answered";
    t.finish_oldest();
    app_drain_results(t.app);
    EXPECT_TRUE(t.held.empty()) << "the start in between was dropped";
    ASSERT_TRUE(page->result.has_value());
    EXPECT_FALSE(page->computing);
    EXPECT_EQ(page->result->values.at(0).text, "4") << "phi(12), the newest inputs";
}

TEST(PageActions, AWaitingComputeOfAPageLeftSinceNeverStarts) {
    const struct {
        const char* what;
        // Plain function pointers are enough, as the lambdas capture nothing. Home is set
        // directly, without an opening, so the sequence number does not move; the waiting request
        // must therefore be dropped because its page is gone, not because of its number.
        void (*leave)(App&);
    } cases[] = {
        {"another page opened", [](App& app) { app_open_capability(app, "discrete_math", "extended_gcd", false); }},
        {"Home", [](App& app) { app.page = PageHome{}; }},
    };
    for (const auto& c : cases) {
        HeldComputations t;
        app_open_capability(t.app, "discrete_math", "euler_phi", true);
        // The opening's computation is held, so this second one waits. It is the one that must not
        // start after the page is left.
        app_compute_start(t.app);
        c.leave(t.app);
        t.finish_oldest();
        app_drain_results(t.app);
        EXPECT_TRUE(t.held.empty()) << c.what;
        // With the waiting request dropped, the App is also free again: a page opened next can
        // compute at once.
        EXPECT_FALSE(app_compute_running(t.app)) << c.what;
    }
}

// A body that was dropped without running (a thread that ended early) does not
// hold the next computation back for ever.
TEST(PageActions, AComputationWhoseBodyIsGoneNoLongerRuns) {
    TestApp t;
    int started = 0;
    // Reports a started thread but lets the body go unrun when the call returns. The opening
    // counts as the first start, and the Compute after it must be the second at once instead of
    // waiting for a result that will never come.
    t.app.start_compute = [&](std::function<void()>) { return ++started, true; };
    app_open_capability(t.app, "discrete_math", "euler_phi", true);
    app_compute_start(t.app);
    EXPECT_EQ(started, 2);
}

TEST(PageActions, AQuestionNamingAnUndeclaredCapabilityLeavesThePageShown) {
    TestApp t;
    app_open_capability(t.app, "discrete_math", "euler_phi", false);
    // Answered and with a value, so nothing but the unknown key stands in the way. The key has to
    // be checked before the values are used, or 99 would land in the n of the page still shown.
    t.app.ask_reading = reading_of("no_such_capability", {{"n", "99", ""}}, true, {});
    app_open_from_question(t.app, "discrete_math", "no_such_capability");
    const CapabilityPage* page = app_capability_page(t.app);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->key, "euler_phi");
    EXPECT_EQ(page->form.rows[0].value, "36") << "the question's values belong to another capability";
    EXPECT_FALSE(page->computing);
}

TEST(PageActions, AComputeThreadThatCannotStartEndsTheComputingState) {
    TestApp t;
    int tried = 0;
    // Returning false means that no thread exists and so nobody will send a result. The App has to
    // supply one itself, or the page would show its computing state for ever.
    t.app.start_compute = [&](std::function<void()>) {
        ++tried;
        return false;
    };
    app_open_capability(t.app, "discrete_math", "euler_phi", true);
    CapabilityPage* page = app_capability_page(t.app);
    ASSERT_NE(page, nullptr);
    // One attempt only: a failed start is reported, not repeated.
    EXPECT_EQ(tried, 1);
    EXPECT_EQ(*t.repaints, 1) << "the window is asked for the frame that shows it";
    app_drain_results(t.app);
    EXPECT_FALSE(page->computing);
    ASSERT_TRUE(page->result.has_value());
    EXPECT_EQ(page->result->outcome, "INTERNAL_ERROR");
    EXPECT_EQ(page->result->message, "This computation stopped unexpectedly. Try other inputs.");
}


// A relation of kinds with units, as a model with relations would give:
// E = ½ m v², solved for E.
CapabilityForm kinetic_energy() {
    // E is the unknown, so its row starts empty, and m and v carry worked values that a reading
    // must replace or empty. The note row covers what the others do not: it is optional and has
    // the unit "1", a row without a unit.
    CapabilityForm form;
    form.key = "kinetic_energy";
    form.is_relation = true;
    form.target = form.default_target = "E";
    // The tests address these rows by position, and the value_unit lists of
    // AReadingFillsARelationForm follow the same order, so a new row belongs at the end.
    form.rows = {
        {.name = "E", .kind_unit = "J", .value = "", .unit = "J"},
        {.name = "m", .kind_unit = "kg", .value = "3", .unit = "kg"},
        {.name = "v", .kind_unit = "m/s", .value = "4", .unit = "m/s"},
        {.name = "note", .kind_unit = "1", .value = "", .unit = "1", .required = false},
    };
    return form;
}

// Unlike reading_of it sets a target and always counts as answered; a test that needs the other
// case changes the flag afterwards. Without a target the form keeps the one it has.
AskReading relation_reading(std::optional<std::string> target, std::vector<AskInput> inputs) {
    AskReading r;
    r.hit = search_make_hit("discrete_math", "kinetic_energy", "", 1.0f, "");
    r.target = std::move(target);
    r.inputs = std::move(inputs);
    r.answered = true;
    return r;
}

TEST(PageActions, AReadingFillsARelationForm) {
    const struct {
        const char* what;
        AskReading reading;
        const char* target;
        // Values and units are copied as read, not converted: 3000 g stays 3000 g in a row whose
        // own unit is kg. A row the reading does not mention loses its worked value but keeps its
        // unit, as v does in the last case, going from "4" to "" with m/s left in place.
        std::vector<std::pair<std::string, std::string>> value_unit;  // E, m, v, note
    } cases[] = {
        {"the read target, read values with units",
         relation_reading("v", {{"E", "24", "J"}, {"m", "3000", "g"}, {"v", "9", "km/h"}}), "v",
         {{"24", "J"}, {"3000", "g"}, {"4", "m/s"}, {"", "1"}}},  // the target row keeps its texts
        {"a target no row has leaves the form's", relation_reading("p", {{"m", "5", ""}, {"v", "2", "m/s"}}), "E",
         {{"", "J"}, {"5", ""}, {"2", "m/s"}, {"", "1"}}},  // a value without unit empties a unit row's unit
        {"a unit-less row keeps its unit text", relation_reading(std::nullopt, {{"note", "x", "kg"}, {"m", "1", "kg"}}),
         "E", {{"", "J"}, {"1", "kg"}, {"", "m/s"}, {"x", "1"}}},
    };
    for (const auto& c : cases) {
        CapabilityForm form = kinetic_energy();
        // The last argument says that the reading is about this form's capability. With false, as
        // in the test below, its inputs are not used.
        const QuestionFill fill = app_fill_from_reading(form, c.reading, true);
        EXPECT_TRUE(fill.compute) << c.what;
        EXPECT_EQ(form.target, c.target) << c.what;
        for (size_t i = 0; i < form.rows.size(); ++i) {
            EXPECT_EQ(form.rows[i].value, c.value_unit[i].first) << c.what << ": " << form.rows[i].name;
            EXPECT_EQ(form.rows[i].unit, c.value_unit[i].second) << c.what << ": " << form.rows[i].name;
        }
    }
}

TEST(PageActions, TheTargetRowIsNeitherFilledNorMissing) {
    CapabilityForm form = kinetic_energy();
    AskReading reading = relation_reading("E", {{"E", "10", "J"}, {"m", "2", "kg"}});
    reading.answered = false;
    // The search for the focus goes down the rows: E is skipped as the target, m has its 2, v is
    // empty and required, so it stops there. The note is empty as well but optional, and would not
    // be chosen.
    const QuestionFill fill = app_fill_from_reading(form, reading, true);
    EXPECT_FALSE(fill.compute);
    EXPECT_EQ(fill.focus, "v") << "E is the target: v is the first required input left empty";
    EXPECT_EQ(form.rows[0].value, "") << "the target's row is not sent, so not filled";

    CapabilityForm other = kinetic_energy();
    // The reading counts as answered, yet for another capability. Taking that flag over would
    // compute this form from values nobody asked about, so both the flag and the worked m = 3 are
    // dropped.
    const QuestionFill switched = app_fill_from_reading(other, relation_reading("E", {{"E", "10", "J"}}), false);
    EXPECT_FALSE(switched.compute) << "a reading switched to without its own values computes no worked example";
    EXPECT_EQ(other.rows[1].value, "") << "nor shows one";
}

// A graph read from a question fills its field as the field's own reader reads
// it: the edges' JSON there was refused ("cannot read the edge '[["A"'"), and
// the question answered with an error.
TEST(PageActions, AReadGraphFillsItsFieldAsTheFieldReadsIt) {
    // Each pair of the JSON list becomes its two vertices joined by a hyphen, and the edges are
    // joined by commas: [[1,2],[2,3]] would give "1-2, 2-3". Text that is not such a list of pairs
    // passes through unchanged.
    const struct {
        const char* read;
        const char* field;
    } cases[] = {
        {R"([["A","B"],["B","C"],["C","A"],["D","E"]])", "A-B, B-C, C-A, D-E"},
        {"[[1,2],[2,3],[3,1],[3,4]]", "1-2, 2-3, 3-1, 3-4"},
        {"A-B, B-C, C-A, D-E", "A-B, B-C, C-A, D-E"},  // already a text: as it came
        {R"([["A"]])", R"([["A"]])"},                   // no edge: left for the reader to refuse
    };
    for (const auto& c : cases) {
        std::optional<CapabilityForm> form = data_input_rows("is_tree");
        ASSERT_TRUE(form);
        AskReading reading;
        reading.hit = search_make_hit("discrete_math", "is_tree", "", 1.0f, "");
        reading.inputs = {{"edges", c.read, ""}};
        reading.answered = true;
        EXPECT_TRUE(app_fill_from_reading(*form, reading, true).compute) << c.read;
        EXPECT_EQ(form->rows[0].value, c.field) << c.read;
        // Picks the cases that were rewritten, here the first two, and sends the text through a
        // real computation. Solved means that the field's reader accepted the text, not that the
        // graph is a tree: both graphs contain a triangle.
        if (std::string_view(c.read).starts_with("[[") && std::string_view(c.field) != c.read) {
            const ComputeResult r = compute_run(MODELS[0], *form);
            EXPECT_TRUE(r.solved) << c.read << ": " << r.message;
        }
    }
}

}  // namespace
}  // namespace velmor
