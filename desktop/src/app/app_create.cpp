// The application creator. The interface's pages are not part of this build
// yet, so the application draws an empty frame and the launch values go unused.
#include "app/app_create.hpp"

#include <imgui.h>

#include "app/fonts/fonts.hpp"

namespace velmor {

namespace {

class EmptyFrame final : public WindowApp {
public:
    void update() override {}
};

}  // namespace

std::unique_ptr<WindowApp> app_create(CreationContext& context, LaunchValues) {
    ImGui::SetCurrentContext(context.imgui);
    app_install_fonts(*ImGui::GetIO().Fonts);
    return std::make_unique<EmptyFrame>();
}

}  // namespace velmor
