#pragma once
// Internal to the str methods: the method entries that strings.cpp puts in its
// table, one group per file, and the helpers they share. Not for other modules;
// they reach the methods through py_str_method.
#include <span>
#include <string>
#include <string_view>

#include "py/strings.hpp"

namespace wy::str_methods {

// Every entry of the method table has this shape: receiver text, arguments.
using Method = PyValueResult (*)(std::string_view text, std::span<const PyValue> args);

// The refusal of a result longer than PY_MAX_STR_BYTES (checked before allocating).
inline PyError too_long() { return overflow_error(); }

// Byte offsets of the non-overlapping occurrences of `sub`, found left to right;
// an empty `sub` occurs at every character boundary (before each character and
// at the end). `visit(offset)` is called for each.
template <class Visit>
void for_each_occurrence(std::string_view text, std::string_view sub, Visit visit);

// ---- searching: strings_search.cpp ----
PyValueResult find(std::string_view text, std::span<const PyValue> args);
PyValueResult index(std::string_view text, std::span<const PyValue> args);
PyValueResult count(std::string_view text, std::span<const PyValue> args);
PyValueResult startswith(std::string_view text, std::span<const PyValue> args);
PyValueResult endswith(std::string_view text, std::span<const PyValue> args);

// ---- case mapping and character classes: strings_case.cpp ----
PyValueResult upper(std::string_view text, std::span<const PyValue> args);
PyValueResult lower(std::string_view text, std::span<const PyValue> args);
PyValueResult capitalize(std::string_view text, std::span<const PyValue> args);
PyValueResult title(std::string_view text, std::span<const PyValue> args);
PyValueResult isdigit(std::string_view text, std::span<const PyValue> args);
PyValueResult isalpha(std::string_view text, std::span<const PyValue> args);
PyValueResult isspace(std::string_view text, std::span<const PyValue> args);
PyValueResult isascii(std::string_view text, std::span<const PyValue> args);
PyValueResult isupper(std::string_view text, std::span<const PyValue> args);
PyValueResult islower(std::string_view text, std::span<const PyValue> args);

// ---- trimming and padding: strings_pad.cpp ----
PyValueResult strip(std::string_view text, std::span<const PyValue> args);
PyValueResult lstrip(std::string_view text, std::span<const PyValue> args);
PyValueResult rstrip(std::string_view text, std::span<const PyValue> args);
PyValueResult ljust(std::string_view text, std::span<const PyValue> args);
PyValueResult rjust(std::string_view text, std::span<const PyValue> args);
PyValueResult center(std::string_view text, std::span<const PyValue> args);
PyValueResult zfill(std::string_view text, std::span<const PyValue> args);

// ---- splitting, joining and replacing: strings_split.cpp ----
PyValueResult split(std::string_view text, std::span<const PyValue> args);
PyValueResult splitlines(std::string_view text, std::span<const PyValue> args);
PyValueResult join(std::string_view text, std::span<const PyValue> args);
PyValueResult replace(std::string_view text, std::span<const PyValue> args);

// ---- template definitions ----

template <class Visit>
void for_each_occurrence(std::string_view text, std::string_view sub, Visit visit) {
    if (sub.empty()) {
        for (size_t i = 0; i < text.size(); ++i)
            if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) visit(i);
        visit(text.size());
        return;
    }
    for (size_t at = text.find(sub); at != std::string_view::npos; at = text.find(sub, at + sub.size())) visit(at);
}

}  // namespace wy::str_methods
