// Python's number literals: radix prefixes, underscores between digits,
// imaginary literals, and floats read to the nearest double.
#include "symparse/number_literal.hpp"

#include <algorithm>

#include "input/records.hpp"

namespace wy {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
// Lower case is enough because symparse_number lowers the text before any helper sees it.
bool is_hex_digit(char c) { return is_digit(c) || (c >= 'a' && c <= 'f'); }

// Underscores must stand between two hexadecimal digits; they are removed.
std::optional<std::string> without_underscores(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '_') {
            out.push_back(s[i]);
            continue;
        }
        // The end positions are tested first, which keeps both neighbour reads in range. In 1__0
        // each underscore has another beside it, so the literal is refused.
        if (i == 0 || i + 1 == s.size() || !is_hex_digit(s[i - 1]) || !is_hex_digit(s[i + 1])) return std::nullopt;
    }
    return out;
}

// A leaf of weight 1; the caller fills in the value.
SyntaxTree literal_node(SyntaxNode::Kind kind) {
    auto n = std::make_unique<SyntaxNode>();
    n->kind = kind;
    n->weight = 1;
    return n;
}

SyntaxTree radix_literal(std::string_view rest, int radix) {
    // One underscore may follow the prefix, as in 0x_1f. A second would then stand first and be
    // refused by without_underscores.
    if (!rest.empty() && rest[0] == '_') rest.remove_prefix(1);
    auto digits = without_underscores(rest);
    if (!digits || digits->empty()) return nullptr;
    for (char c : *digits) {
        // Letters count from 10, and 99 exceeds every radix used here, so a point or a sign is
        // refused. After this loop set_str meets only digits valid in the radix.
        int v = is_digit(c) ? c - '0' : (c >= 'a' && c <= 'z') ? c - 'a' + 10 : 99;
        if (v >= radix) return nullptr;
    }
    SyntaxTree n = literal_node(SyntaxNode::Kind::Int);
    n->integer.set_str(*digits, radix);
    return n;
}

SyntaxTree decimal_literal(std::string_view text) {
    auto t = without_underscores(text);
    if (!t) return nullptr;
    const std::string& s = *t;
    if (!s.empty() && std::all_of(s.begin(), s.end(), is_digit)) {
        // A leading zero is allowed only when all digits are zero: 00 is 0. The rule covers
        // integers alone, so 007.5 goes on to be read as a float.
        if (s.size() >= 2 && s[0] == '0' && s.find_first_not_of('0') != std::string::npos) return nullptr;  // 007
        SyntaxTree n = literal_node(SyntaxNode::Kind::Int);
        n->integer.set_str(s, 10);
        return n;
    }
    std::string_view mantissa = s;
    bool exponent = false;
    // Splits at the first e. A second one, as in 1e2e3, lands in the exponent and fails its digit
    // test.
    if (size_t e = s.find('e'); e != std::string::npos) {
        std::string_view ex = std::string_view(s).substr(e + 1);
        if (!ex.empty() && (ex[0] == '+' || ex[0] == '-')) ex.remove_prefix(1);
        if (ex.empty() || !std::all_of(ex.begin(), ex.end(), is_digit)) return nullptr;
        mantissa = std::string_view(s).substr(0, e);
        exponent = true;
    }
    size_t points = std::count(mantissa.begin(), mantissa.end(), '.');
    // A point may stand at either end, as in .5 or 5., but not alone.
    if (mantissa.empty() || mantissa == "." || points > 1) return nullptr;
    if (!std::all_of(mantissa.begin(), mantissa.end(), [](char c) { return is_digit(c) || c == '.'; })) return nullptr;
    if (points == 0 && !exponent) return nullptr;
    auto value = py_parse_float(s);  // nearest double; beyond the range an infinity
    if (!value) return nullptr;
    SyntaxTree n = literal_node(SyntaxNode::Kind::Float);
    n->number = *value;
    return n;
}

}  // namespace

SyntaxTree symparse_number(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    // The prefix is tested before anything else, so the e in 0x1e5 is a digit and not an exponent.
    if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'o' || s[1] == 'b'))
        return radix_literal(std::string_view(s).substr(2), s[1] == 'x' ? 16 : s[1] == 'o' ? 8 : 2);
    if (!s.empty() && s.back() == 'j') {
        // The part before the j must itself be a literal. Its value is dropped: the Constant node
        // only records that something was there, and the calculator's converter refuses it as
        // unsupported syntax.
        if (!symparse_number(std::string_view(s).substr(0, s.size() - 1))) return nullptr;
        return literal_node(SyntaxNode::Kind::Constant);
    }
    return decimal_literal(s);
}

}  // namespace wy
