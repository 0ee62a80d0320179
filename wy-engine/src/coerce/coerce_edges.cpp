// Edge lists: "A-B 4, B-C 2", "A B 4; B C 2", or arrays of pairs and triples.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>

#include "coerce/coerce_readers.hpp"
#include "py/text.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

// Python's \s and \S on str patterns (str.isspace()), spelled out so that the
// platform engine's own idea of white space does not leak in; \d is Unicode Nd
// in both.
#define WS "[\\t-\\r\\x{1c}-\\x{20}\\x{85}\\x{a0}\\x{1680}\\x{2000}-\\x{200a}\\x{2028}\\x{2029}\\x{202f}\\x{205f}\\x{3000}]"
#define NOT_WS "[^\\t-\\r\\x{1c}-\\x{20}\\x{85}\\x{a0}\\x{1680}\\x{2000}-\\x{200a}\\x{2028}\\x{2029}\\x{202f}\\x{205f}\\x{3000}]"
#define NAME "[^\\t-\\r\\x{1c}-\\x{20}\\x{85}\\x{a0}\\x{1680}\\x{2000}-\\x{200a}\\x{2028}\\x{2029}\\x{202f}\\x{205f}\\x{3000}\\-\\x{2013}]"
#define WEIGHT "(?:" WS "+([-+\\x{2212}]?[\\d.]+(?:[eE][-+]?\\d+)?))?"

// "A-B 4" (hyphen-minus or en dash between the names), "A->B 4" (a directed
// edge written with an arrow: the ">" belongs to the dash, never to the second
// name) and "A B 4".
constexpr const char* kDashPattern = "\\A(?:" WS "*(" NAME "+)" WS "*[-\\x{2013}]>?" WS "*(" NAME "+)" WEIGHT WS "*)\\z";
constexpr const char* kBlankPattern = "\\A(?:" WS "*(" NOT_WS "+)" WS "+(" NOT_WS "+)" WEIGHT WS "*)\\z";

// The same budget as the runtime's regular expressions: a match that needs more
// backtracking than this is a failure, never a hang.
constexpr uint32_t kMatchLimit = 1000000;

struct CodeDeleter {
    void operator()(pcre2_code* c) const { pcre2_code_free(c); }
};
using Code = std::unique_ptr<pcre2_code, CodeDeleter>;

Code compile(const char* pattern) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    return Code(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern), PCRE2_ZERO_TERMINATED, PCRE2_UTF | PCRE2_UCP,
                              &error, &offset, nullptr));
}

// Compiled once; the compiled code is only read afterwards, so threads share it.
const pcre2_code* dash_code() {
    static const Code code = compile(kDashPattern);
    return code.get();
}
const pcre2_code* blank_code() {
    static const Code code = compile(kBlankPattern);
    return code.get();
}

enum class PieceMatch { Matched, NoMatch, EngineFailure };

// The texts of the groups that took part in a whole match of `piece`.
PieceMatch match_piece(const pcre2_code* code, std::string_view piece, std::vector<InputValue>& items) {
    if (!code) return PieceMatch::EngineFailure;
    std::unique_ptr<pcre2_match_data, void (*)(pcre2_match_data*)> data(pcre2_match_data_create_from_pattern(code, nullptr),
                                                                         pcre2_match_data_free);
    std::unique_ptr<pcre2_match_context, void (*)(pcre2_match_context*)> context(pcre2_match_context_create(nullptr),
                                                                                 pcre2_match_context_free);
    if (!data || !context) return PieceMatch::EngineFailure;
    pcre2_set_match_limit(context.get(), kMatchLimit);
    int rc = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(piece.data()), piece.size(), 0, 0, data.get(), context.get());
    if (rc == PCRE2_ERROR_NOMATCH) return PieceMatch::NoMatch;
    if (rc < 0) return PieceMatch::EngineFailure;
    PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data.get());
    for (int g = 1; g < rc; ++g) {
        if (ov[2 * g] == PCRE2_UNSET) continue;
        items.push_back(InputValue::text(std::string(piece.substr(ov[2 * g], ov[2 * g + 1] - ov[2 * g]))));
    }
    return PieceMatch::Matched;
}

struct EdgeItems {
    bool mismatch = false;
    std::optional<std::string> refusal;
    std::vector<std::vector<InputValue>> edges;
};

EdgeItems edges_from_text(const InputDecl& decl, std::string_view text) {
    EdgeItems out;
    std::string_view t = trim_white_space(text);
    size_t start = 0;
    for (size_t i = 0; i <= t.size(); ++i) {
        if (i < t.size() && t[i] != ',' && t[i] != ';') continue;
        std::string_view piece = t.substr(start, i - start);
        start = i + 1;
        std::string_view trimmed = trim_white_space(piece);
        if (trimmed.empty()) continue;  // "A-B," has a trailing comma
        std::vector<InputValue> items;
        PieceMatch m = match_piece(dash_code(), piece, items);
        if (m == PieceMatch::NoMatch) m = match_piece(blank_code(), piece, items);
        if (m == PieceMatch::EngineFailure) {
            out.mismatch = true;
            return out;
        }
        if (m == PieceMatch::NoMatch) {
            out.refusal = decl.symbol + ": cannot read the edge " + py_str_repr(trimmed) + "; write 'A-B 4' or 'A B 4'";
            return out;
        }
        out.edges.push_back(std::move(items));
    }
    return out;
}

EdgeItems edges_from_items(const InputValue& value) {
    EdgeItems out;
    auto edges = coerce_value_items(value);
    if (!edges) {
        out.mismatch = true;
        return out;
    }
    for (const InputValue& edge : *edges) {
        if (auto* t = std::get_if<InputValue::Text>(&edge.v)) {
            // The text "AB" is the edge from A to B.
            std::vector<InputValue> chars;
            for (size_t pos = 0; pos < t->text.size();) {
                size_t s = pos;
                utf8_decode_at(t->text, pos);
                chars.push_back(InputValue::text(t->text.substr(s, pos - s)));
            }
            out.edges.push_back(std::move(chars));
        } else if (auto items = coerce_value_items(edge)) {
            out.edges.push_back(std::move(*items));
        } else {
            out.mismatch = true;
            return out;
        }
    }
    return out;
}

}  // namespace

CoerceResult coerce_edges(const InputDecl& decl, const InputValue& value) {
    auto* text = std::get_if<InputValue::Text>(&value.v);
    EdgeItems collected = text ? edges_from_text(decl, text->text) : edges_from_items(value);
    if (collected.mismatch) return CoerceResult::mismatch();
    if (collected.refusal) return CoerceResult::failed(*collected.refusal);

    std::vector<Edge> edges;
    edges.reserve(collected.edges.size());
    for (const auto& items : collected.edges) {
        if (items.size() < 2 || items.size() > 3)
            return CoerceResult::failed(decl.symbol + ": each edge is (u, v) or (u, v, weight); got " + coerce_items_text(items));
        Edge e;
        e.u = std::string(trim_white_space(coerce_plain_text(items[0])));
        e.v = std::string(trim_white_space(coerce_plain_text(items[1])));
        if (e.u.empty() || e.v.empty())
            return CoerceResult::failed(decl.symbol + ": an edge needs two node names; got " + coerce_items_text(items));
        if (items.size() == 3) {
            auto w = coerce_number(items[2], decl.symbol);
            if (!w.ok()) return CoerceResult::failed(w.error().message);
            e.weight = w.value();
        }
        edges.push_back(std::move(e));
    }
    size_t weighted = 0;
    for (const Edge& e : edges) weighted += e.weight.has_value();
    if (weighted != 0 && weighted != edges.size())
        return CoerceResult::failed(decl.symbol + ": give a weight for every edge or for none");
    if (auto refusal = coerce_length_refusal(decl, edges.size())) return CoerceResult::failed(*refusal);
    return CoerceResult::ok({CoercedInput::Edges{std::move(edges)}});
}

}  // namespace wy
