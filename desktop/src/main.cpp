// Process start: hands the arguments after the program name to app_main.
#include <string>
#include <vector>

#include "app/app_main.hpp"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return velmor::app_main(args);
}
