#pragma once
// The application creator that the window layer calls once, on the interface
// thread, after the window and its drawing context exist: fonts, the theme,
// the result channel, the App, then --ask or --open. The warm-up thread (the
// model and the matcher's index) starts once the first frame is on the screen.
//
//   --theme light          -> the light theme; --theme Light -> the toolkit's look
//   --open discrete_math   -> the model overview
//   --open discrete_math/euler_phi --ask "q" -> only the question is submitted
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/app_main.hpp"
#include "app/app_state.hpp"
#include "app/window_shell.hpp"

namespace velmor {

std::unique_ptr<WindowApp> app_create(CreationContext& context, LaunchValues launch);

// Dark for exactly "dark", light for exactly "light", else the toolkit's look.
bool app_choose_theme(const std::optional<std::string>& theme, bool toolkit_dark);

// An --open value split at its first "/": "a/b/c" -> {"a", "b/c"}, "a" -> {"a", ""}.
struct OpenTarget {
    std::string model;
    std::string capability;
};
OpenTarget app_split_open(std::string_view value);

// The launch values on a new App: a question is submitted (and an open value
// then ignored); else an open value of this model opens its overview or a
// capability, computed at once.
void app_apply_launch(App& app, LaunchValues launch);

}  // namespace velmor
