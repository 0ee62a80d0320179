#pragma once
// The texts figures show: names, units and values cut to fit and worded to
// read inside a sentence. Lengths count characters, never bytes. A unit takes
// part only when it is neither empty nor "1": " {}" after a value, " ({})"
// after a label.
//
//   fig_shorten("a 25 character long name.", 22)   -> "a 25 character long..."
//   fig_output_value_text({n, unit "kg", 12})      -> "n = 12 kg"
//   fig_lowercase_leading_word("Speed of sound")   -> "speed of sound"   ("DNA length" stays)
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "figures/figure_plan.hpp"
#include "figures/number_texts.hpp"
#include "input/records.hpp"
#include "json/json.hpp"

namespace wy {

// The text when it has at most n characters, else at most its first n - 3 and
// "...": cut before a bracket the kept part would leave open, before a number
// (its digits and group spaces) the cut would split, and back to the last blank
// when the cut falls inside a word and a blank lies in the kept part's second
// half ("the modulus (at least 1)" cut to 20 is "the modulus...").
std::string fig_shorten(std::string_view text, size_t n);
// The text when it has at most n characters, else ".." and its last n - 2.
std::string fig_shorten_tail(std::string_view text, size_t n);
// Each text cut to n characters (fig_shorten, n at least 4) while the cuts stay
// as distinct as the texts; a text whose cut meets another text's cut keeps its
// first and last characters around ".." instead, so labels never run together:
// "period_length", "period_start" cut to 10 -> "peri..ngth", "peri..tart".
std::vector<std::string> fig_distinct_shorten(const std::vector<std::string>& texts, size_t n);

// true "yes", false "no", a string of at most 48 characters itself; else nothing.
std::optional<std::string> fig_json_short_text(const JsonValue& value);
// "{name} = {value}{unit}" for a number, a complex value, a list of numbers
// (first four, then ", ...") or a short text; nothing for anything else. A
// whole number shows its own digits (fig_json_number_text).
std::optional<std::string> fig_output_value_text(const OutputRecord& output);
// A given input as text: a text itself, a whole number in decimal, a float by
// its repr, a JSON boolean or string; nothing for other JSON values.
std::optional<std::string> fig_input_text(const InputValue& value);
// A number at the start of the text and the unit written after it ("3 kg" ->
// 3, "kg"); nothing when no finite number starts it or an operator follows it.
std::optional<std::pair<double, std::string>> fig_read_number_with_unit(std::string_view text);

// The output's meaning (or the name) capitalised and cut to 48, ", entry {k}"
// for an element, then its unit in parentheses.
std::string fig_series_label(const std::vector<OutputRecord>& outputs, const SeriesSelector& selector);
// "name" or "name[k]" (k from 1).
std::string fig_selector_name(const SeriesSelector& selector);
// The meaning of the first output so named, else its name; the given name when none is.
std::string fig_output_display_name(const std::vector<OutputRecord>& outputs, std::string_view name);
// The short text of the first output so named.
std::optional<std::string> fig_output_short_text(const std::vector<OutputRecord>& outputs,
                                                 const std::optional<std::string>& name);
// A swept input's axis label: its label without its aside (the input's range:
// "size of the set (0..100)" -> "Size of the set"), capitalised, with its unit.
std::string fig_sweep_axis_label(const SweepCandidate& candidate);
// "the number in {name}" ("the second number in {name}" for the second of two
// that read alike), "{name}", "{name}[row,column]" or "{name}[k]".
std::string fig_sweep_element_name(const SweepCandidate& candidate);
// A count with its noun agreeing: (1, "edge", "edges") -> "1 edge", (0, ...) -> "0 edges".
std::string fig_count_text(size_t count, std::string_view one, std::string_view many);
// "{name}: {value}" per index, the value with 4 digits or "no answer".
std::vector<std::string> fig_value_lines(const std::vector<std::string>& names,
                                         const std::vector<std::optional<double>>& values, size_t from, size_t to);
// "re" when im is 0, else "re + |im|i" or "re - |im|i", with 4 digits.
std::string fig_complex_text(double re, double im);

// The first character in upper case (ASCII, then Unicode above U+00B4) when the
// text starts with a word in lower case ("number of ..." -> "Number of ...",
// "x" -> "X", "a maximum clique" -> "A maximum clique"); a formula keeps its
// letters: "p(n)", "a^e mod m", "k (r - 1) + 1", "π(x): ...", "gcd(a, b)".
std::string fig_capitalize_first(std::string_view text);
// c in lower case (ASCII, then Unicode from U+00C0) followed by rest.
std::string fig_lowercase_first_char(char32_t c, std::string_view rest);
// The text with its first character in lower case, whatever follows it.
std::string fig_lowercase_first(std::string_view text);
// Lowers the first letter when the first word is one capital and lower-case letters.
std::string fig_lowercase_leading_word(std::string_view text);
// "Energy (kJ)" -> "Energy": the group the last ")" closes goes, with the blank
// before it; a text not ending in such a group, or whose group follows a
// formula's operator ("n! / (k! (n-k)!)"), stays.
std::string fig_strip_paren_suffix(std::string_view text);
// A label as a title names it: without its aside in brackets, also before a
// list element's ", entry k": "the divisors (each >= 1), entry 2" -> "the divisors, entry 2".
std::string fig_title_phrase(std::string_view label);

// "The computed {text}" for a bare noun phrase ("degrees in descending order");
// "{Text}, as computed" for a text with its own article or question word
// ("an optimal colouring", "how often ...") or a formula; cut to 70 first.
std::string fig_computed_title(std::string_view text);

// The items with the separator between them.
std::string fig_join(const std::vector<std::string>& items, std::string_view separator);
// The text with A to Z lowered and every other character kept.
std::string fig_ascii_lower(std::string_view text);

// " {unit}" when the unit takes part, else empty.
std::string fig_unit_suffix(std::string_view unit);
// " ({unit})" when the unit takes part, else empty.
std::string fig_unit_label_suffix(std::string_view unit);

}  // namespace wy
