// app_main over argument vectors with the window's opening replaced, so that
// what it writes, returns and hands to the window can be seen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_main.hpp"
#include "app/icon.hpp"

namespace velmor {
namespace {

struct Outcome {
    // Starts at a value no test expects, so it cannot pass for a status that app_main returned.
    int status = -1;
    std::string out, err;
    int windows_opened = 0;
    int selftests_run = 0;
    std::string app_name;
    WindowOptions options;
    LaunchValues launch;
};

// Runs app_main; the fake window reports `failure` (none: closed normally), the
// fake self-test answers 7.
Outcome run(std::vector<std::string> args, std::optional<std::string> failure = std::nullopt) {
    Outcome r;
    // Captures by reference, which is enough because app_main calls it before run returns. The
    // options are copied into the Outcome so that tests can read them afterwards.
    auto fake_window = [&](const std::string& name, const WindowOptions& options, LaunchValues launch) {
        // Counted before the failure is returned, so a window that fails to open still counts as
        // one attempt.
        ++r.windows_opened;
        r.app_name = name;
        r.options = options;
        r.launch = std::move(launch);
        return failure;
    };
    // The self-test answers a status no other mode gives, so it shows through.
    auto fake_selftest = [&] {
        ++r.selftests_run;
        return 7;
    };
    // GoogleTest allows one capture per stream at a time, so both must be ended below before the
    // next run starts.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    r.status = app_main(args, fake_selftest, fake_window);
    r.out = testing::internal::GetCapturedStdout();
    r.err = testing::internal::GetCapturedStderr();
    return r;
}

const char* const kVersionLine = "VELMOR Discrete Math 1.2.0 (model discrete_math)\n";
const char* const kUsageLine =
    "usage: velmor-discrete-math [--open <model>/<capability>] [--theme dark|light] [--ask \"question\"] | "
    "--selftest | --version\n";

TEST(AppMain, OneShotModesWriteTheirLineAndOpenNoWindow) {
    // The mixed cases fix the precedence: version beats help and self-test, and help beats
    // self-test, wherever the flags stand. In the fifth case -h still asks for help although it
    // follows --ask.
    const struct {
        std::vector<std::string> args;
        const char* out;
    } cases[] = {
        {{"--version"}, kVersionLine},
        {{"--help", "--version"}, kVersionLine},
        {{"-V", "--selftest"}, kVersionLine},
        {{"--help"}, kUsageLine},
        {{"--ask", "-h"}, kUsageLine},
        {{"--selftest", "-h"}, kUsageLine},  // the self-test does not run
    };
    for (const auto& c : cases) {
        Outcome r = run(c.args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.windows_opened, 0);
        EXPECT_EQ(r.selftests_run, 0);
    }
}

TEST(AppMain, SelfTestRunsInsteadOfTheWindowAndGivesTheStatus) {
    Outcome r = run({"--open", "x", "--selftest"});
    EXPECT_EQ(r.status, 7);
    EXPECT_EQ(r.selftests_run, 1);
    EXPECT_EQ(r.out, "");  // the self-test writes its own report
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.windows_opened, 0);
}

TEST(AppMain, OpensTheWindowWithItsOptionsAndTheLaunchValues) {
    // Here --theme takes the next word, "--ask", as its value, yet that same word still introduces
    // the question. Lowercase -v does not ask for the version, and the trailing --open has no
    // value, so open stays empty.
    Outcome r = run({"--theme", "--ask", "how many?", "-v", "--open"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    ASSERT_EQ(r.windows_opened, 1);
    EXPECT_EQ(r.app_name, "VELMOR Discrete Math");
    EXPECT_EQ(r.launch.theme, "--ask");
    EXPECT_EQ(r.launch.ask, "how many?");
    EXPECT_FALSE(r.launch.open);
    const WindowOptions& o = r.options;
    EXPECT_EQ(o.inner_width, 1320);
    EXPECT_EQ(o.inner_height, 860);
    EXPECT_EQ(o.min_inner_width, 760);
    EXPECT_EQ(o.min_inner_height, 520);
    EXPECT_EQ(o.title, "VELMOR Discrete Math");
    EXPECT_EQ(o.app_id, "velmor-discrete-math");
    // Stops here if there is no icon, since the lines below dereference it.
    ASSERT_TRUE(o.icon);
    EXPECT_EQ(o.icon->width, 256);
    EXPECT_EQ(o.icon->height, 256);
    // Four bytes a pixel, 262144 in all.
    EXPECT_EQ(o.icon->pixels.size(), 256u * 256u * 4u);
}

TEST(AppMain, AWindowThatCannotOpenIsReportedWithStatusOne) {
    Outcome r = run({}, "no X11 or Wayland display is available");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "VELMOR could not open its window: no X11 or Wayland display is available\n");
    EXPECT_EQ(r.windows_opened, 1);
}

TEST(AppTitle, NamesTheDiscreteMathEntryOrNothing) {
    EXPECT_EQ(app_title(), "VELMOR Discrete Math");
    auto model = [](std::string id, std::string display) {
        IndexModel m;
        m.id = std::move(id);
        m.display = std::move(display);
        return m;
    };
    const IndexModel other = model("linear_algebra", "Linear Algebra");
    const IndexModel dm = model("discrete_math", "DM");
    // Shares its id with the entry before it, so only the list order decides between them.
    const IndexModel dm2 = model("discrete_math", "second");
    EXPECT_EQ(app_title_for(std::vector<IndexModel>{}), "VELMOR");
    EXPECT_EQ(app_title_for(std::vector<IndexModel>{other}), "VELMOR");
    EXPECT_EQ(app_title_for(std::vector<IndexModel>{other, dm, dm2}), "VELMOR DM");  // the first match
}

TEST(AppIcon, DecodesTheEmbeddedPngAndNothingElse) {
    std::optional<RgbaImage> icon = app_decode_icon(app_icon_png());
    ASSERT_TRUE(icon);
    // The emblem's tile is opaque at the centre and transparent in the corner.
    auto alpha = [&](int x, int y) { return icon->pixels[(static_cast<size_t>(y) * 256 + x) * 4 + 3]; };
    // The alpha byte comes last in each pixel: (128 * 256 + 128) * 4 + 3 = 131587 for the centre.
    EXPECT_EQ(alpha(128, 128), 255);
    EXPECT_EQ(alpha(0, 0), 0);
    std::vector<unsigned char> png(app_icon_png().begin(), app_icon_png().end());
    png.resize(png.size() / 3);  // cut short
    EXPECT_FALSE(app_decode_icon(png));
    const unsigned char garbage[] = {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
    EXPECT_FALSE(app_decode_icon(garbage));
    EXPECT_FALSE(app_decode_icon({}));
}

}  // namespace
}  // namespace velmor
