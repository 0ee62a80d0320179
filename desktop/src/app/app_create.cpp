// The application creator.
#include "app/app_create.hpp"

#include <imgui.h>

#include "app/app_state.hpp"
#include "app/fonts/fonts.hpp"
#include "app/page_actions.hpp"
#include "app/theme.hpp"
#include "compute/worker_thread.hpp"
#include "widgets/widgets.hpp"

namespace velmor {

namespace {

class AppWindow final : public WindowApp {
public:
    explicit AppWindow(std::unique_ptr<App> app) : app_(std::move(app)) {}
    void update() override {
        // The second frame starts once the first is on the screen: the warm-up
        // starts then, so that it takes neither time nor memory from the first.
        // Without the thread the first question or search builds what it builds.
        if (frames_ == 1) (void)compute_spawn_worker(compute_warm_up);
        app_update(*app_);
        // A spinner turns only while frames keep coming; the warm-up waits for a second frame.
        if (ui_take_animation_request() || frames_ == 0) window_request_repaint();
        if (frames_ < 2) ++frames_;
    }

private:
    std::unique_ptr<App> app_;
    int frames_ = 0;  // frames begun, counted up to 2
};

}  // namespace

bool app_choose_theme(const std::optional<std::string>& theme, bool toolkit_dark) {
    if (theme == "dark") return true;
    if (theme == "light") return false;
    return toolkit_dark;
}

OpenTarget app_split_open(std::string_view value) {
    const size_t slash = value.find('/');
    if (slash == std::string_view::npos) return {std::string(value), {}};
    return {std::string(value.substr(0, slash)), std::string(value.substr(slash + 1))};
}

void app_apply_launch(App& app, LaunchValues launch) {
    if (launch.ask) {
        app.ask_text = std::move(*launch.ask);
        app_submit_ask(app);
        return;
    }
    if (!launch.open) return;
    const OpenTarget target = app_split_open(*launch.open);
    if (target.model != "discrete_math") return;
    if (target.capability.empty())
        app.page = PageOverview{MODELS[0].id};
    else
        app_open_capability(app, MODELS[0].id, target.capability, true);
}

std::unique_ptr<WindowApp> app_create(CreationContext& context, LaunchValues launch) {
    ImGui::SetCurrentContext(context.imgui);
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    if (atlas.Fonts.empty()) {  // not prepared while the window opened
        app_install_fonts(atlas);
        atlas.Build();  // a font's size is known once the atlas is built; the theme sets sizes
    }
    app_set_fonts(app_font_families(atlas));

    const bool dark = app_choose_theme(launch.theme, app_toolkit_is_dark());
    app_apply_theme(dark);

    auto app = std::make_unique<App>(result_channel(), dark);
    app->repaint = window_request_repaint;
    app_apply_launch(*app, std::move(launch));
    return std::make_unique<AppWindow>(std::move(app));
}

}  // namespace velmor
