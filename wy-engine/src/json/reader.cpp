// The JSON reader (RFC 8259). It keeps every number as its exact text, however
// long its digits or large its exponent (1e400 and a 4300-digit integer are valid
// JSON: what they mean is the caller's business), keeps object members in order
// with duplicates, and reports the first error with its position. Under a budget
// of kept items it still reads the whole text, but builds nothing for the items
// past the budget: it only checks and counts them.
#include <algorithm>
#include <charconv>
#include <iterator>
#include <string>

#include "json/json.hpp"
#include "memory/large_buffer.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

constexpr size_t kMaxDepth = 512;

}  // namespace

class JsonReader {
public:
    JsonReader(std::string_view text, const JsonReadLimits& limits) : t_(text), limits_(limits) {}
    // Re-reads items of an array kept in `source`.
    JsonReader(std::shared_ptr<const std::string> source, const JsonReadLimits& limits)
        : t_(*source), limits_(limits), source_(std::move(source)) {}

    JsonParseResult read() {
        JsonParseResult out;
        budget_ = limits_.kept_items;
        whole_top_ = true;
        skip_space();
        JsonValue v;
        if (value(&v, 0)) {
            skip_space();
            if (pos_ == t_.size()) {
                out.value = std::move(v);
                return out;
            }
            fail("trailing characters", pos_);
        }
        out.error = locate();
        return out;
    }

    // The item (or "key": value member) starting at byte `at` of a text read
    // once already, with a fresh budget; `at` moves to the next one. False only
    // on a text that changed.
    bool read_item(size_t& at, JsonValue& item) { return read_next(at, nullptr, item); }
    bool read_member(size_t& at, std::string& key, JsonValue& value) { return read_next(at, &key, value); }

    static const JsonValue::Unread* unread(const JsonValue& v) { return v.unread_.get(); }

private:
    bool read_next(size_t& at, std::string* key, JsonValue& item) {
        pos_ = at;
        budget_ = limits_.kept_items;
        whole_top_ = false;
        skip_space();
        if (!(key ? member_at(key, &item, 0) : value(&item, 0))) return false;
        skip_space();
        if (at_end()) return false;
        ++pos_;  // the "," or the closing bracket after it
        at = pos_;
        return true;
    }

    bool at_end() const { return pos_ >= t_.size(); }
    char peek() const { return t_[pos_]; }

    bool fail(std::string message, size_t at) {
        message_ = std::move(message);
        error_at_ = at;
        return false;
    }

    JsonParseError locate() const {
        JsonParseError e;
        e.message = message_;
        size_t line = 1, line_start = 0;
        for (size_t i = 0; i < error_at_; ++i)
            if (t_[i] == '\n') {
                ++line;
                line_start = i + 1;
            }
        e.line = line;
        // 1-based like the line, counted in characters of the line.
        e.column = utf8_length(t_.substr(line_start, error_at_ - line_start)) + 1;
        return e;
    }

    void skip_space() {
        while (!at_end() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')) ++pos_;
    }

    // Reads one value into *out, or only checks it when out is null.
    bool value(JsonValue* out, size_t depth) {
        if (at_end()) return fail("EOF while parsing a value", pos_);
        switch (peek()) {
            case '{': return object(out, depth + 1);
            case '[': return array(out, depth + 1);
            case '"': {
                std::string s;
                if (!string(out ? &s : nullptr)) return false;
                if (out) *out = JsonValue::string(std::move(s));
                return true;
            }
            case 't': if (out) *out = JsonValue::boolean(true); return word("true");
            case 'f': if (out) *out = JsonValue::boolean(false); return word("false");
            case 'n': if (out) *out = JsonValue::null(); return word("null");
            default:
                if (peek() == '-' || (peek() >= '0' && peek() <= '9')) return number(out);
                return fail("expected value", pos_);
        }
    }

    bool word(std::string_view w) {
        for (char c : w) {
            if (at_end()) return fail("EOF while parsing a value", pos_);
            if (peek() != c) return fail("expected ident", pos_);
            ++pos_;
        }
        return true;
    }

    bool digits() {
        size_t start = pos_;
        while (!at_end() && peek() >= '0' && peek() <= '9') ++pos_;
        return pos_ > start;
    }

    bool number(JsonValue* out) {
        size_t start = pos_;
        if (peek() == '-') ++pos_;
        if (!at_end() && peek() == '0') {
            ++pos_;
        } else if (!digits()) {
            return fail(at_end() ? "EOF while parsing a value" : "invalid number", pos_);
        }
        if (!at_end() && peek() == '.') {
            ++pos_;
            if (!digits()) return fail(at_end() ? "EOF while parsing a value" : "invalid number", pos_);
        }
        if (!at_end() && (peek() == 'e' || peek() == 'E')) {
            ++pos_;
            if (!at_end() && (peek() == '+' || peek() == '-')) ++pos_;
            if (!digits()) return fail(at_end() ? "EOF while parsing a value" : "invalid number", pos_);
        }
        if (out) *out = JsonValue::number(std::string(t_.substr(start, pos_ - start)));
        return true;
    }

    // Four hexadecimal digits after "\u".
    bool hex4(uint32_t& v) {
        v = 0;
        for (int i = 0; i < 4; ++i) {
            if (at_end()) return fail("EOF while parsing a string", pos_);
            char c = peek();
            uint32_t d = c >= '0' && c <= '9'   ? static_cast<uint32_t>(c - '0')
                         : c >= 'a' && c <= 'f' ? static_cast<uint32_t>(c - 'a' + 10)
                         : c >= 'A' && c <= 'F' ? static_cast<uint32_t>(c - 'A' + 10)
                                                : 16;
            if (d == 16) return fail("invalid escape", pos_);
            v = v * 16 + d;
            ++pos_;
        }
        return true;
    }

    bool escape(std::string* out) {
        size_t at = pos_;  // the backslash
        ++pos_;
        if (at_end()) return fail("EOF while parsing a string", pos_);
        char c = t_[pos_++];
        char plain = 0;
        switch (c) {
            case '"': plain = '"'; break;
            case '\\': plain = '\\'; break;
            case '/': plain = '/'; break;
            case 'b': plain = '\b'; break;
            case 'f': plain = '\f'; break;
            case 'n': plain = '\n'; break;
            case 'r': plain = '\r'; break;
            case 't': plain = '\t'; break;
            case 'u': break;
            default: return fail("invalid escape", at);
        }
        if (plain) {
            if (out) out->push_back(plain);
            return true;
        }
        uint32_t cp;
        if (!hex4(cp)) return false;
        if (cp >= 0xDC00 && cp <= 0xDFFF) return fail("lone trailing surrogate in hex escape", at);
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            // A leading surrogate must be followed by an escaped trailing one.
            if (t_.substr(pos_, 2) != "\\u") return fail("lone leading surrogate in hex escape", at);
            pos_ += 2;
            uint32_t low;
            if (!hex4(low)) return false;
            if (low < 0xDC00 || low > 0xDFFF) return fail("lone leading surrogate in hex escape", at);
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        if (out) utf8_append(*out, static_cast<char32_t>(cp));
        return true;
    }

    static bool stops_string(unsigned char c) { return c == '"' || c == '\\' || c < 0x20; }

    bool string(std::string* out) {
        ++pos_;  // the opening quote
        size_t run = pos_;  // start of the bytes copied as they are
        auto flush = [&]() -> bool {
            std::string_view raw = t_.substr(run, pos_ - run);
            size_t good = utf8_valid_prefix_length(raw);
            if (good != raw.size()) return fail("invalid UTF-8", run + good);
            if (out) out->append(raw);
            return true;
        };
        while (true) {
            // Skip the plain bytes at once: only a quote, a backslash or a
            // control character stops the run.
            const char* p = t_.data() + pos_;
            const char* const end = t_.data() + t_.size();
            while (p != end && !stops_string(static_cast<unsigned char>(*p))) ++p;
            pos_ = static_cast<size_t>(p - t_.data());
            if (at_end()) return fail("EOF while parsing a string", pos_);
            auto c = static_cast<unsigned char>(peek());
            if (c == '"') {
                if (!flush()) return false;
                ++pos_;
                return true;
            }
            if (c == '\\') {
                if (!flush() || !escape(out)) return false;
                run = pos_;
                continue;
            }
            return fail("control character (\\u0000-\\u001F) found while parsing a string", pos_);
        }
    }

    bool array(JsonValue* out, size_t depth) {
        if (depth > kMaxDepth) return fail("recursion limit exceeded", pos_);
        ++pos_;
        if (out) *out = JsonValue::array();
        skip_space();
        if (!at_end() && peek() == ']') {
            ++pos_;
            return true;
        }
        size_t count = 0;
        std::optional<size_t> rest_at;  // where the first item not kept begins
        // The kept items wait on the reader's scratch stack and move into a
        // vector of their exact size at the closing bracket: no room doubling
        // per array, and no spare room left in the tree.
        const size_t base = scratch_items_.size();
        // The leading whole numbers, while the reader may pack them and no other
        // item has come; they become values when one does, or when too few came.
        std::vector<int64_t> packed;
        bool packing = out && limits_.packed_integers_from != std::numeric_limits<size_t>::max();
        auto unpack = [&] {
            for (int64_t n : packed) scratch_items_.push_back(JsonValue::number(n));
            budget_ -= std::min(budget_, packed.size());
            packed = {};
            packing = false;
        };
        while (true) {
            skip_space();
            if (!at_end() && peek() == ']') return fail("trailing comma", pos_);
            if (packing) {
                if (std::optional<int64_t> n = plain_integer()) {
                    // A long run is measured once, so its numbers are stored
                    // once, not copied each time the room doubles.
                    if (packed.size() == limits_.packed_integers_from) reserve_large(packed, packed.size() + numbers_ahead());
                    packed.push_back(*n);
                    ++count;
                    skip_space();
                    if (at_end()) return fail("EOF while parsing a list", pos_);
                    char c = t_[pos_++];
                    if (c == ']') break;
                    if (c != ',') return fail("expected `,` or `]`", pos_ - 1);
                    continue;
                }
                unpack();
            }
            if (out && !rest_at && budget_ == 0) rest_at = pos_;
            bool keep = out && !rest_at;
            JsonValue item;
            if (keep) --budget_;  // before the item, so its own items see the rest of the budget
            if (!value(keep ? &item : nullptr, depth)) return false;
            if (keep) scratch_items_.push_back(std::move(item));
            ++count;
            skip_space();
            if (at_end()) return fail("EOF while parsing a list", pos_);
            char c = t_[pos_++];
            if (c == ']') break;
            if (c != ',') return fail("expected `,` or `]`", pos_ - 1);
        }
        if (packing) {
            if (packed.size() >= limits_.packed_integers_from) *out = JsonValue::integers(std::move(packed));
            else unpack();
        }
        take_scratch(scratch_items_, base, out ? &out->items() : nullptr);
        if (rest_at) out->unread_ = std::make_shared<const JsonValue::Unread>(JsonValue::Unread{source(), *rest_at, count, limits_, {}});
        return true;
    }

    // At most how many more numbers the array holds: one more than the commas
    // of the run of number text from pos_ on (the run ends at anything a whole
    // number or its separators cannot hold).
    size_t numbers_ahead() const {
        size_t commas = 0;
        for (size_t at = pos_; at < t_.size(); ++at) {
            const char c = t_[at];
            if (c == ',') ++commas;
            else if (!((c >= '0' && c <= '9') || c == '-' || c == ' ' || c == '\t' || c == '\n' || c == '\r')) break;
        }
        return commas + 1;
    }

    // A whole number in 64 bits at pos_, written as the writer writes one, then
    // anything but more of a number; pos_ moves past it. Otherwise nothing, and
    // pos_ stays.
    std::optional<int64_t> plain_integer() {
        size_t at = pos_;
        const bool negative = at < t_.size() && t_[at] == '-';
        if (negative) ++at;
        const size_t first = at;
        while (at < t_.size() && t_[at] >= '0' && t_[at] <= '9') ++at;
        const size_t length = at - first;
        if (length == 0 || length > 19 || (t_[first] == '0' && (length > 1 || negative))) return std::nullopt;
        if (at < t_.size() && (t_[at] == '.' || t_[at] == 'e' || t_[at] == 'E')) return std::nullopt;
        int64_t n = 0;
        auto [end, error] = std::from_chars(t_.data() + (negative ? first - 1 : first), t_.data() + at, n);
        if (error != std::errc() || end != t_.data() + at) return std::nullopt;  // beyond 64 bits
        pos_ = at;
        return n;
    }

    // Cut short like an array, except the outermost object of json_parse, which
    // keeps every member so that find() sees them all.
    bool object(JsonValue* out, size_t depth) {
        if (depth > kMaxDepth) return fail("recursion limit exceeded", pos_);
        ++pos_;
        if (out) *out = JsonValue::object();
        skip_space();
        if (!at_end() && peek() == '}') {
            ++pos_;
            return true;
        }
        const bool whole = whole_top_ && depth == 1;
        const size_t base = scratch_members_.size();  // kept members wait there, as an array's items do
        size_t count = 0;
        std::optional<size_t> rest_at;  // where the first member not kept begins
        while (true) {
            skip_space();
            if (at_end()) return fail("EOF while parsing an object", pos_);
            if (peek() == '}') return fail("trailing comma", pos_);
            if (out && !whole && !rest_at && budget_ == 0) rest_at = pos_;
            bool keep = out && !rest_at;
            if (keep && !whole) --budget_;
            std::string key;
            JsonValue member;
            if (!member_at(keep ? &key : nullptr, keep ? &member : nullptr, depth)) return false;
            if (keep) scratch_members_.emplace_back(std::move(key), std::move(member));
            ++count;
            skip_space();
            if (at_end()) return fail("EOF while parsing an object", pos_);
            char c = t_[pos_++];
            if (c == '}') break;
            if (c != ',') return fail("expected `,` or `}`", pos_ - 1);
        }
        take_scratch(scratch_members_, base, out ? &out->members() : nullptr);
        if (rest_at) out->unread_ = std::make_shared<const JsonValue::Unread>(JsonValue::Unread{source(), *rest_at, count, limits_, {}});
        return true;
    }

    // "key": value, from the opening quote of the key.
    bool member_at(std::string* key, JsonValue* value_out, size_t depth) {
        if (peek() != '"') return fail("key must be a string", pos_);
        if (!string(key)) return false;
        skip_space();
        if (at_end()) return fail("EOF while parsing an object", pos_);
        if (peek() != ':') return fail("expected `:`", pos_);
        ++pos_;
        skip_space();
        return value(value_out, depth);
    }

    // Moves the scratch entries from `base` on into *to, sized to fit, and
    // drops them from the stack. A failed read leaves its entries behind: the
    // reader is then done.
    template <typename T>
    static void take_scratch(std::vector<T>& scratch, size_t base, std::vector<T>* to) {
        if (to && scratch.size() > base) {
            to->reserve(to->size() + (scratch.size() - base));
            std::move(scratch.begin() + static_cast<std::ptrdiff_t>(base), scratch.end(), std::back_inserter(*to));
        }
        scratch.erase(scratch.begin() + static_cast<std::ptrdiff_t>(base), scratch.end());
    }

    // The text as a shared copy, made once, when the first array is cut short.
    std::shared_ptr<const std::string> source() {
        if (!source_) source_ = std::make_shared<const std::string>(t_);
        return source_;
    }

    std::string_view t_;
    JsonReadLimits limits_;
    std::shared_ptr<const std::string> source_;  // set once t_ is shared
    size_t budget_ = 0;                          // items that may still be kept
    bool whole_top_ = false;                     // the outermost object keeps all members
    size_t pos_ = 0;
    std::string message_;
    size_t error_at_ = 0;
    // Items and members of the arrays and objects being read, innermost last.
    std::vector<JsonValue> scratch_items_;
    std::vector<JsonValue::Member> scratch_members_;
};

JsonParseResult json_parse(std::string_view text) { return JsonReader(text, JsonReadLimits{}).read(); }

JsonParseResult json_parse(std::string_view text, const JsonReadLimits& limits) { return JsonReader(text, limits).read(); }

bool json_each_member(const JsonValue& object,
                      const std::function<bool(const std::string&, const JsonValue&)>& each) {
    for (const auto& [key, value] : object.members())
        if (!each(key, value)) return false;
    const auto* rest = JsonReader::unread(object);
    if (!rest) return true;
    JsonReader reader(rest->source, rest->limits);
    size_t at = rest->resume_at;
    for (size_t k = object.members().size(); k < rest->count; ++k) {
        std::string key;
        JsonValue value;
        if (!reader.read_member(at, key, value) || !each(key, value)) return false;
    }
    return true;
}

bool json_each_item(const JsonValue& array, const std::function<bool(const JsonValue&)>& each) {
    if (const std::vector<int64_t>* packed = array.packed_integers()) {
        for (int64_t n : *packed)
            if (!each(JsonValue::number(n))) return false;
        return true;
    }
    for (const JsonValue& item : array.items())
        if (!each(item)) return false;
    const auto* rest = JsonReader::unread(array);
    if (!rest) return true;
    JsonReader reader(rest->source, rest->limits);
    size_t at = rest->resume_at;
    for (size_t k = array.items().size(); k < rest->count; ++k) {
        JsonValue item;
        if (!reader.read_item(at, item) || !each(item)) return false;
    }
    return true;
}

}  // namespace wy
