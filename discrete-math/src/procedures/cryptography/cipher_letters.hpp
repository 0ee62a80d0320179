#pragma once
// What the classical ciphers encipher: the letters A to Z of a text, after the
// full Unicode upper-case mapping, numbered 0 to 25. Everything else is dropped.
//
//   cipher_letters("Hi, 2ß!") -> [7, 8, 18, 18]   ("ß" upper-cases to "SS")
//   cipher_letters("été")     -> [19]             ("É" is no letter A-Z)
#include <vector>

#include "py/value.hpp"

namespace wy::dm {

// A new list of ints in 0..25 in the order of the letters (possibly empty).
PyValueResult cipher_letters(const PyValue& text);

// The letters x in order as one str of capitals, chr(65 + x) each.
PyValueResult letters_text(const std::vector<PyValue>& letters);

}  // namespace wy::dm
