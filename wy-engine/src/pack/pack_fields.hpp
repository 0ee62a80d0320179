#pragma once
// The reading rules of the pack file, shared by its readers. A missing key and
// a value of the wrong type read as the field's default; only expressions and
// expression lists fail.
#include <string>
#include <string_view>
#include <vector>

#include "expr/rel_expr.hpp"
#include "json/json.hpp"
#include "py/result.hpp"

namespace wy::pack_fields {

// The member, or nullptr when absent or when `obj` is no object.
const JsonValue* member(const JsonValue& obj, std::string_view key);
// A JSON string, else the empty text.
std::string text(const JsonValue& obj, std::string_view key);
// The string elements of an array, in order; anything else gives none.
std::vector<std::string> text_list(const JsonValue& obj, std::string_view key);
// A JSON boolean, else `fallback`.
bool flag(const JsonValue& obj, std::string_view key, bool fallback);
// An expression; an absent key reads as null, which expr_read refuses.
PyResult<RelExpr> expression(const JsonValue& obj, std::string_view key);
// An array of expressions: "expected a list" when the value is no array.
PyResult<std::vector<RelExpr>> expression_list(const JsonValue& obj, std::string_view key);
// The elements of an array, or an empty list.
const std::vector<JsonValue>& array_items(const JsonValue& obj, std::string_view key);

}  // namespace wy::pack_fields
