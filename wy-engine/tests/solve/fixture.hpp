#pragma once
// The engine's test model: the fixture pack of tests/engine/data with a fake
// native runner whose answers are chosen by the inputs.
#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>
#include <stdexcept>

#include "pack/model_pack.hpp"

namespace wy::fixture {

inline std::string pack_text() {
    // From the configured source path: __FILE__ is relative when the compiler
    // cache rewrites paths, and tests do not run in the source tree.
    std::filesystem::path p = std::filesystem::path(WY_TEST_DATA_DIR).parent_path() / "engine" / "data" / "fixture_pack.json";
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// "rot": shifts letters by `shift` (default 3), refusing a '!'.
// "count": n = 7 gives no answer, 13 a residual of 1e-8, 99 a Value error,
// 666 throws, 667 exhausts memory; otherwise the count n.
// "walks": the number of edges and the edges as pairs.
inline void fake_run(RunOutcome& out, std::string_view key, const InputMap& in) {
    if (key == "rot") {
        std::string text = std::get<CoercedInput::Text>(in.at("text").v).text;
        bool decrypt = std::get<CoercedInput::Text>(in.at("mode").v).text == "decrypt";
        auto shift_it = in.find("shift");
        int64_t shift = shift_it == in.end() ? 3 : std::get<CoercedInput::Integer>(shift_it->second.v).value;
        if (text.find('!') != std::string::npos) {
            out = RunOutcome::invalid_input("the text may not hold '!'");
            return;
        }
        if (decrypt) shift = 26 - shift;
        for (char& c : text)
            if (c >= 'a' && c <= 'z') c = static_cast<char>('a' + (c - 'a' + shift) % 26);
        out = RunOutcome::solved({{"result", JsonValue::string(text)}}, 0);
    } else if (key == "count") {
        int64_t n = std::get<CoercedInput::Integer>(in.at("n").v).value;
        if (n == 7) out = RunOutcome::no_answer();
        else if (n == 13) out = RunOutcome::solved({{"count", JsonValue::number(n)}}, 1e-8);
        else if (n == 99) out = RunOutcome::invalid_input("n is unlucky");
        else if (n == 666) throw std::runtime_error("a bug in a procedure");
        else if (n == 667) throw std::bad_alloc();
        else out = RunOutcome::solved({{"count", JsonValue::number(n)}}, 0);
    } else if (key == "walks") {
        const auto& edges = std::get<CoercedInput::Edges>(in.at("graph").v).edges;
        std::vector<JsonValue> listing;
        for (const Edge& e : edges) listing.push_back(JsonValue::array({JsonValue::string(e.u), JsonValue::string(e.v)}));
        out = RunOutcome::solved({{"edges", JsonValue::number(static_cast<int64_t>(edges.size()))},
                                  {"listing", JsonValue::array(std::move(listing))}},
                                 0);
    } else {
        out = RunOutcome::no_answer();
    }
}

// Loaded once; the runner stored as the model static stores its own.
inline const ModelPack& pack() {
    static const ModelPack p = [] {
        auto loaded = pack_load(pack_text());
        if (!loaded.ok()) throw std::runtime_error("fixture pack: " + loaded.error().message);
        ModelPack m = std::move(loaded).value();
        m.runner = fake_run;
        return m;
    }();
    return p;
}

}  // namespace wy::fixture
