// Application creation's choices: the theme, the --open split, and what the
// launch values do to a new App.
#include <gtest/gtest.h>

#include "app/app_create.hpp"
#include "app/ask_job.hpp"
#include "app/page_actions.hpp"
#include "app_fixture.hpp"

namespace velmor {
namespace {

using testing_app::TestApp;

// The two spellings that count are each paired with the opposite toolkit look, so those rows show
// the value deciding and not the fallback. The other rows expect toolkit_dark back unchanged,
// whether the value is some other text or absent.
TEST(Launch, ThemeChoice) {
    const struct {
        std::optional<std::string> value;
        bool toolkit_dark;
        bool dark;
    } cases[] = {
        {"dark", false, true},
        {"light", true, false},
        {"Light", true, true},  // exact spelling only: the toolkit's look stays
        {"DARK", false, false},
        {"", false, false},
        {"--ask", true, true},  // "--theme --ask q" gives the theme "--ask"
        {std::nullopt, true, true},
        {std::nullopt, false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(app_choose_theme(c.value, c.toolkit_dark), c.dark) << c.value.value_or("(absent)");
}

// A value without a slash and one that ends in its only slash give the same target, an empty
// capability, so what follows cannot tell them apart. Later slashes stay in the capability:
// "discrete_math/a/b" gives "a/b".
TEST(Launch, OpenValueSplitsAtTheFirstSlash) {
    const struct {
        const char* value;
        const char* model;
        const char* capability;
    } cases[] = {
        {"discrete_math/euler_phi", "discrete_math", "euler_phi"},
        {"discrete_math", "discrete_math", ""},
        {"discrete_math/", "discrete_math", ""},
        {"discrete_math/a/b", "discrete_math", "a/b"},
        {"/euler_phi", "", "euler_phi"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        const OpenTarget t = app_split_open(c.value);
        EXPECT_EQ(t.model, c.model) << c.value;
        EXPECT_EQ(t.capability, c.capability) << c.value;
    }
}

// An absent question and a blank one are different launches: only std::nullopt lets the open value
// take effect, so the default here must not become an empty string.
LaunchValues launch(std::optional<std::string> open, std::optional<std::string> ask = std::nullopt) {
    LaunchValues l;
    l.open = std::move(open);
    l.ask = std::move(ask);
    return l;
}

enum class Shown { Home, Overview, Capability };

// Whatever is neither Home nor the overview counts as a capability page, so a further kind of page
// would need its own line here.
Shown shown(const App& app) {
    if (std::holds_alternative<PageHome>(app.page)) return Shown::Home;
    if (std::holds_alternative<PageOverview>(app.page)) return Shown::Overview;
    return Shown::Capability;
}

TEST(Launch, OpenValues) {
    const struct {
        const char* open;
        Shown page;
    } cases[] = {
        {"discrete_math", Shown::Overview},
        {"discrete_math/", Shown::Overview},
        {"discrete_math/euler_phi", Shown::Capability},
        {"discrete_math/no_such_capability", Shown::Home},
        {"discrete_math/euler_phi/x", Shown::Home},
        {"/euler_phi", Shown::Home},
        {"linear_algebra/euler_phi", Shown::Home},
    };
    // Each value gets a new App, so Home in the table means that nothing was opened.
    // "discrete_math/euler_phi/x" splits into the capability "euler_phi/x", which no key matches;
    // it does not fall back to euler_phi.
    for (const auto& c : cases) {
        TestApp t;
        app_apply_launch(t.app, launch(c.open));
        EXPECT_EQ(shown(t.app), c.page) << c.open;
        if (c.page == Shown::Capability) {
            // Opened with its worked example and computed at once.
            EXPECT_TRUE(app_capability_page(t.app)->computing);
            EXPECT_EQ(t.app.reveal, (ModelCapability{"discrete_math", "euler_phi"}));
            EXPECT_TRUE(t.wait_for_repaints(1)) << "the computation did not finish";
        }
    }
}

TEST(Launch, AQuestionWinsOverAnOpenValue) {
    TestApp t;
    // Atomic because the reader below runs on another thread than the one that checks the count.
    std::atomic<int> read{0};
    t.app.read_question = [&](std::string_view q) -> AskOutcome {
        ++read;
        return AskNotice{"read " + std::string(q), {}};
    };
    app_apply_launch(t.app, launch("discrete_math/euler_phi", "  what is phi of 10  "));
    EXPECT_EQ(shown(t.app), Shown::Home);
    EXPECT_EQ(t.app.ask_text, "  what is phi of 10  ");
    // The answer reaches ask_notice only when app_take_ask_answer collects it, and the repaint
    // request is the sign that there is one to collect.
    ASSERT_TRUE(t.wait_for_repaints(1));
    app_take_ask_answer(t.app);
    ASSERT_TRUE(t.app.ask_notice.has_value());
    EXPECT_EQ(t.app.ask_notice->message, "read what is phi of 10");  // trimmed

    // A blank question does nothing, and the open value is ignored with it.
    TestApp blank;
    app_apply_launch(blank.app, launch("discrete_math", " \t "));
    EXPECT_EQ(shown(blank.app), Shown::Home);
    EXPECT_EQ(blank.app.pending_ask, nullptr);
    EXPECT_EQ(read, 1);
}

}  // namespace
}  // namespace velmor
