// Edges written as pairs joined by a dash or an arrow, read as the bracketed list they write.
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

// How a pair joins its vertices: a dash, or an arrow ("->", "→") for an arc.
enum class Join { None, Dash, Arrow };

struct Pair {
    size_t end = 0;     // the end of its tokens; 0 for none
    size_t second = 0;  // its second vertex
    Join join = Join::None;
};

// A pair "a-b" or "a->b" at k, written without blanks.
Pair pair_at(const QuestionTokens& t, size_t k) {
    auto tight = [&](size_t j) { return j < t.size() && !t[j].space_before; };
    if (!vertex(t, k) || !tight(k + 1)) return {};
    Pair p;
    if (punct(t, k + 1, "-") && punct(t, k + 2, ">") && tight(k + 2)) p = {k + 4, k + 3, Join::Arrow};
    else if (punct(t, k + 1, "\u2192")) p = {k + 3, k + 2, Join::Arrow};
    else if (punct(t, k + 1, "-")) p = {k + 3, k + 2, Join::Dash};
    else return {};
    if (!vertex(t, p.second) || !tight(p.second)) return {};
    // "1-2-3" is a chain, "1-2+3" arithmetic, "1.5-2" no vertex: none is one pair.
    const size_t end = p.end;
    if (end < t.size() && !t[end].space_before && t[end].kind == TokenKind::PunctToken && t[end].raw != "," &&
        t[end].raw != "." && t[end].raw != "?" && t[end].raw != ")" && t[end].raw != ";" && t[end].raw != "]")
        return {};
    if (k > 0 && !t[k].space_before && t[k - 1].kind == TokenKind::PunctToken && t[k - 1].raw != "(" &&
        t[k - 1].raw != ",")
        return {};
    return p;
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
        Join join = Join::None;
        for (size_t k = i;;) {
            const Pair p = pair_at(t, k);
            // One run joins its pairs one way: dashes, or arrows.
            if (!p.end || (join != Join::None && p.join != join)) break;
            join = p.join;
            list += (pairs ? ", [" : "[") + t[k].raw + ", " + t[p.second].raw + "]";
            ++pairs;
            end = p.end;
            const size_t next = p.end;
            if (punct(t, next, ",") && pair_at(t, next + 1).end) k = next + 1;
            else if (punct(t, next, ",") && next + 1 < t.size() && t[next + 1].text == "and" && pair_at(t, next + 2).end)
                k = next + 2;
            else if (next < t.size() && t[next].text == "and" && pair_at(t, next + 1).end) k = next + 1;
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
        if (vertex(out, k) && (punct(out, k + 1, "-") || punct(out, k + 1, "\u2192")) && !out[k + 1].space_before &&
            (vertex(out, k + 2) || punct(out, k + 2, ">")))
            return std::nullopt;
    for (size_t k = 0; k < out.size(); ++k) out[k].at = static_cast<uint16_t>(k);
    return out;
}

}  // namespace wy
