// The values an asking reply's form is filled with.
#include "ask/reply/prefill_values.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <string_view>
#include <cmath>

#include "ask/asked_phrase.hpp"
#include "ask/words/bound_words.hpp"
#include "ask/forms.hpp"
#include "ask/inputs/input_reader.hpp"
#include "ask/values/written_numbers.hpp"
#include "ask/reader_routines.hpp"
#include "text/echo.hpp"
#include "ask/word_sets.hpp"

namespace wy {

namespace {

// Words that turn a value to its other side: "3 places backwards" shifts by
// -3, "5 steps to the left" moves by -5.
constexpr std::array<std::string_view, 14> kTurning = {"backwards", "backward", "back",    "reverse",  "reversed",
                                                      "left",      "negative", "minus",   "opposite", "inverse",
                                                      "anticlockwise", "counterclockwise", "downwards", "down"};

bool value_token(const QuestionToken& t) { return t.kind == TokenKind::NumberToken || t.kind == TokenKind::ListToken; }

bool joining(const QuestionToken& t) {
    return (t.kind == TokenKind::PunctToken && t.raw == ",") || (t.kind == TokenKind::WordToken && t.text == "and");
}

// The question's text in small letters without blanks, as a text input is looked for in it.
std::string squeezed(const QuestionTokens& t) {
    std::string out;
    for (const QuestionToken& tok : t) out += ask_lower(tok.raw);
    std::erase(out, ' ');
    return out;
}

const InputDecl* declared(const Procedure& p, const std::string& name) {
    for (const InputDecl& in : p.inputs)
        if (in.symbol == name) return &in;
    return nullptr;
}

struct Number {
    bool number = false;
    double value = 0;
};

// Whether a list or a tuple as typed holds the number among its entries ("(10, 3)" holds 3).
bool listed_in(const QuestionToken& t, double value) {
    if (t.kind != TokenKind::ListToken) return false;
    const std::string& raw = t.raw;
    for (size_t i = 0; i < raw.size();) {
        if (!std::isdigit(static_cast<unsigned char>(raw[i]))) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < raw.size() && (std::isdigit(static_cast<unsigned char>(raw[j])) || raw[j] == '.')) ++j;
        const bool negative = i > 0 && raw[i - 1] == '-';
        if ((negative ? -1 : 1) * std::strtod(raw.substr(i, j - i).c_str(), nullptr) == value) return true;
        i = j;
    }
    return false;
}

Number number_of(const InputValue& v) {
    if (const auto* i = std::get_if<InputValue::Int>(&v.v)) return {true, static_cast<double>(i->value)};
    if (const auto* f = std::get_if<InputValue::Float>(&v.v)) return {true, f->value};
    return {};
}

}  // namespace

void ask_keep_stated_inputs(const Procedure& procedure, const QuestionTokens& t, Reading& reading) {
    if (reading.complete()) return;
    const auto flagged = [&](size_t k) {
        return k < t.size() && std::binary_search(reading.unaccounted.begin(), reading.unaccounted.end(), k);
    };
    const bool tracked = reading.read.size() == t.size();
    // A list the question goes on past with values it does not read
    // ("1-2, 2-3, 3-4, 4 - 5") is not the list it writes.
    bool list_cut = false;
    for (size_t i = 0; tracked && i + 2 < t.size(); ++i)
        if (t[i].kind == TokenKind::ListToken && reading.read[i] && joining(t[i + 1]) && value_token(t[i + 2]) && !reading.read[i + 2])
            list_cut = true;
    const std::string text = squeezed(t);
    // Words the reading did not read that speak of an input: a word of its
    // meaning, or, of an input that is a bound, a bound written on a count
    // ("at least one").
    const auto left_over_bears_on = [&](const InputDecl& in) {
        const WordSet words = ask_input_words(in.symbol, in.meaning);
        const bool bound = ask_input_bound(procedure, in).has_value();
        for (size_t k = 0; k < t.size(); ++k) {
            if (!(tracked ? !reading.read[k] : flagged(k)) || t[k].kind != TokenKind::WordToken) continue;
            if (words.count(ask_fold_word(ask_without_apostrophes(t[k].text)))) return true;
            if (!bound || !(ask_reads_number_word(t[k]) || t[k].text == "one")) continue;
            QuestionTokens counted = t;
            counted[k].kind = TokenKind::NumberToken;
            if (ask_written_bound(counted, k)) return true;
        }
        return false;
    };
    std::vector<std::string> qualified;  // "'3 places backwards' is not read as shift"
    std::erase_if(reading.inputs, [&](const NamedInput& in) {
        const InputDecl* decl = declared(procedure, in.name);
        if (const Number n = number_of(in.value); n.number) {
            // Read from a bound written on another number ("below 13"): stated so.
            if (std::any_of(reading.bounds.begin(), reading.bounds.end(), [&](const Reading::WrittenBound& b) { return b.input == in.name; }))
                return false;
            std::vector<size_t> at;
            for (size_t k = 0; k < t.size(); ++k)
                if (t[k].kind == TokenKind::NumberToken && t[k].value == n.value) at.push_back(k);
            // A value only a documented wording implies ("lower = 0" of "identical candies") is not stated
            // where the words the reading left over bear on it ("if each child gets at least one").
            if (at.empty())
                return std::none_of(t.begin(), t.end(), [&](const QuestionToken& tok) { return listed_in(tok, n.value); }) &&
                       decl && left_over_bears_on(*decl);
            // A number the unread words beside it turn to its other side ("3 places backwards").
            const auto stretch = [&](size_t k) {
                size_t first = k, last = k + 1;
                while (first > 0 && flagged(first - 1)) --first;
                while (last < t.size() && flagged(last)) ++last;
                return std::make_pair(first, last);
            };
            const auto turned = [&](size_t k) {
                const auto [first, last] = stretch(k);
                for (size_t i = first; i < last; ++i)
                    if (i != k && t[i].kind == TokenKind::WordToken && ask_in_list(kTurning, t[i].text)) return true;
                return false;
            };
            if (!tracked || reading.unaccounted.empty() || !std::all_of(at.begin(), at.end(), turned)) return false;
            const auto [first, last] = stretch(at.front());
            std::string written;
            for (size_t k = first; k < last; ++k) written += (k > first && t[k].space_before ? " " : "") + t[k].raw;
            qualified.push_back("'" + text_echo(written) + "' is not read as " + in.name);
            if (decl && decl->required) reading.needs.push_back(in.name);
            return true;
        }
        if (const auto* s = std::get_if<InputValue::Text>(&in.value.v)) {
            std::string wanted = ask_lower(s->text);
            std::erase(wanted, ' ');
            return !wanted.empty() && text.find(wanted) == std::string::npos;
        }
        // A list or a graph the question goes on past: named in what the reply needs.
        if (!list_cut || !decl || (decl->type != "edges" && decl->type != "vector")) return false;
        if (decl->required) reading.needs.push_back(in.name);
        return true;
    });
    for (std::string& q : qualified) reading.doubt.insert(reading.doubt.begin(), std::move(q));
}

}  // namespace wy
