// Text fields and characters beyond the Basic Multilingual Plane.
//
// The toolkit edits a field in 16-bit characters: an emoji typed, pasted or
// already in the text would come back as U+FFFD, changing what the input means.
// Such characters stand in the field for the Unicode noncharacters U+FDD0 to
// U+FDEF, which Unicode sets aside for a program's own use, which the toolkit
// edits like any other character, and which no font has a glyph for (the field
// shows the replacement mark, as for any character it cannot draw). What
// leaves the field (its text, a copy to the clipboard) has them back.
//
//   "😀-🙂" -> field "\uFDD0-\uFDD1" -> back "😀-🙂"
//
// Interface thread only: the fields, the window's events and the clipboard's
// functions all run there.
#include <array>
#include <optional>
#include <string>

#include "widgets/widgets.hpp"

namespace velmor {

namespace {

constexpr char32_t kFirstSlot = 0xFDD0;
constexpr size_t kSlots = 32;  // U+FDD0..U+FDEF

struct Slots {
    std::array<char32_t, kSlots> held{};  // the character each slot stands for; 0 when free
    size_t used = 0;
};

Slots& slots() {
    static Slots s;
    return s;
}

// A character the toolkit cannot keep as it is: beyond the BMP, or one of the
// slots themselves (so that a noncharacter the user has is not read as a slot).
bool foreign(char32_t c) { return c > 0xFFFF || (c >= kFirstSlot && c < kFirstSlot + kSlots); }

void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// Decodes UTF-8 without the toolkit's decoder, which turns what it cannot hold
// into U+FFFD; a malformed byte is taken as it is.
template <class Char>
void for_each_character(std::string_view text, Char&& character) {
    for (size_t i = 0; i < text.size();) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        const size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        bool whole = n > 0 && i + n <= text.size();
        for (size_t k = 1; whole && k < n; ++k) whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (!whole) {
            character(std::string_view(text.data() + i, 1), std::nullopt);
            ++i;
            continue;
        }
        char32_t c = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
        for (size_t k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        character(text.substr(i, n), std::optional<char32_t>(c));
        i += n;
    }
}

std::optional<char32_t> slot_for(char32_t c) {
    Slots& s = slots();
    for (size_t i = 0; i < s.used; ++i)
        if (s.held[i] == c) return kFirstSlot + char32_t(i);
    // Every slot taken: start again while no field is being edited, since only
    // the field being edited keeps slots from one frame to the next.
    if (s.used == kSlots && ImGui::GetCurrentContext() && ImGui::GetActiveID() == 0) s = Slots{};
    if (s.used == kSlots) return std::nullopt;
    s.held[s.used] = c;
    return kFirstSlot + char32_t(s.used++);
}

}  // namespace

std::optional<std::string> ui_field_text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool kept = true;
    for_each_character(text, [&](std::string_view bytes, std::optional<char32_t> c) {
        if (!c || !foreign(*c)) {
            out += bytes;
            return;
        }
        const std::optional<char32_t> slot = slot_for(*c);
        if (!slot) kept = false;
        else append_utf8(out, *slot);
    });
    if (!kept) return std::nullopt;
    return out;
}

std::string ui_typed_text(std::string_view field_text) {
    const Slots& s = slots();
    std::string out;
    out.reserve(field_text.size());
    for_each_character(field_text, [&](std::string_view bytes, std::optional<char32_t> c) {
        if (c && *c >= kFirstSlot && *c < kFirstSlot + s.used)
            append_utf8(out, s.held[*c - kFirstSlot]);
        else
            out += bytes;
    });
    return out;
}

namespace {

// The window layer's clipboard, which the fields' own functions wrap.
const char* (*g_get_clipboard)(void*) = nullptr;
void (*g_set_clipboard)(void*, const char*) = nullptr;
void* g_clipboard_data = nullptr;

const char* get_for_fields(void*) {
    static std::string pasted;
    const char* text = g_get_clipboard ? g_get_clipboard(g_clipboard_data) : nullptr;
    // Too many distinct characters to hold: nothing is pasted rather than a changed text.
    pasted = text ? ui_field_text(text).value_or("") : "";
    return pasted.c_str();
}

void set_from_fields(void*, const char* text) {
    if (g_set_clipboard) g_set_clipboard(g_clipboard_data, ui_typed_text(text ? text : "").c_str());
}

}  // namespace

void ui_wrap_clipboard_for_fields() {
    ImGuiIO& io = ImGui::GetIO();
    if (io.GetClipboardTextFn == get_for_fields) return;
    g_get_clipboard = io.GetClipboardTextFn;
    g_set_clipboard = io.SetClipboardTextFn;
    g_clipboard_data = io.ClipboardUserData;
    io.GetClipboardTextFn = get_for_fields;
    io.SetClipboardTextFn = set_from_fields;
}

void ui_copy_to_clipboard(const std::string& text) {
    // A value copied whole, past the fields' translation.
    if (ImGui::GetIO().SetClipboardTextFn == set_from_fields && g_set_clipboard)
        g_set_clipboard(g_clipboard_data, text.c_str());
    else
        ImGui::SetClipboardText(text.c_str());
}

}  // namespace velmor
