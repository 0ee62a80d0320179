#pragma once
// The window layer: one SDL window with an OpenGL context, Dear ImGui on top of
// it, and the event loop that drives the application object one frame at a
// time. Only the X11 and Wayland video drivers are used: SDL's off-screen or
// dummy drivers would open an invisible window where there is no display, and
// the user would see nothing and no error.
//
// Frames are drawn while input arrives; when nothing happens the loop sleeps
// until an event or a window_request_repaint() wakes it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct ImGuiContext;
struct ImFontAtlas;

namespace velmor {

// An image as rows of straight-alpha RGBA pixels, top row first.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;  // width * height * 4 bytes
};

// Sizes are in the window system's logical points.
struct WindowOptions {
    int inner_width = 0;
    int inner_height = 0;
    int min_inner_width = 0;
    int min_inner_height = 0;
    std::string title;
    std::string app_id;  // the X11 WM_CLASS and the Wayland app id
    std::optional<RgbaImage> icon;
};

// What the event loop drives: update() lays out one frame with ImGui calls.
// Between two frames, outside any, the loop asks whether the application
// rebuilt the font atlas (ImGui::GetIO().Fonts); the atlas's pixels are then
// uploaded again.
class WindowApp {
public:
    virtual ~WindowApp() = default;
    virtual void update() = 0;
    virtual bool rebuilt_fonts() { return false; }
};

// What the application creator is handed once the window and its drawing
// context exist.
struct CreationContext {
    ImGuiContext* imgui = nullptr;
};

using AppCreator = std::function<std::unique_ptr<WindowApp>(CreationContext&)>;

// The font atlas the toolkit context is to draw text from, asked for once the
// window and its drawing context exist, right before the toolkit context is
// made (so it can be built meanwhile, on another thread, while no toolkit
// context exists). It stays the caller's and must outlive window_run. Null, or
// no source: the context makes its own, empty atlas.
using FontAtlasSource = std::function<ImFontAtlas*()>;

// Called once SDL's video has started, before the window is made: the place
// to start threads that work while the window opens. SDL's video start may
// fork the process (a session bus started for it, see session_bus.hpp), and a
// fork beside running threads can leave the copy stuck on a lock one of them
// held; from here on SDL forks no more.
using VideoStarted = std::function<void()>;

// Opens the window, calls `create` once, then runs the event loop on the calling
// thread until the window is closed (or the process is asked to quit). Returns
// nothing after a normal close, or the description of why the window or its
// drawing context could not be made. `app_name` names the program to the
// desktop (e.g. for the screen-saver inhibition it shows). Call it while the
// process has no other thread: it sets the environment SDL reads.
std::optional<std::string> window_run(const std::string& app_name, const WindowOptions& options,
                                      const AppCreator& create, const FontAtlasSource& fonts = {},
                                      const VideoStarted& video_started = {});

// Asks the event loop for another frame; callable from any thread, at any time
// (a no-op while no window is open).
void window_request_repaint();

}  // namespace velmor
