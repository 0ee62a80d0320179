#pragma once
// The fixture pack of data/, loaded once (no runner: these tests use its
// procedures that are not native, and its relations).
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "pack/model_pack.hpp"

namespace wy::fixture {

inline const ModelPack& pack() {
    static const ModelPack p = [] {
        // From the configured source path: __FILE__ is relative when the compiler
        // cache rewrites paths, and tests do not run in the source tree.
        std::ifstream in(std::filesystem::path(WY_TEST_DATA_DIR).parent_path() / "engine" / "data" / "fixture_pack.json");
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
