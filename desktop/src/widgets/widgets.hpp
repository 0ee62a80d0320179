#pragma once
// A small widget layer over Dear ImGui: the pieces the interface is drawn from
// that ImGui lacks or draws otherwise. Panels that split the window between
// them (a top bar, a side panel the user can resize, a central area), regions
// that narrow the layout to a column, frames drawn around their contents
// (cards), equal columns, rows that wrap, text in any face at any size (with
// italics and with raised and lowered runs), links, a spinner, text fields that
// report losing focus to Enter, scrolling an item into view, and key presses a
// shortcut takes before any widget sees them.
//
// Every function here is called on the interface thread between ImGui's
// NewFrame and Render, like ImGui's own. Sizes are in ImGui's points.
//
//   ui_frame_begin(card); ui_label("Number theory", bold_15); ui_frame_end();
//       -> the label inside a filled, stroked, rounded rectangle as wide as the region
//   ui_frame_end() without ui_frame_begin   -> a programming error (asserted)
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace velmor {

// ---- look -------------------------------------------------------------------

// Settings of the look that ImGui's style has no place for. The theme sets them.
struct UiLook {
    ImU32 hyperlink = IM_COL32(0x90, 0xc0, 0xff, 0xff);  // links
    ImU32 selection_stroke = 0;                          // outline of a selected row; 0 for none
    float interact_height = 26.0f;                       // least height of buttons; the spinner's size
};
UiLook& ui_look();

// ---- text -------------------------------------------------------------------

// Where a run sits in a line that something taller makes higher.
enum class UiAlign { Top, Center, Bottom };

struct UiTextFormat {
    const ImFont* font = nullptr;  // null: ImGui's default font
    float size = 14.5f;
    ImU32 colour = 0;  // 0: the style's text colour
    bool italics = false;
    UiAlign valign = UiAlign::Bottom;
};

// A font may be baked at several pixel sizes: the fonts of its atlas that
// carry its name (its ImFontConfig's Name) are its bakes. Text at `size` is
// measured and drawn from the bake for that size: the smallest bake at least
// that large (drawn a little shrunk when it is not the size itself) that has a
// glyph for every character of `text`, else the largest bake. A font without
// other bakes is its own. Null stands for ImGui's default font.
//   bakes 12, 14.5, 32: size 12 -> the 12 bake; 13 -> 14.5; 40 -> 32;
//   size 12 with a character only the 32 bake has -> 32
const ImFont* ui_font_at(const ImFont* font, float size, std::string_view text = {});

// Makes `font` at `size` the current font until the scope ends: the bake for
// that size and the text it is to draw (ui_font_at). ImGui draws a font at
// FontSize x Scale, read when the font is pushed; the scope sets the scale for
// the push and puts back the scale the font had, so scopes nest.
class UiFontScope {
public:
    UiFontScope(const ImFont* font, float size, std::string_view text = {});
    ~UiFontScope();
    UiFontScope(const UiFontScope&) = delete;
    UiFontScope& operator=(const UiFontScope&) = delete;

private:
    ImFont* font_;
    float saved_scale_;
};

// Makes `font` at `size` the text outside any scope (the body text): its bake
// for that size becomes ImGui's default font, scaled to the size.
void ui_set_base_size(const ImFont* font, float size);

// The size of a text on one line.
ImVec2 ui_text_size(std::string_view text, const UiTextFormat& format);

// A text wrapped at the region's right edge.
void ui_label(std::string_view text, const UiTextFormat& format = {});

// A text whose runs differ in face, size and colour, laid out as one paragraph
// wrapped at the region's right edge. A run with UiAlign::Top and a smaller size
// reads as raised, with UiAlign::Bottom as lowered.
struct UiRun {
    std::string text;
    UiTextFormat format;
};
void ui_rich_text(std::span<const UiRun> runs);

// The text as it fits in `width`: whole when it does, else cut after its last
// word that fits (inside the first word when none does) and ended with "…".
//   "Greatest common divisor and least common multiple", 200 pt -> "Greatest common divisor and…"
std::string ui_fitted_text(std::string_view text, const UiTextFormat& format, float width);

// A text in the look's hyperlink colour (the format's colour when it has one),
// underlined and with a pointing hand while hovered; true when clicked.
bool ui_link(const char* id, std::string_view text, const UiTextFormat& format);

// ---- layout -----------------------------------------------------------------

// Narrows the layout to [left, right] (screen x): items start at `left` and
// everything that asks for the available width gets right - left. On leaving,
// the region's contents count as one item of the enclosing layout.
class UiRegion {
public:
    UiRegion(float left, float right);
    ~UiRegion();
    UiRegion(const UiRegion&) = delete;
    UiRegion& operator=(const UiRegion&) = delete;

private:
    float work_min_x_, work_max_x_, content_min_x_, content_max_x_;
};

// Moves the layout down by `height`, with no item spacing added.
void ui_space(float height);

// A frame drawn behind its contents: the fill and stroke of a rectangle as wide
// as the region, the contents `margin` inside it.
struct UiFrameStyle {
    ImU32 fill = 0;  // 0: none
    ImU32 stroke = 0;
    float stroke_width = 0.0f;  // 0: no stroke
    ImVec2 margin{0, 0};        // left and right, top and bottom
    float rounding = 0.0f;
};
void ui_frame_begin(const UiFrameStyle& style);
// Ends the innermost frame; answers the frame's rectangle.
ImRect ui_frame_end();

// The region split into `count` equal columns with the item spacing between them.
// `column(i)` draws column i; the layout continues below the tallest.
template <class Column>
void ui_columns(int count, Column&& column);
// The [left, right] of column i of `count` equal columns between left and right.
std::pair<float, float> ui_column_span(int i, int count, float left, float right);

// Lays items out left to right, starting a new line where the next one would
// pass the region's right edge. Call next() with an item's width before it.
class UiWrapRow {
public:
    void next(float width);

private:
    bool first_ = true;
};

// A rectangle that answers clicks, without taking room in the layout.
bool ui_click_rect(const char* id, const ImRect& rect, bool hand_cursor = false);

// ---- panels -----------------------------------------------------------------

// The window is split between panels in the order they are begun: a top panel
// takes a band across the free area's top, a side panel a band on its left, the
// central panel what is left. Call ui_panels_new_frame() once per frame first.
void ui_panels_new_frame();

// A band across the top as high as its contents were on the last frame.
void ui_top_panel_begin(const char* id, const UiFrameStyle& frame);
// A band on the left, `default_width` wide until the user drags its right edge;
// held between min_width and max_width.
void ui_side_panel_begin(const char* id, const UiFrameStyle& frame, float default_width, float min_width,
                         float max_width);
void ui_central_panel_begin(const char* id, const UiFrameStyle& frame);
void ui_panel_end();

// A scrolling area that fills what is left of the current window. Its offset is
// kept under `id`; `to_top` puts it back to 0 for this frame. Else a scroll
// under way that would take the offset past `max_offset` (a scroll the toolkit
// starts between frames, as for a field given the keyboard focus on the last
// one) stops there, in this very frame.
void ui_scroll_area_begin(const char* id, bool to_top, float max_offset = FLT_MAX);
void ui_scroll_area_end();

// The offset of the enclosing scroll area that puts `screen_y`, a point of its
// contents where it is drawn this frame, at the area's top.
float ui_scroll_offset_of(float screen_y);

// Scrolls the enclosing scroll area so the last item is in view: just far
// enough, or with the item centred.
enum class UiScroll { IntoView, Centre };
void ui_scroll_to_last_item(UiScroll how);

// ---- controls ---------------------------------------------------------------

// Characters beyond the Basic Multilingual Plane (emoji) in text fields, which
// the toolkit edits in 16-bit characters: ui_field_text gives the text as a
// field holds it, each such character standing for a Unicode noncharacter
// (none when more distinct ones are in play than there are noncharacters, 32,
// while a field is being edited); ui_typed_text gives it back. The window layer
// passes typed text through ui_field_text before the toolkit sees it, and
// ui_wrap_clipboard_for_fields translates what fields paste and copy.
//   "😀-🙂" -> "\uFDD0-\uFDD1" -> "😀-🙂"
std::optional<std::string> ui_field_text(std::string_view text);
std::string ui_typed_text(std::string_view field_text);
// Installs the translation around the clipboard functions the window layer gave
// the toolkit; ui_copy_to_clipboard still copies texts unchanged.
void ui_wrap_clipboard_for_fields();

struct UiTextField {
    const char* hint = nullptr;  // shown while the text is empty, shortened with "…" to fit
    float width = -1.0f;         // < 0: the region's available width
    ImVec2 margin{8.0f, 5.0f};   // inner margin, left and right, top and bottom
    bool request_focus = false;  // take the keyboard focus: it comes on the next frame, with what is typed meanwhile
};
struct UiTextFieldState {
    bool changed = false;    // the text changed on this frame
    bool had_focus = false;  // it had the keyboard focus when the frame reached it
    bool has_focus = false;  // it has it after this frame's input
    bool submitted = false;  // it gave the focus up on this frame with Enter pressed
};
UiTextFieldState ui_text_field(const char* id, std::string& text, const UiTextField& field);

struct UiButton {
    const ImFont* font = nullptr;  // null: the default font
    float size = 14.0f;
    ImVec2 min_size{0.0f, 0.0f};  // raised to the look's interaction height
    bool enabled = true;
    bool frameless = false;    // no fill and no outline
    ImU32 text_colour = 0;     // 0: the style's
    ImU32 fill = 0;            // 0: the style's button colours
    const char* hover_text = nullptr;
    // While disabled: these colours at full strength instead of the enabled
    // ones faded (a faded white on a faded fill cannot be read). 0: faded.
    ImU32 disabled_fill = 0;
    ImU32 disabled_text = 0;
};
bool ui_button(const char* id, std::string_view label, const UiButton& button);
ImVec2 ui_button_size(std::string_view label, const UiButton& button);

// A selectable row; a selected one gets the look's outline. True when clicked.
// A label longer than the row is clipped at its edge, or with Ellipsis shortened
// to fit (ui_fitted_text) and shown whole in the hover text.
enum class UiOverflow { Clip, Ellipsis };
bool ui_selectable(const char* id, std::string_view label, bool selected, const UiTextFormat& format,
                   UiOverflow overflow = UiOverflow::Clip);

// A drop-down list `width` wide whose closed face shows `face`; ImGui keeps
// whether it is open under `id`. True while open: then draw the entries
// (ui_selectable) and call ui_combo_end().
bool ui_combo_begin(const char* id, std::string_view face, float width);
void ui_combo_end();

// A section with a header that opens and closes it; ImGui keeps its state under
// `id`. `force_open` opens it on this frame. True while open: then draw the body
// and call ui_section_end().
bool ui_section_begin(const char* id, std::string_view header, const UiTextFormat& format, bool force_open);
void ui_section_end();

// A turning arc `size` points square. While one is drawn the window must keep
// drawing frames: ui_take_animation_request() says so once per frame.
void ui_spinner(float size, ImU32 colour);
bool ui_take_animation_request();

// The hover text of the last item.
void ui_hover_text(const char* text);
// The same for a text of any length: wrapped at `wrap_width` points.
void ui_hover_text_wrapped(std::string_view text, float wrap_width);

// Puts the text on the system clipboard.
void ui_copy_to_clipboard(const std::string& text);

// A picture uploaded for drawing from straight-alpha RGBA rows, top row first,
// smoothed when scaled; freed with the object. Made and freed on the thread of
// the window's drawing context.
class UiTexture {
public:
    UiTexture(const unsigned char* rgba, int width, int height);
    ~UiTexture();
    UiTexture(const UiTexture&) = delete;
    UiTexture& operator=(const UiTexture&) = delete;
    ImTextureID id() const;
    ImVec2 size() const { return ImVec2(float(width_), float(height_)); }

private:
    unsigned int name_ = 0;
    int width_ = 0, height_ = 0;
};

// A picture `size` points large, drawn from the whole texture, untinted; it
// answers nothing but hovering.
void ui_image(const UiTexture& texture, ImVec2 size);

// Everything drawn into the window while it lives (text, frames, pictures) is
// drawn faded to `opacity` of its colour when `on`: a part of the page that
// stands for something no longer current stays readable and recedes.
class UiFaded {
public:
    explicit UiFaded(bool on, float opacity = 0.45f);
    ~UiFaded();
    UiFaded(const UiFaded&) = delete;
    UiFaded& operator=(const UiFaded&) = delete;

private:
    ImDrawList* list_ = nullptr;  // null when off
    int first_vertex_ = 0;
    float opacity_ = 1.0f;
};

// ---- keys -------------------------------------------------------------------

enum class UiKey { Enter, Escape, Up, Down, K };

// Pressed on this frame (a key repeat counts as a press). Enter covers both
// Enter keys.
bool ui_key_pressed(UiKey key);
// As ui_key_pressed, with Ctrl held when `with_ctrl`; a press it answers true
// for is taken: no widget sees it on this frame, and holding the key down does
// not give it back.
bool ui_consume_key(UiKey key, bool with_ctrl);

// ---- template body ----------------------------------------------------------

template <class Column>
void ui_columns(int count, Column&& column) {
    const ImVec2 start = ImGui::GetCursorScreenPos();
    const float end = ImGui::GetCurrentWindowRead()->WorkRect.Max.x;
    float bottom = start.y;
    for (int i = 0; i < count; ++i) {
        const auto [left, right] = ui_column_span(i, count, start.x, end);
        ImGui::SetCursorScreenPos(ImVec2(left, start.y));
        {
            UiRegion region(left, right);
            column(i);
        }
        bottom = std::max(bottom, ImGui::GetItemRectMax().y);
    }
    ImGui::SetCursorScreenPos(start);
    ImGui::Dummy(ImVec2(0.0f, bottom - start.y));
}

}  // namespace velmor
