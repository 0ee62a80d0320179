// Letter texts, prefix lengths and prefix labels.
#include "figures/letter_texts.hpp"

#include <unicode/uchar.h>

#include "figures/label_texts.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

constexpr size_t kLeastCharacters = 3;
constexpr size_t kMostCharacters = 400;

// ASCII is settled by the first test, so below U+00AA no other character passes and ICU's property
// lookup is asked only from there on.
bool letter_or_space(char32_t c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ' ') return true;
    return c >= 0xAA && u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ALPHABETIC);
}

// The character count of a letter text, or nothing.
std::optional<size_t> letter_text_length(std::string_view text) {
    size_t count = 0;
    // The loop header only counts; decoding moves `at` on, by a whole character rather than a
    // byte.
    for (size_t at = 0; at < text.size(); ++count) {
        // The limit is tested before the count grows: 400 characters pass, and a 401st ends the
        // scan without reading the rest.
        if (!letter_or_space(utf8_decode_at(text, at)) || count == kMostCharacters) return std::nullopt;
    }
    if (count < kLeastCharacters) return std::nullopt;
    return count;
}

}  // namespace

std::vector<LetterText> fig_letter_text_inputs(const std::vector<NamedInput>& given,
                                               const std::vector<FigureInputInfo>& infos, size_t limit) {
    std::vector<LetterText> out;
    for (const NamedInput& in : given) {
        if (out.size() >= limit) break;
        const FigureInputInfo* info = nullptr;
        for (const FigureInputInfo& i : infos)
            if (i.symbol == in.name) {
                info = &i;
                break;
            }
        if (!info || info->type != "text") continue;
        std::optional<std::string> text = fig_input_text(in.value);
        if (!text) continue;
        if (std::optional<size_t> n = letter_text_length(*text)) out.push_back({in.name, std::move(*text), *n});
    }
    return out;
}

std::vector<size_t> fig_spread_integers(size_t a, size_t n) {
    std::vector<size_t> out;
    // Also takes a = 0, giving an empty list, so a - 1 below cannot wrap.
    if (n >= a) {
        for (size_t i = 1; i <= a; ++i) out.push_back(i);
    } else if (n <= 1) {
        out.push_back(a);
    } else {
        for (size_t i = 0; i < n; ++i) {
            // Multiplying before the rounding-down division makes the last step land exactly on a:
            // a = 10, n = 5 gives 1, 3, 5, 7, 10.
            const size_t v = (a - 1) * i / (n - 1) + 1;
            if (out.empty() || out.back() != v) out.push_back(v);
        }
    }
    return out;
}

std::string fig_prefix(std::string_view text, size_t characters) {
    // substr counts bytes, so the character count is first turned into a byte offset.
    return std::string(text.substr(0, utf8_offset_of(text, characters)));
}

std::vector<std::string> fig_prefix_labels(const std::vector<size_t>& lengths, std::string_view text) {
    std::vector<std::string> out;
    // Prefixes of one text share their beginning, so the tail tells them apart: 9 and 12
    // characters of "attack at dawn" give "..k at" and "..t da".
    for (size_t length : lengths) out.push_back(fig_shorten_tail(fig_prefix(text, length), 6));
    return out;
}

}  // namespace wy
