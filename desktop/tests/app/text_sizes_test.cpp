// Text is drawn from a bake of its font at its own size. Every bake draws each
// printable character as itself (desktop/tests/fonts/glyphs_test.cpp); text
// shrunk from a much larger bake does not: below 20 px the large bake's thin
// strokes fall between the pixels ("~" read as a dash, "-" as a dot). The
// frames of the pages, in both themes and at the smallest window, draw no
// glyph shrunk by more than a twentieth, nor any from the large bake below 20 px.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "app/page_actions.hpp"
#include "app_fixture.hpp"

namespace velmor {
namespace {

using testing_app::HeadlessFrames;
using testing_app::TestApp;

// The glyphs of the last frame drawn too far from their bake's size, one line each.
std::set<std::string> badly_sized(const HeadlessFrames& frames) {
    std::set<std::string> out;
    for (const HeadlessFrames::DrawnGlyph& g : frames.drawn_glyphs()) {
        const float share = g.size / g.bake->FontSize;
        const bool own_size = share > 0.95f && share < 1.001f;
        const bool large = g.bake->FontSize >= kFontBakePixels && g.size >= 20.0f;
        if (own_size || large) continue;
        char line[160];
        std::snprintf(line, sizeof line, "U+%04X of %s at %.2f px from the %.2f px bake", g.code,
                      g.bake->ConfigData->Name, g.size, g.bake->FontSize);
        out.insert(line);
    }
    return out;
}

void expect_well_sized(HeadlessFrames& frames, App& app, const char* page) {
    frames.frame(app);
    frames.frame(app);
    EXPECT_FALSE(frames.drawn_glyphs().empty()) << page;
    for (const std::string& line : badly_sized(frames)) ADD_FAILURE() << page << ": " << line;
}

TEST(TextSizes, EveryPageDrawsItsTextFromABakeOfItsSize) {
    for (const float width : {1320.0f, 760.0f})
        for (const bool dark : {true, false}) {
            TestApp t(dark);
            t.app.start_compute = [](std::function<void()>) { return true; };
            HeadlessFrames frames(dark);
            ImGui::GetIO().DisplaySize = ImVec2(width, 860.0f);
            expect_well_sized(frames, t.app, "Home");

            t.app.about_open = true;
            expect_well_sized(frames, t.app, "About");
            t.app.about_open = false;

            frames.search(t.app, "phi");
            expect_well_sized(frames, t.app, "search hits");

            app_open_capability(t.app, "discrete_math", "euler_phi", false);
            ComputeResult r;
            r.outcome = "SOLVED";
            r.solved = true;
            r.values = {{.name = "phi", .label = "the totient ~p -> q", .text = "u-v, x_1 <= 2", .full_text = "12",
                         .unit = "kg"}};
            r.heading = "Euler's totient: phi(n)";
            r.assumptions = {"n >= 1"};
            r.explanation = "There are 12 numbers up to 36 coprime to it.";
            r.seq = t.app.request_seq;
            ASSERT_TRUE(t.app.result_sender.send(std::move(r)));
            expect_well_sized(frames, t.app, "a capability page with its answer");

            AskReading reading;
            reading.hit = search_make_hit("discrete_math", "euler_phi", "", 1.0f, "");
            reading.inputs = {{"n", "10", ""}};
            reading.message = "I need a value for n.";
            reading.question = t.app.ask_text = "phi of ten";
            t.app.ask_reading = reading;
            app_open_from_question(t.app, "discrete_math", "euler_phi");
            expect_well_sized(frames, t.app, "the question reading");
        }
}

// A run with a character no bake at its size has is drawn from the large bake,
// which has every character of the family: shown, not replaced by "?".
TEST(TextSizes, ACharacterOnlyTheLargeBakeHasIsShown) {
    TestApp t;
    HeadlessFrames frames;
    app_open_capability(t.app, "discrete_math", "euler_phi", false);
    ComputeResult r;
    r.outcome = "SOLVED";
    r.solved = true;
    r.values = {{.name = "phi", .label = "in \u2a01 and \u20ac", .text = "12", .full_text = "12"}};
    r.seq = t.app.request_seq;
    ASSERT_TRUE(t.app.result_sender.send(std::move(r)));
    frames.frame(t.app);
    frames.frame(t.app);
    EXPECT_NE(HeadlessFrames::without_spaces(frames.drawn_text()).find("in\u2a01and\u20ac"), std::string::npos)
        << frames.drawn_text();
}

}  // namespace
}  // namespace velmor
