// The bounded echo of a given value in messages.
#include "text/echo.hpp"

#include "text/utf8.hpp"

namespace wy {

std::string text_echo(std::string_view shown) {
    size_t cut = utf8_offset_of(shown, ECHO_CHARACTERS);
    if (cut >= shown.size()) return std::string(shown);
    return std::string(shown.substr(0, cut)) + "\u2026";
}

}  // namespace wy
