// Whole frames of the interface drawn headless, driven by keys and typed text:
// the shortcuts, the search box's keys, and what Home and About show.
#include <gtest/gtest.h>

#include "app/app_view.hpp"
#include "app/page_actions.hpp"
#include "app_fixture.hpp"

namespace velmor {
namespace {

using testing_app::HeadlessFrames;
using testing_app::TestApp;

const CapabilityPage* shown(App& app) { return app_capability_page(app); }

TEST(Frames, CtrlKThenTypingSearchesAndEnterOpensTheHighlightedHit) {
    TestApp t;
    HeadlessFrames frames;
    frames.frame(t.app);
    frames.search(t.app, "prime");
    EXPECT_EQ(t.app.search_query, "prime") << "Ctrl+K put the focus into the search box";
    const std::vector<SearchHit> hits = search_capabilities("prime", 60);
    ASSERT_GE(hits.size(), 3u);

    frames.press(t.app, SDL_SCANCODE_DOWN);
    frames.press(t.app, SDL_SCANCODE_DOWN);
    frames.press(t.app, SDL_SCANCODE_UP);
    EXPECT_EQ(t.app.search_index, 1u);
    frames.press(t.app, SDL_SCANCODE_UP);
    frames.press(t.app, SDL_SCANCODE_UP);
    EXPECT_EQ(t.app.search_index, 0u) << "the first hit is as high as it goes";
    frames.press(t.app, SDL_SCANCODE_DOWN);
    frames.type(t.app, " ");  // the query changed: back to the first hit
    EXPECT_EQ(t.app.search_index, 0u);
    frames.press(t.app, SDL_SCANCODE_DOWN);

    frames.press(t.app, SDL_SCANCODE_RETURN);
    const std::vector<SearchHit> now = search_capabilities("prime ", 60);
    ASSERT_NE(shown(t.app), nullptr);
    EXPECT_EQ(shown(t.app)->key, now[1].key);
    // A fast worked example may already be back by the end of the Enter frame.
    EXPECT_TRUE(shown(t.app)->computing || shown(t.app)->result.has_value())
        << "opened with its worked example computed";
    EXPECT_TRUE(t.wait_for_repaints(1));
}

// Ctrl+K hands the focus to the search box on the frame after it, and the letters
// typed at once may come with the shortcut, with its release (the frame the focus
// arrives on, where a slow frame or a fast typist puts them) or after: wherever
// they come, the box ends as when all of them come after. A field that had the
// focus keeps what was typed into it (letters with the shortcut would be its own).
TEST(Frames, LettersTypedRightAfterCtrlKAllReachTheSearchBox) {
    struct Case {
        const char* with_shortcut;
        const char* with_release;
        const char* after;
    };
    const Case cases[] = {
        {"", "", "prime"}, {"", "prime", ""}, {"", "p", "rime"}, {"pr", "ime", ""}, {"p", "r", "ime"}};
    struct Before {
        const char* what;
        const char* query;  // what the box ends with
    };
    const Before befores[] = {
        {"nothing", "prime"}, {"a hit opened from the box", "totientprime"}, {"the ask box typed into", "prime"}};
    for (const Before& before : befores)
        for (const Case& c : cases) {
            const bool ask_box = before.what == befores[2].what;
            if (ask_box && *c.with_shortcut) continue;
            SCOPED_TRACE(std::string("before: ") + before.what + "; with Ctrl+K '" + c.with_shortcut +
                         "', with its release '" + c.with_release + "', after '" + c.after + "'");
            TestApp t;
            HeadlessFrames frames;
            frames.frame(t.app);
            if (before.what == befores[1].what) {
                frames.search(t.app, "totient");
                frames.press(t.app, SDL_SCANCODE_RETURN);
                ASSERT_NE(shown(t.app), nullptr);
            } else if (ask_box) {
                const std::optional<ImVec2> ask = frames.drawn_at("Ask in words");
                ASSERT_TRUE(ask.has_value());
                frames.click(t.app, ImVec2(ask->x + 4.0f, ask->y + 4.0f));
                frames.type(t.app, "ab");
                ASSERT_EQ(t.app.ask_text, "ab");
            }
            ImGuiIO& io = ImGui::GetIO();
            io.KeyCtrl = true;
            io.KeysDown[SDL_SCANCODE_K] = true;
            io.AddInputCharactersUTF8(c.with_shortcut);
            frames.frame(t.app);
            io.KeyCtrl = false;
            io.KeysDown[SDL_SCANCODE_K] = false;
            io.AddInputCharactersUTF8(c.with_release);
            frames.frame(t.app);
            frames.type(t.app, c.after);
            EXPECT_EQ(t.app.search_query, before.query);
            if (ask_box) { EXPECT_EQ(t.app.ask_text, "ab"); }
            // The opened hit's worked example is computed on a worker, which must
            // end before the test does.
            if (before.what == befores[1].what) { EXPECT_TRUE(t.wait_for_repaints(1)); }
        }
}

size_t occurrences(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(Frames, EmptyingTheQueryShowsTheOpenedCapabilityInTheTree) {
    TestApp t;
    HeadlessFrames frames;
    frames.frame(t.app);
    frames.search(t.app, "totient");
    frames.press(t.app, SDL_SCANCODE_RETURN);
    ASSERT_NE(shown(t.app), nullptr);
    ASSERT_EQ(shown(t.app)->key, "euler_phi");
    frames.frame(t.app);
    EXPECT_EQ(occurrences(frames.drawn_text(), "Euler'stotient"), 2u) << "the hit row and the page's title";

    frames.press(t.app, SDL_SCANCODE_K, true);
    frames.press(t.app, SDL_SCANCODE_ESCAPE);
    frames.frame(t.app);
    // The tree opened Number theory by itself and shows the row beside the page's title.
    EXPECT_EQ(occurrences(frames.drawn_text(), "Euler'stotient"), 2u) << frames.drawn_text();
    EXPECT_FALSE(t.app.reveal.has_value()) << "taken by the tree";
    EXPECT_TRUE(t.wait_for_repaints(1));
}

TEST(Frames, SearchBoxKeysThatOpenNothing) {
    TestApp t;
    HeadlessFrames frames;
    frames.frame(t.app);
    frames.search(t.app, "qqzzxxvv");
    frames.press(t.app, SDL_SCANCODE_DOWN);
    EXPECT_EQ(t.app.search_index, 0u) << "no hits to move over";
    frames.press(t.app, SDL_SCANCODE_RETURN);
    EXPECT_TRUE(std::holds_alternative<PageHome>(t.app.page)) << "Enter with no hits opens nothing";

    frames.search(t.app, "prime");
    frames.press(t.app, SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(t.app.search_query, "") << "Escape empties the query";
}

TEST(Frames, EnterComputesOnlyOnACapabilityPage) {
    TestApp t;
    HeadlessFrames frames;
    frames.frame(t.app);
    frames.press(t.app, SDL_SCANCODE_RETURN, true);
    frames.press(t.app, SDL_SCANCODE_RETURN);
    EXPECT_EQ(t.app.request_seq, 0u) << "Home has nothing to compute";

    app_open_capability(t.app, "discrete_math", "euler_phi", false);
    frames.frame(t.app);
    const uint64_t opened = t.app.request_seq;
    frames.press(t.app, SDL_SCANCODE_RETURN, true);
    EXPECT_EQ(t.app.request_seq, opened + 1) << "Ctrl+Enter";
    frames.press(t.app, SDL_SCANCODE_RETURN);
    EXPECT_EQ(t.app.request_seq, opened + 2) << "Enter with no field focused";
    // The second computation starts on the frame after the first one's result.
    EXPECT_TRUE(frames.frames_until(t.app, [&] { return *t.repaints >= 2; }));
}

TEST(Frames, HomeAndAboutShowTheCatalog) {
    TestApp t;
    HeadlessFrames frames;
    frames.frame(t.app);
    frames.frame(t.app);
    const std::string home = HeadlessFrames::without_spaces(frames.drawn_text());
    // The fixture catalog: Discrete Math with the topics Counting (2) and Number theory (1).
    for (const char* text : {"VELMOR", "Ask", "About", "\u2600 Light", "Overview \u00b7 3 capabilities", "Counting",
                             "Number theory", "MATHEMATICS", "Discrete Math", "3 capabilities in 2 topics \u00b7 version 1.0.3",
                             "Bell number", "Binomial coefficient", "Euler's totient"})
        EXPECT_NE(home.find(HeadlessFrames::without_spaces(text)), std::string::npos) << text << " is not on Home:\n"
                                                                                     << home;

    t.app.about_open = true;
    frames.frame(t.app);
    frames.frame(t.app);
    const std::string about = HeadlessFrames::without_spaces(frames.drawn_text());
    for (const char* text : {"About VELMOR Discrete Math", "VELMOR Discrete Math", "Version 1.2.0", "3 capabilities in 2 topics (model version 1.0.3).",
                             "Everything is computed on this computer. The app makes no network connection.",
                             "Keyboard: Ctrl+K search \u00b7 Enter compute \u00b7 \u2191 \u2193 choose a search result "
                             "\u00b7 Esc clear the search",
                             "Fonts: DejaVu (Bitstream Vera licence)."})
        EXPECT_NE(about.find(HeadlessFrames::without_spaces(text)), std::string::npos) << text << " is not in About:\n"
                                                                                      << about;
}

TEST(Frames, EscapeClosesAbout) {
    TestApp t;
    HeadlessFrames frames;
    frames.frame(t.app);
    t.app.about_open = true;
    frames.frame(t.app);
    frames.press(t.app, SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(t.app.about_open);
    frames.frame(t.app);
    EXPECT_EQ(HeadlessFrames::without_spaces(frames.drawn_text()).find("AboutVELMOR"), std::string::npos)
        << "the window is gone";
}

// The question box's hint shows the whole example question in a wide window;
// in the smallest one, whole or shortened with an ellipsis, never cut off at
// the field's edge in the middle of a word.
TEST(Frames, TheAskHintFitsTheSmallestWindow) {
    const std::string whole = HeadlessFrames::without_spaces("Ask in words, e.g. " + std::string(ASK_EXAMPLE_QUESTION));
    for (const float width : {1320.0f, 760.0f}) {
        TestApp t;
        HeadlessFrames frames;
        ImGui::GetIO().DisplaySize = ImVec2(width, 520.0f);
        frames.frame(t.app);
        frames.frame(t.app);
        const std::string drawn = frames.drawn_text();
        const size_t line = drawn.find("Askinwords,e.g.");
        ASSERT_NE(line, std::string::npos) << drawn;
        const std::string hint = drawn.substr(line, drawn.find('\n', line) - line);
        if (width > 1000.0f || hint == whole) {
            EXPECT_EQ(hint, whole) << width;
        } else {
            const std::string ellipsis = "\u2026";
            ASSERT_TRUE(hint.ends_with(ellipsis)) << hint;
            EXPECT_TRUE(whole.starts_with(hint.substr(0, hint.size() - ellipsis.size()))) << hint;
        }
    }
}

// The hint suggests a question the window answers: the carried model reads it
// as one capability and solves it.
TEST(Frames, TheAskHintsQuestionIsAnswered) {
    const AskOutcome out = search_ask(ASK_EXAMPLE_QUESTION);
    ASSERT_TRUE(std::holds_alternative<AskReading>(out)) << std::get<AskNotice>(out).message;
    const AskReading& reading = std::get<AskReading>(out);
    EXPECT_EQ(reading.outcome, "SOLVED") << reading.message;
    EXPECT_TRUE(reading.answered);
}

TEST(Frames, AQuestionReadAsNoCapabilityShowsItsNoticeAboveThePage) {
    TestApp t;
    HeadlessFrames frames;
    // The question as it was read, whatever the ask box holds since.
    t.app.ask_text = "phi of eleven";
    t.app.ask_notice = AskNotice{
        "No model reads this question.", {search_make_hit("discrete_math", "euler_phi", "", 1, "")}, "phi of ten"};
    frames.frame(t.app);
    frames.frame(t.app);
    const std::string drawn = HeadlessFrames::without_spaces(frames.drawn_text());
    for (const char* text : {"Not read", "Your question: phi of ten", "No model reads this question.",
                             "Closest capabilities:", "Euler's totient (Discrete Math)", "Discrete Math"})
        EXPECT_NE(drawn.find(HeadlessFrames::without_spaces(text)), std::string::npos) << text << " is not shown:\n"
                                                                                        << drawn;
}

TEST(Frames, TheThemeSwitchChangesColoursAndStartsNoThreadOnHome) {
    TestApp t;
    HeadlessFrames frames;
    frames.frame(t.app);
    app_switch_theme(t.app);
    EXPECT_FALSE(t.app.dark);
    EXPECT_EQ(ImGui::ColorConvertFloat4ToU32(ImGui::GetStyle().Colors[ImGuiCol_Text]), app_palette(false).text);
    frames.frame(t.app);
    EXPECT_EQ(*t.repaints, 0) << "no figures to draw again";
}

}  // namespace
}  // namespace velmor
