// The program's entry: the one-shot modes and the window's opening.
#include "app/app_main.hpp"

#include <unistd.h>

#include <imgui.h>

#include <cstdio>
#include <future>
#include <system_error>
#include <thread>

#include "app/app_create.hpp"
#include "app/fonts/fonts.hpp"
#include "app/gl_warm_up.hpp"
#include "app/icon.hpp"

namespace velmor {

namespace {

constexpr const char* kMainVersion = VELMOR_VERSION;
constexpr const char* kModelId = "discrete_math";

}  // namespace

std::string app_title_for(std::span<const IndexModel> catalog) {
    for (const IndexModel& m : catalog)
        if (m.id == kModelId) return "VELMOR " + m.display;
    return "VELMOR";
}

std::string app_title() { return app_title_for(data_catalog()); }

std::string app_id() { return "velmor-discrete-math"; }

WindowOptions app_window_options() {
    WindowOptions o;
    o.inner_width = 1320;
    o.inner_height = 860;
    o.min_inner_width = 760;
    o.min_inner_height = 520;
    o.title = app_title();
    o.app_id = app_id();
    o.icon = app_decode_icon(app_icon_png());
    return o;
}

std::optional<std::string> app_run_window(const std::string& app_name, const WindowOptions& options,
                                          const AppCreator& create) {
    // The driver's one-time costs and the font atlas each take a while; both
    // are paid on threads of their own while the window and its OpenGL context
    // are made, which takes a while too. The atlas holds what a first frame
    // needs; the application completes it once that frame is on the screen.
    // The threads start only once SDL's video has started, which may fork.
    std::thread warming;
    std::future<std::unique_ptr<ImFontAtlas>> building;
    auto start_threads = [&] {
        warming = gl_start_warm_up();
        try {
            building = std::async(std::launch::async, [] { return app_build_font_atlas(FontBakes::FirstFrame); });
        } catch (const std::system_error&) {
            // No thread: the application creator builds the atlas itself.
        }
    };
    std::unique_ptr<ImFontAtlas> atlas;
    auto take_atlas = [&]() -> ImFontAtlas* {
        try {
            if (building.valid()) atlas = building.get();
        } catch (...) {
            // The build failed on its thread (out of memory): the creator tries again.
        }
        return atlas.get();
    };
    std::optional<std::string> failure = window_run(app_name, options, create, take_atlas, start_threads);
    // Long finished after a window's run; after a failed start it may still be
    // inside the driver, which the process's exit must not tear down under it.
    if (warming.joinable()) warming.join();
    return failure;
}

std::optional<std::string> app_open_window(const std::string& app_name, const WindowOptions& options,
                                           LaunchValues launch) {
    std::optional<std::string> failure =
        app_run_window(app_name, options, [launch = std::move(launch)](CreationContext& context) mutable {
            return app_create(context, std::move(launch));
        });
    if (failure) return failure;
    // Detached workers (a computation, a question, the warm-up) may still run and
    // read process-wide state; the static destructors that a return from main
    // runs would free it under them. The window is gone, so end here.
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(0);
}

int app_main(std::span<const std::string> args, const SelfTestRunner& run_selftest,
             const WindowRunner& open_window) {
    CommandLine cl = app_read_command_line(args);
    switch (cl.mode) {
        case LaunchMode::Version:
            std::printf("%s %s (model %s)\n", app_title().c_str(), kMainVersion, kModelId);
            return 0;
        case LaunchMode::Usage:
            std::printf(
                "usage: %s [--open <model>/<capability>] [--theme dark|light] [--ask \"question\"] | --selftest | "
                "--version\n",
                app_id().c_str());
            return 0;
        case LaunchMode::SelfTest:
            return run_selftest();
        case LaunchMode::Window:
            break;
    }
    std::string app_name = app_title();
    WindowOptions options = app_window_options();
    if (std::optional<std::string> failure = open_window(app_name, options, std::move(cl.launch))) {
        std::fprintf(stderr, "VELMOR could not open its window: %s\n", failure->c_str());
        return 1;
    }
    return 0;
}

}  // namespace velmor
