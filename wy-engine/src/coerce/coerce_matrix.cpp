// Matrices: rows of numbers of one length, from "1 2; 3 4", "[[1, 2], [3, 4]]"
// or nested arrays.
#include "coerce/coerce_readers.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

// On true, `next` is the byte just past the white space character at `pos`, which may take several
// bytes. On false it must not be used: at the end of the text it is left unset.
bool is_space_at(std::string_view s, size_t pos, size_t& next) {
    if (pos >= s.size()) return false;
    next = pos;
    return is_unicode_white_space(utf8_decode_at(s, next));
}

// Gives back `pos` itself when no white space is there, and may give the text's size, so callers
// check the bound before they index.
size_t skip_space(std::string_view s, size_t pos) {
    size_t next;
    while (is_space_at(s, pos, next)) pos = next;
    return pos;
}

// The row texts of a text: "[[a], [b]]" is cut between "]" and "[" (an optional
// comma and blanks between them); anything else at ";".
std::vector<std::string_view> row_texts(std::string_view text) {
    std::string_view t = trim_white_space(text);
    std::vector<std::string_view> rows;
    // Only an adjacent "[[" selects this form. The outer brackets go first, so "[[1, 2], [3, 4]]"
    // is scanned as "1, 2], [3, 4".
    if (t.substr(0, 2) == "[[") {
        while (!t.empty() && (t.front() == '[' || t.front() == ']')) t.remove_prefix(1);
        while (!t.empty() && (t.back() == '[' || t.back() == ']')) t.remove_suffix(1);
        size_t start = 0;
        for (size_t i = 0; i < t.size(); ++i) {
            if (t[i] != ']') continue;
            size_t j = skip_space(t, i + 1);
            if (j < t.size() && t[j] == ',') j = skip_space(t, j + 1);
            // In "1, 2], [3, 4" the "]" at 4 leads to the "[" at 7: the row is "1, 2" and the next
            // starts at 8. A "]" with no "[" after it ends no row.
            if (j < t.size() && t[j] == '[') {
                rows.push_back(t.substr(start, i - start));
                start = j + 1;
                i = j;
            }
        }
        rows.push_back(t.substr(start));
    } else {
        size_t start = 0;
        // The step at i == t.size() closes the last row, which has no ";" after it.
        for (size_t i = 0; i <= t.size(); ++i) {
            if (i == t.size() || t[i] == ';') {
                rows.push_back(t.substr(start, i - start));
                start = i + 1;
            }
        }
    }
    std::vector<std::string_view> kept;
    // Blank rows are dropped, so "1 2; 3 4;" still has two rows.
    for (std::string_view r : rows)
        if (!trim_white_space(r).empty()) kept.push_back(r);
    return kept;
}

// Each character of a text as a one-character text.
std::vector<InputValue> characters(std::string_view s) {
    std::vector<InputValue> out;
    for (size_t pos = 0; pos < s.size();) {
        size_t start = pos;
        utf8_decode_at(s, pos);
        out.push_back(InputValue::text(std::string(s.substr(start, pos - start))));
    }
    return out;
}

}  // namespace

// The rows are gathered before a number is read, so a value of the wrong structure is a mismatch
// even when an earlier entry is no number. An unreadable number in turn is reported before unequal
// row lengths.
CoerceResult coerce_matrix(const InputDecl& decl, const InputValue& value) {
    std::vector<std::vector<InputValue>> rows;
    if (auto* t = std::get_if<InputValue::Text>(&value.v)) {
        for (std::string_view row : row_texts(t->text)) {
            std::vector<InputValue> entries;
            for (std::string& piece : coerce_list_text_pieces(row)) entries.push_back(InputValue::text(std::move(piece)));
            rows.push_back(std::move(entries));
        }
    } else {
        auto items = coerce_value_items(value);
        if (!items) return CoerceResult::mismatch();
        for (const InputValue& row : *items) {
            if (auto* rt = std::get_if<InputValue::Text>(&row.v)) {
                // A row given as the text "12" has the entries 1 and 2.
                rows.push_back(characters(rt->text));
            } else if (auto entries = coerce_value_items(row)) {
                rows.push_back(std::move(*entries));
            } else {
                return CoerceResult::mismatch();
            }
        }
    }
    std::vector<std::vector<double>> numbers;
    numbers.reserve(rows.size());
    for (const auto& row : rows) {
        std::vector<double> r;
        r.reserve(row.size());
        for (const InputValue& e : row) {
            auto x = coerce_number(e, decl.symbol);
            if (!x.ok()) return CoerceResult::failed(x.error().message);
            r.push_back(x.value());
        }
        numbers.push_back(std::move(r));
    }
    // No rows, or an empty first row, is refused too.
    bool rectangular = !numbers.empty() && !numbers[0].empty();
    for (const auto& r : numbers)
        if (r.size() != numbers[0].size()) rectangular = false;
    if (!rectangular) return CoerceResult::failed(decl.symbol + ": expected a rectangular matrix (rows of equal length)");
    return CoerceResult::ok({CoercedInput::Matrix{std::move(numbers)}});
}

}  // namespace wy
