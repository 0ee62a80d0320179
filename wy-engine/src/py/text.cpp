/*
 * Writes the str() and repr() texts of runtime values. py_repr switches on the kind and calls
 * itself for the elements of a container, while a thread-local stack of open containers stops it
 * from following a cycle forever. py_str departs from it only for strings and fractions. Big
 * integers go through py_int_decimal_text, which yields no text past the digit limit, so that repr
 * falls back to a short description.
 */
#include "py/text.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "num/number_text.hpp"
#include "py/kind_slots.hpp"
#include "py/kinds/regex.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

// Containers whose text is being written on this thread: meeting one again
// means it contains itself, which Python shows as [...] or {...}.
thread_local std::vector<const Obj*> in_progress;
// Also bounds the recursion of py_repr: a container met below 1000 open ones is written as if it
// were a cycle.
constexpr size_t kMaxNesting = 1000;

// Holds a container on the in_progress stack for one scope. Payloads are compared by address, so
// equal but distinct lists are no cycle, and a list that occurs twice side by side is written
// twice, its first visit having ended. The value must be of a shared kind, as obj() asserts.
struct Visit {
    bool cycle;
    Visit(const PyValue& v) {
        const Obj* o = v.obj();
        cycle = in_progress.size() >= kMaxNesting ||
                std::find(in_progress.begin(), in_progress.end(), o) != in_progress.end();
        if (!cycle) in_progress.push_back(o);
    }
    ~Visit() {
        // Visits end in reverse order of their start, so the last entry is this one's own; a visit
        // that found a cycle pushed nothing and must pop nothing.
        if (!cycle) in_progress.pop_back();
    }
};

void append_joined(std::string& out, const std::vector<PyValue>& items) {
    bool first = true;
    for (const auto& i : items) {
        if (!first) out += ", ";
        first = false;
        out += py_repr(i);
    }
}

std::string complex_repr(double re, double im) {
    std::string imag = py_complex_part_repr(im);
    // Only a positive zero real part is dropped; -0.0 compares equal to 0.0, hence the sign test.
    if (re == 0.0 && !std::signbit(re)) return imag + "j";
    std::string s = "(" + py_complex_part_repr(re);
    // A negative imaginary part brings its own sign; other texts, nan and inf included, need the
    // plus.
    if (imag.empty() || imag[0] != '-') s += "+";
    return s + imag + "j)";
}

std::string bigint_repr(const mpz_class& z) {
    if (auto t = py_int_decimal_text(z)) return *t;
    return "<int of " + std::to_string(py_bit_length(z)) + " bits>";
}

std::string match_repr(const MatchObj& m) {
    const std::string& s = m.subject.text();
    auto [b, e] = m.spans.empty() ? std::pair<int64_t, int64_t>{0, 0} : m.spans[0];
    // Spans are byte offsets, but Python counts characters: for "a" found in "éa" the bytes 2 to 3
    // are shown as span=(1, 2).
    size_t start = utf8_index_of(s, static_cast<size_t>(b));
    size_t end = start + utf8_length(std::string_view(s).substr(b, e - b));
    return "<re.Match object; span=(" + std::to_string(start) + ", " + std::to_string(end) +
           "), match=" + py_str_repr(std::string_view(s).substr(b, e - b)) + ">";
}

}  // namespace

std::string py_int_digits_refusal() {
    return "Exceeds the limit (" + std::to_string(INT_MAX_STR_DIGITS) +
           " digits) for integer string conversion; use sys.set_int_max_str_digits() to increase the limit";
}

std::optional<std::string> py_int_decimal_text(const mpz_class& z) {
    uint64_t bits = py_bit_length(z);
    // Below 14285 bits a magnitude has at most 4300 digits; above 14288 it has
    // more, so only the band between needs the text to decide.
    if (bits > 14288) return std::nullopt;
    // Reached only up to 14288 bits, so a number of millions of bits never pays for a decimal
    // conversion.
    std::string t = z.get_str(10);
    if (bits >= 14285) {
        // The sign is no digit: -(10**4300 - 1) has 4301 characters but 4300 digits, and passes.
        size_t digits = t.size() - (t[0] == '-' ? 1 : 0);
        if (digits > static_cast<size_t>(INT_MAX_STR_DIGITS)) return std::nullopt;
    }
    return t;
}

std::string py_str_repr(std::string_view s) { return py_str_repr(s, std::string_view::npos); }

std::string py_str_repr(std::string_view s, size_t max_bytes) {
    // The quote depends on the whole text, also when only a prefix is written.
    bool has_apos = s.find('\'') != std::string_view::npos;
    bool has_quote = s.find('"') != std::string_view::npos;
    // Double quotes are used only for a text with an apostrophe and no double quote; with both
    // present, single quotes stay and the apostrophes are escaped.
    char q = has_apos && !has_quote ? '"' : '\'';
    std::string out;
    out.reserve(std::min(s.size(), max_bytes) + 2);
    out.push_back(q);
    // Read as unsigned, bytes of multi-byte characters are 128 or more and are copied unchanged;
    // as negative chars they would pass the test for control characters.
    for (unsigned char c : s) {
        // Tested before each byte, so the limit can be passed by one escape, and the prefix has no
        // closing quote: "abcdef" with a limit of 3 gives 'abc after the opening quote, 4 bytes in
        // all.
        if (out.size() > max_bytes) return out;
        switch (c) {
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\\': out += "\\\\"; break;
            default:
                if (c == static_cast<unsigned char>(q)) {
                    out.push_back('\\');
                    out.push_back(static_cast<char>(c));
                } else if (c < 32 || c == 127) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\x%02x", c);
                    out += buf;
                } else {
                    out.push_back(static_cast<char>(c));
                }
        }
    }
    out.push_back(q);
    return out;
}

std::string py_str(const PyValue& v) {
    if (v.is(Kind::Str)) return v.text();
    if (v.is(Kind::Fraction)) {
        const mpq_class& q = v.fraction();
        // A whole fraction prints as a plain integer here, "3", while repr gives "Fraction(3, 1)".
        if (q.get_den() == 1) return q.get_num().get_str(10);
        return q.get_num().get_str(10) + "/" + q.get_den().get_str(10);
    }
    return py_repr(v);
}

std::string py_repr(const PyValue& v) {
    switch (v.kind()) {
        case Kind::NoneType: return "None";
        case Kind::Bool: return v.bool_value() ? "True" : "False";
        case Kind::Int: return std::to_string(v.int_value());
        case Kind::BigInt: return bigint_repr(v.bigint());
        case Kind::Float: return num_float_repr(v.float_value());
        case Kind::Complex: return complex_repr(v.real(), v.imag());
        case Kind::Fraction:
            return "Fraction(" + v.fraction().get_num().get_str(10) + ", " + v.fraction().get_den().get_str(10) + ")";
        case Kind::Str: return py_str_repr(v.text());
        case Kind::List: {
            Visit visit(v);
            if (visit.cycle) return "[...]";
            std::string s = "[";
            append_joined(s, v.list_items());
            return s + "]";
        }
        case Kind::Tuple: {
            Visit visit(v);
            if (visit.cycle) return "(...)";
            const auto& items = v.tuple_items();
            // The trailing comma tells a one-element tuple from a parenthesised value.
            if (items.size() == 1) return "(" + py_repr(items[0]) + ",)";
            std::string s = "(";
            append_joined(s, items);
            return s + ")";
        }
        case Kind::Dict: {
            Visit visit(v);
            if (visit.cycle) return "{...}";
            std::string s = "{";
            bool first = true;
            for (const auto& [k, val] : v.dict_items()) {
                if (!first) s += ", ";
                first = false;
                s += py_repr(k);
                s += ": ";
                s += py_repr(val);
            }
            return s + "}";
        }
        case Kind::Set: {
            // Braces alone would read as an empty dict.
            if (v.set_items().empty()) return "set()";
            Visit visit(v);
            if (visit.cycle) return "{...}";
            std::string s = "{";
            append_joined(s, v.set_items());
            return s + "}";
        }
        case Kind::Function: return "<function>";
        case Kind::Pattern: return "re.compile(" + py_str_repr(v.payload<PatternObj>().source) + ")";
        case Kind::Match: return match_repr(v.payload<MatchObj>());
        case Kind::Expr:
        case Kind::Poly:
        case Kind::Mpf:
            // These kinds supply their repr through a slot; while it is null the type name stands
            // in, as in "<Expr>".
            if (const auto repr = py_kind_slots(v.kind()).repr) return repr(v);
            return "<" + std::string(py_type_name(v.kind())) + ">";
    }
    return "";
}

std::vector<std::string> py_repr_items(std::span<const PyValue> xs) {
    std::vector<std::string> out;
    out.reserve(xs.size());
    for (const auto& x : xs) out.push_back(py_repr(x));
    return out;
}

}  // namespace wy
