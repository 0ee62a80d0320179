// Quoting a stretch of the question so that it reads whole.
#include "ask/text/quote_marks.hpp"

#include <cctype>

#include "text/utf8.hpp"

namespace wy {

bool ask_word_byte(std::string_view s, size_t i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) return std::isalnum(c) != 0;
    size_t start = i;
    while (start > 0 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
    size_t at = start;
    const char32_t cp = utf8_decode_at(s, at);
    // Superscript digits and vulgar fractions are written on a value; the
    // other signs of Latin-1, and operators, arrows and CJK punctuation, part words.
    if (cp >= 0xA0 && cp <= 0xBF) return cp == 0xB2 || cp == 0xB3 || cp == 0xB9 || (cp >= 0xBC && cp <= 0xBE);
    return !(cp == 0xD7 || cp == 0xF7 || (cp >= 0x2000 && cp <= 0x206F) || (cp >= 0x2190 && cp <= 0x23FF) ||
             (cp >= 0x3000 && cp <= 0x303F) || (cp >= 0xFF01 && cp <= 0xFF0F) || (cp >= 0xFF1A && cp <= 0xFF20) ||
             (cp >= 0xFF3B && cp <= 0xFF40) || (cp >= 0xFF5B && cp <= 0xFF65));
}

bool ask_holds_quote_mark(std::string_view text) {
    for (size_t k = 0; k < text.size(); ++k)
        if (text[k] == '\'' && !(k > 0 && k + 1 < text.size() && ask_word_byte(text, k - 1) && ask_word_byte(text, k + 1)))
            return true;
    return false;
}

std::string ask_quoted(std::string_view text) {
    const char mark = ask_holds_quote_mark(text) ? '"' : '\'';
    return mark + std::string(text) + mark;
}

}  // namespace wy
