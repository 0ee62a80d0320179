#pragma once
// Explanation templates: plain text with slots such as "{in:n}", "{out:phi}",
// "{val:x}" and "{unit:v}" filled from an ExplainContext, a JSON object
// {"inputs": {name: {"value": v, "unit": u}}, "outputs": {...}}. Filling is all
// or nothing: a slot that cannot be filled makes the whole template give no
// text, so a half-filled explanation is never shown. A slot's value is
// shortened as a value line shortens it (EXPLAIN_SHOWN_CHARACTERS).
//
// A sentence that depends on a value is written once per case, so that a
// "no" never stands where the sentence needs a fact:
// "{if:x}…{else:x}…{end:x}" writes its first part when x (an output, else an
// input) is true, a number other than 0 or a non-empty text, list or object,
// and its second part (which may be left out) when x is false, 0, null or
// empty; a name the context lacks (an optional input left empty, which
// takes its default: none, 0 or false) reads as false. "{one:x}…{else:x}…{end:x}" writes its first part when x is the count
// one and its second part otherwise, for a noun or a verb that agrees with a
// count ("1 edge", "2 edges"). "{given:x}…{else:x}…{end:x}" writes its first part when the
// context holds x at all, 0 and false included, and its second when x is an
// optional input left empty: an upper bound of 0 is a bound, none is no bound.
// The slots of the part not written are not filled, so a null there
// spoils nothing. Conditions nest; one left open, or closed under another
// name, makes the template give no text.
//
//   "n = {in:n}" with inputs n = 7, unit "kg"   -> "n = 7 kg"
//   "{unit:n}" with an empty unit               -> nothing
//   "{In:n}" (not a slot)                        -> "{In:n}" unchanged
//   "The graph is {if:is_tree}a tree{else:is_tree}not a tree{end:is_tree}."
//                      with is_tree false        -> "The graph is not a tree."
//   "{out:count} {one:count}bridge{else:count}bridges{end:count}"
//                      with count 1              -> "1 bridge"
#include <optional>
#include <string>
#include <string_view>

#include "json/json.hpp"

namespace wy {

struct ExplainSlot {
    std::string kind;    // "in", "out", "val", "unit", or "if"/"one"/"given", "else", "end" around a conditional part
    std::string name;    // [A-Za-z_][A-Za-z0-9_]*
    size_t length = 0;   // bytes read: kind, ":", name and "}"
};

// The template filled from the context, or nothing when any slot stays unresolved.
std::optional<std::string> explain_fill(std::string_view template_text, const JsonValue& context);

// Reads the slot that follows a "{"; nothing when the text there is no slot.
std::optional<ExplainSlot> explain_parse_slot(std::string_view after_brace);

// The text of one value: numbers without point or exponent keep all their
// digits, others show 6 significant digits; true/false are "yes"/"no"; null
// (anywhere inside) gives nothing; {"re": x, "im": y} reads "x + yi".
std::optional<std::string> explain_render_value(const JsonValue& value);

// The most characters (Unicode scalar values) of one value that a value line or
// an explanation shows, besides the marks that close what it cuts.
inline constexpr size_t EXPLAIN_SHOWN_CHARACTERS = 1500;

// explain_render_value's text shortened so, written only as far as it is shown:
// a list of a million numbers costs its first few hundred. A list or an object
// is cut between its entries, keeps its brackets balanced and says how many
// entries it holds; a number is never cut inside a list, and one shown alone
// that is cut says how many digits it has; a text ends in " …". The rest is
// still read for a part without text, which makes the whole value give nothing.
//   [1, 2, ..., 1000000]  -> "[1, 2, 3, " as many as fit in 1500 characters, then ", …] (1000000 entries)"
//   [[1, 2, ..., 5000]]   -> "[[1, 2, 3, " as many as fit, then ", …] (5000 entries)]"
//   a text of 2000 x      -> its first 1500 characters, then " …"
std::optional<std::string> explain_render_value_shown(const JsonValue& value,
                                                      size_t max_characters = EXPLAIN_SHOWN_CHARACTERS);

}  // namespace wy
