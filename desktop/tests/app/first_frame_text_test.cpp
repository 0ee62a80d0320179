// The window's first frame is drawn from bakes that hold only ASCII at the text
// sizes (they get the rest of their characters between the first frame and the
// second): every character of it is drawn as itself, a run with another
// character from its family's large bake. Completed, the bakes draw every page
// as the full bakes do.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "app/page_actions.hpp"
#include "app_fixture.hpp"

namespace velmor {
namespace {

using testing_app::HeadlessFrames;
using testing_app::TestApp;

// What a bake draws for a character it lacks: a glyph no other shares, its
// texture coordinates outside the texture.
const ImFontGlyph kMissing = [] {
    ImFontGlyph g{};
    g.Visible = 1;
    g.Codepoint = '?';
    g.X1 = g.Y1 = 8.0f;
    g.AdvanceX = 8.0f;
    g.U0 = g.V0 = g.U1 = g.V1 = 4.0f;
    return g;
}();

void mark_missing(ImFontAtlas& atlas) {
    for (ImFont* font : atlas.Fonts) font->FallbackGlyph = &kMissing;
}

// How many characters the last frame drew as a bake's stand-in for a character it lacks.
int drawn_missing() {
    int quads = 0;
    const ImDrawData* data = ImGui::GetDrawData();
    for (int l = 0; l < data->CmdListsCount; ++l)
        for (const ImDrawVert& v : data->CmdLists[l]->VtxBuffer) quads += v.uv.x == kMissing.U0;
    return quads / 4;
}

// The pages, each drawn over two frames (a change is seen, then drawn), then checked.
void walk_pages(HeadlessFrames& frames, const std::function<void(const std::string&, App&)>& check) {
    TestApp t;
    t.app.start_compute = [](std::function<void()>) { return true; };
    const auto show = [&](const std::string& page) {
        frames.frame(t.app);
        frames.frame(t.app);
        check(page, t.app);
    };
    show("Home");
    t.app.about_open = true;
    show("About");
    t.app.about_open = false;
    frames.search(t.app, "phi");
    show("search hits");
    app_open_capability(t.app, "discrete_math", "euler_phi", false);
    ComputeResult r;
    r.outcome = "SOLVED";
    r.solved = true;
    r.values = {{.name = "phi", .label = "\u03c6(n) \u2264 n \u2212 1, caf\u00e9 \u20ac", .text = "x \u2208 \u2124",
                 .full_text = "12", .unit = "\u00b0C"}};
    r.heading = "Euler's totient: \u03c6(n)";
    r.assumptions = {"n \u2265 1"};
    r.explanation = "There are 12 numbers up to 36 coprime to it \u2014 \u2200 k.";
    r.seq = t.app.request_seq;
    ASSERT_TRUE(t.app.result_sender.send(std::move(r)));
    show("a capability page with its answer");
}

TEST(FirstFrameText, EveryCharacterIsDrawnAsItselfBeforeAndAfterTheBakesAreCompleted) {
    std::map<std::string, std::string> full_text;
    {
        HeadlessFrames full;
        walk_pages(full, [&](const std::string& page, App&) { full_text[page] = full.drawn_text(); });
    }
    {
        HeadlessFrames first(true, FontBakes::FirstFrame);
        mark_missing(*ImGui::GetIO().Fonts);
        int beyond_ascii = 0;
        walk_pages(first, [&](const std::string& page, App&) {
            EXPECT_EQ(drawn_missing(), 0) << page;
            for (const HeadlessFrames::DrawnGlyph& g : first.drawn_glyphs()) {
                if (g.code <= 0x7E) continue;
                ++beyond_ascii;
                EXPECT_EQ(g.bake->FontSize, kFontBakePixels) << page << ": U+" << std::hex << g.code;
            }
        });
        EXPECT_GT(beyond_ascii, 10) << "the pages draw characters beyond ASCII";
    }

    // As the window does it: the first frames drawn, the bakes completed, the next ones drawn.
    HeadlessFrames completed(true, FontBakes::FirstFrame);
    bool complete = false;
    walk_pages(completed, [&](const std::string& page, App& app) {
        if (!complete) {
            ASSERT_TRUE(app_complete_fonts(*ImGui::GetIO().Fonts));
            mark_missing(*ImGui::GetIO().Fonts);
            complete = true;
            completed.frame(app);
            completed.frame(app);
        }
        EXPECT_EQ(drawn_missing(), 0) << page;
        EXPECT_EQ(completed.drawn_text(), full_text[page]) << page;
    });
}

}  // namespace
}  // namespace velmor
