#pragma once
// The fixture pack of data/, loaded once (no runner: these tests use its
// procedures that are not native, and its relations).
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "pack/model_pack.hpp"

namespace wy::fixture {

inline const ModelPack& pack() {
    static const ModelPack p = [] {
        std::ifstream in(WY_TESTS_DIR "/engine/data/fixture_pack.json");
        std::stringstream s;
        s << in.rdbuf();
        auto loaded = pack_load(s.str());
        if (!loaded.ok()) throw std::runtime_error("fixture pack: " + loaded.error().message);
        return std::move(loaded).value();
    }();
    return p;
}

inline NamedInput text_input(std::string name, std::string value) { return {std::move(name), InputValue::text(std::move(value))}; }

}  // namespace wy::fixture
