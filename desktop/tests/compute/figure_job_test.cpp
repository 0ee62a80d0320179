// Figure records into pictures, and the theme re-render.
#include <gtest/gtest.h>

#include <future>

#include "compute/figure_job.hpp"
#include "model/dm_model.hpp"

namespace velmor {
namespace {

// A figure filled with the grey that figure texts use.
const std::string kGreyFigure =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="520" height="340" viewBox="0 0 520 340">)"
    R"(<rect x="0" y="0" width="520" height="340" fill="#6b6878"/></svg>)";

// Reads the four bytes of the pixel at half the height and half the width, without a bounds check,
// so callers first assert that the image exists. For 520 by 340 that is row 170, column 260: (170
// * 520 + 260) * 4 = byte 354640.
std::array<uint8_t, 4> centre(const FigureImage& img) {
    const size_t i = (static_cast<size_t>(img.height / 2) * img.width + img.width / 2) * 4;
    return {img.pixels[i], img.pixels[i + 1], img.pixels[i + 2], img.pixels[i + 3]};
}

// The slug is pasted in as it stands and must need no JSON escaping; the svg is full of double
// quotes and goes through the quoting function. Title and caption are built from the slug, so "a"
// gives "T a" and "C a".
std::string record(const std::string& slug, const std::string& svg) {
    return R"({"slug":")" + slug + R"(","title":"T )" + slug + R"(","svg":)" + wy::json_quote(svg) +
           R"(,"caption":"C )" + slug + R"("})";
}

TEST(ComputeFigures, ASolvedRequestGetsItsFiguresDrawn) {
    std::vector<RenderedFigure> figs =
        compute_figures(wy::dm::dm_model, R"({"key":"mobius","inputs":{"n":"30"},"target":null})", false, 2.0f);
    ASSERT_EQ(figs.size(), 1u);
    EXPECT_EQ(figs[0].slug, "mobius-live-1");
    EXPECT_TRUE(figs[0].title.ends_with(" as the whole number n varies")) << figs[0].title;  // the range stays on the axis
    ASSERT_TRUE(figs[0].image);
    EXPECT_EQ(figs[0].image->width, 1040u);
    EXPECT_TRUE(compute_figures(wy::dm::dm_model, "not json", false, 2.0f).empty());
}

TEST(ComputeFigures, OneFigurePerRecordInOrder) {
    // Five elements, good and bad mixed, show that a bad one keeps its place instead of shifting
    // those after it. The whitespace after the closing bracket must not spoil the array.
    const std::string records = "[" + record("a", kGreyFigure) + "," + record("b", "") + "," +
                                R"({"slug":7,"title":null},42,)" + record("c", "<svg") + "]\n\t ";
    std::vector<RenderedFigure> figs = compute_figures_from_records(records, false, 1.0f);
    ASSERT_EQ(figs.size(), 5u);
    EXPECT_EQ(figs[0].slug, "a");
    EXPECT_EQ(figs[0].title, "T a");
    EXPECT_EQ(figs[0].caption, "C a");
    EXPECT_EQ(figs[0].svg, kGreyFigure);
    ASSERT_TRUE(figs[0].image);
    EXPECT_EQ(figs[0].image->width, 520u);  // scale 1.0
    EXPECT_EQ(figs[0].image->height, 340u);
    EXPECT_EQ(centre(*figs[0].image), (std::array<uint8_t, 4>{0x6b, 0x68, 0x78, 255}));  // light: unchanged

    EXPECT_EQ(figs[1].title, "T b");  // an empty svg keeps its texts, has no image
    EXPECT_FALSE(figs[1].image);
    for (size_t i : {2u, 3u}) {  // non-text members and non-objects read as empty
        EXPECT_EQ(figs[i].slug, "");
        EXPECT_EQ(figs[i].title, "");
        EXPECT_FALSE(figs[i].image);
    }
    EXPECT_EQ(figs[4].slug, "c");
    EXPECT_FALSE(figs[4].image);  // not XML
}

TEST(ComputeFigures, TextsThatAreNoArrayGiveNone) {
    // "{}" and the quoted "[]" are valid JSON but not arrays, while "[] x" has an array followed
    // by more than whitespace.
    for (const char* text : {"", "not json", "{}", "[] x", "[", "\"[]\""})
        EXPECT_TRUE(compute_figures_from_records(text, false, 1.0f).empty()) << text;
}

TEST(RerenderFigures, DrawsAgainForTheNewThemeAndSendsOneMessage) {
    std::vector<RenderedFigure> shown = compute_figures_from_records(
        "[" + record("a", kGreyFigure) + "," + record("b", kGreyFigure) + "]", false, 2.0f);
    ASSERT_EQ(shown.size(), 2u);
    ASSERT_TRUE(shown[1].image);
    // Taken before the job runs, so the checks below can tell a newly drawn image from the one on
    // show.
    const FigureImageRef old_image = shown[0].image;
    shown[1].svg = "not svg";  // had an image, will not rasterise now

    ResultChannel channel = result_channel();
    int repaints = 0;
    // The job runs on this thread, so its repaint and its message can be checked as soon as it
    // returns, without waiting.
    compute_rerender_figures(RerenderJob{channel.sender, shown, [&] { ++repaints; }, 12, true});
    EXPECT_EQ(repaints, 1);

    std::optional<ResultMessage> m = channel.receiver.try_receive();
    ASSERT_TRUE(m);
    // Two figures went in, yet a second receive finds nothing: the whole list travels in one
    // message.
    EXPECT_FALSE(channel.receiver.try_receive());
    const FiguresRedrawn& redrawn = std::get<FiguresRedrawn>(*m);
    EXPECT_EQ(redrawn.seq, 12u);
    EXPECT_TRUE(redrawn.dark);
    ASSERT_EQ(redrawn.figures.size(), 2u);
    EXPECT_EQ(redrawn.figures[0].slug, "a");
    ASSERT_TRUE(redrawn.figures[0].image);
    EXPECT_NE(redrawn.figures[0].image, old_image);
    EXPECT_EQ(redrawn.figures[0].image->width, 1040u);  // always scale 2.0
    EXPECT_EQ(centre(*redrawn.figures[0].image), (std::array<uint8_t, 4>{0xb4, 0xb1, 0xbf, 255}));  // the dark grey
    EXPECT_EQ(redrawn.figures[1].title, "T b");
    EXPECT_FALSE(redrawn.figures[1].image);
    EXPECT_TRUE(shown[0].image == old_image);  // the shown list is left alone
}

TEST(RerenderFigures, AClosedChannelStillRepaints) {
    ResultChannel channel = result_channel();
    // The sender is copied out first, then the receiver is moved into a scope that ends at once,
    // so it is already destroyed when the job sends.
    ResultSender sender = channel.sender;
    { ResultReceiver gone = std::move(channel.receiver); }
    int repaints = 0;
    // Even with no figures and no receiver the callback runs exactly once, so the repaint does not
    // depend on the message arriving.
    compute_rerender_figures(RerenderJob{sender, {}, [&] { ++repaints; }, 1, false});
    EXPECT_EQ(repaints, 1);
}

}  // namespace
}  // namespace velmor
