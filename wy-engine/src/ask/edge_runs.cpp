// Edges written as pairs joined by a dash, read as the bracketed list they write.
#include <cmath>
#include <limits>
#include <string>

#include "ask/edge_runs.hpp"

namespace wy {

namespace {

bool punct(const QuestionTokens& t, size_t k, std::string_view p) {
    return k < t.size() && t[k].kind == TokenKind::PunctToken && t[k].raw == p;
}

// A vertex: a whole number written as plain digits ("1", "12"), no sign.
bool vertex(const QuestionTokens& t, size_t k) {
    if (k >= t.size() || t[k].kind != TokenKind::NumberToken) return false;
    const std::string& r = t[k].raw;
    if (r.empty() || r.size() > 6) return false;
    for (char c : r)
        if (c < '0' || c > '9') return false;
    return true;
}

// A pair "a-b" at k, written without blanks: its tokens' end, or 0.
size_t pair_at(const QuestionTokens& t, size_t k) {
    if (!vertex(t, k) || !punct(t, k + 1, "-") || t[k + 1].space_before || !vertex(t, k + 2) || t[k + 2].space_before)
        return 0;
    // "1-2-3" is a chain, "1-2+3" arithmetic, "1.5-2" no vertex: none is one pair.
    const size_t end = k + 3;
    if (end < t.size() && !t[end].space_before && t[end].kind == TokenKind::PunctToken && t[end].raw != "," &&
        t[end].raw != "." && t[end].raw != "?" && t[end].raw != ")" && t[end].raw != ";" && t[end].raw != "]")
        return 0;
    if (k > 0 && !t[k].space_before && t[k - 1].kind == TokenKind::PunctToken && t[k - 1].raw != "(" &&
        t[k - 1].raw != ",")
        return 0;
    return end;
}

}  // namespace

std::optional<QuestionTokens> ask_with_edge_runs(const QuestionTokens& t) {
    QuestionTokens out;
    bool any = false;
    for (size_t i = 0; i < t.size();) {
        // Two pairs or more, set apart by commas, the last one by "and" too.
        std::string list;
        size_t pairs = 0;
        size_t end = i;
        for (size_t k = i;;) {
            const size_t next = pair_at(t, k);
            if (!next) break;
            list += (pairs ? ", [" : "[") + t[k].raw + ", " + t[k + 2].raw + "]";
            ++pairs;
            end = next;
            if (punct(t, next, ",") && pair_at(t, next + 1)) k = next + 1;
            else if (punct(t, next, ",") && next + 1 < t.size() && t[next + 1].text == "and" && pair_at(t, next + 2))
                k = next + 2;
            else if (next < t.size() && t[next].text == "and" && pair_at(t, next + 1)) k = next + 1;
            else break;
        }
        if (pairs < 2) {
            out.push_back(t[i]);
            ++i;
            continue;
        }
        QuestionToken run = t[i];
        run.kind = TokenKind::ListToken;
        run.raw = run.text = "[" + list + "]";
        run.value = std::numeric_limits<double>::quiet_NaN();
        out.push_back(std::move(run));
        any = true;
        i = end;
    }
    if (!any) return std::nullopt;
    // A pair left alone beside a run ("1-2, 2-3 or 3-1") leaves the edges unsure: none is read.
    for (size_t k = 0; k + 2 < out.size(); ++k)
        if (vertex(out, k) && punct(out, k + 1, "-") && !out[k + 1].space_before && vertex(out, k + 2) &&
            !out[k + 2].space_before)
            return std::nullopt;
    for (size_t k = 0; k < out.size(); ++k) out[k].at = static_cast<uint16_t>(k);
    return out;
}

}  // namespace wy
