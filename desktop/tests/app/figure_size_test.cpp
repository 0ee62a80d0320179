// A figure is shown large enough to read: at the narrowest window (760 wide)
// its smallest text (every figure text is at least FIG_LEAST_TEXT_SIZE units,
// which the model's figure tests hold) comes out no smaller than the window's
// own smallest text, in both themes; a wide window shows it at 1.6 times its
// size, no larger.
#include <gtest/gtest.h>

#include <memory>

#include "app/page_actions.hpp"
#include "app_fixture.hpp"
#include "figures/document.hpp"

namespace velmor {
namespace {

using testing_app::HeadlessFrames;
using testing_app::TestApp;

// The width the last frame drew the picture of a figure at: the quad that
// shows a whole texture (texture corners 0,0 and 1,1); 0 when none was drawn.
float drawn_picture_width() {
    const ImDrawData* data = ImGui::GetDrawData();
    for (int l = 0; l < data->CmdListsCount; ++l) {
        const ImVector<ImDrawVert>& v = data->CmdLists[l]->VtxBuffer;
        for (int i = 0; i + 2 < v.Size; ++i)
            if (v[i].uv.x == 0.0f && v[i].uv.y == 0.0f && v[i + 2].uv.x == 1.0f && v[i + 2].uv.y == 1.0f)
                return v[i + 2].pos.x - v[i].pos.x;
    }
    return 0.0f;
}

TEST(FigureSize, AtTheNarrowestWindowTheSmallestFigureTextIsAsLargeAsTheWindowsSmallest) {
    struct Case {
        float width;
        float least_scale, most_scale;  // of the picture against its document's 520 units
    };
    // Tall enough that the figure is in view: only the width sets its size.
    for (const Case& c : {Case{760.0f, 0.0f, 1.6f}, Case{1280.0f, 1.6f, 1.6f}})
        for (const bool dark : {true, false}) {
            SCOPED_TRACE(std::to_string(c.width) + (dark ? " dark" : " light"));
            TestApp t(dark);
            HeadlessFrames frames(dark);
            ImGui::GetIO().DisplaySize = ImVec2(c.width, 3000.0f);
            app_open_capability(t.app, "discrete_math", "euler_phi", false);
            auto image = std::make_shared<FigureImage>();
            image->width = 1040;  // rasterised at scale 2, as the window does
            image->height = 680;
            image->pixels.assign(size_t{1040} * 680 * 4, 0);
            ComputeResult r;
            r.outcome = "SOLVED";
            r.solved = true;
            // Drawn for the page's theme: a result of the other theme would set
            // a worker re-drawing its figures, whose picture lands when it will.
            r.dark = dark;
            r.values = {{.name = "phi", .label = "the totient", .text = "12", .full_text = "12"}};
            r.figures = {RenderedFigure{"euler-phi-live-1", "A figure", "Its caption.", "<svg/>", image}};
            r.seq = t.app.request_seq;
            ASSERT_TRUE(t.app.result_sender.send(std::move(r)));
            frames.frame(t.app);
            frames.frame(t.app);

            const float scale = drawn_picture_width() / 520.0f;
            float smallest = 1e9f;
            for (const HeadlessFrames::DrawnGlyph& g : frames.drawn_glyphs()) smallest = std::min(smallest, g.size);
            ASSERT_LT(smallest, 1e9f) << "no text drawn";
            EXPECT_GE(static_cast<float>(wy::FIG_LEAST_TEXT_SIZE) * scale, smallest) << "the picture is shown at " << scale;
            EXPECT_GE(scale, c.least_scale);
            EXPECT_LE(scale, c.most_scale + 1e-4f);
        }
}

}  // namespace
}  // namespace velmor
