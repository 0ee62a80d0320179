// The command line: which mode wins, and the launch values it hands on.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/app_main.hpp"

namespace velmor {
namespace {

using Args = std::vector<std::string>;
// Marks an option as absent in the tables below. It differs from "", which is a value that was
// given but is empty.
const std::nullopt_t none = std::nullopt;

// The order is version, then usage, then self-test, with the window as what remains. Where an
// argument stands doesn't matter: "--version" wins on either side of a help option. Matching is by
// the whole argument and its exact case, so "--version=1" and "--HELP" both leave the mode at
// Window.
TEST(CommandLine, TheModeTestsRunInOrderOverAllArguments) {
    const struct {
        Args args;
        LaunchMode mode;
    } cases[] = {
        {{"--version"}, LaunchMode::Version},
        {{"-V"}, LaunchMode::Version},
        {{"--help", "--version"}, LaunchMode::Version},  // the version test runs first
        {{"--version", "-h"}, LaunchMode::Version},
        {{"-h"}, LaunchMode::Usage},
        {{"--ask", "-h"}, LaunchMode::Usage},  // "-h" counts even as a value
        {{"--selftest", "--help"}, LaunchMode::Usage},
        {{"--open", "--selftest"}, LaunchMode::SelfTest},
        {{"-v"}, LaunchMode::Window},  // lower case is no option
        {{"--version=1"}, LaunchMode::Window},
        {{"--HELP", "-help", "version"}, LaunchMode::Window},
        {{}, LaunchMode::Window},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(app_read_command_line(c.args).mode, c.mode) << testing::PrintToString(c.args);
    }
}

// Each option is looked up on its own, and taking a value doesn't use that argument up. In
// "--theme", "--ask", "what is phi(36)?" the theme becomes "--ask", while ask still finds its own
// value after it.
TEST(CommandLine, EachOptionTakesTheArgumentAfterItsFirstOccurrence) {
    const struct {
        Args args;
        std::optional<std::string> open, theme, ask;
    } cases[] = {
        {{}, none, none, none},
        {{"--open", "discrete_math/bell_number"}, "discrete_math/bell_number", none, none},
        {{"--open"}, none, none, none},  // last argument: no value
        {{"--open", "a", "--open", "b"}, "a", none, none},
        {{"--open", "--open", "b"}, "--open", none, none},
        {{"--theme", "--ask", "what is phi(36)?"}, none, "--ask", "what is phi(36)?"},
        {{"--ask", "", "--theme", "Dark"}, none, "Dark", ""},
        {{"x", "--theme=dark", "--open=a", "--ask"}, none, none, none},
        {{"--ask", "q", "--open", "m/c", "--theme", "light"}, "m/c", "light", "q"},
    };
    for (const auto& c : cases) {
        CommandLine cl = app_read_command_line(c.args);
        // Unknown arguments such as "x" or "--theme=dark" are passed over and don't change the
        // mode.
        EXPECT_EQ(cl.mode, LaunchMode::Window);
        EXPECT_EQ(cl.launch.open, c.open) << testing::PrintToString(c.args);
        EXPECT_EQ(cl.launch.theme, c.theme) << testing::PrintToString(c.args);
        // Comparing optionals keeps an empty question apart from a missing one: "--ask" followed
        // by "" must give "", not none.
        EXPECT_EQ(cl.launch.ask, c.ask) << testing::PrintToString(c.args);
    }
}

}  // namespace
}  // namespace velmor
