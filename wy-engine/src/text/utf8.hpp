#pragma once
// UTF-8 helpers. Every position or length a procedure sees counts characters
// (Unicode scalar values); byte offsets stay inside the engine. The texts the
// engine holds are valid UTF-8 (the JSON reader and every constructor of a text
// guarantee it), so these routines decode without re-validating.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wy {

// Decodes the character starting at byte `pos` and advances `pos` past it.
// Precondition: pos < s.size() and s is valid UTF-8; a sequence cut off by the
// end of the text gives U+FFFD and moves `pos` to the end.
char32_t utf8_decode_at(std::string_view s, size_t& pos);

// Appends the UTF-8 bytes of code point `c` (must be a scalar value).
void utf8_append(std::string& out, char32_t c);
std::string utf8_encode(char32_t c);

// Number of characters of a valid UTF-8 text.
size_t utf8_length(std::string_view s);

// Byte offset of the character with index `chars` (clamped to the end).
size_t utf8_offset_of(std::string_view s, size_t chars);

// Character index of byte offset `bytes` (which must be a character boundary).
size_t utf8_index_of(std::string_view s, size_t bytes);

// True when the bytes are well-formed UTF-8 without surrogates or overlongs.
bool utf8_valid(std::string_view s);
// Length in bytes of the longest well-formed prefix (s.size() when all of it is).
size_t utf8_valid_prefix_length(std::string_view s);

// The text with every ill-formed sequence replaced by U+FFFD.
std::string utf8_sanitize(std::string_view s);

// Unicode White_Space (the property Python's str.strip() and float() trim).
bool is_unicode_white_space(char32_t c);

// The text without Unicode White_Space at both ends.
std::string_view trim_white_space(std::string_view s);

}  // namespace wy
