// The window layer over SDL2, OpenGL 3 and Dear ImGui's SDL2 and OpenGL3 backends.
#include "app/window_shell.hpp"

#include "app/display_start.hpp"
#include "app/event_batches.hpp"
#include "app/session_bus.hpp"
#include "app/window_placement.hpp"
#include "widgets/widgets.hpp"

#include <SDL.h>
#include <SDL_opengl.h>
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace velmor {

namespace {

// The repaint event, registered while a window is open. Guarded so that a worker
// asking for a repaint never pushes into an event queue that is being torn down.
std::mutex g_repaint_mutex;
Uint32 g_repaint_event = 0;  // 0: no window is open

// Starts SDL's video on a real display: Wayland when the session names a Wayland
// display, then X11. The driver is forced, so SDL falls back to nothing else. A
// display that turns the connection away is tried again for a moment
// (display_start.hpp).
std::optional<std::string> start_video() {
    const DisplayStart start = [](const NamedDisplay& display) -> std::optional<std::string> {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, display.driver.c_str(), SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return std::nullopt;
        return std::string(SDL_GetError());
    };
    const DisplayPause pause = [](std::chrono::milliseconds wait) { std::this_thread::sleep_for(wait); };
    return window_start_display(window_named_displays(std::getenv("WAYLAND_DISPLAY"), std::getenv("DISPLAY")), start,
                                pause);
}

void set_icon(SDL_Window* window, const RgbaImage& icon) {
    // The surface borrows the pixels; SDL copies them into the window's icon.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<unsigned char*>(icon.pixels.data()), icon.width, icon.height, 32, icon.width * 4,
        SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

// Everything window_run makes, released in reverse order whatever step failed.
struct Session {
    bool video = false;
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    bool imgui = false;
    bool imgui_sdl = false;
    bool imgui_gl = false;
    GLuint font_texture = 0;  // the atlas's coverage texture, when the window made it itself

    ~Session() {
        {
            std::lock_guard<std::mutex> lock(g_repaint_mutex);
            g_repaint_event = 0;
        }
        if (font_texture) glDeleteTextures(1, &font_texture);
        if (imgui_gl) ImGui_ImplOpenGL3_Shutdown();
        if (imgui_sdl) ImGui_ImplSDL2_Shutdown();
        if (imgui) ImGui::DestroyContext();
        if (gl) SDL_GL_DeleteContext(gl);
        if (window) SDL_DestroyWindow(window);
        if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_Quit();
    }
};

std::string sdl_failure(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

// The first window on the first display, from the room SDL reports there.
FirstPlacement first_placement(const WindowOptions& options, WindowFrame frame) {
    std::optional<ScreenRect> usable, bounds;
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(0, &r) == 0) usable = ScreenRect{r.x, r.y, r.w, r.h};
    if (SDL_GetDisplayBounds(0, &r) == 0) bounds = ScreenRect{r.x, r.y, r.w, r.h};
    return window_first_placement(options.inner_width, options.inner_height, options.min_inner_width,
                                  options.min_inner_height, usable, bounds, frame);
}

// Texture swizzling: core from OpenGL 3.3, an extension before (Mesa's software
// renderer has it at any version).
bool has_texture_swizzle() {
    int major = 0, minor = 0;
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, &major);
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, &minor);
    return major > 3 || (major == 3 && minor >= 3) || SDL_GL_ExtensionSupported("GL_ARB_texture_swizzle");
}

// The font atlas's pixels uploaded into the window's coverage texture, or into
// the backend's own texture where the window has none.
void upload_fonts(GLuint font_texture) {
    ImFontAtlas* fonts = ImGui::GetIO().Fonts;
    if (!font_texture) {
        ImGui_ImplOpenGL3_DestroyFontsTexture();
        ImGui_ImplOpenGL3_CreateFontsTexture();
        return;
    }
    unsigned char* coverage = nullptr;
    int width = 0, height = 0;
    fonts->GetTexDataAsAlpha8(&coverage, &width, &height);  // built already unless the creator left it empty
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glBindTexture(GL_TEXTURE_2D, font_texture);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, coverage);
    glBindTexture(GL_TEXTURE_2D, GLuint(bound));
    fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(font_texture)));
}

// The toolkit's OpenGL objects, with the font atlas uploaded as one channel of
// coverage that samples as white with that alpha. The backend would upload it
// as RGBA: four times the bytes, converted first, and kept by a software
// renderer for the whole run (the atlas is by far the window's largest
// picture). The backend is handed a one-pixel atlas to make its own font
// texture from, which is dropped at once. Without swizzling the backend's
// texture stays. Answers false when the backend could not make its objects.
bool create_device_objects(GLuint& font_texture) {
    ImGuiIO& io = ImGui::GetIO();
    if (!has_texture_swizzle()) return ImGui_ImplOpenGL3_CreateDeviceObjects();
    ImFontAtlas* fonts = io.Fonts;
    ImFontAtlas placeholder;
    placeholder.TexPixelsRGBA32 = static_cast<unsigned int*>(IM_ALLOC(sizeof(unsigned int)));  // freed with it
    placeholder.TexPixelsRGBA32[0] = 0;
    placeholder.TexWidth = placeholder.TexHeight = 1;
    io.Fonts = &placeholder;
    const bool made = ImGui_ImplOpenGL3_CreateDeviceObjects();
    if (made) ImGui_ImplOpenGL3_DestroyFontsTexture();
    io.Fonts = fonts;
    if (!made) return false;

    glGenTextures(1, &font_texture);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glBindTexture(GL_TEXTURE_2D, font_texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint white_with_coverage[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, white_with_coverage);
    glBindTexture(GL_TEXTURE_2D, GLuint(bound));
    upload_fonts(font_texture);
    return true;
}

void draw_frame(SDL_Window* window, WindowApp& app) {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // The backend reads the pointer from SDL's global mouse state, which SDL's X11
    // driver refreshes only on XInput2 raw motion: a pointer moved without any
    // (as by XTest) stays where it was. While the pointer is over the window,
    // SDL's own state, kept from the window's motion events, is the one to read.
    if (SDL_GetMouseFocus() == window) {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        ImGui::GetIO().MousePos = ImVec2(float(x), float(y));
    }
    ImGui::NewFrame();
    app.update();
    ImGui::Render();
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    glViewport(0, 0, width, height);
    const ImVec4 background = ImGui::GetStyle().Colors[ImGuiCol_WindowBg];
    glClearColor(background.x, background.y, background.z, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    SDL_GL_SwapWindow(window);
}

// The modifiers as they were at the event, not as SDL's state is after the whole
// queue was read: Ctrl+K typed quickly must reach the frame with Ctrl down.
void set_modifiers(Uint16 mod) {
    ImGuiIO& io = ImGui::GetIO();
    io.KeyShift = (mod & KMOD_SHIFT) != 0;
    io.KeyCtrl = (mod & KMOD_CTRL) != 0;
    io.KeyAlt = (mod & KMOD_ALT) != 0;
    io.KeySuper = (mod & KMOD_GUI) != 0;
}

}  // namespace

std::optional<std::string> window_run(const std::string& app_name, const WindowOptions& options,
                                      const AppCreator& create, const FontAtlasSource& fonts,
                                      const VideoStarted& video_started) {
    // Set before the video starts. SDL 2.26's X11 and Wayland drivers take the
    // window class (WM_CLASS, the Wayland app id) from these environment
    // variables when they start, not from hints.
    SDL_SetHint(SDL_HINT_APP_NAME, app_name.c_str());
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", options.app_id.c_str(), 1);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", options.app_id.c_str(), 1);
    window_keep_bus_from_autolaunching();

    Session s;
    if (auto failure = start_video()) return failure;
    s.video = true;
    if (video_started) video_started();

    // OpenGL 3.0 with GLSL 1.30, which Mesa's software renderer also provides.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The size asked for where the screen has room for it, else the room there is.
    const FirstPlacement first = first_placement(options, {});
    s.window = SDL_CreateWindow(options.title.c_str(), first.placed ? first.window.x : int(SDL_WINDOWPOS_UNDEFINED),
                                first.placed ? first.window.y : int(SDL_WINDOWPOS_UNDEFINED), first.window.width,
                                first.window.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!s.window) return sdl_failure("the window could not be created");
    SDL_SetWindowMinimumSize(s.window, options.min_inner_width, options.min_inner_height);
    // A window manager's frame (known once the window is shown, where there is
    // one) takes room too: the window shrinks so that its title bar stays on the screen.
    WindowFrame frame;
    if (SDL_GetWindowBordersSize(s.window, &frame.top, &frame.left, &frame.bottom, &frame.right) == 0 &&
        (frame.top | frame.left | frame.bottom | frame.right) != 0) {
        const FirstPlacement framed = first_placement(options, frame);
        if (framed.placed && !(framed.window == first.window)) {
            SDL_SetWindowSize(s.window, framed.window.width, framed.window.height);
            SDL_SetWindowPosition(s.window, framed.window.x, framed.window.y);
        }
    }
    if (options.icon) set_icon(s.window, *options.icon);

    s.gl = SDL_GL_CreateContext(s.window);
    if (!s.gl) return sdl_failure("the OpenGL context could not be created");
    if (SDL_GL_MakeCurrent(s.window, s.gl) != 0) return sdl_failure("the OpenGL context could not be made current");
    SDL_GL_SetSwapInterval(1);

    IMGUI_CHECKVERSION();
    CreationContext context;
    context.imgui = ImGui::CreateContext(fonts ? fonts() : nullptr);
    s.imgui = true;
    ImGui::GetIO().IniFilename = nullptr;  // the interface keeps no layout file
    s.imgui_sdl = ImGui_ImplSDL2_InitForOpenGL(s.window, s.gl);
    if (!s.imgui_sdl) return std::string("the toolkit could not attach to the window");
    ui_wrap_clipboard_for_fields();
    s.imgui_gl = ImGui_ImplOpenGL3_Init("#version 130");
    if (!s.imgui_gl) return std::string("the toolkit could not attach to the OpenGL context");

    std::unique_ptr<WindowApp> app = create(context);
    // The font atlas (built by the creator) goes to the GPU now; the toolkit's
    // copies of its pixels are not needed after that.
    if (!create_device_objects(s.font_texture)) return std::string("the toolkit could not make its OpenGL objects");
    ImGui::GetIO().Fonts->ClearTexData();
    {
        std::lock_guard<std::mutex> lock(g_repaint_mutex);
        g_repaint_event = SDL_RegisterEvents(1);
        if (g_repaint_event == static_cast<Uint32>(-1)) g_repaint_event = 0;
    }

    // ImGui settles a change over two frames (a click is seen, then drawn), so
    // every event buys two frames; with none owed the loop waits for an event.
    const Uint32 window_id = SDL_GetWindowID(s.window);
    int frames_owed = 2;
    EventBatches batches([](SDL_Event& event, bool wait) {
        return (wait ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) != 0;
    });
    for (bool open = true; open;) {
        SDL_Event event;
        bool have = batches.next(event, frames_owed == 0);
        while (have) {
            // Typed text reaches the fields with its characters beyond the BMP
            // kept (widgets.hpp); never longer than it came, so it fits the event.
            if (event.type == SDL_TEXTINPUT) {
                const std::optional<std::string> held = ui_field_text(event.text.text);
                SDL_strlcpy(event.text.text, held ? held->c_str() : "", sizeof event.text.text);
            }
            ImGui_ImplSDL2_ProcessEvent(&event);
            if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) set_modifiers(event.key.keysym.mod);
            if (event.type == SDL_QUIT) open = false;
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE &&
                event.window.windowID == window_id)
                open = false;
            frames_owed = 2;
            have = batches.next(event, false);
        }
        if (open && frames_owed > 0) {
            if (app->rebuilt_fonts()) {
                upload_fonts(s.font_texture);
                ImGui::GetIO().Fonts->ClearTexData();
            }
            draw_frame(s.window, *app);
            batches.frame_drawn();
            --frames_owed;
        }
    }
    app.reset();  // before the toolkit it may hold textures of
    return std::nullopt;
}

void window_request_repaint() {
    std::lock_guard<std::mutex> lock(g_repaint_mutex);
    if (g_repaint_event == 0) return;
    SDL_Event event{};
    event.type = g_repaint_event;
    SDL_PushEvent(&event);
}

}  // namespace velmor
