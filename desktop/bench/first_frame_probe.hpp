#pragma once
// What the first-frame benchmarks read at their first frame: the time since the
// process was started (not since main: loading the program's libraries counts)
// and the resident memory.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>

namespace velmor_bench {

// Milliseconds since the process started, from its start time in /proc (clock
// ticks since boot) and the boot-time clock.
inline double ms_since_process_start() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // Field 22 (starttime) counts from the field after the command's closing parenthesis.
    const size_t p = text.rfind(')');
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

inline double resident_mb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return double(std::atol(line.c_str() + 6)) / 1024.0;
    return -1.0;
}

// "first_frame_ms=... rss_first_frame_mb=..." on standard output, no line end.
inline void print_first_frame() {
    const double ms = ms_since_process_start();
    std::printf("first_frame_ms=%.1f rss_first_frame_mb=%.1f", ms, resident_mb());
    std::fflush(stdout);
}

}  // namespace velmor_bench
