// Rendering figure documents: the pixel size, straight alpha, the dark greys, the
// embedded fonts, and refusals.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "compute/rasterise.hpp"

namespace velmor {
namespace {

// A figure document in the shape the figure drawers write (root attributes and a
// part of their style sheet), with a body of our choosing.
std::string figure(const std::string& body, int width = 520, int height = 340) {
    return "<svg class=\"wyp\" viewBox=\"0 0 " + std::to_string(width) + " " + std::to_string(height) +
           "\" xmlns=\"http://www.w3.org/2000/svg\" font-family=\"system-ui, sans-serif\" font-size=\"12\""
           " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) + "\">"
           "<style>.wyp-g{stroke:#8a879455;stroke-width:1}"
           ".wyp-t{fill:#6b6878;font-family:ui-monospace,Menlo,Consolas,monospace;font-size:14px}"
           ".wyp-l{fill:#65626f;font-size:15px;font-weight:600}</style>" +
           body + "</svg>";
}

std::array<uint8_t, 4> pixel(const FigureImage& img, uint32_t x, uint32_t y) {
    const size_t i = (static_cast<size_t>(y) * img.width + x) * 4;
    return {img.pixels[i], img.pixels[i + 1], img.pixels[i + 2], img.pixels[i + 3]};
}

// Ink (non-transparent pixels) inside a box of the image, and the rightmost
// column that has ink anywhere in it.
int ink_in(const FigureImage& img, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1) {
    int n = 0;
    for (uint32_t y = y0; y < y1; ++y)
        for (uint32_t x = x0; x < x1; ++x) n += pixel(img, x, y)[3] != 0;
    return n;
}
int rightmost_ink(const FigureImage& img) {
    int right = -1;
    for (uint32_t y = 0; y < img.height; ++y)
        for (uint32_t x = 0; x < img.width; ++x)
            if (pixel(img, x, y)[3] != 0 && static_cast<int>(x) > right) right = static_cast<int>(x);
    return right;
}

TEST(Rasterise, SizeIsTheDocumentTimesTheScaleCappedAt4096) {
    const std::string doc = figure("<rect x=\"0\" y=\"0\" width=\"520\" height=\"340\" fill=\"#ff0000\"/>");
    FigureImageRef at2 = compute_rasterise_svg(doc, false, 2.0f);
    ASSERT_TRUE(at2);
    EXPECT_EQ(at2->width, 1040u);
    EXPECT_EQ(at2->height, 680u);
    EXPECT_EQ(at2->pixels.size(), 1040u * 680u * 4u);
    FigureImageRef at1 = compute_rasterise_svg(doc, false, 1.0f);
    ASSERT_TRUE(at1);
    EXPECT_EQ(at1->width, 520u);
    EXPECT_EQ(at1->height, 340u);

    // A scale that gives no pixel still gives one (and draws nothing on it).
    FigureImageRef tiny = compute_rasterise_svg(doc, false, 0.0f);
    ASSERT_TRUE(tiny);
    EXPECT_EQ(tiny->width, 1u);
    EXPECT_EQ(tiny->height, 1u);
    EXPECT_EQ(tiny->pixels, std::vector<uint8_t>(4, 0));

    // 3000 wide at scale 2 would be 6000 columns: cropped to 4096, not shrunk, so
    // the rectangle that starts at x = 2000 (4000 pixels) is still at column 4000.
    const std::string wide = figure("<rect x=\"2000\" y=\"0\" width=\"1000\" height=\"340\" fill=\"#0000ff\"/>", 3000);
    FigureImageRef cropped = compute_rasterise_svg(wide, false, 2.0f);
    ASSERT_TRUE(cropped);
    EXPECT_EQ(cropped->width, 4096u);
    EXPECT_EQ(cropped->height, 680u);
    EXPECT_EQ(pixel(*cropped, 3990, 300)[3], 0);
    EXPECT_EQ(pixel(*cropped, 4010, 300), (std::array<uint8_t, 4>{0, 0, 255, 255}));
    EXPECT_EQ(pixel(*cropped, 4095, 679), (std::array<uint8_t, 4>{0, 0, 255, 255}));
}

TEST(Rasterise, PixelsAreStraightAlphaRgba) {
    const std::string doc = figure(
        "<rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" fill=\"#ff8000\"/>"
        "<rect x=\"20\" y=\"0\" width=\"10\" height=\"10\" fill=\"#ff0000\" fill-opacity=\"0.5\"/>");
    FigureImageRef img = compute_rasterise_svg(doc, false, 1.0f);
    ASSERT_TRUE(img);
    EXPECT_EQ(pixel(*img, 5, 5), (std::array<uint8_t, 4>{255, 128, 0, 255}));  // opaque: bytes kept
    const auto half = pixel(*img, 25, 5);
    EXPECT_EQ(half[0], 255);  // not the premultiplied ~128
    EXPECT_NEAR(half[3], 128, 1);
    EXPECT_EQ(pixel(*img, 100, 100), (std::array<uint8_t, 4>{0, 0, 0, 0}));  // transparent
}

TEST(StraightAlpha, UndoesThePremultiplication) {
    EXPECT_EQ(compute_straight_alpha(64, 0, 0, 128), (std::array<uint8_t, 4>{128, 0, 0, 128}));
    EXPECT_EQ(compute_straight_alpha(0, 0, 0, 0), (std::array<uint8_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(compute_straight_alpha(12, 34, 56, 255), (std::array<uint8_t, 4>{12, 34, 56, 255}));
    EXPECT_EQ(compute_straight_alpha(100, 1, 0, 100), (std::array<uint8_t, 4>{255, 3, 0, 100}));
    EXPECT_EQ(compute_straight_alpha(200, 0, 0, 100), (std::array<uint8_t, 4>{255, 0, 0, 100}));  // held to 255
}

TEST(Rasterise, DarkThemeLightensTheStyleSheetGreys) {
    const std::string doc = figure("<rect class=\"wyp-t\" x=\"0\" y=\"0\" width=\"10\" height=\"10\"/>");
    FigureImageRef light = compute_rasterise_svg(doc, false, 1.0f);
    FigureImageRef dark = compute_rasterise_svg(doc, true, 1.0f);
    ASSERT_TRUE(light && dark);
    EXPECT_EQ(pixel(*light, 5, 5), (std::array<uint8_t, 4>{0x6b, 0x68, 0x78, 255}));
    EXPECT_EQ(pixel(*dark, 5, 5), (std::array<uint8_t, 4>{0xb4, 0xb1, 0xbf, 255}));
}

TEST(Rasterise, HugeGeometryIsRenderedNotRefused) {
    const std::string doc = figure(
        "<path class=\"wyp-g\" d=\"M-1e9,170 L1e9,170\"/>"
        "<rect x=\"-1e300\" y=\"300\" width=\"1e300\" height=\"20\" fill=\"#ff0000\"/>"
        "<rect x=\"0\" y=\"300\" width=\"1e300\" height=\"20\" fill=\"#00ff00\"/>");
    FigureImageRef img = compute_rasterise_svg(doc, false, 1.0f);
    ASSERT_TRUE(img);
    EXPECT_GT(ink_in(*img, 0, 168, 520, 172), 400);  // the clipped line crosses the figure
    EXPECT_EQ(pixel(*img, 519, 310), (std::array<uint8_t, 4>{0, 255, 0, 255}));
}

TEST(Rasterise, TextIsDrawnWithTheEmbeddedFaces) {
    FigureImageRef sans = compute_rasterise_svg(
        figure("<text x=\"20\" y=\"100\" font-size=\"40\">iiiiiiii</text>"), false, 1.0f);
    FigureImageRef mono = compute_rasterise_svg(
        figure("<text class=\"wyp-t\" x=\"20\" y=\"100\" style=\"font-size:40px\">iiiiiiii</text>"), false, 1.0f);
    ASSERT_TRUE(sans && mono);
    // Glyph pixels inside the text's box and nowhere far from it.
    EXPECT_GT(ink_in(*sans, 20, 60, 260, 110), 50);
    EXPECT_EQ(ink_in(*sans, 0, 120, 520, 340), 0);
    // The monospace family resolves to DejaVu Sans Mono: eight i are much wider
    // there (0.602 em each) than in DejaVu Sans (0.278 em).
    EXPECT_GT(rightmost_ink(*mono) - 20, 2 * (rightmost_ink(*sans) - 20));

    // A family the database does not hold falls back to DejaVu Sans, not to a
    // system font of that name.
    FigureImageRef serif = compute_rasterise_svg(
        figure("<text x=\"20\" y=\"100\" font-size=\"40\" font-family=\"DejaVu Serif\">iiiiiiii</text>"), false, 1.0f);
    ASSERT_TRUE(serif);
    EXPECT_EQ(serif->pixels, sans->pixels);
}

TEST(Rasterise, RefusesWhatIsNotAnSvgDocument) {
    EXPECT_FALSE(compute_rasterise_svg("", false, 2.0f));
    EXPECT_FALSE(compute_rasterise_svg("not xml at all", false, 2.0f));
    EXPECT_FALSE(compute_rasterise_svg("<svg xmlns=\"http://www.w3.org/2000/svg\"><rect", false, 2.0f));
    EXPECT_FALSE(compute_rasterise_svg("<html><body/></html>", false, 2.0f));
}

TEST(Rasterise, SeveralThreadsAtOnceGetTheSamePicture) {
    const std::string doc = figure(
        "<text class=\"wyp-l\" x=\"20\" y=\"60\">Stirling numbers</text>"
        "<path class=\"wyp-g\" d=\"M0,170 L520,170\"/>");
    FigureImageRef reference = compute_rasterise_svg(doc, true, 2.0f);
    ASSERT_TRUE(reference);
    std::vector<FigureImageRef> results(6);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < results.size(); ++i)
        threads.emplace_back([&, i] { results[i] = compute_rasterise_svg(doc, true, 2.0f); });
    for (std::thread& t : threads) t.join();
    for (const FigureImageRef& r : results) {
        ASSERT_TRUE(r);
        EXPECT_EQ(r->pixels, reference->pixels);
    }
}

}  // namespace
}  // namespace velmor
