// The embedded documents and the table of carried models. The bytes are placed
// by a generated source (an .incbin per document, see desktop/CMakeLists.txt):
// the program links the shipped documents, the tests link their fixtures.
#include "data/data.hpp"
#include "model/dm_model.hpp"

extern "C" {
extern const char velmor_catalog_json[], velmor_catalog_json_end[];
extern const char velmor_descriptor_json[], velmor_descriptor_json_end[];
}

namespace velmor {

namespace {

std::string_view embedded(const char* begin, const char* end) {
    return {begin, static_cast<size_t>(end - begin)};
}

}  // namespace

const std::array<ModelEntry, kModelCount> MODELS = {{
    {"discrete_math", wy::dm::dm_model, embedded(velmor_descriptor_json, velmor_descriptor_json_end)},
}};

std::string_view data_catalog_text() { return embedded(velmor_catalog_json, velmor_catalog_json_end); }

}  // namespace velmor
