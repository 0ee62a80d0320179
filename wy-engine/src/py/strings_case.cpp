// Case mapping and character classes. Both come from ICU's character database:
// the full case mappings (one character may become several: 'ß' upper-cases to
// 'SS'), lower-casing with the final-sigma rule, and the binary properties
// Alphabetic, Uppercase, Lowercase and White_Space.
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "py/strings_methods.hpp"
#include "text/utf8.hpp"

namespace wy::str_methods {

namespace {

enum class Case { Upper, Lower };

// The root locale: no language's special rules (Turkish dotless i and the like).
// ICU counts in 32-bit UTF-16 units and a mapping can triple a text, hence the
// bound on the input before converting.
PyResult<std::string> mapped(std::string_view text, Case c) {
    if (text.size() > PY_MAX_STR_BYTES / 3) return too_long();
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    if (c == Case::Upper)
        u.toUpper(icu::Locale::getRoot());
    else
        u.toLower(icu::Locale::getRoot());
    if (u.isBogus()) return too_long();
    std::string out;
    u.toUTF8String(out);
    return out;
}

// The first character upper-cased, the rest lower-cased as a text of its own (so
// the final-sigma rule never looks at the first character).
PyResult<std::string> capitalized(std::string_view text) {
    if (text.empty()) return std::string();
    size_t p = 0;
    utf8_decode_at(text, p);
    return TRY(mapped(text.substr(0, p), Case::Upper)) + TRY(mapped(text.substr(p), Case::Lower));
}

bool has(char32_t c, UProperty p) { return u_hasBinaryProperty(static_cast<UChar32>(c), p); }

template <class Pred>
bool all_chars(std::string_view text, Pred pred) {
    for (size_t p = 0; p < text.size();)
        if (!pred(utf8_decode_at(text, p))) return false;
    return true;
}

template <class Pred>
bool any_char(std::string_view text, Pred pred) {
    return !all_chars(text, [&](char32_t c) { return !pred(c); });
}

// Some character alphabetic, none of the opposite case.
bool cased_only(std::string_view text, UProperty opposite) {
    return any_char(text, [](char32_t c) { return has(c, UCHAR_ALPHABETIC); }) &&
           !any_char(text, [&](char32_t c) { return has(c, opposite); });
}

}  // namespace

PyValueResult upper(std::string_view text, std::span<const PyValue>) { return make_str(TRY(mapped(text, Case::Upper))); }

PyValueResult lower(std::string_view text, std::span<const PyValue>) { return make_str(TRY(mapped(text, Case::Lower))); }

PyValueResult capitalize(std::string_view text, std::span<const PyValue>) { return make_str(TRY(capitalized(text))); }

// Words are what lies between U+0020 spaces, so runs of spaces and the spaces at
// either end survive unchanged; a tab or a hyphen does not start a word.
PyValueResult title(std::string_view text, std::span<const PyValue>) {
    std::string out;
    out.reserve(text.size());
    size_t from = 0;
    for (;;) {
        size_t space = text.find(' ', from);
        out += TRY(capitalized(text.substr(from, space == std::string_view::npos ? std::string_view::npos : space - from)));
        if (space == std::string_view::npos) break;
        out.push_back(' ');
        from = space + 1;
    }
    return make_str(std::move(out));
}

PyValueResult isdigit(std::string_view text, std::span<const PyValue>) {
    return !text.empty() && all_chars(text, [](char32_t c) { return c >= U'0' && c <= U'9'; });
}

PyValueResult isalpha(std::string_view text, std::span<const PyValue>) {
    return !text.empty() && all_chars(text, [](char32_t c) { return has(c, UCHAR_ALPHABETIC); });
}

PyValueResult isspace(std::string_view text, std::span<const PyValue>) {
    return !text.empty() && all_chars(text, is_unicode_white_space);
}

PyValueResult isascii(std::string_view text, std::span<const PyValue>) {
    return all_chars(text, [](char32_t c) { return c < 0x80; });
}

PyValueResult isupper(std::string_view text, std::span<const PyValue>) { return cased_only(text, UCHAR_LOWERCASE); }

PyValueResult islower(std::string_view text, std::span<const PyValue>) { return cased_only(text, UCHAR_UPPERCASE); }

}  // namespace wy::str_methods
