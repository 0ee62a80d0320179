// Opening pages and reading questions: what the App holds afterwards.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <set>

#include "app/ask_job.hpp"
#include "app/page_actions.hpp"
#include "app_fixture.hpp"

namespace velmor {
namespace {

using testing_app::TestApp;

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
        EXPECT_EQ(t.app.request_seq, 0u);
        EXPECT_TRUE(t.app.scroll_to_top);
        EXPECT_EQ(t.app.reveal, (ModelCapability{"discrete_math", c.key}));
    }
    TestApp t;
    app_open_capability(t.app, "linear_algebra", "euler_phi", true);
    app_open_capability(t.app, "discrete_math", "Euler_Phi", true);
    EXPECT_TRUE(std::holds_alternative<PageHome>(t.app.page)) << "another model or an unknown key changes nothing";
    EXPECT_FALSE(t.app.reveal.has_value());
}

// A reader that answers each question only when the test lets it.
struct GatedReader {
    std::mutex lock;
    std::condition_variable opened;
    std::set<std::string> open_questions;

    std::function<AskOutcome(std::string_view)> reader() {
        return [this](std::string_view q) -> AskOutcome {
            std::unique_lock<std::mutex> guard(lock);
            opened.wait(guard, [&] { return open_questions.count(std::string(q)) > 0; });
            return AskNotice{"answer to " + std::string(q), {}};
        };
    }
    void let(const std::string& q) {
        {
            std::lock_guard<std::mutex> guard(lock);
            open_questions.insert(q);
        }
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
    app_take_ask_answer(t.app);
    EXPECT_FALSE(t.app.ask_notice.has_value());

    t.app.ask_text = "second";
    app_submit_ask(t.app);
    gate.let("second");
    ASSERT_TRUE(t.wait_for_repaints(1));
    app_take_ask_answer(t.app);
    ASSERT_TRUE(t.app.ask_notice.has_value());
    EXPECT_EQ(t.app.ask_notice->message, "answer to second");
    EXPECT_EQ(t.app.pending_ask, nullptr);

    gate.let("first");  // answered late: nobody takes it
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
    for (const char* blank : {"", "   ", "\u00a0\t\u3000"}) {
        t.app.ask_text = blank;
        app_submit_ask(t.app);
        EXPECT_EQ(t.app.pending_ask, nullptr) << "'" << blank << "'";
    }
    EXPECT_EQ(t.app.ask_notice->message, "earlier");
}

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
    EXPECT_EQ(answered.app.request_seq, 1u) << "an answered reading computes at once";
    EXPECT_TRUE(answered.wait_for_repaints(1));

    TestApp unanswered;
    app_apply_ask_outcome(unanswered.app, reading_of("euler_phi", {}, false, {"n"}));
    page = app_capability_page(unanswered.app);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->form.rows.front().value, "") << "what the question did not give is emptied";
    EXPECT_EQ(unanswered.app.request_seq, 0u);
    EXPECT_EQ(unanswered.app.focus_input, "n");
}

}  // namespace
}  // namespace velmor
