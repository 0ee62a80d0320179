#include "py/result.hpp"

#include <cstdio>

namespace wy {

bool PyError::has_message() const {
    return kind != ErrorKind::ZeroDivision && kind != ErrorKind::Overflow && kind != ErrorKind::Index;
}

std::string_view error_kind_name(ErrorKind k) {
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
    for (unsigned char c : e.message) {
        switch (c) {
            case '"': sink += "\\\""; break;
            case '\\': sink += "\\\\"; break;
            case '\n': sink += "\\n"; break;
            case '\r': sink += "\\r"; break;
            case '\t': sink += "\\t"; break;
            case '\0': sink += "\\0"; break;
            default:
                if (c < 0x20 || c == 0x7f) {
                    char buf[16];
                    std::snprintf(buf, sizeof buf, "\\u{%x}", c);
                    sink += buf;
                } else {
                    sink.push_back(static_cast<char>(c));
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
