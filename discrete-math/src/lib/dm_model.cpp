#include "lib/dm_model.hpp"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "procedures/runner.hpp"

extern "C" const char dm_forms_json[];
extern "C" const char dm_forms_json_end[];

namespace wy::dm {

namespace {

std::mutex init_lock;
std::atomic<const ModelPack*> built{nullptr};  // set once, never freed

// A failed load is a build defect (the text is compiled in): report it and stop
// the process outright, from whichever thread met it.
[[noreturn]] void stop(const std::string& message) {
    std::string line = "the bundled model data is valid: \"" + message + "\"\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

std::string_view dm_pack_text() { return {dm_forms_json, static_cast<size_t>(dm_forms_json_end - dm_forms_json)}; }

std::variant<ModelPack, std::string> dm_model_load(std::string_view text) {
    auto loaded = pack_load(text);
    if (!loaded.ok()) return loaded.error().message;
    ModelPack pack = std::move(loaded).value();
    pack.runner = dm_run;
    return pack;
}

void dm_model_force() {
    if (built.load(std::memory_order_acquire)) return;
    std::lock_guard<std::mutex> hold(init_lock);
    if (built.load(std::memory_order_relaxed)) return;
    auto loaded = dm_model_load(dm_pack_text());
    if (auto* message = std::get_if<std::string>(&loaded)) stop(*message);
    built.store(new ModelPack(std::move(std::get<ModelPack>(loaded))), std::memory_order_release);
}

const ModelPack& dm_model() {
    dm_model_force();
    return *built.load(std::memory_order_acquire);
}

}  // namespace wy::dm
