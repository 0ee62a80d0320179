// Figure labels and value texts.
#include "figures/label_texts.hpp"

#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/locid.h>

#include <algorithm>
#include <cmath>

#include "figures/answer_outputs.hpp"
#include "num/number_text.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

constexpr size_t kShortTextChars = 48;

// The full case mapping of one character, which may be up to three characters.
std::string map_case(char32_t c, bool upper) {
    icu::UnicodeString u(static_cast<UChar32>(c));
    if (upper) u.toUpper(icu::Locale::getRoot());
    else u.toLower(icu::Locale::getRoot());
    std::string out;
    u.toUTF8String(out);
    return out;
}

bool is_upper_letter(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 0x80 && u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_UPPERCASE));
}

bool is_lower_letter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 0x80 && u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_LOWERCASE));
}

bool takes_part(std::string_view unit) { return !unit.empty() && unit != "1"; }

bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

// Whether the character at byte `at` is a digit or the narrow space between a number's digit groups.
bool digit_or_group_space(std::string_view text, size_t at) {
    return is_ascii_digit(text[at]) || text.substr(at, 3) == "\u202f";
}

// The byte where the character before byte `at` starts.
size_t previous_character(std::string_view text, size_t at) {
    do --at;
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80);
    return at;
}

}  // namespace

std::string fig_join(const std::vector<std::string>& items, std::string_view separator) {
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += separator;
        out += items[i];
    }
    return out;
}

std::string fig_ascii_lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string fig_unit_suffix(std::string_view unit) { return takes_part(unit) ? " " + std::string(unit) : std::string(); }
std::string fig_unit_label_suffix(std::string_view unit) {
    return takes_part(unit) ? " (" + std::string(unit) + ")" : std::string();
}

std::string fig_shorten(std::string_view text, size_t n) {
    if (utf8_length(text) <= n) return std::string(text);
    const std::string_view hard = text.substr(0, utf8_offset_of(text, n - 3));
    // Never inside brackets: "C(n, k) = n! / (k! ..." would leave one open.
    // Brackets are ASCII, so a byte scan cannot meet one inside a character.
    std::vector<size_t> open;
    for (size_t i = 0; i < hard.size(); ++i) {
        if (hard[i] == '(' || hard[i] == '[' || hard[i] == '{') open.push_back(i);
        else if ((hard[i] == ')' || hard[i] == ']' || hard[i] == '}') && !open.empty()) open.pop_back();
    }
    std::string_view kept = open.empty() ? hard : hard.substr(0, open.front());
    // At a word's end when a blank lies in the kept text's second half.
    const bool mid_word = kept.size() == hard.size() && hard.size() < text.size() && text[hard.size()] != ' ';
    if (mid_word) {
        const size_t blank = kept.rfind(' ');
        if (blank != std::string_view::npos && blank >= kept.size() / 2) kept = kept.substr(0, blank);
    }
    // Never inside a number: "result = 235 042 0..." would read as another
    // number. Its digits and the narrow spaces between their groups go whole.
    if (kept.size() < text.size() && digit_or_group_space(text, kept.size())) {
        size_t start = kept.size();
        while (start > 0 && digit_or_group_space(text, previous_character(text, start))) start = previous_character(text, start);
        if (start > 0) kept = kept.substr(0, start);
    }
    while (!kept.empty() && (kept.back() == ' ' || kept.back() == ',' || kept.back() == ';' || kept.back() == ':'))
        kept.remove_suffix(1);
    if (kept.empty()) kept = hard;  // a text that opens with its bracket or its number: cut where it must
    return std::string(kept) + "...";
}

std::string fig_shorten_tail(std::string_view text, size_t n) {
    size_t length = utf8_length(text);
    if (length <= n) return std::string(text);
    return ".." + std::string(text.substr(utf8_offset_of(text, length - (n - 2))));
}

std::vector<std::string> fig_distinct_shorten(const std::vector<std::string>& texts, size_t n) {
    std::vector<std::string> cut;
    for (const std::string& t : texts) cut.push_back(fig_shorten(t, n));
    std::vector<std::string> out = cut;
    for (size_t i = 0; i < texts.size(); ++i) {
        bool meets = false;
        for (size_t j = 0; j < texts.size() && !meets; ++j) meets = j != i && cut[j] == cut[i] && texts[j] != texts[i];
        if (!meets) continue;
        const std::string_view t = texts[i];
        const size_t length = utf8_length(t), first = (n - 1) / 2, last = (n - 2) / 2;
        out[i] = std::string(t.substr(0, utf8_offset_of(t, first))) + ".." + std::string(t.substr(utf8_offset_of(t, length - last)));
    }
    return out;
}

std::optional<std::string> fig_json_short_text(const JsonValue& value) {
    if (value.is_bool()) return value.as_bool() ? "yes" : "no";
    if (value.is_string() && utf8_length(value.as_string()) <= kShortTextChars) return value.as_string();
    return std::nullopt;
}

std::optional<std::string> fig_output_value_text(const OutputRecord& output) {
    const std::string head = output.name + " = ";
    if (std::optional<std::string> x = fig_json_number_text(output.value))
        return head + *x + fig_unit_suffix(output.unit);
    if (std::optional<std::pair<double, double>> z = fig_json_complex(output.value))
        return head + fig_complex_text(z->first, z->second);
    if (output.value.is_array()) {
        const std::vector<JsonValue>& items = output.value.items();
        if (!items.empty() && items.size() <= 400) {
            if (fig_json_numbers(items)) {
                std::string text = head + "[";
                for (size_t i = 0; i < items.size() && i < 4; ++i) text += (i ? ", " : "") + *fig_json_number_text(items[i]);
                if (items.size() > 4) text += ", ...";
                return text + "]" + fig_unit_suffix(output.unit);
            }
        }
    }
    if (std::optional<std::string> s = fig_json_short_text(output.value)) return head + *s;
    return std::nullopt;
}

std::optional<std::string> fig_input_text(const InputValue& value) {
    if (const auto* t = std::get_if<InputValue::Text>(&value.v)) return t->text;
    if (const auto* i = std::get_if<InputValue::Int>(&value.v)) return std::to_string(i->value);
    if (const auto* f = std::get_if<InputValue::Float>(&value.v)) return num_float_repr(f->value);
    const JsonValue& j = std::get<InputValue::Json>(value.v).value;
    if (j.is_bool()) return j.as_bool() ? "true" : "false";
    if (j.is_string()) return j.as_string();
    return std::nullopt;
}

std::optional<std::pair<double, std::string>> fig_read_number_with_unit(std::string_view text) {
    std::string s(trim_white_space(text));
    for (size_t at; (at = s.find("\u2212")) != std::string::npos;) s.replace(at, 3, "-");
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const size_t run_start = i;
    bool digit = false;
    for (; i < s.size() && (is_ascii_digit(s[i]) || s[i] == '.'); ++i) digit |= is_ascii_digit(s[i]);
    if (i == run_start || !digit) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && is_ascii_digit(s[j])) {
            while (j < s.size() && is_ascii_digit(s[j])) ++j;
            i = j;
        }
    }
    const std::string number = s.substr(0, i);
    if (std::count(number.begin(), number.end(), '.') > 1) return std::nullopt;  // "1.2.3"
    std::optional<double> x = py_parse_float(number);
    if (!x || !std::isfinite(*x)) return std::nullopt;
    std::string unit(trim_white_space(std::string_view(s).substr(i)));
    if (!unit.empty() && std::string_view("(*+-/^").find(unit[0]) != std::string_view::npos) return std::nullopt;
    return std::pair{*x, std::move(unit)};
}

std::string fig_series_label(const std::vector<OutputRecord>& outputs, const SeriesSelector& selector) {
    const OutputRecord* o = fig_find_output(outputs, selector.name);
    std::string label = o && !o->meaning.empty() ? o->meaning : selector.name;
    std::string text = fig_capitalize_first(label);
    if (selector.element) text += ", entry " + std::to_string(*selector.element + 1);
    if (o) text += fig_unit_label_suffix(o->unit);
    return text;
}

std::string fig_selector_name(const SeriesSelector& selector) {
    if (!selector.element) return selector.name;
    return selector.name + "[" + std::to_string(*selector.element + 1) + "]";
}

std::string fig_output_display_name(const std::vector<OutputRecord>& outputs, std::string_view name) {
    const OutputRecord* o = fig_find_output(outputs, name);
    if (!o) return std::string(name);
    return o->meaning.empty() ? o->name : o->meaning;
}

std::optional<std::string> fig_output_short_text(const std::vector<OutputRecord>& outputs,
                                                 const std::optional<std::string>& name) {
    if (!name) return std::nullopt;
    const OutputRecord* o = fig_find_output(outputs, *name);
    return o ? fig_json_short_text(o->value) : std::nullopt;
}

std::string fig_sweep_axis_label(const SweepCandidate& candidate) {
    // Without the label's aside: an input's meaning states the range it may
    // take ("size of the set (0..100)"), which the axis under it does not run
    // over; the ticks show the span plotted.
    return fig_capitalize_first(fig_title_phrase(candidate.label)) + fig_unit_label_suffix(candidate.unit);
}

std::string fig_sweep_element_name(const SweepCandidate& candidate) {
    if (candidate.holding)
        return "the " + (candidate.holding->which.empty() ? "" : candidate.holding->which + " ") + "number in " +
               candidate.input_name;
    if (candidate.kind == SweepCandidate::Kind::Whole) return candidate.input_name;
    if (candidate.matrix) {
        const size_t r = candidate.matrix_columns == 0 ? 1 : candidate.matrix_columns;
        return candidate.input_name + "[" + std::to_string(candidate.position / r + 1) + "," +
               std::to_string(candidate.position % r + 1) + "]";
    }
    return candidate.input_name + "[" + std::to_string(candidate.position + 1) + "]";
}

std::string fig_count_text(size_t count, std::string_view one, std::string_view many) {
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

std::vector<std::string> fig_value_lines(const std::vector<std::string>& names,
                                         const std::vector<std::optional<double>>& values, size_t from, size_t to) {
    std::vector<std::string> out;
    for (size_t i = from; i < to && i < names.size(); ++i)
        out.push_back(names[i] + ": " + (i < values.size() && values[i] ? fig_number(*values[i]) : "no answer"));
    return out;
}

std::string fig_complex_text(double re, double im) {
    if (im == 0) return fig_number(re);
    return fig_number(re) + (im < 0 ? " - " : " + ") + fig_number(std::fabs(im)) + "i";
}

namespace {

// Names of functions that stay in lower case even at a sentence's start.
constexpr std::string_view kFunctionNames[] = {"gcd", "lcm", "mod", "ord", "ceil", "floor", "max", "min",
                                               "log", "ln", "exp", "sin", "cos", "tan", "deg", "sgn"};

// The first blank-separated piece of the text, and the rest after the blank.
std::pair<std::string_view, std::string_view> first_piece(std::string_view text) {
    const size_t blank = text.find(' ');
    if (blank == std::string_view::npos) return {text, {}};
    return {text.substr(0, blank), text.substr(blank + 1)};
}

// A word in lower case ("number", "the", "µm"), possibly followed by one of ",;:.".
bool is_lower_word(std::string_view piece) {
    while (!piece.empty() && (piece.back() == ',' || piece.back() == ';' || piece.back() == ':' || piece.back() == '.'))
        piece.remove_suffix(1);
    if (piece.empty()) return false;
    for (size_t pos = 0; pos < piece.size();)
        if (!is_lower_letter(utf8_decode_at(piece, pos))) return false;
    return true;
}

// Whether the text starts with a word that a sentence capitalises. A formula
// keeps its letters: "p(n)", "a^e mod m", "k (r - 1) + 1", "π(x): ..." and
// "gcd(a, b)" mean something else with a capital. A single letter is
// capitalised when it stands alone as a name ("x", "x, entry 2") and as the
// article "a" before a word; followed by more of a formula it stays.
bool starts_with_word(std::string_view text) {
    const auto [piece, rest] = first_piece(text);
    if (!is_lower_word(piece)) return false;
    std::string_view bare = piece;
    while (!bare.empty() && (bare.back() == ',' || bare.back() == ';' || bare.back() == ':' || bare.back() == '.'))
        bare.remove_suffix(1);
    for (std::string_view name : kFunctionNames)
        if (bare == name) return false;
    if (utf8_length(bare) > 1 || bare.size() < piece.size() || rest.empty()) return true;
    const std::string_view next = first_piece(rest).first;
    return bare == "a" && utf8_length(next) > 1 && is_lower_word(next);
}

}  // namespace

std::string fig_capitalize_first(std::string_view text) {
    if (text.empty() || !starts_with_word(text)) return std::string(text);
    size_t pos = 0;
    char32_t c = utf8_decode_at(text, pos);
    std::string first;
    if (c >= 'a' && c <= 'z') first.push_back(static_cast<char>(c - 'a' + 'A'));
    else if (c <= 0xB4) first = std::string(text.substr(0, pos));
    else first = map_case(c, true);
    return first + std::string(text.substr(pos));
}

std::string fig_lowercase_first_char(char32_t c, std::string_view rest) {
    std::string first;
    if (c >= 'A' && c <= 'Z') first.push_back(static_cast<char>(c - 'A' + 'a'));
    else if (c < 0xC0) utf8_append(first, c);
    else first = map_case(c, false);
    return first + std::string(rest);
}

std::string fig_lowercase_first(std::string_view text) {
    if (text.empty()) return {};
    size_t pos = 0;
    const char32_t c = utf8_decode_at(text, pos);
    return fig_lowercase_first_char(c, text.substr(pos));
}

std::string fig_lowercase_leading_word(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size()) {  // to the first word
        size_t next = pos;
        if (!is_unicode_white_space(utf8_decode_at(text, next))) break;
        pos = next;
    }
    if (pos >= text.size()) return std::string(text);
    size_t at = pos;
    if (!is_upper_letter(utf8_decode_at(text, at))) return std::string(text);
    size_t letters = 1;
    while (at < text.size()) {
        char32_t c = utf8_decode_at(text, at);
        if (is_unicode_white_space(c)) break;
        if (!is_lower_letter(c)) return std::string(text);
        ++letters;
    }
    if (letters < 2) return std::string(text);
    size_t first_end = 0;
    char32_t first = utf8_decode_at(text, first_end);
    return fig_lowercase_first_char(first, text.substr(first_end));
}

std::string fig_strip_paren_suffix(std::string_view text) {
    if (text.empty() || text.back() != ')') return std::string(text);
    // The bracket that the last ")" closes, so "n! / (k! (n-k)!)" is one group.
    size_t open = std::string_view::npos;
    int depth = 0;
    for (size_t i = text.size(); i-- > 0;) {
        if (text[i] == ')') ++depth;
        else if (text[i] == '(' && --depth == 0) {
            open = i;
            break;
        }
    }
    if (open == std::string_view::npos || open == 0 || text[open - 1] != ' ') return std::string(text);
    std::string_view before = text.substr(0, open - 1);
    // A group after an operator is part of a formula, not an aside: "C(n, k) = n! / (k! (n-k)!)".
    static constexpr std::string_view kOperators[] = {"=", "+", "-", "*", "/", "^", "\u00d7", "\u00b7", "\u00f7",
                                                      "\u2212", "<", ">", "\u2264", "\u2265", "\u2261", ","};
    while (!before.empty() && before.back() == ' ') before.remove_suffix(1);
    for (std::string_view op : kOperators)
        if (before.size() >= op.size() && before.substr(before.size() - op.size()) == op) return std::string(text);
    return std::string(before);
}

std::string fig_title_phrase(std::string_view label) {
    // ", entry 3" of a list's element stays; the aside in brackets before it goes.
    const size_t entry = label.rfind(", entry ");
    if (entry != std::string_view::npos && entry + 8 < label.size() &&
        std::all_of(label.begin() + static_cast<std::ptrdiff_t>(entry + 8), label.end(), is_ascii_digit))
        return fig_strip_paren_suffix(label.substr(0, entry)) + std::string(label.substr(entry));
    return fig_strip_paren_suffix(label);
}

std::string fig_computed_title(std::string_view text) {
    const std::string s(text);
    // "The computed" goes before a bare noun ("degrees in descending order"); a
    // text that brings its own article or question word, or starts with a
    // formula, reads as itself: "An optimal colouring, as computed".
    static constexpr std::string_view kOwnStart[] = {"the", "a", "an", "every", "each", "all", "any", "some",
                                                     "how", "what", "which", "whether", "one", "its", "their", "no"};
    const std::string first = fig_ascii_lower(first_piece(s).first);
    const bool own = std::find(std::begin(kOwnStart), std::end(kOwnStart), first) != std::end(kOwnStart);
    if (own || !starts_with_word(fig_lowercase_leading_word(s))) return fig_capitalize_first(s) + ", as computed";
    return "The computed " + fig_lowercase_leading_word(s);
}

}  // namespace wy
