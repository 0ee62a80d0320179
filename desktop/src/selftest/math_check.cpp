// The MATH check: every formula tree and condition tree of the carried models
// must typeset. The trees are laid out as the pages lay them out, with the
// program's fonts on a UI context that has no window, inside one frame.
#include <imgui.h>

#include <variant>

#include "app/fonts/fonts.hpp"
#include "math/math.hpp"
#include "selftest/selftest.hpp"

namespace velmor {

namespace {

constexpr float kFormulaSize = 21.0f;
constexpr float kConditionSize = 15.5f;
constexpr size_t kFailuresShown = 20;

struct MathTally {
    uint64_t formulas = 0;
    uint64_t typeset = 0;
    uint64_t conditions = 0;
    uint64_t conditions_typeset = 0;
    std::vector<std::string> failures;
};

void tally_trees(const SelftestSources& sources, const FontFamilies& fonts, MathTally& t) {
    for (const IndexModel& entry : sources.catalog()) {
        const std::optional<size_t> index = selftest_model_index(sources, entry.id);
        if (!index) continue;
        for (const auto& [key, cap] : sources.model_data(*index).caps) {
            const std::string name = entry.id + "/" + key;
            if (!cap.eq.empty() || cap.math) t.formulas += 1;
            if (cap.math) {
                auto r = math_check_formula(fonts, *cap.math, kFormulaSize);
                if (std::holds_alternative<MathExtent>(r)) t.typeset += 1;
                else t.failures.push_back(name + ": " + std::get<std::string>(r));
            }
            t.conditions += cap.conditions.size();
            for (const std::optional<wy::JsonValue>& tree : cap.cond_math) {
                if (!tree) continue;  // null: the condition is shown as text
                auto r = math_check_formula(fonts, *tree, kConditionSize);
                if (std::holds_alternative<MathExtent>(r)) t.conditions_typeset += 1;
                else t.failures.push_back(name + " (condition): " + std::get<std::string>(r));
            }
        }
    }
}

// One frame of a window-less context whose atlas holds the program's fonts.
MathTally tally_in_a_frame(const SelftestSources& sources) {
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGuiContext* context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // leaves no settings or log file behind
    io.LogFilename = nullptr;
    app_install_fonts(*io.Fonts);
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);  // builds the atlas
    io.DisplaySize = ImVec2(800, 600);
    io.DeltaTime = 1.0f / 60.0f;

    MathTally t;
    ImGui::NewFrame();
    tally_trees(sources, app_font_families(*io.Fonts), t);
    ImGui::Render();
    ImGui::DestroyContext(context);
    ImGui::SetCurrentContext(previous);
    return t;
}

}  // namespace

size_t selftest_math_check(const SelftestSources& sources, std::FILE* out) {
    const MathTally t = tally_in_a_frame(sources);
    for (size_t i = 0; i < t.failures.size() && i < kFailuresShown; ++i)
        std::fprintf(out, "  formula not typeset: %s\n", t.failures[i].c_str());
    const double percent =
        100.0 * static_cast<double>(t.typeset) / static_cast<double>(t.formulas == 0 ? 1 : t.formulas);
    std::fprintf(out,
                 "MATH formulas=%llu typeset=%llu (%.2f%%) shown_as_text=%llu conditions=%llu "
                 "conditions_with_typeset_math=%llu failed=%zu\n",
                 static_cast<unsigned long long>(t.formulas), static_cast<unsigned long long>(t.typeset), percent,
                 static_cast<unsigned long long>(t.formulas - t.typeset), static_cast<unsigned long long>(t.conditions),
                 static_cast<unsigned long long>(t.conditions_typeset), t.failures.size());
    return t.failures.size();
}

}  // namespace velmor
