// Written assignments in questions: "n = 12", "mode: fast", "v = [1, 2, 3]".
// A name that belongs to another capability's input consumes its value without
// placing it, so that no later step places it on a wrong input.
#include <algorithm>
#include <cmath>
#include <optional>

#include "ask/inputs/input_reader.hpp"
#include "ask/values/typed_text.hpp"
#include "ask/values/literals.hpp"
#include "ask/values/written_values.hpp"

namespace wy {

namespace {

bool assignment_at(const QuestionTokens& t, size_t i) {
    if (i + 1 >= t.size() || t[i].kind != TokenKind::WordToken) return false;
    const std::string& sign = t[i + 1].raw;  // read at every token: one character compared, no text
    return sign.size() == 1 && (sign[0] == '=' || sign[0] == ':');
}

// A word value ends at punctuation or at "and". A text is free words, so "and"
// may belong to it ("formula = a and not a", "message = salt and pepper"): it
// ends a text only when another written assignment follows.
bool ends_word_value(const QuestionTokens& t, size_t v, const InputDecl& in) {
    if (v + 1 >= t.size()) return true;
    const std::string& next = t[v + 1].raw;
    if (next == "!" || next == "," || next == "." || next == ";" || next == "?") return true;
    // A text typed in capitals ends where the question's own small words go on ("message = HELLO with
    // a shift of 3").
    if (in.type == "text" && t[v].kind == TokenKind::WordToken && ask_char_count(t[v].raw) >= 2 && ask_in_capitals(t[v].raw) &&
        t[v + 1].kind == TokenKind::WordToken && t[v + 1].text != "and" && ask_is_stop_word(t[v + 1].text) &&
        t[v + 1].raw == t[v + 1].text)
        return true;
    if (t[v + 1].text != "and") return false;
    return in.type == "choice" || assignment_at(t, v + 2);
}

// The value written from v whose marks change it (a power, a factorial, a
// sign set apart), as the grammar of written values reads it; none for a bare
// number, or one with a percent sign or a unit after it.
std::optional<WrittenValue> marked_value(const QuestionTokens& t, size_t v) {
    const bool sign = v + 1 < t.size() && t[v].kind == TokenKind::PunctToken && (t[v].raw == "-" || t[v].raw == "+") &&
                      t[v + 1].kind == TokenKind::NumberToken;
    const auto mark = [&](size_t k) {
        return k < t.size() && t[k].kind == TokenKind::PunctToken && (t[k].raw == "^" || t[k].raw == "*" || t[k].raw == "!");
    };
    if (!sign && !mark(v + 1)) return std::nullopt;
    const size_t to = std::min(t.size(), v + 12);
    WrittenValues values = ask_written_values(std::span<const QuestionToken>(t.data() + v, to - v));
    if (values.values.empty() || values.values[0].first != 0 || !values.values[0].changed) return std::nullopt;
    WrittenValue w = std::move(values.values[0]);
    for (const MarkSpan& m : w.marks)
        if (m.kind == ValueMark::Percent) return std::nullopt;
    w.first += v, w.last += v, w.digits += v;
    return w;
}

// The input a written name gives a value, the case aside ("N = 12" of n);
// none where the name as written is another quantity of the capability's,
// one of its results ("A = 8": Alice's public value, not her exponent a).
const InputDecl* named_input(const Procedure& p, const QuestionToken& name, bool equals) {
    for (const InputDecl& in : p.inputs)
        if (in.symbol == name.raw) return &in;
    for (const OutputDecl& out : p.outputs)
        if (equals && out.symbol == name.raw) return nullptr;
    for (const InputDecl& in : p.inputs)
        if (ask_lower(in.symbol) == name.text) return &in;
    return nullptr;
}

// Given a value by "=" ("A = 8"); a heading ("components: 1-2, 3-4") names no value.
bool names_a_result(const Procedure& p, const QuestionToken& name, bool equals) {
    return equals && std::none_of(p.inputs.begin(), p.inputs.end(), [&](const InputDecl& in) { return in.symbol == name.raw; }) &&
           std::any_of(p.outputs.begin(), p.outputs.end(), [&](const OutputDecl& out) { return out.symbol == name.raw; });
}

// The value a number token gives the input, with the tokens it consumes beyond
// the three of the assignment (its unit or its "%").
// `refused` is set for a number this reader does not read exactly.
std::optional<InputValue> number_value(InputReaderState& s, const InputDecl& in, size_t v, size_t& extra_to,
                                       bool& refused) {
    const QuestionTokens& t = s.tokens;
    // "a = 6²", "b = 2^4", "n = - 5", "n = 5!": in the input's own slot, a
    // value with its marks is the one number it writes, never its bare digits.
    if (const std::optional<WrittenValue> written = marked_value(t, v)) {
        extra_to = written->last - 1;
        refused = true;
        if (!written->value) {
            s.doubt("the number '" + ask_written_text(t, written->first, written->last) + "' is not read");
            return std::nullopt;
        }
        QuestionToken number = t[written->digits];
        number.raw = *written->value;
        number.value = ask_read_decimal(number.raw).value_or(number.value);
        std::optional<InputValue> value = ask_number_value(s, number, in.type == "integer");
        refused = !value;
        return value;
    }
    std::optional<UnitAfter> unit = ask_unit_of_number(t, v);
    if (const Dimension* dim = ask_physical_dimension(s.pack, in.kind)) {
        if (!unit || !ask_same_dimension(unit->unit.dim, *dim)) {
            s.doubt(in.symbol + " needs a unit of its kind");
            return std::nullopt;
        }
        extra_to = v + unit->span;
        return InputValue::text(t[v].raw + " " + unit->unit_text);
    }
    if (unit && !ask_is_dimensionless(unit->unit.dim)) {
        s.doubt(in.symbol + " is a pure number, but a unit is written after it");
        return std::nullopt;
    }
    if (v + 1 < t.size() && t[v + 1].raw == "%") {
        extra_to = v + 1;
        return InputValue::floating(t[v].value / 100);
    }
    // A whole number written as one is an integer for an integer input ("n = 12"
    // is 12, not 12.0); another number stays a double unless the double would
    // misstate it: digits it cannot hold, or a fraction it rounds away
    // (96.99999999999999999 is no whole number, though its double is 97).
    int64_t whole = 0;
    bool misstated = !ask_double_is_exact(t[v].raw, t[v].value) ||
                     (std::trunc(t[v].value) == t[v].value && num_exact_whole(t[v].raw, whole) == ExactWhole::NotWhole);
    const bool literal = ask_integer_literal(t[v].raw).has_value();
    // A fraction given to an integer input ("e = 17.5") is no value of it: refused, as "phi(36.5)" is.
    const bool fraction = std::trunc(t[v].value) != t[v].value;
    std::optional<InputValue> value = ask_number_value(s, t[v], in.type == "integer" && (literal || misstated || fraction));
    refused = !value;
    return value;
}

// "formula: p -> q." : the words from v to the end of the sentence are a formula, which the
// reading of typed texts reads whole; it is no expression left unread.
bool formula_to_sentence_end(const QuestionTokens& t, size_t v) {
    size_t end = v;
    while (end < t.size() && !(t[end].kind == TokenKind::PunctToken &&
                               (t[end].raw == "." || t[end].raw == "?" || t[end].raw == "!" || t[end].raw == ";")))
        ++end;
    return end > v && ask_is_formula(TokenSpan(t.data() + v, end - v));
}

// "(e, n) = (7, 143)": a bracketed list of names given a tuple of as many values
// names one value per name, in order. Each value is placed on the input its name
// names where every name names a number input of the capability; otherwise the
// values are left unread, one by one, where a name is some capability's input.
void read_tuple_assignment(InputReaderState& s, size_t close) {
    const QuestionTokens& t = s.tokens;
    const size_t v = close + 2;
    const auto punct = [&](size_t k, std::string_view raw) { return t[k].kind == TokenKind::PunctToken && t[k].raw == raw; };
    if (v >= t.size() || !punct(close, ")") || t[close + 1].raw != "=" || t[v].kind != TokenKind::ListToken ||
        t[v].raw.size() < 2 || t[v].raw.front() != '(')
        return;
    std::vector<size_t> names;
    size_t open = close;
    for (size_t k = close; k >= 2 && open == close; k -= 2) {
        if (t[k - 1].kind != TokenKind::WordToken || names.size() >= 8) return;
        names.insert(names.begin(), k - 1);
        if (punct(k - 2, "(")) open = k - 2;
        else if (!punct(k - 2, ",")) return;
    }
    if (open == close || names.size() < 2) return;
    std::vector<std::string> entries;
    const std::string_view inner = std::string_view(t[v].raw).substr(1, t[v].raw.size() - 2);
    for (size_t start = 0;;) {
        const size_t comma = inner.find(',', start);
        std::string_view entry = inner.substr(start, comma == std::string_view::npos ? comma : comma - start);
        while (!entry.empty() && entry.front() == ' ') entry.remove_prefix(1);
        while (!entry.empty() && entry.back() == ' ') entry.remove_suffix(1);
        if (!ask_read_decimal(entry)) return;
        entries.emplace_back(entry);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (entries.size() != names.size()) return;
    std::vector<const InputDecl*> inputs;
    for (size_t k : names) {
        const InputDecl* in = named_input(s.procedure, t[k], true);
        if (!in || !ask_is_number_type(in->type) || s.filled(*in) || std::find(inputs.begin(), inputs.end(), in) != inputs.end()) {
            inputs.clear();
            break;
        }
        inputs.push_back(in);
    }
    if (inputs.empty()) {
        if (std::any_of(names.begin(), names.end(), [&](size_t k) { return s.index.input_names.count(t[k].text) > 0; })) {
            for (size_t k = open; k <= v; ++k) s.used[k] = true;
            s.reading.unread += entries.size();
        }
        return;
    }
    for (size_t i = 0; i < inputs.size(); ++i) {
        QuestionToken number = t[v];
        number.kind = TokenKind::NumberToken;
        number.raw = number.text = entries[i];
        number.value = *ask_read_decimal(entries[i]);
        std::optional<InputValue> value = ask_number_value(s, number, inputs[i]->type == "integer");
        if (!value) {
            ++s.reading.unread;
            continue;
        }
        s.store(inputs[i]->symbol, std::move(*value), std::vector<size_t>{names[i], v});
    }
    for (size_t k = open; k <= v; ++k) s.used[k] = true;
}

}  // namespace

void ask_read_assignments(InputReaderState& s) {
    const QuestionTokens& t = s.tokens;
    if (t.size() < 3) return;
    for (size_t i = 3; i + 2 < t.size(); ++i)
        if (t[i + 1].raw == "=" && t[i].raw == ")") read_tuple_assignment(s, i);
    // A capability that takes no formula reads none of a written formula's variables as its inputs.
    const bool takes_formula = std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [](const InputDecl& in) {
        return in.type == "text" && ask_lower(in.meaning).find("formula") != std::string::npos;
    });
    std::optional<WordSet> formula_variables;
    for (size_t i = 0; i + 3 <= t.size(); ++i) {
        if (!assignment_at(t, i)) continue;
        const size_t v = i + 2;
        // A name given a value by "=" that stands alone ("A = 8"), not the last term of an equation ("5^x = 8").
        const bool equals = t[i + 1].raw == "=" &&
                            (i == 0 || (t[i].space_before && t[i - 1].kind != TokenKind::NumberToken && t[i - 1].raw != "^" &&
                                        t[i - 1].raw != "*" && t[i - 1].raw != "+" && t[i - 1].raw != "-" && t[i - 1].raw != "/"));
        const InputDecl* in = named_input(s.procedure, t[i], equals);
        const auto formula_variable = [&] {
            if (!formula_variables) formula_variables = ask_formula_variables(t);
            return formula_variables->count(t[i].raw) > 0;
        };
        if (in && !takes_formula && formula_variable()) in = nullptr;
        // A word right after the input's own name is its value ("with key KEY: encrypt ..."), no
        // name the words after it are given to.
        if (in && in->type == "text" && i > 0 && t[i - 1].kind == TokenKind::WordToken &&
            named_input(s.procedure, t[i - 1], false) == in)
            continue;
        if (!in) {
            bool value_token = t[v].kind == TokenKind::NumberToken || t[v].kind == TokenKind::ListToken;
            // A truth value given to a formula's variable is the formula's, whatever input shares its name.
            if (value_token && (s.index.input_names.count(t[i].text) || names_a_result(s.procedure, t[i], equals)) &&
                !(takes_formula && formula_variable())) {
                s.used[v] = true;
                ++s.reading.unread;
            }
            continue;
        }
        std::optional<InputValue> value;
        size_t extra_to = v;
        bool refused = false;  // consumed, not placed
        switch (t[v].kind) {
            case TokenKind::WordToken:
                if (in->type != "text" && in->type != "choice") break;
                if (ends_word_value(t, v, *in)) value = InputValue::text(t[v].raw);
                else if (!formula_to_sentence_end(t, v))
                    s.doubt(in->symbol + " is written as an expression this reader does not read");
                break;
            case TokenKind::NumberToken:
                if (ask_is_number_type(in->type)) value = number_value(s, *in, v, extra_to, refused);
                break;
            case TokenKind::ListToken:
                if (ask_is_number_type(in->type)) break;
                if (std::optional<JsonValue> list = ask_read_list_literal(t[v].raw)) value = InputValue::json(std::move(*list));
                break;
            case TokenKind::PunctToken:
                if (ask_is_number_type(in->type) && marked_value(t, v)) value = number_value(s, *in, v, extra_to, refused);
                break;
        }
        if (refused) {
            for (size_t k = i; k <= extra_to && k < t.size(); ++k) s.used[k] = true;
            ++s.reading.unread;
            continue;
        }
        if (!value) continue;
        if (s.filled(*in)) s.doubt(in->symbol + " is given twice");
        // A word read as a text's value is what the question gives, no word it asks about.
        if (t[v].kind == TokenKind::WordToken) s.text_words.insert(ask_fold_word(t[v].text));
        s.store(in->symbol, std::move(*value), v, extra_to);
        for (size_t k = i; k <= extra_to && k < t.size(); ++k) s.used[k] = true;
    }
}

}  // namespace wy
