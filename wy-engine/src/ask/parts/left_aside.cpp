// The texts a reply left aside, as the user typed them.
#include "ask/parts/left_aside.hpp"

#include <algorithm>

namespace wy {

namespace {

// Marks that only set a part apart from the question around it.
bool separator(const QuestionToken& t) {
    return t.kind == TokenKind::PunctToken && (t.raw == "," || t.raw == ";" || t.raw == ":" || t.raw == "-");
}

// The end of the sentence before: "? Thanks!" is the part "Thanks!".
bool left_end_mark(const QuestionToken& t) {
    return t.kind == TokenKind::PunctToken && (t.raw == "." || t.raw == "?" || t.raw == "!" || t.raw == "\u2026");
}

}  // namespace

std::string ask_typed_part(const QuestionTokens& t, size_t first, size_t last) {
    last = std::min(last, t.size());
    while (first < last && (separator(t[first]) || left_end_mark(t[first]))) ++first;
    while (last > first && separator(t[last - 1])) --last;
    // "Might be a silly one, but": the "but" turns to the question.
    if (last > first + 1 && t[last - 1].kind == TokenKind::WordToken && t[last - 1].text == "but") {
        --last;
        while (last > first && separator(t[last - 1])) --last;
    }
    if (std::none_of(t.begin() + first, t.begin() + last, [](const QuestionToken& x) { return x.kind == TokenKind::WordToken; }))
        return {};
    // "(I'm a student.)": the sentence ends inside the brackets; the closing one is the part's own.
    int open = 0;
    for (size_t i = first; i < last; ++i)
        if (t[i].kind == TokenKind::PunctToken) open += (t[i].raw == "(" || t[i].raw == "[") - (t[i].raw == ")" || t[i].raw == "]");
    while (open > 0 && last < t.size() && t[last].kind == TokenKind::PunctToken && (t[last].raw == ")" || t[last].raw == "]"))
        ++last, --open;
    // "I'm new here)" of "(sorry, I'm new here)": the words inside the brackets are one aside.
    for (size_t k = first; open < 0 && k > 0; --k) {
        const QuestionToken& before = t[k - 1];
        if (before.kind == TokenKind::PunctToken && (before.raw == ")" || before.raw == "]" || left_end_mark(before))) break;
        if (before.kind == TokenKind::PunctToken && (before.raw == "(" || before.raw == "[")) {
            first = k - 1;
            ++open;
        }
    }
    // "(sorry, I'm new here)?": the mark after the brackets is the question's.
    if (t[first].kind == TokenKind::PunctToken && t[first].raw == "(")
        while (last > first + 1 && left_end_mark(t[last - 1]) && t[last - 2].kind == TokenKind::PunctToken && t[last - 2].raw == ")")
            --last;
    std::string out;
    for (size_t i = first; i < last; ++i) {
        // A stop the typed text does not hold (a pictograph that ended the sentence) is left out with it.
        if (t[i].kind == TokenKind::PunctToken && t[i].raw == "." && t[i].end > t[i].begin + 1) continue;
        if (!out.empty() && t[i].space_before) out += ' ';
        out += t[i].raw;
    }
    return out;
}

void ask_set_left_aside(JsonValue& reply, const std::vector<std::string>& texts) {
    const JsonValue* capability = reply.find("capability");
    if (!capability || !capability->is_string()) return;
    JsonValue list = JsonValue::array();
    std::vector<std::string_view> seen;
    for (const std::string& text : texts) {
        if (text.empty() || std::find(seen.begin(), seen.end(), text) != seen.end()) continue;
        seen.push_back(text);
        list.push_back(JsonValue::string(text));
    }
    reply.set("left_aside", std::move(list));
}

}  // namespace wy
