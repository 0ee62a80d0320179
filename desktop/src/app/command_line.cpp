// Reading the command line.
#include <algorithm>

#include "app/app_main.hpp"

namespace velmor {

namespace {

bool has_any(std::span<const std::string> args, std::string_view a, std::string_view b = {}) {
    return std::any_of(args.begin(), args.end(), [&](const std::string& s) { return s == a || (!b.empty() && s == b); });
}

// The argument after the first occurrence of `option`, whatever it is; later
// occurrences are never looked at.
std::optional<std::string> value_of(std::span<const std::string> args, std::string_view option) {
    auto it = std::find(args.begin(), args.end(), option);
    if (it == args.end() || it + 1 == args.end()) return std::nullopt;
    return *(it + 1);
}

}  // namespace

CommandLine app_read_command_line(std::span<const std::string> args) {
    CommandLine cl;
    if (has_any(args, "-V", "--version")) {
        cl.mode = LaunchMode::Version;
    } else if (has_any(args, "-h", "--help")) {
        cl.mode = LaunchMode::Usage;
    } else if (has_any(args, "--selftest")) {
        cl.mode = LaunchMode::SelfTest;
    } else {
        cl.launch.open = value_of(args, "--open");
        cl.launch.theme = value_of(args, "--theme");
        cl.launch.ask = value_of(args, "--ask");
    }
    return cl;
}

}  // namespace velmor
