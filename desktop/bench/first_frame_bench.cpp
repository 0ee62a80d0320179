// The window's start as a user meets it: the real window and application, timed
// from the moment this process was started to the end of its first frame, and
// its resident memory then and once the warm-up thread has had time to finish.
// Prints one line of key=value pairs and quits. Run by scripts/bench_first_frame.sh
// under a display (Xvfb will do).
#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

#include "app/app_create.hpp"
#include "app/app_main.hpp"
#include "app/window_shell.hpp"

namespace {

// Nanoseconds since the process started, from its start time in /proc (clock
// ticks since boot) and the boot-time clock.
double ms_since_process_start() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // Field 22 (starttime) counts from the field after the command's closing parenthesis.
    size_t p = text.rfind(')');
    long long start_ticks = 0;
    int field = 2;
    for (size_t i = p + 1; i < text.size() && field < 22; ++i)
        if (text[i] == ' ') {
            ++field;
            if (field == 22) start_ticks = std::atoll(text.c_str() + i + 1);
        }
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double now_ms = double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    return now_ms - double(start_ticks) * 1e3 / double(sysconf(_SC_CLK_TCK));
}

long resident_kb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

const auto g_main_start = std::chrono::steady_clock::now();

// The application, timed: its second update starts once the first frame is on screen.
class Timed final : public velmor::WindowApp {
public:
    explicit Timed(std::unique_ptr<velmor::WindowApp> app) : app_(std::move(app)) {}
    void update() override {
        if (++frames_ == 2) {
            const double since_main =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - g_main_start).count();
            std::printf("first_frame_ms=%.1f since_main_ms=%.1f rss_first_frame_mb=%.1f", ms_since_process_start(),
                        since_main, double(resident_kb()) / 1024.0);
            std::fflush(stdout);
            std::thread([] {
                std::this_thread::sleep_for(std::chrono::seconds(3));
                std::printf(" rss_after_3s_mb=%.1f\n", double(resident_kb()) / 1024.0);
                std::fflush(stdout);
                SDL_Event quit{};
                quit.type = SDL_QUIT;
                SDL_PushEvent(&quit);
            }).detach();
        }
        app_->update();
    }

private:
    std::unique_ptr<velmor::WindowApp> app_;
    int frames_ = 0;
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
