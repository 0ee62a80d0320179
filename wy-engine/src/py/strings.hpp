#pragma once
// The methods of `str` values, reached through py_call_method for every call
// whose receiver is a str. They follow Python 3's str methods for the names and
// argument positions the procedures use, with this runtime's simplifications:
// arguments past the listed ones are never read (no end position, no maxsplit,
// no replace count), the character classes are fixed Unicode properties, and
// title() starts a new word only after a U+0020 space.
//
// Every position, length and width counts characters, never bytes:
//   'é€x'.find('x')   -> 2
//   'é'.ljust(3)       -> 'é' and two spaces (3 characters, 4 bytes)
// A result that would pass PY_MAX_STR_BYTES is refused with Overflow before
// anything is allocated, so no argument can make the process run out of memory:
//   'a'.ljust(10**15)  -> Overflow
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "py/value.hpp"

namespace wy {

// Calls the method `name` on the text with positional arguments. Every name is
// answered here; an unknown one is Unsupported "str.{}" with the name.
PyValueResult py_str_method(std::string_view text, std::string_view name, std::span<const PyValue> args);

// "translate": each character whose code point is a key of the dict `table` is
// dropped (None), replaced by a code point (int) or by a text (str). An empty
// text is returned at once, whatever the table.
PyValueResult py_str_translate(std::string_view text, const PyValue& table);

// The text argument at `position`: Type "missing argument" when there are not
// that many arguments, Type "a str is required" when it is not a str. The view
// borrows the argument's text.
PyResult<std::string_view> py_str_arg(std::span<const PyValue> args, size_t position);

// The part of the text from the optional start argument (the second argument) on.
struct StrTail {
    std::string_view part;  // a suffix of the text
    size_t start = 0;       // its first character's index in the whole text
};
// No second argument, or None: the whole text from 0. A negative start counts
// from the end (clamped at 0); a start past the end gives no part at all (none).
// A bigint start is Unsupported "an integer beyond 64 bits", any kind other than
// None, bool and int Type "an integer is required".
PyResult<std::optional<StrTail>> py_str_tail_from(std::string_view text, std::span<const PyValue> args);

}  // namespace wy
