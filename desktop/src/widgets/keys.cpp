// Key presses, and shortcuts that take theirs before any widget sees them.
//
// ImGui 1.86 keeps keys as a down state indexed by the window layer's key codes
// (SDL scancodes here) and derives "pressed" from how long a key has been down.
#include <SDL_scancode.h>

#include "widgets/widgets.hpp"

namespace velmor {

namespace {

// The key codes of a key; -1 where it has no second one.
std::pair<int, int> codes(UiKey key) {
    const ImGuiIO& io = ImGui::GetIO();
    switch (key) {
        case UiKey::Enter: return {io.KeyMap[ImGuiKey_Enter], io.KeyMap[ImGuiKey_KeyPadEnter]};
        case UiKey::Escape: return {io.KeyMap[ImGuiKey_Escape], -1};
        case UiKey::Up: return {io.KeyMap[ImGuiKey_UpArrow], -1};
        case UiKey::Down: return {io.KeyMap[ImGuiKey_DownArrow], -1};
        case UiKey::K: return {SDL_SCANCODE_K, -1};
    }
    return {-1, -1};
}

bool code_pressed(int code) { return code >= 0 && ImGui::IsKeyPressed(code, true); }

void take(int code) {
    if (code < 0) return;
    ImGuiIO& io = ImGui::GetIO();
    // Up for the rest of this frame; kept up until the key goes down again (a
    // repeat or a new press), so ImGui does not see it pressed on the next frame.
    io.KeysDown[code] = false;
    io.KeysDownDuration[code] = -1.0f;
}

}  // namespace

bool ui_key_pressed(UiKey key) {
    const auto [a, b] = codes(key);
    return code_pressed(a) || code_pressed(b);
}

bool ui_consume_key(UiKey key, bool with_ctrl) {
    if (with_ctrl && !ImGui::GetIO().KeyCtrl) return false;
    const auto [a, b] = codes(key);
    bool pressed = false;
    for (int code : {a, b})
        if (code_pressed(code)) {
            take(code);
            pressed = true;
        }
    return pressed;
}

}  // namespace velmor
