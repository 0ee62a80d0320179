// The process-wide records CATALOG and MODEL_DATA: built once, on first use,
// by the first caller while concurrent first callers wait; read without locks
// afterwards. They live on the heap and are never freed, so a detached worker
// still reading one while the process exits finds it intact.
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "data/data.hpp"

namespace velmor {

std::vector<IndexModel> data_catalog_init(std::string_view text) {
    DataRead<std::vector<IndexModel>> read = data_read_catalog(text);
    if (!read.ok()) {
        // The catalog is compiled in: a text that does not read is a broken build.
        std::fprintf(stderr, "the bundled index is valid: %s\n", read.error.c_str());
        std::fflush(stderr);
        std::exit(1);
    }
    std::vector<IndexModel> kept;
    for (IndexModel& m : *read.value)
        for (const ModelEntry& e : MODELS)
            if (m.id == e.id) {
                kept.push_back(std::move(m));
                break;
            }
    return kept;
}

ModelData data_model_parse(std::string_view text) {
    DataRead<ModelData> read = data_read_model(text);
    return read.ok() ? std::move(*read.value) : ModelData{};
}

const std::vector<IndexModel>& data_catalog() {
    static const std::vector<IndexModel>* const CATALOG = new std::vector<IndexModel>(data_catalog_init(data_catalog_text()));
    return *CATALOG;
}

namespace {

struct ModelSlot {
    std::once_flag built;
    ModelData data;
};

}  // namespace

const ModelData& data_model(size_t index) {
    // The slot list is made at once; each slot is parsed on its own first use.
    static std::array<ModelSlot, kModelCount>* const MODEL_DATA = new std::array<ModelSlot, kModelCount>();
    if (index >= kModelCount) std::abort();  // a caller's defect: there is no such model
    ModelSlot& slot = (*MODEL_DATA)[index];
    std::call_once(slot.built, [&] { slot.data = data_model_parse(MODELS[index].descriptor); });
    return slot.data;
}

}  // namespace velmor
