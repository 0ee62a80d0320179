// A graph written by its standard name, read as the edge list the name gives.
#include "ask/values/named_graphs.hpp"

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wy {

namespace {

// The sizes a name is read up to: a small graph's, as a question writes one by its edges.
constexpr size_t kMostCompleteVertices = 20;
constexpr size_t kMostCycleVertices = 30;
constexpr size_t kMostSideVertices = 10;

enum class Shape { None, Complete, Cycle, Bipartite };

struct Named {
    Shape shape = Shape::None;
    size_t m = 0, n = 0;  // the vertices; a bipartite graph's two sides
    size_t end = 0;       // past its last token
};

bool glued(const QuestionTokens& t, size_t k) { return k < t.size() && !t[k].space_before; }

bool punct_at(const QuestionTokens& t, size_t k, std::string_view p) {
    return k < t.size() && t[k].kind == TokenKind::PunctToken && t[k].raw == p;
}

bool word_at(const QuestionTokens& t, size_t k, std::string_view w) {
    return k < t.size() && t[k].kind == TokenKind::WordToken && t[k].text == w;
}

// A count written in digits alone ("5", not "5.0", "-5" or "1e1").
std::optional<size_t> count_at(const QuestionTokens& t, size_t k) {
    if (k >= t.size() || t[k].kind != TokenKind::NumberToken || t[k].raw.empty() || t[k].raw.size() > 3) return std::nullopt;
    size_t n = 0;
    for (char c : t[k].raw) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + static_cast<size_t>(c - '0');
    }
    return n;
}

// The two counts of a pair as the tokens write it, "(3, 3)" or "(3,3)", or none.
std::optional<std::pair<size_t, size_t>> side_pair(std::string_view raw) {
    if (raw.size() < 5 || raw.front() != '(' || raw.back() != ')') return std::nullopt;
    size_t counts[2] = {0, 0}, which = 0, digits = 0;
    for (char c : raw.substr(1, raw.size() - 2)) {
        if (c >= '0' && c <= '9') {
            if (++digits > 2) return std::nullopt;
            counts[which] = counts[which] * 10 + static_cast<size_t>(c - '0');
        } else if (c == ',' && which == 0 && digits > 0) {
            which = 1, digits = 0;
        } else if (c != ' ') {
            return std::nullopt;
        }
    }
    if (which != 1 || digits == 0) return std::nullopt;
    return std::pair{counts[0], counts[1]};
}

// "K" or "C" typed as a capital, its shape.
Shape letter_shape(std::string_view letter) {
    return letter == "K" ? Shape::Complete : letter == "C" ? Shape::Cycle : Shape::None;
}

// The name standing at token k, or none.
Named named_at(const QuestionTokens& t, size_t k) {
    if (k >= t.size()) return {};
    const QuestionToken& w = t[k];
    if (w.kind == TokenKind::WordToken) {
        // "K_5", "C_6": the letter, the subscript mark and the count, glued.
        if (const Shape s = letter_shape(w.raw); s != Shape::None && punct_at(t, k + 1, "_") && glued(t, k + 1) && glued(t, k + 2))
            if (const std::optional<size_t> n = count_at(t, k + 2)) return {s, 0, *n, k + 3};
        // "K_{5}", "K_{3,3}": the count or the two sides in braces.
        if ((w.raw == "K_" || w.raw == "C_") && punct_at(t, k + 1, "{") && glued(t, k + 1)) {
            const Shape s = letter_shape(std::string_view(w.raw).substr(0, 1));
            const std::optional<size_t> a = count_at(t, k + 2);
            if (a && punct_at(t, k + 3, "}")) return {s, 0, *a, k + 4};
            if (a && s == Shape::Complete && punct_at(t, k + 3, ",")) {
                const std::optional<size_t> b = count_at(t, k + 4);
                if (b && punct_at(t, k + 5, "}")) return {Shape::Bipartite, *a, *b, k + 6};
            }
            return {};
        }
        // "K_(3,3)", as typeset maths writes "K_{3,3}": the two sides as a pair glued to the mark.
        if (w.raw == "K_" && glued(t, k + 1) && k + 1 < t.size() && t[k + 1].kind == TokenKind::ListToken)
            if (const std::optional<std::pair<size_t, size_t>> sides = side_pair(t[k + 1].raw))
                return {Shape::Bipartite, sides->first, sides->second, k + 2};
        // "K5", "C6": the letter and the count as one word.
        if (w.raw.size() >= 2 && w.raw.size() <= 3 && w.raw[1] >= '1' && w.raw[1] <= '9') {
            const Shape s = letter_shape(std::string_view(w.raw).substr(0, 1));
            size_t n = 0;
            for (size_t i = 1; i < w.raw.size(); ++i) {
                if (w.raw[i] < '0' || w.raw[i] > '9') return {};
                n = n * 10 + static_cast<size_t>(w.raw[i] - '0');
            }
            if (s != Shape::None) return {s, 0, n, k + 1};
        }
        // "cycle on 5 vertices", "complete graph on 4 vertices".
        size_t on = 0;
        Shape s = Shape::None;
        if (word_at(t, k, "cycle")) s = Shape::Cycle, on = k + 1;
        else if (word_at(t, k, "complete") && word_at(t, k + 1, "graph")) s = Shape::Complete, on = k + 2;
        if (s != Shape::None && word_at(t, on, "on"))
            if (const std::optional<size_t> n = count_at(t, on + 1); n && (word_at(t, on + 2, "vertices") || word_at(t, on + 2, "nodes")))
                return {s, 0, *n, on + 3};
        return {};
    }
    // "5-cycle": the count joined to the word by a dash.
    if (const std::optional<size_t> n = count_at(t, k); n && punct_at(t, k + 1, "-") && glued(t, k + 1) && glued(t, k + 2) &&
                                                       word_at(t, k + 2, "cycle"))
        return {Shape::Cycle, 0, *n, k + 3};
    return {};
}

// The edges a name gives, as a bracketed list; empty for a size no small graph has.
std::string edge_list(const Named& g) {
    std::vector<std::pair<size_t, size_t>> edges;
    switch (g.shape) {
        case Shape::Complete:
            if (g.n < 2 || g.n > kMostCompleteVertices) return {};
            for (size_t a = 1; a <= g.n; ++a)
                for (size_t b = a + 1; b <= g.n; ++b) edges.emplace_back(a, b);
            break;
        case Shape::Cycle:
            if (g.n < 3 || g.n > kMostCycleVertices) return {};
            for (size_t a = 1; a <= g.n; ++a) edges.emplace_back(a, a % g.n + 1);
            break;
        case Shape::Bipartite:
            if (g.m < 1 || g.n < 1 || g.m > kMostSideVertices || g.n > kMostSideVertices) return {};
            for (size_t a = 1; a <= g.m; ++a)
                for (size_t b = 1; b <= g.n; ++b) edges.emplace_back(a, g.m + b);
            break;
        case Shape::None: return {};
    }
    std::string out = "[";
    for (const auto& [a, b] : edges) out += (out.size() > 1 ? ", [" : "[") + std::to_string(a) + ", " + std::to_string(b) + "]";
    return out + "]";
}

}  // namespace

std::optional<QuestionTokens> ask_with_named_graphs(const QuestionTokens& t) {
    QuestionTokens out;
    bool any = false;
    for (size_t i = 0; i < t.size();) {
        const Named g = named_at(t, i);
        const std::string list = g.shape == Shape::None ? std::string() : edge_list(g);
        if (list.empty()) {
            out.push_back(t[i]);
            ++i;
            continue;
        }
        // The words before it that say the name again ("the complete graph K_5", "the cycle C_6") are its own.
        size_t back = 0;
        const bool spelled = t[i].kind == TokenKind::WordToken && (t[i].raw[0] == 'K' || t[i].raw[0] == 'C');
        if (spelled) {
            const auto word_back = [&](size_t n, std::string_view w) { return i >= n && word_at(t, i - n, w); };
            size_t k = word_back(1, "graph") ? 1 : 0;
            if (word_back(k + 1, g.shape == Shape::Cycle ? "cycle" : "complete")) back = k + 1;
            else if (g.shape == Shape::Bipartite && word_back(k + 1, "bipartite"))
                back = word_back(k + 2, "complete") ? k + 2 : k + 1;
        }
        // Those words went out as they were typed: they are taken back into the name.
        out.resize(out.size() - back);
        const size_t from = i - back;
        QuestionToken named = t[from];
        named.kind = TokenKind::ListToken;
        named.raw = named.text = list;
        named.value = std::numeric_limits<double>::quiet_NaN();
        named.end = t[g.end - 1].end;
        named.arcs = false;
        out.push_back(std::move(named));
        any = true;
        i = g.end;
    }
    if (!any) return std::nullopt;
    return out;
}

std::optional<QuestionTokens> ask_with_graph_symbols(const QuestionTokens& t) {
    QuestionTokens out;
    bool any = false;
    for (size_t i = 0; i < t.size();) {
        const bool worded = word_at(t, i, "complete") || word_at(t, i, "cycle");
        const Named g = worded ? named_at(t, i) : Named{};
        if (g.shape != Shape::Complete && g.shape != Shape::Cycle) {
            out.push_back(t[i]);
            ++i;
            continue;
        }
        // "complete graph on 22 vertices": the words up to "on", the count, the noun.
        const size_t count = g.end - 2;
        QuestionToken letter = t[i];
        letter.raw = g.shape == Shape::Complete ? "K" : "C";
        letter.text = g.shape == Shape::Complete ? "k" : "c";
        letter.end = t[count - 1].end;
        QuestionToken mark = t[count - 1];
        mark.kind = TokenKind::PunctToken;
        mark.raw = mark.text = "_";
        mark.value = std::numeric_limits<double>::quiet_NaN();
        mark.space_before = false;
        mark.begin = mark.end = t[count - 1].end;  // made up: it spans nothing typed
        QuestionToken number = t[count];
        number.space_before = false;
        number.end = t[g.end - 1].end;
        out.push_back(std::move(letter));
        out.push_back(std::move(mark));
        out.push_back(std::move(number));
        any = true;
        i = g.end;
    }
    if (!any) return std::nullopt;
    return out;
}

}  // namespace wy
