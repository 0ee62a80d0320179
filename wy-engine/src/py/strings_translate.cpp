// str.translate: a character-by-character rewrite through a dict keyed by code
// points. The dict is scanned with py_eq like every dict of the runtime, so a
// float key 97.0 matches the code point 97 too.
#include <string>
#include <vector>

#include "py/equality.hpp"
#include "py/strings_methods.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

// The value the table maps `code` to, or none.
const PyValue* lookup(const PyValue& table, char32_t code) {
    PyValue key(static_cast<int64_t>(code));
    for (const auto& [k, v] : table.dict_items())
        if (py_eq(k, key)) return &v;
    return nullptr;
}

}  // namespace

PyValueResult py_str_translate(std::string_view text, const PyValue& table) {
    if (text.empty()) return make_str({});
    if (!table.is(Kind::Dict)) return unsupported_operand("translate");
    // Every replacement is found, checked and counted first, so a table that
    // would blow the text up is refused before the result is built. The views
    // point into the text and into the table's own strs, both alive throughout.
    std::vector<std::string_view> pieces;
    std::vector<std::string> encoded;  // the characters written for int values
    encoded.reserve(utf8_length(text));  // no reallocation: views into it stay valid
    uint64_t size = 0;
    for (size_t p = 0; p < text.size();) {
        size_t at = p;
        const PyValue* to = lookup(table, utf8_decode_at(text, p));
        if (to == nullptr) {
            pieces.push_back(text.substr(at, p - at));
        } else if (to->is_none()) {
            continue;
        } else if (to->is(Kind::Int) || to->is(Kind::BigInt)) {
            bool scalar = to->is(Kind::Int) && to->int_value() >= 0 && to->int_value() <= 0x10FFFF &&
                          !(to->int_value() >= 0xD800 && to->int_value() <= 0xDFFF);
            if (!scalar) return value_error("chr() arg not in range");
            encoded.push_back(utf8_encode(static_cast<char32_t>(to->int_value())));
            pieces.push_back(encoded.back());
        } else if (to->is(Kind::Str)) {
            pieces.push_back(to->text());
        } else {
            return type_error("character mapping must return integer, None or str");
        }
        size += pieces.back().size();
        if (size > PY_MAX_STR_BYTES) return str_methods::too_long();
    }
    std::string out;
    out.reserve(size);
    for (std::string_view piece : pieces) out += piece;
    return make_str(std::move(out));
}

}  // namespace wy
