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

// A pattern with its match data, made once for a whole edge list: a list of
// 80,000 edges is 80,000 matches, and none of them needs memory of its own.
class PieceMatcher {
public:
    explicit PieceMatcher(const pcre2_code* code)
        : code_(code), data_(code ? pcre2_match_data_create_from_pattern(code, nullptr) : nullptr, pcre2_match_data_free),
          context_(pcre2_match_context_create(nullptr), pcre2_match_context_free) {
        if (context_) pcre2_set_match_limit(context_.get(), kMatchLimit);
    }

    // The texts of the groups that took part in a whole match of `piece`.
    PieceMatch match(std::string_view piece, std::vector<InputValue>& items) {
        if (!code_ || !data_ || !context_) return PieceMatch::EngineFailure;
        int rc = pcre2_match(code_, reinterpret_cast<PCRE2_SPTR>(piece.data()), piece.size(), 0, 0, data_.get(),
                             context_.get());
        if (rc == PCRE2_ERROR_NOMATCH) return PieceMatch::NoMatch;
        if (rc < 0) return PieceMatch::EngineFailure;
        PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data_.get());
        for (int g = 1; g < rc; ++g) {
            if (ov[2 * g] == PCRE2_UNSET) continue;
            items.push_back(InputValue::text(std::string(piece.substr(ov[2 * g], ov[2 * g + 1] - ov[2 * g]))));
        }
        return PieceMatch::Matched;
    }

private:
    const pcre2_code* code_;
    std::unique_ptr<pcre2_match_data, void (*)(pcre2_match_data*)> data_;
    std::unique_ptr<pcre2_match_context, void (*)(pcre2_match_context*)> context_;
};

// A piece the dash pattern reads, read without the pattern: its two names and
// its weight text.
struct PlainEdge {
    std::string_view u, v;
    std::optional<std::string_view> weight;
};

// The pattern's white space within ASCII.
bool ascii_white(char c) { return (c >= '\t' && c <= '\r') || (c >= '\x1c' && c <= ' '); }
bool ascii_digit(char c) { return c >= '0' && c <= '9'; }

// The dash pattern on a piece of ASCII, as the pattern itself matches it: each
// name the longest run of characters other than white space and "-", and the
// weight the longest number the pattern takes. A piece it cannot read to its
// end that way (another character, a second dash, no name after an arrow, a
// weight with more after it) is left to the patterns, which decide. Most
// pieces of a long list are of the plain kind.
std::optional<PlainEdge> read_plain_piece(std::string_view p) {
    for (char c : p)
        if (static_cast<unsigned char>(c) >= 0x80) return std::nullopt;
    size_t i = 0;
    auto skip_white = [&] {
        while (i < p.size() && ascii_white(p[i])) ++i;
    };
    auto name = [&] {
        const size_t start = i;
        while (i < p.size() && !ascii_white(p[i]) && p[i] != '-') ++i;
        return p.substr(start, i - start);
    };
    skip_white();
    PlainEdge e;
    e.u = name();
    skip_white();
    if (e.u.empty() || i == p.size() || p[i] != '-') return std::nullopt;
    ++i;
    if (i < p.size() && p[i] == '>') ++i;
    skip_white();
    e.v = name();
    if (e.v.empty()) return std::nullopt;
    const size_t after_v = i;
    skip_white();
    if (i == p.size()) return e;
    if (i == after_v) return std::nullopt;  // a weight stands apart from the name
    const size_t start = i;
    if (p[i] == '-' || p[i] == '+') ++i;
    const size_t digits = i;
    while (i < p.size() && (ascii_digit(p[i]) || p[i] == '.')) ++i;
    if (i == digits) return std::nullopt;
    if (i < p.size() && (p[i] == 'e' || p[i] == 'E')) {
        size_t j = i + 1;
        if (j < p.size() && (p[j] == '-' || p[j] == '+')) ++j;
        const size_t exponent = j;
        while (j < p.size() && ascii_digit(p[j])) ++j;
        if (j > exponent) i = j;
    }
    e.weight = p.substr(start, i - start);
    skip_white();
    if (i != p.size()) return std::nullopt;
    return e;
}

// A node name given as an item: its text, and a number the text it was written
// with, so that names past double precision stay apart
// (100000000000000000000001 is not 100000000000000000000002) and none turns
// into "1e+23" or "nan".
// A text item is seen in place, so that a long one is not copied only to be
// refused; `held` keeps any other item's name.
std::string_view name_text(const InputValue& item, std::string& held) {
    if (const auto* t = std::get_if<InputValue::Text>(&item.v)) return t->text;
    if (const auto* f = std::get_if<InputValue::Float>(&item.v); f && !f->text.empty()) return f->text;
    held = coerce_plain_text(item);
    return held;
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
        std::string held_u, held_v;
        const std::string_view u = name_text(items[0], held_u), v = name_text(items[1], held_v);
        if (trim_white_space(u).empty() || trim_white_space(v).empty()) {
            invalid_ = decl_.symbol + ": an edge needs two node names; got " + coerce_items_text(items);
            return;
        }
        if (too_long(u) || too_long(v)) return;
        keep(u, v, item_count == 3 ? &items[2] : nullptr);
    }

    // One edge read from a piece of text: its names are never empty.
    void add(const PlainEdge& e) {
        ++count_;
        if (invalid_ || too_long(e.u) || too_long(e.v)) return;
        if (!e.weight) return keep(e.u, e.v, nullptr);
        const InputValue weight = InputValue::text(std::string(*e.weight));
        keep(e.u, e.v, &weight);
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
    // A name past the bound makes the edge invalid, counted as it will be kept
    // (trimmed).
    bool too_long(std::string_view name) {
        const size_t n = utf8_length(trim_white_space(name));
        if (n <= COERCE_MAX_NODE_NAME_CHARS) return false;
        invalid_ = decl_.symbol + ": a node name allows at most " + std::to_string(COERCE_MAX_NODE_NAME_CHARS) +
                   " characters, got " + std::to_string(n);
        return true;
    }

    void keep(std::string_view u, std::string_view v, const InputValue* weight_item) {
        std::optional<double> weight;
        if (weight_item) {
            auto w = coerce_number(*weight_item, decl_.symbol);
            if (!w.ok()) {
                invalid_ = w.error().message;
                return;
            }
            weight = w.value();
            ++weighted_;
        }
        if (!decl_.max_length || edges_.size() < *decl_.max_length)
            edges_.add(trim_white_space(u), trim_white_space(v), weight);
    }

    const InputDecl& decl_;
    std::optional<std::string> invalid_;
    uint64_t count_ = 0, weighted_ = 0;
    EdgeList edges_;
};

// Items of one edge kept to show it in a message: more than enough for an echo.
constexpr size_t kShownItems = 64;

void edges_from_text(EdgeReading& r, const InputDecl& decl, std::string_view text) {
    std::string_view t = trim_white_space(text);
    PieceMatcher dash(dash_code()), blank(blank_code());
    size_t start = 0;
    for (size_t i = 0; i <= t.size(); ++i) {
        if (i < t.size() && t[i] != ',' && t[i] != ';') continue;
        std::string_view piece = t.substr(start, i - start);
        start = i + 1;
        std::string_view trimmed = trim_white_space(piece);
        if (trimmed.empty()) continue;  // "A-B," has a trailing comma
        if (std::optional<PlainEdge> plain = read_plain_piece(piece)) {
            r.add(*plain);
            continue;
        }
        std::vector<InputValue> items;
        PieceMatch m = dash.match(piece, items);
        if (m == PieceMatch::NoMatch) m = blank.match(piece, items);
        if (m == PieceMatch::EngineFailure) {
            r.mismatch = true;
            return;
        }
        if (m == PieceMatch::NoMatch) {
            // The example shows an edge without a weight: that form is read for
            // every graph, while a weight is refused by each graph capability
            // there is, so offering one would lead from one refusal to another.
            r.unreadable = decl.symbol + ": cannot read the edge " + text_echo(py_str_repr(trimmed, ECHO_BYTES)) +
                           "; write 'A-B' or 'A B'";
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

#undef WS  // the patterns above are this file's alone
#undef NOT_WS
#undef NAME
#undef WEIGHT
