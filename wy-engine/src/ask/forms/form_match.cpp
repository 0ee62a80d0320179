// Laying a question's core words over a documented form: the words must agree
// one for one except at the slots, whose words give the inputs. Also the core
// range of a question and the JSON conversion and equality of input values.
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "ask/forms.hpp"
#include "ask/roles/question_roles.hpp"
#include "ask/step_budget.hpp"
#include "ask/words/harmless_words.hpp"
#include "ask/values/literals.hpp"
#include "ask/values/written_power.hpp"
#include "ask/words/contradiction_words.hpp"
#include "ask/values/written_values.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

struct Filler {
    std::array<std::string_view, 2> words;
    size_t count;
};
constexpr Filler kFillerPhrases[] = {
    {{"please"}, 1},    {{"can", "you"}, 2}, {{"could", "you"}, 2}, {{"what", "is"}, 2},  {{"what", "are"}, 2},
    {{"what's"}, 1},    {{"whats"}, 1},      {{"find"}, 1},         {{"compute"}, 1},     {{"calculate"}, 1},
    {{"determine"}, 1}, {{"evaluate"}, 1},   {{"give"}, 1},         {{"get"}, 1},         {{"obtain"}, 1},
    {{"tell", "me"}, 2}, {{"work", "out"}, 2}, {{"me"}, 1},         {{"the"}, 1},
    {{"kindly"}, 1},    {{"would", "you"}, 2}, {{"will", "you"}, 2}, {{"figure", "out"}, 2},
    {{"i", "need"}, 2}, {{"we", "need"}, 2}, {{"i", "want"}, 2},  {{"we", "want"}, 2},
};

constexpr double kLargestSlotInteger = 9e15;

bool filler_applies(const Filler& f, const QuestionTokens& tokens, size_t at, size_t count) {
    if (f.count >= count - at) return false;  // at least one token must remain
    for (size_t k = 0; k < f.count; ++k) {
        const QuestionToken& t = tokens[at + k];
        if (t.kind != TokenKind::WordToken || t.text != f.words[k]) return false;
    }
    return true;
}

bool plain_ascii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Equal, or equal without combining marks; texts of plain ASCII hold none,
// so they are not copied to find out.
bool same_without_marks(std::string_view a, std::string_view b) {
    if (a == b) return true;
    if (plain_ascii(a) && plain_ascii(b)) return false;
    return ask_without_marks(a) == ask_without_marks(b);
}

// Short, or with a capital after its first letter: the shape of "x", "C",
// "GCD" and "pH".
bool symbol_shaped(std::string_view raw) {
    if (plain_ascii(raw))
        return raw.size() < 3 || std::any_of(raw.begin() + 1, raw.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    if (ask_char_count(raw) < 3) return true;
    size_t pos = 0;
    utf8_decode_at(raw, pos);
    while (pos < raw.size())
        if (ask_is_upper(utf8_decode_at(raw, pos))) return true;
    return false;
}

// A word comparison at a position without slot. In a question typed in
// capitals the case of a word says nothing, so symbol words compare lower-cased.
bool words_agree(const QuestionToken& f, const QuestionToken& q, bool verbatim, bool capitals) {
    if (capitals && !verbatim && f.kind == TokenKind::WordToken && q.kind == TokenKind::WordToken) return f.text == q.text;
    if (verbatim) return f.raw == q.raw;
    // Mostly the two are one word twice, or two words apart in both their
    // texts: then whether either is a symbol word changes nothing, and the
    // test is left out. (Lists compare without their blanks, below.)
    if (f.kind != TokenKind::ListToken || q.kind != TokenKind::ListToken) {
        const bool same_text = f.kind == q.kind && f.text == q.text;
        if (same_text && f.raw == q.raw) return true;
        if (!same_text && f.raw != q.raw && plain_ascii(f.raw) && plain_ascii(q.raw)) return false;
    }
    // An ordinal's suffix, whichever letters it is typed in ("3rd" where the documented question writes "5th").
    if (f.kind == TokenKind::WordToken && q.kind == TokenKind::WordToken && f.text == "th" && q.text == "th") return true;
    if (ask_is_symbol_word(f) || ask_is_symbol_word(q)) return same_without_marks(f.raw, q.raw);
    if (f.kind == q.kind && f.text == q.text) return true;
    // A number by its digits, however it is written ("1000" and "1,000").
    if (f.kind == TokenKind::NumberToken && q.kind == TokenKind::NumberToken) return f.raw == q.raw;
    return f.kind == TokenKind::ListToken && q.kind == TokenKind::ListToken &&
           ask_strip_white_space(f.text) == ask_strip_white_space(q.text);
}

// The position holds ListElement slots: the other elements must stay as documented.
bool list_elements_agree(const QuestionToken& f, const QuestionToken& q, const std::vector<const SlotHow*>& slots) {
    std::optional<JsonValue> fl = ask_read_list_literal(f.raw), ql = ask_read_list_literal(q.raw);
    if (!fl || !ql || fl->items().size() != ql->items().size()) return false;
    for (size_t i = 0; i < ql->items().size(); ++i) {
        if (!ql->items()[i].is_number()) return false;
        bool slot = false;
        for (const SlotHow* s : slots) slot = slot || (s->kind == SlotHow::Kind::ListElement && s->index == i);
        if (!slot && !ask_values_close(fl->items()[i], ql->items()[i])) return false;
    }
    return true;
}

std::optional<InputValue> integer_input(std::string_view text) {
    int64_t v = 0;
    if (num_exact_whole(text, v) != ExactWhole::Fits || std::fabs(static_cast<double>(v)) > kLargestSlotInteger)
        return std::nullopt;
    return InputValue::integer(v);
}

// A double read from `raw` that the input takes only when the double is exact.
std::optional<InputValue> float_input(std::string_view raw, double x) {
    if (!std::isfinite(x) || !ask_double_is_exact(raw, x)) return std::nullopt;
    return InputValue::floating(x);
}

// "1e3", "2.5E-4": a number token whose text writes its value with an exponent (read as digits
// of a base above ten, its value is none).
bool written_with_exponent(const QuestionToken& q) {
    if (q.kind != TokenKind::NumberToken || !std::isfinite(q.value)) return false;
    const size_t e = q.raw.find_first_of("eE");
    return e != std::string::npos && e > 0 && std::isdigit(static_cast<unsigned char>(q.raw[e - 1])) &&
           q.raw.find_first_not_of("0123456789+-.eE") == std::string::npos;
}

std::optional<InputValue> read_slot(const SlotHow& how, const QuestionToken& f, const QuestionToken& q) {
    const double num = q.value;
    switch (how.kind) {
        case SlotHow::Kind::SameNumber:
            return how.integer ? integer_input(q.raw) : float_input(q.raw, num);
        case SlotHow::Kind::Percent:
            return float_input(q.raw, num / 100);
        case SlotHow::Kind::NumberUnitText: {
            // A text takes a number's digits, but a power as written: "7^3" are no
            // digits in base 8, whatever 7^3 is in base 10. A number written with an
            // exponent ("1e3") writes no digits of its own: whether it is 1000 or
            // the digits "1e3" of a base that has them is not the form's to say.
            if (written_with_exponent(q)) return std::nullopt;
            std::string text = ask_is_written_power(q) ? q.text : q.raw;
            if (how.negated) {
                size_t signs = std::min(text.find_first_not_of('+'), text.size());
                text = "-" + text.substr(signs);
            }
            for (size_t at; (at = text.find("--")) != std::string::npos;) text.erase(at, 2);
            if (!how.unit.empty()) text += " " + how.unit;
            return InputValue::text(std::move(text));
        }
        case SlotHow::Kind::UnitScaled: {
            PyResult<Unit> unit = units_parse(how.unit);
            if (!unit.ok()) return std::nullopt;
            return float_input(q.raw, num * unit.value().scale + unit.value().offset);
        }
        case SlotHow::Kind::ListElement: {
            std::optional<JsonValue> list = ask_read_list_literal(q.raw);
            if (!list || how.index >= list->items().size()) return std::nullopt;
            const JsonValue& e = list->items()[how.index];
            double x = ask_json_number_value(e);
            if (!e.is_number() || !std::isfinite(x)) return std::nullopt;
            return how.integer ? integer_input(e.number_text()) : float_input(e.number_text(), x);
        }
        case SlotHow::Kind::InList: {
            std::optional<InputValue> element = how.integer ? integer_input(q.raw) : float_input(q.raw, num);
            if (!element || !how.list.is_array() || how.index >= how.list.items().size()) return std::nullopt;
            JsonValue list = how.list;
            list.items()[how.index] = ask_input_value_to_json(*element);
            return InputValue::json(std::move(list));
        }
        case SlotHow::Kind::SameList:
        case SlotHow::Kind::ListAsText: {
            if (f.kind != TokenKind::ListToken) return std::nullopt;
            std::optional<JsonValue> ql = ask_read_list_literal(q.raw), fl = ask_read_list_literal(f.raw);
            if (!ql || !fl || ask_json_depth(*ql) != ask_json_depth(*fl)) return std::nullopt;
            if (how.kind == SlotHow::Kind::SameList) return InputValue::json(std::move(*ql));
            std::string_view s = trim_white_space(q.raw);
            std::string inner(s.size() >= 2 ? s.substr(1, s.size() - 2) : std::string_view());
            return InputValue::text(how.bracketed ? "[" + inner + "]" : inner);
        }
    }
    return std::nullopt;
}

// Where the question writes a value the form fixes: at the one number or list
// of the form's own that writes that value, the question's token laid over it
// ("5" of a documented "5 people arranged in a row", fixed as n and k). A
// value the form only implies (the 10 of "base 10" left unsaid) is written
// nowhere, and one it writes twice ("a 4 by 4 grid") is not told apart.
std::vector<std::pair<uint32_t, uint32_t>> fixed_written(const FormEntry& entry, TokenSpan tokens, const JsonValue& value) {
    std::vector<std::pair<uint32_t, uint32_t>> out;
    for (size_t i = 0; i < entry.tokens.size() && i < tokens.size(); ++i) {
        const QuestionToken& f = entry.tokens[i];
        const QuestionToken& q = tokens[i];
        if (q.end <= q.begin || f.kind != q.kind) continue;
        bool writes = false;
        if (f.kind == TokenKind::NumberToken && value.is_number()) writes = ask_json_number_value(value) == f.value;
        else if (f.kind == TokenKind::ListToken && value.is_array()) {
            if (const std::optional<JsonValue> list = ask_read_list_literal(f.raw)) writes = ask_json_equal(*list, value);
        } else if (f.kind == TokenKind::WordToken && value.is_string()) {
            writes = ask_lower(value.as_string()) == f.text;  // a choice the form's word names ("Encrypt")
        } else if (f.kind == TokenKind::WordToken && value.is_number()) {
            writes = ask_base_word(f.text) != 0 && ask_base_word(f.text) == ask_json_number_value(value);  // "binary": 2
        }
        if (writes) out.emplace_back(q.begin, q.end);
    }
    if (out.size() > 1) out.clear();
    return out;
}

}  // namespace

std::pair<size_t, size_t> ask_question_core(const QuestionTokens& tokens, size_t count) {
    count = std::min(count, tokens.size());
    // A greeting or "please" before the question and thanks after it say
    // nothing about it: "Hi! Is 97 prime? Thanks!" is "Is 97 prime".
    size_t start = ask_harmless_opening(tokens, 0, count);
    for (bool moved = true; moved;) {
        moved = false;
        for (const Filler& f : kFillerPhrases)
            if (filler_applies(f, tokens, start, count)) {
                start += f.count;
                moved = true;
                break;
            }
    }
    size_t end = count - ask_harmless_closing(tokens, start, count);
    // A choice of both answers closing a yes or no ("Is 91 prime, yes or no?", "Is F equivalent
    // to G, or not?") asks that yes or no: no slot's value runs on into it. The form of the question
    // is read only where such a choice closes it.
    // A terse question ("97 prime or not prime?") is a yes or no too.
    if (const size_t choice = ask_closing_answer_choice(tokens, start, end); choice > 0)
        if (const AskedForm form = ask_question_form(tokens).form; form == AskedForm::Being || form == AskedForm::Having ||
                                                                   form == AskedForm::YesNo ||
                                                                   ask_terse_predicate(tokens, start, end - choice))
            end -= choice;
    auto final_marks = [&] {
        while (end > start) {
            const QuestionToken& t = tokens[end - 1];
            // A combining mark typed on the final mark is that mark's.
            if (ask_is_marks_token(t) && !t.space_before && end - 1 > start &&
                (tokens[end - 2].raw == "." || tokens[end - 2].raw == "?" || tokens[end - 2].raw == "!")) {
                --end;
                continue;
            }
            if (t.kind != TokenKind::PunctToken || (t.raw != "." && t.raw != "?" && t.raw != "!")) break;
            // "F(7)!", "5!": a factorial is the value's own mark, no end of the question.
            if (ask_factorial_at(tokens, end - 1) || (end >= 2 && ask_factorial_at(tokens, end - 2) && t.raw == "!" &&
                                                      !tokens[end - 1].space_before))
                break;
            --end;
        }
    };
    final_marks();
    // A question typed inside quotes is the question: '"Is 97 prime?"'.
    auto quote = [&](size_t i) { return tokens[i].kind == TokenKind::PunctToken && (tokens[i].raw == "\"" || tokens[i].raw == "'"); };
    if (end > start + 2 && quote(start) && quote(end - 1) && tokens[start].raw == tokens[end - 1].raw) {
        ++start;
        --end;
        final_marks();
    }
    return {start, end};
}

bool ask_one_relation(std::string_view a, std::string_view b) {
    static constexpr std::pair<std::string_view, std::string_view> kOpposites[] = {
        {"to", "from"},    {"into", "from"}, {"after", "before"}, {"above", "below"}, {"over", "under"},
        {"up", "down"},    {"more", "less"}, {"greater", "less"}, {"largest", "smallest"}, {"most", "least"},
        {"next", "previous"},
    };
    for (const auto& [x, y] : kOpposites)
        if ((a == x || a == y) && (b == x || b == y)) return true;
    return false;
}

bool ask_is_symbol_word(const QuestionToken& token) {
    // The shape is told from the bytes, so most words are decided without a look-up.
    return token.kind == TokenKind::WordToken && symbol_shaped(token.raw) && !ask_is_stop_word(token.text);
}

std::string ask_strip_white_space(std::string_view text) {
    std::string out;
    for (size_t pos = 0; pos < text.size();) {
        size_t at = pos;
        char32_t c = utf8_decode_at(text, pos);
        if (!is_unicode_white_space(c)) out.append(text.substr(at, pos - at));
    }
    return out;
}

// A symbol the form gives a value ("a = 6") is the symbol as written: "A = 8"
// names another quantity (Alice's public value, not her secret exponent),
// unless the question is typed in capitals, where case says nothing.
bool named_symbol_case_differs(const FormEntry& entry, size_t i, const QuestionToken& q, bool capitals) {
    const QuestionToken& f = entry.tokens[i];
    return !capitals && f.kind == TokenKind::WordToken && q.kind == TokenKind::WordToken && i + 1 < entry.tokens.size() &&
           f.text == q.text && f.raw != q.raw && std::string_view(entry.tokens[i + 1].raw) == "=";
}

namespace {

// The words that open a typed assignment of truth values: "when p = 1, q = 0",
// "for p = 1, q = 0", "with ...", "where ...", "if ...", "given ...". Before
// such an assignment each says the same, whichever one the form writes.
bool opens_assignment(const QuestionToken& t) {
    if (t.kind != TokenKind::WordToken) return false;
    static constexpr std::string_view kOpeners[] = {"when", "for", "with", "where", "if", "given", "whenever"};
    return std::find(std::begin(kOpeners), std::end(kOpeners), t.text) != std::end(kOpeners);
}

bool before_assignment(const FormEntry& entry, size_t i) {
    return std::any_of(entry.texts.begin(), entry.texts.end(), [&](const FormText& t) {
        return t.shape == FormText::Shape::Assignment && t.first == i + 1;
    });
}

}  // namespace

bool ask_form_word_agrees(const FormEntry& entry, size_t i, const QuestionToken& q, bool capitals) {
    const bool any_case = i < entry.any_case.size() && entry.any_case[i];
    if (named_symbol_case_differs(entry, i, q, capitals || any_case)) return false;
    if (words_agree(entry.tokens[i], q, i < entry.verbatim.size() && entry.verbatim[i], capitals || any_case))
        return true;
    return before_assignment(entry, i) && opens_assignment(entry.tokens[i]) && opens_assignment(q);
}

std::optional<std::vector<NamedInput>> ask_match_form(const FormEntry& entry, TokenSpan tokens, bool capitals) {
    // The form tried is a step, and each of its words compared another (a form with texts counts the
    // words its alignment compares); out of steps, no form matches.
    if (!ask_spend_steps(1)) return std::nullopt;
    if (!entry.texts.empty()) return ask_align_form(entry, tokens, nullptr, nullptr, capitals, nullptr);
    // A form of another length is told by its length alone.
    if (entry.tokens.size() != tokens.size()) return std::nullopt;
    if (!ask_spend_steps(entry.tokens.size())) return std::nullopt;
    return ask_match_form_words(entry, tokens, capitals);
}

std::optional<std::vector<NamedInput>> ask_match_form_words(const FormEntry& entry, TokenSpan tokens, bool capitals) {
    const size_t n = entry.tokens.size();
    if (n != tokens.size()) return std::nullopt;
    // The slots at a position; a form has few inputs, so they are searched where asked.
    const auto slot_at = [&](size_t i, auto&& take) {
        bool any = false;
        for (const auto& [name, input] : entry.inputs)
            if (const FormSlot* s = std::get_if<FormSlot>(&input); s && s->position == i) any = true, take(s->how);
        return any;
    };
    // Whether the question writes at i, where the form says "it", the number
    // of a slot before it, digit for digit.
    const auto restated = [&](size_t i) {
        const QuestionToken& f = entry.tokens[i];
        const QuestionToken& q = tokens[i];
        if (f.kind != TokenKind::WordToken || f.text != "it" || q.kind != TokenKind::NumberToken) return false;
        for (const auto& [name, input] : entry.inputs)
            if (const FormSlot* s = std::get_if<FormSlot>(&input);
                s && s->position < i && s->how.kind == SlotHow::Kind::SameNumber && tokens[s->position].kind == TokenKind::NumberToken &&
                tokens[s->position].raw == q.raw)
                return true;
        return false;
    };
    std::vector<size_t> repeats;
    for (size_t i = 0; i < n; ++i) {
        const QuestionToken& f = entry.tokens[i];
        const QuestionToken& q = tokens[i];
        // A word glued to the number before it ("12a", "0x10", "9P5") is read
        // with it: it meets only a form that glues the two as well. After a
        // power the word is the next factor ("x^3y^4").
        // A coefficient and the variable raised after it ("61 y^2", "61y^2") are one product, blank or none.
        const bool exponent = i > 1 && tokens[i - 2].kind == TokenKind::PunctToken && tokens[i - 2].raw == "^";
        const bool raised_variable = ask_char_count(q.text) == 1 && f.text == q.text && i + 1 < tokens.size() &&
                                     tokens[i + 1].kind == TokenKind::PunctToken && tokens[i + 1].raw == "^" &&
                                     !tokens[i + 1].space_before;
        if (i > 0 && q.kind == TokenKind::WordToken && tokens[i - 1].kind == TokenKind::NumberToken && !exponent &&
            !raised_variable && f.space_before != q.space_before)
            return std::nullopt;
        bool element_slots = false;
        const bool slot = slot_at(i, [&](const SlotHow& how) {
            element_slots = element_slots || how.kind == SlotHow::Kind::ListElement;
        });
        if (!slot) {
            // A word agrees with itself, however it compares: a form read through
            // its own words (as its checks are proven) skips the comparison.
            if (&f != &q && !ask_form_word_agrees(entry, i, q, capitals)) {
                // "coprime to it" written "coprime to 36": the value the pronoun
                // stands for, written again.
                if (!restated(i)) return std::nullopt;
                repeats.push_back(i);
            }
            continue;
        }
        if (f.kind != q.kind) return std::nullopt;
        if (!element_slots) continue;
        std::vector<const SlotHow*> here;
        slot_at(i, [&](const SlotHow& how) { here.push_back(&how); });
        if (!list_elements_agree(f, q, here)) return std::nullopt;
    }
    std::vector<NamedInput> out;
    for (const auto& [name, input] : entry.inputs) {
        if (const FormFixed* fixed = std::get_if<FormFixed>(&input)) {
            out.push_back({name, engine_input_from_json(fixed->value), fixed_written(entry, tokens, fixed->value)});
            continue;
        }
        const FormSlot& slot = std::get<FormSlot>(input);
        const QuestionToken& q = tokens[slot.position];
        std::optional<InputValue> v = read_slot(slot.how, entry.tokens[slot.position], q);
        if (!v) return std::nullopt;
        std::vector<std::pair<uint32_t, uint32_t>> written;
        if (q.end > q.begin) written.emplace_back(q.begin, q.end);
        // A further element of a list read number by number joins the list read so far.
        if (slot.how.kind == SlotHow::Kind::InList && !out.empty() && out.back().name == name) {
            JsonValue& list = std::get<InputValue::Json>(out.back().value.v).value;
            list.items()[slot.how.index] = std::get<InputValue::Json>(v->v).value.items()[slot.how.index];
            out.back().written.insert(out.back().written.end(), written.begin(), written.end());
            continue;
        }
        // The value written again where the form says "it" is this input's too.
        for (size_t r : repeats)
            if (slot.how.kind == SlotHow::Kind::SameNumber && tokens[r].raw == q.raw && tokens[r].end > tokens[r].begin)
                written.emplace_back(tokens[r].begin, tokens[r].end);
        out.push_back({name, std::move(*v), std::move(written)});
    }
    return out;
}

JsonValue ask_input_value_to_json(const InputValue& value) {
    struct Visitor {
        JsonValue operator()(const InputValue::Json& j) const { return j.value; }
        JsonValue operator()(const InputValue::Text& t) const { return JsonValue::string(t.text); }
        JsonValue operator()(const InputValue::Int& i) const { return JsonValue::number(i.value); }
        JsonValue operator()(const InputValue::Float& f) const { return ask_json_float(f.value); }
    };
    return std::visit(Visitor{}, value.v);
}

bool ask_json_equal(const JsonValue& a, const JsonValue& b) {
    if (a.type() != b.type()) return false;
    switch (a.type()) {
        case JsonValue::Type::Null: return true;
        case JsonValue::Type::Bool: return a.as_bool() == b.as_bool();
        case JsonValue::Type::Number: return a.number_text() == b.number_text();
        case JsonValue::Type::String: return a.as_string() == b.as_string();
        case JsonValue::Type::Array:
            if (a.items().size() != b.items().size()) return false;
            for (size_t i = 0; i < a.items().size(); ++i)
                if (!ask_json_equal(a.items()[i], b.items()[i])) return false;
            return true;
        case JsonValue::Type::Object:
            if (a.members().size() != b.members().size()) return false;
            for (const auto& [key, value] : a.members()) {
                const JsonValue* other = b.find(key);
                if (!other || !ask_json_equal(value, *other)) return false;
            }
            return true;
    }
    return false;
}

size_t ask_json_depth(const JsonValue& v) {
    if (!v.is_array()) return 0;
    if (v.items().empty()) return 1;
    return 1 + ask_json_depth(v.items()[0]);
}

}  // namespace wy
