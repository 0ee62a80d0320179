// Written assignments in questions: "n = 12", "mode: fast", "v = [1, 2, 3]".
// A name that belongs to another capability's input consumes its value without
// placing it, so that no later step places it on a wrong input.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "ask/inputs/input_reader.hpp"
#include "ask/parts/context_part.hpp"
#include "ask/values/typed_text.hpp"
#include "ask/values/literals.hpp"
#include "ask/values/written_values.hpp"

namespace wy {

namespace {

// The tokens of the sign that gives the name at i its value, none where no
// sign stands there: "=" and ":", and the other ways an assignment is typed,
// "n := 10", "n ≔ 10", "n ← 10", "n <- 10" ("n < -10" is a bound, its minus
// set apart from "<"), and "n is 10", "n equals 10", "n equal to 10", "let n
// be 10" where the name is an input's symbol letter and a number follows.
size_t assignment_sign(const QuestionTokens& t, size_t i) {
    if (i + 1 >= t.size() || t[i].kind != TokenKind::WordToken) return 0;
    const std::string& sign = t[i + 1].raw;  // read at every token: one character compared, no text
    const auto glued = [&](size_t k) { return k < t.size() && !t[k].space_before; };
    const auto number_at = [&](size_t k) { return k < t.size() && t[k].kind == TokenKind::NumberToken; };
    if (sign.size() == 1) {
        if (sign[0] == '=') return 1;
        if (sign[0] == ':') return glued(i + 2) && t[i + 2].raw == "=" ? 2 : 1;
        if (sign[0] == '<' && glued(i + 2) && t[i + 2].raw == "-" && number_at(i + 3) && t[i + 3].space_before) return 2;
        return 0;
    }
    if (sign == "\u2254" || sign == "\u2190" || sign == "<-") return 1;  // ≔ ← <-
    if (t[i + 1].kind != TokenKind::WordToken) return 0;
    const std::string& word = t[i + 1].text;
    const bool single = (word == "is" || word == "equals" || word == "be") && number_at(i + 2);
    const bool two = !single && word == "equal" && i + 2 < t.size() && t[i + 2].text == "to" && number_at(i + 3);
    if ((!single && !two) || ask_char_count(t[i].raw) != 1) return 0;  // the name, a symbol letter, counted last
    return single ? 1 : 2;
}

bool assignment_at(const QuestionTokens& t, size_t i) { return assignment_sign(t, i) > 0; }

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

// "nPr with n = 9, r = 4", "C(n, r); n = 8; r = 3": the letters of a notation
// the question writes name the capability's inputs in their order, so a letter
// that is no input's symbol names the input in its place. Only where the
// notation writes every input and each letter that is an input's symbol stands
// in that input's own place ("C(k, n)" says no order).
// Looked for only where the question writes a notation (InputQuestion::notation_at), found once for every capability.
const InputDecl* notation_input(const Procedure& p, const InputQuestion& q, const QuestionToken& name) {
    for (size_t i : q.notation_at()) {
        const std::vector<std::string> letters = ask_notation_letters(q.tokens(), i);
        if (letters.size() < 2 || !ask_notation_in_place(p, letters)) continue;
        for (size_t j = 0; j < letters.size(); ++j)
            if (letters[j] == name.raw && p.inputs[j].kind == "number") return &p.inputs[j];
    }
    return nullptr;
}

// The input a written name gives a value, the case aside ("N = 12" of n);
// none where the name as written is another quantity of the capability's,
// one of its results ("A = 8": Alice's public value, not her exponent a).
const InputDecl* named_input(const Procedure& p, const InputQuestion& q, const QuestionToken& name, bool equals) {
    for (const InputDecl& in : p.inputs)
        if (in.symbol == name.raw) return &in;
    for (const OutputDecl& out : p.outputs)
        if (equals && out.symbol == name.raw) return nullptr;
    for (const InputDecl& in : p.inputs)
        if (ask_lower(in.symbol) == name.text) return &in;
    return notation_input(p, q, name);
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

// The names listed before one "=": each run of names, in brackets or joined by commas, that an "="
// follows, in order. Two names at least, or one in brackets given one number in brackets.
std::vector<ListedNames> listed_names(const QuestionTokens& t) {
    std::vector<ListedNames> out;
    std::vector<size_t> names;  // kept across tokens: most words start no list
    for (size_t i = 0; i + 4 < t.size(); ++i) {
        const bool bracket = t[i].raw == "(";
        // "C(n, k) = ..." is a call's arguments; "a, n, k = ..." a list going on before.
        if (bracket && i > 0 && !t[i].space_before && t[i - 1].kind == TokenKind::WordToken) continue;
        if (!bracket && (t[i].kind != TokenKind::WordToken || (i > 0 && t[i - 1].raw == ","))) continue;
        size_t k = bracket ? i + 1 : i;
        names.clear();
        while (k < t.size() && t[k].kind == TokenKind::WordToken) {
            names.push_back(k++);
            if (k + 1 < t.size() && t[k].raw == "," && t[k + 1].kind == TokenKind::WordToken) ++k;
            else break;
        }
        // One name in brackets takes one number in brackets ("(n) = (36)"); unbracketed, one name
        // and "=" is the plain assignment's.
        if (names.size() < (bracket ? 1u : 2u) || k >= t.size() || (bracket && t[k++].raw != ")")) continue;
        const bool one_in_brackets = names.size() == 1 && k + 3 < t.size() && t[k].raw == "=" && t[k + 1].raw == "(" &&
                                     t[k + 2].kind == TokenKind::NumberToken && t[k + 3].raw == ")";
        if (names.size() == 1 && !one_in_brackets) continue;
        if (k >= t.size() || t[k].raw != "=") continue;
        out.push_back({i, names, k + 1, bracket, one_in_brackets});
    }
    return out;
}

// "(n, k) = (10, 3)", "n, k = 10, 3": names listed before one "=" and as many
// numbers after it give each name the number in its place. Every name must be
// a number input's, each another, or none is read here.
void read_listed_assignments(InputReaderState& s) {
    const QuestionTokens& t = s.tokens;
    // Where the lists are is the question's alone, found once for every capability.
    const std::vector<ListedNames>& listed = s.question->listed_names(listed_names);
    size_t read_to = 0;  // the tokens before it are read
    for (const ListedNames& list : listed) {
        if (list.first < read_to) continue;
        const size_t i = list.first;
        const size_t k = list.value;
        const bool bracket = list.bracket, one_in_brackets = list.one_in_brackets;
        const std::vector<size_t>& names = list.names;
        std::vector<const InputDecl*> inputs;
        for (size_t n : names) {
            const InputDecl* in = named_input(s.procedure, *s.question, t[n], true);
            if (!in || !ask_is_number_type(in->type) || in->type == "vector" ||
                std::find(inputs.begin(), inputs.end(), in) != inputs.end())
                break;
            inputs.push_back(in);
        }
        if (inputs.size() != names.size()) {
            // "(x, y) = (7, 143)" where a name is some capability's input: the values are
            // stated but have no place here, each counted as a value not read.
            const bool someones = std::any_of(names.begin(), names.end(), [&](size_t n) { return s.index.input_names.count(t[n].text) > 0; });
            if (bracket && someones && k < t.size() && t[k].kind == TokenKind::ListToken) {
                const std::optional<JsonValue> list = ask_read_list_literal(t[k].raw);
                if (list && list->is_array() && list->items().size() == names.size() &&
                    std::all_of(list->items().begin(), list->items().end(), [](const JsonValue& v) { return v.is_number(); })) {
                    for (size_t j = i; j <= k; ++j) s.used[j] = true;
                    s.reading.unread += names.size();
                    read_to = k + 1;
                }
            }
            continue;
        }
        // The numbers: a bracketed tuple of as many, or as many numbers joined by commas and no more.
        std::vector<QuestionToken> numbers;
        std::vector<size_t> at;
        size_t end = k;
        if (one_in_brackets) {
            numbers.push_back(t[k + 1]);
            at.push_back(k + 1);
        } else if (bracket && k < t.size() && t[k].kind == TokenKind::ListToken) {
            const std::optional<JsonValue> list = ask_read_list_literal(t[k].raw);
            if (!list || !list->is_array()) continue;
            for (const JsonValue& v : list->items()) {
                if (!v.is_number()) break;
                QuestionToken number = t[k];
                number.kind = TokenKind::NumberToken;
                number.raw = v.number_text();
                number.value = ask_read_decimal(number.raw).value_or(0);
                numbers.push_back(std::move(number));
                at.push_back(k);
            }
            if (numbers.size() != list->items().size()) continue;
        } else if (!bracket) {
            for (; end < t.size() && t[end].kind == TokenKind::NumberToken && numbers.size() < names.size(); end += 2) {
                numbers.push_back(t[end]);
                at.push_back(end);
                if (end + 1 >= t.size() || t[end + 1].raw != ",") break;
            }
            const size_t after = at.empty() ? end : at.back() + 1;
            if (after + 1 < t.size() && t[after].raw == "," && t[after + 1].kind == TokenKind::NumberToken) continue;
            if (after < t.size() && t[after].kind == TokenKind::PunctToken && t[after].raw != "," && t[after].raw != "." &&
                t[after].raw != "?" && t[after].raw != "!" && t[after].raw != ";" && t[after].raw != ")")
                continue;
        }
        if (numbers.size() != names.size()) continue;
        std::vector<std::optional<InputValue>> values;
        for (size_t j = 0; j < numbers.size(); ++j) values.push_back(ask_number_value(s, numbers[j], inputs[j]->type == "integer"));
        if (std::any_of(values.begin(), values.end(), [](const std::optional<InputValue>& v) { return !v; })) continue;
        for (size_t j = 0; j < numbers.size(); ++j) {
            if (s.filled(*inputs[j])) s.doubt(inputs[j]->symbol + " is given twice");
            s.store(inputs[j]->symbol, std::move(*values[j]), at[j], at[j]);
        }
        const size_t last = one_in_brackets ? at.back() + 1 : at.back();  // its closing bracket too
        for (size_t j = i; j <= last; ++j) s.used[j] = true;
        read_to = last + 1;
    }
}

// A sign written between two names of an expression ("a^b", "b mod m").
bool expression_sign(const QuestionToken& t) {
    if (t.kind == TokenKind::WordToken) return t.text == "mod";
    const std::string_view r = t.raw;
    return r == "^" || r == "*" || r == "/" || r == "+" || r == "-" || r == "%" || r == "\u00D7" || r == "\u2261";
}

// A letter that names one of the capability's inputs.
bool expression_name(const Procedure& p, const QuestionToken& t) {
    return t.kind == TokenKind::WordToken && ask_char_count(t.raw) == 1 &&
           std::any_of(p.inputs.begin(), p.inputs.end(), [&](const InputDecl& in) { return in.symbol == t.text; });
}

}  // namespace

std::vector<size_t> ask_letter_steps(const QuestionTokens& t) {
    const auto letter = [](const QuestionToken& w) { return w.kind == TokenKind::WordToken && ask_char_count(w.raw) == 1; };
    std::vector<size_t> out;
    for (size_t k = 0; k + 2 < t.size(); ++k)
        if (letter(t[k]) && expression_sign(t[k + 1]) && letter(t[k + 2])) out.push_back(k);
    return out;
}

std::optional<std::pair<size_t, size_t>> ask_foreign_expression(const Procedure& p, const QuestionTokens& t) {
    return ask_foreign_expression(p, t, ask_letter_steps(t));
}

std::optional<std::pair<size_t, size_t>> ask_foreign_expression(const Procedure& p, const QuestionTokens& t,
                                                                const std::vector<size_t>& steps) {
    std::optional<QuestionTokens> own;
    for (size_t k : steps) {
        if (!expression_name(p, t[k]) || !expression_name(p, t[k + 2])) continue;
        if (!own) {
            own.emplace();
            for (QuestionToken& w : ask_tokenize(p.name))
                if (w.raw != "(" && w.raw != ")") own->push_back(std::move(w));
            // A name that writes no formula in its inputs ("Coefficient in a binomial expansion") says nothing of one.
            bool formula = false;
            for (size_t j = 0; j + 2 < own->size() && !formula; ++j)
                formula = expression_name(p, (*own)[j]) && expression_sign((*own)[j + 1]) && expression_name(p, (*own)[j + 2]);
            if (!formula) return std::nullopt;
        }
        bool written = false;
        for (size_t j = 0; j + 2 < own->size() && !written; ++j)
            written = (*own)[j].text == t[k].text && (*own)[j + 1].text == t[k + 1].text && (*own)[j + 2].text == t[k + 2].text;
        if (written) continue;
        // The whole expression: names and signs on both sides of this step.
        size_t first = k, last = k + 3;
        while (first >= 2 && expression_sign(t[first - 1]) && expression_name(p, t[first - 2])) first -= 2;
        while (last + 1 < t.size() && expression_sign(t[last]) && expression_name(p, t[last + 1])) last += 2;
        return std::make_pair(first, last);
    }
    return std::nullopt;
}


void ask_read_assignments(InputReaderState& s) {
    const QuestionTokens& t = s.tokens;
    if (t.size() < 3) return;
    read_listed_assignments(s);
    // A capability that takes no formula reads none of a written formula's variables as its inputs.
    const bool takes_formula = s.words->takes_a_formula_any_case;
    // Where a sign gives a name a value: the question's alone, found once for every capability.
    const std::vector<std::pair<size_t, size_t>>& signs = s.question->assignment_signs(assignment_sign);
    std::optional<std::pair<size_t, size_t>> foreign = ask_foreign_expression(s.procedure, t, s.question->letter_steps());
    // Said only where a name of it is given a value the form would otherwise hold.
    if (foreign) {
        bool given = false;
        for (const std::pair<size_t, size_t>& at : signs) {
            const size_t i = at.first;
            if (given || i + 2 >= t.size()) break;
            if (i < foreign->first || i >= foreign->second)
                for (size_t k = foreign->first; k < foreign->second && !given; k += 2) given = t[k].text == t[i].text;
        }
        if (!given) foreign.reset();
    }
    if (foreign)
        s.doubt("'" + ask_written_text(t, foreign->first, foreign->second) + "' is not this capability's formula");
    for (const std::pair<size_t, size_t>& at : signs) {
        const size_t i = at.first, sign = at.second;  // named apart: lambdas below take i
        if (i + 3 > t.size()) break;
        if (s.used[i + 1]) continue;  // a sign a listed assignment read
        const size_t v = i + 1 + sign;
        if (v >= t.size()) continue;
        // A name given a value by "=" that stands alone ("A = 8"), not the last term of an equation ("5^x = 8").
        const bool equals = !(sign == 1 && t[i + 1].raw == ":") &&
                            (i == 0 || (t[i].space_before && t[i - 1].kind != TokenKind::NumberToken && t[i - 1].raw != "^" &&
                                        t[i - 1].raw != "*" && t[i - 1].raw != "+" && t[i - 1].raw != "-" && t[i - 1].raw != "/"));
        const InputDecl* in = named_input(s.procedure, *s.question, t[i], equals);
        const auto formula_variable = [&] {
            return s.question->formula_variables().count(t[i].raw) > 0;
        };
        if (in && !takes_formula && formula_variable()) in = nullptr;
        if (in && foreign)
            for (size_t k = foreign->first; k < foreign->second && in; k += 2)
                if (t[k].text == t[i].text) in = nullptr;
        // A word right after the input's own name is its value ("with key KEY: encrypt ..."), no
        // name the words after it are given to.
        if (in && in->type == "text" && i > 0 && t[i - 1].kind == TokenKind::WordToken &&
            named_input(s.procedure, *s.question, t[i - 1], false) == in)
            continue;
        if (!in) {
            bool value_token = t[v].kind == TokenKind::NumberToken || t[v].kind == TokenKind::ListToken;
            // A list given to a name that every capability's input of that name takes as a number
            // ("E = {1-2, 2-3}" beside RSA's exponent e) is no value of that input.
            if (t[v].kind == TokenKind::ListToken) {
                bool number_only = false, list_taker = false;
                for (const Procedure& p : s.pack.procedures)
                    for (const InputDecl& d : p.inputs)
                        if (ask_lower(d.symbol) == t[i].text) (ask_is_number_type(d.type) ? number_only : list_taker) = true;
                if (number_only && !list_taker) value_token = false;
            }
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
