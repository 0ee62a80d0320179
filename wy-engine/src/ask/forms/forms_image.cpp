// The image: a head ("wy-forms", a version byte, the count of forms), then
// each form: a byte of flags (a question, an entry), the question, its
// tokens, and the entry. Counts and positions are unsigned LEB128, texts a
// count and their bytes, numbers their 8 bytes, least significant first. An
// entry's token that is one of the question's tokens unchanged (most are) is
// written as that token's place.
#include "ask/forms/forms_image.hpp"

#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

namespace wy {

namespace {

// Written bare, with neither a length nor a closing zero byte, so ask_read_forms_image compares
// and skips exactly kMagic.size() bytes.
constexpr std::string_view kMagic = "wy-forms";
// Nothing in the image describes its own layout, so a change to the order or width of what is
// written needs a new number here; the reader refuses any other.
constexpr uint8_t kVersion = 1;
// read_json starts at depth 0, so a value 512 levels below the outermost is still read and one at
// 513 fails. The limit keeps the recursion bounded whatever the bytes say.
constexpr size_t kDeepest = 512;  // JSON nesting, as the JSON reader allows

constexpr uint8_t kHasQuestion = 1, kHasEntry = 2;
// Flags of one token. kTextIsRaw and kNoNumber also tell the reader that a field was left out, so
// they must be read before the rest of the token.
constexpr uint8_t kSpaceBefore = 1, kTextIsRaw = 2, kNoNumber = 4, kArcs = 8;

// Kept as bits because a NaN never equals itself as a double. A NaN with other bits does not match
// this one and is written in full.
const uint64_t kNoNumberBits = std::bit_cast<uint64_t>(std::numeric_limits<double>::quiet_NaN());

class Writer {
public:
    void byte(uint8_t b) { out_.push_back(static_cast<char>(b)); }
    // Seven bits a byte, lowest first, the high bit set while more follow. 300 is written 0xAC
    // 0x02: its low seven bits are 0x2C, with 0x80 added, and 300 >> 7 leaves 2.
    void count(uint64_t n) {
        while (n >= 0x80) {
            byte(static_cast<uint8_t>(n | 0x80));
            n >>= 7;
        }
        byte(static_cast<uint8_t>(n));
    }
    void text(std::string_view s) {
        count(s.size());
        out_.append(s);
    }
    void bits(uint64_t b) {
        for (int i = 0; i < 8; ++i) byte(static_cast<uint8_t>(b >> (8 * i)));
    }
    std::string& out() { return out_; }

private:
    std::string out_;
};

class Reader {
public:
    explicit Reader(std::string_view in) : in_(in) {}

    bool ok() const { return ok_; }
    bool at_end() const { return ok_ && at_ == in_.size(); }
    // at_ never passes the end of in_, so this subtraction cannot wrap below zero.
    size_t left() const { return in_.size() - at_; }

    uint8_t byte() {
        if (at_ >= in_.size()) return fail();
        return static_cast<uint8_t>(in_[at_++]);
    }
    // Takes at most ten bytes (shifts 0 to 63) and fails when the tenth still asks for more. At
    // the end of the input byte() gives 0, which has no high bit, so the loop stops there too,
    // with ok_ already false.
    uint64_t count() {
        uint64_t n = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            const uint8_t b = byte();
            n |= static_cast<uint64_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) return n;
        }
        return fail();
    }
    // A count of things written in at least one byte each: no more than are left.
    size_t items() {
        // The bound keeps a damaged count from making a caller allocate for it: a count of a
        // million with 20 bytes left fails and gives 0. Whatever is counted this way must
        // therefore take at least one byte apiece.
        const uint64_t n = count();
        return n <= left() ? static_cast<size_t>(n) : fail();
    }
    // The result is a view into the input, not a copy; a caller that wants its own text must copy
    // it.
    std::string_view text() {
        const uint64_t n = count();
        if (n > left()) {
            fail();
            return {};
        }
        std::string_view s = in_.substr(at_, static_cast<size_t>(n));
        at_ += s.size();
        return s;
    }
    uint64_t bits() {
        uint64_t b = 0;
        for (int i = 0; i < 8; ++i) b |= static_cast<uint64_t>(byte()) << (8 * i);
        return b;
    }
    bool flag() { return byte() != 0; }
    // Returns a zero of any kind, to read on with: the caller checks ok() at the end.
    uint8_t fail() {
        // Moving to the end makes every later byte() fail as well and every later items() give 0,
        // so the reading functions run out quickly without testing for errors themselves.
        ok_ = false;
        at_ = in_.size();
        return 0;
    }

private:
    std::string_view in_;
    size_t at_ = 0;
    bool ok_ = true;
};

// ---- writing: each structure by its named fields ----

bool same_token(const QuestionToken& a, const QuestionToken& b) {
    // The binding names every field, so a new field stops the build here until it is compared.
    // Values are compared by their bits: a NaN equals the same NaN, and 0.0 differs from -0.0, as
    // an image that keeps numbers bit for bit needs.
    const auto& [text, raw, value, space_before, kind, at, begin, end, arcs] = a;
    return text == b.text && raw == b.raw && std::bit_cast<uint64_t>(value) == std::bit_cast<uint64_t>(b.value) &&
           space_before == b.space_before && kind == b.kind && at == b.at && begin == b.begin && end == b.end && arcs == b.arcs;
}

void write_token(Writer& w, const QuestionToken& t) {
    const auto& [text, raw, value, space_before, kind, at, begin, end, arcs] = t;
    const uint64_t value_bits = std::bit_cast<uint64_t>(value);
    // The flags come first because they decide which of the later fields are present; read_token
    // takes the fields in this same order.
    w.byte(static_cast<uint8_t>((space_before ? kSpaceBefore : 0) | (text == raw ? kTextIsRaw : 0) |
                                (value_bits == kNoNumberBits ? kNoNumber : 0) | (arcs ? kArcs : 0)));
    w.byte(static_cast<uint8_t>(kind));
    if (text != raw) w.text(text);
    w.text(raw);
    if (value_bits != kNoNumberBits) w.bits(value_bits);
    w.count(at);
    w.count(begin);
    w.count(end);
}

void write_tokens(Writer& w, const QuestionTokens& tokens) {
    w.count(tokens.size());
    for (const QuestionToken& t : tokens) write_token(w, t);
}

// A whole byte for each flag, which is what lets read_flags take the count through items().
void write_flags(Writer& w, const std::vector<bool>& flags) {
    w.count(flags.size());
    for (bool f : flags) w.byte(f ? 1 : 0);
}

void write_json(Writer& w, const JsonValue& v) {
    // The enum's numeric value goes into the image, so renumbering the JSON types changes the
    // format. The same holds for the token, slot and shape kinds below.
    w.byte(static_cast<uint8_t>(v.type()));
    switch (v.type()) {
        case JsonValue::Type::Null: break;
        case JsonValue::Type::Bool: w.byte(v.as_bool() ? 1 : 0); break;
        // The number goes as its text, so no conversion to a double can round it.
        case JsonValue::Type::Number: w.text(v.number_text()); break;
        case JsonValue::Type::String: w.text(v.as_string()); break;
        case JsonValue::Type::Array:
            w.count(v.item_count());
            json_each_item(v, [&](const JsonValue& item) {
                write_json(w, item);
                return true;
            });
            break;
        case JsonValue::Type::Object:
            // The reader takes exactly this many pairs of key and value, so the count has to agree
            // with the members visited below.
            w.count(v.item_count());
            json_each_member(v, [&](const std::string& key, const JsonValue& member) {
                w.text(key);
                write_json(w, member);
                return true;
            });
            break;
    }
}

void write_how(Writer& w, const SlotHow& how) {
    const auto& [kind, integer, unit, negated, index, bracketed, list] = how;
    w.byte(static_cast<uint8_t>(kind));
    w.byte(integer ? 1 : 0);
    w.text(unit);
    w.byte(negated ? 1 : 0);
    w.count(index);
    w.byte(bracketed ? 1 : 0);
    write_json(w, list);
}

void write_input(Writer& w, const FormInput& input) {
    // The place in the variant is the tag: 0 for FormFixed, 1 for FormSlot, as read_input's cases
    // have it. Reordering the variant's alternatives would change the format.
    w.byte(static_cast<uint8_t>(input.index()));
    if (const FormFixed* fixed = std::get_if<FormFixed>(&input)) {
        const auto& [value] = *fixed;
        write_json(w, value);
    } else {
        const auto& [how, position] = std::get<FormSlot>(input);
        write_how(w, how);
        w.count(position);
    }
}

void write_entry(Writer& w, const FormEntry& entry, const QuestionTokens& question) {
    const auto& [tokens, verbatim, any_case, outcome, key, inputs, target, texts] = entry;
    w.count(tokens.size());
    for (const QuestionToken& t : tokens) {
        // The token's own `at`, not its position in the entry, says where to look in the question,
        // since tokens left out of the entry shift the positions. The full comparison then
        // decides, because a token may have been altered and still carry its old place.
        if (t.at < question.size() && same_token(question[t.at], t)) {
            // Places are written one higher so that 0 can announce a token in full: question token
            // 4 is written as 5, and read_entry takes question[5 - 1].
            w.count(size_t{t.at} + 1);
        } else {
            w.count(0);
            write_token(w, t);
        }
    }
    write_flags(w, verbatim);
    write_flags(w, any_case);
    w.text(outcome);
    w.text(key);
    w.count(inputs.size());
    for (const auto& [name, input] : inputs) {
        w.text(name);
        write_input(w, input);
    }
    // A byte for presence keeps an absent target apart from an empty one.
    w.byte(target ? 1 : 0);
    if (target) w.text(*target);
    w.count(texts.size());
    for (const FormText& text : texts) {
        const auto& [name, first, last, shape] = text;
        w.text(name);
        w.count(first);
        w.count(last);
        w.byte(static_cast<uint8_t>(shape));
    }
}

void write_form(Writer& w, const ReadForm& form) {
    const auto& [question, tokens, entry] = form;
    w.byte(static_cast<uint8_t>((question ? kHasQuestion : 0) | (entry ? kHasEntry : 0)));
    if (question) w.text(*question);
    // The tokens go before the entry because the entry's places refer to them, and read_form must
    // have them by then.
    write_tokens(w, tokens);
    if (entry) write_entry(w, *entry, tokens);
}

// ---- reading ----

void read_token(Reader& r, QuestionToken& t) {
    const uint8_t flags = r.byte();
    t.kind = static_cast<TokenKind>(r.byte());
    std::string_view text;
    // The text is stored ahead of the raw form, and only when the two differ, so it is held here
    // until the raw form is known.
    if (!(flags & kTextIsRaw)) text = r.text();
    std::string_view raw = r.text();
    t.raw.assign(raw);
    t.text.assign(flags & kTextIsRaw ? raw : text);
    // With kNoNumber set, bits() is not called and no bytes are consumed, matching the eight that
    // write_token left out.
    t.value = std::bit_cast<double>(flags & kNoNumber ? kNoNumberBits : r.bits());
    t.space_before = flags & kSpaceBefore;
    t.arcs = flags & kArcs;
    // Declarators in one declaration are evaluated from left to right, so the three counts are
    // read in the order they were written.
    const uint64_t at = r.count(), begin = r.count(), end = r.count();
    // Checked before narrowing: a place of 65536 would otherwise become 0 in 16 bits and pass for
    // a real one.
    if (at > std::numeric_limits<uint16_t>::max() || begin > std::numeric_limits<uint32_t>::max() ||
        end > std::numeric_limits<uint32_t>::max())
        r.fail();
    t.at = static_cast<uint16_t>(at);
    t.begin = static_cast<uint32_t>(begin);
    t.end = static_cast<uint32_t>(end);
}

void read_tokens(Reader& r, QuestionTokens& tokens) {
    // If a token fails, the loop still goes through the rest and fills them with zeros; the
    // at_end() check in ask_read_forms_image throws the whole result away.
    tokens.resize(r.items());
    for (QuestionToken& t : tokens) read_token(r, t);
}

void read_flags(Reader& r, std::vector<bool>& flags) {
    flags.resize(r.items());
    for (size_t i = 0; i < flags.size(); ++i) flags[i] = r.flag();
}

JsonValue read_json(Reader& r, size_t depth) {
    if (depth > kDeepest) {
        r.fail();
        return JsonValue::null();
    }
    switch (static_cast<JsonValue::Type>(r.byte())) {
        case JsonValue::Type::Null: return JsonValue::null();
        case JsonValue::Type::Bool: return JsonValue::boolean(r.flag());
        case JsonValue::Type::Number: return JsonValue::number(std::string(r.text()));
        case JsonValue::Type::String: return JsonValue::string(std::string(r.text()));
        case JsonValue::Type::Array: {
            std::vector<JsonValue> items(r.items());
            for (JsonValue& item : items) item = read_json(r, depth + 1);
            return JsonValue::array(std::move(items));
        }
        case JsonValue::Type::Object: {
            const size_t n = r.items();
            std::vector<JsonValue::Member> members;
            members.reserve(n);
            for (size_t i = 0; i < n; ++i) {
                std::string key(r.text());
                // The key is read in a statement of its own because the order in which a call's
                // arguments are evaluated is not fixed, and both reads move the same reader.
                members.emplace_back(std::move(key), read_json(r, depth + 1));
            }
            return JsonValue::object(std::move(members));
        }
    }
    // Reached when the type byte names none of the cases above.
    r.fail();
    return JsonValue::null();
}

void read_how(Reader& r, SlotHow& how) {
    how.kind = static_cast<SlotHow::Kind>(r.byte());
    how.integer = r.flag();
    how.unit = r.text();
    how.negated = r.flag();
    how.index = static_cast<size_t>(r.count());
    how.bracketed = r.flag();
    how.list = read_json(r, 0);
}

FormInput read_input(Reader& r) {
    switch (r.byte()) {
        case 0: return FormFixed{read_json(r, 0)};
        case 1: {
            FormSlot slot;
            read_how(r, slot.how);
            slot.position = static_cast<size_t>(r.count());
            return slot;
        }
        default: r.fail(); return FormFixed{};
    }
}

void read_entry(Reader& r, FormEntry& entry, const QuestionTokens& question) {
    entry.tokens.resize(r.items());
    for (QuestionToken& t : entry.tokens) {
        const uint64_t place = r.count();
        if (place == 0) read_token(r, t);
        else if (place <= question.size()) t = question[place - 1];
        else r.fail();
    }
    read_flags(r, entry.verbatim);
    read_flags(r, entry.any_case);
    entry.outcome = r.text();
    entry.key = r.text();
    entry.inputs.resize(r.items());
    for (auto& [name, input] : entry.inputs) {
        name = r.text();
        input = read_input(r);
    }
    if (r.flag()) entry.target = std::string(r.text());
    entry.texts.resize(r.items());
    for (FormText& text : entry.texts) {
        text.name = r.text();
        text.first = static_cast<size_t>(r.count());
        text.last = static_cast<size_t>(r.count());
        text.shape = static_cast<FormText::Shape>(r.byte());
    }
}

void read_form(Reader& r, ReadForm& form) {
    const uint8_t flags = r.byte();
    // The question stays a view into the image's bytes, which is why the image must outlive the
    // forms.
    if (flags & kHasQuestion) form.question = r.text();
    read_tokens(r, form.tokens);
    if (flags & kHasEntry) read_entry(r, form.entry.emplace(), form.tokens);
}

}  // namespace

std::string ask_forms_image(std::span<const ReadForm> forms) {
    Writer w;
    w.out().append(kMagic);
    w.byte(kVersion);
    w.count(forms.size());
    for (const ReadForm& form : forms) write_form(w, form);
    // out() returns a reference, so without the move the whole image would be copied on return.
    return std::move(w.out());
}

std::string ask_form_image(const ReadForm& form) {
    Writer w;
    // No head is written, so the result serves for comparing forms; ask_read_forms_image would
    // refuse it.
    write_form(w, form);
    return std::move(w.out());
}

std::optional<std::vector<ReadForm>> ask_read_forms_image(std::string_view image) {
    // substr shortens to what there is, so an image shorter than the magic compares unequal
    // instead of throwing.
    if (image.substr(0, kMagic.size()) != kMagic) return std::nullopt;
    Reader r(image.substr(kMagic.size()));
    if (r.byte() != kVersion) return std::nullopt;
    std::vector<ReadForm> forms(r.items());
    for (ReadForm& form : forms) read_form(r, form);
    // Requires both that no read failed and that no bytes are left over. The position alone would
    // not do, since fail() moves it to the end as well.
    if (!r.at_end()) return std::nullopt;
    return forms;
}

}  // namespace wy
