/*
 * Decodes, encodes, counts, checks and trims UTF-8 held in byte strings. The counting and offset
 * routines look only for continuation bytes (10xxxxxx), so their results mean characters only on
 * valid text. The validating and sanitising routines instead share one strict check per sequence,
 * well_formed_length, and accept arbitrary bytes. Trimming combines the decoder with ICU's
 * property lookup. No state is kept between calls.
 */
#include "text/utf8.hpp"

#include <unicode/uchar.h>

#include <cstdint>
#include <cstring>

namespace wy {

char32_t utf8_decode_at(std::string_view s, size_t& pos) {
    auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char c = b(pos);
    if (c < 0x80) { pos += 1; return c; }
    // A sequence cut off by the end of the text never reads past it.
    size_t need = c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    if (s.size() - pos < need) { pos = s.size(); return 0xFFFD; }
    // The masks strip the length marker from the lead byte and the "10" marker from the others: C3
    // A9 gives (0x03 << 6) | 0x29 = 0xE9.
    if (c < 0xE0) { char32_t r = ((c & 0x1F) << 6) | (b(pos + 1) & 0x3F); pos += 2; return r; }
    if (c < 0xF0) {
        char32_t r = ((c & 0x0F) << 12) | ((b(pos + 1) & 0x3F) << 6) | (b(pos + 2) & 0x3F);
        pos += 3;
        return r;
    }
    char32_t r = ((c & 0x07) << 18) | ((b(pos + 1) & 0x3F) << 12) | ((b(pos + 2) & 0x3F) << 6) | (b(pos + 3) & 0x3F);
    pos += 4;
    return r;
}

void utf8_append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string utf8_encode(char32_t c) {
    std::string s;
    utf8_append(s, c);
    return s;
}

size_t utf8_length(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;  // count lead bytes
    return n;
}

size_t utf8_offset_of(std::string_view s, size_t chars) {
    size_t pos = 0;
    while (chars > 0 && pos < s.size()) {
        // Stepping once before looking for continuation bytes guarantees progress. For "é!" (C3 A9
        // 21) and one character, this moves to 1 and the inner loop to 2.
        ++pos;
        while (pos < s.size() && (static_cast<unsigned char>(s[pos]) & 0xC0) == 0x80) ++pos;
        --chars;
    }
    return pos;
}

size_t utf8_index_of(std::string_view s, size_t bytes) {
    return utf8_length(s.substr(0, bytes < s.size() ? bytes : s.size()));
}

// Length of the well-formed sequence at `i`, or 0 when it is ill-formed.
static size_t well_formed_length(std::string_view s, size_t i) {
    // Reading past the end yields 0x100, a value no byte has, so a truncated sequence fails the
    // range tests below without separate bounds checks.
    auto b = [&](size_t k) -> unsigned { return k < s.size() ? static_cast<unsigned char>(s[k]) : 0x100; };
    unsigned c = b(i);
    auto cont = [&](size_t k) { return (b(k) & 0xC0) == 0x80 && b(k) < 0x100; };
    if (c < 0x80) return 1;
    // C0 and C1 are left out because they could only spell characters below 0x80, which fit in one
    // byte.
    if (c >= 0xC2 && c <= 0xDF) return cont(i + 1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        unsigned c1 = b(i + 1);
        // A second byte below A0 would be an overlong form: E0 9F BF would decode to U+07FF, which
        // fits in two bytes.
        if (c == 0xE0 && (c1 < 0xA0 || c1 > 0xBF)) return 0;
        if (c == 0xED && (c1 < 0x80 || c1 > 0x9F)) return 0;  // no surrogates
        return cont(i + 1) && cont(i + 2) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        unsigned c1 = b(i + 1);
        if (c == 0xF0 && (c1 < 0x90 || c1 > 0xBF)) return 0;
        // F4 90 would start at U+110000, just past the last Unicode code point.
        if (c == 0xF4 && (c1 < 0x80 || c1 > 0x8F)) return 0;
        return cont(i + 1) && cont(i + 2) && cont(i + 3) ? 4 : 0;
    }
    return 0;
}

size_t utf8_valid_prefix_length(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        // ASCII, most of every text read, goes eight bytes at a time.
        uint64_t word = 0;
        // The mask tests the top bit of all eight bytes at once, so byte order does not matter;
        // memcpy avoids an unaligned read. A block with a non-ASCII byte, or a tail under eight
        // bytes, takes the steps below.
        if (s.size() - i >= sizeof word) {
            std::memcpy(&word, s.data() + i, sizeof word);
            if ((word & 0x8080808080808080u) == 0) {
                i += sizeof word;
                continue;
            }
        }
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            ++i;
            continue;
        }
        size_t n = well_formed_length(s, i);
        if (n == 0) break;
        i += n;
    }
    return i;
}

bool utf8_valid(std::string_view s) { return utf8_valid_prefix_length(s) == s.size(); }

std::string utf8_sanitize(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        size_t n = well_formed_length(s, i);
        if (n == 0) {
            utf8_append(out, 0xFFFD);
            // Only one byte is skipped, so a good sequence right after a bad byte is still found.
            // A text ending in the cut-off pair E2 82 therefore gives two U+FFFD.
            ++i;
        } else {
            out.append(s.substr(i, n));
            i += n;
        }
    }
    return out;
}

bool is_unicode_white_space(char32_t c) { return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_WHITE_SPACE); }

std::string_view trim_white_space(std::string_view s) {
    size_t start = 0;
    while (start < s.size()) {
        // Decoding moves a copy, so `start` stays on the first character that is kept.
        size_t p = start;
        if (!is_unicode_white_space(utf8_decode_at(s, p))) break;
        start = p;
    }
    size_t end = s.size();
    while (end > start) {
        // UTF-8 can't be decoded backwards, so this walks back to the lead byte of the last
        // character and decodes from there, going no further than `start`.
        size_t lead = end - 1;
        while (lead > start && (static_cast<unsigned char>(s[lead]) & 0xC0) == 0x80) --lead;
        size_t p = lead;
        if (!is_unicode_white_space(utf8_decode_at(s, p))) break;
        end = lead;
    }
    // The result is a view into the caller's bytes and lives only as long as they do.
    return s.substr(start, end - start);
}

}  // namespace wy
