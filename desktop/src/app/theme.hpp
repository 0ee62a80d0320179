#pragma once
// The interface's look over the toolkit: the five text styles, the font
// families they are drawn in, and the dark and light themes, each the toolkit's
// built-in look of that theme with the application's palette laid over it.
//
//   app_apply_theme(true); app_apply_theme(false); app_apply_theme(true)
//       -> the dark colours of the palette again, not the toolkit's
#include <imgui.h>

#include <string>
#include <string_view>

#include "app/fonts/fonts.hpp"
#include "widgets/widgets.hpp"

namespace velmor {

// heading 22 in "bold", body 14.5, button 14 and small 12 in the proportional
// family, monospace 14.
enum class TextStyle { Heading, Body, Button, Small, Monospace };

// The families the program installed on the toolkit; set once at creation.
void app_set_fonts(const FontFamilies& families);
const FontFamilies& app_fonts();

// A text style's face and size, in `colour` (0: the theme's text colour).
UiTextFormat app_text(TextStyle style, ImU32 colour = 0);
// The "bold" family at `size`.
UiTextFormat app_bold(float size, ImU32 colour = 0);

// Every channel of the colour, alpha too, times f, rounded and held to 0..255:
// a premultiplied colour (#ff5c93 x 0.45 = #73294273).
ImU32 app_scaled_colour(ImU32 colour, float f);
// The same colour as the toolkit blends it (straight alpha).
ImU32 app_straight_colour(ImU32 premultiplied);

// Text converted to upper case by the full Unicode mapping ("straße" -> "STRASSE").
std::string app_upper(std::string_view text);

// The colours of the toolkit's own widgets (buttons, rows pointed at, scroll
// bars, title bars, marks) taken from the palette, so that none of the
// toolkit's built-in colours (its blue) is left: written into a style's colour table.
struct Palette;
void app_widget_colours(const Palette& palette, bool dark, ImVec4* colours);

// Puts the theme on the toolkit: its built-in look for that theme with the
// palette's overrides, the spacing, and the text styles.
void app_apply_theme(bool dark);

// True when the toolkit's current look is a dark one.
bool app_toolkit_is_dark();

// An upper-cased heading in "bold" at 11.5.
void app_section_heading(ImU32 colour, std::string_view text);

}  // namespace velmor
