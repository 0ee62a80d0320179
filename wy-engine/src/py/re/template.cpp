// re.sub's replacement templates: "\1", "\g<name>" and the character escapes.
// A template is read once per sub call, at its first match, and expanded for
// every match; "\0" is the whole match, not a NUL character.
#include "py/re/engine.hpp"

namespace wy::re_engine {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

PyError invalid_reference(std::string_view number) {
    return other_error("re.error: invalid group reference " + std::string(number));
}

// "\g<...>": a decimal number (an optional leading "+") is a group number, any
// other text a group name.
PyResult<int64_t> reference_of(std::string_view ref, const CompiledPattern& p) {
    std::string_view digits = !ref.empty() && ref[0] == '+' ? ref.substr(1) : ref;
    bool numeric = !digits.empty();
    for (char c : digits) numeric = numeric && is_digit(c);
    if (numeric) {
        while (digits.size() > 1 && digits[0] == '0') digits.remove_prefix(1);
        // More than 19 digits exceeds any group count; the rest fits 64 bits.
        uint64_t n = 0;
        if (digits.size() <= 19)
            for (char c : digits) n = n * 10 + static_cast<uint64_t>(c - '0');
        if (digits.size() > 19 || n > p.group_count) return invalid_reference(digits);
        return static_cast<int64_t>(n);
    }
    for (const auto& [name, number] : p.group_names)
        if (name == ref) return number;
    return other_error("re.error: unknown group name '" + std::string(ref) + "'");
}

char escaped_control(char c) {
    switch (c) {
        case 'a': return '\a';
        case 'f': return '\f';
        case 'n': return '\n';
        case 'r': return '\r';
        case 't': return '\t';
        case 'v': return '\v';
        default: return 0;
    }
}

}  // namespace

PyResult<std::vector<TemplatePiece>> parse_template(std::string_view t, const CompiledPattern& p) {
    std::vector<TemplatePiece> pieces;
    std::string lit;
    auto add_group = [&](int64_t g) {
        if (!lit.empty()) pieces.push_back({std::move(lit), -1});
        lit.clear();
        pieces.push_back({{}, g});
    };
    size_t i = 0;
    while (i < t.size()) {
        char c = t[i];
        if (c != '\\') {  // bytes of other characters never equal a backslash
            lit += c;
            ++i;
            continue;
        }
        if (i + 1 == t.size()) {
            lit += '\\';
            break;
        }
        char d = t[i + 1];
        if (is_digit(d)) {
            size_t len = i + 2 < t.size() && is_digit(t[i + 2]) ? 2 : 1;  // two digits are one number
            uint64_t n = len == 2 ? (d - '0') * 10u + (t[i + 2] - '0') : static_cast<uint64_t>(d - '0');
            if (n > p.group_count) return invalid_reference(std::to_string(n));
            add_group(static_cast<int64_t>(n));
            i += 1 + len;
        } else if (d == '\\') {
            lit += '\\';
            i += 2;
        } else if (char ctl = escaped_control(d)) {
            lit += ctl;
            i += 2;
        } else if (d == 'g') {
            // The character after "g" stands for "<" unchecked; the name runs to
            // the first ">" after the backslash. A ">" right after "g" leaves no
            // room for a name and counts as a missing one.
            size_t gt = t.find('>', i + 2);
            if (gt == std::string_view::npos || gt == i + 2) return other_error("re.error: missing >");
            size_t name_at = i + 2 + char_step(t, i + 2);
            add_group(TRY(reference_of(t.substr(name_at, gt - name_at), p)));
            i = gt + 1;
        } else if (is_ascii_letter(d)) {
            return other_error(std::string("re.error: bad escape \\") + d);
        } else {
            lit += '\\';  // kept with the character, which the next step copies
            ++i;
        }
    }
    if (!lit.empty()) pieces.push_back({std::move(lit), -1});
    return pieces;
}

PyStatus expand_template(const std::vector<TemplatePiece>& pieces, const std::vector<ReSpan>& spans,
                         std::string_view text, std::string& out) {
    for (const auto& piece : pieces) {
        if (piece.group < 0) {
            TRY(append_capped(out, piece.literal));
            continue;
        }
        auto [b, e] = spans[static_cast<size_t>(piece.group)];
        if (b >= 0) TRY(append_capped(out, text.substr(static_cast<size_t>(b), static_cast<size_t>(e - b))));
    }
    return {};
}

}  // namespace wy::re_engine
