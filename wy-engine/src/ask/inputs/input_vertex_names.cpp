// Vertices named by the question: "from A", "starting at S", "from vertex 1",
// "from A to B", "between 1 and 4". A word or number right after such a word
// that is a vertex of the graph the question gives is the start or end vertex
// a capability takes, as typed ("A" is that vertex, never the article). Where
// the question names two vertices for one input, none is read.
#include <algorithm>

#include "ask/asked_phrase.hpp"
#include "ask/inputs/input_reader.hpp"
#include "ask/values/edge_runs.hpp"

namespace wy {

namespace {

bool vertex_input(const InputDecl& in) { return in.type == "text" && ask_lower(in.meaning).find("vertex") != std::string::npos; }

// Which end the input is: the start ("start vertex u") or the end ("end vertex v").
bool start_input(const InputDecl& in) { return ask_lower(in.meaning).find("end") == std::string::npos; }

}  // namespace

void ask_read_vertex_names(InputReaderState& s) {
    std::vector<const InputDecl*> open;
    for (const InputDecl& in : s.procedure.inputs)
        if (vertex_input(in) && !s.filled(in)) open.push_back(&in);
    const auto edges = s.assigned.find("edges");
    if (open.empty() || edges == s.assigned.end()) return;
    const auto* json = std::get_if<InputValue::Json>(&edges->second.v);
    if (!json) return;
    const std::vector<std::string> names = ask_edge_vertex_names(json->value);
    const QuestionTokens& t = s.tokens;
    const auto word = [&](size_t k, std::string_view w) { return k < t.size() && t[k].kind == TokenKind::WordToken && t[k].text == w; };
    // Each named vertex with the end it names: after "from", "at" or "between" the start, after "to" or
    // the "and" of "between" the end.
    struct Named {
        size_t at;
        bool start;
    };
    std::vector<Named> found;
    for (size_t k = 1; k < t.size(); ++k) {
        if (s.used[k] || (t[k].kind != TokenKind::WordToken && t[k].kind != TokenKind::NumberToken)) continue;
        if (std::find(names.begin(), names.end(), t[k].raw) == names.end()) continue;
        // A name glued to more ("A-B", "A's") is not this vertex alone.
        if (k + 1 < t.size() && !t[k + 1].space_before && t[k + 1].kind != TokenKind::PunctToken) continue;
        // One of two offered ("from A or B", "from A, B"): which one is not said.
        const auto lone_name = [&](size_t j) {
            return j < t.size() && std::find(names.begin(), names.end(), t[j].raw) != names.end() &&
                   (j + 1 >= t.size() || t[j + 1].space_before || t[j + 1].kind == TokenKind::PunctToken) &&
                   !(j + 1 < t.size() && (t[j + 1].raw == "-" || t[j + 1].raw == ">"));
        };
        if (word(k + 1, "or") || word(k - 1, "or") || (k + 1 < t.size() && t[k + 1].raw == "," && lone_name(k + 2))) return;
        // A word going on from it that is no joining word ("from a vertex of degree 3") makes it an article or an adjective.
        if (k + 1 < t.size() && t[k + 1].kind == TokenKind::WordToken && !ask_in_list(PHRASE_END_WORDS, t[k + 1].text)) continue;
        size_t before = k - 1;
        if ((word(before, "vertex") || word(before, "node")) && before > 0) --before;
        const bool between = word(before, "between");
        const bool start = word(before, "from") || word(before, "at") || between;
        bool end = word(before, "to");
        // "between 1 and 4", "between vertex 1 and vertex 4".
        if (word(before, "and") && !found.empty() && found.back().start && found.back().at + 2 <= before) {
            size_t b = found.back().at - 1;
            if ((word(b, "vertex") || word(b, "node")) && b > 0) --b;
            end = word(b, "between");
        }
        if (start || end) found.push_back({k, start});
    }
    for (const InputDecl* in : open) {
        const bool start = start_input(*in) || open.size() == 1;
        std::optional<size_t> at;
        bool several = false;
        for (const Named& n : found)
            if (n.start == start) {
                if (at && t[*at].raw != t[n.at].raw) several = true;
                if (!at) at = n.at;
            }
        if (!at || several) continue;
        s.store(in->symbol, InputValue::text(t[*at].raw), *at, *at);
        for (const Named& n : found)
            if (n.start == start) s.used[n.at] = true;
    }
}

}  // namespace wy
