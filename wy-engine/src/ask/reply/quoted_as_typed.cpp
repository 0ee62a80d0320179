// Quotes of a message put back as the question was typed.
#include "ask/reply/quoted_as_typed.hpp"

#include <algorithm>
#include <vector>

namespace wy {

namespace {

std::string folded(std::string_view raw) {
    std::string out;
    for (char c : raw)
        if (c != '\'') out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    return out;
}

// The run of tokens from `from` whose texts, as written one after another
// with the blanks between them, are `quote`: their raw texts in ASCII lower
// case without apostrophes (`compared` 0), the texts the reader compares
// (1: lower-cased in full, without accents: "konigsberg" of "Königsberg"), or
// one word in the form the reader folds it to (2: "color" of "colours"). The
// end of the run, or `from`.
size_t run_end(const QuestionTokens& tokens, size_t from, const std::string& quote, int compared) {
    // A word quoted in the form the reader compares it in ("color" of "colours").
    if (compared == 2)
        return tokens[from].kind == TokenKind::WordToken && ask_fold_word(tokens[from].text) == ask_fold_word(quote) ? from + 1 : from;
    std::string written;
    for (size_t i = from; i < tokens.size(); ++i) {
        if (i > from && tokens[i].space_before) written += ' ';
        written += folded(compared == 1 ? tokens[i].text : tokens[i].raw);
        if (written == quote) return i + 1;
        if (written.size() >= quote.size() || quote.compare(0, written.size(), written) != 0) return from;
    }
    return from;
}

bool opens_quote(std::string_view m, size_t i) {
    return m[i] == '\'' && (i == 0 || m[i - 1] == ' ' || m[i - 1] == '(' || m[i - 1] == '"');
}

bool closes_quote(std::string_view m, size_t i) {
    if (m[i] != '\'') return false;
    const size_t n = i + 1;
    return n == m.size() || m[n] == ' ' || m[n] == ',' || m[n] == ';' || m[n] == '.' || m[n] == ')' || m[n] == ':' ||
           m[n] == '?';
}

}  // namespace

std::string ask_quotes_as_typed(std::string_view message, std::string_view typed, const TypedPlaces& at,
                                const QuestionTokens& tokens) {
    if (message.find('\'') == std::string_view::npos) return std::string(message);
    std::string out;
    size_t i = 0;
    while (i < message.size()) {
        if (!opens_quote(message, i)) {
            out.push_back(message[i++]);
            continue;
        }
        size_t close = i + 1;
        while (close < message.size() && !closes_quote(message, close)) ++close;
        if (close >= message.size()) {
            out.append(message.substr(i));
            break;
        }
        const std::string_view quote = message.substr(i + 1, close - i - 1);
        std::string replaced(quote);
        if (!quote.empty() && typed.find(quote) == std::string_view::npos) {
            const std::string want = folded(quote);
            // The run of tokens the quote writes, by their raw texts first, else by the texts compared.
            size_t first = 0, end = 0;
            for (int compared = 0; compared < 3 && end == 0; ++compared)
                for (size_t from = 0; from < tokens.size() && end == 0; ++from) {
                    const size_t e = run_end(tokens, from, want, compared);
                    if (e > from && tokens[e - 1].end > tokens[from].begin && tokens[e - 1].end <= at.begin.size()) first = from, end = e;
                }
            // A quote mark the quote ends with is the one glued to its run ("lcm(4, 6)’").
            if (end > 0 && quote.back() == '\'')
                while (end < tokens.size() && !tokens[end].space_before && folded(tokens[end].raw).empty()) ++end;
            if (end > 0) {
                auto [b, e] = at.span(tokens[first].begin, tokens[end - 1].end);
                // A group the quote opens closes in it ("F_{7}^{3}" whole, not "F_{7}^{3").
                while (e < typed.size() && typed[e] == '}') {
                    int open = 0;
                    for (size_t k = b; k < e; ++k) open += typed[k] == '{' ? 1 : typed[k] == '}' ? -1 : 0;
                    if (open <= 0) break;
                    ++e;
                }
                if (e > b && e <= typed.size()) replaced = std::string(typed.substr(b, e - b));
            }
        }
        out += '\'';
        out += replaced;
        out += '\'';
        i = close + 1;
    }
    return out;
}

}  // namespace wy
