// The program's own documents and computations, as the self-test reaches them.
#include "selftest/selftest.hpp"

namespace velmor {

SelftestSources selftest_program_sources() {
    SelftestSources s;
    s.models = MODELS;
    // The written return type matters: a deduced one would drop the reference and return a copy,
    // leaving the std::function's reference bound to a temporary.
    s.catalog = []() -> const std::vector<IndexModel>& { return data_catalog(); };
    s.model_data = [](size_t model) -> const ModelData& { return data_model(model); };
    s.input_rows = [](std::string_view key) { return data_input_rows(key); };
    s.compute = [](const ModelEntry& entry, const CapabilityForm& form) { return compute_run(entry, form); };
    s.figures = [](ModelAccessor model, std::string_view request, bool dark, float scale) {
        return compute_figures(model, request, dark, scale);
    };
    s.ask = [](std::string_view question) { return search_ask(question); };
    return s;
}

// The result is a position in sources.models, the number model_data takes. If two models share an
// id, the first one wins.
std::optional<size_t> selftest_model_index(const SelftestSources& sources, std::string_view id) {
    for (size_t i = 0; i < sources.models.size(); ++i)
        if (sources.models[i].id == id) return i;
    return std::nullopt;
}

}  // namespace velmor
