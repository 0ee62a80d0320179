// Edges written as pairs joined by a dash or an arrow, read as the bracketed list they write.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "ask/values/edge_runs.hpp"
#include "ask/values/written_numbers.hpp"
#include "ask/values/written_power.hpp"

namespace wy {

namespace {

bool punct(const QuestionTokens& t, size_t k, std::string_view p) {
    return k < t.size() && t[k].kind == TokenKind::PunctToken && t[k].raw == p;
}

// A vertex: a whole number written as plain digits ("1", "12"), no sign. A power worked out ("3^2" of
// "2-3^2") is no name of a vertex: the number it makes is never one the question typed.
bool vertex(const QuestionTokens& t, size_t k) {
    if (k >= t.size() || t[k].kind != TokenKind::NumberToken || ask_is_written_power(t[k])) return false;
    const std::string& r = t[k].raw;
    if (r.empty() || r.size() > 6) return false;
    for (char c : r)
        if (c < '0' || c > '9') return false;
    return true;
}

// A vertex named as the form's edge field names one: letters and digits, no
// dash ("A", "x1", "Alice").
bool name_text(std::string_view r) {
    if (r.empty() || r.size() > 24) return false;
    for (char c : r)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || static_cast<unsigned char>(c) >= 0x80))
            return false;
    return true;
}

bool named_vertex(const QuestionTokens& t, size_t k) {
    return k < t.size() && t[k].kind == TokenKind::WordToken && name_text(t[k].raw);
}

// How a pair joins its vertices: a dash, an arrow ("->", "→") for an arc,
// brackets around the two ("(1,2)", "(a, b)"), nothing between two capital
// letters ("AB"), or the word "to" ("A to B", "1 to 2").
enum class Join { None, Dash, Arrow, Tuple, Glued, To };

struct Pair {
    size_t end = 0;     // the end of its tokens; 0 for none
    size_t second = 0;  // its second vertex
    Join join = Join::None;
    std::string u, v;   // the vertices as the list writes them: a number, or a name in quotes
    bool named = false;
    bool set = false;   // written as the set of its two ends ("{1,2}")
    bool loose = false; // its dash set apart by blanks ("A - B", "1 - 2")
};

std::string quoted_name(std::string_view name) { return "\"" + std::string(name) + "\""; }

// "A-B", "Alice-Bob", "x1-x2": one word whose one dash joins two names. A number
// written in words with its dash ("forty-eight", "thirty-six") is one number, no pair.
Pair named_pair_at(const QuestionTokens& t, size_t k) {
    if (k >= t.size() || t[k].kind != TokenKind::WordToken || ask_count_word(t[k])) return {};
    const std::string& r = t[k].raw;
    const size_t dash = r.find('-');
    if (dash == std::string::npos || r.find('-', dash + 1) != std::string::npos) return {};
    const std::string_view u = std::string_view(r).substr(0, dash), v = std::string_view(r).substr(dash + 1);
    if (!name_text(u) || !name_text(v)) return {};
    return {k + 1, k, Join::Dash, quoted_name(u), quoted_name(v), true};
}

// A pair "a-b" or "a->b" at k, written without blanks: of numbers, or of
// names ("A-B", "A->B"); one pair does not mix the two.
Pair joined_pair_at(const QuestionTokens& t, size_t k) {
    auto tight = [&](size_t j) { return j < t.size() && !t[j].space_before; };
    const bool numbered = vertex(t, k);
    if ((!numbered && !named_vertex(t, k)) || !tight(k + 1)) return {};
    Pair p;
    if (punct(t, k + 1, "-") && punct(t, k + 2, ">") && tight(k + 2)) p = {k + 4, k + 3, Join::Arrow};
    else if (punct(t, k + 1, "\u2192")) p = {k + 3, k + 2, Join::Arrow};
    else if (punct(t, k + 1, "-") && numbered) p = {k + 3, k + 2, Join::Dash};
    else return {};
    if (!(numbered ? vertex(t, p.second) : named_vertex(t, p.second)) || !tight(p.second)) return {};
    p.u = numbered ? t[k].raw : quoted_name(t[k].raw);
    p.v = numbered ? t[p.second].raw : quoted_name(t[p.second].raw);
    p.named = !numbered;
    return p;
}

// The token after a dash or an arrow set apart by blanks at k ("A - B", "A -> B", "A → B"), with
// how it joins; none where k holds no such mark.
std::pair<size_t, Join> loose_join_at(const QuestionTokens& t, size_t k) {
    if (k >= t.size() || t[k].kind != TokenKind::PunctToken || !t[k].space_before) return {0, Join::None};
    if (t[k].raw == "\u2192" || t[k].raw == "->") return {k + 1, Join::Arrow};
    if (t[k].raw != "-") return {0, Join::None};
    if (punct(t, k + 1, ">") && !t[k + 1].space_before) return {k + 2, Join::Arrow};
    return {k + 1, Join::Dash};
}

// "A - B", "1 - 2": a dash set apart by blanks between two numbers or two short
// names that begin with a capital ("A", "B2"), as a list typed with blanks writes an edge;
// so does an arrow ("A -> B", "1 → 2") an arc.
// Alone such a pair is a difference or a formula; only a run of them is read (see ask_with_edge_runs).
Pair loose_pair_at(const QuestionTokens& t, size_t k) {
    const auto [second, join] = loose_join_at(t, k + 1);
    if (!second || second >= t.size() || !t[second].space_before) return {};
    const auto short_name = [&](size_t j) {
        return named_vertex(t, j) && t[j].raw.size() <= 2 && t[j].raw[0] >= 'A' && t[j].raw[0] <= 'Z';
    };
    Pair p;
    if (vertex(t, k) && vertex(t, second)) p = {second + 1, second, join, t[k].raw, t[second].raw, false};
    else if (short_name(k) && short_name(second)) p = {second + 1, second, join, quoted_name(t[k].raw), quoted_name(t[second].raw), true};
    else return {};
    p.loose = true;
    return p;
}

// "(1,2)" or "(a, b)": two vertices in round brackets, of numbers (the one
// tuple token the tokenizer makes of them) or of names (bracket, name, comma,
// name, bracket).
Pair tuple_pair_at(const QuestionTokens& t, size_t k) {
    if (k >= t.size()) return {};
    if (t[k].kind == TokenKind::ListToken) {
        const std::string& r = t[k].raw;
        if (r.size() < 5 || r.front() != '(' || r.back() != ')') return {};
        const size_t comma = r.find(", ");
        if (comma == std::string::npos || r.find(',', comma + 1) != std::string::npos) return {};
        const std::string u = r.substr(1, comma - 1), v = r.substr(comma + 2, r.size() - comma - 3);
        const auto digits = [](const std::string& x) {
            return !x.empty() && x.size() <= 6 && std::all_of(x.begin(), x.end(), [](char c) { return c >= '0' && c <= '9'; });
        };
        if (!digits(u) || !digits(v)) return {};
        return {k + 1, k, Join::Tuple, u, v, false};
    }
    if (!punct(t, k, "(") || !named_vertex(t, k + 1) || !punct(t, k + 2, ",") || !named_vertex(t, k + 3) ||
        !punct(t, k + 4, ")"))
        return {};
    return {k + 5, k + 3, Join::Tuple, quoted_name(t[k + 1].raw), quoted_name(t[k + 3].raw), true};
}

// "{1,2}" or "{a, b}": an edge written as the set of its two ends, as a set of
// such sets writes a graph ("E = {{1,2}, {2,3}}"); both ends numbers or both names.
// A set holds two ends only where they differ ("{3, 3}" is no edge).
Pair set_pair_at(const QuestionTokens& t, size_t k) {
    if (!punct(t, k, "{") || !punct(t, k + 2, ",") || !punct(t, k + 4, "}") || t[k + 1].raw == t[k + 3].raw) return {};
    if (vertex(t, k + 1) && vertex(t, k + 3)) return {k + 5, k + 3, Join::Tuple, t[k + 1].raw, t[k + 3].raw, false, true};
    if (named_vertex(t, k + 1) && named_vertex(t, k + 3))
        return {k + 5, k + 3, Join::Tuple, quoted_name(t[k + 1].raw), quoted_name(t[k + 3].raw), true, true};
    return {};
}

// "AB": two capital letters written as one word, each a vertex named by a
// letter, as textbooks name an edge.
Pair glued_pair_at(const QuestionTokens& t, size_t k) {
    if (k >= t.size() || t[k].kind != TokenKind::WordToken) return {};
    const std::string& r = t[k].raw;
    if (r.size() != 2 || r[0] < 'A' || r[0] > 'Z' || r[1] < 'A' || r[1] > 'Z' || r[0] == r[1]) return {};
    return {k + 1, k, Join::Glued, quoted_name(r.substr(0, 1)), quoted_name(r.substr(1, 1)), true};
}

// "A to B", "1 to 2": two vertices with "to" between them, both numbers or both
// short names that begin with a capital ("A", "B2"); a lower-case word is a word.
Pair to_pair_at(const QuestionTokens& t, size_t k) {
    if (k + 2 >= t.size() || t[k + 1].kind != TokenKind::WordToken || t[k + 1].text != "to" || !t[k + 2].space_before) return {};
    const auto short_name = [&](size_t j) {
        return named_vertex(t, j) && t[j].raw.size() <= 2 && t[j].raw[0] >= 'A' && t[j].raw[0] <= 'Z';
    };
    if (vertex(t, k) && vertex(t, k + 2)) return {k + 3, k + 2, Join::To, t[k].raw, t[k + 2].raw, false};
    if (short_name(k) && short_name(k + 2)) return {k + 3, k + 2, Join::To, quoted_name(t[k].raw), quoted_name(t[k + 2].raw), true};
    return {};
}

// A colon that ends a clause ("A-B, B-C, C-D: is it a tree?") stands before a blank or ends the line.
bool clause_colon(const QuestionTokens& t, size_t k) {
    return punct(t, k, ":") && (k + 1 >= t.size() || t[k + 1].space_before);
}

// shape_only: whether the pair is written as a pair, whatever mark is glued after it.
// Whether a pair of any shape below may start at k, by the tokens each shape opens with (a shape
// added to pair_at adds what it opens with here): most tokens start none.
bool may_start_pair(const QuestionTokens& t, size_t k) {
    if (k >= t.size()) return false;
    const QuestionToken& a = t[k];
    if (a.kind == TokenKind::PunctToken) return a.raw == "(" || a.raw == "{";
    if (a.kind == TokenKind::ListToken) return true;
    const bool joined = k + 1 < t.size() && t[k + 1].kind == TokenKind::PunctToken && !t[k + 1].space_before &&
                        (t[k + 1].raw == "-" || t[k + 1].raw == "\u2192");
    const bool to = k + 2 < t.size() && t[k + 1].kind == TokenKind::WordToken && t[k + 1].text == "to";
    const bool loose = k + 2 < t.size() && loose_join_at(t, k + 1).first != 0;
    if (a.kind == TokenKind::NumberToken) return joined || to || loose;
    if (a.kind == TokenKind::WordToken) return joined || to || loose || a.raw.size() == 2 || a.raw.find('-') != std::string::npos;
    return false;
}

Pair pair_at(const QuestionTokens& t, size_t k, bool shape_only = false) {
    if (!may_start_pair(t, k)) return {};
    Pair p = named_pair_at(t, k);
    if (!p.end) p = joined_pair_at(t, k);
    if (!p.end) p = tuple_pair_at(t, k);
    if (!p.end) p = set_pair_at(t, k);
    if (!p.end) p = glued_pair_at(t, k);
    if (!p.end) p = to_pair_at(t, k);
    if (!p.end) p = loose_pair_at(t, k);
    if (!p.end) return {};
    // "1-2-3" is a chain, "1-2+3" arithmetic, "1.5-2" no vertex: none is one pair.
    const size_t end = p.end;
    if (!shape_only && end < t.size() && !t[end].space_before && t[end].kind == TokenKind::PunctToken && t[end].raw != "," &&
        t[end].raw != "." && t[end].raw != "?" && t[end].raw != ")" && t[end].raw != ";" && t[end].raw != "]" &&
        t[end].raw != "}" && !clause_colon(t, end))
        return {};
    // A set's brace or a list's bracket glued before the first pair ("{A-B, B-C}") opens the list.
    if (k > 0 && !t[k].space_before && t[k - 1].kind == TokenKind::PunctToken && t[k - 1].raw != "(" &&
        t[k - 1].raw != "," && t[k - 1].raw != "{" && t[k - 1].raw != "[")
        return {};
    return p;
}

}  // namespace

std::optional<QuestionTokens> ask_with_edge_runs(const QuestionTokens& t) {
    // A run is two pairs or more: where fewer are written, none is made, and no token is copied.
    size_t pairs_written = 0;
    for (size_t k = 0; k < t.size() && pairs_written < 2; ++k)
        if (pair_at(t, k).end) ++pairs_written;
    if (pairs_written < 2) return std::nullopt;
    QuestionTokens out;
    bool any = false;
    std::vector<std::string> names;  // the named runs' vertices, as their lists write them
    for (size_t i = 0; i < t.size();) {
        // Two pairs or more, set apart by commas, the last one by "and" too.
        std::string list;
        size_t pairs = 0;
        size_t end = i;
        Join join = Join::None;
        bool named = false;
        std::vector<std::string> ends;
        bool anded = false, two_lists = false;  // an "and" passed; a list going on after it
        // "1-2 2-3 3-1": pairs joined by a dash or an arrow, set apart by blanks alone; a run is set
        // apart one way, blanks or commas.
        bool spaced = false, commas = false;
        // Commas or semicolons set a run's pairs apart ("1-2; 2-3; 3-4"), one of them throughout.
        std::string_view comma = ",";
        if (const Pair first = pair_at(t, i); first.end && punct(t, first.end, ";") && pair_at(t, first.end + 1).end) comma = ";";
        bool sets = true;  // every pair written as a set of two
        bool loose = false;  // some pair's dash set apart by blanks
        for (size_t k = i;;) {
            const Pair p = pair_at(t, k);
            // One run joins its pairs one way (dashes, or arrows), and names its vertices one way.
            if (!p.end || (join != Join::None && (p.join != join || p.named != named))) break;
            // Pairs with blanks around their dashes are set apart by commas or semicolons, never by blanks, and a
            // run writes its dashes one way: "1-2, 2-3, 3-4, 4 - 5" goes on past its list with a difference.
            if ((p.loose && spaced) || (join != Join::None && p.loose != loose)) break;
            loose = p.loose;
            join = p.join;
            named = p.named;
            sets = sets && p.set;
            ends.push_back(p.u);
            ends.push_back(p.v);
            list += (pairs ? ", [" : "[") + p.u + ", " + p.v + "]";
            ++pairs;
            end = p.end;
            const size_t next = p.end;
            // Pairs in brackets are as plainly pairs as dashed ones: "(0,1) (1,2) (2,3)" sets them apart by blanks.
            // So are capital letters glued in twos, where three or more are written ("AB AC BC"; see below).
            const bool dashed = !p.loose && (p.join == Join::Dash || p.join == Join::Arrow || p.join == Join::Tuple || p.join == Join::Glued);
            if (spaced) {
                if (next < t.size() && t[next].space_before && pair_at(t, next).end) k = next;
                else break;
            } else if (punct(t, next, comma) && pair_at(t, next + 1).end) k = next + 1, two_lists = two_lists || anded, commas = true;
            else if (punct(t, next, comma) && next + 1 < t.size() && t[next + 1].text == "and" && pair_at(t, next + 2).end)
                k = next + 2, two_lists = two_lists || anded, anded = true, commas = true;
            else if (next < t.size() && t[next].text == "and" && pair_at(t, next + 1).end)
                k = next + 1, two_lists = two_lists || anded, anded = true;
            else if (!commas && !anded && dashed && next < t.size() && t[next].space_before && pair_at(t, next).end)
                k = next, spaced = true;
            else break;
        }
        // "A-B, B-C, C-A and A-B, C-D": pairs going on after the "and" that joins a list's last pair
        // are a second list, two graphs, not one: neither is read.
        if (two_lists) {
            for (; i < end; ++i) out.push_back(t[i]);
            continue;
        }
        // A pair written after the run's last comma that is not read as one ("A-B, B-C, C-D/E") would
        // leave the list cut short: none of it is read.
        if (pairs >= 2 && punct(t, end, comma) && pair_at(t, end + 1, true).end && !pair_at(t, end + 1).end) {
            for (; i < end; ++i) out.push_back(t[i]);
            continue;
        }
        // A run after a comma is the tail of a list whose first pairs are written otherwise ("{AB, BC,
        // CA}" with its first pair glued to the brace, "A-B, BC, CA"): none of it is read, for the
        // pairs after would be read as the whole list.
        const bool tail = i > 0 && t[i - 1].kind == TokenKind::PunctToken && (t[i - 1].raw == "," || t[i - 1].raw == ";");
        // A brace glued before the run that no brace closes right after it leaves the set unsure.
        const bool unclosed = !t[i].space_before && i > 0 && punct(t, i - 1, "{") && !(punct(t, end, "}") && !t[end].space_before);
        // Two sets of two alone ("the lcm of {4, 6}, {8, 10}") may be any two sets: a run of sets is
        // edges in the braces of the set of edges, or three sets or more.
        const bool braced = !t[i].space_before && i > 0 && punct(t, i - 1, "{") && punct(t, end, "}") && !t[end].space_before;
        const bool few_sets = sets && pairs < 3 && !braced;
        // Differences of numbers listed ("10 - 4, 12 - 6") write pairs as loose ones do: three such
        // pairs or more, or names, are a list of edges.
        const bool few_loose = loose && join == Join::Dash && !named && pairs < 3;
        // Two words of two capitals set apart by a blank ("OK PM") may be any two words: three or more
        // glued pairs in a row write edges as textbooks name them.
        const bool few_glued = spaced && join == Join::Glued && pairs < 3;
        if (pairs < 2 || tail || unclosed || few_sets || few_loose || few_glued) {
            out.push_back(t[i]);
            ++i;
            continue;
        }
        QuestionToken run = t[i];
        // Braces glued around the run ("{A-B, B-C}") write the set of its pairs, square brackets
        // ("[(a, b), (b, c)]") the list of them: they are the list's own.
        const bool in_brackets = !t[i].space_before && i > 0 && punct(t, i - 1, "[") && !out.empty() &&
                                 punct(out, out.size() - 1, "[") && punct(t, end, "]") && !t[end].space_before;
        if ((!t[i].space_before && i > 0 && punct(t, i - 1, "{") && !out.empty() && punct(out, out.size() - 1, "{") &&
             punct(t, end, "}") && !t[end].space_before) ||
            in_brackets) {
            run.begin = out.back().begin;
            run.space_before = out.back().space_before;
            out.pop_back();
            ++end;
        }
        run.kind = TokenKind::ListToken;
        run.raw = run.text = "[" + list + "]";
        run.value = std::numeric_limits<double>::quiet_NaN();
        run.end = t[end - 1].end;
        run.arcs = join == Join::Arrow;
        out.push_back(std::move(run));
        any = true;
        if (named) names.insert(names.end(), ends.begin(), ends.end());
        i = end;
    }
    if (!any) return std::nullopt;
    // A pair left alone beside a run ("1-2, 2-3 or 3-1", "A-B, B-C or C-A") leaves the edges unsure: none is
    // read. A word with a dash that names none of the run's vertices is a word ("two-colourable").
    auto of_the_run = [&](const Pair& p) {
        return std::find(names.begin(), names.end(), p.u) != names.end() ||
               std::find(names.begin(), names.end(), p.v) != names.end();
    };
    for (size_t k = 0; k < out.size(); ++k) {
        if (k + 2 < out.size() && vertex(out, k) && (punct(out, k + 1, "-") || punct(out, k + 1, "\u2192")) &&
            !out[k + 1].space_before && (vertex(out, k + 2) || punct(out, k + 2, ">")))
            return std::nullopt;
        // "from A to B" beside a run is a walk's ends, no edge: only a run joins by "to".
        if (const Pair p = pair_at(out, k); p.end && p.named && p.join != Join::To && of_the_run(p)) return std::nullopt;
    }
    for (size_t k = 0; k < out.size(); ++k) out[k].at = static_cast<uint16_t>(k);
    return out;
}

std::vector<std::string> ask_edge_vertex_names(const JsonValue& edges) {
    std::vector<std::string> out;
    if (!edges.is_array()) return out;
    for (const JsonValue& e : edges.items()) {
        if (!e.is_array()) continue;
        for (const JsonValue& v : e.items()) {
            std::string name = v.is_string() ? v.as_string() : v.is_number() ? v.number_text() : std::string();
            if (!name.empty() && std::find(out.begin(), out.end(), name) == out.end()) out.push_back(std::move(name));
        }
    }
    return out;
}

}  // namespace wy
