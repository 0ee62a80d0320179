// Edge lists: "A-B 4, B-C 2", "A B 4; B C 2", or arrays of pairs and triples.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>

#include "coerce/coerce_readers.hpp"
#include "py/text.hpp"
#include "text/echo.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

// Python's \s and \S on str patterns (str.isspace()), spelled out so that the
// platform engine's own idea of white space does not leak in; \d is Unicode Nd
// in both.
#define WS "[\\t-\\r\\x{1c}-\\x{20}\\x{85}\\x{a0}\\x{1680}\\x{2000}-\\x{200a}\\x{2028}\\x{2029}\\x{202f}\\x{205f}\\x{3000}]"
#define NOT_WS "[^\\t-\\r\\x{1c}-\\x{20}\\x{85}\\x{a0}\\x{1680}\\x{2000}-\\x{200a}\\x{2028}\\x{2029}\\x{202f}\\x{205f}\\x{3000}]"
#define NAME "[^\\t-\\r\\x{1c}-\\x{20}\\x{85}\\x{a0}\\x{1680}\\x{2000}-\\x{200a}\\x{2028}\\x{2029}\\x{202f}\\x{205f}\\x{3000}\\-\\x{2013}\\x{2014}]"
#define WEIGHT "(?:" WS "+([-+\\x{2212}]?[\\d.]+(?:[eE][-+]?\\d+)?))?"

// "A-B 4" (hyphen-minus, en dash or em dash between the names: a text pasted
// from a document often carries one of the dashes), "A->B 4" (a directed
// edge written with an arrow: the ">" belongs to the dash, never to the second
// name) and "A B 4".
constexpr const char* kDashPattern = "\\A(?:" WS "*(" NAME "+)" WS "*[-\\x{2013}\\x{2014}]>?" WS "*(" NAME "+)" WEIGHT WS "*)\\z";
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

// The edges as they are read, one at a time. Reading them all comes first: an
// edge that cannot be read (or a value that is no list) is the answer even when
// an earlier edge was invalid; otherwise the first invalid edge is, then mixed
// weights, then the length. Only the edges within the declared maximum are kept.
class EdgeReading {
public:
    explicit EdgeReading(const InputDecl& decl) : decl_(decl) {}

    bool mismatch = false;
    std::optional<std::string> unreadable;

    // One edge: its first items (enough to show it) and how many it has.
    void add(const std::vector<InputValue>& items, size_t item_count) {
        ++count_;
        if (invalid_) return;
        if (item_count < 2 || item_count > 3) {
            invalid_ = decl_.symbol + ": each edge is (u, v) or (u, v, weight); got " + coerce_items_text(items);
            return;
        }
        Edge e;
        e.u = std::string(trim_white_space(coerce_plain_text(items[0])));
        e.v = std::string(trim_white_space(coerce_plain_text(items[1])));
        if (e.u.empty() || e.v.empty()) {
            invalid_ = decl_.symbol + ": an edge needs two node names; got " + coerce_items_text(items);
            return;
        }
        if (item_count == 3) {
            auto w = coerce_number(items[2], decl_.symbol);
            if (!w.ok()) {
                invalid_ = w.error().message;
                return;
            }
            e.weight = w.value();
            ++weighted_;
        }
        if (!decl_.max_length || edges_.size() < *decl_.max_length) edges_.push_back(std::move(e));
    }

    CoerceResult result() {
        if (mismatch) return CoerceResult::mismatch();
        if (unreadable) return CoerceResult::failed(*unreadable);
        if (invalid_) return CoerceResult::failed(*invalid_);
        if (weighted_ != 0 && weighted_ != count_)
            return CoerceResult::failed(decl_.symbol + ": give a weight for every edge or for none");
        if (auto refusal = coerce_length_refusal(decl_, count_)) return CoerceResult::failed(*refusal);
        return CoerceResult::ok({CoercedInput::Edges{std::move(edges_)}});
    }

private:
    const InputDecl& decl_;
    std::optional<std::string> invalid_;
    uint64_t count_ = 0, weighted_ = 0;
    std::vector<Edge> edges_;
};

// Items of one edge kept to show it in a message: more than enough for an echo.
constexpr size_t kShownItems = 64;

void edges_from_text(EdgeReading& r, const InputDecl& decl, std::string_view text) {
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
            r.mismatch = true;
            return;
        }
        if (m == PieceMatch::NoMatch) {
            r.unreadable = decl.symbol + ": cannot read the edge " + text_echo(py_str_repr(trimmed, ECHO_BYTES)) +
                           "; write 'A-B 4' or 'A B 4'";
            return;
        }
        r.add(items, items.size());
    }
}

void edges_from_items(EdgeReading& r, const InputValue& value) {
    bool opened = coerce_each_value_item(value, [&](const InputValue& edge) {
        std::vector<InputValue> items;
        size_t count = 0;
        if (auto* t = std::get_if<InputValue::Text>(&edge.v)) {
            // The text "AB" is the edge from A to B.
            for (size_t pos = 0; pos < t->text.size(); ++count) {
                size_t s = pos;
                utf8_decode_at(t->text, pos);
                if (count < kShownItems) items.push_back(InputValue::text(t->text.substr(s, pos - s)));
            }
        } else if (!coerce_each_value_item(edge, [&](const InputValue& item) {
                       if (count++ < kShownItems) items.push_back(item);
                       return true;
                   })) {
            r.mismatch = true;
            return false;
        }
        r.add(items, count);
        return true;
    });
    if (!opened) r.mismatch = true;
}

}  // namespace

CoerceResult coerce_edges(const InputDecl& decl, const InputValue& value) {
    EdgeReading r(decl);
    if (auto* text = std::get_if<InputValue::Text>(&value.v)) edges_from_text(r, decl, text->text);
    else edges_from_items(r, value);
    return r.result();
}

}  // namespace wy
