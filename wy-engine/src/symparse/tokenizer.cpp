// Python's lexical rules for expression text: numbers, names, string literals
// with prefixes, operators and delimiters, comments and line continuation.
// Constructs the readers later refuse (strings, comparisons) still tokenize;
// only what the parser needs is kept.
#include <unicode/uchar.h>

#include <array>

#include "symparse/syntax.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

using Tok = ExprToken::Kind;

// The operator tables are tried from longest to shortest, so "**=" is not cut into "**" and "=". A
// new operator must go in the table of its length.
constexpr std::array<std::u32string_view, 5> kOps3 = {U"**=", U"//=", U">>=", U"<<=", U"..."};
constexpr std::array<std::u32string_view, 19> kOps2 = {U"**", U"//", U"<<", U">>", U"<=", U">=", U"==",
                                                       U"!=", U"->", U":=", U"+=", U"-=", U"*=", U"/=",
                                                       U"%=", U"&=", U"|=", U"^=", U"@="};
// Characters missing here, such as a lone "!" or "$", make the whole text fail to tokenize.
constexpr std::u32string_view kOps1 = U"+-*/%@&|^~<>()[]{},:.;=";

bool is_ascii_digit(char32_t c) { return c >= '0' && c <= '9'; }
bool is_ascii_letter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_alphabetic(char32_t c) { return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ALPHABETIC); }
// Covers decimal digits, letter numbers and other numbers, so a superscript two continues an
// identifier: "x²" is one name. A number literal can start only with an ASCII digit or a point
// before one.
bool is_numeric(char32_t c) {
    auto t = u_charType(static_cast<UChar32>(c));
    return t == U_DECIMAL_DIGIT_NUMBER || t == U_LETTER_NUMBER || t == U_OTHER_NUMBER;
}

std::string encode(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) utf8_append(out, c);
    return out;
}

// Scans the text once from left to right with i_ as the position. Each helper consumes its token
// and moves i_ past it, or answers false, which makes run() refuse the text.
class Tokenizer {
public:
    // Decodes to code points up front, so that looking one or two places ahead means whole
    // characters. The loop relies on utf8_decode_at to advance pos.
    explicit Tokenizer(std::string_view text) {
        for (size_t pos = 0; pos < text.size();) chars_.push_back(utf8_decode_at(text, pos));
    }

    // The order of the branches matters: numbers are tried before operators so that ".5" is a
    // number and not a "." followed by 5. The tokens are moved out at the end, so run() is good
    // for one call.
    std::optional<std::vector<ExprToken>> run() {
        while (i_ < chars_.size()) {
            char32_t c = chars_[i_];
            if (c == ' ' || c == '\t' || c == '\f') {
                ++i_;
            } else if (c == '\n' || c == '\r') {
                // Inside brackets a line break is mere white space; outside it ends the
                // expression, and only blank lines or comments may follow.
                if (depth_ > 0) {
                    ++i_;
                } else {
                    if (!only_comments_follow()) return std::nullopt;
                    break;
                }
            } else if (c == '#') {
                while (i_ < chars_.size() && chars_[i_] != '\n') ++i_;
            } else if (c == '\\') {
                // A backslash must stand directly before a line break; a blank between them is
                // refused.
                if (i_ + 1 >= chars_.size() || (chars_[i_ + 1] != '\n' && chars_[i_ + 1] != '\r')) return std::nullopt;
                i_ += 2;
            } else if (is_ascii_digit(c) || (c == '.' && i_ + 1 < chars_.size() && is_ascii_digit(chars_[i_ + 1]))) {
                number();
            } else if (is_alphabetic(c) || c == '_') {
                if (!identifier()) return std::nullopt;
            } else if (c == '\'' || c == '"') {
                if (!string_literal(i_)) return std::nullopt;
            } else if (!op()) {
                return std::nullopt;
            }
        }
        if (depth_ != 0) return std::nullopt;
        tokens_.push_back({Tok::EndTok, {}});
        return std::move(tokens_);
    }

private:
    // A line break outside brackets: every later line must be blank or a comment.
    bool only_comments_follow() const {
        size_t k = i_;
        while (k < chars_.size()) {
            size_t end = k;
            while (end < chars_.size() && chars_[end] != '\n') ++end;
            size_t a = k, b = end;
            while (a < b && is_unicode_white_space(chars_[a])) ++a;
            while (b > a && is_unicode_white_space(chars_[b - 1])) --b;
            // "x" followed by a line "# note" passes, while a second line "y" refuses the text.
            if (a < b && chars_[a] != '#') return false;
            k = end + 1;
        }
        return true;
    }

    // Takes the longest run that could belong to a literal without judging it: "2x" comes out as
    // one NumberTok, and the parser's number reading decides whether it is valid.
    void number() {
        size_t start = i_;
        bool hex = i_ + 1 < chars_.size() && chars_[i_] == '0' && (chars_[i_ + 1] == 'x' || chars_[i_ + 1] == 'X');
        while (i_ < chars_.size()) {
            char32_t c = chars_[i_];
            // A sign belongs to the literal only after an exponent's "e", so "1e+5" is one token.
            // In hex the "e" is a digit, so "0xe+1" is three. Reading i_ - 1 stays in range
            // because the first character is a digit or a point, never a sign.
            bool sign = (c == '+' || c == '-') && !hex && (chars_[i_ - 1] == 'e' || chars_[i_ - 1] == 'E');
            if (!is_ascii_letter(c) && !is_ascii_digit(c) && c != '.' && c != '_' && !sign) break;
            ++i_;
        }
        tokens_.push_back({Tok::NumberTok, encode({chars_.data() + start, i_ - start})});
    }

    bool identifier() {
        size_t start = i_;
        while (i_ < chars_.size() && (is_alphabetic(chars_[i_]) || is_numeric(chars_[i_]) || chars_[i_] == '_')) ++i_;
        std::string word = encode({chars_.data() + start, i_ - start});
        // One or two prefix letters directly before a quote belong to the string, so rb'a' is a
        // single StringTok. With a blank between them the letters are an ordinary name.
        bool prefix = word.size() <= 2 && word.find_first_not_of("rRbBuUfF") == std::string::npos && i_ < chars_.size() &&
                      (chars_[i_] == '\'' || chars_[i_] == '"');
        if (prefix) return string_literal(i_);
        tokens_.push_back({Tok::NameTok, std::move(word)});
        return true;
    }

    // i_ moves only once the closing quote is found. The content is not kept: the token's text
    // stays empty.
    bool string_literal(size_t quote_at) {
        char32_t q = chars_[quote_at];
        size_t k = quote_at + 1;
        // Two further quotes open a triple-quoted string. For the empty string '' the second test
        // fails, and the loop further down meets the closing quote at once.
        bool triple = k + 1 < chars_.size() && chars_[k] == q && chars_[k + 1] == q;
        if (triple) {
            if (chars_.size() - quote_at < 6) return false;
            for (k = quote_at + 3; k + 2 < chars_.size(); ++k) {
                // Skips the escaped character as well, so a quote after a backslash does not close
                // the string.
                if (chars_[k] == '\\') {
                    ++k;
                    continue;
                }
                if (chars_[k] == q && chars_[k + 1] == q && chars_[k + 2] == q) {
                    i_ = k + 3;
                    tokens_.push_back({Tok::StringTok, {}});
                    return true;
                }
            }
            return false;
        }
        for (; k < chars_.size(); ++k) {
            if (chars_[k] == '\\') {
                ++k;
                continue;
            }
            // A single-quoted or double-quoted string cannot run over a line end unless a
            // backslash precedes it, which the step above has already skipped.
            if (chars_[k] == '\n') return false;
            if (chars_[k] == q) {
                i_ = k + 1;
                tokens_.push_back({Tok::StringTok, {}});
                return true;
            }
        }
        return false;
    }

    bool op() {
        std::u32string_view rest(chars_.data() + i_, chars_.size() - i_);
        auto emit = [&](std::u32string_view o) {
            tokens_.push_back({Tok::OpTok, encode(o)});
            i_ += o.size();
        };
        for (std::u32string_view o : kOps3)
            if (rest.starts_with(o)) return emit(o), true;
        for (std::u32string_view o : kOps2)
            if (rest.starts_with(o)) return emit(o), true;
        char32_t c = chars_[i_];
        if (kOps1.find(c) == std::u32string_view::npos) return false;
        if (c == '(' || c == '[' || c == '{') ++depth_;
        if (c == ')' || c == ']' || c == '}') {
            // A closer without an opener is refused here. Only the depth is counted, not the kind
            // of bracket, so "(x]" tokenizes and it is the parser that fails it.
            if (depth_ == 0) return false;
            --depth_;
        }
        emit(rest.substr(0, 1));
        return true;
    }

    std::vector<char32_t> chars_;
    std::vector<ExprToken> tokens_;
    size_t i_ = 0;
    // The number of brackets open at i_. It decides what a line break means and must be back at
    // zero when the text ends.
    long depth_ = 0;
};

}  // namespace

std::optional<std::vector<ExprToken>> symparse_tokenize(std::string_view text) { return Tokenizer(text).run(); }

}  // namespace wy
