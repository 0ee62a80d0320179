// A bit pattern of the question's own width is no integer input.
#include "ask/reply/width_pattern.hpp"
#include "ask/text/quote_marks.hpp"

#include <algorithm>
#include <variant>

#include "ask/account.hpp"

namespace wy {

namespace {

// Binary digits only, four or more: "101" may well be a hundred and one. A number
// written in words ("1 million") is no pattern, whatever digits it makes.
bool binary_digits(const std::string& raw) {
    return raw.size() >= 4 && std::all_of(raw.begin(), raw.end(), [](char c) { return c == '0' || c == '1'; });
}

}  // namespace

void ask_drop_width_patterns(const Procedure& procedure, const QuestionTokens& t, Reading& reading) {
    if (reading.claims.size() != t.size()) return;
    // A width is a value the question writes as one ("8-bit", "16 bits").
    std::vector<int64_t> widths;
    for (size_t k = 0; k < t.size(); ++k) {
        if (t[k].kind != TokenKind::NumberToken || reading.claims[k].role != ClaimRole::Value || t[k].value < 4) continue;
        size_t w = k + 1;
        if (w < t.size() && t[w].raw == "-" && !t[w].space_before) ++w;
        if (w < t.size() && t[w].kind == TokenKind::WordToken && (t[w].text == "bit" || t[w].text == "bits"))
            widths.push_back(static_cast<int64_t>(t[k].value));
    }
    if (widths.empty()) return;
    std::vector<std::string> dropped;
    std::erase_if(reading.inputs, [&](const NamedInput& in) {
        if (!std::holds_alternative<InputValue::Int>(in.value.v)) return false;
        for (size_t k = 0; k < t.size(); ++k) {
            if (reading.claims[k].role != ClaimRole::Value || reading.claims[k].input != in.name) continue;
            if (t[k].kind != TokenKind::NumberToken || !binary_digits(t[k].raw) || t[k].end - t[k].begin != t[k].raw.size()) continue;
            const auto width = static_cast<int64_t>(t[k].raw.size());
            if (std::find(widths.begin(), widths.end(), width) == widths.end()) continue;
            reading.claims[k] = {};
            dropped.push_back("'" + ask_whole_text(t[k].raw) + "' is not read as " + in.name);
            const bool required = std::any_of(procedure.inputs.begin(), procedure.inputs.end(),
                                              [&](const InputDecl& d) { return d.symbol == in.name && d.required; });
            if (required && std::find(reading.needs.begin(), reading.needs.end(), in.name) == reading.needs.end())
                reading.needs.push_back(in.name);
            return true;
        }
        return false;
    });
    for (std::string& d : dropped) reading.doubt.push_back(std::move(d));
}

}  // namespace wy
