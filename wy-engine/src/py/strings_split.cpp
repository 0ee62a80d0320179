// Cutting a text into pieces and putting pieces together: split, splitlines,
// join, replace. join and replace size their result before building it.
#include <string>
#include <vector>

#include "py/iter.hpp"
#include "py/strings_methods.hpp"
#include "text/utf8.hpp"

namespace wy::str_methods {

namespace {

PyValue str_list(const std::vector<std::string_view>& pieces) {
    std::vector<PyValue> items;
    items.reserve(pieces.size());
    for (std::string_view p : pieces) items.push_back(make_str(std::string(p)));
    return py_list_from_vec(std::move(items));
}

// The pieces between runs of white space; no empty pieces.
std::vector<std::string_view> split_white(std::string_view text) {
    std::vector<std::string_view> pieces;
    size_t piece_start = 0;
    bool in_piece = false;
    for (size_t p = 0; p < text.size();) {
        size_t at = p;
        bool white = is_unicode_white_space(utf8_decode_at(text, p));
        if (white && in_piece) pieces.push_back(text.substr(piece_start, at - piece_start));
        if (!white && !in_piece) piece_start = at;
        in_piece = !white;
    }
    if (in_piece) pieces.push_back(text.substr(piece_start));
    return pieces;
}

// Every piece between occurrences of sep, empty pieces kept. An empty sep occurs
// at every character boundary, so 'abc' gives '', 'a', 'b', 'c', ''.
std::vector<std::string_view> split_at(std::string_view text, std::string_view sep) {
    std::vector<std::string_view> pieces;
    size_t piece_start = 0;
    for_each_occurrence(text, sep, [&](size_t at) {
        pieces.push_back(text.substr(piece_start, at - piece_start));
        piece_start = at + sep.size();
    });
    pieces.push_back(text.substr(piece_start));
    return pieces;
}

}  // namespace

PyValueResult split(std::string_view text, std::span<const PyValue> args) {
    if (args.empty()) return str_list(split_white(text));
    return str_list(split_at(text, TRY(py_str_arg(args, 0))));
}

// Only a line feed ends a line; a carriage return just before it goes with it.
PyValueResult splitlines(std::string_view text, std::span<const PyValue>) {
    std::vector<std::string_view> lines;
    size_t from = 0;
    while (from < text.size()) {
        size_t nl = text.find('\n', from);
        if (nl == std::string_view::npos) {
            lines.push_back(text.substr(from));
            break;
        }
        size_t end = nl > from && text[nl - 1] == '\r' ? nl - 1 : nl;
        lines.push_back(text.substr(from, end - from));
        from = nl + 1;
    }
    return str_list(lines);
}

PyValueResult join(std::string_view text, std::span<const PyValue> args) {
    if (args.empty()) return type_error("join");
    std::vector<PyValue> items = TRY(py_iter_items(args[0]));
    uint64_t size = 0;
    for (const PyValue& item : items) {
        if (!item.is(Kind::Str)) return type_error("a str is required");
        size += item.text().size() + text.size();  // both bounded by memory already held
        if (size > PY_MAX_STR_BYTES + text.size()) return too_long();
    }
    std::string out;
    out.reserve(size);
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += text;
        out += items[i].text();
    }
    return make_str(std::move(out));
}

PyValueResult replace(std::string_view text, std::span<const PyValue> args) {
    std::string_view old_text = TRY(py_str_arg(args, 0));
    std::string_view new_text = TRY(py_str_arg(args, 1));
    uint64_t hits = 0;
    for_each_occurrence(text, old_text, [&](size_t) { ++hits; });
    // hits <= bytes + 1, so each factor is bounded by texts already held.
    unsigned __int128 size = static_cast<unsigned __int128>(hits) * new_text.size() + text.size() - hits * old_text.size();
    if (size > PY_MAX_STR_BYTES) return too_long();
    std::string out;
    out.reserve(static_cast<size_t>(size));
    size_t from = 0;
    for_each_occurrence(text, old_text, [&](size_t at) {
        out.append(text.substr(from, at - from));
        out += new_text;
        from = at + old_text.size();
    });
    out.append(text.substr(from));
    return make_str(std::move(out));
}

}  // namespace wy::str_methods
