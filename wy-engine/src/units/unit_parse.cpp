// The unit text grammar: normalise, tokenise, then product / factor / atom.
#include <unicode/uchar.h>

#include "py/math/pymath.hpp"
#include "units/units.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

// Counted in characters after normalising and trimming, so "m²" counts as the three of "m^2". The
// limit also bounds how deep nested parentheses can make the parser recurse.
constexpr size_t kMaxUnitChars = 60;

// Quotes the text as the user gave it, not the normalised form.
PyError not_a_unit(const UnitTokens& t) { return value_error("not a unit: " + t.original); }

bool is_ascii_digit(char32_t c) { return c >= '0' && c <= '9'; }
bool is_ascii_letter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Besides ASCII letters this takes the degree sign, the micro sign, Greek capital omega and Greek
// small mu. Digits are not name characters, so "m2" yields no tokens at all: after "m", the "2"
// starts none.
bool is_name_char(char32_t c) {
    return is_ascii_letter(c) || c == U'\u00B0' || c == U'\u00B5' || c == U'\u03A9' || c == U'\u03BC';
}

// After a lone "1": a letter, a numeric character, "." or "_" would make "1" the
// start of something that is not a unit (so "1/s" reads, "1m" and "12" do not).
bool continues_number(char32_t c) {
    if (c == '.' || c == '_') return true;
    if (u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ALPHABETIC)) return true;
    // Numeric characters beyond the decimal digits count too, so "1½" is refused.
    int8_t type = u_charType(static_cast<UChar32>(c));
    return type == U_DECIMAL_DIGIT_NUMBER || type == U_LETTER_NUMBER || type == U_OTHER_NUMBER;
}

// A cursor over the text that moves by whole characters. peek and take need at_end to be false,
// because the decoder requires a position inside the text. Copying a Scanner gives a cheap way to
// look ahead without moving the original.
struct Scanner {
    std::string_view s;
    size_t pos = 0;
    bool at_end() const { return pos >= s.size(); }
    char32_t peek() const {
        size_t p = pos;
        return utf8_decode_at(s, p);
    }
    char32_t take() { return utf8_decode_at(s, pos); }
    void skip_space() {
        while (!at_end() && is_unicode_white_space(peek())) take();
    }
    size_t digits() {
        size_t n = 0;
        while (!at_end() && is_ascii_digit(peek())) take(), ++n;
        return n;
    }
};

// "^(" ws? "-"? digits ws? ("/" ws? digits)? ws? ")"  or  "^" "-"? digits ("." digits)?
// Returns false when the text after "^" is neither form.
bool scan_exponent(Scanner& sc) {
    sc.take();  // "^"
    if (!sc.at_end() && sc.peek() == '(') {
        sc.take();
        sc.skip_space();
        if (!sc.at_end() && sc.peek() == '-') sc.take();
        // A false return may leave the scanner partway through the exponent; that does no harm, as
        // tokenise then gives up on the whole text.
        if (sc.digits() == 0) return false;
        sc.skip_space();
        if (!sc.at_end() && sc.peek() == '/') {
            sc.take();
            sc.skip_space();
            if (sc.digits() == 0) return false;
            sc.skip_space();
        }
        if (sc.at_end() || sc.peek() != ')') return false;
        sc.take();
        return true;
    }
    if (!sc.at_end() && sc.peek() == '-') sc.take();
    if (sc.digits() == 0) return false;
    if (!sc.at_end() && sc.peek() == '.') {
        // The point is tried on a copy and taken only if a digit follows. "^2.5" is one token,
        // while "^2." ends after the "2" and leaves a "." that starts no token.
        Scanner probe = sc;
        probe.take();
        if (probe.digits() > 0) sc = probe;
    }
    return true;
}

// None when some character starts no token.
std::optional<std::vector<std::string>> tokenise(std::string_view s) {
    std::vector<std::string> tokens;
    Scanner sc{s};
    for (;;) {
        sc.skip_space();
        if (sc.at_end()) return tokens;
        size_t start = sc.pos;
        char32_t c = sc.peek();
        if (c == '(' || c == ')' || c == '*' || c == '/' || c == '%') {
            sc.take();
        } else if (c == '1') {
            sc.take();
            if (!sc.at_end() && continues_number(sc.peek())) return std::nullopt;
        } else if (c == '^') {
            if (!scan_exponent(sc)) return std::nullopt;
        } else if (is_name_char(c)) {
            while (!sc.at_end() && is_name_char(sc.peek())) sc.take();
        } else {
            return std::nullopt;
        }
        // The token is the raw slice, so an exponent keeps its "^", parentheses and inner spaces
        // for exponent_text to remove.
        tokens.emplace_back(s.substr(start, sc.pos - start));
    }
}

bool begins_with_any(const std::string& token, std::string_view chars) {
    return !token.empty() && chars.find(token[0]) != std::string_view::npos;
}

// `pos` is the index of the next unread token, shared by reference through atom, factor and
// product; on success it ends just past what was read.
PyResult<Unit> parse_atom(const UnitTokens& t, size_t& pos) {
    if (pos >= t.tokens.size()) return not_a_unit(t);
    const std::string& token = t.tokens[pos];
    if (token == "1") {
        ++pos;
        // A default Unit stands for the plain number 1, so "1/s" is an ordinary quotient.
        return Unit{};
    }
    if (token == "(") {
        ++pos;
        // The recursive call stops at the first token that does not continue the product, which
        // must be the matching ")".
        Unit inner = TRY(units_parse_product(t, pos));
        if (pos >= t.tokens.size() || t.tokens[pos] != ")") return value_error("unbalanced parenthesis");
        ++pos;
        return inner;
    }
    if (begins_with_any(token, ")*/^")) return not_a_unit(t);
    ++pos;
    return units_resolve_name(token);
}

// The exponent token's text after "^", without surrounding spaces and
// parentheses and without inner spaces: "^( -1 / 2 )" -> "-1/2".
std::string exponent_text(const std::string& token) {
    std::string_view e = std::string_view(token).substr(1);
    while (!e.empty() && (e.front() == ' ' || e.front() == '(' || e.front() == ')')) e.remove_prefix(1);
    while (!e.empty() && (e.back() == ' ' || e.back() == '(' || e.back() == ')')) e.remove_suffix(1);
    std::string out;
    for (char c : e)
        if (c != ' ') out.push_back(c);
    return out;
}

}  // namespace

std::string units_normalise_char(char32_t c) {
    switch (c) {
        // Superscripts become the caret form, so "m²" and "m^2" give the same tokens.
        case U'\u00B2': return "^2";
        case U'\u00B3': return "^3";
        // The middle dot and the dot operator look alike, and both mean multiplication here.
        case U'\u00B7':
        case U'\u22C5': return "*";
        // The typographic minus sign becomes the ASCII hyphen that scan_exponent looks for.
        case U'\u2212': return "-";
        default: return utf8_encode(c);
    }
}

PyResult<Unit> units_parse_factor(const UnitTokens& t, size_t& pos) {
    Unit u = TRY(parse_atom(t, pos));
    // At most one exponent is taken. "m^2^3" leaves "^3" unread, and units_parse then refuses the
    // text.
    if (pos < t.tokens.size() && begins_with_any(t.tokens[pos], "^")) {
        auto p = units_parse_rational(exponent_text(t.tokens[pos]));
        // The token's shape was checked by the scanner, but its value may still be unusable, as
        // with "^(1/0)".
        if (!p) return not_a_unit(t);
        ++pos;
        // An offset unit is refused with any exponent, even 1.
        if (u.offset != 0) return value_error("an offset unit cannot be raised to a power");
        // The scale and the dimension must be raised together: a scale of 1000 squared is 1000000
        // while each dimension exponent doubles. The dimension stays exact; only the scale uses
        // floating point.
        u.scale = soft_pow(u.scale, static_cast<double>(p->num) / static_cast<double>(p->den));
        u.dim = dimension_pow(u.dim, *p);
    }
    return u;
}

PyResult<Unit> units_parse_product(const UnitTokens& t, size_t& pos) {
    Unit acc = TRY(units_parse_factor(t, pos));
    // Operators apply from left to right with equal rank: "J/kg/K" is (J/kg)/K, and "J/kg*K"
    // multiplies by K.
    while (pos < t.tokens.size() && (t.tokens[pos] == "*" || t.tokens[pos] == "/")) {
        bool divide = t.tokens[pos] == "/";
        ++pos;
        Unit rhs = TRY(units_parse_factor(t, pos));
        // The test sits inside the loop, so an offset unit standing alone passes through with its
        // offset intact.
        if (acc.offset != 0 || rhs.offset != 0)
            return value_error("an offset unit cannot be combined with another unit");
        acc.dim = divide ? dimension_div(acc.dim, rhs.dim) : dimension_mul(acc.dim, rhs.dim);
        acc.scale = divide ? acc.scale / rhs.scale : acc.scale * rhs.scale;
        acc.offset = 0;
    }
    return acc;
}

// Runs the whole path: rewrite characters, turn "**" into "^", trim, check the length, split into
// tokens, parse one product. Rewriting has to come first because the tokeniser knows only the
// plain forms.
PyResult<Unit> units_parse(std::string_view text) {
    const PyError empty = value_error("empty or oversized unit");
    if (text.empty()) return empty;
    std::string normalised;
    for (size_t pos = 0; pos < text.size();) normalised += units_normalise_char(utf8_decode_at(text, pos));
    std::string powered;
    for (size_t i = 0; i < normalised.size(); ++i) {
        // "m**2" becomes "m^2". At the last character only one is left to compare, so a single
        // trailing "*" does not match.
        if (normalised.compare(i, 2, "**") == 0) {
            powered.push_back('^');
            ++i;
        } else {
            powered.push_back(normalised[i]);
        }
    }
    std::string_view trimmed = trim_white_space(powered);
    if (trimmed.empty() || utf8_length(trimmed) > kMaxUnitChars) return empty;

    UnitTokens t;
    t.original = std::string(text);
    auto tokens = tokenise(trimmed);
    if (!tokens) return not_a_unit(t);
    t.tokens = std::move(*tokens);
    size_t pos = 0;
    Unit u = TRY(units_parse_product(t, pos));
    // units_parse_product stops without an error at a token it cannot use, since inside
    // parentheses that token may be the closing one. At the top level anything left over is wrong,
    // so "m s" and "m)" are refused here.
    if (pos != t.tokens.size()) return not_a_unit(t);
    return u;
}

}  // namespace wy
