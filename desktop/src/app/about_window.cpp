// The About window.
#include "app/app_main.hpp"
#include "app/app_view.hpp"
#include "app/theme.hpp"

namespace velmor {

namespace {

// Draws the About window while the application's about_open flag is set, and clears that flag once
// the user closes it. The text is rebuilt on each drawn frame: the title, the version fixed at
// build time, and a sentence counting what the catalog holds, whose numbers get thousands
// separators. The colours come from the caller's palette.
constexpr const char* kAppVersion = VELMOR_VERSION;
constexpr const char* kWebsite = "https://velmor.example";

void about_contents(ImU32 muted, ImU32 accent) {
    ui_label(app_title(), app_bold(24.0f, accent));
    ui_label(std::string("Version ") + kAppVersion);
    ui_label(app_about_counts(data_catalog()));
    ui_space(6.0f);
    ui_label("Everything is computed on this computer. The app makes no network connection.");
    ui_space(6.0f);
    ui_label("Keyboard: Ctrl+K search \u00b7 Enter compute \u00b7 \u2191 \u2193 choose a search result \u00b7 Esc clear "
             "the search",
             app_text(TextStyle::Small));
    ui_space(6.0f);
    ui_label(std::string(kWebsite) + " \u00b7 hello@velmor.example \u00b7 support@velmor.example",
             app_text(TextStyle::Small));
    // Directly below the contact line.
    ImGui::SetCursorPosY(ImGui::GetCursorPosY() - ImGui::GetStyle().ItemSpacing.y);
    ui_label("\u00a9 The VELMOR authors. All rights reserved. Fonts: DejaVu (Bitstream Vera licence).",
             app_text(TextStyle::Small, muted));
}

}  // namespace

// A comma goes before a digit when the digits left, itself included, are a multiple of three:
// 1234567 gets one with 6 left and one with 3 left, giving 1,234,567. The i > 0 test keeps 123456
// from starting with a comma.
std::string app_group_thousands(uint64_t n) {
    const std::string digits = std::to_string(n);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string app_about_counts(std::span<const IndexModel> models) {
    uint64_t total = 0;
    for (const IndexModel& m : models)
        for (const IndexTopic& t : m.topics) total += t.caps.size();
    // An empty catalog also takes this branch and reads "0 models, 0 capabilities.", so front()
    // below is reached only with exactly one model.
    if (models.size() != 1)
        return std::to_string(models.size()) + " models, " + app_group_thousands(total) + " capabilities.";
    const IndexModel& m = models.front();
    return app_group_thousands(total) + " capabilities in " + std::to_string(m.topics.size()) +
           " topics (model version " + m.version + "). The application with all of its models is at " + kWebsite +
           ".";
}

void app_about_window(App& app, const Palette& palette) {
    if (!app.about_open) return;
    // ImGui clears this local when the title bar's close button is clicked; Escape clears it too,
    // and the result is stored after End.
    bool open = true;
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos(viewport->GetCenter(), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
    ImGui::SetNextWindowSize(ImVec2(420.0f, 0.0f));  // 420 wide, as high as its contents
    const std::string title = "About " + app_title();
    if (ImGui::Begin(title.c_str(), &open,
                     ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize |
                         ImGuiWindowFlags_NoSavedSettings)) {
        about_contents(palette.muted, palette.accent);
        // Escape closes it, as it closes any window that opens over the page.
        if (ImGui::IsWindowFocused(ImGuiFocusedFlags_RootAndChildWindows) && ui_key_pressed(UiKey::Escape))
            open = false;
    }
    // ImGui needs End for every Begin, even when Begin returned false.
    ImGui::End();
    app.about_open = open;
}

}  // namespace velmor
