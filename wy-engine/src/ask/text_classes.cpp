// Character classes, lower-casing and the decimal reader of the question
// matcher. The classes come from ICU's character database; the decimal reader
// checks the question grammar first, so a text such as "inf" or "1_0" never
// reaches the engine's reader.
#include <cctype>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "ask/tokens.hpp"
#include "text/utf8.hpp"
#include "coerce/coerce.hpp"
#include "units/decimal_literal.hpp"

namespace wy {

namespace {

// Tests ASCII only, so a digit of another script stops the scans in ask_read_decimal and the text
// is refused there.
bool ascii_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool ask_is_alphabetic(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    // U+00AA is the first alphabetic character above ASCII, so the comparison spares a look-up for
    // everything below it.
    return c >= 0xAA && u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ALPHABETIC);
}

bool ask_is_numeric(char32_t c) {
    if (c < 0x80) return c >= '0' && c <= '9';
    // The first numeric character above ASCII is U+00B2, the superscript two.
    if (c < 0xB2) return false;
    int8_t t = u_charType(static_cast<UChar32>(c));
    // Also true for characters such as "½" and "Ⅳ", so a numeric character is not necessarily a
    // digit that ask_read_decimal accepts.
    return t == U_DECIMAL_DIGIT_NUMBER || t == U_LETTER_NUMBER || t == U_OTHER_NUMBER;
}

// In ASCII only the 26 letters of each case have the property: no database look-up.
bool ask_is_upper(char32_t c) {
    if (c < 0x80) return c >= 'A' && c <= 'Z';
    // A letter without case, as in Chinese, is neither upper nor lower, so a false here does not
    // imply ask_is_lower.
    return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_UPPERCASE);
}
bool ask_is_lower(char32_t c) {
    if (c < 0x80) return c >= 'a' && c <= 'z';
    return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_LOWERCASE);
}

bool ask_is_mark(char32_t c) {
    if (c < 0x300) return false;
    int8_t t = u_charType(static_cast<UChar32>(c));
    return t == U_NON_SPACING_MARK || t == U_COMBINING_SPACING_MARK || t == U_ENCLOSING_MARK;
}

// True when the token is punctuation made up of combining marks alone. The test of the first byte
// refuses empty and ASCII tokens before anything is decoded.
bool ask_is_marks_token(const QuestionToken& t) {
    if (t.kind != TokenKind::PunctToken || t.raw.empty() || static_cast<unsigned char>(t.raw[0]) < 0x80) return false;
    // The loop has no step of its own: utf8_decode_at moves `pos` past the character it reads.
    for (size_t pos = 0; pos < t.raw.size();)
        if (!ask_is_mark(utf8_decode_at(t.raw, pos))) return false;
    return true;
}

bool ask_is_invisible(char32_t c) {
    if (c >= 0x20 && c < 0x7F) return false;
    int8_t t = u_charType(static_cast<UChar32>(c));
    // Tabs and line breaks are control characters too, but count as white space and so stay
    // visible; a zero-width joiner is a format character and does not.
    return t == U_FORMAT_CHAR || (t == U_CONTROL_CHAR && !is_unicode_white_space(c));
}

bool ask_typed_in_capitals(std::span<const QuestionToken> tokens) {
    size_t capitals = 0;
    for (const QuestionToken& t : tokens) {
        if (t.kind != TokenKind::WordToken) continue;
        for (size_t pos = 0; pos < t.raw.size();) {
            char32_t c = utf8_decode_at(t.raw, pos);
            // One lower-case letter in any word settles the answer; numbers and punctuation were
            // skipped above.
            if (ask_is_lower(c)) return false;
            capitals += ask_is_upper(c);
        }
    }
    // A lone "I" or "A" is a capital in ordinary writing too, so one is not enough.
    return capitals >= 2;
}

// Decomposes, drops the marks and composes again: "é" becomes "e" plus U+0301, and "e" is left. If
// ICU reports an error at any stage, the text comes back unchanged, marks included.
std::string ask_without_marks(std::string_view text) {
    bool plain = true;
    for (char ch : text) plain = plain && static_cast<unsigned char>(ch) < 0x80;
    if (plain) return std::string(text);
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) return std::string(text);
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    icu::UnicodeString decomposed = nfd->normalize(u, status), kept;
    if (U_FAILURE(status)) return std::string(text);
    for (int32_t i = 0; i < decomposed.length();) {
        UChar32 c = decomposed.char32At(i);
        int8_t t = u_charType(c);
        // Spacing combining marks are kept, though ask_is_mark counts them as marks.
        if (t != U_NON_SPACING_MARK && t != U_ENCLOSING_MARK) kept.append(c);
        // A character outside the basic plane takes two UTF-16 units, so the step is 1 or 2.
        i += U16_LENGTH(c);
    }
    // Puts back together what decomposition split without a mark being dropped, such as Hangul
    // syllables.
    icu::UnicodeString out = nfc->normalize(kept, status);
    if (U_FAILURE(status)) return std::string(text);
    std::string s;
    out.toUTF8String(s);
    return s;
}

std::string ask_lower(std::string_view text) {
    // A single byte outside ASCII sends the whole text to coerce_lower.
    for (char ch : text)
        if (static_cast<unsigned char>(ch) >= 0x80) return coerce_lower(text);
    std::string out(text);  // ASCII, the common case: no ICU round trip
    for (char& ch : out)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return out;
}

size_t ask_char_count(std::string_view text) {
    size_t n = 0;
    // Counts the bytes that start a UTF-8 character, skipping continuation bytes (10xxxxxx): "é"
    // as C3 A9 adds 1.
    for (char ch : text) n += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    return n;
}

bool ask_writes_whole(std::string_view text, std::string_view word) {
    // An empty word would be found at every position, so it is refused first.
    if (word.empty()) return false;
    const auto inside = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    // A hit inside a longer word does not end the search: for "mod" in "modulo mod 3", the hit at
    // 0 is followed by "u", and the one at 7 succeeds.
    for (size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        const size_t end = at + word.size();
        if ((at == 0 || !inside(text[at - 1])) && (end == text.size() || !inside(text[end]))) return true;
    }
    return false;
}

std::string ask_without_apostrophes(std::string_view text) {
    if (text.find('\'') == std::string_view::npos) return std::string(text);  // most words have none
    std::string out;
    out.reserve(text.size());
    // Only the ASCII apostrophe is dropped; a typographic one stays.
    for (char ch : text)
        if (ch != '\'') out.push_back(ch);
    return out;
}

std::optional<double> ask_read_decimal(std::string_view t) {
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t digits = 0;
    while (i < t.size() && ascii_digit(t[i])) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && ascii_digit(t[i])) ++i, ++digits;
    }
    // Digits on both sides of the point are counted together, so "5." and ".5" pass while "." and
    // "-" do not.
    if (digits == 0) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        size_t exp_digits = 0;
        while (i < t.size() && ascii_digit(t[i])) ++i, ++exp_digits;
        // An exponent needs a digit of its own: "2e" and "2e+" are refused.
        if (exp_digits == 0) return std::nullopt;
    }
    // The whole text must be used up: "12abc" stops at 2 of 5 characters and gives no value.
    if (i != t.size()) return std::nullopt;
    return decimal_literal_value(t);  // correctly rounded; too large reads as infinity
}

}  // namespace wy
