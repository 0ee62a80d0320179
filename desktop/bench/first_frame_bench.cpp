// The window's start as a user meets it: the real window and application, timed
// from the moment this process was started to the end of its first frame, and
// its resident memory then and once the warm-up thread has had time to finish.
// Prints one line of key=value pairs and quits. Run by scripts/bench_first_frame.sh
// under a display (Xvfb will do).
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "app/app_create.hpp"
#include "app/app_main.hpp"
#include "app/window_shell.hpp"
#include "first_frame_probe.hpp"

namespace {

const auto g_main_start = std::chrono::steady_clock::now();

// The application, timed. Once its first frame is on screen the window's loop
// comes back to it, first to let it rebuild its fonts between two frames
// (which it does then, once), then for its second frame: the time from the
// first frame to the second tells how long the window was busy in between.
class Timed final : public velmor::WindowApp {
public:
    explicit Timed(std::unique_ptr<velmor::WindowApp> app) : app_(std::move(app)) {}
    void update() override {
        first_frame_shown();
        if (frames_ == 1) {
            std::printf(" second_frame_after_ms=%.1f", velmor_bench::ms_since_process_start() - first_frame_ms_);
            std::fflush(stdout);
        }
        ++frames_;
        app_->update();
    }
    bool rebuilt_fonts() override {
        first_frame_shown();
        return app_->rebuilt_fonts();
    }

private:
    void first_frame_shown() {
        if (frames_ != 1 || first_frame_ms_ > 0) return;
        first_frame_ms_ = velmor_bench::ms_since_process_start();
        const double since_main =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - g_main_start).count();
        velmor_bench::print_first_frame();
        std::printf(" since_main_ms=%.1f", since_main);
        std::fflush(stdout);
        std::thread([] {
            std::this_thread::sleep_for(std::chrono::seconds(3));
            std::printf(" rss_after_3s_mb=%.1f\n", velmor_bench::resident_mb());
            std::fflush(stdout);
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }).detach();
    }

    std::unique_ptr<velmor::WindowApp> app_;
    int frames_ = 0;  // frames begun
    double first_frame_ms_ = 0;
};

}  // namespace

int main() {
    const velmor::WindowOptions options = velmor::app_window_options();
    const auto failure = velmor::app_run_window(velmor::app_title(), options, [](velmor::CreationContext& context) {
        return std::make_unique<Timed>(velmor::app_create(context, {}));
    });
    if (failure) {
        std::fprintf(stderr, "no window: %s\n", failure->c_str());
        return 1;
    }
    std::fflush(stdout);
    _exit(0);  // workers may still run
}
