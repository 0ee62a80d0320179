// A vertex named as where a search or a walk starts or ends: "from A", "starting
// at vertex 2", "to B". The name must be one of the vertices of the graph the
// question gives, read already: a word that names none ("from scratch") is no
// vertex. A name cued twice for one input ("from A ... actually from B") is
// not read: which one is meant, the reading does not tell.
#include <algorithm>

#include "ask/forms.hpp"
#include "ask/inputs/input_reader.hpp"

namespace wy {

namespace {

// The vertex names of the graph read for the edges input, as the names are written.
std::vector<std::string> graph_vertex_names(const InputReaderState& s) {
    std::vector<std::string> names;
    for (const InputDecl& in : s.procedure.inputs) {
        if (in.type != "edges") continue;
        const auto at = s.assigned.find(in.symbol);
        if (at == s.assigned.end()) continue;
        const JsonValue edges = ask_input_value_to_json(at->second);
        if (!edges.is_array()) continue;
        for (const JsonValue& edge : edges.items()) {
            if (!edge.is_array()) continue;
            for (const JsonValue& v : edge.items()) {
                std::string name = v.is_string() ? v.as_string() : v.is_number() ? v.number_text() : std::string();
                if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
            }
        }
    }
    return names;
}

bool vertex_cue_word(const QuestionToken& t, bool start) {
    if (t.kind != TokenKind::WordToken) return false;
    return start ? (t.text == "from" || t.text == "at") : t.text == "to";
}

}  // namespace

void ask_read_vertex_names(InputReaderState& s) {
    std::vector<const InputDecl*> ends;
    for (const InputDecl& in : s.procedure.inputs)
        if (in.type == "text" && !s.filled(in) && in.meaning.find("vertex") != std::string::npos) ends.push_back(&in);
    if (ends.empty()) return;
    const std::vector<std::string> names = graph_vertex_names(s);
    if (names.empty()) return;
    const QuestionTokens& t = s.tokens;
    for (const InputDecl* in : ends) {
        const bool start = in->meaning.find("start") != std::string::npos;
        const bool end = in->meaning.find("end") != std::string::npos;
        if (start == end) continue;
        std::optional<size_t> found;
        size_t cued = 0;
        for (size_t k = 0; k + 1 < t.size(); ++k) {
            if (!vertex_cue_word(t[k], start)) continue;
            size_t v = k + 1;
            if (t[v].kind == TokenKind::WordToken && (t[v].text == "vertex" || t[v].text == "node") && v + 1 < t.size()) ++v;
            if (s.used[v] || (t[v].kind != TokenKind::WordToken && t[v].kind != TokenKind::NumberToken)) continue;
            // The whole name, nothing glued to it ("from A's", "at 1st").
            if (v + 1 < t.size() && !t[v + 1].space_before && t[v + 1].kind != TokenKind::PunctToken) continue;
            if (std::find(names.begin(), names.end(), t[v].raw) == names.end()) continue;
            ++cued;
            found = v;
        }
        if (cued != 1) continue;
        s.store(in->symbol, InputValue::text(t[*found].raw), *found, *found);
        s.used[*found] = true;
    }
}

}  // namespace wy
