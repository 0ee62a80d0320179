#pragma once
// The window icon: a 256 x 256 RGBA PNG compiled into the program
// (desktop/assets/velmor-icon.png, drawn by desktop/assets/make_icon.py).
#include <optional>
#include <span>

#include "app/window_shell.hpp"

namespace velmor {

// The PNG's bytes as compiled in.
std::span<const unsigned char> app_icon_png();

// Decodes PNG (or any image stb_image reads) bytes into RGBA rows; none when
// they do not decode.
std::optional<RgbaImage> app_decode_icon(std::span<const unsigned char> bytes);

}  // namespace velmor
