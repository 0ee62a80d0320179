// Function names written with a capital at each word, read as their words.
#include "ask/values/call_names.hpp"

#include <string>
#include <vector>

namespace wy {

namespace {

bool lower_ascii(char c) { return c >= 'a' && c <= 'z'; }
bool upper_ascii(char c) { return c >= 'A' && c <= 'Z'; }

// Where the word's pieces begin: at 0 and at each capital after a small letter. Only a word of
// letters alone, each piece at least two long; one piece where it is no such name.
std::vector<size_t> piece_starts(const std::string& raw) {
    std::vector<size_t> starts{0};
    for (size_t k = 0; k < raw.size(); ++k) {
        if (!lower_ascii(raw[k]) && !upper_ascii(raw[k])) return {0};
        if (k > 0 && upper_ascii(raw[k]) && lower_ascii(raw[k - 1])) starts.push_back(k);
    }
    starts.push_back(raw.size());
    for (size_t p = 0; p + 1 < starts.size(); ++p)
        if (starts[p + 1] - starts[p] < 2) return {0};
    starts.pop_back();
    return starts;
}

}  // namespace

std::optional<QuestionTokens> ask_with_call_names_apart(const QuestionTokens& tokens) {
    QuestionTokens out;
    bool changed = false;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const QuestionToken& t = tokens[i];
        const bool called = i + 1 < tokens.size() && !tokens[i + 1].space_before && tokens[i + 1].raw.starts_with("(");
        // The typed bytes must be the word's own letters, so each piece spans its letters.
        const std::vector<size_t> starts = t.kind == TokenKind::WordToken && called && t.end - t.begin == t.raw.size()
                                               ? piece_starts(t.raw)
                                               : std::vector<size_t>{0};
        if (starts.size() < 2) {
            out.push_back(t);
            continue;
        }
        for (size_t p = 0; p < starts.size(); ++p) {
            const size_t from = starts[p], to = p + 1 < starts.size() ? starts[p + 1] : t.raw.size();
            QuestionToken piece = t;
            piece.raw = t.raw.substr(from, to - from);
            piece.text = ask_lower(piece.raw);
            piece.begin = t.begin + static_cast<uint32_t>(from);
            piece.end = t.begin + static_cast<uint32_t>(to);
            piece.space_before = p == 0 ? t.space_before : true;
            out.push_back(std::move(piece));
        }
        changed = true;
    }
    if (!changed) return std::nullopt;
    return out;
}

}  // namespace wy
