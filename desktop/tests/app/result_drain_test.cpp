// The frame's drain of the result channel: which messages reach the open
// capability page.
#include <gtest/gtest.h>

#include "app_fixture.hpp"

namespace velmor {
namespace {

using testing_app::TestApp;

// The last member stays null, so these figures carry no picture and a test tells them apart by
// title alone.
RenderedFigure figure(std::string title) { return RenderedFigure{"slug", std::move(title), "", "", nullptr}; }

// The drain compares seq with the app's request_seq. The dark flag says which theme the result's
// figures were drawn for and ends up in the page's figures_dark.
ComputeResult result(uint64_t seq, bool dark, std::string message) {
    ComputeResult r;
    r.outcome = "SOLVED";
    r.message = std::move(message);
    r.solved = true;
    r.seq = seq;
    r.dark = dark;
    return r;
}

// The page is put in place directly, so each test sets request_seq itself. It starts out
// computing, which makes it visible when a result clears that flag. The returned reference
// outlives the move, because moving a unique_ptr leaves the object where it is, but it ends as
// soon as app.page is replaced.
CapabilityPage& open_page(App& app) {
    auto page = std::make_unique<CapabilityPage>();
    page->computing = true;
    page->figures_dark = true;
    CapabilityPage& ref = *page;
    app.page = std::move(page);
    return ref;
}

TEST(ResultDrain, OnlyTheCurrentRequestReachesTheOpenPage) {
    const struct {
        const char* what;
        ResultMessage message;
        bool applied;
    } cases[] = {
        {"a result of the current request", result(7, true, "current"), true},
        {"a result of an older request", result(6, true, "older"), false},
        {"figures redrawn for the current request and theme", FiguresRedrawn{{figure("redrawn")}, 7, true}, true},
        {"figures redrawn for an older request", FiguresRedrawn{{figure("redrawn")}, 6, true}, false},
        // The user switched back before they arrived: the shown figures are right.
        {"figures redrawn for the theme left since", FiguresRedrawn{{figure("redrawn")}, 7, false}, false},
    };
    for (const auto& c : cases) {
        // The app is in the dark theme with request 7 current. A result needs only the matching
        // number, while redrawn figures need the number and the theme, so the last case fails on
        // its theme alone.
        TestApp t(true);
        t.app.request_seq = 7;
        CapabilityPage& page = open_page(t.app);
        ASSERT_TRUE(t.app.result_sender.send(c.message));
        app_drain_results(t.app);
        // Either kind of message counts as applied. The results sent here have no figures, so the
        // two halves do not overlap.
        const bool applied = page.result.has_value() || !page.figures.empty();
        EXPECT_EQ(applied, c.applied) << c.what;
        if (std::holds_alternative<ComputeResult>(c.message)) {
            EXPECT_EQ(page.computing, !c.applied) << c.what << ": the page computes until its own result arrives";
        }
    }
}

// The first drain takes the message out of the channel although no page can receive it. The page
// opened afterwards has the same request number 3, so a message left waiting would be applied to
// it by the second drain.
TEST(ResultDrain, AResultArrivingWithoutACapabilityPageIsGone) {
    TestApp t;
    t.app.request_seq = 3;
    ASSERT_TRUE(t.app.result_sender.send(result(3, true, "late")));
    app_drain_results(t.app);  // on Home
    CapabilityPage& page = open_page(t.app);
    app_drain_results(t.app);
    EXPECT_FALSE(page.result.has_value());
}

TEST(ResultDrain, TwoComputesInARowShowTheSecondResultOnly) {
    TestApp t;
    CapabilityPage& page = open_page(t.app);
    t.app.request_seq = 2;
    // Both results wait in the channel before the single drain, which therefore has to go through
    // all of them: stopping after the outdated first one would leave the page computing.
    ASSERT_TRUE(t.app.result_sender.send(result(1, true, "first")));
    ASSERT_TRUE(t.app.result_sender.send(result(2, true, "second")));
    app_drain_results(t.app);
    ASSERT_TRUE(page.result.has_value());
    EXPECT_EQ(page.result->message, "second");
    EXPECT_FALSE(page.computing);
}

// A computation started in the dark theme finishes after a switch to light:
// its figures are drawn again for light, and the page ends up showing those.
// The re-render's body is run here by hand, so nothing waits for a thread.
TEST(ResultDrain, FiguresOfALeftThemeAreDrawnAgainForTheCurrentOne) {
    TestApp t(false);
    std::function<void()> rerender;
    // The hook keeps the body and reports a successful start, so the test decides when the
    // redrawing happens.
    t.app.start_rerender = [&](std::function<void()> body) {
        rerender = std::move(body);
        return true;
    };
    CapabilityPage& page = open_page(t.app);
    t.app.request_seq = 4;
    // The result is marked dark while the app is light. Its request number is current, so it is
    // applied all the same, and the mismatch is what starts the redrawing.
    ComputeResult r = result(4, true, "computed in dark");
    r.figures = {figure("one"), figure("two")};
    ASSERT_TRUE(t.app.result_sender.send(std::move(r)));
    app_drain_results(t.app);
    EXPECT_TRUE(page.figures_dark) << "the result's own figures are shown first";
    ASSERT_TRUE(rerender) << "no re-render was started";
    rerender();
    EXPECT_EQ(*t.repaints, 1) << "the re-render asks for the frame that shows it";
    // The re-render only puts its figures into the channel, so the page changes at this second
    // drain and not before.
    app_drain_results(t.app);
    EXPECT_FALSE(page.figures_dark);
    ASSERT_EQ(page.figures.size(), 2u);
    EXPECT_EQ(page.figures[1].title, "two");
}

TEST(ResultDrain, ShownFiguresOfTheCurrentThemeStartNoRerender) {
    TestApp t(true);
    CapabilityPage& page = open_page(t.app);
    // The page's figures are dark and so is the app, so there is nothing stale to redraw.
    page.figures = app_figure_textures({figure("one")});
    EXPECT_FALSE(app_rerender_stale_figures(t.app));
    page.figures.clear();
    // Now the themes differ, which leaves the empty list as the only reason not to start.
    page.figures_dark = false;
    EXPECT_FALSE(app_rerender_stale_figures(t.app)) << "no figures, nothing to draw";
}

}  // namespace
}  // namespace velmor
