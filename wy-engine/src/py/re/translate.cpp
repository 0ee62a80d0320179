// Python's regular-expression syntax rewritten into PCRE2's where the two differ.
//
//   "a{,3}"  -> "a{0,3}"        PCRE2 reads "{,3}" as literal text
//   "a{x}"   -> "a\{x\}"        braces that are no counted repetition are literal
//   "[]a]"   -> "[\]a]"         a first "]" is a member, as in Python
//   "a$"     -> "a(?:\z|(?=\n\z))"
#include "py/re/regex.hpp"

namespace wy {

namespace {

bool all_digits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// The text between "{" and "}" as a PCRE2 quantifier body, or none when Python
// reads the braces as literal text: "m", "m,", "m,n" stay, ",n" becomes "0,n".
std::optional<std::string> counted_repetition(std::string_view body) {
    size_t comma = body.find(',');
    if (comma == std::string_view::npos) {
        if (all_digits(body)) return std::string(body);
        return std::nullopt;
    }
    std::string_view lo = body.substr(0, comma), hi = body.substr(comma + 1);
    if (lo.empty()) {
        if (all_digits(hi)) return "0," + std::string(hi);
        return std::nullopt;  // "{,}" and "{,x}" are literals
    }
    if (!all_digits(lo)) return std::nullopt;
    if (hi.empty() || all_digits(hi)) return std::string(body);
    return std::nullopt;
}

}  // namespace

// Reads bytes rather than decoded characters: every character the rewriting looks
// at is ASCII, and the bytes of any other character are copied unchanged.
PyResult<std::string> pyre_translate(std::string_view pat, bool multiline) {
    std::string out;
    out.reserve(pat.size() + 8);
    bool in_class = false;
    size_t i = 0;
    while (i < pat.size()) {
        char c = pat[i];
        if (c == '\\') {
            if (i + 1 == pat.size()) return other_error("re.error: bad escape (end of pattern)");
            char e = pat[i + 1];
            if (!in_class && e == 'Z') {
                out += "\\z";
            } else {
                out += '\\';
                out += e;  // the first byte; a multi-byte escaped character's others follow as plain bytes
            }
            i += 2;
            continue;
        }
        if (in_class) {
            if (c == '[') {
                out += "\\[";  // a literal, never a nested class
            } else {
                out += c;
                if (c == ']') in_class = false;
            }
            ++i;
            continue;
        }
        switch (c) {
            case '$':
                out += multiline ? "$" : "(?:\\z|(?=\\n\\z))";
                ++i;
                break;
            case '[':
                out += '[';
                in_class = true;
                ++i;
                if (i < pat.size() && pat[i] == '^') {
                    out += '^';
                    ++i;
                }
                if (i < pat.size() && pat[i] == ']') {
                    out += "\\]";
                    ++i;
                }
                break;
            case '{': {
                size_t close = pat.find('}', i + 1);
                std::optional<std::string> body;
                if (close != std::string_view::npos) body = counted_repetition(pat.substr(i + 1, close - i - 1));
                if (body) {
                    out += '{';
                    out += *body;
                    out += '}';
                    i = close + 1;
                } else {
                    out += "\\{";  // what follows is read on as literal text
                    ++i;
                }
                break;
            }
            case '}':
                out += "\\}";
                ++i;
                break;
            default:
                out += c;
                ++i;
        }
    }
    return out;
}

}  // namespace wy
