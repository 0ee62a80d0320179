#pragma once
// What the interface tests share: an App whose repaint requests are counted (a
// worker asks for a repaint as its last step, so a test can wait for its
// workers before it ends), and a headless toolkit context that draws frames of
// the App without a window, fed with keys and typed text.
#include <SDL_scancode.h>
#include <imgui.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "app/app_state.hpp"
#include "app/fonts/fonts.hpp"
#include "app/theme.hpp"

namespace velmor::testing_app {

struct TestApp {
    explicit TestApp(bool dark = true) : app(result_channel(), dark) {
        app.repaint = [count = repaints] { ++*count; };
    }
    // Waits until `n` repaints were asked for; false after 30 s.
    bool wait_for_repaints(int n) const {
        for (int i = 0; i < 3000 && *repaints < n; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return *repaints >= n;
    }
    std::shared_ptr<std::atomic<int>> repaints = std::make_shared<std::atomic<int>>(0);
    App app;
};

// A toolkit context of its own, 1320 x 860, with the program's fonts (their
// bakes at the text sizes full, or as the window's first frame has them) and theme.
class HeadlessFrames {
public:
    explicit HeadlessFrames(bool dark = true, FontBakes bakes = FontBakes::Full) : context_(ImGui::CreateContext()) {
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(1320.0f, 860.0f);
        io.DeltaTime = 1.0f / 60.0f;
        app_install_fonts(*io.Fonts, bakes);
        io.Fonts->Build();
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        app_set_fonts(app_font_families(*io.Fonts));
        app_apply_theme(dark);
        // The SDL backend's key map: key codes are SDL scancodes.
        io.KeyMap[ImGuiKey_Enter] = SDL_SCANCODE_RETURN;
        io.KeyMap[ImGuiKey_KeyPadEnter] = SDL_SCANCODE_KP_ENTER;
        io.KeyMap[ImGuiKey_Escape] = SDL_SCANCODE_ESCAPE;
        io.KeyMap[ImGuiKey_UpArrow] = SDL_SCANCODE_UP;
        io.KeyMap[ImGuiKey_DownArrow] = SDL_SCANCODE_DOWN;
        io.KeyMap[ImGuiKey_LeftArrow] = SDL_SCANCODE_LEFT;
        io.KeyMap[ImGuiKey_RightArrow] = SDL_SCANCODE_RIGHT;
        io.KeyMap[ImGuiKey_Backspace] = SDL_SCANCODE_BACKSPACE;
        io.KeyMap[ImGuiKey_Tab] = SDL_SCANCODE_TAB;
    }
    // The fonts it registered for the program end with its atlas: a later test's
    // theme must not reach them.
    ~HeadlessFrames() {
        app_set_fonts({});
        ImGui::DestroyContext(context_);
    }
    HeadlessFrames(const HeadlessFrames&) = delete;
    HeadlessFrames& operator=(const HeadlessFrames&) = delete;

    void frame(App& app) {
        ImGui::NewFrame();
        app_update(app);
        ImGui::Render();
    }
    // Frames drawn until `done` holds (a worker's result drained, a waiting
    // computation started by a frame); false after 60 s.
    template <class Done>
    bool frames_until(App& app, Done&& done) {
        for (int i = 0; i < 6000 && !done(); ++i) {
            frame(app);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return done();
    }
    // A key pressed on one frame and released on the next, with Ctrl as given.
    void press(App& app, SDL_Scancode key, bool ctrl = false) {
        ImGuiIO& io = ImGui::GetIO();
        io.KeyCtrl = ctrl;
        io.KeysDown[key] = true;
        frame(app);
        io.KeysDown[key] = false;
        io.KeyCtrl = false;
        frame(app);
    }
    // The text the last frame drew, read back from its glyphs: one line per
    // window and baseline, glyphs in x order, without the spaces (which draw
    // nothing). Runs side by side on one baseline share a line.
    std::string drawn_text() const {
        std::string out;
        for (const auto& [where, chars] : drawn_lines()) {
            for (const DrawnChar& c : chars) append_utf8(out, c.code);
            out += '\n';
        }
        return out;
    }
    // The colour the last frame drew a text in (spaces left out of it): that of
    // its first glyph where it first appears; 0 when it was not drawn.
    ImU32 drawn_colour(std::string text) const { return drawn_glyph(std::move(text)).colour; }
    // Where the last frame drew that text: the top left of its first glyph.
    std::optional<ImVec2> drawn_at(std::string text) const {
        const DrawnChar c = drawn_glyph(std::move(text));
        return c.colour ? std::optional<ImVec2>(ImVec2(c.x, c.y)) : std::nullopt;
    }
    // Every glyph the last frame drew: its character, the bake of the atlas it
    // was drawn from, and the size it was drawn at (the bake's size times the
    // quad's scale).
    struct DrawnGlyph {
        unsigned code = 0;
        const ImFont* bake = nullptr;
        float size = 0;
    };
    std::vector<DrawnGlyph> drawn_glyphs() const {
        std::vector<DrawnGlyph> out;
        for_each_drawn_glyph([&](int, const ImDrawVert* quad, const ImFontGlyph& g, const ImFont* font) {
            const float scale = (quad[2].pos.y - quad[0].pos.y) / (g.Y1 - g.Y0);
            out.push_back({g.Codepoint, font, font->FontSize * scale});
        });
        return out;
    }
    // A click of the left button at a point: down on one frame, up on the next.
    void click(App& app, ImVec2 at) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = at;
        frame(app);
        io.MouseDown[0] = true;
        frame(app);
        io.MouseDown[0] = false;
        frame(app);
    }

    // The text without spaces and line breaks: wrapped paragraphs read whole.
    static std::string without_spaces(std::string s) {
        s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\n'; }), s.end());
        return s;
    }

    void type(App& app, const char* text) {
        ImGui::GetIO().AddInputCharactersUTF8(text);
        frame(app);
        frame(app);
    }
    // Ctrl+K, then the query typed into the search box.
    void search(App& app, const char* query) {
        press(app, SDL_SCANCODE_K, true);
        type(app, query);
    }

private:
    struct DrawnChar {
        float x = 0, y = 0;
        unsigned code = 0;
        ImU32 colour = 0;
        bool operator<(const DrawnChar& o) const { return x < o.x; }
    };
    DrawnChar drawn_glyph(std::string text) const {
        text = without_spaces(std::move(text));
        for (const auto& [where, chars] : drawn_lines()) {
            std::string line;
            std::vector<size_t> char_of_byte;
            for (size_t i = 0; i < chars.size(); ++i) {
                const size_t before = line.size();
                append_utf8(line, chars[i].code);
                char_of_byte.insert(char_of_byte.end(), line.size() - before, i);
            }
            const size_t at = line.find(text);
            if (at != std::string::npos) return chars[char_of_byte[at]];
        }
        return {};
    }

    // Calls f(draw list, the quad's four vertices, glyph, bake) for every
    // glyph quad of the last frame, found by its texture corners.
    template <class F>
    static void for_each_drawn_glyph(F&& f) {
        std::map<std::pair<float, float>, std::pair<const ImFontGlyph*, const ImFont*>> glyphs;  // (u0, v0) ->
        for (const ImFont* font : ImGui::GetIO().Fonts->Fonts)
            for (const ImFontGlyph& g : font->Glyphs)
                if (g.Visible) glyphs.emplace(std::make_pair(g.U0, g.V0), std::make_pair(&g, font));
        const ImDrawData* data = ImGui::GetDrawData();
        for (int l = 0; l < data->CmdListsCount; ++l) {
            const ImVector<ImDrawVert>& v = data->CmdLists[l]->VtxBuffer;
            for (int i = 0; i + 3 < v.Size; ++i) {
                auto it = glyphs.find({v[i].uv.x, v[i].uv.y});
                if (it == glyphs.end()) continue;
                const auto [g, font] = it->second;
                if (v[i + 1].uv.x != g->U1 || v[i + 2].uv.y != g->V1 || v[i + 3].uv.x != g->U0) continue;
                f(l, &v[i], *g, font);
                i += 3;
            }
        }
    }

    std::map<std::pair<int, int>, std::vector<DrawnChar>> drawn_lines() const {
        std::map<std::pair<int, int>, std::vector<DrawnChar>> lines;  // (list, baseline) -> glyphs
        for_each_drawn_glyph([&](int l, const ImDrawVert* quad, const ImFontGlyph& g, const ImFont* font) {
            const float scale = g.X1 > g.X0 ? (quad[1].pos.x - quad[0].pos.x) / (g.X1 - g.X0) : 1.0f;
            const float baseline = quad[0].pos.y - g.Y0 * scale + font->FontSize * scale * 0.8f;
            lines[{l, int(std::lround(baseline))}].push_back({quad[0].pos.x, quad[0].pos.y, g.Codepoint, quad[0].col});
        });
        for (auto& [where, chars] : lines) std::stable_sort(chars.begin(), chars.end());
        return lines;
    }
    static void append_utf8(std::string& out, unsigned c) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    ImGuiContext* context_;
};

}  // namespace velmor::testing_app
