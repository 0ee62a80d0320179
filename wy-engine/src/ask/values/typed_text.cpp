// Texts typed in questions: where a documented question writes its text, and
// where a question's own text begins and ends.
#include <algorithm>
#include <array>
#include <optional>

#include "ask/values/typed_text.hpp"
#include "ask/asked_phrase.hpp"
#include "ask/question_memo.hpp"
#include "ask/words/harmless_words.hpp"

namespace wy {

namespace {

bool punct(const QuestionToken& t, std::string_view raw) { return t.kind == TokenKind::PunctToken && t.raw == raw; }

bool quote(const QuestionToken& t) { return punct(t, "\"") || punct(t, "'"); }

// A word in capitals: "HELLO", "A"; not "Hello", "DON'T" or "X1".
bool capitals_word(const QuestionToken& t) {
    return t.kind == TokenKind::WordToken && !t.raw.empty() &&
           std::all_of(t.raw.begin(), t.raw.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

constexpr std::array<std::string_view, 7> kBinaryWords = {"and", "or", "xor", "implies", "iff", "nand", "nor"};
constexpr std::array<std::string_view, 4> kConstants = {"true", "false", "top", "bottom"};
// Signs of one character that join two formulas; "->", "<->", "=>" and "<=>"
// come as two or three tokens.
constexpr std::array<std::string_view, 10> kBinarySigns = {"&", "|", "^", "\u2227", "\u2228", "\u2192", "\u2194",
                                                           "\u2295", "\u21D2", "\u21D4"};
constexpr std::array<std::string_view, 3> kNotSigns = {"~", "!", "\u00AC"};

// A variable: one letter, maybe with up to two digits ("p", "A", "x1").
bool variable(const QuestionToken& t) {
    if (t.kind != TokenKind::WordToken) return false;
    const std::string& r = t.raw;
    if (r.empty() || r.size() > 3 || !((r[0] >= 'a' && r[0] <= 'z') || (r[0] >= 'A' && r[0] <= 'Z'))) return false;
    return std::all_of(r.begin() + 1, r.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool operand_word(const QuestionToken& t) { return variable(t) || (t.kind == TokenKind::WordToken && ask_in_list(kConstants, t.text)); }

class FormulaReader {
public:
    explicit FormulaReader(TokenSpan t) : t_(t) {}

    bool whole() {
        if (!formula(0)) return false;
        return p_ == t_.size();
    }

private:
    // The sign at p_ + k; after the first, written right after the one before ("->", not "- >").
    bool at(std::string_view raw, size_t k = 0) const {
        return p_ + k < t_.size() && punct(t_[p_ + k], raw) && (k == 0 || !t_[p_ + k].space_before);
    }

    // The tokens of a binary operator at p_, or 0.
    size_t binary() const {
        if (p_ >= t_.size()) return 0;
        const QuestionToken& t = t_[p_];
        if (t.kind == TokenKind::WordToken) return ask_in_list(kBinaryWords, t.text) ? 1 : 0;
        if (at("<") && at("-", 1) && at(">", 2)) return 3;
        if (at("<") && at("=", 1) && at(">", 2)) return 3;
        if ((at("-") || at("=")) && at(">", 1)) return 2;
        if ((at("&") && at("&", 1)) || (at("|") && at("|", 1))) return 2;
        if (t.kind == TokenKind::PunctToken && ask_in_list(kBinarySigns, t.raw)) return 1;
        return 0;
    }

    bool negation() const {
        if (p_ >= t_.size()) return false;
        const QuestionToken& t = t_[p_];
        return (t.kind == TokenKind::WordToken && t.text == "not") ||
               (t.kind == TokenKind::PunctToken && ask_in_list(kNotSigns, t.raw));
    }

    bool operand(int depth) {
        while (negation()) ++p_;
        if (p_ >= t_.size()) return false;
        if (operand_word(t_[p_])) {
            ++p_;
            return true;
        }
        if (!at("(") || depth > 32) return false;
        ++p_;
        if (!formula(depth + 1) || !at(")")) return false;
        ++p_;
        return true;
    }

    bool formula(int depth) {
        if (!operand(depth)) return false;
        for (size_t width; (width = binary()) > 0;) {
            p_ += width;
            if (!operand(depth)) return false;
        }
        return true;
    }

    TokenSpan t_;
    size_t p_ = 0;
};

bool formula_token(const QuestionToken& t) {
    if (operand_word(t)) return true;
    if (t.kind == TokenKind::WordToken) return t.text == "not" || ask_in_list(kBinaryWords, t.text);
    if (t.kind != TokenKind::PunctToken) return false;
    static constexpr std::array<std::string_view, 6> kParts = {"(", ")", "<", "-", ">", "="};
    return ask_in_list(kParts, t.raw) || ask_in_list(kBinarySigns, t.raw) || ask_in_list(kNotSigns, t.raw);
}

// A truth value written for a variable: "true", "F", "1".
bool truth_value(const QuestionToken& t) {
    if (t.kind == TokenKind::NumberToken) return t.raw == "0" || t.raw == "1";
    return t.kind == TokenKind::WordToken && (ask_in_list(kConstants, t.text) || t.raw == "T" || t.raw == "F");
}

// What gives a variable its truth value: "=", ":" or "is" ("p is true").
bool assigns_value(const QuestionToken& t) {
    return punct(t, "=") || punct(t, ":") || (t.kind == TokenKind::WordToken && t.text == "is");
}

// A truth value spelt out, which says what it gives without a sign before it: "p true".
bool truth_word(const QuestionToken& t) {
    return t.kind == TokenKind::WordToken && (t.text == "true" || t.text == "false");
}

// The tokens of the pair that gives the variable at i its value: 3 for "p = 0"
// or "p is true", 2 for "p true" (only a value spelt out: "p 1" or "p T" names
// nothing), 0 for no pair.
size_t pair_width(TokenSpan t, size_t i) {
    if (i + 2 > t.size() || !variable(t[i])) return 0;
    if (i + 3 <= t.size() && assigns_value(t[i + 1]) && truth_value(t[i + 2])) return 3;
    return truth_word(t[i + 1]) ? 2 : 0;
}

// Truth values given to variables: "p = true, q = 0 and r = F", "p is true and
// q is false", "p true, q false".
bool assignment(TokenSpan t) {
    for (size_t i = 0;;) {
        const size_t width = pair_width(t, i);
        if (width == 0) return false;
        i += width;
        if (i == t.size()) return true;
        if (punct(t[i], ",")) ++i;
        if (i < t.size() && t[i].kind == TokenKind::WordToken && t[i].text == "and") ++i;
        if (i == t.size()) return false;
    }
}

bool assignment_token(const QuestionToken& t) {
    return variable(t) || truth_value(t) || assigns_value(t) || punct(t, ",") ||
           (t.kind == TokenKind::WordToken && t.text == "and");
}

std::string without_white_space(std::string_view text) { return ask_strip_white_space(text); }

// A piece of the digits of a number in some base: plain digits ("1"), or
// capital letters and digits ("F4", "FF"). Typed together ("1F4", which the
// tokenizer cuts into the number 1 and the word F4) they are one number.
bool digits_piece(const QuestionToken& t) {
    if (t.kind == TokenKind::NumberToken)
        return !t.raw.empty() && std::all_of(t.raw.begin(), t.raw.end(), [](char c) { return c >= '0' && c <= '9'; });
    return t.kind == TokenKind::WordToken && !t.raw.empty() &&
           std::all_of(t.raw.begin(), t.raw.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

// Digits typed as one run from j: its end, none where j starts none or the
// run holds no capital letter (plain digits are a number the form reads).
std::optional<size_t> digit_run_end(TokenSpan q, size_t j) {
    size_t k = j;
    bool letter = false;
    while (k < q.size() && digits_piece(q[k]) && (k == j || !q[k].space_before)) {
        letter = letter || q[k].kind == TokenKind::WordToken;
        ++k;
    }
    if (k == j || !letter) return std::nullopt;
    return k;
}

}  // namespace

bool ask_is_formula(TokenSpan tokens) { return !tokens.empty() && FormulaReader(tokens).whole(); }

namespace {

WordSet formula_variables_of(const QuestionTokens& t) {
    static constexpr std::array<std::string_view, 15> kConnectives = {
        "&", "|", "~", "!", "\u00AC", "\u2227", "\u2228", "\u2192", "\u2194", "\u2295", "\u21D2", "\u21D4", "->", "<->", "=>"};
    WordSet variables;
    for (size_t k = 0; k < t.size();) {
        if (!ask_continues_text(FormText::Shape::Formula, t[k])) {
            ++k;
            continue;
        }
        size_t end = k;
        bool connective = false;
        // An arrow typed in plain signs ("->", "<->", "=>") reaches here as its pieces, the
        // closing ">" glued to the "-" or "=" before it.
        const auto arrow = [&](size_t m) {
            return m > k && punct(t[m], ">") && !t[m].space_before && (punct(t[m - 1], "-") || punct(t[m - 1], "="));
        };
        for (; end < t.size() && (end == k || ask_continues_text(FormText::Shape::Formula, t[end])); ++end)
            connective = connective || (t[end].kind == TokenKind::PunctToken && ask_in_list(kConnectives, t[end].raw)) || arrow(end);
        // A truth value spelt out at either end of a run that is no formula whole is said of the
        // formula ("is ~p -> q true") or of a variable ("p true, q -> p"): no operand of it.
        size_t first = k, last = end;
        if (!ask_is_formula(TokenSpan(t.data() + first, last - first))) {
            while (last > first && truth_word(t[last - 1])) --last;
            while (first < last && truth_word(t[first])) ++first;
        }
        // A formula of one letter joined to itself ("D&D") is a name, not a formula written.
        WordSet letters;
        if (connective && last - first >= 3 && ask_is_formula(TokenSpan(t.data() + first, last - first)))
            for (size_t m = first; m < last; ++m)
                if (variable(t[m])) letters.insert(t[m].raw);
        if (letters.size() >= 2) variables.insert(letters.begin(), letters.end());
        k = end + 1;  // the token at `end` continues no formula: it is passed over without a second look
    }
    return variables;
}

// Asked by several stages of one question's reading, of the same tokens: kept for the question.
thread_local AskTokensMemo<WordSet> t_formula_variables;

}  // namespace

WordSet ask_formula_variables(const QuestionTokens& t) {
    return t_formula_variables.get(t, [&] { return formula_variables_of(t); });
}

bool ask_continues_text(FormText::Shape shape, const QuestionToken& token) {
    switch (shape) {
        case FormText::Shape::Capitals: return capitals_word(token);
        case FormText::Shape::Formula: return formula_token(token);
        case FormText::Shape::Assignment: return variable(token) || truth_value(token) || assigns_value(token);
        case FormText::Shape::Digits: return digits_piece(token);
        case FormText::Shape::Verbatim: return false;
    }
    return false;
}

std::vector<FormText> ask_form_texts(const FormEntry& entry, const Procedure* procedure, const JsonValue& inputs) {
    std::vector<FormText> out;
    if (!procedure) return out;
    const QuestionTokens& t = entry.tokens;
    std::vector<bool> slot(t.size(), false);
    for (const auto& [name, input] : entry.inputs)
        if (const FormSlot* s = std::get_if<FormSlot>(&input); s && s->position < t.size()) slot[s->position] = true;
    for (const auto& [name, input] : entry.inputs) {
        if (!std::holds_alternative<FormFixed>(input)) continue;
        const auto decl = std::find_if(procedure->inputs.begin(), procedure->inputs.end(),
                                       [&symbol = name](const InputDecl& d) { return d.symbol == symbol; });
        const JsonValue* doc = inputs.find(name);
        if (decl == procedure->inputs.end() || decl->type != "text" || !doc || !doc->is_string()) continue;
        const std::string wanted = without_white_space(doc->as_string());
        if (wanted.empty()) continue;
        size_t found = 0;
        FormText text;
        text.name = name;
        for (size_t s = 0; s < t.size(); ++s) {
            // The text starts with this token's characters, or not here (most tokens).
            const std::string_view head = t[s].raw;
            if (head.empty() || head[0] != wanted[0] || wanted.compare(0, std::min(head.size(), wanted.size()), head, 0,
                                                                        std::min(head.size(), wanted.size())) != 0)
                if (head.find_first_of(" \t") == std::string_view::npos) continue;
            std::string written;
            for (size_t e = s; e < t.size() && written.size() < wanted.size(); ++e) {
                written += without_white_space(t[e].raw);
                if (written == wanted) {
                    ++found;
                    text.first = s;
                    text.last = e + 1;
                }
            }
        }
        if (found != 1 || std::any_of(slot.begin() + static_cast<std::ptrdiff_t>(text.first),
                                      slot.begin() + static_cast<std::ptrdiff_t>(text.last), [](bool b) { return b; }))
            continue;
        const TokenSpan words(t.data() + text.first, text.last - text.first);
        // The digits of a number in a base: its run of capitals and digits typed together, whole.
        if (ask_lower(decl->meaning).find("digit") != std::string::npos && digit_run_end(words, 0) == words.size())
            text.shape = FormText::Shape::Digits;
        else if (std::all_of(words.begin(), words.end(), capitals_word)) text.shape = FormText::Shape::Capitals;
        else if (ask_is_formula(words)) text.shape = FormText::Shape::Formula;
        else if (assignment(words)) text.shape = FormText::Shape::Assignment;
        else text.shape = FormText::Shape::Verbatim;
        out.push_back(std::move(text));
    }
    std::sort(out.begin(), out.end(), [](const FormText& a, const FormText& b) { return a.first < b.first; });
    // Two texts over the same words: neither says where it is.
    for (size_t i = 0; i + 1 < out.size(); ++i)
        if (out[i].last > out[i + 1].first) return {};
    return out;
}

std::vector<size_t> ask_typed_text_ends(const FormEntry& entry, const FormText& text, TokenSpan q, size_t j,
                                        bool capitals) {
    std::vector<size_t> ends;
    if (j >= q.size()) return ends;
    switch (text.shape) {
        case FormText::Shape::Capitals:
            for (size_t k = j; k < q.size() && capitals_word(q[k]); ++k) ends.push_back(k + 1);
            break;
        case FormText::Shape::Formula:
            for (size_t k = j; k < q.size() && formula_token(q[k]); ++k)
                if (ask_is_formula(TokenSpan(q.data() + j, k + 1 - j))) ends.push_back(k + 1);
            break;
        case FormText::Shape::Assignment:
            for (size_t k = j; k < q.size() && assignment_token(q[k]); ++k)
                if (assignment(TokenSpan(q.data() + j, k + 1 - j))) ends.push_back(k + 1);
            break;
        case FormText::Shape::Digits:
            if (const std::optional<size_t> end = digit_run_end(q, j)) ends.push_back(*end);
            break;
        case FormText::Shape::Verbatim: {
            const size_t n = text.last - text.first;
            bool same = j + n <= q.size();
            for (size_t i = 0; i < n && same; ++i) same = ask_form_word_agrees(entry, text.first + i, q[j + i], capitals);
            if (same) ends.push_back(j + n);
            return ends;
        }
    }
    // A text between quotes, whatever it holds.
    if (quote(q[j]))
        for (size_t k = j + 2; k < q.size(); ++k)
            if (q[k].raw == q[j].raw && q[k].kind == TokenKind::PunctToken) {
                ends.push_back(k + 1);
                break;
            }
    std::sort(ends.begin(), ends.end());
    ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
    return ends;
}

bool ask_reads_typed_text(const FormEntry& entry, const std::vector<NamedInput>& inputs) {
    for (const FormText& text : entry.texts) {
        if (text.shape == FormText::Shape::Verbatim) continue;
        for (const auto& [name, input] : entry.inputs) {
            const FormFixed* fixed = std::get_if<FormFixed>(&input);
            if (name != text.name || !fixed) continue;
            for (const NamedInput& in : inputs)
                if (in.name == name && !ask_json_equal(ask_input_value_to_json(in.value), fixed->value)) return true;
        }
    }
    return false;
}

std::string ask_assignment_text(TokenSpan q, size_t j, size_t k) {
    const TokenSpan t(q.data() + j, k - j);
    if (!assignment(t)) return ask_typed_text(q, j, k);
    // As typed, with the sign a pair leaves unwritten put in after its variable.
    std::string out;
    for (size_t i = 0; i < t.size();) {
        const size_t width = variable(t[i]) ? pair_width(t, i) : 0;
        const size_t upto = i + std::max<size_t>(width, 1);
        for (size_t m = i; m < upto; ++m) {
            if (m > 0 && t[m].space_before) out += ' ';
            if (width == 2 && m == i + 1) out += "= ";
            out += t[m].raw;
        }
        i = upto;
    }
    return out;
}

std::string ask_typed_text(TokenSpan q, size_t j, size_t k) {
    if (k >= j + 3 && quote(q[j]) && q[k - 1].raw == q[j].raw) ++j, --k;
    std::string out;
    for (size_t i = j; i < k; ++i) {
        if (i > j && q[i].space_before) out += ' ';
        out += q[i].raw;
    }
    return out;
}

}  // namespace wy
