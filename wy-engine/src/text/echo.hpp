#pragma once
// How a message shows a value the user gave: whole when short, else its first
// 60 characters and "…", so a 10 MB input never makes a 10 MB message.
//
//   text_echo("'abc'")                 -> 'abc'
//   text_echo(a text of 100 "x")       -> 60 "x" followed by "…"
#include <cstddef>
#include <string>
#include <string_view>

namespace wy {

inline constexpr size_t ECHO_CHARACTERS = 60;

// Enough bytes of a text to hold its first ECHO_CHARACTERS + 1 characters: a
// writer that stops past this many bytes still gives text_echo all it shows.
inline constexpr size_t ECHO_BYTES = 4 * (ECHO_CHARACTERS + 1);

// The text as a message shows it: at most ECHO_CHARACTERS characters, then "…"
// when any were left out.
std::string text_echo(std::string_view shown);

}  // namespace wy
