#pragma once
// The application creator that the window layer calls once, on the interface
// thread, after the window and its drawing context exist.
#include <memory>

#include "app/app_main.hpp"
#include "app/window_shell.hpp"

namespace velmor {

// Installs the program's fonts on the toolkit and returns the application object.
std::unique_ptr<WindowApp> app_create(CreationContext& context, LaunchValues launch);

}  // namespace velmor
