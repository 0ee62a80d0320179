// The capability the labels of the question's values name.
#include "ask/choose/labelled_inputs.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

namespace wy {

namespace {

bool labelled_quote(const QuestionToken& t) {
    return t.kind == TokenKind::PunctToken && (t.raw == "\"" || t.raw == "'" || t.raw == "\u201C" || t.raw == "\u201D");
}

// The label whose value the sign after it gives ("base=3", "base: 4", '"base": 5'), none where the
// word at i labels no number.
std::optional<std::string_view> value_label(const QuestionTokens& t, size_t i) {
    if (t[i].kind != TokenKind::WordToken) return std::nullopt;
    size_t k = i + 1;
    if (k < t.size() && labelled_quote(t[k]) && !t[k].space_before) ++k;
    if (k >= t.size() || t[k].kind != TokenKind::PunctToken || (t[k].raw != "=" && t[k].raw != ":")) return std::nullopt;
    ++k;
    if (k < t.size() && t[k].kind == TokenKind::PunctToken && (t[k].raw == "-" || t[k].raw == "\u2212")) ++k;
    if (k >= t.size() || t[k].kind != TokenKind::NumberToken) return std::nullopt;
    // A letter ("a = 3", "n: 10") is a symbol many capabilities write, of what their words say: only an
    // input's name in words ("base", "modulus") tells which capability it is given to.
    if (ask_char_count(t[i].text) < 2) return std::nullopt;
    return std::string_view(t[i].text);
}

}  // namespace

std::optional<std::string> ask_capability_of_labels(const ModelPack& pack, const QuestionTokens& tokens) {
    std::vector<std::string_view> labels;
    for (size_t i = 0; i < tokens.size(); ++i)
        if (const std::optional<std::string_view> label = value_label(tokens, i))
            if (std::find(labels.begin(), labels.end(), *label) == labels.end()) labels.push_back(*label);
    // One label ("n: 10") names an input of many capabilities, and says nothing of which.
    if (labels.size() < 2) return std::nullopt;
    std::optional<std::string> chosen;
    for (const Procedure& p : pack.procedures) {
        const bool all = std::all_of(labels.begin(), labels.end(), [&](std::string_view label) {
            return std::any_of(p.inputs.begin(), p.inputs.end(), [&](const InputDecl& in) { return in.symbol == label; });
        });
        // Every input the capability needs is labelled: labels of some of them ("n = 55 and e = 3" of a
        // decryption) name an input of several capabilities, and the words choose among them.
        const bool whole = std::all_of(p.inputs.begin(), p.inputs.end(), [&](const InputDecl& in) {
            return !in.required || std::find(labels.begin(), labels.end(), in.symbol) != labels.end();
        });
        if (!all || !whole) continue;
        if (chosen) return std::nullopt;  // the labels name the inputs of two capabilities
        chosen = p.key;
    }
    return chosen;
}

}  // namespace wy
