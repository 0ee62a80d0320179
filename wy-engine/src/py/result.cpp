/*
 * Names error kinds and renders a PyError as debug text. The rendering appends to a sink the
 * caller owns; the overload returning a string runs it on an empty one. has_message decides
 * whether quoted text follows the name, so a message set on a ZeroDivision, Overflow or Index
 * error is not printed.
 */
#include "py/result.hpp"

#include <cstdio>

#include "text/utf8.hpp"

namespace wy {

bool PyError::has_message() const {
    return kind != ErrorKind::ZeroDivision && kind != ErrorKind::Overflow && kind != ErrorKind::Index;
}

std::string_view error_kind_name(ErrorKind k) {
    // Indexed by the enumerator's number, so the names must keep the declared order of ErrorKind:
    // Index is 5 and reads the sixth.
    static constexpr std::string_view kNames[] = {"Value", "ZeroDivision", "Overflow", "Type",
                                                  "Key",   "Index",        "Unsupported", "Other"};
    return kNames[static_cast<int>(k)];
}

PyError unsupported_operand(std::string_view op) {
    return type_error("unsupported operand for " + std::string(op));
}

void py_error_debug_fmt(const PyError& e, std::string& sink) {
    sink += error_kind_name(e.kind);
    if (!e.has_message()) return;
    sink += "(\"";
    const std::string& m = e.message;
    for (size_t i = 0; i < m.size();) {
        size_t start = i;
        // Decoding moves i past the character, so start to i spans its bytes for the unchanged
        // copy below.
        char32_t c = utf8_decode_at(m, i);
        switch (c) {
            case '"': sink += "\\\""; break;
            case '\\': sink += "\\\\"; break;
            case '\n': sink += "\\n"; break;
            case '\r': sink += "\\r"; break;
            case '\t': sink += "\\t"; break;
            case 0: sink += "\\0"; break;
            default:
                if (c < 0x20 || (c >= 0x7f && c <= 0x9f)) {  // every control character stays visible
                    char buf[16];
                    std::snprintf(buf, sizeof buf, "\\u{%x}", static_cast<unsigned>(c));
                    sink += buf;
                } else {
                    sink.append(m, start, i - start);
                }
        }
    }
    sink += "\")";
}

std::string py_error_debug_fmt(const PyError& e) {
    std::string s;
    py_error_debug_fmt(e, s);
    return s;
}

}  // namespace wy
