// Test driver for the discrete-mathematics model, one request per input line,
// one JSON reply per output line:
//   dm-json              compute requests (JSON) -> answers, through engine_compute_json
//   dm-json --ask        questions in words      -> AskReply objects
//   dm-json --search N   search queries          -> RankEntry arrays, at most N entries
//   dm-json --figures    compute requests (JSON) -> the figure records of each answer,
//                        drawn as the desktop draws them right after the computation
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "ask/ask.hpp"
#include "ask/choose/search.hpp"
#include "figures/figures.hpp"
#include "solve/compute.hpp"
#include "model/dm_model.hpp"

namespace {

int usage() {
    std::cerr << "usage: dm-json [--ask | --search N | --figures]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    enum class Mode { Compute, Ask, Search, Figures } mode = Mode::Compute;
    size_t limit = 0;
    if (argc == 2 && std::string_view(argv[1]) == "--ask") {
        mode = Mode::Ask;
    } else if (argc == 2 && std::string_view(argv[1]) == "--figures") {
        mode = Mode::Figures;
    } else if (argc == 3 && std::string_view(argv[1]) == "--search") {
        char* end = nullptr;
        long n = std::strtol(argv[2], &end, 10);
        if (*argv[2] == '\0' || *end != '\0' || n < 0) return usage();
        mode = Mode::Search;
        limit = static_cast<size_t>(n);
    } else if (argc != 1) {
        return usage();
    }
    const wy::ModelPack& pack = wy::dm::dm_model();
    std::string line;
    while (std::getline(std::cin, line)) {
        switch (mode) {
            case Mode::Compute:
                if (line.empty()) continue;
                std::cout << wy::engine_compute_json(pack, line);
                break;
            case Mode::Figures:
                if (line.empty()) continue;
                (void)wy::engine_compute_json(pack, line);  // keeps the answer the figures reuse
                std::cout << wy::fig_figures_for_request(pack, line);
                break;
            case Mode::Ask: std::cout << wy::ask_question_json(pack, line); break;
            case Mode::Search: std::cout << wy::ask_search(pack, line, limit); break;
        }
        std::cout << '\n' << std::flush;
    }
    return 0;
}
