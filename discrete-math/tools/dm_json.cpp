// Test driver: reads JSON compute requests from standard input, one per line,
// and writes each answer's JSON text on one line, through the engine's JSON
// entry with the discrete-mathematics model.
#include <iostream>
#include <string>

#include "lib/compute.hpp"
#include "lib/dm_model.hpp"

int main() {
    std::ios::sync_with_stdio(false);
    const wy::ModelPack& pack = wy::dm::dm_model();
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.empty()) continue;
        std::cout << wy::engine_compute_json(pack, line) << '\n' << std::flush;
    }
    return 0;
}
