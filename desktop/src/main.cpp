// Process start: hands the arguments after the program name to app_main, with
// the self-test it runs for --selftest.
#include <string>
#include <vector>

#include "app/app_main.hpp"
#include "selftest/selftest.hpp"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return velmor::app_main(args, velmor::selftest_run);
}
