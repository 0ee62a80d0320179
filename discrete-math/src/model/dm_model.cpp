#include "model/dm_model.hpp"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>

#include "procedures/runner.hpp"
#include "py/result.hpp"

extern "C" const char dm_pack_json[];
extern "C" const char dm_pack_json_end[];
extern "C" const char dm_documented_forms_json[];
extern "C" const char dm_documented_forms_json_end[];
extern "C" const char dm_documented_forms_image[];
extern "C" const char dm_documented_forms_image_end[];

namespace wy::dm {

namespace {

std::mutex init_lock;
std::atomic<const ModelPack*> built{nullptr};  // set once, never freed

// The loader's message as a debug string: in double quotes, with quotes,
// backslashes and control characters escaped, so the line stays one line.
std::string debug_quoted(const std::string& message) {
    std::string text = py_error_debug_fmt(other_error(message));  // Other("...")
    constexpr size_t kKindOpen = sizeof("Other(") - 1;
    return text.substr(kKindOpen, text.size() - kKindOpen - 1);
}

// A failed load is a build defect (the text is compiled in): report it and stop
// the process outright, from whichever thread met it.
[[noreturn]] void stop(const std::string& message) {
    std::string line = "the bundled model data is valid: " + debug_quoted(message) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

ModelPack dm_model_build(std::string_view text) {
    // Whatever goes wrong while loading ends here, never as an exception that
    // would leave the warm-up thread uncaught.
    try {
        auto loaded = pack_load(text);
        if (!loaded.ok()) stop(loaded.error().message);
        ModelPack pack = std::move(loaded).value();
        pack.runner = dm_run;
        return pack;
    } catch (const std::exception& e) {
        stop(e.what());
    }
}

std::string_view dm_pack_text() { return {dm_pack_json, static_cast<size_t>(dm_pack_json_end - dm_pack_json)}; }

std::string_view dm_forms_text() {
    return {dm_documented_forms_json, static_cast<size_t>(dm_documented_forms_json_end - dm_documented_forms_json)};
}

std::string_view dm_forms_image() {
    return {dm_documented_forms_image, static_cast<size_t>(dm_documented_forms_image_end - dm_documented_forms_image)};
}

ModelPack dm_model_build_embedded() {
    ModelPack pack = dm_model_build(dm_pack_text());
    // Compiled in, so lasting: read in place, and only when a question or a
    // search first needs them, which loads their image instead.
    pack.forms = DocumentedForms::from_lasting_text(dm_forms_text(), dm_forms_image());
    return pack;
}

void dm_model_force() {
    if (built.load(std::memory_order_acquire)) return;
    std::lock_guard<std::mutex> hold(init_lock);
    if (built.load(std::memory_order_relaxed)) return;
    built.store(new ModelPack(dm_model_build_embedded()), std::memory_order_release);
}

const ModelPack& dm_model() {
    dm_model_force();
    return *built.load(std::memory_order_acquire);
}

}  // namespace wy::dm
