// An answer stands on a whole account of the question: what no step read makes it ask, and a
// part set aside that names the capability's inputs or results is the question's.

#include "ask/reply/whole_account.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ask/account.hpp"
#include "ask/ask.hpp"
#include "ask/ask_index.hpp"
#include "ask/inputs/input_reader.hpp"
#include "ask/reader_routines.hpp"
#include "ask/reading.hpp"
#include "ask/reply/framed_reply.hpp"
#include "ask/reply/needs_message.hpp"
#include "ask/reply_outcome.hpp"
#include "ask/roles/role_check.hpp"
#include "ask/tokens.hpp"
#include "ask/word_classes.hpp"
#include "ask/word_sets.hpp"
#include "ask/text/quote_marks.hpp"
#include "text/utf8.hpp"
#include "ask/words/harmless_words.hpp"

namespace wy {

JsonValue ask_unaccounted(const ModelPack& pack, JsonValue reply, const std::vector<std::string>& unclaimed) {
    std::string quoted;
    for (size_t i = 0; i < unclaimed.size() && i < 3; ++i) quoted += (i ? ", '" : "'") + unclaimed[i] + "'";
    const std::string name = ask_capability_name(pack, ask_reply_text(reply, "capability")).first;
    JsonValue out = JsonValue::object();
    for (const auto& [key, value] : reply.members()) {
        if (key == "answer") continue;
        if (key == "outcome") out.set(key, JsonValue::string(std::string(NEEDS_INPUT)));
        else if (key == "message")
            out.set(key, JsonValue::string("This looks like " + name + ", but the question says " + quoted +
                                           ", which this reading does not account for. Check the inputs and solve it "
                                           "from the form."));
        else out.set(key, value);
    }
    if (!out.find("needs")) out.set("needs", JsonValue::array());
    return out;
}

namespace {

constexpr std::string_view kSaysOpen = "the question says '";
constexpr std::string_view kSaysClose = "', which this reading does not account for";
constexpr std::string_view kSaysBesideClose = "' beside a documented question, which this reading does not account for";
constexpr std::string_view kAsksOpen = "the question asks about '";
constexpr std::string_view kAsksClose = "', which this capability does not mention";
constexpr std::string_view kMeaningOpen = "the word '";
constexpr std::string_view kMeaningClose = "' changes the meaning in a way this reader does not read";

bool word_byte(char c) { return std::isalnum(static_cast<unsigned char>(c)) || (c & 0x80) != 0; }
// Whether the byte at `k` belongs to a letter: ASCII, an apostrophe (' or the typographic one), or a
// letter of the two-byte Latin, Greek and Cyrillic blocks; never a sign such as "≤".
bool letter_at(std::string_view s, size_t k) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    if (std::isalpha(byte(k)) || s[k] == '\'') return true;
    size_t lead = k;
    while (lead > 0 && (byte(lead) & 0xC0) == 0x80) --lead;
    if (byte(lead) >= 0xC3 && byte(lead) <= 0xD3) return k - lead < 2;
    return s.substr(lead, 3) == "\u2019" && k - lead < 3;
}

// The words of the unclaimed span that holds `quote` as whole words, taken with it: the words next
// to it that no step read either, up to a value or a mark, which says more than words ("I'm not sure
// but" of "sure but"). None where no span holds the quote or no word joins it.
// A word another clause quotes alone ("the word 'not' changes the meaning", "'A' and 'B' are not read
// as source") is said there: it is not taken in again.
std::optional<std::string> unread_words_around(const std::vector<std::string>& unread, std::string_view quote,
                                               const std::vector<std::string>& said_elsewhere) {
    if (quote.empty()) return std::nullopt;
    for (const std::string& span : unread) {
        if (span.size() <= quote.size()) continue;
        for (size_t at = span.find(quote); at != std::string::npos; at = span.find(quote, at + 1)) {
            size_t b = at, e = at + quote.size();
            if ((b > 0 && word_byte(span[b - 1]) && word_byte(quote.front())) ||
                (e < span.size() && word_byte(span[e]) && word_byte(quote.back())))
                continue;
            // Whole words only: a word is letters (and its apostrophes), from a blank to a blank.
            const auto word_before = [&](size_t k) {
                size_t w = k;
                while (w > 0 && letter_at(span, w - 1)) --w;
                return w < k && (w == 0 || span[w - 1] == ' ') ? w : k;
            };
            const auto word_after = [&](size_t k) {
                size_t w = k;
                while (w < span.size() && letter_at(span, w)) ++w;
                return w > k && (w == span.size() || span[w] == ' ') ? w : k;
            };
            const auto free = [&](size_t from, size_t to) {
                return std::find(said_elsewhere.begin(), said_elsewhere.end(), span.substr(from, to - from)) == said_elsewhere.end();
            };
            while (b >= 2 && span[b - 1] == ' ' && letter_at(quote, 0) && word_before(b - 1) < b - 1 && free(word_before(b - 1), b - 1))
                b = word_before(b - 1);
            while (e + 1 < span.size() && span[e] == ' ' && letter_at(quote, quote.size() - 1) && word_after(e + 1) > e + 1 &&
                   free(e + 1, word_after(e + 1)))
                e = word_after(e + 1);
            if (e - b > quote.size()) return span.substr(b, e - b);
        }
    }
    return std::nullopt;
}

// Where `words` stands in `span` as whole words, or npos.
size_t whole_words_at(std::string_view span, std::string_view words) {
    for (size_t at = span.find(words); at != std::string_view::npos; at = span.find(words, at + 1)) {
        const size_t end = at + words.size();
        if ((at == 0 || !word_byte(span[at - 1]) || !word_byte(words.front())) &&
            (end == span.size() || !word_byte(span[end]) || !word_byte(words.back())))
            return at;
    }
    return std::string_view::npos;
}

// Every place `words` stands in `span` as whole words.
std::vector<size_t> whole_words_places(std::string_view span, std::string_view words) {
    std::vector<size_t> out;
    for (size_t at = span.find(words); !words.empty() && at != std::string_view::npos; at = span.find(words, at + 1)) {
        const size_t end = at + words.size();
        if ((at == 0 || !word_byte(span[at - 1]) || !word_byte(words.front())) &&
            (end == span.size() || !word_byte(span[end]) || !word_byte(words.back())))
            out.push_back(at);
    }
    return out;
}

// A refusal's causes: the clauses between ", but " and ". Check the inputs", each said apart by "; ".
struct RefusalCauses {
    std::string message;
    size_t from = 0, to = 0;
    std::vector<std::string> clauses;  // copies: the message moves with the record

    static std::optional<RefusalCauses> of(const JsonValue& reply) {
        if (ask_reply_text(reply, "outcome") != NEEDS_INPUT) return std::nullopt;
        static constexpr std::string_view kCauses = ", but ", kEnd = ". Check the inputs";
        RefusalCauses out;
        out.message = ask_reply_message(reply);
        const size_t from = out.message.find(kCauses), to = out.message.rfind(kEnd);
        if (from == std::string::npos || to == std::string::npos || to < from) return std::nullopt;
        out.from = from + kCauses.size();
        out.to = to;
        const std::string_view causes = std::string_view(out.message).substr(out.from, out.to - out.from);
        for (size_t at = 0; at <= causes.size();) {
            size_t next = causes.find("; ", at);
            if (next == std::string_view::npos) next = causes.size();
            out.clauses.emplace_back(causes.substr(at, next - at));
            at = next + 2;
        }
        return out;
    }
    // The message with `said` in place of its causes.
    void say(JsonValue& reply, const std::vector<std::string>& said) const {
        std::string out = message.substr(0, from);
        for (size_t i = 0; i < said.size(); ++i) out += (i ? "; " : "") + said[i];
        out += message.substr(to);
        reply.set("message", JsonValue::string(std::move(out)));
    }
};

// The quote of a clause opening with `open` and closing with `close`, or none.
std::optional<std::string_view> clause_quote(std::string_view clause, std::string_view open, std::string_view close) {
    if (!clause.starts_with(open) || !clause.ends_with(close) || clause.size() < open.size() + close.size()) return std::nullopt;
    const std::string_view quote = clause.substr(open.size(), clause.size() - open.size() - close.size());
    if (quote.find('\'') != std::string_view::npos && quote.find("', '") != std::string_view::npos) return std::nullopt;
    return quote;
}

// A value quoted whole as a word of a stretch another clause says is not accounted for
// ("'18rd'" of "the question says '18rd time'", an ordinal of the asker's story) is said
// there, as typed: a clause that says it has no place ("'18rd' has no place here") says it no
// more, and goes where it quotes nothing else. Whether anything changed.
bool values_said_in_unread_stretch(std::vector<std::string>& clauses) {
    std::vector<std::string_view> stretches;
    for (const std::string& c : clauses)
        if (const std::optional<std::string_view> quote = clause_quote(c, kSaysOpen, kSaysClose)) stretches.push_back(*quote);
    if (stretches.empty()) return false;
    const auto within = [&](std::string_view value) {
        const auto edge = [](std::string_view s, size_t at) { return at >= s.size() || s[at] == ' '; };
        for (const std::string_view stretch : stretches)
            for (size_t at = stretch.find(value); at != std::string_view::npos; at = stretch.find(value, at + 1))
                if ((at == 0 || stretch[at - 1] == ' ') && edge(stretch, at + value.size()) && stretch.size() > value.size()) return true;
        return false;
    };
    static constexpr std::pair<std::string_view, std::string_view> kPlacing[] = {{" has no place here", " have no place here"}};
    bool changed = false;
    for (size_t i = 0; i < clauses.size(); ++i) {
        const std::string& c = clauses[i];
        if (c.empty() || c.front() != '\'') continue;
        for (const auto& [one, many] : kPlacing) {
            size_t head = c.find(one);
            std::string_view tail = one;
            if (head == std::string::npos) head = c.find(many), tail = many;
            if (head == std::string::npos) continue;
            // The values quoted, "'a'", "'a' and 'b'", "'a', 'b' and 'c'".
            std::vector<std::string> values;
            std::string_view rest(c.data(), head);
            bool quoted = true;
            while (!rest.empty() && quoted) {
                const size_t close = rest.find('\'', 1);
                quoted = rest.front() == '\'' && close != std::string_view::npos;
                if (!quoted) break;
                values.emplace_back(rest.substr(1, close - 1));
                rest.remove_prefix(close + 1);
                for (const std::string_view joint : {std::string_view(", "), std::string_view(" and ")})
                    if (rest.starts_with(joint)) rest.remove_prefix(joint.size());
            }
            if (!quoted || values.empty()) break;
            const size_t before = values.size();
            std::erase_if(values, [&](const std::string& v) { return within(v); });
            if (values.size() == before) break;
            changed = true;
            if (values.empty()) {
                clauses.erase(clauses.begin() + static_cast<std::ptrdiff_t>(i--));
                break;
            }
            std::string made;
            for (size_t k = 0; k < values.size(); ++k)
                made += (k == 0 ? "" : k + 1 == values.size() ? " and " : ", ") + ("'" + values[k] + "'");
            const std::string after = c.substr(head + tail.size());
            clauses[i] = made + std::string(values.size() == 1 ? one : many) + after;
            break;
        }
    }
    return changed;
}

}  // namespace

void ask_quote_whole_unread_spans(JsonValue& reply) {
    const std::optional<RefusalCauses> refusal = RefusalCauses::of(reply);
    if (!refusal) return;
    const std::vector<std::string>& causes_said = refusal->clauses;
    const auto said = [&](const std::vector<std::string>& clauses) { refusal->say(reply, clauses); };
    // A cause two steps found alike ("the number 'two-hundredth' is written in words ...") is said once,
    // whether or not the account leaves a span unread.
    std::vector<std::string> once;
    for (const std::string_view clause : causes_said)
        if (std::find(once.begin(), once.end(), clause) == once.end()) once.emplace_back(clause);
    const std::optional<JsonValue> account = ask_reply_account(reply);
    std::vector<std::string> unread;
    if (account && account->is_array())
        for (const JsonValue& span : account->items())
            if (ask_reply_text(span, "role") == "unclaimed") unread.push_back(ask_reply_text(span, "text"));
    if (unread.empty()) {
        if (once.size() != causes_said.size()) said(once);
        return;
    }
    // The quotes of every clause, each clause's own apart.
    std::vector<std::vector<std::string>> quoted;
    for (const std::string_view clause : causes_said) {
        std::vector<std::string>& its = quoted.emplace_back();
        for (size_t i = 0; i < clause.size(); ++i) {
            if (clause[i] != '\'' || (i > 0 && clause[i - 1] != ' ' && clause[i - 1] != '(')) continue;
            size_t close = i + 1;
            while (close < clause.size() &&
                   !(clause[close] == '\'' && (close + 1 == clause.size() || std::string_view(" ,;.):").find(clause[close + 1]) != std::string_view::npos)))
                ++close;
            if (close >= clause.size()) break;
            its.emplace_back(clause.substr(i + 1, close - i - 1));
            i = close;
        }
    }
    std::vector<std::string> clauses;
    bool changed = false;
    for (size_t index = 0; index < causes_said.size(); ++index) {
        const std::string_view clause = causes_said[index];
        std::vector<std::string> elsewhere;
        for (size_t j = 0; j < quoted.size(); ++j)
            if (j != index) elsewhere.insert(elsewhere.end(), quoted[j].begin(), quoted[j].end());
        std::string made(clause);
        if (const std::optional<std::string_view> quote = clause_quote(clause, kSaysOpen, kSaysClose)) {
            if (const std::optional<std::string> whole = unread_words_around(unread, *quote, elsewhere))
                made = std::string(kSaysOpen) + *whole + std::string(kSaysClose);
        } else if (const std::optional<std::string_view> asked = clause_quote(clause, kAsksOpen, kAsksClose);
                   asked && !asked->empty() && std::isdigit(static_cast<unsigned char>(asked->front()))) {
            // A value is not a word the question asks about: it is a stretch no step read.
            if (std::find(unread.begin(), unread.end(), std::string(*asked)) != unread.end())
                made = std::string(kSaysOpen) + std::string(*asked) + std::string(kSaysClose);
            else if (const std::optional<std::string> whole = unread_words_around(unread, *asked, elsewhere))
                made = std::string(kSaysOpen) + *whole + std::string(kSaysClose);
        } else if (asked && !asked->empty()) {
            // Nor is a piece of a stretch no step read that another clause quotes with the piece ("sure" of
            // "got 15 but not sure"): it is said there.
            for (const std::string& span : unread) {
                const size_t at = whole_words_at(span, *asked);
                if (at == std::string::npos || span.size() == asked->size()) continue;
                const bool said_there = std::any_of(elsewhere.begin(), elsewhere.end(), [&](const std::string& q) {
                    return q.size() > asked->size() && span.find(q) != std::string::npos && whole_words_at(q, *asked) != std::string::npos;
                });
                if (said_there) {
                    changed = true;
                    made.clear();
                    break;
                }
            }
            if (made.empty()) continue;
        }
        // A stretch another clause says more of ("'3rd' is not read as n") is not said again as unaccounted.
        if (const std::optional<std::string_view> quote = clause_quote(made, kSaysOpen, kSaysClose);
            quote && std::find(elsewhere.begin(), elsewhere.end(), *quote) != elsewhere.end()) {
            changed = true;
            continue;
        }
        changed = changed || made != clause;
        if (std::find(clauses.begin(), clauses.end(), made) == clauses.end()) clauses.push_back(std::move(made));
        else changed = true;
    }
    changed = values_said_in_unread_stretch(clauses) || changed;
    if (changed) said(clauses);
}

void ask_quote_without_typography(JsonValue& reply, std::string_view typed) {
    const std::optional<RefusalCauses> refusal = RefusalCauses::of(reply);
    if (!refusal) return;
    const std::optional<JsonValue> account = ask_reply_account(reply);
    if (!account || !account->is_array()) return;
    // The stretches the account holds as typography: marks that show how the question was set, not words.
    std::vector<std::pair<size_t, size_t>> marks;
    for (size_t at = 0; const JsonValue& span : account->items()) {
        const std::string text = ask_reply_text(span, "text");
        const size_t begin = typed.find(text, at);
        if (text.empty() || begin == std::string_view::npos) return;
        at = begin + text.size();
        // A bracket is left with its stretch: it pairs with one the quote may hold ("(due tomorrow)").
        if (ask_reply_text(span, "role") == "typography" && text.find_first_of("()[]{}") == std::string::npos) marks.emplace_back(begin, at);
    }
    std::vector<std::string> clauses = refusal->clauses;
    bool changed = false;
    // The quotation marks a run of them may be typed in: those that only quote, and those that are
    // an apostrophe too, which open or close a quote only as a run of two or more or beside a mark
    // ("91.''"), never as a word's own ("students'").
    static constexpr std::array<char32_t, 11> kQuoting = {U'"', U'\u201C', U'\u201D', U'\u201E', U'\u201F', U'\u00AB',
                                                          U'\u00BB', U'\u2039', U'\u203A', U'\u2033', U'\uFF02'};
    static constexpr std::array<char32_t, 5> kApostrophes = {U'\'', U'\u2018', U'\u2019', U'\u201A', U'`'};
    const auto mark_at = [&](size_t k, size_t& next) -> int {
        size_t pos = k;
        const char32_t c = utf8_decode_at(typed, pos);
        next = pos;
        if (std::find(kQuoting.begin(), kQuoting.end(), c) != kQuoting.end()) return 1;
        return std::find(kApostrophes.begin(), kApostrophes.end(), c) != kApostrophes.end() ? 2 : 0;
    };
    const auto letter = [&](size_t k) { return k < typed.size() && std::isalnum(static_cast<unsigned char>(typed[k])); };
    // Whether the stretch from `from` to `to` holds a mark an edge's run may pair with ("says \"the
    // reader can verify ...\""): a quotation mark, or an apostrophe not between two letters.
    const auto pairs_within = [&](size_t from, size_t to) {
        for (size_t k = from, next = 0; k < to; k = next) {
            const int kind = mark_at(k, next);
            if (kind == 1 || (kind == 2 && !(k > 0 && letter(k - 1) && letter(next)))) return true;
        }
        return false;
    };
    // The run of marks opening the stretch at b before e, left out: its end, or b where it is none.
    const auto past_opening = [&](size_t b, size_t e) {
        size_t k = b, count = 0;
        bool apostrophe = false;
        for (size_t next = 0; k < e;) {
            const int kind = mark_at(k, next);
            if (kind == 0) break;
            apostrophe = apostrophe || kind == 2;
            ++count, k = next;
        }
        if (count == 0 || k >= e || (apostrophe && count < 2 && letter(k)) || pairs_within(k, e)) return b;
        return k;
    };
    // The run of marks closing it, left out: its start, or e where it is none.
    const auto before_closing = [&](size_t b, size_t e) {
        std::vector<size_t> starts;
        for (size_t k = b, next = 0; k < e; k = next) {
            if (mark_at(k, next) == 0) starts.clear();
            else starts.push_back(k);
        }
        if (starts.empty() || starts.front() <= b) return e;
        bool apostrophe = false;
        for (size_t k : starts) {
            size_t next = 0;
            apostrophe = apostrophe || mark_at(k, next) == 2;
        }
        if ((apostrophe && starts.size() < 2 && letter(starts.front() - 1)) || pairs_within(b, starts.front())) return e;
        return starts.front();
    };
    for (std::string& clause : clauses) {
        std::string_view close = kSaysClose;
        std::string_view open = kSaysOpen;
        std::optional<std::string_view> quote = clause_quote(clause, open, close);
        if (!quote) quote = clause_quote(clause, open, close = kSaysBesideClose);
        // A stretch holding a quote mark of its own is quoted in double marks.
        static constexpr std::string_view kSaysTwiceOpen = "the question says \"";
        static const std::string kTwiceClose = "\"" + std::string(kSaysClose.substr(1)),
                                 kTwiceBesideClose = "\"" + std::string(kSaysBesideClose.substr(1));
        if (!quote) quote = clause_quote(clause, open = kSaysTwiceOpen, close = kTwiceClose);
        if (!quote) quote = clause_quote(clause, open = kSaysTwiceOpen, close = kTwiceBesideClose);
        if (!quote || quote->empty()) continue;
        const size_t at = typed.find(*quote);
        if (at == std::string_view::npos) continue;
        size_t b = at, e = at + quote->size();
        // A quote opening or closing on the question's typography ("'\"A password ...'", "'7:45.</em></p></div>'")
        // says the marks as words of the question: they are left out, down to the words the stretch holds;
        // so is a run of quotation marks however long, which shows how the stretch was set.
        for (bool more = true; more && b < e;) {
            more = false;
            while (b < e && typed[b] == ' ') ++b;
            while (e > b && typed[e - 1] == ' ') --e;
            for (const auto& [mb, me] : marks) {
                // A mark run the quote holds only part of ("\"\"\"" of a longer run) is the run's all the same.
                if (mb <= b && b < me && me <= e) b = me, more = true;
                else if (b <= mb && mb < e && e <= me) e = mb, more = true;
            }
            if (const size_t opened = past_opening(b, e); opened != b) b = opened, more = true;
            if (const size_t closed = before_closing(b, e); closed != e) e = closed, more = true;
        }
        if (b >= e || (b == at && e == at + quote->size())) continue;
        const bool beside = close == kSaysBesideClose || close == kTwiceBesideClose;
        clause = "the question says " + ask_quoted(typed.substr(b, e - b)) +
                 std::string((beside ? kSaysBesideClose : kSaysClose).substr(1));
        changed = true;
    }
    if (changed) refusal->say(reply, clauses);
}

void ask_account_holds_unread_quotes(JsonValue& reply, std::string_view typed) {
    const std::optional<RefusalCauses> refusal = RefusalCauses::of(reply);
    if (!refusal) return;
    const std::optional<JsonValue> account = ask_reply_account(reply);
    if (!account || !account->is_array()) return;
    struct Placed {
        size_t begin, end;
        std::string role;
        const JsonValue* span;
        bool unread_now = false;
    };
    std::vector<Placed> spans;
    for (size_t at = 0; const JsonValue& span : account->items()) {
        const std::string text = ask_reply_text(span, "text");
        const size_t begin = typed.find(text, at);
        if (text.empty() || begin == std::string_view::npos) return;
        at = begin + text.size();
        spans.push_back({begin, at, ask_reply_text(span, "role"), &span});
    }
    const auto blanks = [&](size_t from, size_t to) {
        return from <= to && std::all_of(typed.begin() + static_cast<std::ptrdiff_t>(from), typed.begin() + static_cast<std::ptrdiff_t>(to),
                                         [](char c) { return c == ' '; });
    };
    // A part the reply lists as set aside stays the account's aside: the refusal's clause is then the one untrue.
    std::vector<std::string> listed_aside;
    if (const JsonValue* aside = reply.find("left_aside"); aside && aside->is_array())
        for (const JsonValue& part : aside->items())
            if (part.is_string()) listed_aside.push_back(part.as_string());
    const auto held_aside = [&](const JsonValue& span) {
        const std::string text = ask_reply_text(span, "text");
        return std::any_of(listed_aside.begin(), listed_aside.end(),
                           [&](const std::string& part) { return !part.empty() && text.find(part) != std::string::npos; });
    };
    std::vector<std::string> clauses = refusal->clauses;
    bool said = false, held = false;
    std::vector<size_t> untrue;  // clauses saying no step read a part a step set aside
    for (std::string& clause : clauses) {
        std::optional<std::string_view> quote = clause_quote(clause, kSaysOpen, kSaysClose);
        const bool beside = !quote;
        if (beside) quote = clause_quote(clause, kSaysOpen, kSaysBesideClose);
        if (!quote || quote->empty()) continue;
        size_t at = typed.find(*quote);
        if (at == std::string_view::npos) continue;
        const size_t end = at + quote->size();
        size_t first = spans.size(), last = 0;
        bool unread = false, only_unread = true;
        for (size_t i = 0; i < spans.size(); ++i) {
            if (spans[i].end <= at || spans[i].begin >= end) continue;
            first = std::min(first, i), last = i;
            const std::string& role = spans[i].role;
            // A word of asking or a result's word met inside a stretch the refusal says no step read
            // was taken in passing, and a part set aside that no list of the reply holds was set aside
            // by no step the reply keeps: the account holds them unread with the stretch. A value, a
            // capability's name or a condition read there is a claim the clause would deny.
            if (role == "unclaimed") unread = true;
            else if (role == "aside") {
                const bool listed = held_aside(*spans[i].span);
                unread = unread || !listed, only_unread = only_unread && !listed;
            }
            else if (role != "typography" && role != "end" && role != "asking" && role != "result")
                only_unread = false;
        }
        // The quote must start and end where spans do: a piece of a span is no stretch of the account.
        if (first < spans.size() && spans[first].begin == at && spans[last].end == end && !unread &&
            std::all_of(spans.begin() + static_cast<std::ptrdiff_t>(first), spans.begin() + static_cast<std::ptrdiff_t>(last) + 1,
                        [&](const Placed& p) { return p.role == "typography" || p.role == "end" || (p.role == "aside" && held_aside(*p.span)); }) &&
            std::any_of(spans.begin() + static_cast<std::ptrdiff_t>(first), spans.begin() + static_cast<std::ptrdiff_t>(last) + 1,
                        [](const Placed& p) { return p.role == "aside"; }))
            untrue.push_back(static_cast<size_t>(&clause - clauses.data()));
        if (!unread || !only_unread || spans[first].begin != at || spans[last].end != end) continue;
        // Only a stretch the reading itself left unread but for words of grammar is one a colon joins
        // to the part set aside before it ("Sorry, typo: I meant 6."); a stretch held unread here
        // for the clause's sake, or said beside a documented question, stands alone.
        bool left_unread = !beside;
        for (size_t i = first; i <= last; ++i) {
            const std::string& role = spans[i].role;
            if (role == "aside" || role == "result" || (role == "asking" && !ask_words(ask_reply_text(*spans[i].span, "text")).empty()))
                left_unread = false;
            if (role == "asking" || role == "result" || role == "aside") spans[i].role = "unclaimed", spans[i].unread_now = held = true;
        }
        if (left_unread && first > 0 && spans[first - 1].role == "aside" && blanks(spans[first - 1].end, at)) {
            const std::string aside = ask_reply_text(*spans[first - 1].span, "text");
            if (aside.ends_with(":")) {
                clause = std::string(kSaysOpen) + std::string(typed.substr(spans[first - 1].begin, end - spans[first - 1].begin)) +
                         std::string(kSaysClose);
                said = true;
            }
        }
    }
    if (held) {
        // Spans now unread beside unread ones are one span, as the account writes a run of one role.
        JsonValue out = JsonValue::array();
        for (size_t i = 0; i < spans.size();) {
            size_t e = i + 1;
            bool joined = spans[i].unread_now;
            while (spans[i].role == "unclaimed" && e < spans.size() && spans[e].role == "unclaimed" && blanks(spans[e - 1].end, spans[e].begin))
                joined = joined || spans[e].unread_now, ++e;
            if (!joined) e = i + 1;
            if (e == i + 1 && !spans[i].unread_now) {
                out.push_back(*spans[i].span);
            } else {
                JsonValue span = JsonValue::object();
                span.set("text", JsonValue::string(std::string(typed.substr(spans[i].begin, spans[e - 1].end - spans[i].begin))));
                span.set("role", JsonValue::string("unclaimed"));
                out.push_back(std::move(span));
            }
            i = e;
        }
        reply.set("account", std::move(out));
    }
    // A part the reply sets aside and lists is no stretch left unread: where another cause remains
    // to say, the clause saying so goes.
    if (!untrue.empty() && untrue.size() < clauses.size()) {
        for (auto k = untrue.rbegin(); k != untrue.rend(); ++k) clauses.erase(clauses.begin() + static_cast<std::ptrdiff_t>(*k));
        said = true;
    }
    if (said) refusal->say(reply, clauses);
}

void ask_quote_adjacent_words_whole(JsonValue& reply, std::string_view typed) {
    const std::optional<RefusalCauses> refusal = RefusalCauses::of(reply);
    if (!refusal) return;
    std::vector<std::string> clauses = refusal->clauses;
    // The words a clause says no step read or the capability does not mention; none for any other clause.
    static constexpr std::string_view kMentionClose = "', which this capability does not mention";
    const auto unread_words = [&](const std::string& clause) -> std::optional<std::string_view> {
        for (const auto& [open, close] : {std::pair{kSaysOpen, kSaysClose}, std::pair{kSaysOpen, kMentionClose}, std::pair{kAsksOpen, kAsksClose}})
            if (const std::optional<std::string_view> quote = clause_quote(clause, open, close);
                quote && !quote->empty() && quote->find('\'') == std::string_view::npos)
                return quote;
        return std::nullopt;
    };
    // Where `words` stands in the question as whole words.
    const auto typed_whole = [&](const std::string& words) {
        for (size_t at = typed.find(words); at != std::string_view::npos; at = typed.find(words, at + 1)) {
            const size_t end = at + words.size();
            if ((at == 0 || !word_byte(typed[at - 1])) && (end == typed.size() || !word_byte(typed[end]))) return true;
        }
        return false;
    };
    bool changed = false;
    for (size_t i = 0; i < clauses.size(); ++i)
        for (size_t j = i + 1; j < clauses.size(); ++j) {
            const std::optional<std::string_view> a = unread_words(clauses[i]), b = unread_words(clauses[j]);
            if (!a || !b) continue;
            // Words of one clause only: a span closed by its sentence's or clause's mark ("grafów.") is
            // said apart from the next.
            const auto joined = [&](std::string_view first, std::string_view second) {
                const std::string both = std::string(first) + " " + std::string(second);
                return std::string_view(".;:!?").find(first.back()) == std::string_view::npos && typed_whole(both) ? both
                                                                                                                  : std::string();
            };
            std::string whole = joined(*a, *b);
            if (whole.empty()) whole = joined(*b, *a);
            if (whole.empty()) continue;
            clauses[i] = std::string(kSaysOpen) + whole + std::string(kSaysClose);
            clauses.erase(clauses.begin() + static_cast<std::ptrdiff_t>(j));
            changed = true;
            j = i;  // the joined span may join a third word
        }
    if (changed) refusal->say(reply, clauses);
}

namespace {

// The words that name the inputs and results of a capability: their symbols
// of more than one letter and the words of their meanings that say more than
// grammar or politeness ("shift", "letters" of the Caesar cipher).
WordSet words_naming_the_model(const Procedure& p) {
    WordSet out;
    const auto add = [&](const std::string& symbol, const std::string& meaning) {
        for (const std::string& w : ask_words(meaning))
            if (!ask_is_harmless_word(w) && !ask_is_question_frame_word(w) && ask_char_count(w) > 1) out.insert(w);
        if (ask_char_count(symbol) > 1) out.insert(ask_fold_word(ask_lower(symbol)));
    };
    for (const InputDecl& in : p.inputs) add(in.symbol, in.meaning);
    for (const OutputDecl& o : p.outputs) add(o.symbol, o.meaning);
    return out;
}

}  // namespace

void ask_say_unread_stretch_once(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index, JsonValue& reply,
                                 std::string_view typed) {
    const std::optional<RefusalCauses> refusal = RefusalCauses::of(reply);
    if (!refusal) return;
    const Procedure* procedure = ask_replied_procedure(pack, reply);
    WordSet naming = procedure ? words_naming_the_model(*procedure) : WordSet{};
    // A symbol's own words name what it holds too ("factor" of smallest_prime_factor).
    if (procedure) {
        const auto pieces = [&](std::string symbol) {
            std::replace(symbol.begin(), symbol.end(), '_', ' ');
            for (const std::string& w : ask_words(symbol))
                if (!ask_is_harmless_word(w) && ask_char_count(w) > 1) naming.insert(w);
        };
        for (const InputDecl& in : procedure->inputs) pieces(in.symbol);
        for (const OutputDecl& o : procedure->outputs) pieces(o.symbol);
    }
    // Whether a stretch holds what a negation in it may turn: a value, a word naming what the
    // capability takes or gives ("Don't factor it" of a primality test, "skip 3"), a word some
    // capability is named by, or a word capabilities' keyword phrases write that the negation
    // stands right by or another such word joins ("repeats not", "order doesn't matter"), which
    // may tell another count. Words of grammar and of asking turn nothing, nor does the negation
    // itself, and one word of a longer phrase alone, apart from the negation, names no condition:
    // "Not that it matters.", "Don't just give the answer." tell of the asker.
    const auto may_turn = [&](std::string_view words) {
        if (words.find_first_of("0123456789") != std::string_view::npos) return true;
        // The words as typed, apostrophes kept: a negation is grammar to ask_words, but the word it
        // stands right by is what it turns.
        std::vector<std::string> typed_words;
        for (size_t k = 0; k < words.size();) {
            while (k < words.size() && !word_byte(words[k]) && words[k] != '\'') ++k;
            const size_t b = k;
            while (k < words.size() && (word_byte(words[k]) || words[k] == '\'' || words[k] == '-')) ++k;
            if (k > b) typed_words.emplace_back(words.substr(b, k - b));
        }
        const auto negation = [&](size_t k) {
            return k < typed_words.size() && ask_in_list(ASK_NEGATION_WORDS, ask_without_apostrophes(ask_lower(typed_words[k])));
        };
        size_t keywords = 0;
        for (size_t k = 0; k < typed_words.size(); ++k) {
            if (negation(k)) continue;
            for (const std::string& w : ask_words(typed_words[k])) {
                if (naming.count(w) > 0) return true;
                if (!index || ask_is_stop_word(w) || ask_is_harmless_word(w) || ask_is_question_frame_word(w)) continue;
                const std::string stem = ask_word_stem(w);
                if (std::any_of(index->naming_stems.begin(), index->naming_stems.end(),
                                [&](const WordSet& naming_stems) { return naming_stems.count(stem) > 0; }))
                    return true;
                if (std::any_of(index->keyword_stems.begin(), index->keyword_stems.end(),
                                [&](const WordSet& keyword_stems) { return keyword_stems.count(stem) > 0; })) {
                    // The word the negation stands right by is the one it turns ("repeats not").
                    if ((k > 0 && negation(k - 1)) || negation(k + 1)) return true;
                    ++keywords;
                }
            }
        }
        return keywords > 1;
    };
    const std::optional<JsonValue> account = ask_reply_account(reply);
    if (!account || !account->is_array()) return;
    // Where the account holds the question unread, byte by byte.
    std::vector<char> unread(typed.size(), 0);
    for (size_t at = 0; const JsonValue& span : account->items()) {
        const std::string text = ask_reply_text(span, "text");
        const size_t begin = typed.find(text, at);
        if (text.empty() || begin == std::string_view::npos) return;
        at = begin + text.size();
        const std::string role = ask_reply_text(span, "role");
        if (role == "unclaimed" || role == "typography" || role == "end")
            std::fill(unread.begin() + static_cast<std::ptrdiff_t>(begin), unread.begin() + static_cast<std::ptrdiff_t>(at), 1);
        // What a step read as the question's own: a value, the result, the capability, a condition.
        else if (role == "value" || role == "result" || role == "capability" || role == "condition")
            std::fill(unread.begin() + static_cast<std::ptrdiff_t>(begin), unread.begin() + static_cast<std::ptrdiff_t>(at),
                      role == "condition" ? 3 : 2);
    }
    const auto stretch = [](std::string_view clause) {
        std::optional<std::string_view> quote = clause_quote(clause, kSaysOpen, kSaysClose);
        return quote ? quote : clause_quote(clause, kSaysOpen, kSaysBesideClose);
    };
    const std::vector<std::string>& clauses = refusal->clauses;
    // Each clause's quote with where it stands whole in the question, every time.
    const auto whole_at = [&](std::string_view words) { return whole_words_places(typed, words); };
    std::vector<std::string> kept;
    bool dropped = false;
    for (size_t i = 0; i < clauses.size(); ++i) {
        std::optional<std::string_view> quote = stretch(clauses[i]);
        const bool negation = !quote;
        if (!quote) quote = clause_quote(clauses[i], kMeaningOpen, kMeaningClose);
        // A word a clause quotes that stands, wherever the question writes it, inside a longer stretch
        // another clause says no step read, and that the account holds unread there, is said by that
        // clause, quoted whole: two clauses never quote one word. A negation there is said with the
        // words it stands among, whatever they may turn.
        const std::vector<size_t> places = quote ? whole_at(*quote) : std::vector<size_t>{};
        const bool inside = !places.empty() && std::all_of(places.begin(), places.end(), [&](size_t at) {
            const size_t end = at + quote->size();
            if (!std::all_of(unread.begin() + static_cast<std::ptrdiff_t>(at), unread.begin() + static_cast<std::ptrdiff_t>(end),
                             [](char c) { return c == 1; }))
                return false;
            for (size_t j = 0; j < clauses.size(); ++j) {
                const std::optional<std::string_view> other = j == i ? std::nullopt : stretch(clauses[j]);
                if (!other || other->size() <= quote->size()) continue;
                for (const size_t from : whole_at(*other))
                    if (from <= at && end <= from + other->size()) return true;
            }
            return false;
        });
        // A negation past all its sentence reads, whose words from the one before it to the
        // sentence's end hold nothing a step read and nothing it may turn ("... I got 15 but not sure.", "Bell number
        // B_9 I don't get it."), tells of the asker: it turns neither the result asked nor an input.
        const bool of_the_asker = negation && !places.empty() && clauses.size() > 1 &&
                                  std::all_of(places.begin(), places.end(), [&](size_t at) {
                                      const auto ends = [&](size_t k) { return std::string_view(".?!;").find(typed[k]) != std::string_view::npos; };
                                      size_t from = at, to = at + quote->size();
                                      while (from > 0 && !ends(from - 1)) --from;
                                      while (to < typed.size() && !ends(to)) ++to;
                                      const auto read = [&](size_t b, size_t e) {
                                          return std::any_of(unread.begin() + static_cast<std::ptrdiff_t>(b),
                                                             unread.begin() + static_cast<std::ptrdiff_t>(e), [](char c) { return c >= 2; });
                                      };
                                      // Its reach, from the word before it where no step read that word either
                                      // ("repeats not allowed"; not "order matters" of "... if order matters
                                      // not sure if this is right").
                                      size_t before = at, word = at;
                                      while (word > from && typed[word - 1] == ' ') --word;
                                      const size_t word_end = word;
                                      while (word > from && word_byte(typed[word - 1])) --word;
                                      if (word < word_end && std::all_of(unread.begin() + static_cast<std::ptrdiff_t>(word),
                                                                         unread.begin() + static_cast<std::ptrdiff_t>(word_end),
                                                                         [](char c) { return c == 1; }))
                                          before = word;
                                      // A word right after it that no step read may be what it turns, for all the
                                      // reader can tell ("without repetition"): said. One read as asking
                                      // ("don't get it") or grammar turns nothing.
                                      size_t next = at + quote->size();
                                      while (next < to && typed[next] == ' ') ++next;
                                      size_t next_end = next;
                                      while (next_end < to && word_byte(typed[next_end])) ++next_end;
                                      const bool unread_next =
                                          next_end > next && !ask_is_stop_word(ask_lower(typed.substr(next, next_end - next))) &&
                                          std::all_of(unread.begin() + static_cast<std::ptrdiff_t>(next),
                                                      unread.begin() + static_cast<std::ptrdiff_t>(next_end), [](char c) { return c == 1; });
                                      return read(from, at) && !read(at, to) && !unread_next && !may_turn(typed.substr(before, to - before));
                                  });
        if (inside || of_the_asker) dropped = true;
        else kept.push_back(clauses[i]);
    }
    if (dropped && !kept.empty()) refusal->say(reply, kept);
}

void ask_quote_apart_from_input_texts(JsonValue& reply, std::string_view typed) {
    const std::optional<RefusalCauses> refusal = RefusalCauses::of(reply);
    if (!refusal || refusal->clauses.size() < 2) return;
    static constexpr std::string_view kTextsOpen = " not read from '";
    // Where `words` stands whole in the question, every time.
    const auto places = [&](std::string_view words) { return whole_words_places(typed, words); };
    // The stretches other clauses quote as inputs' texts: "x and y are not read from 'A' and 'B'".
    std::vector<std::pair<size_t, size_t>> texts;
    for (const std::string& c : refusal->clauses) {
        const size_t from = c.find(kTextsOpen);
        if (from == std::string::npos) continue;
        for (size_t open = from + kTextsOpen.size() - 1; open < c.size() && c[open] == '\'';) {
            const size_t close = c.find('\'', open + 1);
            if (close == std::string::npos) break;
            const std::string_view quote = std::string_view(c).substr(open + 1, close - open - 1);
            // A text typed more than once ("30" of "... = 30. Correction: 30 should be 32.") stands nowhere for sure.
            if (const std::vector<size_t> at = places(quote); at.size() == 1) texts.emplace_back(at.front(), at.front() + quote.size());
            if (c.compare(close + 1, 6, " and '") == 0) open = close + 6;
            else if (c.compare(close + 1, 3, ", '") == 0) open = close + 3;
            else break;
        }
    }
    if (texts.empty()) return;
    std::vector<std::string> said;
    bool changed = false;
    for (const std::string& c : refusal->clauses) {
        std::optional<std::string_view> quote = clause_quote(c, kSaysOpen, kSaysClose);
        const bool meaning = !quote;
        if (!quote) quote = clause_quote(c, kMeaningOpen, kMeaningClose);
        const std::vector<size_t> at = quote ? places(*quote) : std::vector<size_t>{};
        // The quote, where it is typed once, less what an input's text holds of it.
        std::optional<std::string> kept;
        // Typed more than once: not said where every place of it is an input's.
        const auto inside_a_text = [&](size_t b) {
            return std::any_of(texts.begin(), texts.end(), [&](const auto& t) { return t.first <= b && b + quote->size() <= t.second; });
        };
        if (at.size() > 1 && std::all_of(at.begin(), at.end(), inside_a_text)) kept = std::string();
        else if (at.size() == 1 && !quote->empty()) {
            size_t b = at.front(), e = b + quote->size();
            for (const auto& [tb, te] : texts) {
                if (te <= b || e <= tb) continue;
                if (tb <= b && e <= te) b = e;  // wholly the input's
                else if (b < tb && te >= e) e = tb;
                else if (tb <= b && te < e) b = te;
                // A text inside the quote with words of the quote on both sides leaves it as it is.
                if (b >= e) break;
            }
            while (b < e && typed[b] == ' ') ++b;
            while (e > b && typed[e - 1] == ' ') --e;
            if (b != at.front() || e != at.front() + quote->size()) kept = std::string(typed.substr(b, e - b));
        }
        if (!kept) {
            said.push_back(c);
            continue;
        }
        changed = true;
        // A word left of a negation is no negation: the clause that says one goes; so does one whose words are all an input's.
        if (kept->empty() || meaning) continue;
        said.push_back(std::string(kSaysOpen) + *kept + std::string(kSaysClose));
    }
    if (changed && !said.empty()) refusal->say(reply, said);
}

void ask_leave_harmless_sentences_unsaid(JsonValue& reply, const std::vector<std::string>& harmless) {
    const std::optional<RefusalCauses> refusal = RefusalCauses::of(reply);
    if (harmless.empty() || !refusal || refusal->clauses.size() < 2) return;
    // A sentence is compared without the marks that end or enclose it.
    const auto bare = [](std::string_view s) {
        while (!s.empty() && std::string_view(" .!?;:()").find(s.back()) != std::string_view::npos) s.remove_suffix(1);
        while (!s.empty() && std::string_view(" (").find(s.front()) != std::string_view::npos) s.remove_prefix(1);
        return s;
    };
    std::vector<std::string> said;
    for (const std::string& c : refusal->clauses) {
        const std::optional<std::string_view> quote = clause_quote(c, kSaysOpen, kSaysClose);
        const bool harmless_one = quote && !bare(*quote).empty() &&
                                  std::any_of(harmless.begin(), harmless.end(), [&](const std::string& h) { return bare(h) == bare(*quote); });
        if (!harmless_one) said.push_back(c);
    }
    if (!said.empty() && said.size() < refusal->clauses.size()) refusal->say(reply, said);
}

void ask_quote_commands_whole(JsonValue& reply, std::string_view typed) {
    const std::optional<RefusalCauses> refusal = RefusalCauses::of(reply);
    if (!refusal) return;
    const auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    std::vector<std::string> said;
    bool changed = false;
    for (const std::string& c : refusal->clauses) {
        const std::optional<std::string_view> quote = clause_quote(c, kSaysOpen, kSaysClose);
        std::optional<size_t> command;  // where the one command whose tail the quote is opens
        bool elsewhere = false;        // typed somewhere else than as such a tail
        for (size_t at = quote && !quote->empty() && letter(quote->front()) ? typed.find(*quote) : std::string_view::npos;
             at != std::string_view::npos; at = typed.find(*quote, at + 1)) {
            size_t b = at;
            while (b > 0 && letter(typed[b - 1])) --b;
            if (b < at && b > 0 && typed[b - 1] == '\\' && !command) command = b - 1;
            else elsewhere = true;
        }
        if (!command || elsewhere) {
            said.push_back(c);
            continue;
        }
        const size_t end = typed.find(*quote, *command) + quote->size();
        said.push_back(std::string(kSaysOpen) + std::string(typed.substr(*command, end - *command)) + std::string(kSaysClose));
        changed = true;
    }
    if (changed) refusal->say(reply, said);
}

void ask_keep_parts_naming_the_model(const ModelPack& pack, const JsonValue& reply, const QuestionTokens& tokens,
                                     std::string_view text, LeftAside& left_aside) {
    const Procedure* p = ask_replied_procedure(pack, reply);
    if (!p || left_aside.spans.empty()) return;
    const WordSet naming = words_naming_the_model(*p);
    WordSet own_name = ask_name_word_set(p->name);
    std::vector<std::pair<uint32_t, uint32_t>> kept;
    for (const auto& span : left_aside.spans) {
        // One such word may be said in passing ("Hope I did it right.", "In
        // graph theory class we met this."); two say what the inputs are.
        WordSet named;
        bool beyond_the_name = false;  // "Eulerian circuits and paths:" is the capability's own label
        for (const QuestionToken& t : tokens)
            if (t.begin >= span.first && t.end <= span.second && t.kind == TokenKind::WordToken)
                for (const std::string& w : ask_words(t.text)) {
                    beyond_the_name = beyond_the_name || !own_name.count(w);
                    // "(worth 3 points on my quiz)": a worksheet's words are its own, whatever a result is called.
                    if (naming.count(w) > 0 && !ask_word_class("worksheet_mark_words").has(w) &&
                        !ask_word_class("worksheet_label_words").has(w))
                        named.insert(w);
                }
        if (named.size() < 2 || !beyond_the_name) {
            kept.push_back(span);
            continue;
        }
        const std::string_view part = text.substr(span.first, span.second - span.first);
        std::erase_if(left_aside.texts, [&](const std::string& t) { return part.find(t) != std::string_view::npos; });
    }
    left_aside.spans = std::move(kept);
}

}  // namespace wy

namespace wy {

namespace {

// Two inputs of one thing on its two sides: their meanings word for word
// the same but one word ("the source base" and "the target base").
bool two_sides_of_one(const InputDecl& a, const InputDecl& b) {
    const std::vector<std::string> x = ask_words(a.meaning), y = ask_words(b.meaning);
    if (x.size() != y.size() || x.size() < 2) return false;
    size_t differ = 0;
    for (size_t i = 0; i < x.size(); ++i) differ += x[i] != y[i];
    return differ == 1;
}

}  // namespace

JsonValue ask_asks_for_input_taken_as_given(const ModelPack& pack, JsonValue reply) {
    if (ask_reply_text(reply, "outcome") != SOLVED) return reply;
    const Procedure* p = ask_replied_procedure(pack, reply);
    const JsonValue* inputs = reply.find("inputs");
    if (!p || !inputs || !inputs->is_object()) return reply;
    // Most capabilities have no two inputs of one thing, and most answers no
    // two such inputs alike: the account is read only where they have.
    bool alike = false;
    for (const InputDecl& a : p->inputs)
        for (const InputDecl& b : p->inputs) {
            const JsonValue* x = &a == &b ? nullptr : inputs->find(a.symbol);
            const JsonValue* y = x ? inputs->find(b.symbol) : nullptr;
            alike = alike || (y && json_write(*x) == json_write(*y) && two_sides_of_one(a, b));
        }
    if (!alike) return reply;
    const std::optional<JsonValue> account = ask_reply_account(reply);
    if (!account || !account->is_array()) return reply;
    // The inputs some span of the question is claimed for.
    std::vector<std::string> written;
    for (const JsonValue& span : account->items())
        if (const JsonValue* input = span.find("input"); input && input->is_string()) written.push_back(input->as_string());
    const auto is_written = [&](const std::string& name) {
        return std::any_of(written.begin(), written.end(), [&](const std::string& w) {
            return w == name || w.find(name + ", ") == 0 || w.ends_with(", " + name) || w.find(", " + name + ",") != std::string::npos;
        });
    };
    for (const InputDecl& taken : p->inputs) {
        const JsonValue* value = inputs->find(taken.symbol);
        if (!taken.required || !value || is_written(taken.symbol)) continue;
        for (const InputDecl& given : p->inputs) {
            const JsonValue* other = given.symbol == taken.symbol ? nullptr : inputs->find(given.symbol);
            if (!other || given.kind != taken.kind || given.type != taken.type || !is_written(given.symbol) ||
                json_write(*other) != json_write(*value))
                continue;
            if (!two_sides_of_one(taken, given)) continue;
            const std::string name = ask_capability_name(pack, ask_reply_text(reply, "capability")).first;
            JsonValue out = JsonValue::object();
            JsonValue kept = JsonValue::object();
            for (const auto& [key, v] : inputs->members())
                if (key != taken.symbol) kept.set(key, v);
            for (const auto& [key, v] : reply.members()) {
                if (key == "answer") continue;
                if (key == "outcome") out.set(key, JsonValue::string(std::string(NEEDS_INPUT)));
                else if (key == "inputs") out.set(key, kept);
                else if (key == "request" && v.is_object()) {
                    JsonValue request = v;
                    request.set("inputs", kept);
                    out.set(key, std::move(request));
                } else if (key == "message")
                    out.set(key, JsonValue::string("This looks like " + name + ", but the question does not give " + taken.symbol +
                                                   ", and taking it to be " + json_write(*other) + ", the " + given.symbol +
                                                   " the question gives, leaves the value as it is. Check the inputs and solve "
                                                   "it from the form."));
                else out.set(key, v);
            }
            JsonValue needs = JsonValue::array();
            needs.push_back(JsonValue::string(taken.symbol));
            out.set("needs", std::move(needs));
            return out;
        }
    }
    return reply;
}

}  // namespace wy
