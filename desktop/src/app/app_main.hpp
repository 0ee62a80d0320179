#pragma once
// The program's entry: the command line, the program's names, and the window's
// options. One-shot modes (version, usage, self-test) answer without a window;
// otherwise the three launch values go to the application creator.
//
//   velmor --help --version      -> the version line (the version test runs first)
//   velmor --ask -h              -> the usage line ("-h" counts wherever it stands)
//   velmor --theme --ask "q"     -> theme "--ask", ask "q"
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "app/window_shell.hpp"
#include "data/data.hpp"

namespace velmor {

// The launch values: each absent or a copy of the argument after its option.
struct LaunchValues {
    std::optional<std::string> open;
    std::optional<std::string> theme;
    std::optional<std::string> ask;
};

enum class LaunchMode { Window, Version, Usage, SelfTest };

struct CommandLine {
    LaunchMode mode = LaunchMode::Window;
    LaunchValues launch;  // read only for LaunchMode::Window
};

// Reads the arguments after the program name. Every test compares whole
// arguments exactly and scans the whole list; anything unrecognised is ignored.
CommandLine app_read_command_line(std::span<const std::string> args);

// "VELMOR {display name}" for the first catalog entry with id "discrete_math",
// else "VELMOR". Reads data_catalog(), so a broken catalog stops the program here.
std::string app_title();
std::string app_title_for(std::span<const IndexModel> catalog);

// "velmor-discrete-math": the window's application id and the usage line's program name.
std::string app_id();

// Inner size 1320 x 860, minimum 760 x 520, the title, the application id and
// the embedded icon (absent when it does not decode).
WindowOptions app_window_options();

// Opens the window: runs the event loop with (app name, options) and a creator
// that owns the launch values; returns the failure description, if any.
using WindowRunner =
    std::function<std::optional<std::string>(const std::string& app_name, const WindowOptions&, LaunchValues)>;

// window_run with the font atlas built and the OpenGL driver warmed up on
// threads of their own while the window opens, started once SDL's video has.
std::optional<std::string> app_run_window(const std::string& app_name, const WindowOptions& options,
                                          const AppCreator& create);

// The real window: app_run_window with app_create. After a normal close the
// process ends here with status 0, without running static destructors (workers
// may still be running); only a failure returns.
std::optional<std::string> app_open_window(const std::string& app_name, const WindowOptions& options,
                                           LaunchValues launch);

// Runs the self-test and answers its exit status (selftest_run in the program).
// Handed in by the program's start, so this library does not depend on the
// self-test, which itself depends on app_title.
using SelfTestRunner = std::function<int()>;

// The program: returns the process exit status. Writes the version or usage line
// on standard output, runs the self-test for its status, or writes "VELMOR could
// not open its window: {}" on standard error.
int app_main(std::span<const std::string> args, const SelfTestRunner& run_selftest,
             const WindowRunner& open_window = app_open_window);

}  // namespace velmor
